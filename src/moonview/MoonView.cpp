// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon in the program's window.
#include "moonview/MoonView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ephem/LocalTime.h"
#include "ephem/Topocentric.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Pace.h"
#include "graphics/Rounding.h"
#include "graphics/Shapes.h"
#include "localtexts/LocalTexts.h"
#include "model/Orbit.h"
#include "moonview/MoonStamp.h"
#include "moonview/MoonSteps.h"
#include "moonview/MoonVisit.h"
#include "options/Options.h"
#include "overlay/Overlay.h"
#include "platform/Application.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "platform/Window.h"
#include "script/ScriptedRun.h"
#include "view/KeyCodes.h"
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
const char* const LoopTitle1 =
    LIBRATION_TR_NOOP("MoonView", "Schleife der Scheibenmitte (L, B) über einen");
const char* const LoopTitle2 =
    LIBRATION_TR_NOOP("MoonView", "anomalistischen Monat (27,55 Tage) um den Zeitpunkt");
// The read-out labels keep one width in every language: the values stand after them.
const char* const TimeLabel = LIBRATION_TR_NOOP("MoonView", "Datum und Zeit (UTC) = ");
const char* const LongitudeLabel = LIBRATION_TR_NOOP("MoonView", "Scheibenmitte:     L = ");
const char* const LatitudeLabel = LIBRATION_TR_NOOP("MoonView", "                   B = ");
const char* const AxisLabel = LIBRATION_TR_NOOP("MoonView", "Positionswinkel    P = ");
const char* const TotalLabel = LIBRATION_TR_NOOP("MoonView", "Gesamtlibration      = ");
const char* const DistanceLabel = LIBRATION_TR_NOOP("MoonView", "Entfernung           = ");
const char* const LitLabel = LIBRATION_TR_NOOP("MoonView", "beleuchteter Anteil  = ");
const char* const StepLabel = LIBRATION_TR_NOOP("MoonView", "Schrittweite         = ");
const char* const Forwards = LIBRATION_TR_NOOP("MoonView", "vorwärts");
const char* const Backwards = LIBRATION_TR_NOOP("MoonView", "rückwärts");
const char* const Running = LIBRATION_TR_NOOP("MoonView", "Lauf");
const char* const Stepping = LIBRATION_TR_NOOP("MoonView", "Einzelschritte");

// From a place.
const char* const PlaceTitle =
    LIBRATION_TR_NOOP("MoonView", "Der wirkliche Mond, vom Beobachtungsort aus gesehen");
const char* const NorthUp =
    LIBRATION_TR_NOOP("MoonView", "Norden oben, Osten links (\"h\": wie am Himmel)");
const char* const ZenithUp =
    LIBRATION_TR_NOOP("MoonView", "wie am Himmel: Zenit oben, um q gedreht (\"h\": Norden oben)");
const char* const BelowHorizon =
    LIBRATION_TR_NOOP("MoonView", "Der Mond steht jetzt unter dem Horizont.");
const char* const LocalTimeLabel = LIBRATION_TR_NOOP("MoonView", "Ortszeit             = ");
const char* const PlaceLabel = LIBRATION_TR_NOOP("MoonView", "Beobachtungsort      = ");
const char* const AltitudeLabel = LIBRATION_TR_NOOP("MoonView", "Höhe über Horizont h = ");
const char* const AzimuthLabel = LIBRATION_TR_NOOP("MoonView", "Azimut               = ");
const char* const ParallacticLabel = LIBRATION_TR_NOOP("MoonView", "parallakt. Winkel  q = ");
const char* const RiseLabel = LIBRATION_TR_NOOP("MoonView", "Aufgang              = ");
const char* const TransitLabel = LIBRATION_TR_NOOP("MoonView", "Kulmination          = ");
const char* const SetLabel = LIBRATION_TR_NOOP("MoonView", "Untergang            = ");
const char* const NoEvent = LIBRATION_TR_NOOP("MoonView", "heute keiner");
const char* const StaysUp = LIBRATION_TR_NOOP("MoonView", "keiner: bleibt über dem Horizont");
const char* const StaysDown = LIBRATION_TR_NOOP("MoonView", "keiner: bleibt unter dem Horizont");
const char* const PlacePrompt = LIBRATION_TR_NOOP(
    "MoonView", "Beobachtungsort (Breite,Länge[,Höhe in m], Norden und Osten positiv):");
const char* const BadPlacePrompt =
    LIBRATION_TR_NOOP("MoonView",
                      "%1 ist kein Ort (Breite -90 bis 90, Länge -180 bis 180, Höhe -500 bis "
                      "9000 m). Beobachtungsort:");
constexpr int PlaceRows = 8;  // the read-out lines from a place, below the step line

constexpr Real LoopHalfWidth = 9;  // the enlarged loop's square spans +-9 degrees of L and B
constexpr std::int32_t ReadoutChars = 67;  // the gap, the step line at its longest, a margin

std::string DegreesText(Real degrees) {
  if (graf::RoundHalfEven(degrees * 100) == 0) degrees = 0;  // no "-0.00"
  return graf::FormatReal(degrees, 4.2L) + mathe::DegreeSign;
}

// "2026-12-22 18:00:00"
std::string TimeText(ephem::Instant t) {
  std::string text = ephem::FormatInstant(t);
  text[10] = ' ';
  text.pop_back();
  return text;
}

// An upright screen (a tablet or phone held upright): the disc on top,
// under the titles, at least two fifths of the width across; the loop and
// the read-outs below it.
void LayOutMoonViewUpright(std::int32_t maxX, std::int32_t maxY, std::int32_t cw, std::int32_t ch) {
  MoonViewState& v = MoonView;
  const std::int32_t top = 7 * ch;  // the help lines, the date and the titles above
  const std::int32_t below = (13 + (v.HasPlace ? PlaceRows : 0)) * ch;
  const std::int32_t widest = maxX / 2 - 2 * cw;
  // The disc takes what the read-outs and a loop of a third of the width leave.
  const std::int32_t room = (maxY - top - below - maxX / 3 - 4 * ch) / 2;
  v.DiscRadius = std::max<std::int32_t>(std::min(widest, std::max(room, (maxX + 5) / 5)), 10);
  v.DiscX = maxX / 2;
  v.DiscY = top + v.DiscRadius + ch;
  v.LoopLeft = 2 * cw;
  v.LoopTop = v.DiscY + v.DiscRadius + 4 * ch;
  v.LoopSize =
      std::max<std::int32_t>(std::min(maxX - v.LoopLeft - 2 * cw, maxY - v.LoopTop - below), 20);
  v.ShowLoop = !v.HasPlace || v.LoopSize >= 4 * ch;
  if (!v.ShowLoop) {
    v.LoopTop = v.DiscY + v.DiscRadius + 2 * ch;
    v.LoopSize = 0;
  }
}

void LayOutMoonView() {
  const std::int32_t maxX = graf::ScreenMaxX(), maxY = graf::ScreenMaxY();
  const std::int32_t ch = graf::Kern.CharHeight, cw = graf::Kern.CharWidth;
  MoonViewState& v = MoonView;
  v.MaxX = maxX;  // the snapshots take the whole screen
  v.MaxY = maxY;
  if (maxY > maxX) {
    LayOutMoonViewUpright(maxX, maxY, cw, ch);
    return;
  }
  // The column beside the disc holds the longest read-out line.
  const std::int32_t discWidth = std::max(std::min(maxX * 3 / 5, maxX - ReadoutChars * cw), 40);
  const std::int32_t top = 3 * ch;
  v.DiscRadius =
      std::max<std::int32_t>(std::min(discWidth / 2 - 2 * cw, (maxY - top) / 2 - 2 * ch), 10);
  v.DiscX = discWidth / 2;
  v.DiscY = top + (maxY - top) / 2;
  v.LoopLeft = discWidth + 2 * cw;
  v.LoopTop = 10 * ch;
  // Below the square: a gap and ten read-out lines, from a place more.
  const std::int32_t below = (13 + (v.HasPlace ? PlaceRows : 0)) * ch;
  v.LoopSize = std::max<std::int32_t>(
      std::min({maxX - v.LoopLeft - 2 * cw, maxY - v.LoopTop - below, maxY / 2}), 20);
  // A window too low for the loop beside a place's read-outs shows the read-outs alone.
  v.ShowLoop = !v.HasPlace || v.LoopSize >= 4 * ch;
  if (!v.ShowLoop) {
    v.LoopTop = 6 * ch;
    v.LoopSize = 0;
  }
}

// The pixel of (l, b) in the enlarged loop's square [degrees].
platform::Point LoopPixel(Real l, Real b) {
  const MoonViewState& v = MoonView;
  const Real scale = v.LoopSize / (2 * LoopHalfWidth);
  return {v.LoopLeft + graf::RoundToInt(v.LoopSize / 2.0L + l * scale),
          v.LoopTop + graf::RoundToInt(v.LoopSize / 2.0L - b * scale)};
}

void DrawEnlargedLoop() {
  const graf::KernState& k = graf::Kern;
  const MoonViewState& v = MoonView;
  graf::DrawText(v.LoopLeft, v.LoopTop - 3 * k.CharHeight / 2,
                 platform::TrScreen(Context, LoopTitle1), k.White);
  graf::DrawText(v.LoopLeft, v.LoopTop - k.CharHeight / 2, platform::TrScreen(Context, LoopTitle2),
                 k.White);
  const std::int32_t right = v.LoopLeft + v.LoopSize, bottom = v.LoopTop + v.LoopSize;
  graf::DrawLine(v.LoopLeft, v.LoopTop, right, v.LoopTop, k.DarkGray);
  graf::DrawLine(right, v.LoopTop, right, bottom, k.DarkGray);
  graf::DrawLine(right, bottom, v.LoopLeft, bottom, k.DarkGray);
  graf::DrawLine(v.LoopLeft, bottom, v.LoopLeft, v.LoopTop, k.DarkGray);
  for (const Real d : {-5.0L, 5.0L}) {  // guide lines at 5 degrees either side
    const platform::Point a = LoopPixel(d, -LoopHalfWidth), b = LoopPixel(d, LoopHalfWidth);
    const platform::Point c = LoopPixel(-LoopHalfWidth, d), e = LoopPixel(LoopHalfWidth, d);
    graf::DrawLine(a.x, a.y, b.x, b.y, k.DarkGray);
    graf::DrawLine(c.x, c.y, e.x, e.y, k.DarkGray);
  }
  const platform::Point origin = LoopPixel(0, 0);
  graf::DrawLine(v.LoopLeft, origin.y, right, origin.y, k.LightGray);
  graf::DrawLine(origin.x, v.LoopTop, origin.x, bottom, k.LightGray);
  const platform::Point lAxis = LoopPixel(5, 0), bAxis = LoopPixel(0, 5);
  graf::DrawText(right - 4 * k.CharWidth, origin.y - 2, "L", k.White);
  graf::DrawText(lAxis.x + 2, origin.y + k.CharHeight + 2, std::string("+5") + mathe::DegreeSign,
                 k.White);
  // In a small square the B axis's "+5°" reaches up to the axis's name,
  // whose pixels it would cover: the name then stands left of the axis.
  const std::int32_t bNameY = v.LoopTop + k.CharHeight + 2;
  const bool bNameFits = bNameY <= bAxis.y - 2 - k.CharHeight;
  graf::DrawText(bNameFits ? origin.x + 4 : origin.x - 4 - k.CharWidth, bNameY, "B", k.White);
  graf::DrawText(origin.x + 4, bAxis.y - 2, std::string("+5") + mathe::DegreeSign, k.White);

  for (std::size_t n = 1; n < v.Month.size(); ++n) {
    const ephem::MoonState &a = v.Month[n - 1].Moon, &b = v.Month[n].Moon;
    const platform::Point p = LoopPixel(a.Longitude, a.Latitude);
    const platform::Point q = LoopPixel(b.Longitude, b.Latitude);
    graf::DrawLine(p.x, p.y, q.x, q.y, k.LightBlue);
  }
  const platform::Point now = LoopPixel(v.Moon.Longitude, v.Moon.Latitude);
  graf::SetFill(255, k.LightGreen, k.LightGreen);
  graf::DrawEllipse(now.x, now.y, 4, 4);
}

// Read-out line `row` below the enlarged loop, its label and value.
void DrawReadoutLine(int row, const char* label, const std::string& value) {
  const MoonViewState& v = MoonView;
  graf::DrawText(v.LoopLeft, v.LoopTop + v.LoopSize + (3 + row) * graf::Kern.CharHeight,
                 platform::TrScreen(Context, label) + value, graf::Kern.White);
}

constexpr int StepRow = 9;

void DrawStepLine() {
  const MoonViewState& v = MoonView;
  DrawReadoutLine(StepRow, StepLabel,
                  MoonStepText(v.StepHours) + ", " +
                      platform::TrScreen(Context, v.Direction > 0 ? Forwards : Backwards) + ", " +
                      platform::TrScreen(Context, v.WaitForKey ? Stepping : Running));
}

// The day's first event of a kind (a second one is rare: a day of 25
// hours, or far north), or that there is none; on a day without rise and
// set, whether the Moon stays up or down.
std::string EventsText(ephem::MoonEventKind kind) {
  const MoonViewState& v = MoonView;
  bool risesOrSets = false;
  for (const ephem::MoonEvent& e : v.Today) {
    if (e.Kind == kind) return EventTimeText(e.At);
    risesOrSets = risesOrSets || e.Kind != ephem::MoonEventKind::Transit;
  }
  if (risesOrSets || kind == ephem::MoonEventKind::Transit)
    return platform::TrScreen(Context, NoEvent);
  return platform::TrScreen(Context, v.UpAtDayStart ? StaysUp : StaysDown);
}

void DrawPlaceReadouts() {
  const MoonViewState& v = MoonView;
  constexpr int First = StepRow + 2;
  DrawReadoutLine(First, PlaceLabel, PlaceText(v.Place));
  DrawReadoutLine(First + 1, AltitudeLabel, DegreesText(v.Sky.Altitude));
  DrawReadoutLine(First + 2, AzimuthLabel,
                  DegreesText(v.Sky.Azimuth) + " (" + CompassText(v.Sky.Azimuth) + ")");
  DrawReadoutLine(First + 3, ParallacticLabel, DegreesText(v.Sky.ParallacticAngle));
  DrawReadoutLine(First + 4, RiseLabel, EventsText(ephem::MoonEventKind::Rise));
  DrawReadoutLine(First + 5, TransitLabel, EventsText(ephem::MoonEventKind::Transit));
  DrawReadoutLine(First + 6, SetLabel, EventsText(ephem::MoonEventKind::Set));
}

void DrawReadouts() {
  const MoonViewState& v = MoonView;
  const ephem::MoonState& m = v.Moon;
  const Real total = AngularDistance(m.Longitude * Degree, m.Latitude * Degree, 0, 0) / Degree;
  DrawReadoutLine(0, TimeLabel, TimeText(v.At));
  if (!ephem::LocalIsUtc(v.At)) DrawReadoutLine(1, LocalTimeLabel, LocalTimeText(v.At));
  DrawReadoutLine(2, LongitudeLabel, DegreesText(m.Longitude));
  DrawReadoutLine(3, LatitudeLabel, DegreesText(m.Latitude));
  DrawReadoutLine(4, AxisLabel, DegreesText(m.PositionAngle));
  DrawReadoutLine(5, TotalLabel, DegreesText(total));
  DrawReadoutLine(6, DistanceLabel, graf::FormatReal(m.DistanceKm, 7.0L) + " km");
  DrawReadoutLine(7, LitLabel, graf::FormatReal(m.IlluminatedFraction * 100, 4.1L) + " %");
  DrawStepLine();
  if (v.HasPlace) DrawPlaceReadouts();
}

// The part of the square around the disc on the ground side of the
// horizon, the horizon's ends on its edge. The zenith points up turned by
// `zenith` towards the left (east, in the north-up picture); the horizon
// lies `drop` pixels below the centre along it.
struct Ground {
  std::vector<platform::Point> Corners;
  platform::Point Ends[2];
  int EndCount = 0;
};

Ground GroundIn(std::int32_t cx, std::int32_t cy, std::int32_t half, Real zenith, Real drop) {
  const Real zx = -std::sin(zenith), zy = -std::cos(zenith);  // the zenith on the screen, y down
  const auto side = [&](Real x, Real y) { return (x - cx) * zx + (y - cy) * zy + drop; };
  const Real square[4][2] = {{Real(cx - half), Real(cy - half)},
                             {Real(cx + half), Real(cy - half)},
                             {Real(cx + half), Real(cy + half)},
                             {Real(cx - half), Real(cy + half)}};
  Ground g;
  const auto point = [](Real x, Real y) {
    return platform::Point{graf::RoundToInt(x), graf::RoundToInt(y)};
  };
  for (int n = 0; n < 4; ++n) {  // one pass of Sutherland-Hodgman
    const Real* a = square[n];
    const Real* b = square[(n + 1) % 4];
    const Real fa = side(a[0], a[1]), fb = side(b[0], b[1]);
    if (fa <= 0) g.Corners.push_back(point(a[0], a[1]));
    if ((fa < 0) != (fb < 0) && fa != fb) {
      const Real t = fa / (fa - fb);
      const platform::Point cut = point(a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]));
      g.Corners.push_back(cut);
      if (g.EndCount < 2) g.Ends[g.EndCount++] = cut;
    }
  }
  return g;
}

// The horizon and the ground over the disc while the Moon is within about
// its radius of the horizon, the Moon where the eye sees it (lifted by the
// refraction); the note while it is below.
void DrawHorizon() {
  const graf::KernState& k = graf::Kern;
  const MoonViewState& v = MoonView;
  const Real radius = v.Moon.ApparentDiameter / 2;  // [degrees]
  const Real seen = v.Sky.Altitude + ephem::Refraction(v.Sky.Altitude);
  const Real drop = seen / radius * v.DiscRadius;
  const std::int32_t half = v.DiscRadius + 2 * k.CharWidth;  // within the disc's column
  if (std::fabs(drop) < half) {
    const Real zenith = v.ZenithUp ? 0 : v.Sky.ParallacticAngle * Degree;
    const Ground g = GroundIn(v.DiscX, v.DiscY, half, zenith, drop);
    if (g.Corners.size() >= 3) {
      graf::SetFill(255, k.Green, k.Green);
      graf::FillPolygon(static_cast<std::int32_t>(g.Corners.size()), g.Corners.data());
    }
    if (g.EndCount == 2)
      graf::DrawLine(g.Ends[0].x, g.Ends[0].y, g.Ends[1].x, g.Ends[1].y, k.LightGreen);
  }
  if (v.Sky.Altitude + ephem::RiseRefraction + radius < 0)
    graf::DrawText(k.CharWidth, 3 * k.CharHeight, platform::TrScreen(Context, BelowHorizon),
                   k.LightRed);  // above the date stamp
}

// Asks for the place until the answer is one; an empty answer keeps the
// place as it was (or none).
void AskPlace() {
  std::string answer = MoonView.PlaceAnswer;
  std::string prompt = platform::TrScreen(Context, PlacePrompt);
  const MoonQuestion open;
  for (;;) {
    if (!graf::AskStringOrCancel(prompt, answer) || answer.empty()) break;
    if (const auto place = ephem::ParsePlace(answer)) {
      MoonView.PlaceAnswer = answer;
      SetMoonPlace(*place);
      break;
    }
    platform::Beep();
    prompt = platform::Arg(platform::TrScreen(Context, BadPlacePrompt),
                           {platform::Utf8ToCp1252(QuotedInput(platform::Cp1252ToUtf8(answer)))});
  }
}

// A key that changes only how the instant steps: the step line anew, the
// rest of the screen (the disc above all, with its map) as it is.
void RedrawStepLine() {
  const MoonViewState& v = MoonView;
  const std::int32_t bottom = v.LoopTop + v.LoopSize + (3 + StepRow) * graf::Kern.CharHeight;
  graf::SetFill(255, graf::Kern.Black, graf::Kern.Black);
  graf::FillBar(v.LoopLeft, bottom - graf::Kern.CharHeight, graf::ScreenMaxX() + 1 - v.LoopLeft,
                graf::Kern.CharHeight);
  DrawStepLine();
}

// One step of the instant, kept within the range the ephemeris is checked over.
void StepInstant() {
  const ephem::Instant next = ephem::AddDays(
      MoonView.At, static_cast<double>(MoonView.Direction * MoonView.StepHours / 24));
  if (ephem::InCheckedRange(next)) SetMoonInstant(next);
}

void Execute(std::int32_t key) {
  MoonViewState& v = MoonView;
  if (view::ExecuteSharedKey(
          key, {v.FrameDelay, v.Direction, v.WaitForKey, v.Paused, v.BaseName, v.MaxX, v.MaxY}))
    return;
  switch (key) {
    case view::KeyPageUp:
      v.StepHours = LargerMoonStep(v.StepHours);
      break;
    case view::KeyPageDown:
      v.StepHours = SmallerMoonStep(v.StepHours);
      break;
    case view::KeyEsc:
      platform::Halt(0);
    default:
      break;
  }
}

// The screen is drawn anew only when the instant moved (not at the end of
// the range the ephemeris is checked over).
void ShowStep() {
  const ephem::Instant before = MoonView.At;
  StepInstant();
  if (MoonView.At == before)
    RedrawStepLine();
  else
    DrawMoonScreen();
  FrameShown();
}

MoonViewAdditions MoonAdditions;  // registered by the program entry

bool Started() {
  return graf::Fenster.Started;
}

}  // namespace

// ---- The view ----------------------------------------------------------------------

void RegisterMoonViewAdditions(const MoonViewAdditions& additions) {
  MoonAdditions = additions;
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
  if (start.Paused) view::SetPaused(v.Paused, true);
  FrameShown();
}

void StepMoonView() {
  MoonViewState& v = MoonView;
  if (!view::BeginTick({Started, MoonQuestionOpen, v.Paused, false})) return;
  if (graf::KeyWaiting()) {
    const bool stepping = v.WaitForKey;
    const std::int32_t key = graf::NextKey();
    const view::KeyKind kind =
        view::KindOf(MoonAdditions.Keys ? MoonAdditions.Keys() : view::KeyTable{}, key);
    // The key table or the charts over the view; no step.
    if (kind == view::KeyKind::Over && MoonAdditions.TakeKey && MoonAdditions.TakeKey(key)) return;
    if (kind == view::KeyKind::Command) {
      if (key == view::KeyEsc && LeaveMoonView()) return;  // back to the simulation as it was
      if (key == view::KeyAskInstant) {
        AskMoonInstant();
        return;
      }
      // The place and the picture's turn change the screen, not the instant.
      if (key == view::KeyPlace || (key == view::KeyZenith && MoonView.HasPlace)) {
        if (key == view::KeyPlace)
          AskPlace();
        else
          MoonView.ZenithUp = !MoonView.ZenithUp;
        DrawMoonScreen();
        FrameShown();
        return;
      }
      Execute(key);
    }
    // Step by step every key is a step but those that change the step;
    // running, the keys only steer.
    if (stepping && key != view::KeyPageUp && key != view::KeyPageDown) {
      ShowStep();
      return;
    }
    RedrawStepLine();
  }
  if (v.WaitForKey || v.Paused) return;
  const double now = graf::Pace.Now();
  if (v.Planned && now < v.DueAt) {
    platform::DelayNextTick(v.DueAt - now);  // no ticks to no purpose meanwhile; a key wakes it
    return;
  }
  v.DueAt = graf::PlanFrame(v.DueAt, v.Planned, now, v.FrameDelay);
  v.Planned = true;
  ShowStep();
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
  k.StatusText.clear();  // as a cleared screen has it; the black covers the whole screen
  graf::SetFill(255, k.Black, k.Black);
  graf::FillBar(0, 0, graf::ScreenMaxX() + 1, graf::ScreenMaxY() + 1);
  view::DrawKeyLines(
      platform::TrScreen(Context, MoonHelpLine1),
      platform::TrScreen(Context, MoonViewFromSimulation() ? MoonHelpLine2Back : MoonHelpLine2));
  const char* orientation = !v.HasPlace ? Orientation : v.ZenithUp ? ZenithUp : NorthUp;
  graf::DrawText(v.LoopLeft, 5 * k.CharHeight,
                 platform::TrScreen(Context, v.HasPlace ? PlaceTitle : Title), k.White);
  graf::DrawText(v.LoopLeft, 6 * k.CharHeight, platform::TrScreen(Context, orientation), k.White);
  v.Disc = MoonDiscOf(v.Moon, v.Month, v.DiscX, v.DiscY, v.DiscRadius);
  // Zenith up: the sky turned by q, so the axis' angle is counted from the zenith.
  if (v.HasPlace && v.ZenithUp) v.Disc.P -= v.Sky.ParallacticAngle * Degree;
  DrawMoonDisc(v.Disc);
  if (v.HasPlace) DrawHorizon();
  if (v.ShowLoop) DrawEnlargedLoop();
  DrawReadouts();
  DrawMoonDateStamp(v.At);
}

}  // namespace sim
