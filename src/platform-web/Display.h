// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the browser backend: the display window's turn of the event loop
// and the wait between turns, which the application, the dialog and the
// sleeps share. Every wait yields to the browser (ASYNCIFY).
#pragma once

namespace platform::web {

// Takes the page's events (keys, a resize) and gives them to their
// handlers; the display's ticks when due; presents at the display's rate.
void DisplayTurn();
// Presents what was drawn since the last present, now.
void PresentNow();
// Yields to the browser until about monotonicMs, or sooner when an event
// comes (a key, a resize, a button of the dialog).
void WaitForBrowser(double monotonicMs);
// The instant the display wants its next tick; +inf when it wants none.
double NextTickAt();
// While the question dialog is open it is the active window, not the display.
void SetDialogOpen(bool open);

}  // namespace platform::web
