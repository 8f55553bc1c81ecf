// SPDX-License-Identifier: GPL-3.0-or-later
// Text conversion between the system's Windows-1252 byte strings and
// Unicode (UTF-8). Every string above the platform layer is Windows-1252;
// only this layer converts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

std::string Utf8ToCp1252(std::string_view utf8);  // unmappable characters become '?'
std::string Cp1252ToUtf8(std::string_view cp1252);

// Text of either encoding as Windows-1252: text that is valid UTF-8 as a
// whole (a leading byte-order mark dropped) is converted, any other is
// taken as Windows-1252 already. Plain ASCII is both and stays as it is.
std::string TextToCp1252(std::string_view text);

// Raw bytes from outside (a file name, a line of a file) as UTF-8 that is
// safe to show in a message: valid UTF-8 stays as it is, control characters
// and bytes that are no UTF-8 become \xNN. At most maxChars characters of
// the input are shown, followed by "…" where it was cut.
std::string PrintableUtf8(std::string_view bytes, std::size_t maxChars = std::string_view::npos);

}  // namespace platform
