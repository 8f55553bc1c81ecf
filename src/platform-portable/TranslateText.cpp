// SPDX-License-Identifier: GPL-3.0-or-later
// The translation helpers both platforms share: placing values into a
// translated text, and a translated text in the screen's encoding.
#include "platform/Text.h"
#include "platform/Translate.h"

namespace platform {

std::string Arg(const std::string& text, std::initializer_list<std::string> values) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : values.size();
    if (text[i] == '%' && n < values.size()) {
      result += values.begin()[n];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::string TrScreen(const char* context, const char* source) {
  return Utf8ToCp1252(Tr(context, source));
}

}  // namespace platform
