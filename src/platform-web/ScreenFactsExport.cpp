// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scripts asking the program about the screen shown.
#include <emscripten.h>

#include <string>

#include "platform/ScreenFacts.h"

// The facts as JSON (UTF-8), valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* libration_screen_facts() {
  static std::string facts;
  facts = platform::CurrentScreenFacts();
  return facts.c_str();
}
