// SPDX-License-Identifier: GPL-3.0-or-later
// How a key press reaches the display window's handlers, the same for every
// backend: the virtual key to onKeyDown, then the character it types to
// onKeyPress. The backends only say which key it was.
#pragma once

#include <exception>
#include <new>
#include <string_view>

#include "platform/Application.h"
#include "platform/Window.h"

namespace platform {

struct KeyPressed {
  int virtualKey = 0;  // 0 for a key the system does not look at
  ShiftState shift = 0;
  int letter = -1;         // 0 ... 25 for the keys A to Z, else -1
  bool backtab = false;    // Shift+Tab
  std::string_view typed;  // the text the key types, UTF-8; empty for none
};

void DeliverKey(const WindowHandlers& handlers, const KeyPressed& key);

// Runs an event handler; an error escaping it is reported, never passed on
// to the backend's event machinery. Memory that ran out ends the program.
template <typename F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::bad_alloc&) {
    HaltOutOfMemory();
  } catch (const std::exception& e) {
    ReportError(e.what());
  }
}

}  // namespace platform
