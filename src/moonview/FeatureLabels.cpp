// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the features inside the disc.
#include "moonview/FeatureLabels.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr std::int32_t Gap = 6;   // between the cross's centre and its name [pixels]
constexpr int FarthestShift = 6;  // half lines a name may move off its place

// The half-width of the disc's chord over the rows top ... bottom: the
// narrowest of them, 0 when one lies outside the disc.
double ChordHalfWidth(std::int32_t cy, std::int32_t R, std::int32_t top, std::int32_t bottom) {
  const double dy = std::max(std::abs(top - cy), std::abs(bottom - cy));
  return dy >= R ? 0 : std::sqrt(double(R) * R - dy * dy);
}

bool InsideDisc(const LabelBox& b, std::int32_t cx, std::int32_t cy, std::int32_t R) {
  for (const std::int32_t x : {b.Left, b.Right})
    for (const std::int32_t y : {b.Top, b.Bottom})
      if (double(x - cx) * (x - cx) + double(y - cy) * (y - cy) > double(R) * R) return false;
  return true;
}

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

LabelBox LabelBoxAt(platform::Point place, std::int32_t textWidth, std::int32_t textHeight) {
  return {place.x, place.y - textHeight, place.x + textWidth, place.y};
}

std::optional<platform::Point> FreeFeatureLabelPlace(std::int32_t cx, std::int32_t cy,
                                                     std::int32_t R, std::int32_t x, std::int32_t y,
                                                     std::int32_t textWidth,
                                                     std::int32_t textHeight,
                                                     std::span<const LabelBox> placed) {
  const std::int32_t step = std::max(textHeight / 2, 1);
  for (int shift = 0; shift <= FarthestShift; ++shift)
    for (const int sign : {-1, 1}) {
      if (shift == 0 && sign > 0) continue;
      const platform::Point at =
          FeatureLabelPlace(cx, cy, R, x, y + sign * shift * step, textWidth, textHeight);
      const LabelBox box = LabelBoxAt(at, textWidth, textHeight);
      if (InsideDisc(box, cx, cy, R) &&
          std::none_of(placed.begin(), placed.end(),
                       [&](const LabelBox& other) { return Overlap(box, other); }))
        return at;
    }
  return std::nullopt;
}

platform::Point FeatureLabelPlace(std::int32_t cx, std::int32_t cy, std::int32_t R, std::int32_t x,
                                  std::int32_t y, std::int32_t textWidth, std::int32_t textHeight) {
  const bool rightOfCentre = x > cx;
  const std::int32_t step = std::max(textHeight / 2, 1);
  std::int32_t bottom = y + textHeight / 2;  // the name's middle at the cross's height
  // Rows nearer the centre have wider chords: the name moves towards it until it fits.
  for (int tries = 0; tries <= 2 * R / step + 2; ++tries) {
    const double half = ChordHalfWidth(cy, R, bottom - textHeight, bottom);
    const std::int32_t left = rightOfCentre ? x - Gap - textWidth : x + Gap;
    const std::int32_t inLeft = cx - static_cast<std::int32_t>(half);
    const std::int32_t inRight = cx + static_cast<std::int32_t>(half);
    if (textWidth <= inRight - inLeft)
      return {std::clamp(left, inLeft, inRight - textWidth), bottom};
    bottom += (bottom - textHeight / 2 < cy) ? step : -step;
  }
  return {rightOfCentre ? x - Gap - textWidth : x + Gap,
          y + textHeight / 2};  // wider than the disc
}

}  // namespace sim
