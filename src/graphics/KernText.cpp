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

namespace graf {

namespace {

// Decimal text of value with the given number of decimals, rounded from the
// exact binary value (ties to even), always with a point.
std::string FixedPoint(Real value, int decimals) {
  char buffer[5000];  // the largest long double has 4933 digits before the point
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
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
