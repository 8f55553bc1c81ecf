// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's map, found and read once per program start.
#include "moonmap/MoonMap.h"

#include <utility>

#include "options/Options.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"

namespace sim {

MoonMapState MoonMap;

namespace {

// The file of the program's data folder (beside the executable as the
// installation lays it out); empty when it has none of that name.
std::string OwnDataFile(const std::string& name) {
  const std::string executable = platform::ExecutablePath();
  const std::size_t slash = executable.find_last_of('/');
  if (slash == std::string::npos) return {};
  const std::string file = executable.substr(0, slash + 1) + LIBRATION_DATA_FROM_BIN "/" + name;
  return platform::FileReadable(file) ? file : std::string();
}

}  // namespace

std::string MoonMapFile() {
  if (!Options.MoonMap.empty()) return Options.MoonMap;
  for (const char* name : OwnMoonMaps)
    if (std::string own = OwnDataFile(name); !own.empty()) return own;
  return platform::FindSharedDataFile(PlanetariumMoonMap);
}

void LoadMoonMap() {
  MoonMap = MoonMapState{};
  const std::string file = MoonMapFile();
  if (file.empty()) return;
  int err = 0;
  switch (platform::LoadPicture(file, MoonMap.Map, err, MostMapWidth, MostMapHeight)) {
    case platform::PictureLoad::Done:
      MoonMap.Present = MoonMap.Map.Width > 0 && MoonMap.Map.Height > 0;
      // A map of the user's own stays the only one.
      if (Options.MoonMap.empty()) {
        MoonMap.LargeFile = OwnDataFile(OwnLargeMoonMap);
        if (MoonMap.LargeFile.empty())
          MoonMap.LargeFile = platform::FindSharedDataFile(PlanetariumLargeMoonMap);
      }
      return;
    case platform::PictureLoad::CannotOpen:
      platform::HaltWithError(
          platform::Arg(platform::Tr("MoonMap", "Die Mondkarte %1 kann nicht gelesen werden: %2"),
                        {QuotedFileName(file), platform::ErrnoText(err)}),
          2);
    case platform::PictureLoad::NotAPicture:
      platform::HaltWithError(
          platform::Arg(
              platform::Tr("MoonMap", "Die Mondkarte %1 ist kein lesbares Bild (PNG oder JPEG)."),
              {QuotedFileName(file)}),
          2);
    case platform::PictureLoad::TooLarge:
      platform::HaltWithError(
          platform::Arg(platform::Tr("MoonMap",
                                     "Die Mondkarte %1 ist zu groß: %2 x %3 Pixel (höchstens %4 "
                                     "Millionen Pixel, als JPEG mehr)."),
                        {QuotedFileName(file), std::to_string(MoonMap.Map.Width),
                         std::to_string(MoonMap.Map.Height),
                         std::to_string(platform::MostDecodedPixels / 1000000)}),
          2);
  }
}

const platform::Picture* MoonMapForRadius(std::int32_t radius) {
  MoonMapState& m = MoonMap;
  if (!m.Present) return nullptr;
  if (radius <= LargeMapRadius || m.LargeFile.empty()) return &m.Map;
  if (!std::exchange(m.LargeTried, true)) {
    int err = 0;
    m.LargePresent = platform::LoadPicture(m.LargeFile, m.Large, err, MostMapWidth,
                                           MostMapHeight) == platform::PictureLoad::Done &&
                     m.Large.Width > 0 && m.Large.Height > 0;
  }
  return m.LargePresent ? &m.Large : &m.Map;
}

}  // namespace sim
