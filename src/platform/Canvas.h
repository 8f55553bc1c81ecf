// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing canvas over an off-screen 32-bit RGB image, with the pixel rules
// the graphics library is written against: no antialiasing, rectangles and
// ellipses exclude their right and bottom edges, a line leaves out its end
// pixel. Coordinates are pixels, origin top-left, y downwards; drawing
// outside the image is clipped.
//
// The same canvas can draw onto a vector device instead (an SVG file, see
// PictureFile.h): every shape becomes one vector shape through the pixel
// centres it would set, and text stays text. A vector canvas has no pixels
// to read: Pixel gives 0, CopyRect draws a raster source as an image.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/CanvasTypes.h"

#if defined(__EMSCRIPTEN__)
namespace platform {
struct PixelImage;  // the browser backend's screen and bitmap images
}
#else
class QImage;
class QPaintDevice;
#endif

namespace platform {

// Called with every text a canvas draws, before it is drawn; none by
// default. Lets a test read what the user is shown, in words.
using TextObserver = void (*)(const std::string& text);
void ObserveTexts(TextObserver observer);  // nullptr: none

class Canvas {
 public:
#if defined(__EMSCRIPTEN__)
  explicit Canvas(PixelImage* image);  // draws into image, which must outlive the canvas
#else
  explicit Canvas(QImage* image);  // draws into image, which must outlive the canvas
  // Platform layer only: draws onto a vector device of width x height pixels
  // at 96 dpi, which must outlive the canvas; EndVector completes it.
  Canvas(QPaintDevice* device, int width, int height);
#endif
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Pen, brush and font
  void SetPenColor(Color c);
  Color PenColor() const;
  void SetPenStyle(PenStyle s);
  PenStyle GetPenStyle() const;
  void SetBrushColor(Color c);
  Color BrushColor() const;
  void SetBrushStyle(BrushStyle s);
  BrushStyle GetBrushStyle() const;
  void SetFontName(const std::string& name);  // "Courier" is always a fixed-pitch face
  std::string FontName() const;
  void SetFontSize(int points);
  int FontSize() const;
  void SetFontBold(bool bold);
  bool FontBold() const;
  void SetFontColor(Color c);
  Color FontColor() const;

  // Text (Windows-1252)
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;  // ascent + descent of the font
  void TextOut(int x, int y,
               const std::string& text);  // top-left at (x, y); solid brush fills the cell

  // Shapes
  void FillRect(int left, int top, int right, int bottom);  // brush
  void Polyline(const Point* points, int count);            // pen; last point not set
  void Polygon(const Point* points, int count);             // brush (alternate rule), pen outline
  void Ellipse(int left, int top, int right, int bottom);   // brush inside, pen outline
  // The pixels of that ellipse that lie in part (right and bottom excluded),
  // exactly as the whole ellipse sets them there; the rest stays.
  void EllipsePart(int left, int top, int right, int bottom, const DirtyRect& part);
  void Arc(int left, int top, int right, int bottom,     // pen, counter-clockwise on the
           int startX, int startY, int endX, int endY);  // screen from start ray to end ray

  // Pixels and blocks
  Color Pixel(int x, int y) const;  // 0 outside the image
  void SetPixel(int x, int y, Color c);
  void CopyRect(int destX, int destY, const Canvas& source, int srcX, int srcY, int width,
                int height);  // one to one
  int Width() const;
  int Height() const;
  // Row y for writing the pixels left ... right - 1 straight into the image,
  // which count as changed; the row and the span must lie inside the image.
  // Raster canvases only.
  RawPixel* RowForWriting(int y, int left, int right);

  DirtyRect TakeDirty();    // changed area since the last call
  bool HasChanges() const;  // anything changed since the last TakeDirty
  // The same as a few rectangles of whole tiles (clipped to the image), far
  // less than the box around a line or around things far apart.
  std::vector<DirtyRect> TakeDirtyAreas();
#if defined(__EMSCRIPTEN__)
  PixelImage* Image() const;  // platform layer only
  // Platform layer only: new contents or a new size; all of it counts as changed.
  void ReplaceImage(PixelImage image);
#else
  QImage* Image() const;  // platform layer only

  // Platform layer only: the one safe way to give *Image() new contents or a
  // new size (assigning to the image while its painter is open would leave
  // the painter on freed memory). The whole new image counts as changed.
  void ReplaceImage(QImage image);
#endif
  bool IsVector() const;
  void EndVector();  // platform layer only: closes the vector device's painter

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
