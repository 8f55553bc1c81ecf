// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform-portable/PictureBytes.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/Runtime.h"

namespace platform {

// Checks the file's type before opening it, so that a directory gives EISDIR and a device or pipe
// is never opened. A missing file passes both checks and gets its reason from fopen; a failed read
// counts as CannotOpen too.
PictureLoad ReadPictureBytes(const std::string& fileName, std::string& data, int& err) {
  // Read here under the name's own bytes, whatever their script.
  std::error_code ec;
  const auto status = std::filesystem::status(fileName, ec);
  if (std::filesystem::is_directory(status)) {
    err = EISDIR;
    return PictureLoad::CannotOpen;
  }
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return PictureLoad::NotAPicture;
  // Cleared so that an older error is not taken for fopen's; if fopen sets none, ENOENT is
  // reported.
  errno = 0;
  std::FILE* f = std::fopen(fileName.c_str(), "rb");
  if (f == nullptr) {
    err = errno != 0 ? errno : ENOENT;
    return PictureLoad::CannotOpen;
  }
  err = ReadToEnd(f, data);
  std::fclose(f);
  return err != 0 ? PictureLoad::CannotOpen : PictureLoad::Done;
}

}  // namespace platform
