// SPDX-License-Identifier: GPL-3.0-or-later
// The upright screen's parts from a phone held upright to a 4K screen on
// its side, at small and large texts: every part on the screen, none on
// another, the orbit and the live disc as large as the room allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "uprightscreen/UprightScreen.h"

namespace {

struct Box {
  int Left, Top, Right, Bottom;  // right and bottom excluded
  std::string Name;
};

bool Overlap(const Box& a, const Box& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The labels of the six read-outs in a monospaced font: characters, of
// which leading blanks.
constexpr int LabelChars[upright::ReadoutCount] = {37, 37, 37, 18, 18, 18};
constexpr int LabelBlanks[upright::ReadoutCount] = {18, 21, 1, 0, 15, 0};
constexpr int CentralRadius = 40, BodyRadius = 20;

upright::Input InputFor(int width, int height, int cw, int ch, int keyLines) {
  upright::Input in;
  in.MaxX = width - 1;
  in.MaxY = height - 1;
  in.CharHeight = ch;
  in.KeyLines = keyLines;
  in.CentralRadius = CentralRadius;
  in.BodyRadius = BodyRadius;
  for (int i = 0; i < upright::ReadoutCount; ++i)
    in.Readouts[i] = {LabelChars[i] * cw, LabelBlanks[i], (LabelChars[i] - LabelBlanks[i]) * cw};
  in.ValueWidth = 7 * cw;
  in.EdgeLabelWidth = 20 * cw;
  return in;
}

struct Case {
  int width, height, cw, ch, keyLines;
  int leastScale;       // the orbit's semi-major axis at least [pixels]
  int leastDiscRadius;  // 0: no live disc asked for
};

TEST(UprightLayoutTest, PartsLieOnTheScreenAndApart) {
  const Case cases[] = {
      {360, 640, 8, 16, 6, 60, 0},        // the smallest phone, text scale 1
      {360, 640, 10, 20, 8, 50, 0},       // its wider font
      {640, 1000, 8, 16, 4, 150, 80},     // a window on its side
      {1170, 2000, 22, 44, 6, 200, 200},  // a phone at the page's touch zoom
      {1536, 1850, 16, 32, 4, 300, 250},  // a tablet, twice the device pixels
      {2160, 3840, 8, 16, 2, 900, 600},   // 4K on its side
      {2160, 3840, 24, 48, 4, 700, 500},  // the same at text scale 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " ch " +
                 std::to_string(c.ch));
    const upright::Input in = InputFor(c.width, c.height, c.cw, c.ch, c.keyLines);
    ASSERT_TRUE(upright::IsUpright(in.MaxX, in.MaxY));
    const upright::Screen s = upright::LayOutUpright(in);
    const Box screen{0, 0, c.width, c.height, "screen"};
    std::vector<Box> boxes{{0, 0, c.width, c.keyLines * c.ch, "key lines"}};

    // The orbit (x -1 ... 1 around the box's centre) with the body and its
    // sticks, at the same scale on both axes.
    const double scale = double(s.PixelsPerUnit);
    EXPECT_GE(scale, c.leastScale);
    const int reach = int(scale) + 2 * BodyRadius + 1;
    const int cx = (s.ViewLeft + s.ViewRight) / 2, cy = (s.ViewTop + s.ViewBottom) / 2;
    boxes.push_back({cx - reach, cy - reach, cx + reach + 1, cy + reach + 1, "orbit"});
    EXPECT_NEAR(s.ViewBottom - s.ViewTop, 2.2 * scale, 1);
    // The edge view between the separators, the labels below each.
    const int firstSeparator = s.NorthViewBottom + 20;
    boxes.push_back({0, firstSeparator, c.width, s.LowerSeparatorY + 1, "edge view"});
    const int edgeReach = std::max(CentralRadius, 2 * BodyRadius);
    EXPECT_GT(s.EdgeViewY - edgeReach, firstSeparator);
    EXPECT_LT(s.EdgeViewY + edgeReach, s.LowerSeparatorY);
    // The edge view's label clear of the central body, wherever the
    // eccentricity (up to 0.9) puts it.
    const int labelTop = s.NorthViewBottom + 25, labelRight = in.EdgeLabelWidth;
    const int leftmost = cx - CentralRadius;
    EXPECT_TRUE(labelRight < leftmost || labelTop + c.ch < s.EdgeViewY - CentralRadius)
        << "label " << labelRight << " central body from " << leftmost;

    for (int i = 0; i < upright::ReadoutCount; ++i) {
      const upright::ReadoutPlace& p = s.Readouts[i];
      const int width = p.Trim == 0 ? in.Readouts[i].Width : in.Readouts[i].TrimmedWidth;
      EXPECT_TRUE(p.Trim == 0 || p.Trim == LabelBlanks[i]);
      boxes.push_back({p.X, p.Y - c.ch, p.X + width, p.Y, "label " + std::to_string(i)});
      boxes.push_back({p.ValueX, p.ValueY - c.ch, p.ValueX + in.ValueWidth, p.ValueY,
                       "value " + std::to_string(i)});
      if (i > 0) {
        EXPECT_GT(p.Y, s.Readouts[i - 1].ValueY) << "in reading order";
      }
    }
    if (c.leastDiscRadius > 0) {
      EXPECT_GE(s.DiscRadius, c.leastDiscRadius);
      const int r = s.DiscRadius + 1;  // its red circle
      boxes.push_back({s.DiscCentreX - r, s.DiscCentreY - r, s.DiscCentreX + r + 1,
                       s.DiscCentreY + r + 1, "live disc"});
    }

    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& b = boxes[i];
      EXPECT_TRUE(b.Left >= 0 && b.Top >= 0 && b.Right <= screen.Right && b.Bottom <= screen.Bottom)
          << b.Name << " " << b.Left << "," << b.Top << " - " << b.Right << "," << b.Bottom;
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(Overlap(b, boxes[j])) << b.Name << " on " << boxes[j].Name;
    }
  }
}

// Read-outs too wide for the window lose their labels' leading blanks, and
// on the narrowest their values move to the right edge, below a label that
// leaves them no room.
TEST(UprightLayoutTest, ReadoutsNarrowStepByStep) {
  // 44 characters as they are, 43 without the blanks.
  const upright::Screen asTheyAre = upright::LayOutUpright(InputFor(360, 640, 8, 16, 6));
  EXPECT_EQ(asTheyAre.Readouts[upright::MeanAnomaly].X, 0);
  EXPECT_EQ(asTheyAre.Readouts[upright::CentreLongitude].X, 19 * 8) << "'=' under '='";
  EXPECT_EQ(asTheyAre.Readouts[upright::TotalLibration].ValueX, 37 * 8);

  const upright::Screen trimmed = upright::LayOutUpright(InputFor(344, 640, 8, 16, 6));
  EXPECT_EQ(trimmed.Readouts[upright::PositionAngle].Trim, 1);
  EXPECT_EQ(trimmed.Readouts[upright::MeanAnomaly].X, 17 * 8);
  EXPECT_EQ(trimmed.Readouts[upright::MeanAnomaly].ValueX, 36 * 8);

  const upright::Screen narrow = upright::LayOutUpright(InputFor(360, 640, 10, 20, 8));
  const upright::ReadoutPlace& mean = narrow.Readouts[upright::MeanAnomaly];
  const upright::ReadoutPlace& angle = narrow.Readouts[upright::PositionAngle];
  EXPECT_EQ(mean.X, 0);
  EXPECT_EQ(mean.ValueX, 360 - 70);
  EXPECT_EQ(mean.ValueY, mean.Y) << "a short label keeps its value beside it";
  EXPECT_EQ(angle.ValueY, angle.Y + 20) << "a long one gets a row for its value";

  // A label wider than the screen: "Positionswinkel der" above
  // "Rotationsachse =", its value beside the second row.
  upright::Input wide = InputFor(360, 640, 12, 24, 9);
  wide.Readouts[upright::PositionAngle].Break = 19;
  wide.Readouts[upright::PositionAngle].TailWidth = 16 * 12;
  const upright::Screen broken = upright::LayOutUpright(wide);
  const upright::ReadoutPlace& head = broken.Readouts[upright::PositionAngle];
  EXPECT_EQ(head.Break, 19);
  EXPECT_EQ(head.TailY, head.Y + 24);
  EXPECT_EQ(head.ValueY, head.TailY);
  EXPECT_EQ(broken.Readouts[upright::CentreLongitude].Y, head.TailY + 24);
  EXPECT_EQ(broken.Readouts[upright::MeanAnomaly].Break, 0) << "a label that fits stays whole";
}

}  // namespace
