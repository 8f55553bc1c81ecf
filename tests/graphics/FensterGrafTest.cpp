// SPDX-License-Identifier: GPL-3.0-or-later
// The display window: key queue from real key events, Ctrl+C, title rule,
// palette and standard colours, names derived from the executable.
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "GraphicsFixture.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "platform/Application.h"
#include "platform/Window.h"

namespace {

using graf::Fenster;
using graf::Kern;
using platform::MakeColor;

class FensterTest : public graftest::GraphicsTest {
 protected:
  QWindow* Window() { return platform::DisplayWidget()->windowHandle(); }

  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    if (text.isEmpty())
      QTest::keyClick(Window(), key, mods);
    else
      QTest::sendKeyEvent(QTest::Click, Window(), key, text, mods);
  }

  std::vector<int> Drain() {
    std::vector<int> codes;
    while (graf::KeyWaiting()) codes.push_back(graf::NextKey());
    return codes;
  }
};

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  QString text;
  std::vector<int> codes;
};

TEST_F(FensterTest, KeyEventsBecomeKeyCodes) {
  const KeyCase cases[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", {23}},
      {"F1", Qt::Key_F1, Qt::NoModifier, {}, {1}},
      {"F12", Qt::Key_F12, Qt::NoModifier, {}, {12}},
      {"Shift+F3", Qt::Key_F3, Qt::ShiftModifier, {}, {30}},
      {"Shift+F12", Qt::Key_F12, Qt::ShiftModifier, {}, {39}},
      {"Ctrl+F3", Qt::Key_F3, Qt::ControlModifier, {}, {}},
      {"Shift+Ctrl+F3", Qt::Key_F3, Qt::ShiftModifier | Qt::ControlModifier, {}, {}},
      {"Alt+F3", Qt::Key_F3, Qt::AltModifier, {}, {}},
      {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, {}, {13}},
      {"Right", Qt::Key_Right, Qt::NoModifier, {}, {14}},
      {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, {}, {15}},
      {"Down", Qt::Key_Down, Qt::NoModifier, {}, {16}},
      {"Home", Qt::Key_Home, Qt::NoModifier, {}, {17}},
      {"End", Qt::Key_End, Qt::NoModifier, {}, {18}},
      {"PageUp", Qt::Key_PageUp, Qt::NoModifier, {}, {19}},
      {"PageDown", Qt::Key_PageDown, Qt::NoModifier, {}, {20}},
      {"Insert", Qt::Key_Insert, Qt::NoModifier, {}, {21}},
      {"Delete with its text", Qt::Key_Delete, Qt::NoModifier, "\x7f", {22}},
      {"a umlaut", Qt::Key_Adiaeresis, Qt::NoModifier, QString::fromUtf8("ä"), {228}},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", {27}},
      {"z", Qt::Key_Z, Qt::NoModifier, "z", {'z'}},
      {"capital Z", Qt::Key_Z, Qt::ShiftModifier, "Z", {'Z'}},
      {"Ctrl+O types 15", Qt::Key_O, Qt::ControlModifier, "o", {15}},
      {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "C", {3}},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", {9}},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, {}, {9}},
      {"Shift+Tab with its text", Qt::Key_Backtab, Qt::ShiftModifier, "\t", {9}},
      // Keys that type NUL put nothing in the queue.
      {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, QString(QChar(0)), {}},
      {"Ctrl+2", Qt::Key_2, Qt::ControlModifier, QString(QChar(0)), {}},
      {"Ctrl+@", Qt::Key_At, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(0)), {}},
      {"Ctrl+3 types Esc", Qt::Key_3, Qt::ControlModifier, "\x1b", {27}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Key(c.key, c.mods, c.text);
    EXPECT_EQ(Drain(), c.codes);
  }
  EXPECT_EQ(graf::NextKey(), 0);
  EXPECT_FALSE(graf::KeyWaiting());
}

TEST_F(FensterTest, QueueHoldsAtMost255Codes) {
  for (int i = 0; i < 256; ++i) Key(Qt::Key_X, Qt::NoModifier, "x");
  EXPECT_EQ(Fenster.KeyBuffer.size(), 255u);
  EXPECT_EQ(graf::NextKey(), 'x');
  Key(Qt::Key_Y, Qt::NoModifier, "y");
  ASSERT_EQ(Fenster.KeyBuffer.size(), 255u);
  EXPECT_EQ(Fenster.KeyBuffer.back(), 'y');
}

TEST_F(FensterTest, TextScreenEndsOnCharacterOrMouseButtonOnly) {
  Screen().SetPixel(5, 5, MakeColor(1, 2, 3));
  Fenster.TextScreenShown = true;
  Key(Qt::Key_Left);
  EXPECT_TRUE(Fenster.TextScreenShown);
  EXPECT_EQ(Px(5, 5), MakeColor(1, 2, 3));
  Key(Qt::Key_A, Qt::NoModifier, "a");
  EXPECT_FALSE(Fenster.TextScreenShown);
  EXPECT_EQ(Px(5, 5), platform::WindowColor());
  EXPECT_EQ(Drain(), (std::vector<int>{13, 'a'}));

  Fenster.TextScreenShown = true;
  QWidget* surface = platform::DisplayWidget()->findChild<QWidget*>(platform::UpperMouseSurface);
  ASSERT_NE(surface, nullptr);
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
  EXPECT_FALSE(Fenster.TextScreenShown);
  EXPECT_EQ(Fenster.MouseX, 30);
  EXPECT_EQ(Fenster.MouseY, 40);
  EXPECT_EQ(Fenster.MouseButtons, 0);  // the released button is no longer held
  EXPECT_FALSE(graf::KeyWaiting());
}

TEST_F(FensterTest, CtrlCHaltsWithStatusZero) {
  EXPECT_EXIT(
      {
        Key(Qt::Key_C, Qt::ControlModifier, "c");
        std::exit(7);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(FensterTest, TitleIsProgramNameAndStatusText) {
  EXPECT_EQ(Kern.ProgramName, "orbit");
  graf::Grundfenster->OnTimer();
  EXPECT_EQ(platform::DisplayTitle(), "orbit");
  Kern.StatusText = "Lauf 1";
  graf::Grundfenster->OnTimer();
  EXPECT_EQ(platform::DisplayTitle(), "orbit: Lauf 1");
  graf::ClearScreen();
  graf::Grundfenster->OnTimer();
  EXPECT_EQ(platform::DisplayTitle(), "orbit");
}

// What is drawn reaches the window's buffer pixel for pixel once flushed,
// up to the right and bottom edges; a grab of the window, painted apart from
// that buffer, shows the same.
TEST_F(FensterTest, FlushedPictureReachesTheWindowExactly) {
  QWidget* const window = platform::DisplayWidget();
  const QImage& canvas = *Screen().Image();
  const auto shown = [&] {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QPaintDevice* const device = window->backingStore()->paintDevice();
    EXPECT_EQ(device->devType(), QInternal::Image);
    return static_cast<QImage*>(device)->copy().convertToFormat(QImage::Format_RGB32);
  };
  platform::FlushDisplay();
  ASSERT_EQ(shown(), canvas);
  const int w = canvas.width(), h = canvas.height();
  Screen().SetBrushColor(MakeColor(10, 200, 30));
  Screen().FillRect(w - 37, h - 5, w, h);
  Screen().SetBrushColor(MakeColor(250, 1, 2));
  Screen().Ellipse(101, 99, 180, 150);
  Screen().SetPixel(0, 0, MakeColor(3, 4, 5));
  Screen().SetPixel(w - 1, 17, MakeColor(6, 7, 8));
  Screen().TextOut(301, 203, "Libration 12.5\xB0");
  platform::FlushDisplay();
  EXPECT_EQ(shown(), canvas);
  EXPECT_EQ(window->grab().toImage().convertToFormat(QImage::Format_RGB32), canvas);
  // An update of a few odd pixels, such as the window system may ask for.
  for (int x = 0; x < 40; ++x) Screen().SetPixel(x, 6, MakeColor(x, 9, 9));
  const QRect odd(3, 5, 11, 3);
  window->update(odd);
  EXPECT_EQ(shown().copy(odd), canvas.copy(odd));
}

TEST_F(FensterTest, TimerTicksCallTheStepProcedure) {
  static int steps;
  steps = 0;
  Kern.StepProc = [] { ++steps; };
  // Ticks keep coming; on a loaded machine they may come late.
  EXPECT_TRUE(QTest::qWaitFor([] { return steps > 2; }, 5000));
  Kern.StepProc = graf::IdleProc;
}

TEST_F(FensterTest, InitPaletteBuildsTheBasePalette) {
  graf::InitPalette();
  const auto& t = Fenster.ColorTable;
  EXPECT_EQ(t[15], MakeColor(255, 255, 255));
  EXPECT_EQ(t[31], MakeColor(252, 252, 252));
  EXPECT_EQ(t[255], MakeColor(252, 252, 252));
  EXPECT_EQ(t[4], MakeColor(160, 28, 28));
  EXPECT_EQ(t[13], MakeColor(176, 0, 252));
  for (int i = 16; i < 256; ++i) {
    if (i % 16 != 15) {
      EXPECT_EQ(t[i], t[i % 16]) << i;
    }
  }
  EXPECT_EQ(Kern.White, 15);
  EXPECT_EQ(Kern.Yellow, 14);
  EXPECT_EQ(Kern.TextBackground, 15);
  EXPECT_EQ(Px(0, 0), MakeColor(255, 255, 255));
}

TEST_F(FensterTest, StandardColorsFollowTheVariables) {
  auto& t = Fenster.ColorTable;
  // All variables 0 at window creation: only entry 0 is written, last row wins.
  t.fill(0);
  graf::SetStandardColors();
  EXPECT_EQ(t[0], MakeColor(0, 128, 128));
  EXPECT_EQ(t[1], 0u);

  graf::InitPalette();
  graf::SetStandardColors();
  EXPECT_EQ(t[15], MakeColor(255, 255, 255));
  EXPECT_EQ(t[3], MakeColor(0, 0, 128));
  EXPECT_EQ(t[9], MakeColor(0, 255, 255));

  graf::InitPalette();
  Kern.White = 255;
  graf::SetStandardColors();
  EXPECT_EQ(t[255], MakeColor(255, 255, 255));
  EXPECT_EQ(t[15], MakeColor(255, 255, 255));  // left from InitPalette, not written
  t[15] = MakeColor(1, 1, 1);
  graf::SetStandardColors();
  EXPECT_EQ(t[15], MakeColor(1, 1, 1));

  Kern.ColorMode = false;
  t[20] = MakeColor(9, 9, 9);
  graf::SetStandardColors();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(t[i], 0u) << i;
  EXPECT_EQ(t[15], MakeColor(255, 255, 255));
  EXPECT_EQ(t[20], MakeColor(9, 9, 9));
}

TEST_F(FensterTest, FontMetricsFollowSetFont) {
  graf::SetFont("Courier", 16, 1);
  EXPECT_TRUE(Screen().FontBold());
  EXPECT_EQ(Kern.CharWidth, Screen().TextWidth("T"));
  EXPECT_EQ(Kern.CharHeight, Screen().TextHeight("T"));
  const int bigHeight = Kern.CharHeight;
  graf::SetFont("Courier", 10, 2);
  EXPECT_FALSE(Screen().FontBold());
  EXPECT_LT(Kern.CharHeight, bigHeight);
  // Fixed pitch: the read-out columns rely on it.
  EXPECT_EQ(Screen().TextWidth(std::string(37, 'x')), 37 * Kern.CharWidth);
  graf::SetFontSize(12);
  EXPECT_EQ(Kern.CharHeight, Screen().TextHeight("T"));
}

TEST(NameRules, ProgramNameAndSiblingFiles) {
  struct Case {
    const char* path;
    const char* name;
    const char* textFile;
  } cases[] = {
      {"/x/orbit", "orbit", "/x/orbit.txt"},
      {"/x/my.dir/orbit", "orbit", "/x/my.dir/orbit.txt"},
      {"/x/a.exe", "a", "/x/a.txt"},
      {"orbit", "orbit", "orbit.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(graf::ProgramNameFromPath(c.path), c.name);
    EXPECT_EQ(graf::SiblingFileName(c.path, "txt"), c.textFile);
  }
  EXPECT_EQ(graf::SiblingFileName("/x/a.exe", "bmp"), "/x/a.bmp");
}

}  // namespace
