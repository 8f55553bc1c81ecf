// SPDX-License-Identifier: GPL-3.0-or-later
// The key lines at the top of a view's screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace view {

// The two key lines at the top (Windows-1252) as the screen shows them: a
// line wider than the screen goes on in the line below at a ", " (else a
// space), indented as the second line is; blanks at a line's end wrap to
// nothing, and an empty line is none.
std::vector<std::string> WrappedKeyLines(const std::string& first, const std::string& second);
// The same for a screen `width` pixels wide.
std::vector<std::string> WrappedKeyLines(const std::string& first, const std::string& second,
                                         std::int32_t width);

// Draws them from the top of the screen down.
void DrawKeyLines(const std::string& first, const std::string& second);

}  // namespace view
