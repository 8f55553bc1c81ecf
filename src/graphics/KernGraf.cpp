// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics kernel: state, font, screen, palette and the key-queue reads.
#include "graphics/KernGraf.h"

#include "graphics/FensterGraf.h"
#include "platform/TextScale.h"
#include "platform/Window.h"

namespace graf {

KernState Kern;

namespace {

// The sixteen base colours in 6-bit intensities, in the order Black ... White.
constexpr std::int32_t BasePalette[16][3] = {{0, 0, 0},    {0, 0, 40},  {0, 40, 0},   {0, 40, 40},
                                             {40, 7, 7},   {40, 0, 40}, {40, 30, 0},  {49, 49, 49},
                                             {26, 26, 26}, {0, 0, 63},  {9, 63, 9},   {0, 63, 63},
                                             {63, 10, 10}, {44, 0, 63}, {63, 63, 18}, {63, 63, 63}};

double cellScale = 1;  // the text scale CharWidth and CharHeight were measured at

void MeasureCharCell() {
  Kern.CharWidth = Kern.DrawCanvas->TextWidth("T");
  Kern.CharHeight = Kern.DrawCanvas->TextHeight("T");
  cellScale = platform::TextScale();
}

}  // namespace

void MeasureCharCellAgain() {
  if (cellScale != platform::TextScale()) MeasureCharCell();
}

std::string ProgramNameFromPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void StartKernel(const std::string& executablePath) {
  Kern = KernState{};
  Kern.ProgramName = ProgramNameFromPath(executablePath);
}

void InitGraphics(bool showTextFile, bool showLogo, const std::string& fontName,
                  std::int32_t fontSize, std::int32_t fontStyle) {
  SetFont(fontName, fontSize, fontStyle);
  ClearScreen();
  if (showTextFile) ShowTextFile(Fenster.TextFileName, 10);
  if (showLogo) LoadBitmapAt(Fenster.LogoFileName, 0, 0);
}

void SetFont(const std::string& name, std::int32_t size, std::int32_t style) {
  Kern.DrawCanvas->SetFontName(name);
  Kern.DrawCanvas->SetFontSize(size);
  Kern.DrawCanvas->SetFontBold(style == 1);
  MeasureCharCell();
}

void SetFontSize(std::int32_t size) {
  Kern.DrawCanvas->SetFontSize(size);
  MeasureCharCell();
}

void ClearScreen() {
  Kern.StatusText.clear();
  platform::Canvas& c = *Kern.DrawCanvas;
  const platform::Color brush = c.BrushColor();
  c.SetBrushColor(platform::WindowColor());
  c.FillRect(0, 0, Kern.ScreenWidth, Kern.ScreenHeight);
  c.SetBrushColor(brush);
}

std::int32_t ScreenMaxX() {
  return platform::ClientWidth() - 1;
}
std::int32_t ScreenMaxY() {
  return platform::ClientHeight() - 1;
}

void SetPaletteEntry(std::int32_t index, std::int32_t intensity, std::int32_t red,
                     std::int32_t green, std::int32_t blue) {
  // The products are added in place; callers keep each within 0 to 255.
  const auto composed = static_cast<platform::Color>(intensity * red + (intensity * green << 8) +
                                                     (intensity * blue << 16));
  Kern.DrawCanvas->SetPixel(0, 0, composed);
  Fenster.ColorTable[index] = Kern.DrawCanvas->Pixel(0, 0);
}

void InitPalette() {
  for (std::int32_t i = 0; i < 256; ++i) {
    const auto& rgb = BasePalette[i % 16];
    SetPaletteEntry(i, 4, rgb[0], rgb[1], rgb[2]);
  }
  std::int32_t* const colourVariables[] = {
      &Kern.Black,      &Kern.Blue,      &Kern.Green,     &Kern.Cyan,         &Kern.Red,
      &Kern.Magenta,    &Kern.Brown,     &Kern.LightGray, &Kern.DarkGray,     &Kern.LightBlue,
      &Kern.LightGreen, &Kern.LightCyan, &Kern.LightRed,  &Kern.LightMagenta, &Kern.Yellow};
  Kern.White = 15;
  for (std::int32_t i = 0; i < 15; ++i) *colourVariables[i] = i;
  SetPaletteEntry(15, 1, 255, 255, 255);
  SetTextBackground(Kern.White);
}

void IdleProc() {}

std::int32_t NextKey() {
  if (Fenster.KeyBuffer.empty()) return 0;
  const std::uint8_t key = Fenster.KeyBuffer.front();
  Fenster.KeyBuffer.pop_front();
  return key;
}

bool KeyWaiting() {
  return !Fenster.KeyBuffer.empty();
}

}  // namespace graf
