// SPDX-License-Identifier: GPL-3.0-or-later
// The visible hemisphere of a sphere painted from an equirectangular map
// (longitude -180 to 180 degrees left to right, latitude 90 to -90 degrees
// top to bottom, any size), as an orthographic picture: every canvas pixel
// of the disc is mapped back onto the sphere and takes the colour of the
// nearest map pixel. Optionally the side away from the Sun is darkened to a
// quarter, with a terminator a few pixels wide.
//
// Frames: the disc frame has x to the right, y up and z towards the viewer;
// the body frame has x at longitude 0 latitude 0, y at longitude 90 degrees
// east, z at the north pole. Angles in radians.
#pragma once

#include <array>

#include "platform/Picture.h"

namespace graf {

using Rotation = std::array<std::array<double, 3>, 3>;  // rows of a 3 x 3 matrix
using Direction = std::array<double, 3>;                // unit vector

struct TexturedDisc {
  double CentreX = 0, CentreY = 0;  // [pixels]; pixel (x, y) has its centre at (x, y)
  double Radius = 0;                // pixels whose centre lies within it belong to the disc
  Rotation DiscToBody{};            // disc-frame vectors into the body frame
  bool Lit = false;                 // darken the night side
  Direction Sun{};                  // towards the Sun [body frame], when Lit
};

// The disc seen from above the sub-observer point, its north pole turned
// counter-clockwise from straight up by the position angle (astronomers'
// convention with north up and east to the left on the sky).
Rotation DiscToBody(double subObserverLongitude, double subObserverLatitude, double positionAngle);
Direction BodyDirection(double longitude, double latitude);  // unit vector [body frame]

// Paints the disc onto the drawing canvas; pixels outside it stay as they
// are. A vector canvas (a picture file) gets nothing: it has no pixels.
void DrawTexturedDisc(const platform::Picture& map, const TexturedDisc& disc);

}  // namespace graf
