// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon in the program's window.
#include "moonview/MoonView.h"

#include "ephem/LocalTime.h"
#include "ephem/Topocentric.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Pace.h"
#include "model/Orbit.h"
#include "moonview/EnlargedLoop.h"
#include "moonview/MoonHorizon.h"
#include "moonview/MoonLayout.h"
#include "moonview/MoonReadouts.h"
#include "moonview/MoonStamp.h"
#include "moonview/MoonSteps.h"
#include "moonview/MoonVisit.h"
#include "options/Options.h"
#include "overlay/Overlay.h"
#include "platform/Application.h"
#include "platform/Translate.h"
#include "script/ScriptedRun.h"
#include "view/KeyLines.h"
#include "view/ViewRun.h"

namespace sim {

MoonViewState MoonView;

namespace {

const char* const Context = "MoonView";
const char* const MoonHelpLine1 = LIBRATION_TR_NOOP(
    "MoonView",
    "Taste drücken (\"-\",\"+\": rückwärts/vorwärts, \"^\",\"v\": schneller/langsamer, \"e\": "
    "Lauf/Einzelschritte, \"p\": Pause,");
const char* const MoonHelpLine2 = LIBRATION_TR_NOOP(
    "MoonView",
    "               \"PgUp\",\"PgDown\": Vergrößerung/Verkleinerung der Schrittweite, \"s\": Bild "
    "speichern, \"Esc\": Ende, sonst: weiter)");
// Reached from the simulation (F3), Esc goes back to it.
const char* const MoonHelpLine2Back = LIBRATION_TR_NOOP(
    "MoonView",
    "               \"PgUp\",\"PgDown\": Vergrößerung/Verkleinerung der Schrittweite, \"t\": "
    "Zeitpunkt, \"s\": Bild speichern, \"Esc\": zurück)");
const char* const Title =
    LIBRATION_TR_NOOP("MoonView", "Der wirkliche Mond, von der Erdmitte aus gesehen");
const char* const Orientation = LIBRATION_TR_NOOP("MoonView", "Norden oben, Osten links");
// From a place.
const char* const PlaceTitle =
    LIBRATION_TR_NOOP("MoonView", "Der wirkliche Mond, vom Beobachtungsort aus gesehen");
const char* const NorthUp =
    LIBRATION_TR_NOOP("MoonView", "Norden oben, Osten links (\"h\": wie am Himmel)");
const char* const ZenithUp =
    LIBRATION_TR_NOOP("MoonView", "wie am Himmel: Zenit oben, um q gedreht (\"h\": Norden oben)");

std::string KeyLine1() {
  return platform::TrScreen(Context, MoonHelpLine1);
}

std::string KeyLine2() {
  return platform::TrScreen(Context, MoonViewFromSimulation() ? MoonHelpLine2Back : MoonHelpLine2);
}

}  // namespace

// ---- The view ----------------------------------------------------------------------

std::vector<std::string> MoonKeyLines() {
  return view::WrappedKeyLines(KeyLine1(), KeyLine2());
}

void EnterMoonView() {
  graf::Kern.StartProc = StartMoonView;
  graf::Kern.StepProc = StepMoonView;
  graf::Kern.ResizeProc = MoonViewResized;
}

void SetMoonInstant(ephem::Instant at) {
  static_assert(MonthSamples % 2 == 1, "the middle sample is the instant itself");
  MoonView.At = at;
  MoonView.Month = ephem::MonthSeries(at, MonthSamples);
  MoonView.Moon = MoonView.Month[(MonthSamples - 1) / 2].Moon;
  MoonViewState& v = MoonView;
  if (!v.HasPlace) return;
  v.Moon = ephem::ComputeMoon(at, v.Place);
  v.Sky = ephem::InSky(v.Moon, v.Place);
  if (const ephem::Instant start = ephem::LocalDayStart(at); start != v.TodayStart) {
    v.TodayStart = start;
    v.Today = ephem::MoonEvents(start, ephem::NextLocalDayStart(at), v.Place);
    v.UpAtDayStart = ephem::AboveRiseAltitude(start, v.Place) >= 0;
  }
}

void SetMoonPlace(const ephem::Place& place) {
  MoonViewState& v = MoonView;
  v.HasPlace = true;
  v.Place = place;
  v.TodayStart = {};
  SetMoonInstant(v.At);
  if (graf::Fenster.Started) LayOutMoonView();
}

void StartMoonView() {
  if (!platform::DisplayActive()) return;
  view::InitScreenColours();
  MoonView = MoonViewState{};
  ShowMoonViewAt(Options.MoonInstant ? *Options.MoonInstant : ephem::Now(), MoonView.FrameDelay);
}

void ShowMoonViewAt(ephem::Instant at, std::int32_t frameDelay, bool stepping) {
  MoonViewState& v = MoonView;
  v.FrameDelay = frameDelay;
  v.BaseName = graf::Kern.ProgramName;
  SetMoonInstant(at);
  if (!v.HasPlace && !Options.PlaceText.empty()) {
    v.PlaceAnswer = Options.PlaceText;
    SetMoonPlace(Options.Place);
  }
  LayOutMoonView();
  const ScriptedStart start = view::BeginViewRun(v.WaitForKey, v.Paused, v.FrameDelay);
  if (start.Backwards) v.Direction = -1;
  if (Options.MoonStepHours > 0) v.StepHours = NearestMoonStep(Options.MoonStepHours);
  if (Options.ZenithUp && v.HasPlace) v.ZenithUp = true;
  v.WaitForKey = v.WaitForKey || stepping;
  DrawMoonScreen();
  // The first picture stands a pace like every other, and the page shows it
  // before the first step is drawn.
  v.DueAt = graf::Pace.Now() + v.FrameDelay;
  v.Planned = true;
  if (start.Paused) view::SetPaused(v.Paused, true);
  FrameShown();
}

void MoonViewResized() {
  if (!graf::Fenster.Started) return;  // the start lays out for itself
  LayOutMoonView();
  DrawMoonScreen();
  RedrawOverlay();
}

void DrawMoonScreen() {
  graf::KernState& k = graf::Kern;
  MoonViewState& v = MoonView;
  k.StatusText.clear();      // as a cleared screen has it; the black covers the whole screen
  graf::SetTextAlign(0, 0);  // every text from its left end, whatever the screen before set
  graf::SetFill(255, k.Black, k.Black);
  graf::FillBar(0, 0, graf::ScreenMaxX() + 1, graf::ScreenMaxY() + 1);
  view::DrawKeyLines(KeyLine1(), KeyLine2());
  const char* orientation = !v.HasPlace ? Orientation : v.ZenithUp ? ZenithUp : NorthUp;
  graf::DrawText(v.LoopLeft, 5 * k.CharHeight + v.HeadShift,
                 platform::TrScreen(Context, v.HasPlace ? PlaceTitle : Title), k.White);
  graf::DrawText(v.LoopLeft, 6 * k.CharHeight + v.HeadShift,
                 platform::TrScreen(Context, orientation), k.White);
  v.Disc = MoonDiscOf(v.Moon, v.Month, v.DiscX, v.DiscY, v.DiscRadius);
  // Zenith up: the sky turned by q, so the axis' angle is counted from the zenith.
  if (v.HasPlace && v.ZenithUp) v.Disc.P -= v.Sky.ParallacticAngle * Degree;
  DrawMoonDisc(v.Disc);
  if (v.HasPlace) DrawMoonHorizon();
  if (v.ShowLoop) DrawEnlargedLoop();
  DrawMoonReadouts();
  DrawMoonDateStamp(v.At, v.HeadShift);
}

}  // namespace sim
