// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas over a PixelImage in the browser: the desktop's rasterisers and
// changed-tile tracking, and text drawn from the glyphs the desktop baked.
#include "platform/Canvas.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <string>

#include "platform-portable/ChangedTiles.h"
#include "platform-portable/Raster.h"
#include "platform-web/BakedFont.h"
#include "platform-web/PixelImage.h"
#include "platform/TextScale.h"

namespace platform {

namespace {

using namespace raster;

TextObserver textObserver = nullptr;

bool SameName(const char* a, const std::string& b) {
  const std::string s(a);
  return s.size() == b.size() && std::equal(s.begin(), s.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The baked font of that name, bold and size, or the nearest size of it;
// a name never baked draws as Courier.
const baked::Font& FindFont(const std::string& name, int size, bool bold) {
  const baked::Font* best = nullptr;
  for (const std::string& wanted : {name, std::string("Courier")}) {
    for (int i = 0; i < baked::FontCount; ++i) {
      const baked::Font& f = baked::Fonts[i];
      if (!SameName(f.name, wanted)) continue;
      if (best == nullptr || (f.bold == bold) > (best->bold == bold) ||
          ((f.bold == bold) == (best->bold == bold) &&
           std::abs(f.size - size) < std::abs(best->size - size)))
        best = &f;
    }
    if (best != nullptr) return *best;
  }
  return baked::Fonts[0];
}

}  // namespace

struct Canvas::Impl {
  PixelImage* image;
  Color penColor = MakeColor(0, 0, 0);
  PenStyle penStyle = PenStyle::Solid;
  Color brushColor = MakeColor(255, 255, 255);
  BrushStyle brushStyle = BrushStyle::Solid;
  std::string fontName = "MS Sans Serif";
  int fontSize = 8;
  bool fontBold = false;
  Color fontColor = MakeColor(0, 0, 0);
  mutable const baked::Font* font = nullptr;  // found on first use after a change
  mutable double scaleFound = 0;              // the text scale it was found at
  ChangedTiles changes;
  Crossings crossings;

  explicit Impl(PixelImage* img) : image(img) {}

  int W() const { return image->width; }
  int H() const { return image->height; }
  PixelRows Rows() const {
    return {reinterpret_cast<unsigned char*>(image->pixels.data()),
            std::ptrdiff_t(image->width) * 4, image->width};
  }
  const baked::Font& Font() const {
    if (font == nullptr || scaleFound != TextScale()) {
      font = &FindFont(fontName, ScaledPoints(fontSize), fontBold);
      scaleFound = TextScale();
    }
    return *font;
  }
  // A byte without a glyph of its own in the baked range draws as '?'.
  const baked::Glyph& GlyphOf(unsigned char byte) const {
    const int i = byte < baked::FirstByte ? '?' - baked::FirstByte : byte - baked::FirstByte;
    return Font().glyphs[i];
  }
  DirtyRect Clip(long long left, long long top, long long right, long long bottom) const {
    return ClipToImage(left, top, right, bottom, W(), H());
  }
  void Touch(const DirtyRect& r) { changes.Touch(r, W(), H()); }
  DirtyRect BoundsOf(const Point* points, int count) const {
    return BoundsOfPoints(points, count, W(), H());
  }
};

Canvas::Canvas(PixelImage* image) : impl_(std::make_unique<Impl>(image)) {}
Canvas::~Canvas() = default;

void Canvas::SetPenColor(Color c) {
  impl_->penColor = c;
}
Color Canvas::PenColor() const {
  return impl_->penColor;
}
void Canvas::SetPenStyle(PenStyle s) {
  impl_->penStyle = s;
}
PenStyle Canvas::GetPenStyle() const {
  return impl_->penStyle;
}
void Canvas::SetBrushColor(Color c) {
  impl_->brushColor = c;
}
Color Canvas::BrushColor() const {
  return impl_->brushColor;
}
void Canvas::SetBrushStyle(BrushStyle s) {
  impl_->brushStyle = s;
}
BrushStyle Canvas::GetBrushStyle() const {
  return impl_->brushStyle;
}
void Canvas::SetFontColor(Color c) {
  impl_->fontColor = c;
}
Color Canvas::FontColor() const {
  return impl_->fontColor;
}
std::string Canvas::FontName() const {
  return impl_->fontName;
}
int Canvas::FontSize() const {
  return impl_->fontSize;
}
bool Canvas::FontBold() const {
  return impl_->fontBold;
}
void Canvas::SetFontName(const std::string& name) {
  impl_->fontName = name;
  impl_->font = nullptr;
}
void Canvas::SetFontSize(int points) {
  impl_->fontSize = points;
  impl_->font = nullptr;
}
void Canvas::SetFontBold(bool bold) {
  impl_->fontBold = bold;
  impl_->font = nullptr;
}

int Canvas::TextWidth(const std::string& text) const {
  int width = 0;
  for (const char ch : text) width += impl_->GlyphOf(static_cast<unsigned char>(ch)).advance;
  return width;
}

int Canvas::TextHeight(const std::string&) const {
  return impl_->Font().height;
}

void ObserveTexts(TextObserver observer) {
  textObserver = observer;
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  if (text.empty()) return;
  if (textObserver != nullptr) textObserver(text);
  const baked::Font& font = impl_->Font();
  const int advance = TextWidth(text);
  const DirtyRect cell = impl_->Clip(x, y, (long long)x + advance, (long long)y + font.height);
  const PixelRows rows = impl_->Rows();
  if (impl_->brushStyle == BrushStyle::Solid && !cell.Empty()) {
    const RawPixel c = ToRawPixel(impl_->brushColor);
    for (int row = cell.top; row < cell.bottom; ++row) rows.Fill(row, cell.left, cell.right - 1, c);
    impl_->Touch(cell);
  }
  const RawPixel ink = ToRawPixel(impl_->fontColor);
  const long long width = Width(), height = Height();
  long long at = x;
  for (const char ch : text) {
    const baked::Glyph& g = impl_->GlyphOf(static_cast<unsigned char>(ch));
    for (std::uint32_t i = g.firstRun; i < g.firstRun + g.runCount; ++i) {
      const baked::Run& r = font.runs[i];
      const long long row = (long long)y + r.dy;
      const long long from = std::max(at + r.left, 0LL), to = std::min(at + r.right, width);
      if (row < 0 || row >= height || from >= to) continue;
      rows.Fill(row, from, to - 1, ink);
      impl_->Touch({int(from), int(row), int(to), int(row + 1)});
    }
    at += g.advance;
  }
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  const DirtyRect r = impl_->Clip(left, top, right, bottom);
  if (r.Empty()) return;
  const PixelRows rows = impl_->Rows();
  const RawPixel c = ToRawPixel(impl_->brushColor);
  for (int y = r.top; y < r.bottom; ++y) rows.Fill(y, r.left, r.right - 1, c);
  impl_->Touch(r);
}

void Canvas::Polyline(const Point* points, int count) {
  if (count < 2 || impl_->penStyle == PenStyle::Clear) return;
  const DirtyRect touched = impl_->BoundsOf(points, count);
  if (touched.Empty()) return;
  const PixelRows rows = impl_->Rows();
  const RawPixel c = ToRawPixel(impl_->penColor);
  for (int i = 1; i < count; ++i) {
    DrawLineInto(rows, Width(), Height(), points[i - 1], points[i], c);
    impl_->changes.TouchLineTiles(points[i - 1], points[i], Width(), Height());
  }
  impl_->changes.TouchBox(touched);
}

void Canvas::Polygon(const Point* points, int count) {
  if (count < 2) return;
  const DirtyRect touched = impl_->BoundsOf(points, count);
  if (touched.Empty()) return;
  const PixelRows rows = impl_->Rows();
  if (impl_->brushStyle == BrushStyle::Solid)
    FillPolygonInto(rows, touched.top, touched.bottom, points, count, ToRawPixel(impl_->brushColor),
                    impl_->crossings);
  if (impl_->penStyle == PenStyle::Solid) {
    const RawPixel c = ToRawPixel(impl_->penColor);
    for (int i = 0; i < count; ++i)
      DrawLineInto(rows, Width(), Height(), points[i], points[(i + 1) % count], c);
  }
  impl_->Touch(touched);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  EllipsePart(left, top, right, bottom, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
}

void Canvas::EllipsePart(int left, int top, int right, int bottom, const DirtyRect& part) {
  const bool pen = impl_->penStyle == PenStyle::Solid;
  const bool brush = impl_->brushStyle == BrushStyle::Solid;
  if (!pen && !brush) return;
  const EllipseBox box = EllipseBoxOf(left, top, right, bottom);
  const DirtyRect touched = impl_->Clip(
      std::max<long long>(box.left, part.left), std::max<long long>(box.top, part.top),
      std::min<long long>(box.right, part.right), std::min<long long>(box.bottom, part.bottom));
  if (touched.Empty()) return;
  const RawPixel inside = ToRawPixel(impl_->brushColor);
  const RawPixel outline = pen ? ToRawPixel(impl_->penColor) : inside;
  DrawEllipseInto(impl_->Rows(), box, touched, brush, inside, outline);
  impl_->Touch(touched);
}

void Canvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                 int endY) {
  if (impl_->penStyle == PenStyle::Clear) return;
  const EllipseBox box = EllipseBoxOf(left, top, right, bottom);
  const DirtyRect touched = impl_->Clip(box.left, box.top, box.right, box.bottom);
  if (touched.Empty()) return;
  DrawArcInto(impl_->Rows(), box, touched, ArcAnglesOf(box, startX, startY, endX, endY),
              ToRawPixel(impl_->penColor));
  impl_->Touch(touched);
}

Color Canvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return FromRawPixel(impl_->image->pixels[std::size_t(y) * Width() + x]);
}

void Canvas::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  impl_->image->pixels[std::size_t(y) * Width() + x] = ToRawPixel(c);
  impl_->Touch({x, y, x + 1, y + 1});
}

void Canvas::CopyRect(int destX, int destY, const Canvas& source, int srcX, int srcY, int width,
                      int height) {
  impl_->Touch(CopyPixels(impl_->Rows(), Height(), source.impl_->Rows(), source.Height(), destX,
                          destY, srcX, srcY, width, height));
}

int Canvas::Width() const {
  return impl_->W();
}
int Canvas::Height() const {
  return impl_->H();
}

RawPixel* Canvas::RowForWriting(int y, int left, int right) {
  assert(y >= 0 && y < Height() && left >= 0 && left <= right && right <= Width());
  impl_->Touch({left, y, right, y + 1});
  return impl_->image->pixels.data() + std::size_t(y) * Width();
}

DirtyRect Canvas::TakeDirty() {
  return impl_->changes.Take();
}
bool Canvas::HasChanges() const {
  return impl_->changes.HasChanges();
}
std::vector<DirtyRect> Canvas::TakeDirtyAreas() {
  return impl_->changes.TakeAreas(Width(), Height());
}

PixelImage* Canvas::Image() const {
  return impl_->image;
}

void Canvas::ReplaceImage(PixelImage image) {
  *impl_->image = std::move(image);
  impl_->changes.Take();
  impl_->Touch(impl_->Clip(0, 0, Width(), Height()));
}

bool Canvas::IsVector() const {
  return false;
}
void Canvas::EndVector() {}

}  // namespace platform
