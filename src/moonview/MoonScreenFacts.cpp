// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's screen described for the page's scripts.
#include "moonview/MoonScreenFacts.h"

#include "graphics/KernGraf.h"
#include "moonview/FeatureLabels.h"
#include "moonview/MoonDisc.h"
#include "moonview/MoonView.h"

namespace sim {

std::string MoonScreenFacts() {
  const graf::KernState& k = graf::Kern;
  if (k.StepProc != StepMoonView) return "{}";
  const MoonDisc& d = MoonView.Disc;
  std::string facts = "{\"view\":\"moon\",\"disc\":{\"x\":" + std::to_string(d.CentreX) +
                      ",\"y\":" + std::to_string(d.CentreY) + ",\"r\":" + std::to_string(d.Radius) +
                      "},\"labels\":[";
  bool first = true;
  for (const FeatureMark& m : MoonFeatureMarks(MoonDiscPicture(d))) {
    if (!m.Label) continue;
    const LabelBox b = LabelBoxAt(*m.Label, k.DrawCanvas->TextWidth(m.Feature->Name), k.CharHeight);
    facts += std::string(first ? "" : ",") + "{\"name\":\"" + m.Feature->Name +
             "\",\"left\":" + std::to_string(b.Left) + ",\"top\":" + std::to_string(b.Top) +
             ",\"right\":" + std::to_string(b.Right) + ",\"bottom\":" + std::to_string(b.Bottom) +
             "}";
    first = false;
  }
  return facts + "]}";
}

}  // namespace sim
