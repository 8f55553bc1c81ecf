// SPDX-License-Identifier: GPL-3.0-or-later
// What a script of the page may ask about the screen shown (where the
// program put what it drew, for the page's tests): the program names it as
// a JSON text. The desktop keeps the source and has no page to ask.
#pragma once

#include <string>

namespace platform {

using ScreenFactsSource = std::string (*)();

void SetScreenFactsSource(ScreenFactsSource source);  // null: none
std::string CurrentScreenFacts();                     // "{}" without a source

}  // namespace platform
