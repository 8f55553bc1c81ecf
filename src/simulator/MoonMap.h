// The map of the Moon's face that its disc is painted from: the file named
// on the command line, else the one a planetarium data package installs,
// else none, and the disc keeps its two colours.
#pragma once

#include <string>

#include "platform/Picture.h"

namespace sim {

struct MoonMapState {
  bool Present = false;
  platform::Picture Map;  // equirectangular: longitude -180 ... 180, latitude 90 ... -90 degrees
};

extern MoonMapState MoonMap;

// Debian's stellarium-data installs it under /usr/share.
inline constexpr const char* PlanetariumMoonMap = "stellarium/textures/moon.png";

std::string MoonMapFile();  // Windows-1252 name; empty: no map
// MoonMapFile into MoonMap; a map that cannot be read ends the program with status 2.
void LoadMoonMap();

}  // namespace sim
