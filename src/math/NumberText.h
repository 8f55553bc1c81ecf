// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as decimal text and back, "." whatever the locale: the C++
// library's to_chars and from_chars where it has them for floating point,
// and the C library's conversions, which give the same text, where it has
// not (Emscripten's libc++).
#pragma once

#include <string>
#include <string_view>

namespace mathe {

std::string FixedText(long double value, int decimals);  // as to_chars fixed; "" when too long
std::string FixedText(double value, int decimals);
std::string GeneralText(double value, int precision);  // as to_chars general
std::string ShortestText(double value);                // as to_chars without a format
// The whole of text as a double (from_chars' grammar); false when it is none.
bool ParseDouble(std::string_view text, double& value);

}  // namespace mathe
