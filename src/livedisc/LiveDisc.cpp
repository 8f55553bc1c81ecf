// SPDX-License-Identifier: GPL-3.0-or-later
// The body's disc live beside the orbit views.
#include "livedisc/LiveDisc.h"

#include <algorithm>

#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "graphics/Rounding.h"
#include "graphics/Shapes.h"
#include "platform/Translate.h"
#include "simulator/Simulation.h"
#include "simulator/Views.h"
#include "uprightscreen/StackedScreen.h"
#include "view/KeyCodes.h"
#include "view/KeyLines.h"
#include "view/ViewServices.h"

namespace sim {

namespace {

bool Shown = false;  // drawn with every frame

constexpr std::int32_t Gap = 4;        // between the panel and what lies around it [pixels]
constexpr std::int32_t MinRadius = 8;  // smaller: no room beside the orbit (a tall, narrow window)

}  // namespace

DiscPanel LiveDiscPanel() {
  if (const upright::Screen* stacked = upright::Stacked()) {  // below the read-outs
    const upright::Screen& s = *stacked;
    return {s.DiscCentreX, s.DiscCentreY, s.DiscRadius};
  }
  const std::int32_t ch = graf::Kern.CharHeight;
  // The orbit spans world x -1 ... 1 in the north view's mapping; the body
  // and its sticks reach two body radii further. The red circle is drawn
  // one pixel outside the panel's radius.
  const std::int32_t left = graf::WorldToScreenX(1) + 2 * Sim.BodyRadius + 2 + Gap;
  const std::int32_t right = Sim.MaxX - Gap;
  // Below the help lines, however many rows they wrap into.
  const std::int32_t keyRows = static_cast<std::int32_t>(
      view::WrappedKeyLines(platform::TrScreen("Views", HelpLine1),
                            platform::TrScreen("Views", HelpLine2), Sim.MaxX + 1)
          .size());
  const std::int32_t top = std::max<std::int32_t>(keyRows, 2) * ch + Gap;
  const std::int32_t bottom = Sim.NorthViewBottom + 19 - Gap;  // above the first separator
  DiscPanel p;
  p.Radius = (std::min(right - left, bottom - top) - 2) / 2;
  if (p.Radius < MinRadius) p.Radius = 0;
  p.CentreX = left + (right - left) / 2;
  p.CentreY = top + (bottom - top) / 2;
  return p;
}

std::int32_t LiveDiscRadius(const DiscPanel& panel) {
  // As the disc view's: ApparentRadius is DiscScale at periapsis.
  if (Sim.DiscScale <= 0) return panel.Radius;
  return graf::RoundToInt(panel.Radius * Sim.ApparentRadius / Sim.DiscScale);
}

void DrawLiveDisc() {
  if (!Shown) return;
  const graf::KernState& k = graf::Kern;
  const DiscPanel p = LiveDiscPanel();
  if (p.Radius == 0) {  // the read-outs alone rather than a disc over the orbit
    view::ServiceDrawReadouts(view::ViewId::Simulation);
    return;
  }
  graf::SetFill(255, k.Black, k.Black);
  graf::FillBar(p.CentreX - p.Radius - 1, p.CentreY - p.Radius - 1, 2 * p.Radius + 3,
                2 * p.Radius + 3);
  graf::SetPenColor(k.Red);
  graf::DrawArc(p.CentreX, p.CentreY, p.Radius, 0, 360);
  view::ServiceDrawDisc(view::ViewId::Simulation, p.CentreX, p.CentreY, LiveDiscRadius(p));
}

bool LiveDiscShown() {
  return Shown;
}

void ShowLiveDisc(bool shown) {
  Shown = shown;
}

bool LiveDiscCommand(std::int32_t key) {
  if (key != view::KeyF4) return false;
  Shown = !Shown;
  return true;
}

void BeginLiveDisc(const ScriptedStart& start) {
  Shown = start.Disc;
}

}  // namespace sim
