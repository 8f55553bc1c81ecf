// SPDX-License-Identifier: GPL-3.0-or-later
// The sky view of a disc: the body frame turned so that (l, b) faces the
// observer, north is up turned by P towards the left (east on the sky).
#include <gtest/gtest.h>

#include <cmath>

#include "simulator/Disc.h"

namespace {

using sim::Degree;

constexpr Real Tolerance = 1e-12L;

mathe::TVector Radial(const mathe::TMatrix& M, Real longitude, Real latitude) {
  mathe::TVector v = sim::BodyPoint(longitude * Degree, latitude * Degree);
  mathe::Transform(M, v);
  return v;
}

TEST(SkyViewMatrix, PutsTheCentreInFrontEastRightAndThePoleAtP) {
  struct Case {
    Real l, b, P;  // [degrees]
  };
  for (const Case c : {Case{0, 0, 0}, Case{7, -5, 20}, Case{-8, 6.5, 340}}) {
    const mathe::TMatrix M = sim::SkyViewMatrix(c.l * Degree, c.b * Degree, c.P * Degree);
    const mathe::TVector centre = Radial(M, c.l, c.b);
    EXPECT_NEAR(centre.Y, -1, Tolerance) << "faces the observer";
    const mathe::TVector pole = Radial(M, 0, 90);
    const Real poleAngle = std::atan2(-pole.X, pole.Z) / Degree;  // from up towards the left
    EXPECT_NEAR(std::remainder(poleAngle - c.P, 360.0L), 0, 1e-9L) << c.P;
    // With l, b and P zero, longitude +90 degrees is the right limb.
    if (c.P == 0 && c.l == 0) {
      EXPECT_NEAR(Radial(M, 90, 0).X, 1, Tolerance);
    }
    // A rotation: the three axes stay unit and right-handed.
    EXPECT_NEAR(M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                    M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                    M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]),
                1, Tolerance);
  }
}

}  // namespace
