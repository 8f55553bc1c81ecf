// SPDX-License-Identifier: GPL-3.0-or-later
// Where the real Moon's screen puts the disc, the loop and the read-outs.
#include "moonview/MoonLayout.h"

#include <algorithm>

#include "graphics/KernGraf.h"
#include "moonview/MoonView.h"

namespace sim {

namespace {

constexpr int PlaceRows = 8;               // the read-out lines from a place, below the step line
constexpr std::int32_t ReadoutChars = 67;  // the gap, the step line at its longest, a margin

// An upright screen (a tablet or phone held upright): the disc on top,
// under the titles, at least two fifths of the width across where there is
// room; the loop and the read-outs below it. Where the key lines take more
// rows, the disc takes what the titles, those rows and the read-outs leave.
void LayOutMoonViewUpright(std::int32_t maxX, std::int32_t maxY, std::int32_t cw, std::int32_t ch) {
  MoonViewState& v = MoonView;
  const std::int32_t top = 7 * ch + v.HeadShift;  // the key lines, the date and the titles above
  const std::int32_t below = (13 + (v.HasPlace ? PlaceRows : 0)) * ch;
  const std::int32_t widest = maxX / 2 - 2 * cw;
  // The disc takes what the read-outs and a loop of a third of the width leave.
  const std::int32_t room = (maxY - top - below - maxX / 3 - 4 * ch) / 2;
  // Without the loop the read-outs follow the disc two rows lower; the disc
  // is never so large that they leave the screen.
  const std::int32_t largest = (maxY + 1 - top - below - 2 * ch) / 2;
  v.DiscRadius =
      std::max<std::int32_t>(std::min({widest, std::max(room, (maxX + 5) / 5), largest}), 10);
  v.DiscX = maxX / 2;
  v.DiscY = top + v.DiscRadius + ch;
  v.LoopLeft = 2 * cw;
  v.LoopTop = v.DiscY + v.DiscRadius + 4 * ch;
  const std::int32_t free = maxY - v.LoopTop - below;
  v.LoopSize = std::max<std::int32_t>(std::min(maxX - v.LoopLeft - 2 * cw, free), 20);
  v.ShowLoop = free >= (v.HasPlace ? 4 * ch : 20);
  if (!v.ShowLoop) {
    v.LoopTop = v.DiscY + v.DiscRadius + 2 * ch;
    v.LoopSize = 0;
  }
}

}  // namespace

void LayOutMoonView() {
  const std::int32_t maxX = graf::ScreenMaxX(), maxY = graf::ScreenMaxY();
  const std::int32_t ch = graf::Kern.CharHeight, cw = graf::Kern.CharWidth;
  MoonViewState& v = MoonView;
  v.MaxX = maxX;  // the snapshots take the whole screen
  v.MaxY = maxY;
  v.HeadShift =
      std::max<std::int32_t>(static_cast<std::int32_t>(MoonKeyLines().size()) - 2, 0) * ch;
  if (maxY > maxX) {
    LayOutMoonViewUpright(maxX, maxY, cw, ch);
    return;
  }
  // The column beside the disc holds the longest read-out line.
  const std::int32_t discWidth = std::max(std::min(maxX * 3 / 5, maxX - ReadoutChars * cw), 40);
  const std::int32_t top = 3 * ch + v.HeadShift;
  v.DiscRadius =
      std::max<std::int32_t>(std::min(discWidth / 2 - 2 * cw, (maxY - top) / 2 - 2 * ch), 10);
  v.DiscX = discWidth / 2;
  v.DiscY = top + (maxY - top) / 2;
  v.LoopLeft = discWidth + 2 * cw;
  v.LoopTop = 10 * ch + v.HeadShift;
  // Below the square: a gap and ten read-out lines, from a place more.
  const std::int32_t below = (13 + (v.HasPlace ? PlaceRows : 0)) * ch;
  v.LoopSize = std::max<std::int32_t>(
      std::min({maxX - v.LoopLeft - 2 * cw, maxY - v.LoopTop - below, maxY / 2}), 20);
  // A window too low for the loop beside a place's read-outs shows the read-outs alone;
  // the two free rows under the titles take up to two more rows of key lines.
  v.ShowLoop = !v.HasPlace || v.LoopSize >= 4 * ch;
  if (!v.ShowLoop) {
    v.LoopTop = 6 * ch + std::max(v.HeadShift - 2 * ch, 0);
    v.LoopSize = 0;
  }
}

}  // namespace sim
