// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's tools that need no window: which one runs, the usage
// text, the version, and how a tool's output on standard output ends.
#include "tools/CommandLine.h"

#include <cerrno>
#include <iostream>

#include "options/Language.h"
#include "options/Options.h"
#include "parameters/ParameterFile.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "tools/ChartTool.h"
#include "tools/MoonEvents.h"
#include "tools/MoonTable.h"
#include "tools/Table.h"

namespace sim {

namespace {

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
    "                       die mitgelieferte, sonst die moon.png aus stellarium-data\n"
    "      --disc           die Scheibe des Körpers mit jedem Bild neben den Bahnen\n"
    "                       (auch Taste F4); F3 zeigt den wirklichen Mond jetzt\n"
    "      --zoom Z         Schrift und Zeichenraster Z-mal so groß (1, 1.5, 2 oder 3),\n"
    "                       für Projektoren und große Bildschirme; Vorgabe 1\n"
    "    nur mit einer Parameterdatei:\n"
    "      --run            läuft gleich, statt auf eine Taste je Bild zu warten\n"
    "      --pace MS        Wartezeit je Bild in ms (0 bis 10000; die Pfeiltasten ändern sie)\n"
    "      --steps K        Teilschritte je Bild (1 bis 1000000)\n"
    "      --frames N       endet nach N Bildern mit Status 0 (0 bis 10000000)\n"
    "      --at N           beginnt N Teilschritte (Tausendstel Umlauf) nach dem\n"
    "                       Periapsis (negativ: davor), gezeichnet wie ein Lauf mit\n"
    "                       der Schrittweite von --steps; so zeigt ein Link das Bild wieder\n"
    "      --pause          zeigt das erste Bild und wartet dann auf eine Taste\n"
    "      --reverse        läuft rückwärts in der Zeit (wie die Taste -)\n"
    "                       (--pause, --reverse auch mit --moon)\n"
    "  libration --table PARAMETERDATEI [--frames N] [--steps K] [--backwards]\n"
    "                  [--csv-locale de]\n"
    "      rechnet die Simulation ohne Fenster und schreibt ihre Werte als CSV-Tabelle\n"
    "      auf die Standardausgabe: Zeile 0 nach dem Start, dann eine Zeile je Bild.\n"
    "      --steps K     Teilschritte je Bild (1 bis 1000000, Vorgabe 4)\n"
    "      --frames N    Anzahl der Bilder (0 bis 10000000, Vorgabe: ein ganzer Umlauf)\n"
    "      --backwards   rückwärts in der Zeit\n"
    "      --csv-locale de  Semikolons und Dezimalkommas, wie deutsche\n"
    "                    Tabellenkalkulationen sie öffnen (auch mit --moon-table\n"
    "                    und --moon-events)\n"
    "  libration --chart DATEI PARAMETERDATEI\n"
    "      zeichnet L und B der Scheibenmitte über einen Umlauf und ihre Schleife\n"
    "      in eine Bilddatei: DATEI.svg (Vektorgrafik) oder DATEI.png.\n"
    "  libration [OPTIONEN] --moon [ZEITPUNKT]\n"
    "      zeigt den wirklichen Mond zu einem Zeitpunkt in UTC (Vorgabe: jetzt), von der\n"
    "      Erdmitte aus gesehen, Norden oben, Osten links: Libration, Achse, Phase, elf\n"
    "      benannte Orte, die Schleife eines anomalistischen Monats. Die Tasten der\n"
    "      Simulation, ein Schritt ist zuerst eine Stunde; Bild auf/ab wählen ihn\n"
    "      (1 min bis ein anomalistischer Monat), t fragt nach dem Zeitpunkt; Esc\n"
    "      beendet das Programm.\n"
    "      ZEITPUNKT in jeder Form von --moon-table. Auch mit --run, --pace und --frames.\n"
    "      --moon-step SCHRITT  der Schritt zu Beginn, der nächste der Folge zu\n"
    "                       SCHRITT (10min, 3h, 7d)\n"
    "      --zenith-up      mit --place: das Bild gleich mit dem Zenit oben (wie h)\n"
    "  libration --moon-table VON BIS SCHRITT [--csv-locale de]\n"
    "      schreibt die Libration des wirklichen Mondes von VON bis BIS als CSV-Tabelle\n"
    "      auf die Standardausgabe. Zeitpunkte in UTC nach ISO 8601 (2026-12-22,\n"
    "      2026-12-22T18:00, 2026-12-22T18:00:30Z) von 1900 bis 2100; SCHRITT mit\n"
    "      Einheit s, min, h oder d (30s, 30min, 1h, 0.5d).\n"
    "      Jeder Zeitpunkt auch mit Versatz (2026-12-22T19:00+01:00) oder in der\n"
    "      Ortszeit des Rechners (2026-12-22 19:00, 22.12.2026 19:00); die Tabelle\n"
    "      schreibt UTC.\n"
    "  libration --moon-chart DATEI VON BIS\n"
    "      zeichnet L und B des wirklichen Mondes von VON bis BIS (höchstens 400 Tage)\n"
    "      und ihre Schleife, die Kurven des Modells daneben, in eine Bilddatei wie\n"
    "      --chart.\n"
    "  libration --moon-events VON BIS --place ORT [--csv-locale de]\n"
    "      schreibt Aufgang, Kulmination und Untergang des Mondes am ORT von VON bis BIS\n"
    "      als CSV-Tabelle: utc,event,altitude,azimuth, Zeile für Zeile.\n"
    "  --place BREITE,LÄNGE[,HÖHE]  mit --moon, --moon-table, --moon-chart, --moon-events:\n"
    "      der Mond vom Beobachtungsort aus; geodätische Breite und Länge in Grad (Norden\n"
    "      und Osten positiv, Punkt als Dezimalzeichen), Höhe in Metern (Vorgabe 0),\n"
    "      etwa --place 52.52,13.40 für Berlin. --moon zeigt dazu Höhe, Azimut,\n"
    "      parallaktischen Winkel, Aufgang, Kulmination und Untergang in UTC und Ortszeit;\n"
    "      die Taste h dreht das Bild, wie der Mond am Himmel steht, o fragt nach dem Ort.\n"
    "      --moon-table schreibt acht Spalten mehr.\n"
    "  libration --help      zeigt diesen Text\n"
    "  libration --version   zeigt die Version\n"
    "Jeder Aufruf nimmt --lang de|en|fr|es, die Sprache der Texte; ohne die Option\n"
    "wählt ein Wert von LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der mit \"en\",\n"
    "\"fr\" oder \"es\" beginnt, Englisch, Französisch oder Spanisch, sonst gilt Deutsch.\n");

int ReportUnwritableOutput(int reason, std::ostream& err) {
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

}  // namespace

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
  return ReportUnwritableOutput(reason, err);
}

int ReadCommandLine(int argc, char** argv, OptionsState& options) {
  // Before the first text, so the parser's errors speak the run's language.
  platform::SetLanguage(ChooseLanguage(argc, argv));
  try {
    options = ParseOptions(argc, argv);
  } catch (const BadValueError& e) {
    return ReportBadInput(e.what());
  } catch (const UsageError& e) {
    std::cerr << "libration: " << e.what() << "\n"
              << platform::Tr("Usage", "Hilfe: libration --help") << std::endl;
    return 2;
  }
  return -1;
}

int RunCommandLineTool(int argc, char** argv, const OptionsState& options) {
  // A closed standard output was opened on /dev/null at the start: the
  // tools that write there would write for no one.
  const bool toStandardOutput = options.Run == Tool::Help || options.Run == Tool::Version ||
                                options.Run == Tool::Table || options.Run == Tool::MoonTable ||
                                options.Run == Tool::MoonEvents;
  if (toStandardOutput && platform::StandardOutputWasClosed())
    return ReportUnwritableOutput(EBADF, std::cerr);
  switch (options.Run) {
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
    case Tool::Table: {
      Parameters parameters;
      try {
        parameters = LoadParameterFile(options.ParameterFile);
      } catch (const ParameterError& e) {
        std::cerr << e.what() << std::endl;
        return 2;
      }
      WriteTable(options, parameters, std::cout);
      return FinishOutput(std::cout, std::cerr);
    }
    case Tool::Chart:
      return RunChartTool(argc, argv, options);
    case Tool::MoonChart:
      return RunMoonChartTool(argc, argv, options);
    case Tool::MoonTable:
    case Tool::MoonEvents:
      try {
        (options.Run == Tool::MoonTable ? WriteMoonTable : WriteMoonEvents)(options, std::cout);
      } catch (const UsageError& e) {
        return ReportBadInput(e.what());
      }
      return FinishOutput(std::cout, std::cerr);
    default:
      return -1;
  }
}

}  // namespace sim
