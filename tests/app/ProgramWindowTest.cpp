// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures over the screen, the window's size and layout, and scripted runs, in-process.
#include "app/ProgramTest.h"
#include "simulator/internal/FrameSteps.h"

namespace {

using namespace programtest;

TEST_F(ProgramTest, KeyTableLiesOverThePictureUntilTheNextKeyAndAdvancesNothing) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"mond.txt"});
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_X, 'x');
  ExpectFrames(1);
  for (const bool overDisc : {false, true}) {
    SCOPED_TRACE(overDisc ? "over the disc" : "over the orbit");
    if (overDisc) {
      Key(Qt::Key_Z, 'z');
      ASSERT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
    }
    const auto time = Sim.OrbitTime;
    OverlayRoundTrip(Qt::Key_F1, [&](const QImage& before, const QImage& shown) {
      const overlay::Changes c =
          overlay::Compare(before, shown, Colour(Kern.Black), Colour(Kern.White));
      EXPECT_GT(c.count, 1000);
      EXPECT_TRUE(c.onlyBlackAndWhite);
      EXPECT_LE(std::abs(c.left + c.right - Sim.MaxX), 2);  // in the middle
      EXPECT_LE(std::abs(c.top + c.bottom - Sim.MaxY), 2);
    });
    // The next key took the table away and did nothing else.
    EXPECT_EQ(Frames(), 1);
    EXPECT_EQ(Sim.OrbitTime, time);
    EXPECT_EQ(Control.DiscShown, overDisc);
  }
  Key(Qt::Key_X, 'x');  // the disc's key: a redraw, no step
  Key(Qt::Key_X, 'x');
  ExpectFrames(2);
}

TEST_F(ProgramTest, ChartsLieOverThePictureWithTheCurrentPointAndTheNextKeyPutsItBack) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n0.0549\n6.8\n256.3\nj\n";
  Start({"mond.txt"});
  ASSERT_TRUE(WaitStarted());
  for (int i = 1; i <= 25; ++i) Key(Qt::Key_X, 'x');
  ExpectFrames(25);
  const QRgb current = qRgb(0, 150, 0);  // the marker's colour
  for (const bool overDisc : {false, true}) {
    SCOPED_TRACE(overDisc ? "over the disc" : "over the orbit");
    if (overDisc) {
      Key(Qt::Key_Z, 'z');
      ASSERT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
    }
    const auto time = Sim.OrbitTime;
    const auto loopCount = Sim.LoopCount;
    const auto loopPoints = Sim.LoopPoints;
    const auto penWorld = graf::PenWorld;
    OverlayRoundTrip(Qt::Key_F2, [&](const QImage& before, const QImage& shown) {
      // Two white chart boxes side by side, 1260 x 700 in the middle of the screen.
      const int left = (Sim.MaxX + 1 - 1260) / 2, top = (Sim.MaxY + 1 - 700) / 2;
      EXPECT_EQ(shown.pixel(left, top), qRgb(255, 255, 255));
      EXPECT_EQ(shown.pixel(left + 1259, top + 699), qRgb(255, 255, 255));
      EXPECT_EQ(shown.pixel(left - 1, top - 1), before.pixel(left - 1, top - 1));
      EXPECT_EQ(shown.pixel(left + 1260, top + 700), before.pixel(left + 1260, top + 700));
      // The current point: a line across the time chart at its day, and marks.
      int column = -1, longest = 0;
      for (int x = left; x < left + 630; ++x) {
        int n = 0;
        for (int y = top; y < top + 700; ++y) n += shown.pixel(x, y) == current;
        if (n > longest) longest = n, column = x;
      }
      EXPECT_GT(longest, 400);
      const int plotLeft = left + 64, plotRight = left + 630 - 1 - 64;
      EXPECT_NEAR(column, plotLeft + double(time) * (plotRight - plotLeft), 1.0);
      int loopMark = 0;
      for (int y = top; y < top + 700; ++y)
        for (int x = left + 630; x < left + 1260; ++x) loopMark += shown.pixel(x, y) == current;
      EXPECT_GE(loopMark, 49) << "the current point on the loop";
    });
    // The next key took the charts away and did nothing else.
    EXPECT_EQ(Frames(), 25);
    EXPECT_EQ(Sim.OrbitTime, time);
    EXPECT_EQ(Sim.LoopCount, loopCount);
    ASSERT_EQ(Sim.LoopPoints.size(), loopPoints.size());
    for (std::size_t i = 0; i < loopPoints.size(); ++i)
      ASSERT_TRUE(Sim.LoopPoints[i].X == loopPoints[i].X &&
                  Sim.LoopPoints[i].Y == loopPoints[i].Y && Sim.LoopPoints[i].Z == loopPoints[i].Z)
          << "loop point " << i;
    EXPECT_EQ(graf::PenWorld.ScaleX, penWorld.ScaleX);
    EXPECT_EQ(graf::PenWorld.ViewBottom, penWorld.ViewBottom);
    EXPECT_EQ(Control.DiscShown, overDisc);
  }
  Key(Qt::Key_X, 'x');  // the disc's key: a redraw, no step
  Key(Qt::Key_X, 'x');
  ExpectFrames(26);
  EXPECT_NEAR(double(Sim.OrbitTime), 0.104, 1e-12);
}

namespace window {

// The orbit state a new layout must keep.
struct OrbitState {
  Real orbitTime, meanAnomaly, eccentricAnomaly, trueAnomaly, bodyX, bodyY;
  std::int32_t direction, frameDelay, stepsPerFrame, loopCount;
  bool waitForKey;
  bool operator==(const OrbitState&) const = default;
};

OrbitState Now() {
  return {Sim.OrbitTime,     Sim.MeanAnomaly, Sim.EccentricAnomaly, Sim.TrueAnomaly,
          Sim.BodyX,         Sim.BodyY,       Sim.Direction,        Sim.FrameDelay,
          Sim.StepsPerFrame, Sim.LoopCount,   Control.WaitForKey};
}

// The layout rule for a screen of maxX x maxY, as every start applies it.
void ExpectLaidOutFor(int maxX, int maxY) {
  const int ch = Kern.CharHeight;
  EXPECT_EQ(Sim.MaxX, maxX);
  EXPECT_EQ(Sim.MaxY, maxY);
  EXPECT_EQ(Sim.DiscScale, maxY / 2 - 100);
  EXPECT_EQ(Sim.NorthViewBottom, maxY - 6 * ch - 120);
  // The north view is centred between the margins, at height / 2.2 pixels per semi-major axis.
  const double scale = (Sim.NorthViewBottom - 35) / 2.2;
  EXPECT_NEAR(Sim.CentralScreenX, (5 + maxX - 5) / 2.0 + double(Sim.Eccentricity) * scale, 1);
  EXPECT_NEAR(Sim.CentralScreenY, (35 + Sim.NorthViewBottom) / 2.0, 1);
  EXPECT_NEAR(Sim.BodyScreenX, (5 + maxX - 5) / 2.0 + double(Sim.BodyX) * scale, 1);
  // Drawn to the window's edges: the separators reach the last column.
  const platform::Color white = Fenster.ColorTable[Kern.White];
  EXPECT_EQ(Kern.DrawCanvas->Pixel(maxX - 1, Sim.NorthViewBottom + 20), white);
  EXPECT_EQ(Kern.DrawCanvas->Pixel(maxX - 1, maxY - 6 * ch), white);
}

}  // namespace window

TEST_F(ProgramTest, WindowIsLaidOutFromItsClientSizeAndAResizeKeepsTheOrbit) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--window=900x700", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  QWidget* form = platform::DisplayWidget();
  EXPECT_EQ(form->size(), QSize(900, 700));
  EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(Kern.DrawCanvas->Width(), 900);
  EXPECT_EQ(Kern.DrawCanvas->Height(), 700);
  window::ExpectLaidOutFor(899, 699);

  Key(Qt::Key_Minus, '-');  // backwards, slower, larger steps: all of it must stay
  Key(Qt::Key_Down);
  Key(Qt::Key_PageUp);
  ExpectFrames(3);
  const window::OrbitState before = window::Now();
  form->resize(1200, 900);
  ASSERT_TRUE(QTest::qWaitFor([] { return Sim.MaxX == 1199; }, 5000));
  ASSERT_TRUE(WaitTicks(1));
  EXPECT_EQ(Kern.DrawCanvas->Width(), 1200);
  EXPECT_EQ(Kern.DrawCanvas->Height(), 900);
  window::ExpectLaidOutFor(1199, 899);
  EXPECT_TRUE(window::Now() == before);
  EXPECT_FALSE(Sim.RedrawAll);  // drawn at once, not on the next key
  EXPECT_EQ(Px(Sim.CentralScreenX, Sim.CentralScreenY), Colour(Sim.CentralColor));

  Key(Qt::Key_X, 'x');
  ExpectFrames(4);
  // The frame is the one the orbit would have made without the resize.
  const window::OrbitState after = window::Now();
  Sim.OrbitTime = before.orbitTime;
  Sim.EccentricAnomaly = before.eccentricAnomaly;
  for (int i = 0; i < before.stepsPerFrame; ++i) sim::AdvanceSubStep(Sim);
  EXPECT_EQ(after.trueAnomaly, Sim.TrueAnomaly);
  EXPECT_EQ(after.orbitTime, Sim.OrbitTime);
  EXPECT_EQ(after.direction, -1);
}

TEST_F(ProgramTest, PngSnapshotHoldsTheScreen) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--png", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  const QImage shown = Kern.DrawCanvas->Image()->copy();
  Key(Qt::Key_S, 's');
  ASSERT_TRUE(QTest::qWaitFor([] { return fs::exists("libration1.png"); }, 5000));
  EXPECT_FALSE(fs::exists("libration1.bmp"));
  QImage saved;
  ASSERT_TRUE(saved.load("libration1.png", "PNG"));
  EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == shown);
}

TEST_F(ProgramTest, ClosingTheWindowEndsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  EXPECT_EXIT(
      {
        Start({"--window", "mond.txt"});
        WaitStarted();
        platform::DisplayWidget()->close();
        RunUntilTheProgramEnds();
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
}

namespace window {

// Left and right end of the first line of text from the top of the screen.
std::pair<int, int> FirstLineExtent() {
  const platform::Canvas& c = *Kern.DrawCanvas;
  const platform::Color white = Fenster.ColorTable[Kern.White];
  int left = c.Width(), right = -1;
  for (int y = 0; y < c.Height(); ++y) {
    bool ink = false;
    for (int x = 0; x < c.Width(); ++x) {
      if (c.Pixel(x, y) == white) continue;
      ink = true;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (!ink && right >= 0) break;  // the line ended
  }
  return {left, right};
}

}  // namespace window

TEST_F(ProgramTest, AResizeDuringTheQuestionsRedrawsTheTitleAndCentresTheDialog) {
  QPoint dialogBefore, dialogAfter;
  std::pair<int, int> titleBefore, titleAfter;
  answerer_.Then([&](QDialog& dialog) {
    dialogBefore = dialog.pos();
    titleBefore = window::FirstLineExtent();
    platform::DisplayWidget()->resize(1200, 900);
    EXPECT_TRUE(QTest::qWaitFor([] { return Kern.ScreenWidth == 1200; }, 5000));
    dialogAfter = dialog.pos();
    titleAfter = window::FirstLineExtent();
    graftest::PressKey(dialog, Qt::Key_Return);
  });
  for (int i = 0; i < 4; ++i) answerer_.Answer(std::nullopt);
  Start({"--window=900x700"});
  ASSERT_TRUE(WaitStarted());
  EXPECT_EQ(dialogAfter - dialogBefore, QPoint(150, 100));
  // The title line is centred on the window, before and after.
  EXPECT_NEAR((titleBefore.first + titleBefore.second) / 2.0, 899 / 2, 2);
  EXPECT_NEAR((titleAfter.first + titleAfter.second) / 2.0, 1199 / 2, 2);
  EXPECT_EQ(titleAfter.second - titleAfter.first, titleBefore.second - titleBefore.first);
  window::ExpectLaidOutFor(1199, 899);
}

TEST_F(ProgramTest, TheKeyTableStaysOverAResizedScreenAndGivesBackTheNewOne) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--window=900x700", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_F1);
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000));
  platform::DisplayWidget()->resize(1000, 750);
  ASSERT_TRUE(QTest::qWaitFor([] { return Sim.MaxX == 999; }, 5000));
  ASSERT_TRUE(WaitTicks(1));
  EXPECT_TRUE(sim::OverlayShown());
  const QImage under = sim::OverlayUnder()->GetCanvas().Image()->copy();
  EXPECT_EQ(under.size(), QSize(1000, 750));
  EXPECT_FALSE(*Kern.DrawCanvas->Image() == under);  // the table lies over it
  Key(Qt::Key_X, 'x');
  ASSERT_TRUE(QTest::qWaitFor([] { return !sim::OverlayShown(); }, 5000));
  EXPECT_TRUE(*Kern.DrawCanvas->Image() == under);
  window::ExpectLaidOutFor(999, 749);
  ExpectFrames(0);
}

TEST_F(ProgramTest, AResizeAmidAFramesSubStepsLaysOutWhenTheFrameEnds) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--window=900x700", "--steps", "100000", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_X, 'x');
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::Frame.Pending && sim::Frame.StepsDone > 0; }, 5000));
  platform::DisplayWidget()->resize(1200, 900);
  ASSERT_TRUE(QTest::qWaitFor([] { return Kern.ScreenWidth == 1200; }, 5000));
  if (sim::Frame.Pending) {  // else the frame ended in the same tick
    EXPECT_TRUE(sim::LayoutPending);
    EXPECT_EQ(Sim.MaxX, 899);  // the frame's remaining sub-steps draw where it began
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return Frames() == 1; }, 60000));
  window::ExpectLaidOutFor(1199, 899);
  EXPECT_NEAR(double(Sim.OrbitTime), 100, 1e-9);
  // Nothing of the old layout is left: the screen is the full redraw.
  const QImage shown = Kern.DrawCanvas->Image()->copy();
  Sim.RedrawAll = true;
  sim::AdvanceOrbit();
  EXPECT_TRUE(*Kern.DrawCanvas->Image() == shown);
}

TEST_F(ProgramTest, ScriptedRunStartsRunningAtTheGivenPaceAndStepsAfterEveryStart) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--run", "--pace", "3", "--steps", "16", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  EXPECT_FALSE(Control.WaitForKey);
  EXPECT_EQ(Sim.FrameDelay, 3);
  EXPECT_EQ(Sim.StepsPerFrame, 16);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Frames() >= 5; }, 5000));  // no key needed
  Key(Qt::Key_Down);
  Key(Qt::Key_PageDown);
  ASSERT_TRUE(QTest::qWaitFor([] { return Sim.StepsPerFrame == 8; }, 5000));
  Key(Qt::Key_Escape, 27);
  ASSERT_TRUE(WaitRestarted());
  EXPECT_FALSE(Control.WaitForKey);
  EXPECT_EQ(Sim.FrameDelay, 3);
  EXPECT_EQ(Sim.StepsPerFrame, 16);
}

// In the smallest window the key lines go on below instead of running off
// the right edge: no glyph in the last columns, the rest in a third line.
TEST_F(ProgramTest, KeyLinesWrapInsideTheSmallestWindow) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--window=640x480", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  const int ch = Kern.CharHeight;
  const auto whiteIn = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x <= right; ++x) n += Px(x, y) == Colour(Kern.White);
    return n;
  };
  // The last column is the window's own (white), outside the black screen.
  EXPECT_EQ(whiteIn(Sim.MaxX - 2, 0, Sim.MaxX - 1, 2 * ch), 0) << "cut at the edge";
  EXPECT_GT(whiteIn(0, 2 * ch + 2, Sim.MaxX, 3 * ch), 0) << "no third line";
}

TEST_F(ProgramTest, KeyTableFitsEveryWindowWhole) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  for (const QSize size : {QSize(640, 480), QSize(1000, 750)}) {
    SCOPED_TRACE(size.width());
    Start({"--window=" + std::to_string(size.width()) + "x" + std::to_string(size.height()),
           "mond.txt"});
    ASSERT_TRUE(WaitStarted());
    const QImage before = Kern.DrawCanvas->Image()->copy();
    const int fontSize = Kern.DrawCanvas->FontSize(), charHeight = Kern.CharHeight;
    Key(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000));
    const QImage& shown = *Kern.DrawCanvas->Image();
    const overlay::Changes c =
        overlay::Compare(before, shown, Colour(Kern.Black), Colour(Kern.White));
    // Framed inside the screen, and the text clear of the frame on both sides.
    EXPECT_GT(c.left, 0);
    EXPECT_LT(c.right, Sim.MaxX);
    for (int y = c.top + 1; y < c.bottom; ++y)
      for (const int x : {c.left + 1, c.left + 2, c.right - 2, c.right - 1})
        ASSERT_EQ(Px(x, y), Colour(Kern.Black)) << x << ", " << y;
    EXPECT_EQ(Kern.DrawCanvas->FontSize(), fontSize);  // the screen's font back for the run
    EXPECT_EQ(Kern.CharHeight, charHeight);
    Key(Qt::Key_X, 'x');
    ASSERT_TRUE(QTest::qWaitFor([] { return !sim::OverlayShown(); }, 5000));
    EXPECT_TRUE(*Kern.DrawCanvas->Image() == before);
  }
}

}  // namespace
