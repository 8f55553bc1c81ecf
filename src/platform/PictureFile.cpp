// SPDX-License-Identifier: GPL-3.0-or-later
// SVG through Qt's SVG generator into memory, reaching the disk as a
// complete temporary file renamed over the target.
#include "platform/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include "platform/Bitmap.h"
#include "platform/Text.h"

namespace platform {

namespace {

constexpr int kDotsPerInch = 96;  // the resolution the canvas measures its fonts at

}  // namespace

struct SvgPicture::Impl {
  QByteArray data;
  QBuffer buffer{&data};
  QSvgGenerator generator;
  std::unique_ptr<Canvas> canvas;  // after the generator: ends its painter first
};

SvgPicture::SvgPicture(int width, int height, const std::string& title)
    : impl_(std::make_unique<Impl>()) {
  impl_->buffer.open(QIODevice::WriteOnly);
  QSvgGenerator& g = impl_->generator;
  g.setOutputDevice(&impl_->buffer);
  g.setSize(QSize(width, height));
  g.setViewBox(QRect(0, 0, width, height));
  g.setResolution(kDotsPerInch);
  g.setTitle(QString::fromStdString(Cp1252ToUtf8(title)));
  impl_->canvas = std::make_unique<Canvas>(&g, width, height);
}

SvgPicture::~SvgPicture() = default;

Canvas& SvgPicture::GetCanvas() {
  return *impl_->canvas;
}

void SvgPicture::SaveToFile(const std::string& fileName) {
  impl_->canvas->EndVector();
  if (impl_->data.isEmpty()) {  // nothing drawn: an empty picture all the same
    QPainter painter(&impl_->generator);
  }
  const QByteArray& data = impl_->data;
  WriteFileWhole(fileName, std::string_view(data.constData(), std::size_t(data.size())),
                 Existing::Replace);
}

bool SvgFilesWritable() {
  return true;
}

}  // namespace platform
