// SPDX-License-Identifier: GPL-3.0-or-later
// The chart files, written by the real executable without a display and
// read back: the SVG as XML (its curves, marks, ticks and texts), the PNG
// as an image; and the command line's bad input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/RunExecutable.h"

namespace {

namespace fs = std::filesystem;

using simtest::Result;

constexpr double kChartWidth = 1600, kChartHeight = 700, kHalf = kChartWidth / 2;

struct Point {
  double x = 0, y = 0;  // SVG user units: pixels, a pixel's centre at +0.5
};

struct Svg {
  struct Line {
    QString stroke;
    std::vector<Point> points;
  };
  struct Dot {
    QString fill;
    Point centre;
  };
  struct Text {
    Point at;
    QString text;
  };
  std::vector<Line> lines;
  std::vector<Dot> dots;
  std::vector<Text> texts;
  QString title;
};

// The shapes of a file of Qt's SVG generator, each with the colours of its
// group. Fails the test when the file is not well-formed XML.
Svg ReadSvg(const fs::path& file) {
  Svg svg;
  QFile f(QString::fromStdString(file.string()));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  std::vector<std::pair<QString, QString>> groups;  // stroke, fill
  const auto number = [&](const char* name) { return xml.attributes().value(name).toDouble(); };
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == u"g") groups.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == u"g") {
      groups.emplace_back(xml.attributes().value("stroke").toString(),
                          xml.attributes().value("fill").toString());
    } else if (name == u"polyline") {
      Svg::Line line{groups.empty() ? QString() : groups.back().first, {}};
      for (const QString& pair :
           xml.attributes().value("points").toString().split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(',');
        line.points.push_back({xy[0].toDouble(), xy[1].toDouble()});
      }
      svg.lines.push_back(line);
    } else if (name == u"circle" || name == u"ellipse") {
      svg.dots.push_back(
          {groups.empty() ? QString() : groups.back().second, {number("cx"), number("cy")}});
    } else if (name == u"text") {
      const Point at{number("x"), number("y")};
      svg.texts.push_back({at, xml.readElementText()});
    } else if (name == u"title") {
      svg.title = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return svg;
}

bool HasText(const Svg& svg, const QString& text) {
  return std::any_of(svg.texts.begin(), svg.texts.end(),
                     [&](const Svg::Text& t) { return t.text == text; });
}

std::vector<const Svg::Line*> LinesOf(const Svg& svg, const char* stroke, std::size_t minPoints) {
  std::vector<const Svg::Line*> lines;
  for (const Svg::Line& l : svg.lines)
    if (l.stroke == stroke && l.points.size() >= minPoints) lines.push_back(&l);
  return lines;
}

// The linear scale of an axis, found from its tick marks and their labels:
// pixel = Offset + PerUnit * value.
struct Scale {
  double Offset = 0, PerUnit = 0;
  double At(double value) const { return Offset + PerUnit * value; }
};

// The scale through the lowest and highest of the ticks (value, pixel);
// every tick must lie within a pixel of it. None for fewer than three ticks.
std::optional<Scale> FitScale(std::vector<std::pair<double, double>> ticks) {
  if (ticks.size() < 3) return std::nullopt;
  std::sort(ticks.begin(), ticks.end());
  Scale s;
  s.PerUnit =
      (ticks.back().second - ticks.front().second) / (ticks.back().first - ticks.front().first);
  s.Offset = ticks.front().second - s.PerUnit * ticks.front().first;
  for (const auto& [v, pixel] : ticks) EXPECT_NEAR(s.At(v), pixel, 1.0) << "tick " << v;
  return s;
}

// The scale of a vertical axis whose ticks stick out to the left of the
// plot area (labels left of them) or to the right (labels right of them),
// between x = fromX and toX; every tick on it lies within a pixel of it.
std::optional<Scale> VerticalScale(const Svg& svg, double fromX, double toX, bool right) {
  std::vector<std::pair<double, double>> ticks;  // value, y
  for (const Svg::Line& l : svg.lines) {
    if (l.stroke != "#000000" || l.points.size() != 2) continue;
    const Point a = l.points[0], b = l.points[1];
    if (a.y != b.y || std::abs(b.x - a.x) != 6 || std::min(a.x, b.x) < fromX ||
        std::max(a.x, b.x) > toX)
      continue;
    // The label beside the tick: the nearest number on that side.
    const double edge = right ? std::max(a.x, b.x) : std::min(a.x, b.x);
    std::optional<double> value;
    double best = 1e9;
    for (const Svg::Text& t : svg.texts) {
      bool ok = false;
      const double v = t.text.toDouble(&ok);
      const double gap = right ? t.at.x - edge : edge - t.at.x;
      if (!ok || gap < 0 || gap > 60 || std::abs(t.at.y - a.y) > 12) continue;
      if (std::abs(t.at.y - a.y) + gap / 100 < best)
        best = std::abs(t.at.y - a.y) + gap / 100, value = v;
    }
    if (value) ticks.emplace_back(*value, a.y);
  }
  return FitScale(std::move(ticks));
}

// The same for a horizontal axis with its ticks below the plot area.
std::optional<Scale> HorizontalScale(const Svg& svg, double fromX, double toX) {
  std::vector<std::pair<double, double>> ticks;  // value, x
  for (const Svg::Line& l : svg.lines) {
    if (l.stroke != "#000000" || l.points.size() != 2) continue;
    const Point a = l.points[0], b = l.points[1];
    if (a.x != b.x || b.y - a.y != 6 || a.y < kChartHeight / 2 || a.x < fromX || a.x > toX)
      continue;
    // The label below the tick: the nearest number, its left edge a little left of it.
    std::optional<double> value;
    double best = 1e9;
    for (const Svg::Text& t : svg.texts) {
      bool ok = false;
      const double v = t.text.toDouble(&ok);
      if (ok && t.at.y > b.y && t.at.y - b.y < 25 && a.x - t.at.x >= 0 && a.x - t.at.x < best)
        best = a.x - t.at.x, value = v;
    }
    if (value) ticks.emplace_back(*value, a.x);
  }
  return FitScale(std::move(ticks));
}

const char* const kLongitudeStroke = "#005ad2";
const char* const kLatitudeStroke = "#d21e1e";
const char* const kLoopStroke = "#7800aa";

const char* const MoonFile = "m\n0.0549 Mondbahn\n6.8\n256.3\nj\n";
const char* const EarthFile = "e\n0.0167\n23.5\n350\nj\n";

class ChartFileTest : public simtest::ExecutableTest {
 protected:
  ChartFileTest() : ExecutableTest("libration-chart-") {}

  // Without a display; the folder holds only what the run wrote.
  Result Start(const std::string& args) {
    Result run = Run(args, "env -u DISPLAY");
    fs::remove(dir_ / "stderr.txt");
    return run;
  }

  // L and B of the model over one orbit, from the read-out table.
  struct Extremes {
    double minL = 1e9, maxL = -1e9, bAtPeriapsis = 0;
  };
  Extremes TableExtremes(const std::string& parameterFile) {
    const Result run = Start("--table " + parameterFile + " --steps 1");
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream in(run.out);
    std::string line;
    std::getline(in, line);
    Extremes e;
    for (int row = 0; std::getline(in, line); ++row) {
      std::vector<double> cells;
      std::istringstream cellsIn(line);
      for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(std::stod(cell));
      const double l = cells[9] > 180 ? cells[9] - 360 : cells[9];
      e.minL = std::min(e.minL, l), e.maxL = std::max(e.maxL, l);
      if (row == 0) e.bAtPeriapsis = cells[10];
    }
    return e;
  }
};

TEST_F(ChartFileTest, MoonSvgHoldsTheCurvesOnTheirAxesAndTheApses) {
  const std::string parameters = File("mond.txt", MoonFile);
  const Result run = Start("--chart " + Path("mond.svg") + " " + parameters);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.empty());
  const Svg svg = ReadSvg(dir_ / "mond.svg");
  EXPECT_EQ(svg.title, "Libration des Modells: Mond");
  for (const char* text :
       {"L, B [°]", "Tage nach dem Perigäum", "mittlere Anomalie [°]", "L [°]", "B [°]", "Perigäum",
        "Apogäum", "L: Länge der Scheibenmitte", "B: Breite der Scheibenmitte"})
    EXPECT_TRUE(HasText(svg, QString::fromUtf8(text))) << text;
  EXPECT_FALSE(HasText(svg, "L [Zeitminuten]")) << "the minutes axis is the Earth's";

  // One polyline per curve, a point for each of the 1001 samples.
  const auto longitude = LinesOf(svg, kLongitudeStroke, 3),
             latitude = LinesOf(svg, kLatitudeStroke, 3), loop = LinesOf(svg, kLoopStroke, 3);
  ASSERT_EQ(longitude.size(), 1u);
  ASSERT_EQ(latitude.size(), 1u);
  ASSERT_EQ(loop.size(), 1u);
  EXPECT_EQ(longitude[0]->points.size(), 1001u);
  EXPECT_EQ(latitude[0]->points.size(), 1001u);
  EXPECT_EQ(loop[0]->points.size(), 1001u);

  // L's extremes at the rows of -6.1 and +6.5 degrees on the left axis.
  const auto timeY = VerticalScale(svg, 0, kHalf / 4, false);
  const auto timeX = HorizontalScale(svg, 0, kHalf);
  ASSERT_TRUE(timeY && timeX);
  double top = 1e9, bottom = -1e9;
  for (const Point& p : longitude[0]->points)
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const Extremes model = TableExtremes(parameters);
  EXPECT_NEAR(model.minL, -6.1, 0.05);
  EXPECT_NEAR(model.maxL, 6.5, 0.05);
  EXPECT_NEAR(bottom, timeY->At(model.minL), 1.0);
  EXPECT_NEAR(top, timeY->At(model.maxL), 1.0);
  EXPECT_NEAR(bottom, timeY->At(-6.1), 1.5);
  EXPECT_NEAR(top, timeY->At(6.5), 1.5);
  // The time axis: day 0 to the anomalistic month.
  EXPECT_NEAR(longitude[0]->points.front().x, timeX->At(0), 1.0);
  EXPECT_NEAR(longitude[0]->points.back().x, timeX->At(27.5546), 1.0);

  // The loop chart: equal degrees on both axes, periapsis at (0, B there).
  const auto loopX = HorizontalScale(svg, kHalf, kChartWidth);
  const auto loopY = VerticalScale(svg, kHalf, kHalf + kHalf / 2, false);
  ASSERT_TRUE(loopX && loopY);
  EXPECT_NEAR(loopX->PerUnit, -loopY->PerUnit, 0.01);
  std::vector<Point> apses;
  for (const Svg::Dot& d : svg.dots)
    if (d.fill == "#000000" && d.centre.x > kHalf) apses.push_back(d.centre);
  ASSERT_EQ(apses.size(), 2u);
  EXPECT_NEAR(apses[0].x, loopX->At(0), 1.0);
  EXPECT_NEAR(apses[0].y, loopY->At(model.bAtPeriapsis), 1.0);
  EXPECT_NEAR(apses[1].y, loopY->At(-model.bAtPeriapsis), 1.0) << "apoapsis mirrors it";
}

TEST_F(ChartFileTest, EarthSvgReadsLInMinutesOfTimeOnTheRight) {
  const Result run = Start("--chart " + Path("erde.svg") + " " + File("erde.txt", EarthFile));
  ASSERT_EQ(run.status, 0) << run.err;
  const Svg svg = ReadSvg(dir_ / "erde.svg");
  for (const char* text : {"L [Zeitminuten]", "Tage nach dem Perihel", "Perihel", "Aphel"})
    EXPECT_TRUE(HasText(svg, QString::fromUtf8(text))) << text;
  const auto degrees = VerticalScale(svg, 0, kHalf / 4, false);
  const auto minutes = VerticalScale(svg, kHalf / 2, kHalf, true);
  const auto days = HorizontalScale(svg, 0, kHalf);
  ASSERT_TRUE(degrees && minutes && days);
  // 4 minutes of time to the degree, zero on zero.
  EXPECT_NEAR(minutes->At(0), degrees->At(0), 0.5);
  EXPECT_NEAR(minutes->At(40), degrees->At(10), 0.5);
  const auto longitude = LinesOf(svg, kLongitudeStroke, 3);
  ASSERT_EQ(longitude.size(), 1u);
  EXPECT_NEAR(longitude[0]->points.back().x, days->At(365.2596), 1.0);
}

TEST_F(ChartFileTest, PngHoldsTheSamePictureAsPixels) {
  const std::string parameters = File("mond.txt", MoonFile);
  ASSERT_EQ(Start("--chart " + Path("mond.svg") + " " + parameters).status, 0);
  const Result run = Start("--chart " + Path("Mond.PNG") + " " + parameters);
  ASSERT_EQ(run.status, 0) << run.err;
  QImage png;
  ASSERT_TRUE(png.load(QString::fromStdString(Path("Mond.PNG")), "PNG"));
  ASSERT_EQ(png.width(), kChartWidth);
  ASSERT_EQ(png.height(), kChartHeight);
  // Every point of each curve in the SVG is a pixel of its colour in the PNG,
  // but where another curve or a mark crosses it.
  const Svg svg = ReadSvg(dir_ / "mond.svg");
  for (const char* stroke : {kLongitudeStroke, kLatitudeStroke, kLoopStroke}) {
    SCOPED_TRACE(stroke);
    const auto lines = LinesOf(svg, stroke, 3);
    ASSERT_EQ(lines.size(), 1u);
    const QRgb colour = QColor(stroke).rgb();
    int hits = 0;
    const auto& points = lines[0]->points;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      hits += png.pixel(int(points[i].x), int(points[i].y)) == colour;
    EXPECT_GT(hits, int(points.size()) * 95 / 100);
  }
  EXPECT_EQ(png.pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(ChartFileTest, BadInputEndsWithStatusTwoAndLeavesNoFile) {
  const std::string moon = File("mond.txt", MoonFile);
  const fs::path locked = dir_ / "gesperrt";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const bool root = ::geteuid() == 0;  // root writes into a locked folder all the same
  struct Case {
    std::string args, message;
    bool skipAsRoot = false;
  } cases[] = {
      {"--chart " + Path("bild.jpg") + " " + moon, "keine Endung .svg oder .png"},
      {"--chart " + Path("bild") + " " + moon, "keine Endung .svg oder .png"},
      {"--chart " + Path(".svg") + " " + moon, "keine Endung .svg oder .png"},
      {"--chart " + Path("fehlt/bild.svg") + " " + moon, "kann nicht geschrieben werden"},
      {"--chart " + (locked / "bild.png").string() + " " + moon, "kann nicht geschrieben werden",
       true},
      {"--chart " + Path("bild.svg") + " " + File("e.txt", "m\n1.2\n6.8\n256.3\nj\n"),
       "Exzentrizit"},
      {"--chart " + Path("bild.svg") + " " + Path("fehlt.txt"), "nicht ge"},
      {"--chart " + Path("bild.svg"), "--chart"},
  };
  for (const Case& c : cases) {
    if (c.skipAsRoot && root) continue;
    SCOPED_TRACE(c.args);
    const auto before = std::distance(fs::directory_iterator(dir_), {});
    const Result run = Start(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), before) << "a file was left";
    EXPECT_TRUE(fs::is_empty(locked));
  }
}

TEST_F(ChartFileTest, RealMoonOf2026BesideTheModel) {
  const Result svgRun = Start("--moon-chart " + Path("mond2026.svg") + " 2026-01-01 2026-12-31");
  ASSERT_EQ(svgRun.status, 0) << svgRun.err;
  const Svg svg = ReadSvg(dir_ / "mond2026.svg");
  EXPECT_EQ(svg.title,
            "Libration des wirklichen Mondes: 2026-01-01T00:00:00Z bis 2026-12-31T00:00:00Z");
  for (const char* text : {"Tage ab 2026-01-01T00:00:00Z", "Perigäum", "Apogäum", "L: Modell",
                           "L: wirklicher Mond", "B: wirklicher Mond"})
    EXPECT_TRUE(HasText(svg, QString::fromUtf8(text))) << text;
  // The real curves and the model's over the year, hourly at most; the
  // model's loop over one orbit.
  for (const char* stroke :
       {kLongitudeStroke, kLatitudeStroke, kLoopStroke, "#82b9f5", "#f59696"}) {
    const auto lines = LinesOf(svg, stroke, 3);
    ASSERT_EQ(lines.size(), 1u) << stroke;
    EXPECT_EQ(lines[0]->points.size(), 4801u) << stroke;
  }
  const auto modelLoop = LinesOf(svg, "#e68c00", 3);
  ASSERT_EQ(modelLoop.size(), 1u);
  EXPECT_EQ(modelLoop[0]->points.size(), 1001u);
  const auto days = HorizontalScale(svg, 0, kHalf);
  ASSERT_TRUE(days);
  EXPECT_NEAR(LinesOf(svg, kLongitudeStroke, 3)[0]->points.back().x, days->At(364), 1.0);

  const Result pngRun = Start("--moon-chart " + Path("mond2026.png") + " 2026-01-01 2026-12-31");
  ASSERT_EQ(pngRun.status, 0) << pngRun.err;
  QImage png;
  ASSERT_TRUE(png.load(QString::fromStdString(Path("mond2026.png")), "PNG"));
  EXPECT_EQ(png.size(), QSize(1600, 700));
}

// The note names the sample file of the chart's language.
TEST_F(ChartFileTest, AnEnglishChartNamesTheEnglishSampleFile) {
  const Result run = Start("--lang en --moon-chart " + Path("moon.svg") + " 2026-01-01 2026-02-01");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(HasText(ReadSvg(dir_ / "moon.svg"),
                      "Model: the Moon's parameters (parameter/moon.txt), one orbit from perigee "
                      "to perigee"));
}

// A millisecond: its time axis counts seconds, its ticks read apart, its
// instants keep their fractions.
TEST_F(ChartFileTest, RealMoonOverAMillisecondCountsSeconds) {
  const Result run =
      Start("--moon-chart " + Path("ms.svg") + " 2026-12-22T18:00:00 2026-12-22T18:00:00.001Z");
  ASSERT_EQ(run.status, 0) << run.err;
  const Svg svg = ReadSvg(dir_ / "ms.svg");
  EXPECT_EQ(svg.title,
            "Libration des wirklichen Mondes: 2026-12-22T18:00:00Z bis 2026-12-22T18:00:00.001Z");
  EXPECT_TRUE(HasText(svg, "Sekunden ab 2026-12-22T18:00:00Z"));
  const auto seconds = HorizontalScale(svg, 0, kHalf);
  ASSERT_TRUE(seconds) << "ticks with labels that differ";
  const auto longitude = LinesOf(svg, kLongitudeStroke, 2);
  ASSERT_FALSE(longitude.empty());
  EXPECT_NEAR(longitude[0]->points.front().x, seconds->At(0), 1.0);
  EXPECT_NEAR(longitude[0]->points.back().x, seconds->At(0.001), 1.0);
}

TEST_F(ChartFileTest, RealMoonBadSpansEndWithStatusTwoAndLeaveNoFile) {
  const std::string file = Path("mond.svg");
  struct Case {
    std::string args, message;
  } cases[] = {
      {"--moon-chart " + file + " 2026-01-01 2027-02-06", "mehr als 400 Tage"},
      {"--moon-chart " + file + " 2026-03-01 2026-02-01", "liegt nicht nach dem Anfang"},
      {"--moon-chart " + file + " 2026-03-01 2026-03-01", "liegt nicht nach dem Anfang"},
      {"--moon-chart " + file + " 2026-02-30 2026-03-01", "\"2026-02-30\""},
      {"--moon-chart " + file + " 1899-12-01 1900-01-10", "1900-01-01 bis 2100-12-31"},
      {"--moon-chart " + Path("mond.gif") + " 2026-01-01 2026-02-01", "keine Endung"},
      {"--moon-chart " + Path("fehlt/mond.png") + " 2026-01-01 2026-02-01",
       "kann nicht geschrieben werden"},
      {"--moon-chart " + file + " 2026-01-01", "--moon-chart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Result run = Start(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(dir_)) << "a file was left";
  }
  EXPECT_EQ(Start("--moon-chart " + file + " 2026-01-01 2027-02-05T00:00Z").status, 0)
      << "400 days are allowed";
}

TEST_F(ChartFileTest, AFailedRunLeavesAnExistingFileAsItWas) {
  const std::string target = File("alt.svg", "vom Benutzer");
  const Result run = Start("--chart " + target + " " + File("e.txt", "m\n1.2\n6.8\n256.3\nj\n"));
  EXPECT_EQ(run.status, 2);
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "vom Benutzer");
}

}  // namespace
