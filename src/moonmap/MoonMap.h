// SPDX-License-Identifier: GPL-3.0-or-later
// The map of the Moon's face that its disc is painted from: the file named
// on the command line, else the program's own (installed with it in its
// data folder), else the one a planetarium data package installs, else
// none, and the disc keeps its two colours.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Picture.h"

namespace sim {

struct MoonMapState {
  bool Present = false;
  platform::Picture Map;  // equirectangular: longitude -180 ... 180, latitude 90 ... -90 degrees
  // The larger map the same package holds, for large discs, read when first needed.
  std::string LargeFile;  // empty: none
  bool LargeTried = false, LargePresent = false;
  platform::Picture Large;
};

extern MoonMapState MoonMap;

// Debian's stellarium-data installs it under /usr/share.
inline constexpr const char* PlanetariumMoonMap = "stellarium/textures/moon.png";  // 1024 x 512
inline constexpr const char* PlanetariumLargeMoonMap = "stellarium/textures/moon_4k.jpg";
// The program's own maps in its data folder: the same two, or for the page
// one JPEG of 2048 x 1024 in place of the smaller.
inline constexpr const char* OwnMoonMaps[] = {"moon.png", "moon.jpg"};
inline constexpr const char* OwnLargeMoonMap = "moon_4k.jpg";
// Discs of a larger radius take the larger map where there is one [pixels].
inline constexpr std::int32_t LargeMapRadius = 300;

// A larger map is read scaled down to this: one map pixel to a screen pixel
// at the centre of a disc 2600 pixels across (2 pi r = 8192), more than the
// Moon's view shows on a 4K screen.
inline constexpr int MostMapWidth = 8192, MostMapHeight = 4096;

std::string MoonMapFile();  // Windows-1252 name; empty: no map
// MoonMapFile into MoonMap; a map that cannot be read ends the program with status 2.
void LoadMoonMap();
// The map for a disc of this radius; null when there is none. A larger map
// that cannot be read leaves the disc with the smaller one.
const platform::Picture* MoonMapForRadius(std::int32_t radius);

}  // namespace sim
