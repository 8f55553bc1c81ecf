// SPDX-License-Identifier: GPL-3.0-or-later
// A picture laid over the screen until the next key (the key table, the
// charts): the screen under it is kept and put back pixel for pixel, and
// the orbit does not advance meanwhile.
//
// To add one: give its key a row in the views' tables (app/ViewKeys.cpp)
// and a case in SimulationKey and, for the real-Moon view, in MoonViewKey
// (both in app/Program.cpp) that calls ShowOverlay with a function drawing
// the picture over the current screen.
// The control loop then takes the next key to remove it, and a new layout of
// the screen (a resized window) draws it again over the new screen.
#pragma once

#include <memory>

#include "platform/Bitmap.h"

namespace sim {

using OverlayDrawing = void (*)();  // draws over the current screen
using OverlaySaving = void (*)();   // writes the picture into files of its own

// Keeps the screen, then draws; with saving, "s" saves the picture before taking it away.
void ShowOverlay(OverlayDrawing drawing, OverlaySaving saving = nullptr);
bool OverlayShown();
OverlayDrawing ShownOverlay();  // the picture shown; null: none
void RemoveOverlay();           // puts the kept screen back
// While a picture is laid over the screen, the next key only takes it away
// (after "s" has saved a picture that can be saved): true while one is
// shown (the key, if any, is used up).
bool OverlayTakesKey();
void RedrawOverlay();              // after a new layout: keeps the new screen and draws again
platform::Bitmap* OverlayUnder();  // the screen kept under the picture; null before the first
void ResetOverlay();               // none shown, nothing kept

}  // namespace sim
