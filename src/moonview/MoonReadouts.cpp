// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's read-out lines below the loop.
#include "moonview/MoonReadouts.h"

#include <string>

#include "ephem/LocalTime.h"
#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"
#include "localtexts/LocalTexts.h"
#include "model/Orbit.h"
#include "moonview/MoonSteps.h"
#include "moonview/MoonView.h"
#include "platform/Translate.h"

namespace sim {

namespace {

const char* const Context = "MoonView";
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

}  // namespace

void DrawMoonReadouts() {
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

// A key that changes only how the instant steps: the step line anew, the
// rest of the screen (the disc above all, with its map) as it is.
void RedrawMoonStepLine() {
  const MoonViewState& v = MoonView;
  const std::int32_t bottom = v.LoopTop + v.LoopSize + (3 + StepRow) * graf::Kern.CharHeight;
  graf::SetFill(255, graf::Kern.Black, graf::Kern.Black);
  graf::FillBar(v.LoopLeft, bottom - graf::Kern.CharHeight, graf::ScreenMaxX() + 1 - v.LoopLeft,
                graf::Kern.CharHeight);
  DrawStepLine();
}

}  // namespace sim
