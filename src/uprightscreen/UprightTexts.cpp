// SPDX-License-Identifier: GPL-3.0-or-later
// The upright screen's read-outs on the canvas.
#include "uprightscreen/UprightTexts.h"

#include <algorithm>

#include "graphics/KernGraf.h"
#include "platform/Canvas.h"

namespace upright {

std::array<ReadoutText, ReadoutCount> MeasureReadouts(
    const std::array<std::string, ReadoutCount>& labels, std::int32_t width,
    std::int32_t& valueWidth) {
  const platform::Canvas& canvas = *graf::Kern.DrawCanvas;
  std::array<ReadoutText, ReadoutCount> texts;
  for (std::int32_t i = 0; i < ReadoutCount; ++i) {
    const std::string& label = labels[i];
    const std::size_t blanks = std::min(label.find_first_not_of(' '), label.size());
    const std::string trimmed = label.substr(blanks);
    ReadoutText& t = texts[i];
    t = {canvas.TextWidth(label), static_cast<std::int32_t>(blanks), canvas.TextWidth(trimmed)};
    if (t.TrimmedWidth <= width) continue;
    for (std::size_t at = trimmed.rfind(' '); at != std::string::npos && at > 0;
         at = trimmed.rfind(' ', at - 1))
      if (canvas.TextWidth(trimmed.substr(0, at)) <= width) {
        t.Break = static_cast<std::int32_t>(at);
        t.TailWidth = canvas.TextWidth(trimmed.substr(at + 1));
        break;
      }
  }
  valueWidth = canvas.TextWidth(std::string("-000.0") + mathe::DegreeSign);
  return texts;
}

void DrawReadout(const ReadoutPlace& p, const std::string& label, const std::string& value) {
  const std::string shown = label.substr(std::min<std::size_t>(p.Trim, label.size()));
  if (p.Break > 0 && static_cast<std::size_t>(p.Break) < shown.size()) {
    graf::DrawText(p.X, p.Y, shown.substr(0, p.Break), graf::Kern.White);
    graf::DrawText(p.X, p.TailY, shown.substr(p.Break + 1), graf::Kern.White);
  } else {
    graf::DrawText(p.X, p.Y, shown, graf::Kern.White);
  }
  DrawValue(p, value);
}

void DrawValue(const ReadoutPlace& p, const std::string& value) {
  graf::DrawText(p.ValueX, p.ValueY, value + mathe::DegreeSign, graf::Kern.White);
}

}  // namespace upright
