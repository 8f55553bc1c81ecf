// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics kernel: anchored text, the text cursor with its write
// operations, and the fixed-width formatting of reals.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "graphics/CanvasGuard.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"
#include "math/NumberText.h"

namespace graf {

namespace {

// The same as FixedPoint for a few decimals and a value below 2^62, in
// integers: the read-outs are formatted every frame, and the library's
// formatting of long doubles costs more than the rest of their drawing.
// The fraction f = M / 2^s (M below 2^64) times 10^d is M 10^d / 2^s
// exactly, which 128 bits hold; its remainder against 2^(s-1) decides the
// rounding. False where it does not apply.
bool SmallFixedPoint(Real value, int decimals, std::string& text) {
  constexpr std::uint64_t kPowers[] = {1, 10, 100, 1000, 10000};
  constexpr Real kLimit = 4611686018427387904.0L;  // 2^62
  if (decimals < 1 || decimals > 4 || !(std::fabs(value) < kLimit)) return false;
  const Real magnitude = std::fabs(value);
  const Real whole = std::floor(magnitude);
  const Real fraction = magnitude - whole;  // exact
  auto units = static_cast<std::uint64_t>(whole);
  std::uint64_t digits = 0;
  if (fraction > 0) {
    int exponent = 0;
    const Real mantissa = std::frexp(fraction, &exponent);  // in [1/2, 1), exponent <= 0
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 64));
    const int shift = 64 - exponent;
    if (shift < 128) {
      const unsigned __int128 product = static_cast<unsigned __int128>(m) * kPowers[decimals];
      digits = static_cast<std::uint64_t>(product >> shift);
      const unsigned __int128 rest = product - (static_cast<unsigned __int128>(digits) << shift);
      const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
      if (rest > half || (rest == half && digits % 2 == 1)) ++digits;
    }  // else below 2^-64: far below half a unit of the last decimal
    if (digits == kPowers[decimals]) digits = 0, ++units;
  }
  char buffer[48];
  char* at = buffer;
  if (std::signbit(value)) *at++ = '-';
  at = std::to_chars(at, buffer + sizeof buffer, units).ptr;
  *at++ = '.';
  char* const last = at + decimals;
  for (char* p = last; p-- > at; digits /= 10) *p = char('0' + digits % 10);
  text.assign(buffer, last);
  return true;
}

// Decimal text of value with the given number of decimals, rounded from the
// exact binary value (ties to even), always with a point.
std::string FixedPoint(Real value, int decimals) {
  if (std::string text; SmallFixedPoint(value, decimals, text)) return text;
  return mathe::FixedText(value, decimals);
}

// Pads text on the left to a field of width characters; a longer text stays whole.
std::string RightAligned(std::string text, Real width) {
  constexpr Real kWidestField = 1 << 20;  // an absurd width must not exhaust memory
  if (!(width > 0)) return text;
  const auto field = static_cast<std::size_t>(width < kWidestField ? width : kWidestField);
  if (field > text.size()) text.insert(0, field - text.size(), ' ');
  return text;
}

}  // namespace

void SetTextAlign(std::uint8_t horizontal, std::uint8_t vertical) {
  Kern.TextAlignH = horizontal;
  Kern.TextAlignV = vertical;
}

void SetTextBackground(std::int32_t color) {
  Kern.TextBackground = color;
}

void DrawText(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t color) {
  platform::Canvas& canvas = Canvas();
  ScopedCanvasAttributes saved(canvas);
  if (Kern.TextBackground == -1) {
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
  } else {
    const platform::Color background = Fenster.ColorTable[Kern.TextBackground];
    if (canvas.BrushColor() != background) canvas.SetBrushColor(background);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
  }
  const std::int32_t w = canvas.TextWidth(text), h = canvas.TextHeight(text);
  canvas.SetFontColor(Fenster.ColorTable[color]);  // lasts beyond the call
  // Codes outside 0 to 2 anchor like 0.
  std::int32_t left = x, top = y - h;
  if (Kern.TextAlignH == 1) left = x - w / 2;
  if (Kern.TextAlignH == 2) left = x - w;
  if (Kern.TextAlignV == 1) top = y - h / 2;
  if (Kern.TextAlignV == 2) top = y;
  canvas.TextOut(left, top, text);
}

void SetTextCursor(std::int32_t x, std::int32_t y) {
  Kern.TextCursorX = x;
  Kern.TextCursorY = y;
}

void WriteText(const std::string& text) {
  const std::int32_t w = Canvas().TextWidth(text);
  if (Kern.TextCursorX + w > ScreenMaxX()) {
    Kern.TextCursorX = Kern.CharWidth;
    Kern.TextCursorY += Kern.CharHeight;
  }
  // One line lower than WriteLine would place it for the same cursor.
  DrawText(Kern.TextCursorX, Kern.TextCursorY + Kern.CharHeight, text, Kern.Black);
  Kern.TextCursorX += w;
}

void WriteLine(const std::string& text) {
  DrawText(Kern.TextCursorX, Kern.TextCursorY, text, Kern.Black);
  Kern.TextCursorX = Kern.CharWidth;
  // At the bottom later lines overwrite each other instead of leaving the screen.
  if (Kern.TextCursorY < Kern.ScreenHeight) Kern.TextCursorY += Kern.CharHeight;
}

std::string FormatReal(Real value, Real format) {
  const Real width = std::trunc(format);
  const Real decimals = RoundHalfEven((format - width) * 10);
  if (decimals > 0)
    return RightAligned(FixedPoint(value, static_cast<int>(decimals)), width + decimals + 2);
  Real whole = RoundHalfEven(value);
  if (whole == 0) whole = 0;  // an integer has no negative zero
  return RightAligned(FixedPoint(whole, 0), width);
}

}  // namespace graf
