// SPDX-License-Identifier: GPL-3.0-or-later
// The upright screen's read-outs on the canvas.
#include "uprightscreen/UprightTexts.h"

#include <algorithm>

#include "graphics/KernGraf.h"
#include "platform/Canvas.h"

namespace upright {

std::array<ReadoutText, ReadoutCount> MeasureReadouts(
    const std::array<std::string, ReadoutCount>& labels, std::int32_t& valueWidth) {
  const platform::Canvas& canvas = *graf::Kern.DrawCanvas;
  std::array<ReadoutText, ReadoutCount> texts;
  for (std::int32_t i = 0; i < ReadoutCount; ++i) {
    const std::string& label = labels[i];
    const std::size_t blanks = std::min(label.find_first_not_of(' '), label.size());
    texts[i] = {canvas.TextWidth(label), static_cast<std::int32_t>(blanks),
                canvas.TextWidth(label.substr(blanks))};
  }
  valueWidth = canvas.TextWidth(std::string("-000.0") + mathe::DegreeSign);
  return texts;
}

void DrawReadout(const ReadoutPlace& p, const std::string& label, const std::string& value) {
  graf::DrawText(p.X, p.Y, label.substr(std::min<std::size_t>(p.Trim, label.size())),
                 graf::Kern.White);
  DrawValue(p, value);
}

void DrawValue(const ReadoutPlace& p, const std::string& value) {
  graf::DrawText(p.ValueX, p.ValueY, value + mathe::DegreeSign, graf::Kern.White);
}

}  // namespace upright
