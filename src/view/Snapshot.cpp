// SPDX-License-Identifier: GPL-3.0-or-later
// Snapshot files, numbered on from the first free name.
#include "view/Snapshot.h"

#include <limits>

#include "graphics/KernGraf.h"
#include "options/Options.h"
#include "platform/Bitmap.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"

namespace view {

namespace {

std::string SnapshotName(const std::string& baseName, std::int32_t number,
                         const std::string& extension) {
  return baseName + std::to_string(number) + extension;
}

[[noreturn]] void ThrowNoNumberLeft(const std::string& baseName) {
  throw platform::Error(
      platform::Arg(platform::Tr("Snapshot", "Kein freier Name mehr für ein Bild \"%1\"."),
                    {platform::FileNameText(baseName)}));
}

}  // namespace

std::string SnapshotExtension() {
  return sim::Options.Png ? ".png" : ".bmp";
}

std::int32_t FreeSnapshotNumber(const std::string& baseName, const std::string& extension,
                                std::int32_t from) {
  std::int32_t number = from;
  while (platform::NameInUse(SnapshotName(baseName, number, extension))) {
    if (number == std::numeric_limits<std::int32_t>::max()) ThrowNoNumberLeft(baseName);
    ++number;
  }
  return number;
}

std::string SaveSnapshot(const std::string& baseName, const std::string& extension,
                         std::int32_t& number, std::int32_t maxX, std::int32_t maxY) {
  constexpr std::int32_t Last = std::numeric_limits<std::int32_t>::max();
  number = FreeSnapshotNumber(baseName, extension, number);
  for (;;) {
    const std::string name = SnapshotName(baseName, number, extension);
    try {
      graf::SaveScreenRect(name, 0, 0, maxX, maxY, platform::Existing::Keep);
    } catch (const platform::NameTaken&) {
      // Taken since the look: the search goes on behind it.
      if (number == Last) ThrowNoNumberLeft(baseName);
      number = FreeSnapshotNumber(baseName, extension, number + 1);
      continue;
    }
    if (number < Last) ++number;
    return name;
  }
}

}  // namespace view
