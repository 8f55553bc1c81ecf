// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's block copies, its image shared with direct writes, and the
// dirty rectangle, checked on an off-screen image.
#include "CanvasFixture.h"

namespace platform {
namespace {

using namespace canvastest;

// ---------------------------------------------------------------- blocks

TEST(CanvasCopy, CopiesOneToOneClippedToBothImages) {
  Surface source(20, 20);
  // Each source pixel carries its own coordinates in red and green, so a copied pixel tells where
  // it came from. The blue of 7 keeps them all apart from white.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) source.canvas.SetPixel(x, y, MakeColor(x, y, 7));
  struct Case {
    int destX, destY, srcX, srcY, width, height;
  };
  // With source corner (-4, -6) and destination (5, 5), source pixel (0, 0) lands on (9, 11), and
  // the block's end at 15 leaves 6 columns and 4 rows. In the last case the source columns run
  // from INT_MIN to -2, so nothing is copied.
  const Case cases[] = {
      {10, 10, 2, 3, 5, 4},       {-3, -2, 0, 0, 10, 10},          {5, 5, -4, -6, 10, 10},
      {95, 90, 0, 0, 20, 20},     {30, 30, 15, 15, 20, 20},        {10, 10, 0, 0, 0, 5},
      {INT_MAX, 0, 0, 0, 20, 20}, {0, 0, INT_MIN, 0, INT_MAX, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.destX << "," << c.destY << " from " << c.srcX << ","
                                    << c.srcY << " " << c.width << "x" << c.height);
    Surface dest;
    dest.canvas.CopyRect(c.destX, c.destY, source.canvas, c.srcX, c.srcY, c.width, c.height);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        // Widened before subtracting: with destX at INT_MAX or srcX at INT_MIN, sums in int could
        // overflow.
        const long long sx = (long long)x - c.destX + c.srcX, sy = (long long)y - c.destY + c.srcY;
        const bool inBlock = x - (long long)c.destX >= 0 && x - (long long)c.destX < c.width &&
                             y - (long long)c.destY >= 0 && y - (long long)c.destY < c.height;
        const bool inSource = sx >= 0 && sx < 20 && sy >= 0 && sy < 20;
        // A pixel outside the block, or whose source lies outside the 20 x 20 image, must stay
        // white rather than turn black.
        const Color expected = inBlock && inSource ? MakeColor(int(sx), int(sy), 7) : kWhite;
        ASSERT_EQ(dest.canvas.Pixel(x, y), expected) << x << "," << y;
      }
  }
}

TEST(CanvasCopy, OverlappingCopyWithinOneImage) {
  // The shifts go both ways along the rows and columns, so no single fixed copying order gets them
  // all right: moving by (1, 1) from the top left would overwrite source pixels before they are
  // read.
  for (Point shift : {Point{1, 1}, Point{-1, -1}, Point{3, 0}, Point{0, -3}}) {
    SCOPED_TRACE(testing::Message() << shift.x << "," << shift.y);
    Surface s;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) s.canvas.SetPixel(x, y, MakeColor(x, y, 1));
    // copy() makes a deep copy, so the expected pixels do not change with the image below.
    const QImage before = s.image.copy();
    s.canvas.CopyRect(20 + shift.x, 20 + shift.y, s.canvas, 20, 20, 30, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        ASSERT_EQ(s.image.pixel(20 + shift.x + x, 20 + shift.y + y), before.pixel(20 + x, 20 + y));
  }
}

// ---------------------------------------------------------------- painter and memory

TEST(CanvasMemory, PainterAndDirectWritesShareTheImage) {
  Surface s;
  // constBits() does not detach the image, so the address can be compared after drawing.
  const uchar* bits = s.image.constBits();
  s.canvas.FillRect(0, 0, 50, 50);  // painter
  s.canvas.SetPixel(10, 10, kPen);  // direct
  s.Line({0, 60}, {50, 60});
  // Qt copies the pixels at once when an image with an active painter is copied. Otherwise the two
  // would share one buffer, and a later write could move the canvas to another.
  const QImage snapshot = s.image;  // taken while the painter is open
  s.canvas.FillRect(5, 5, 15, 15);
  s.canvas.SetPixel(30, 30, kPen);
  EXPECT_EQ(s.image.constBits(), bits);
  EXPECT_EQ(s.canvas.Pixel(10, 10), kBrush);
  EXPECT_EQ(s.canvas.Pixel(30, 30), kPen);
  // The line leaves out its end pixel at x = 50, so 49 is its last.
  EXPECT_EQ(s.canvas.Pixel(49, 60), kPen);
  // Both pixels were overwritten after the snapshot: (10, 10) went from pen to brush, (30, 30)
  // from brush to pen.
  EXPECT_EQ(snapshot.pixel(10, 10), qRgb(200, 0, 0));  // the snapshot kept its pixels
  EXPECT_EQ(snapshot.pixel(30, 30), qRgb(0, 0, 200));
}

TEST(CanvasMemory, ReplacedImageIsDrawnOnWithTheSameAttributes) {
  Surface s;
  s.canvas.FillRect(0, 0, 10, 10);  // opens the painter on the old image
  QImage bigger(150, 120, QImage::Format_RGB32);
  bigger.fill(Qt::white);
  s.canvas.ReplaceImage(std::move(bigger));
  EXPECT_EQ(s.canvas.Width(), 150);
  EXPECT_EQ(s.canvas.Height(), 120);
  // This block lies wholly beyond the first image's 100 x 100 pixels, so a clip or size kept from
  // it would lose the fill.
  s.canvas.FillRect(140, 110, 150, 120);
  s.Line({0, 119}, {150, 119});
  EXPECT_EQ(s.canvas.Pixel(145, 115), kBrush);
  EXPECT_EQ(s.canvas.Pixel(0, 119), kPen);
  // The fill made before the change must not appear in the new image.
  EXPECT_EQ(s.canvas.Pixel(5, 5), kWhite);
}

// ---------------------------------------------------------------- dirty rectangle

// Whether pixel (x, y) lies in one of the areas.
bool InAreas(const std::vector<DirtyRect>& areas, int x, int y) {
  // Right and bottom are excluded: an area with right = 60 holds x = 59 but not 60.
  return std::any_of(areas.begin(), areas.end(), [&](const DirtyRect& a) {
    return a.left <= x && x < a.right && a.top <= y && y < a.bottom;
  });
}

TEST(CanvasDirty, CoversEveryChangedPixelAndIsTakenOnce) {
  // Each drawing is a function because it runs twice, once for the single box and once for the
  // list of areas.
  const std::pair<const char*, std::function<void(Surface&)>> operations[] = {
      {"line",
       [](Surface& s) {
         s.Line({10, 20}, {60, 45});
       }},
      {"line beyond the image",
       [](Surface& s) {
         s.Line({-50, 50}, {500, 60});
       }},
      {"fill", [](Surface& s) { s.canvas.FillRect(5, 6, 30, 40); }},
      {"polygon",
       [](Surface& s) {
         const Point pts[] = {{10, 10}, {80, 30}, {30, 90}};
         s.canvas.Polygon(pts, 3);
       }},
      {"ellipse", [](Surface& s) { s.canvas.Ellipse(20, 30, 71, 52); }},
      {"arc", [](Surface& s) { s.canvas.Arc(-20, -20, 60, 60, 100, 20, 20, -100); }},
      {"text",
       [](Surface& s) {
         s.canvas.SetFontName("Courier");
         s.canvas.SetFontSize(16);
         s.canvas.SetFontBold(true);
         s.canvas.SetBrushStyle(BrushStyle::Clear);
         s.canvas.TextOut(50, 40, "_Wg\xE4");  // "_" inks left of its cell
       }},
      {"pixel", [](Surface& s) { s.canvas.SetPixel(99, 0, kPen); }},
      {"copy",
       [](Surface& s) {
         Surface other(10, 10);
         other.canvas.FillRect(0, 0, 10, 10);
         // Only the part over the image counts: columns 95 to 99 and rows 0 to 4.
         s.canvas.CopyRect(95, -5, other.canvas, 0, 0, 10, 10);
       }},
  };
  for (const auto& [name, draw] : operations) {
    SCOPED_TRACE(name);
    Surface s;
    // The Surface is whitened through the QImage and not the canvas, so it starts with nothing
    // marked.
    EXPECT_TRUE(s.canvas.TakeDirty().Empty());
    draw(s);
    const DirtyRect dirty = s.canvas.TakeDirty();
    const PixelSet changed = NonWhite(s.canvas);
    ASSERT_FALSE(changed.empty());
    const Bounds b = BoundsOf(changed);
    EXPECT_LE(dirty.left, b.left);
    EXPECT_LE(dirty.top, b.top);
    // Strictly greater, since Bounds includes its last pixel and DirtyRect does not: a last column
    // of 59 needs right to be at least 60.
    EXPECT_GT(dirty.right, b.right);
    EXPECT_GT(dirty.bottom, b.bottom);
    EXPECT_GE(dirty.left, 0);
    EXPECT_GE(dirty.top, 0);
    EXPECT_LE(dirty.right, 100);
    EXPECT_LE(dirty.bottom, 100);
    EXPECT_TRUE(s.canvas.TakeDirty().Empty());

    // Clear() bypasses the canvas and marks nothing, so the areas taken below come from the second
    // drawing alone.
    s.Clear();
    draw(s);
    const std::vector<DirtyRect> areas = s.canvas.TakeDirtyAreas();
    for (auto [x, y] : NonWhite(s.canvas)) EXPECT_TRUE(InAreas(areas, x, y)) << x << "," << y;
    for (const DirtyRect& a : areas) {
      EXPECT_GE(a.left, 0);
      EXPECT_GE(a.top, 0);
      EXPECT_LE(a.right, 100);
      EXPECT_LE(a.bottom, 100);
    }
    EXPECT_TRUE(s.canvas.TakeDirtyAreas().empty());
    EXPECT_TRUE(s.canvas.TakeDirty().Empty()) << "the areas and the box are taken together";
  }
}

// Long lines in every direction and things far apart: the areas hold every
// changed pixel and are a small part of the box around them all.
TEST(CanvasDirty, AreasFollowLongLines) {
  Surface s(1000, 700);
  std::mt19937 random(7);
  // The ends reach 200 pixels beyond each side, so lines may be cut or miss the image altogether.
  std::uniform_int_distribution<int> x(-200, 1200), y(-200, 900);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    s.Clear();
    s.canvas.TakeDirty();
    s.Line({x(random), y(random)}, {x(random), y(random)});
    // This pixel near the bottom left corner stands apart from most lines, so one box around both
    // could take in much of the image. It also keeps the changed set from being empty when a line
    // misses.
    s.canvas.SetPixel(3, 690, kPen);
    const std::vector<DirtyRect> areas = s.canvas.TakeDirtyAreas();
    long long covered = 0;
    // Overlapping areas are counted again, so the limits below also restrain overlap.
    for (const DirtyRect& a : areas) covered += (long long)(a.right - a.left) * (a.bottom - a.top);
    const PixelSet changed = NonWhite(s.canvas);
    for (auto [px, py] : changed) ASSERT_TRUE(InAreas(areas, px, py)) << px << "," << py;
    EXPECT_LT(covered, 1000LL * 700 / 5);
    // The extra 64 leaves room for whole tiles around few pixels: the lone pixel may cost 200 * 65
    // = 13000, while 500 changed pixels may cost 112800.
    EXPECT_LE(covered, 200 * ((long long)changed.size() + 64)) << "a band of tiles along the line";
  }
}

TEST(CanvasDirty, LineGivesItsOwnBox) {
  Surface s;
  s.Line({10, 20}, {60, 45});
  const DirtyRect d = s.canvas.TakeDirty();
  EXPECT_EQ(d.left, 10);
  EXPECT_EQ(d.top, 20);
  EXPECT_GE(d.right, 60);
  // The last pixel drawn is (59, 44), so 60 and 45 are the tight excluded edges. One more is
  // accepted, for a box that counts the undrawn end point.
  EXPECT_LE(d.right, 61);
  EXPECT_GE(d.bottom, 45);
  EXPECT_LE(d.bottom, 46);
}

TEST(CanvasDirty, NothingDrawnLeavesItEmpty) {
  Surface s;
  const Point pts[] = {{10, 10}, {50, 50}};
  s.canvas.FillRect(20, 20, 20, 40);
  s.canvas.FillRect(-10, -10, -1, -1);
  // The clear pen is what keeps the next two calls from drawing: the arc's two equal rays would
  // otherwise ask for the whole outline.
  s.canvas.SetPenStyle(PenStyle::Clear);
  s.canvas.Polyline(pts, 2);
  s.canvas.Arc(0, 0, 50, 50, 0, 0, 0, 0);
  s.canvas.TextOut(200, 200, "far away");
  EXPECT_TRUE(s.canvas.TakeDirty().Empty());
  // The image is checked too, so an empty rectangle cannot hide pixels that were drawn but not
  // marked.
  EXPECT_TRUE(NonWhite(s.canvas).empty());
}

}  // namespace
}  // namespace platform
