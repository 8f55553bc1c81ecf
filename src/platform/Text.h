// Text conversion between the system's Windows-1252 byte strings and
// Unicode (UTF-8). Every string above the platform layer is Windows-1252;
// only this layer converts.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string Utf8ToCp1252(std::string_view utf8);  // unmappable characters become '?'
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace platform
