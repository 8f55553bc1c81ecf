// SPDX-License-Identifier: GPL-3.0-or-later
// The key lines, wrapped where the screen is too narrow for them.
#include "view/KeyLines.h"

#include <string_view>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "platform/Canvas.h"

namespace view {

std::vector<std::string> WrappedKeyLines(const std::string& first, const std::string& second,
                                         std::int32_t width) {
  const graf::KernState& k = graf::Kern;
  const auto fits = [&](const std::string& text) { return k.DrawCanvas->TextWidth(text) <= width; };
  const std::string indent = second.substr(0, second.find_first_not_of(' '));
  std::vector<std::string> rows;
  for (std::string line : {first, second}) {
    while (!fits(line)) {
      // After the last ", " that fits, else the last space.
      std::size_t cut = std::string::npos;
      for (const char* gap : {", ", " "}) {
        const std::size_t keep = std::string_view(gap).size() - 1;  // the comma stays
        for (std::size_t at = line.rfind(gap); at != std::string::npos && at > indent.size();
             at = line.rfind(gap, at - 1))
          if (fits(line.substr(0, at + keep))) {
            cut = at + keep;
            break;
          }
        if (cut != std::string::npos) break;
      }
      if (cut == std::string::npos) break;
      rows.push_back(line.substr(0, cut));
      const std::size_t next = line.find_first_not_of(' ', cut);
      line = next == std::string::npos ? std::string() : indent + line.substr(next);
    }
    if (!line.empty()) rows.push_back(line);
  }
  return rows;
}

std::vector<std::string> WrappedKeyLines(const std::string& first, const std::string& second) {
  return WrappedKeyLines(first, second, graf::ScreenMaxX() + 1);
}

void DrawKeyLines(const std::string& first, const std::string& second) {
  const graf::KernState& k = graf::Kern;
  std::int32_t y = k.CharHeight;  // DrawText takes the bottom of the line
  for (const std::string& row : WrappedKeyLines(first, second)) {
    graf::DrawText(0, y, row, k.White);
    y += k.CharHeight;
  }
}

}  // namespace view
