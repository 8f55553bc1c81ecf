// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the view shown.
#include "viewlink/ViewLink.h"

#include "ephem/Time.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "livedisc/LiveDisc.h"
#include "math/NumberText.h"
#include "moonview/MoonView.h"
#include "simulator/Control.h"
#include "simulator/Simulation.h"
#include "startat/StartAt.h"
#include "view/ViewServices.h"

namespace sim {

namespace {

void AddRunState(std::vector<std::string>& args, std::int32_t frameDelay, bool waitForKey,
                 bool paused, std::int32_t direction) {
  args.push_back("--pace=" + std::to_string(frameDelay));
  if (!waitForKey) args.emplace_back("--run");
  if (paused) args.emplace_back("--pause");
  if (direction < 0) args.emplace_back("--reverse");
}

std::vector<std::string> ModelArguments() {
  std::vector<std::string> args{"--steps=" + std::to_string(Sim.StepsPerFrame),
                                "--at=" + std::to_string(CurrentPosition())};
  AddRunState(args, Sim.FrameDelay, Control.WaitForKey, Control.Paused, Sim.Direction);
  if (LiveDiscShown()) args.emplace_back("--disc");
  args.push_back(std::string(Sim.MoonMode ? "m" : "e") + ';' + Sim.EccentricityText + ';' +
                 Sim.TiltText + ';' + Sim.PoleAnomalyText + ';' + (Sim.DrawLoop ? 'j' : 'n'));
  return args;
}

std::vector<std::string> MoonArguments() {
  const MoonViewState& v = MoonView;
  std::vector<std::string> args{"--moon=" + ephem::FormatInstant(v.At),
                                "--moon-step=" + MoonStepArgument(v.StepHours)};
  AddRunState(args, v.FrameDelay, v.WaitForKey, v.Paused, v.Direction);
  if (v.HasPlace) {
    args.push_back("--place=" + v.PlaceAnswer);
    if (v.ZenithUp) args.emplace_back("--zenith-up");
  }
  return args;
}

}  // namespace

std::string MoonStepArgument(Real hours) {
  const auto text = [](Real value) { return mathe::ShortestText(static_cast<double>(value)); };
  if (hours < 1) return text(hours * 60) + "min";
  if (hours < 24) return text(hours) + "h";
  return text(hours / 24) + "d";
}

std::vector<std::string> ViewLinkArguments() {
  if (!graf::Fenster.Started) return {};
  // The view whose procedures are in the window's slots.
  if (graf::Kern.ResizeProc == MoonViewResized) return MoonArguments();
  if (!Control.Aborted && !view::ServiceTitleShown(view::ViewId::Simulation))
    return ModelArguments();
  return {};
}

}  // namespace sim
