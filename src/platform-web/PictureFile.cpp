// SPDX-License-Identifier: GPL-3.0-or-later
// Vector pictures are files of the command-line tools, which the page does
// not offer: the canvas draws pixels, and saving says that nothing can be
// written.
#include "platform/PictureFile.h"

#include <cerrno>

#include "platform-web/PixelImage.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"

namespace platform {

struct SvgPicture::Impl {
  PixelImage image;
  Canvas canvas{&image};
};

SvgPicture::SvgPicture(int width, int height, const std::string&)
    : impl_(std::make_unique<Impl>()) {
  impl_->canvas.ReplaceImage(PixelImage(width, height, ToRawPixel(MakeColor(255, 255, 255))));
}
SvgPicture::~SvgPicture() = default;

Canvas& SvgPicture::GetCanvas() {
  return impl_->canvas;
}

void SvgPicture::SaveToFile(const std::string& fileName) {
  throw Error(Arg(Tr("Bitmap", "Die Datei \"%1\" kann nicht geschrieben werden: %2"),
                  {FileNameText(fileName), ErrnoText(EROFS)}));
}

bool SvgFilesWritable() {
  return false;
}

}  // namespace platform
