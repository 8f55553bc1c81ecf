// SPDX-License-Identifier: GPL-3.0-or-later
// The key lines at the top of a view's screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace view {

// The two key lines at the top (Windows-1252): a line wider than the screen
// goes on in the line below at a ", " (else a space), indented as the
// second line is.
void DrawKeyLines(const std::string& first, const std::string& second);

// The lines DrawKeyLines draws on a screen `width` pixels wide, top to
// bottom; blanks at a line's end wrap to nothing, an empty line is none.
std::vector<std::string> WrapKeyLines(const std::string& first, const std::string& second,
                                      std::int32_t width);

}  // namespace view
