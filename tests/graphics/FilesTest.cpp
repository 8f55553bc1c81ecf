// SPDX-License-Identifier: GPL-3.0-or-later
// Files, screens and timing: the file test, the millisecond wait, screen
// snapshots read back pixel by pixel, pictures drawn or centred, the text
// page and the title screen with the state they leave.
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QImage>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PixelChecks.h"
#include "TestFolder.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "graphics/Shapes.h"
#include "platform/Bitmap.h"
#include "platform/Runtime.h"

namespace {

namespace fs = std::filesystem;
using graf::Fenster;
using graf::Kern;
using graftest::Cell;
using platform::Color;
using platform::MakeColor;

class FilesTest : public graftest::PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    dir_ = testfolder::Make("libration-graf-files-");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string PathOf(const std::string& name) { return (dir_ / name).string(); }

  std::string WriteFile(const std::string& name, const std::string& contents) {
    std::ofstream(PathOf(name), std::ios::binary) << contents;
    return PathOf(name);
  }

  std::vector<std::string> FilesInDir() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().string());
    return names;
  }

  // Bits per pixel from the BMP header.
  int BitsPerPixel(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[30] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return header[28] | header[29] << 8;
  }

  fs::path dir_;
};

// ---- FileReadable -----------------------------------------------------------

TEST_F(FilesTest, FileReadableNeedsAnExistingFile) {
  const std::string plain = WriteFile("plain.txt", "x");
  const std::string readOnly = WriteFile("readonly.txt", "x");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  struct Case {
    std::string name;
    bool readable;
  } const cases[] = {{plain, true},
                     {readOnly, true},
                     {PathOf("missing.txt"), false},
                     {"", false},
                     {dir_.string(), false}};
  for (const auto& c : cases) EXPECT_EQ(graf::FileReadable(c.name), c.readable) << c.name;
}

// ---- WaitMs -------------------------------------------------------------------

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

TEST(WaitMs, ReturnsAfterMoreThanTheTimeWithoutBusyWaiting) {
  for (const int ms : {0, 1, 3, 20}) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMs();
    graf::WaitMs(ms);
    const double cpu = ProcessCpuMs() - cpuStart;
    const std::chrono::duration<double, std::milli> wall =
        std::chrono::steady_clock::now() - wallStart;
    EXPECT_GT(wall.count(), ms) << ms << " ms";
    if (ms == 20) {
      EXPECT_LT(cpu, 5.0) << "CPU time of a 20 ms wait";
    }
  }
}

// ---- SaveScreenRect ------------------------------------------------------------

using SaveFunction = void (*)(const std::string&, std::int32_t, std::int32_t, std::int32_t,
                              std::int32_t);

TEST_F(FilesTest, SnapshotHoldsExactlyTheRectangleBothCornersIncluded) {
  struct Case {
    const char* module;
    SaveFunction save;
    int x1, y1;
  } const cases[] = {{"kernel", graf::SaveScreenRect, 0, 0},
                     {"display window", graf::fenster::SaveScreenRect, 0, 0},
                     {"shapes", graf::shapes::SaveScreenRect, 0, 0},
                     {"kernel, offset", graf::SaveScreenRect, 30, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    const int x2 = c.x1 + 9, y2 = c.y1 + 4;
    // A distinct colour per pixel, and red just outside the rectangle.
    for (int y = c.y1 - 1; y <= y2 + 1; ++y)
      for (int x = c.x1 - 1; x <= x2 + 1; ++x) Screen().SetPixel(x, y, MakeColor(255, 0, 0));
    for (int y = c.y1; y <= y2; ++y)
      for (int x = c.x1; x <= x2; ++x)
        Screen().SetPixel(x, y, MakeColor(20 * (x - c.x1) + 5, 40 * (y - c.y1) + 3, 100 + x + y));
    const std::string file = PathOf("shot.bmp");
    c.save(file, c.x1, c.y1, x2, y2);

    platform::Bitmap back;
    back.LoadFromFile(file);
    ASSERT_EQ(back.Width(), 10);
    ASSERT_EQ(back.Height(), 5);
    EXPECT_EQ(BitsPerPixel(file), 24);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 10; ++x)
        EXPECT_EQ(back.GetCanvas().Pixel(x, y), Px(c.x1 + x, c.y1 + y)) << x << "," << y;
  }
}

TEST_F(FilesTest, MonochromeSnapshotIsOneBit) {
  Kern.ColorMode = false;
  graf::SetFill(255, Kern.Black, Kern.Black);
  graf::FillBar(0, 0, 5, 5);
  const std::string file = PathOf("mono.bmp");
  graf::SaveScreenRect(file, 0, 0, 9, 4);
  EXPECT_EQ(BitsPerPixel(file), 1);
  platform::Bitmap back;
  back.LoadFromFile(file);
  EXPECT_EQ(back.GetCanvas().Pixel(2, 2), MakeColor(0, 0, 0));
  EXPECT_EQ(back.GetCanvas().Pixel(7, 2), MakeColor(255, 255, 255));
}

TEST_F(FilesTest, SnapshotReplacesAnExistingFile) {
  const std::string file = WriteFile("shot.bmp", "not a picture");
  graf::SaveScreenRect(file, 0, 0, 9, 4);
  platform::Bitmap back;
  back.LoadFromFile(file);
  EXPECT_EQ(back.Width(), 10);
  EXPECT_EQ(FilesInDir().size(), 1u) << "no temporary file stays behind";
}

TEST_F(FilesTest, UnwritableSnapshotRaisesAnErrorAndLeavesNoFile) {
  fs::create_directories(dir_ / "folder.bmp");
  const std::string targets[] = {PathOf("missing/shot.bmp"), PathOf("folder.bmp")};
  for (const auto& target : targets) {
    try {
      graf::SaveScreenRect(target, 0, 0, 9, 4);
      ADD_FAILURE() << "no error for " << target;
    } catch (const platform::Error& e) {
      EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{PathOf("folder.bmp")});
  EXPECT_TRUE(fs::is_empty(dir_ / "folder.bmp"));
}

// ---- LoadBitmapAt ---------------------------------------------------------------

class LoadBitmapTest : public FilesTest {
 protected:
  // A picture with a distinct colour per pixel, saved under name.
  std::string SavePicture(const std::string& name, int width, int height) {
    platform::Bitmap picture;
    picture.SetSize(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) picture.GetCanvas().SetPixel(x, y, PictureColor(x, y));
    picture.SaveToFile(PathOf(name));
    return PathOf(name);
  }
  static Color PictureColor(int x, int y) { return MakeColor(x % 256, 30 * y, 77); }
};

TEST_F(LoadBitmapTest, LogoIsCentredOtherPicturesArePlaced) {
  Fenster.LogoFileName = SavePicture("orbit.bmp", 7, 5);
  const std::string other = SavePicture("other.bmp", 7, 5);
  const std::string otherCase = SavePicture("Orbit.bmp", 7, 5);
  const int centredX = (graf::ScreenMaxX() - 7) / 2, centredY = (graf::ScreenMaxY() - 5) / 2;
  struct Case {
    std::string name;
    int left, top;
  } const cases[] = {{Fenster.LogoFileName, centredX, centredY},
                     {other, 7, 7},
                     {otherCase, 7, 7}};  // the comparison is case-sensitive
  for (const auto& c : cases) {
    graf::ClearScreen();
    graf::LoadBitmapAt(c.name, 7, 7);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x)
        ASSERT_EQ(Px(c.left + x, c.top + y), PictureColor(x, y)) << c.name << " " << x << "," << y;
    EXPECT_EQ(Px(c.left - 1, c.top), platform::WindowColor()) << c.name;
    EXPECT_EQ(Px(c.left + 7, c.top + 4), platform::WindowColor()) << c.name;
  }
}

TEST_F(LoadBitmapTest, LogoWiderThanTheScreenIsCentredWithTruncatingDivision) {
  const int width = graf::ScreenMaxX() + 13;
  Fenster.LogoFileName = SavePicture("orbit.bmp", width, 3);
  // -13 div 2 is -6 (toward zero), not -7: column 6 of the picture lands on x = 0.
  graf::LoadBitmapAt(Fenster.LogoFileName, 0, 0);
  EXPECT_EQ(Px(0, (graf::ScreenMaxY() - 3) / 2), PictureColor(6, 0));
}

TEST_F(LoadBitmapTest, MissingFileDrawsNothingAndBrokenFileRaises) {
  Screen().TakeDirty();
  graf::LoadBitmapAt(PathOf("missing.bmp"), 7, 7);
  EXPECT_TRUE(Screen().TakeDirty().Empty());
  EXPECT_THROW(graf::LoadBitmapAt(WriteFile("broken.bmp", "no picture"), 7, 7), platform::Error);
}

// ---- ShowTextFile ------------------------------------------------------------------

TEST_F(FilesTest, TextPageWritesLinesInCourierAndLeavesItsState) {
  const int courierW = Kern.CharWidth, courierH = Kern.CharHeight;  // Courier 10 from the fixture
  const int line1W = Screen().TextWidth("Erste Zeile"), line2W = Screen().TextWidth("Zwei");
  const std::string file = WriteFile("page.txt", "Erste Zeile\r\nZwei\r\n");

  graf::SetFont("Arial", 14, 0);
  graf::SetTextAlign(2, 2);
  graf::SetTextCursor(40, 100);
  graf::SetFill(255, Kern.Red, Kern.Blue);
  const int maxX = graf::ScreenMaxX(), maxY = graf::ScreenMaxY();
  for (const auto& [x, y] : {std::pair{500, 500}, {maxX, 10}, {10, maxY}})
    Screen().SetPixel(x, y, MakeColor(255, 0, 0));

  graf::ShowTextFile(file, 10);

  EXPECT_EQ(Screen().FontName(), "Arial");
  EXPECT_EQ(Screen().FontSize(), 14);
  EXPECT_EQ(Kern.CharWidth, courierW) << "metrics of the page's Courier stay";
  EXPECT_EQ(Kern.CharHeight, courierH);
  EXPECT_EQ(Kern.TextAlignH, 0);
  EXPECT_EQ(Kern.TextAlignV, 0);
  EXPECT_EQ(Kern.TextCursorX, courierW);
  EXPECT_EQ(Kern.TextCursorY, 100 + 3 * courierH);  // an empty line, then two
  EXPECT_EQ(Kern.FillColor, C(Kern.White));
  EXPECT_EQ(Kern.BorderStyle, platform::PenStyle::Clear);
  EXPECT_EQ(Kern.BorderColor, Kern.White);
  EXPECT_TRUE(Fenster.TextScreenShown);

  EXPECT_EQ(Px(500, 500), C(Kern.White)) << "blanked";
  EXPECT_EQ(Px(maxX, 10), MakeColor(255, 0, 0)) << "the bar leaves the last column";
  EXPECT_EQ(Px(10, maxY), MakeColor(255, 0, 0)) << "and the last row";

  // With a background colour the cells show where the lines went.
  graf::SetFont("Courier", 10, 0);
  graf::ClearScreen();
  graf::SetTextBackground(Kern.Yellow);
  graf::SetTextCursor(40, 100);
  graf::ShowTextFile(file, 10);
  graftest::ExpectCell(Screen(), {courierW, 100, line1W, courierH}, C(Kern.Yellow), "line 1");
  graftest::ExpectCell(Screen(), {courierW, 100 + courierH, line2W, courierH}, C(Kern.Yellow),
                       "line 2", /*checkAbove=*/false);
}

TEST_F(FilesTest, MissingTextPageChangesNothing) {
  graf::SetTextCursor(40, 100);
  Screen().TakeDirty();
  graf::ShowTextFile(PathOf("missing.txt"), 14);
  EXPECT_TRUE(Screen().TakeDirty().Empty());
  EXPECT_FALSE(Fenster.TextScreenShown);
  EXPECT_EQ(Kern.TextCursorY, 100);
  EXPECT_EQ(Kern.FillColor, MakeColor(255, 255, 255));
  EXPECT_EQ(Kern.BorderStyle, platform::PenStyle::Solid);
}

// ---- ShowTitleScreen -------------------------------------------------------------

class TitleScreenTest : public FilesTest {
 protected:
  struct Metrics {
    int width, height;
  };
  // Text size in a font, leaving the canvas font as it was.
  Metrics Measure(int size, bool bold, const std::string& text) {
    platform::Canvas& c = Screen();
    const std::string name = c.FontName();
    const int oldSize = c.FontSize();
    const bool oldBold = c.FontBold();
    c.SetFontName("Courier");
    c.SetFontSize(size);
    c.SetFontBold(bold);
    const Metrics m{c.TextWidth(text), c.TextHeight(text)};
    c.SetFontName(name);
    c.SetFontSize(oldSize);
    c.SetFontBold(oldBold);
    return m;
  }
  void ExpectFont(int size, bool bold) {
    EXPECT_EQ(Screen().FontName(), "Courier");
    EXPECT_EQ(Screen().FontSize(), size);
    EXPECT_EQ(Screen().FontBold(), bold);
  }
  static constexpr const char* kVersion = "17. Februar 2015";
};

TEST_F(TitleScreenTest, LinesSitOnTheirBottomEdges) {
  // Widths chosen so that vertically touching cells differ at their right column.
  const std::string lines[] = {"Libration", "Mond", "Text der dritten Zeile", "Ende"};
  const std::string version = std::string("(Version: ") + kVersion + ")";
  const Metrics title = Measure(16, true, lines[0]), sub = Measure(16, true, lines[1]);
  const Metrics ver = Measure(12, false, version), body3 = Measure(12, false, lines[2]),
                body4 = Measure(12, false, lines[3]);
  const int h16 = title.height, h12 = ver.height, mid = graf::ScreenMaxX() / 2;

  graf::SetTextBackground(Kern.Yellow);
  Screen().SetPixel(5, graf::ScreenMaxY() - 5, MakeColor(0, 0, 255));
  graf::ShowTitleScreen(WriteFile("title.txt", "Libration\nMond\nText der dritten Zeile\nEnde\n"),
                        "Courier", kVersion, Kern.Red);

  const Color bg = C(Kern.Yellow);
  graftest::ExpectCell(Screen(), {mid - title.width / 2, h16, title.width, h16}, bg, "title");
  graftest::ExpectCell(Screen(), {mid - sub.width / 2, 2 * h16, sub.width, h16}, bg, "subtitle",
                       false, false);
  graftest::ExpectCell(Screen(), {mid - ver.width / 2, 3 * h16, ver.width, h12}, bg, "version");
  graftest::ExpectCell(Screen(), {0, 3 * h16 + h12, body3.width, h12}, bg, "body line 3");
  graftest::ExpectCell(Screen(), {0, 3 * h16 + 2 * h12, body4.width, h12}, bg, "body line 4", false,
                       true);
  EXPECT_EQ(Screen().FontColor(), C(Kern.Red));
  EXPECT_EQ(Px(5, graf::ScreenMaxY() - 5), MakeColor(0, 0, 255)) << "drawn over, not cleared";
  ExpectFont(12, false);
  EXPECT_EQ(Kern.TextAlignH, 0);
  EXPECT_EQ(Kern.TextAlignV, 0);
  EXPECT_EQ(Kern.TextCursorX, 0);
  EXPECT_EQ(Kern.TextCursorY, 3 * h16 + 4 * h12);
}

TEST_F(TitleScreenTest, ShortFilesLeaveTheirOwnState) {
  const int before = Kern.CharHeight;  // Courier 10
  const int h16 = Measure(16, true, "T").height, h12 = Measure(12, false, "T").height;
  struct Case {
    const char* name;
    std::string contents;
    int size;
    bool bold;
    std::uint8_t alignH, alignV;
    int cursorY;
    bool draws;
  } const cases[] = {
      {"empty", "", 10, false, 2, 1, 2 * before, false},
      {"one line", "Libration\n", 16, true, 1, 0, 2 * before, true},
      {"two lines", "Libration\nMond", 12, false, 0, 0, 3 * h16 + 2 * h12, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    graf::SetFont("Courier", 10, 0);
    graf::SetTextAlign(2, 1);
    graf::SetTextCursor(77, 77);
    Screen().TakeDirty();
    graf::ShowTitleScreen(WriteFile("title.txt", c.contents), "Courier", kVersion, Kern.Black);
    EXPECT_EQ(!Screen().TakeDirty().Empty(), c.draws);
    ExpectFont(c.size, c.bold);
    EXPECT_EQ(Kern.TextAlignH, c.alignH);
    EXPECT_EQ(Kern.TextAlignV, c.alignV);
    EXPECT_EQ(Kern.TextCursorX, 0);
    EXPECT_EQ(Kern.TextCursorY, c.cursorY);
  }
}

TEST_F(TitleScreenTest, NamesInAnyScriptAreOpened) {
  // Beyond Windows-1252, and a byte that is no UTF-8: passed on as they are.
  for (const char* name : {"\xC5\x91.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt", "\xE4.txt"}) {
    SCOPED_TRACE(name);
    Screen().TakeDirty();
    EXPECT_TRUE(
        graf::ShowTitleScreen(WriteFile(name, "Libration\n"), "Courier", kVersion, Kern.Black));
    EXPECT_FALSE(Screen().TakeDirty().Empty());
  }
}

TEST_F(TitleScreenTest, UnreadableFilesChangeNothing) {
  fs::create_directory(PathOf("folder.txt"));
  for (const std::string name : {"missing.txt", "folder.txt"}) {
    SCOPED_TRACE(name);
    graf::SetTextCursor(77, 77);
    Screen().TakeDirty();
    EXPECT_FALSE(graf::ShowTitleScreen(PathOf(name), "Courier", kVersion, Kern.Black));
    EXPECT_TRUE(Screen().TakeDirty().Empty());
    EXPECT_EQ(Kern.TextCursorX, 77);
    EXPECT_EQ(Kern.TextCursorY, 77);
    ExpectFont(10, false);
  }
#ifdef __linux__
  // Opens as a regular file, but reading fails: an error, not an empty title.
  EXPECT_THROW(graf::ShowTitleScreen("/proc/self/mem", "Courier", kVersion, Kern.Black),
               platform::Error);
#endif
}

// A file saved as UTF-8 (with or without a byte-order mark, with either line
// break) shows the picture of the same text saved as Windows-1252.
TEST_F(TitleScreenTest, Utf8AndWindows1252FilesGiveTheSamePicture) {
  const auto draw = [&](const std::string& contents) {
    graf::ClearScreen();
    graf::SetFont("Courier", 10, 0);
    EXPECT_TRUE(
        graf::ShowTitleScreen(WriteFile("title.txt", contents), "Courier", kVersion, Kern.Black));
    return Screen().Image()->copy();
  };
  const QImage reference = draw(
      "Libration\nM\xFC"
      "de Erde, \x84Mond\x93\n\xC4quator 23,5\xB0 \x80\n");
  const std::string utf8 =
      "Libration\nM\xC3\xBC"
      "de Erde, \xE2\x80\x9EMond\xE2\x80\x9C\n\xC3\x84quator 23,5\xC2\xB0 \xE2\x82\xAC\n";
  std::string crlf;
  for (char c : utf8) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::pair<const char*, std::string> cases[] = {
      {"UTF-8", utf8}, {"with a byte-order mark", "\xEF\xBB\xBF" + utf8}, {"CR LF", crlf}};
  for (const auto& [name, contents] : cases) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(draw(contents) == reference);
  }
  EXPECT_FALSE(draw("Libration\nM?de Erde, ?Mond?\n?quator 23,5? ?\n") == reference)
      << "the special characters must show in the picture";
}

}  // namespace
