// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in the browser: the file's bytes (in the page's file system,
// where the page put what it fetched) decoded by the browser's own image
// decoders, without colour management, into the canvas's raw pixels.
#include "platform/Picture.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform-portable/PictureBytes.h"

// Decodes bytes into width x height RGBA at a new buffer (malloc), scaled
// down to fit into fitWidth x fitHeight where it is larger (0: as it is);
// 0 when the bytes are no picture the browser reads, or too large (then
// width and height are the file's and *tooLarge is 1).
EM_ASYNC_JS(void*, JsDecodePicture,
            (const void* bytes, int size, int fitWidth, int fitHeight, double mostPixels,
             int* width, int* height, int* tooLarge),
            {
              const image = await Module.page.decodePicture(HEAPU8.slice(bytes, bytes + size),
                                                            fitWidth, fitHeight, mostPixels);
              if (!image) return 0;
              HEAP32[width >> 2] = image.width;
              HEAP32[height >> 2] = image.height;
              if (!image.data) {
                HEAP32[tooLarge >> 2] = 1;
                return 0;
              }
              const at = _malloc(image.data.length);
              if (!at) return 0;
              HEAPU8.set(image.data, at);
              return at;
            });

namespace platform {

PictureLoad LoadPicture(const std::string& fileName, Picture& picture, int& err, int fitWidth,
                        int fitHeight) {
  std::string data;
  if (const PictureLoad read = ReadPictureBytes(fileName, data, err); read != PictureLoad::Done)
    return read;
  int width = 0, height = 0, tooLarge = 0;
  auto* rgba = static_cast<unsigned char*>(JsDecodePicture(data.data(), int(data.size()), fitWidth,
                                                           fitHeight, double(MostDecodedPixels),
                                                           &width, &height, &tooLarge));
  if (tooLarge != 0) {
    picture = Picture{};
    picture.Width = width;
    picture.Height = height;
    return PictureLoad::TooLarge;
  }
  if (rgba == nullptr) return PictureLoad::NotAPicture;
  picture.Width = width;
  picture.Height = height;
  picture.Pixels.resize(std::size_t(width) * std::size_t(height));
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i)
    picture.Pixels[i] = 0xFF000000u | RawPixel(rgba[4 * i]) << 16 | RawPixel(rgba[4 * i + 1]) << 8 |
                        RawPixel(rgba[4 * i + 2]);
  std::free(rgba);
  return PictureLoad::Done;
}

// A page has no shared data folders; a map comes by its address (map=).
std::string FindSharedDataFile(const std::string&) {
  return {};
}

}  // namespace platform
