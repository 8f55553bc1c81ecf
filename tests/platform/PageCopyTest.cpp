// SPDX-License-Identifier: GPL-3.0-or-later
// The page's copy of the screen: the bytes always equal the pixels, and
// only tiles that differ from what was sent before are sent again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform-portable/PageCopy.h"

namespace platform {
namespace {

constexpr int W = 100, H = 70;  // tiles of 32: 4 across (the last 4 wide), 3 down (the last 6)

struct Screen {
  std::vector<RawPixel> pixels = std::vector<RawPixel>(std::size_t(W) * H, 0xFF000000u);
  PageCopy copy;

  std::vector<DirtyRect> Send(const std::vector<DirtyRect>& areas) {
    return copy.Update(pixels.data(), W, H, areas);
  }
  // The copy holds every pixel in the page's byte order.
  void ExpectCopyEqualsPixels() const {
    for (int i = 0; i < W * H; ++i) {
      const RawPixel p = pixels[std::size_t(i)];
      const std::uint8_t* b = copy.Bytes() + 4 * i;
      ASSERT_EQ(b[0], (p >> 16) & 0xFF) << i;
      ASSERT_EQ(b[1], (p >> 8) & 0xFF) << i;
      ASSERT_EQ(b[2], p & 0xFF) << i;
      ASSERT_EQ(b[3], 0xFF) << i;
    }
  }
};

bool SameRect(const DirtyRect& a, const DirtyRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

const DirtyRect Whole{0, 0, W, H};

// The first present sends everything, even a white screen that matches
// the copy's start; a redraw of the same picture sends nothing.
TEST(PageCopy, FirstSendsAllThenOnlyChanges) {
  Screen s;
  s.pixels.assign(s.pixels.size(), 0xFFFFFFFFu);
  const auto first = s.Send({Whole});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(SameRect(first[0], Whole));
  s.ExpectCopyEqualsPixels();
  EXPECT_TRUE(s.Send({Whole}).empty());
}

// A changed pixel sends its tile, clipped to the image and to the area;
// tiles of the same columns one below the other come as one rectangle.
TEST(PageCopy, SendsTheTilesOfChangedPixels) {
  struct Case {
    const char* what;
    std::vector<int> changedAt;  // x, y pairs
    DirtyRect area;
    std::vector<DirtyRect> sent;
  };
  const Case cases[] = {
      {"one pixel", {40, 10}, Whole, {{32, 0, 64, 32}}},
      {"the image's corner", {99, 69}, Whole, {{96, 64, 100, 70}}},
      {"two tiles in a row", {31, 0, 32, 0}, Whole, {{0, 0, 64, 32}}},
      {"a column of tiles", {40, 10, 40, 40, 40, 69}, Whole, {{32, 0, 64, 70}}},
      {"far apart", {0, 0, 99, 69}, Whole, {{0, 0, 32, 32}, {96, 64, 100, 70}}},
      {"inside a smaller area", {40, 10}, {35, 5, 50, 20}, {{35, 5, 50, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    s.Send({Whole});
    for (std::size_t i = 0; i < c.changedAt.size(); i += 2)
      s.pixels[std::size_t(c.changedAt[i + 1]) * W + c.changedAt[i]] = 0xFF123456u;
    const auto sent = s.Send({c.area});
    ASSERT_EQ(sent.size(), c.sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_TRUE(SameRect(sent[i], c.sent[i])) << i;
    s.ExpectCopyEqualsPixels();
  }
}

// A change outside the areas given is not taken (the canvas did not say
// so); a new size starts again from nothing shown.
TEST(PageCopy, OnlyTheAreasAndAllAfterANewSize) {
  Screen s;
  s.Send({Whole});
  s.pixels[0] = 0xFF00FF00u;
  EXPECT_TRUE(s.Send({{40, 40, 50, 50}}).empty());
  EXPECT_EQ(s.copy.Bytes()[1], 0);

  std::vector<RawPixel> other(std::size_t(H) * W, 0xFF000000u);
  const auto turned = s.copy.Update(other.data(), H, W, {{0, 0, H, W}});
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_TRUE(SameRect(turned[0], DirtyRect{0, 0, H, W}));
}

}  // namespace
}  // namespace platform
