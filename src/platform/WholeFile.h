// Whole files read and written under a name of any bytes. A written file
// is complete or absent: the data goes into a temporary beside it, which is
// renamed to the name at its end.
#pragma once

#include <QByteArray>
#include <string>

#include "platform/Bitmap.h"

namespace platform {

// The whole file, or false and the errno of the failure.
bool ReadWholeFile(const std::string& path, QByteArray& data, int& err);

// 0, or the errno of a failure (EEXIST for a name kept by Existing::Keep);
// the temporary never stays behind.
int WriteWholeFile(const std::string& path, const QByteArray& data, Existing existing);

}  // namespace platform
