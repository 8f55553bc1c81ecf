// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a picture file, for either backend's decoder: what cannot be
// opened says why, and what is no regular file is no picture.
#pragma once

#include <string>

#include "platform/Picture.h"

namespace platform {

// Done with the file's bytes in data; else CannotOpen (err the errno
// value) or NotAPicture (a device or a pipe, which would be read without end).
PictureLoad ReadPictureBytes(const std::string& fileName, std::string& data, int& err);

}  // namespace platform
