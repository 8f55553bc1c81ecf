// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the data the browser build compiles in, as C++ source: "glyphs
// OUT" the pixels of every font the program's screen uses, drawn by the
// desktop's own canvas; "catalogue OUT TS..." the translated texts of the
// translation files; "moonmap IN OUT.jpg WIDTH HEIGHT" a map of the Moon
// scaled to the size the page's discs need. A desktop tool of the build.
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"

namespace {

constexpr int MoonMapQuality = 85;  // of 100

struct FontSpec {
  const char* name;
  int size;
  bool bold;
};

// The faces the program draws in, at the sizes it may choose: the screens'
// Courier (the key table shrinks it on small screens), the charts' face,
// and the window's own font it measures at the start. Larger texts (a text
// scale for a projector or a phone's pixels) find every other size up to
// three times the title's 16 points.
std::vector<FontSpec> FontsToBake() {
  std::vector<FontSpec> fonts;
  for (const char* name : {"Courier", "DejaVu Sans"})
    for (int size = 5; size <= 48; size += size < 24 ? 1 : 2)
      for (bool bold : {false, true}) fonts.push_back({name, size, bold});
  for (int size = 8; size <= 12; ++size) fonts.push_back({"System", size, false});
  for (int size = 7; size <= 10; ++size) fonts.push_back({"MS Sans Serif", size, false});
  return fonts;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 32 || c >= 127) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    } else {
      out += char(c);
    }
  }
  return out;
}

int BakeGlyphs(const char* outName) {
  std::ofstream out(outName);
  out << "// Baked by BakeWebData from the desktop's canvas; do not edit.\n"
         "#include \"platform-web/BakedFont.h\"\n\nnamespace platform::baked {\n\nnamespace {\n";
  const std::vector<FontSpec> fonts = FontsToBake();
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    platform::Bitmap bitmap;
    platform::Canvas& canvas = bitmap.GetCanvas();
    bitmap.SetSize(8, 8);  // the font is measured on an image of 96 dpi
    canvas.SetFontName(fonts[f].name);
    canvas.SetFontSize(fonts[f].size);
    canvas.SetFontBold(fonts[f].bold);
    const int height = canvas.TextHeight("T");
    int maxWidth = 0;
    for (int b = 32; b < 256; ++b)
      maxWidth = std::max(maxWidth, canvas.TextWidth(std::string(1, char(b))));
    // Glyphs reach at most a character's width and half a line beyond their cell.
    const int margin = maxWidth + height / 2 + 1;
    const int width = 2 * margin + maxWidth, rows = 2 * margin + height;
    bitmap.SetSize(width, rows);
    canvas.SetFontName(fonts[f].name);
    canvas.SetFontSize(fonts[f].size);
    canvas.SetFontBold(fonts[f].bold);
    canvas.SetFontColor(platform::MakeColor(0, 0, 0));
    std::string glyphs, runs;
    std::uint32_t runIndex = 0;
    for (int b = 32; b < 256; ++b) {
      canvas.SetBrushColor(platform::MakeColor(255, 255, 255));
      canvas.SetBrushStyle(platform::BrushStyle::Solid);
      canvas.SetPenStyle(platform::PenStyle::Clear);
      canvas.FillRect(0, 0, width, rows);
      canvas.SetBrushStyle(platform::BrushStyle::Clear);
      const std::string text(1, char(b));
      canvas.TextOut(margin, margin, text);
      const std::uint32_t first = runIndex;
      for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width;) {
          if (canvas.Pixel(x, y) == platform::MakeColor(255, 255, 255)) {
            ++x;
            continue;
          }
          const int from = x;
          while (x < width && canvas.Pixel(x, y) != platform::MakeColor(255, 255, 255)) ++x;
          runs += "{" + std::to_string(y - margin) + "," + std::to_string(from - margin) + "," +
                  std::to_string(x - margin) + "},";
          ++runIndex;
        }
      glyphs += "{" + std::to_string(canvas.TextWidth(text)) + "," + std::to_string(first) + "," +
                std::to_string(runIndex - first) + "},";
    }
    out << "const Glyph glyphs" << f << "[] = {" << glyphs << "};\n";
    out << "const Run runs" << f << "[] = {" << (runs.empty() ? "{0,0,0}," : runs) << "};\n";
    out << "// " << fonts[f].name << " " << fonts[f].size << (fonts[f].bold ? " bold" : "")
        << ": height " << height << "\n";
    out << "constexpr int height" << f << " = " << height << ", maxWidth" << f << " = " << maxWidth
        << ";\n";
  }
  out << "\n}  // namespace\n\nconst Font Fonts[] = {\n";
  for (std::size_t f = 0; f < fonts.size(); ++f)
    out << "    {\"" << fonts[f].name << "\", " << fonts[f].size << ", "
        << (fonts[f].bold ? "true" : "false") << ", height" << f << ", maxWidth" << f << ", glyphs"
        << f << ", runs" << f << "},\n";
  out << "};\nconst int FontCount = " << fonts.size() << ";\n\n}  // namespace platform::baked\n";
  return out.good() ? 0 : 1;
}

// One .ts file's finished translations as rows of the table; false when
// it cannot be read.
bool BakeTranslations(const char* tsName, std::ofstream& out, int& count) {
  QFile file(tsName);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "BakeWebData: %s cannot be read\n", tsName);
    return false;
  }
  QXmlStreamReader xml(&file);
  std::string language, context, source, translation;
  bool unfinished = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == u"message" && !unfinished && !translation.empty()) {
        out << "    {\"" << language << "\", \"" << Escaped(context) << "\", \"" << Escaped(source)
            << "\", \"" << Escaped(translation) << "\"},\n";
        ++count;
      }
      continue;
    }
    if (xml.name() == u"TS") {
      language = xml.attributes().value("language").toString().left(2).toStdString();
    } else if (xml.name() == u"name") {
      context = xml.readElementText().toStdString();
    } else if (xml.name() == u"message") {
      source.clear(), translation.clear();
    } else if (xml.name() == u"source") {
      source = xml.readElementText().toStdString();
    } else if (xml.name() == u"translation") {
      unfinished = xml.attributes().value("type") == u"unfinished" ||
                   xml.attributes().value("type") == u"vanished" ||
                   xml.attributes().value("type") == u"obsolete";
      translation = xml.readElementText().toStdString();
    }
  }
  if (xml.hasError()) {
    std::fprintf(stderr, "BakeWebData: %s: %s\n", tsName, xml.errorString().toUtf8().constData());
    return false;
  }
  return true;
}

// The finished translations of Qt .ts files as one table of language,
// context, German source and translated text (UTF-8); the language is the
// one the file names in its TS element.
int BakeCatalogue(const char* outName, const std::vector<const char*>& tsNames) {
  std::ofstream out(outName);
  out << "// Baked by BakeWebData from the translation files; do not edit.\n"
         "#include \"platform-web/Catalogue.h\"\n\nnamespace platform::catalogue {\n\n"
         "const Entry Entries[] = {\n";
  int count = 0;
  for (const char* tsName : tsNames)
    if (!BakeTranslations(tsName, out, count)) return 1;
  out << "};\nconst int EntryCount = " << count << ";\n\n}  // namespace platform::catalogue\n";
  return out.good() ? 0 : 1;
}

// The map scaled smoothly to width x height, as a JPEG of the quality that
// keeps the maria's edges and the page's load small.
int BakeMoonMap(const char* inName, const char* outName, int width, int height) {
  const QImage map(QString::fromLocal8Bit(inName));
  if (map.isNull() || width <= 0 || height <= 0) {
    std::fprintf(stderr, "BakeWebData: %s is no picture to scale to %d x %d\n", inName, width,
                 height);
    return 1;
  }
  const QImage scaled = map.convertToFormat(QImage::Format_RGB32)
                            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return scaled.save(QString::fromLocal8Bit(outName), "JPEG", MoonMapQuality) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "glyphs" && argc == 3) {
    platform::InitOffscreenApplication(argc, argv);
    return BakeGlyphs(argv[2]);
  }
  if (what == "moonmap" && argc == 6) {
    platform::InitOffscreenApplication(argc, argv);
    return BakeMoonMap(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]));
  }
  if (what == "catalogue" && argc >= 4)
    return BakeCatalogue(argv[2], std::vector<const char*>(argv + 3, argv + argc));
  std::fprintf(stderr,
               "usage: BakeWebData glyphs OUT.cpp | catalogue OUT.cpp FILE.ts... | "
               "moonmap IN OUT.jpg WIDTH HEIGHT\n");
  return 2;
}
