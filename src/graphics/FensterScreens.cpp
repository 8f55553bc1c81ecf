// SPDX-License-Identifier: GPL-3.0-or-later
// The display window's whole-screen operations: saving a screen rectangle
// as a BMP file, drawing a BMP file, and the text page.
#include <cstdint>
#include <string>

#include "graphics/CanvasGuard.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "platform/Bitmap.h"
#include "platform/Runtime.h"
#include "platform/Window.h"

namespace graf {

namespace fenster {

void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2) {
  SaveScreenRect(fileName, x1, y1, x2, y2, platform::Existing::Replace);
}

void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2, platform::Existing existing) {
  const std::int32_t width = x2 - x1 + 1, height = y2 - y1 + 1;
  platform::Bitmap picture;
  picture.SetMonochrome(!Kern.ColorMode);
  picture.SetSize(width, height);
  picture.GetCanvas().CopyRect(0, 0, *Kern.DrawCanvas, x1, y1, width, height);
  picture.SaveToFile(fileName, existing);  // a failure propagates with the file name and the reason
  platform::FlushDisplay();                // the screen shows what the file holds
}

}  // namespace fenster

void LoadBitmapAt(const std::string& fileName, std::int32_t x, std::int32_t y) {
  if (!FileReadable(fileName)) return;
  platform::Bitmap picture;
  picture.LoadFromFile(fileName);
  if (fileName == Fenster.LogoFileName) {
    x = (ScreenMaxX() - picture.Width()) / 2;
    y = (ScreenMaxY() - picture.Height()) / 2;
  }
  platform::DrawBitmap(*Kern.DrawCanvas, x, y, picture);
}

void ShowTextFile(const std::string& fileName, std::int32_t fontSize) {
  const auto lines = platform::ReadTextLines(fileName);
  if (!lines) return;
  platform::Canvas& canvas = *Kern.DrawCanvas;
  // The canvas gets its font back, but CharWidth and CharHeight keep the
  // page's Courier metrics.
  ScopedFontNameAndSize savedFont(canvas);
  SetFill(255, Kern.White, Kern.White);
  FillBar(0, 0, ScreenMaxX(), ScreenMaxY());
  canvas.SetFontName("Courier");
  SetTextAlign(0, 0);
  SetFontSize(fontSize);
  WriteLine("");  // the page starts one line below wherever the cursor was
  for (const std::string& line : *lines) WriteLine(line);
  Fenster.TextScreenShown = true;
}

}  // namespace graf
