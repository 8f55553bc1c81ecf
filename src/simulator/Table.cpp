// The read-out table and the other command-line tools.
#include "simulator/Table.h"

#include <cerrno>
#include <charconv>
#include <functional>
#include <iostream>
#include <string_view>

#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "simulator/ChartTool.h"
#include "simulator/Language.h"
#include "simulator/MoonTable.h"
#include "simulator/Options.h"
#include "simulator/Simulation.h"
#include "simulator/Startup.h"

namespace sim {

namespace {

// Layout the table runs with; only the pixel positions depend on it, and
// the table shows none of them.
constexpr std::int32_t TableMaxX = 1279, TableMaxY = 1023, TableCharHeight = 18;

constexpr std::int64_t DefaultTableSteps = 4;  // a sub-step is a thousandth of a period

const char* const Header =
    "frame,orbit_time,mean_anomaly,eccentric_anomaly,true_anomaly,radius,body_x,body_y,"
    "position_angle,centre_longitude,centre_latitude,total_libration,longitude_libration,"
    "loop_count";

const char* const Usage = LIBRATION_TR_NOOP(
    "Usage",
    "Aufruf:\n"
    "  libration [OPTIONEN] [PARAMETERDATEI]\n"
    "      startet die Simulation im Vollbild; mit einer Parameterdatei ohne Fragen.\n"
    "      --window[=BxH]   in einem Fenster, das sich ziehen lässt, statt im Vollbild;\n"
    "                       Größe in Pixeln (Vorgabe 1280x800, mindestens 640x480)\n"
    "      --png            Bilder der Taste s als PNG (libration1.png, ...) statt BMP\n"
    "      --record ORDNER  schreibt jedes gezeigte Bild als ORDNER/frame000001.png, ...\n"
    "                       Film: ffmpeg -framerate 30 -i ORDNER/frame%06d.png\n"
    "                             -pix_fmt yuv420p film.mp4\n"
    "      --moon-map DATEI Karte des Mondes (PNG, JPEG) für seine Scheibe; Vorgabe:\n"
    "                       die moon.png aus stellarium-data, falls installiert\n"
    "    nur mit einer Parameterdatei:\n"
    "      --run            läuft gleich, statt auf eine Taste je Bild zu warten\n"
    "      --pace MS        Wartezeit je Bild in ms (0 bis 10000; die Pfeiltasten ändern sie)\n"
    "      --steps K        Teilschritte je Bild (1 bis 1000000)\n"
    "      --frames N       endet nach N Bildern mit Status 0 (0 bis 10000000)\n"
    "  libration --table PARAMETERDATEI [--frames N] [--steps K] [--backwards]\n"
    "      rechnet die Simulation ohne Fenster und schreibt ihre Werte als CSV-Tabelle\n"
    "      auf die Standardausgabe: Zeile 0 nach dem Start, dann eine Zeile je Bild.\n"
    "      --steps K     Teilschritte je Bild (1 bis 1000000, Vorgabe 4)\n"
    "      --frames N    Anzahl der Bilder (0 bis 10000000, Vorgabe: ein ganzer Umlauf)\n"
    "      --backwards   rückwärts in der Zeit\n"
    "  libration --chart DATEI PARAMETERDATEI\n"
    "      zeichnet L und B der Scheibenmitte über einen Umlauf und ihre Schleife\n"
    "      in eine Bilddatei: DATEI.svg (Vektorgrafik) oder DATEI.png.\n"
    "  libration [OPTIONEN] --moon [ZEITPUNKT]\n"
    "      zeigt den wirklichen Mond zu einem Zeitpunkt in UTC (Vorgabe: jetzt), von der\n"
    "      Erdmitte aus gesehen, Norden oben, Osten links: Libration, Achse, Phase, fünf\n"
    "      benannte Orte, die Schleife eines anomalistischen Monats. Die Tasten der\n"
    "      Simulation, ein Schritt ist zuerst eine Stunde; Esc beendet das Programm.\n"
    "      Auch mit --run, --pace und --frames.\n"
    "  libration --moon-table VON BIS SCHRITT\n"
    "      schreibt die Libration des wirklichen Mondes von VON bis BIS als CSV-Tabelle\n"
    "      auf die Standardausgabe. Zeitpunkte in UTC nach ISO 8601 (2026-12-22,\n"
    "      2026-12-22T18:00, 2026-12-22T18:00:30Z) von 1900 bis 2100; SCHRITT mit\n"
    "      Einheit min, h oder d (30min, 1h, 0.5d).\n"
    "  libration --moon-chart DATEI VON BIS\n"
    "      zeichnet L und B des wirklichen Mondes von VON bis BIS (höchstens 400 Tage)\n"
    "      und ihre Schleife, die Kurven des Modells daneben, in eine Bilddatei wie\n"
    "      --chart.\n"
    "  libration --help      zeigt diesen Text\n"
    "  libration --version   zeigt die Version\n"
    "Jeder Aufruf nimmt --lang de|en, die Sprache der Texte; ohne die Option wählt\n"
    "ein Wert von LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der mit \"en\" beginnt,\n"
    "Englisch, sonst gilt Deutsch.\n");

// 17 significant digits (trailing zeros dropped), enough to read back as the
// same double; "." whatever the locale.
void WriteNumber(std::ostream& out, Real value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::general, 17);
  out.write(buffer, result.ptr - buffer);
}

void WriteRow(std::ostream& out, std::int64_t frame) {
  const DiscReadouts r = ComputeDiscReadouts();
  Real trueAnomaly = Sim.TrueAnomaly / Degree;
  if (trueAnomaly <= -180) trueAnomaly += 360;
  const Real longitudeLibration = LongitudeLibrationDegrees(r);
  const Real values[] = {Sim.OrbitTime,
                         Sim.MeanAnomaly / Degree,
                         Sim.EccentricAnomaly / Degree,
                         trueAnomaly,
                         Sim.Radius,
                         Sim.BodyX,
                         Sim.BodyY,
                         r.PositionAngle / Degree,
                         r.CentreLongitude / Degree,
                         r.CentreLatitude / Degree,
                         r.TotalLibration / Degree,
                         longitudeLibration};
  out << frame;
  for (const Real v : values) {
    out << ',';
    WriteNumber(out, v);
  }
  out << ',' << Sim.LoopCount << '\n';
}

}  // namespace

void RunModel(std::int64_t frames, std::int64_t steps, bool backwards,
              const std::function<bool(std::int64_t frame)>& visit) {
  Sim.LoopPoints.assign(LoopCapacity, mathe::TVector{});
  InitModel(TableMaxX, TableMaxY, TableCharHeight);
  Sim.StepsPerFrame = static_cast<std::int32_t>(steps);
  if (backwards) Sim.Direction = -1;
  if (!visit(0)) return;
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    for (std::int32_t i = 0; i < Sim.StepsPerFrame; ++i) AdvanceSubStep();
    FinishFrame();
    if (!visit(frame)) return;
  }
}

void WriteTable(const OptionsState& options, std::ostream& out) {
  const std::int64_t steps = options.Steps >= 0 ? options.Steps : DefaultTableSteps;
  const std::int64_t frames =
      options.Frames >= 0 ? options.Frames : (SubStepsPerOrbit + steps - 1) / steps;
  out << Header << '\n';
  RunModel(frames, steps, options.Backwards, [&](std::int64_t frame) {
    WriteRow(out, frame);
    return bool(out);  // a failed write ends the table, errno at its reason
  });
}

int FinishOutput(std::ostream& out, std::ostream& err) {
  // A stream that went bad on a write right before still has that write's
  // errno; a good one is flushed here, where the last write may fail.
  int reason = errno;
  if (!out.fail()) {
    errno = 0;
    out.flush();
    reason = errno;
    if (!out.fail()) return 0;
  }
  // The reader went away (a pipe into head): it wanted no more, and there
  // is no one to tell; as a reader's end would by its signal, quietly.
  if (reason == EPIPE) return 1;
  err << "libration: ";
  if (reason == EBADF)
    err << platform::Tr("Usage",
                        "Die Ausgabe kann nicht geschrieben werden: die Standardausgabe ist "
                        "geschlossen.");
  else {
    err << platform::Tr("Usage", "Die Ausgabe kann nicht geschrieben werden");
    if (reason != 0) err << ": " << platform::ErrnoText(reason);
  }
  err << std::endl;
  return 1;
}

int RunCommandLineTool(int argc, char** argv) {
  // Before the first text, so the parser's errors speak the run's language.
  platform::SetLanguage(ChooseLanguage(argc, argv));
  try {
    Options = ParseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "libration: " << e.what() << "\n"
              << platform::Tr("Usage", "Hilfe: libration --help") << std::endl;
    return 2;
  }
  switch (Options.Run) {
    case Tool::Help:
      std::cout << platform::Tr("Usage", Usage);
      return FinishOutput(std::cout, std::cerr);
    case Tool::Version:
      std::cout << "libration " << LIBRATION_VERSION << '\n'
                << platform::Tr("Usage",
                                "Lizenz: GNU GPL Version 3 oder später (GPL-3.0-or-later)\n"
                                "<https://www.gnu.org/licenses/gpl-3.0.html>. Freie Software: "
                                "Sie dürfen sie ändern\n"
                                "und weitergeben. Es gibt keine Gewährleistung, soweit das "
                                "Gesetz es zulässt.\n");
      return FinishOutput(std::cout, std::cerr);
    case Tool::Table:
      try {
        ApplyParameters(LoadParameterFile(Options.ParameterFile));
      } catch (const ParameterError& e) {
        std::cerr << e.what() << std::endl;
        return 2;
      }
      WriteTable(Options, std::cout);
      return FinishOutput(std::cout, std::cerr);
    case Tool::Chart:
      return RunChartTool(argc, argv, Options);
    case Tool::MoonChart:
      return RunMoonChartTool(argc, argv, Options);
    case Tool::MoonTable:
      try {
        WriteMoonTable(Options, std::cout);
      } catch (const UsageError& e) {
        return ReportBadInput(e.what());
      }
      return FinishOutput(std::cout, std::cerr);
    case Tool::MoonView:
      // A bad instant ends the start here, before any window opens.
      if (!Options.MoonInstant.empty()) try {
          ParseMoonInstant(Options.MoonInstant);
        } catch (const UsageError& e) {
          return ReportBadInput(e.what());
        }
      return -1;
    default:
      return -1;
  }
}

}  // namespace sim
