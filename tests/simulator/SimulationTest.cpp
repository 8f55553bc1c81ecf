// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation model without a window: the start of a run, the layout,
// the frames, the loop store, the Kepler propagation and the disc read-outs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graphics/PenWorld.h"
#include "math/Mathe.h"
#include "simulator/Simulation.h"
#include "simulator/internal/ModelSteps.h"
#include "simulator/internal/Readouts.h"

namespace {

using sim::Degree;
using sim::Pi;
using sim::Sim;

constexpr Real Exact = 1e-15L;    // values the formulas give up to rounding
constexpr Real Solved = 1e-9L;    // values behind Newton's method (tolerance 1.7e-5, quadratic)
constexpr Real Apoapsis = 1e-6L;  // SafeTan caps tan(E/2) at 1e7 there: v within 2e-7 of pi

// The layout of the offscreen test screen, 1280 x 1024, with an 18-pixel font.
constexpr std::int32_t TestMaxX = 1279, TestMaxY = 1023, TestCharHeight = 18;

class ModelTest : public testing::Test {
 protected:
  // A fresh run with the angles in degrees, as the start-up hands them over.
  static void Start(Real e, Real tiltDegrees, Real poleDegrees, std::int32_t maxX = TestMaxX,
                    std::int32_t maxY = TestMaxY, std::int32_t charHeight = TestCharHeight) {
    Sim = sim::SimState{};
    Sim.Eccentricity = e;
    Sim.AxisTilt = tiltDegrees;
    Sim.PoleAwayAnomaly = poleDegrees;
    Sim.LoopPoints.assign(1000, mathe::TVector{});
    sim::InitModel(maxX, maxY, charHeight);
  }
  static void SubSteps(int n) {
    for (int i = 0; i < n; ++i) sim::AdvanceSubStep();
  }
  // A stepping frame's model work, as AdvanceOrbit does it.
  static void Frames(int n) {
    for (int f = 0; f < n; ++f) {
      SubSteps(Sim.StepsPerFrame);
      sim::FinishFrame();
    }
  }
};

void ExpectVector(const mathe::TVector& v, Real x, Real y, Real z, Real tolerance) {
  EXPECT_NEAR(v.X, x, tolerance);
  EXPECT_NEAR(v.Y, y, tolerance);
  EXPECT_NEAR(v.Z, z, tolerance);
}

// ---- Start of a run ----------------------------------------------------------

TEST_F(ModelTest, EveryEccentricityStartsAtPeriapsis) {
  for (const Real e : {0.0L, 0.0167L, 0.0549L, 0.5L, 0.9L, 0.999L}) {
    SCOPED_TRACE(static_cast<double>(e));
    Start(e, 6.8L, 256.3L);
    EXPECT_NEAR(Sim.BodyX, 1, Exact);
    EXPECT_EQ(Sim.BodyY, 0);
    EXPECT_NEAR(Sim.Radius, 1 - e, Exact);
    EXPECT_EQ(Sim.TrueAnomaly, 0);
    EXPECT_NEAR(Sim.SemiLatusRectum, 1 - e * e, Exact);
    EXPECT_EQ(Sim.FocusX, e);
    EXPECT_EQ(Sim.BodyScreenX, Sim.DiscX);
    EXPECT_EQ(Sim.BodyScreenY, Sim.DiscY);
    EXPECT_EQ(Sim.BodyScreenY, Sim.CentralScreenY);  // on the major axis
    EXPECT_GE(Sim.BodyScreenX, Sim.CentralScreenX);  // periapsis to the right of the focus
    EXPECT_EQ(Sim.BodyScreenX, graf::WorldToScreenX(1));
    EXPECT_EQ(Sim.Direction, 1);
    EXPECT_EQ(Sim.FrameDelay, 128);
    EXPECT_EQ(Sim.StepsPerFrame, 4);
    EXPECT_TRUE(Sim.RedrawAll);
    EXPECT_EQ(Sim.LoopCount, 1);
  }
}

TEST_F(ModelTest, CircularOrbitHasTheCentralBodyMidViewport) {
  Start(0, 23.5L, 350);
  EXPECT_EQ(Sim.SemiLatusRectum, 1);
  EXPECT_EQ(Sim.FocusX, 0);
  // Viewport 5 ... MaxX - 5 and 35 ... NorthViewBottom.
  EXPECT_NEAR(Sim.CentralScreenX, (5 + TestMaxX - 5) / 2.0, 1);
  EXPECT_NEAR(Sim.CentralScreenY, (35 + Sim.NorthViewBottom) / 2.0, 1);
}

TEST_F(ModelTest, LayoutFollowsScreenAndFont) {
  // The worked case: MaxY 767 and CharHeight 16.
  Start(0.0549L, 6.8L, 256.3L, 1023, 767, 16);
  EXPECT_EQ(Sim.MaxX, 1023);
  EXPECT_EQ(Sim.MaxY, 767);
  EXPECT_EQ(Sim.DiscScale, 283);
  EXPECT_EQ(Sim.NorthViewBottom, 551);
  EXPECT_EQ(Sim.EdgeViewY, 621);
  EXPECT_EQ(Sim.CentralRadius, 40);
  EXPECT_EQ(Sim.BodyRadius, 20);
  // Both axes at H / 2.2 pixels per semi-major axis, H the north view's height.
  const Real pixelsPerUnit = (551 - 35) / 2.2L;
  EXPECT_NEAR(graf::PenWorld.ScaleX, pixelsPerUnit, 1e-12);
  EXPECT_NEAR(graf::PenWorld.ScaleY, pixelsPerUnit, 1e-12);
  EXPECT_EQ(graf::WorldToScreenY(1.1L), 35);
  EXPECT_EQ(graf::WorldToScreenY(-1.1L), 551);
}

TEST_F(ModelTest, ScreenTooSmallForTheLayoutStillMapsFinitely) {
  // NorthViewBottom comes out at -116: the north view's height is taken as 1.
  Start(0.5L, 45, 0, 200, 100, 16);
  EXPECT_LT(Sim.NorthViewBottom - 35, 1);
  EXPECT_TRUE(std::isfinite(graf::PenWorld.ScaleX));
  EXPECT_TRUE(std::isfinite(graf::PenWorld.ScaleY));
  EXPECT_TRUE(std::isfinite(graf::PenWorld.WorldLeft));
  EXPECT_TRUE(std::isfinite(Sim.BodyX));
}

// ---- Frames ----------------------------------------------------------------------

struct AxisCase {
  Real tilt, pole;  // [degrees]
  Real x, y, z;     // expected AxisVector [orbit frame]
};

TEST_F(ModelTest, AxisVectorPointsAlongTheTiltedPole) {
  const auto formula = [](Real t, Real p) {  // (-sin p sin t, cos p sin t, cos t)
    return AxisCase{t, p, -std::sin(p * Degree) * std::sin(t * Degree),
                    std::cos(p * Degree) * std::sin(t * Degree), std::cos(t * Degree)};
  };
  const AxisCase cases[] = {
      {0, 256.3L, 0, 0, 1},   // upright axis
      {90, 90, -1, 0, 0},     // in the orbital plane; at v = 90 it points to the body
      formula(6.8L, 256.3L),  // the Moon's defaults
      formula(23.5L, 350),    // the Earth's defaults
      formula(135, -30),
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tilt " << double(c.tilt) << " pole " << double(c.pole));
    Start(0.0549L, c.tilt, c.pole);
    ExpectVector(Sim.AxisVector, c.x, c.y, c.z, Exact);
    EXPECT_NEAR(Sim.AxisVector.Norm, 1, Exact);
    // The reference point: longitude 0 of the body frame, facing the central body.
    EXPECT_NEAR(Sim.ReferenceDirection.Y, 0, Exact);
    EXPECT_GT(Sim.ReferenceDirection.X, 0);
    ExpectVector(Sim.CurrentDirection, 0, -1, 0, Exact);  // at periapsis [orbit frame]
    ExpectVector(Sim.LoopPoints[0], Sim.ReferenceDirection.X, Sim.ReferenceDirection.Y,
                 Sim.ReferenceDirection.Z, Exact);
    // TiltMatrixInv undoes TiltMatrix.
    mathe::TMatrix product;
    mathe::MatMul(Sim.TiltMatrix, Sim.TiltMatrixInv, product);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(product[i][j], i == j ? 1 : 0, Exact);
  }
}

TEST_F(ModelTest, UprightAxisIsExactAndReferenceLiesOnTheEquator) {
  Start(0.0549L, 0, 256.3L);
  EXPECT_EQ(Sim.AxisVector.X, 0);
  EXPECT_EQ(Sim.AxisVector.Y, 0);
  EXPECT_EQ(Sim.AxisVector.Z, 1);
  ExpectVector(Sim.ReferenceDirection, 1, 0, 0, Exact);
}

TEST_F(ModelTest, AnglesAreConvertedOncePerStart) {
  Start(0.0549L, 6.8L, 256.3L);
  const mathe::TMatrix first = Sim.TiltMatrix;
  EXPECT_EQ(Sim.AxisTiltRad, 6.8L * Degree);
  EXPECT_EQ(Sim.PoleAwayAnomalyRad, 256.3L * Degree);
  Frames(10);
  // A restart parses the same texts again: the same radians, the same frames.
  Start(0.0549L, 6.8L, 256.3L);
  EXPECT_EQ(Sim.AxisTiltRad, 6.8L * Degree);
  EXPECT_EQ(Sim.PoleAwayAnomalyRad, 256.3L * Degree);
  EXPECT_EQ(Sim.TiltMatrix, first);
  EXPECT_EQ(Sim.LoopCount, 1);
}

TEST_F(ModelTest, FramesFollowTheLatestSubStep) {
  Start(0.3L, 23.5L, 350);
  Frames(37);
  // ViewMatrix maps body to radial frame: the reference point to CurrentDirection
  // turned by -v, and ViewMatrixInv back.
  mathe::TVector radial = Sim.CurrentDirection;
  mathe::TMatrix turnBack;
  mathe::RotationZ(turnBack, -Sim.TrueAnomaly);
  mathe::Transform(turnBack, radial);
  mathe::TVector viaView = Sim.ReferenceDirection;
  mathe::Transform(Sim.ViewMatrix, viaView);
  ExpectVector(viaView, radial.X, radial.Y, radial.Z, Exact);
  mathe::Transform(Sim.ViewMatrixInv, viaView);
  ExpectVector(viaView, Sim.ReferenceDirection.X, Sim.ReferenceDirection.Y,
               Sim.ReferenceDirection.Z, Exact);
  // The body turns by M about its axis: the axis is fixed in the orbit frame.
  mathe::TVector pole;
  mathe::MakeVector(pole, 0, 0, 1);
  mathe::Transform(Sim.ViewMatrix, pole);
  mathe::TVector axisRadial = Sim.AxisVector;
  mathe::Transform(Sim.OrbitMatrixInv, axisRadial);
  ExpectVector(pole, axisRadial.X, axisRadial.Y, axisRadial.Z, Exact);
}

// ---- Loop store ------------------------------------------------------------------

// The model in a state of its own runs as the simulation's run does, and
// leaves the simulation and its world mapping alone.
TEST_F(ModelTest, TheModelRunInItsOwnStateMatchesTheRunAndTouchesNeitherItNorTheMapping) {
  Start(0.3L, 23.5L, 350);
  Frames(5);
  const sim::SimState& run = Sim;
  const graf::PenWorldState mapping = graf::PenWorld;
  sim::OrbitState last;
  sim::RunModel(0.3L, 23.5L, 350, 37, 4, false, [&](std::int64_t frame, const sim::OrbitState& s) {
    last = s;
    return frame < 37;
  });
  EXPECT_EQ(Sim.OrbitTime, 5 * 4 * 0.001L);  // untouched
  EXPECT_EQ(graf::PenWorld.ScaleX, mapping.ScaleX);
  EXPECT_EQ(graf::PenWorld.WorldLeft, mapping.WorldLeft);
  Frames(32);
  EXPECT_EQ(last.OrbitTime, run.OrbitTime);
  EXPECT_EQ(last.TrueAnomaly, run.TrueAnomaly);
  EXPECT_EQ(last.ViewMatrixInv, run.ViewMatrixInv);
  EXPECT_EQ(last.LoopCount, run.LoopCount);
  EXPECT_EQ(sim::ComputeDiscReadouts(last).TotalLibration,
            sim::ComputeDiscReadouts().TotalLibration);
}

TEST_F(ModelTest, LoopStoreFillsTo1000ThenReplacesOnlyTheLast) {
  Start(0.0549L, 6.8L, 256.3L);
  Frames(998);
  EXPECT_EQ(Sim.LoopCount, 999);
  Frames(1);
  EXPECT_EQ(Sim.LoopCount, 1000);
  const std::vector<mathe::TVector> before = Sim.LoopPoints;
  for (int f = 0; f < 3; ++f) {
    Frames(1);
    EXPECT_EQ(Sim.LoopCount, 1000);
    for (int i = 0; i < 999; ++i) ASSERT_EQ(Sim.LoopPoints[i].X, before[i].X) << "entry " << i;
    // The newest point is the sub-central point of this moment.
    mathe::TVector subCentral;
    mathe::MakeVector(subCentral, 0, -1, 0);
    mathe::Transform(Sim.ViewMatrixInv, subCentral);
    ExpectVector(Sim.LoopPoints[999], subCentral.X, subCentral.Y, subCentral.Z, 0);
  }
  EXPECT_NE(Sim.LoopPoints[999].X, before[999].X);
}

TEST_F(ModelTest, OneLoopPointPerFrameWhateverItsSubSteps) {
  Start(0.0549L, 6.8L, 256.3L);
  for (const std::int32_t steps : {0, 1, 4, 64}) {
    const std::int32_t count = Sim.LoopCount;
    const Real time = Sim.OrbitTime;
    Sim.StepsPerFrame = steps;
    Frames(1);
    EXPECT_EQ(Sim.LoopCount, count + 1) << steps << " sub-steps";
    EXPECT_NEAR(Sim.OrbitTime, time + steps * 0.001L, Exact) << steps << " sub-steps";
  }
}

// ---- Kepler propagation ------------------------------------------------------------

TEST_F(ModelTest, HalfAnOrbitReachesApoapsisAndAWholeOneComesBack) {
  for (const Real e : {0.0L, 0.0549L, 0.5L, 0.9L}) {
    SCOPED_TRACE(static_cast<double>(e));
    Start(e, 6.8L, 256.3L);
    Frames(125);  // 500 sub-steps: OrbitTime 0.5
    EXPECT_NEAR(Sim.OrbitTime, 0.5L, Exact);
    EXPECT_NEAR(Sim.MeanAnomaly, Pi, Exact);
    EXPECT_NEAR(Sim.EccentricAnomaly, Pi, Solved);
    EXPECT_NEAR(std::fabs(Sim.TrueAnomaly), Pi, Apoapsis);
    EXPECT_NEAR(Sim.Radius, 1 + e, Solved);
    EXPECT_NEAR(Sim.BodyX, -1, Solved);
    EXPECT_NEAR(Sim.BodyY, 0, Apoapsis);
    EXPECT_EQ(Sim.MeanAnomalyText, " 180.0");
    Frames(125);
    EXPECT_NEAR(Sim.MeanAnomaly, 2 * Pi, Exact);
    EXPECT_NEAR(Sim.TrueAnomaly, 0, Solved);
    EXPECT_NEAR(Sim.BodyX, 1, Solved);
    EXPECT_NEAR(Sim.Radius, 1 - e, Solved);
    EXPECT_EQ(Sim.MeanAnomalyText, " 360.0");  // not reduced to one turn
    Frames(250);
    EXPECT_EQ(Sim.MeanAnomalyText, " 720.0");
  }
}

TEST_F(ModelTest, EverySubStepSolvesKeplersEquation) {
  for (const Real e : {0.0549L, 0.9L, 0.99999L, 0.9999999L}) {
    SCOPED_TRACE(static_cast<double>(e));
    Start(e, 6.8L, 256.3L);
    for (int i = 0; i < 1500; ++i) {
      sim::AdvanceSubStep();
      const Real E = Sim.EccentricAnomaly;
      ASSERT_NEAR(E - e * std::sin(E), Sim.MeanAnomaly, Solved) << "sub-step " << i;
      // The same point of the ellipse from E and from v.
      ASSERT_NEAR(Sim.Radius, 1 - e * std::cos(E), Solved) << "sub-step " << i;
      ASSERT_GT(Sim.TrueAnomaly, -Pi);
      ASSERT_LT(Sim.TrueAnomaly, Pi);
      ASSERT_NEAR(Sim.ApparentRadius, Sim.DiscScale * (1 - e) / Sim.Radius, 1e-12);
    }
  }
}

TEST_F(ModelTest, UsualEccentricitiesKeepThePlainNewtonRoots) {
  // Up to e = 0.99 the bracket never has to step in: every root is the one
  // unguarded Newton's method finds from the previous root, so the tables
  // made before stay as they were.
  for (const Real e : {0.0L, 0.0167L, 0.0549L, 0.5L, 0.9L, 0.99L}) {
    SCOPED_TRACE(static_cast<double>(e));
    Start(e, 6.8L, 256.3L);
    for (int i = 0; i < 3000; ++i) {
      const Real previous = Sim.EccentricAnomaly;
      sim::AdvanceSubStep();
      const Real plain = mathe::NewtonSolve(sim::KeplerFunction, sim::KeplerDerivative,
                                            sim::NewtonStepLimit, previous, sim::NewtonTolerance);
      ASSERT_NEAR(Sim.EccentricAnomaly, plain, 1e-12L * Degree) << "sub-step " << i;
    }
  }
}

TEST_F(ModelTest, NearlyParabolicOrbitComesBackToPeriapsisEveryOrbit) {
  // At periapsis the slope of Kepler's equation is 1 - e = 1e-7: a plain
  // Newton step from the previous root went astray there.
  const Real e = 0.9999999L;
  Start(e, 6.8L, 256.3L);
  for (int orbit = 1; orbit <= 1000; ++orbit) {
    SubSteps(1000);
    const Real turn = 2 * Pi * orbit;
    ASSERT_NEAR(Sim.MeanAnomaly, turn, 1e-9L * Degree) << "orbit " << orbit;
    const Real E = Sim.EccentricAnomaly;
    ASSERT_NEAR(E - e * std::sin(E), Sim.MeanAnomaly, Solved) << "orbit " << orbit;
    // The summed orbit time drifts by 1e-12 periods in a thousand orbits, and
    // at periapsis v runs 4e10 times faster than M: the position is the check.
    ASSERT_NEAR(Sim.BodyX, 1, 1e-7L) << "orbit " << orbit;
    ASSERT_NEAR(Sim.BodyY, 0, 1e-7L) << "orbit " << orbit;
    ASSERT_NEAR(Sim.Radius, 1 - e, 1e-7L) << "orbit " << orbit;
  }
}

TEST_F(ModelTest, CircularOrbitKeepsAllAnomaliesTogether) {
  Start(0, 6.8L, 256.3L);
  for (int i = 0; i < 1500; ++i) {
    sim::AdvanceSubStep();
    ASSERT_NEAR(Sim.EccentricAnomaly, Sim.MeanAnomaly, Exact) << "sub-step " << i;
    // v is M brought into (-pi, pi); at apoapsis SafeTan's cap shows.
    const bool apoapsis = std::fabs(std::fabs(std::remainder(Sim.MeanAnomaly, 2 * Pi)) - Pi) < 1e-3;
    ASSERT_NEAR(std::remainder(Sim.TrueAnomaly - Sim.MeanAnomaly, 2 * Pi), 0,
                apoapsis ? Apoapsis : 1e-12L)
        << "sub-step " << i;
    ASSERT_EQ(Sim.Radius, 1) << "sub-step " << i;
  }
}

TEST_F(ModelTest, BackwardsTheBodyRunsClockwise) {
  Start(0.0549L, 6.8L, 256.3L);
  Sim.Direction = -1;
  Real previousY = 0;
  for (int f = 0; f < 25; ++f) {
    Frames(1);
    EXPECT_LT(Sim.MeanAnomaly, 0);
    EXPECT_LT(Sim.EccentricAnomaly, 0);
    EXPECT_LT(Sim.TrueAnomaly, 0);
    EXPECT_LT(Sim.BodyY, previousY);  // from periapsis (1, 0) downwards: clockwise
    EXPECT_GT(Sim.BodyScreenY, Sim.CentralScreenY);
    previousY = Sim.BodyY;
  }
  EXPECT_EQ(Sim.MeanAnomalyText, " -36.0");
}

// ---- Disc read-outs ------------------------------------------------------------------

TEST_F(ModelTest, AtTheStartTheReferencePointIsTheDiscCentre) {
  Start(0.0549L, 6.8L, 256.3L);
  ExpectVector(sim::ReferenceInRadialFrame(), 0, -1, 0, Exact);
  const sim::DiscReadouts r = sim::ComputeDiscReadouts();
  EXPECT_NEAR(r.TotalLibration, 0, 1e-9);
  EXPECT_EQ(sim::FormatAngle(r.TotalLibration), "   0.0");
  EXPECT_NEAR(r.CentreLongitude, 0, Exact);
}

struct PositionAngleCase {
  Real tilt, pole;  // [degrees]
  Real degrees;     // expected position angle at the start
};

TEST_F(ModelTest, PositionAngleCountsFromDiscUpTowardsRight) {
  const PositionAngleCase cases[] = {
      {0, 256.3L, 0},  // upright axis
      {90, 90, 270},   // axis (-1, 0, 0): to the disc's left
      {90, 270, 90},   // to the right
      {45, 90, 315},   // up and to the left
      {30, 270, 30},
  };
  for (const PositionAngleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tilt " << double(c.tilt) << " pole " << double(c.pole));
    Start(0.0549L, c.tilt, c.pole);
    const Real pa = sim::ComputeDiscReadouts().PositionAngle;
    EXPECT_NEAR(pa / Degree, c.degrees, 1e-9);
    EXPECT_GE(pa, 0);
    EXPECT_LT(pa, 2 * Pi);
  }
}

TEST_F(ModelTest, UprightAxisReadsZeroPositionAngleAllOrbitLong) {
  Start(0.0549L, 0, 256.3L);
  for (int f = 0; f < 250; ++f) {
    Frames(1);
    ASSERT_EQ(sim::FormatAngle(sim::ComputeDiscReadouts().PositionAngle), "   0.0") << f;
  }
}

TEST_F(ModelTest, UprightAxisLibratesInLongitudeOnly) {
  // With the axis upright the sub-central point lies on the equator at
  // longitude v - M (the equation of the centre), and G is |v - M|.
  for (const std::int32_t direction : {1, -1}) {
    SCOPED_TRACE(direction);
    Start(0.0549L, 0, 256.3L);
    Sim.Direction = direction;
    for (int f = 0; f < 250; ++f) {
      Frames(1);
      const sim::DiscReadouts r = sim::ComputeDiscReadouts();
      const Real offset = std::remainder(Sim.TrueAnomaly - Sim.MeanAnomaly, 2 * Pi);
      ASSERT_NEAR(r.CentreLatitude, 0, Exact);
      ASSERT_NEAR(std::remainder(r.CentreLongitude - offset, 2 * Pi), 0, 1e-12) << f;
      ASSERT_NEAR(r.TotalLibration, std::fabs(offset), 1e-9) << f;
      ASSERT_GE(r.CentreLongitude, 0);
      ASSERT_LT(r.CentreLongitude, 2 * Pi);
    }
  }
}

TEST_F(ModelTest, LongitudeJustBelowZeroReadsJustUnder360) {
  Start(0.0549L, 0, 256.3L);
  Sim.Direction = -1;
  Frames(25);  // M = -36 degrees: v - M is about -3.7 degrees
  const sim::DiscReadouts r = sim::ComputeDiscReadouts();
  EXPECT_GT(r.CentreLongitude / Degree, 355);
  EXPECT_LT(r.CentreLongitude / Degree, 360);
  EXPECT_EQ(sim::FormatAngle(r.CentreLongitude).substr(0, 4), " 356");
}

TEST_F(ModelTest, LatitudeLibrationReachesTheAxisTilt) {
  // On a circular orbit the sub-central point's latitude swings between -t and t.
  Start(0, 6.8L, 256.3L);
  Real north = -1, south = 1;
  for (int f = 0; f < 250; ++f) {
    Frames(1);
    const Real b = sim::ComputeDiscReadouts().CentreLatitude;
    north = std::max(north, b);
    south = std::min(south, b);
  }
  EXPECT_NEAR(north / Degree, 6.8, 0.01);
  EXPECT_NEAR(south / Degree, -6.8, 0.01);
}

TEST_F(ModelTest, TotalLibrationIsTheAngleFromReferencePointToDiscCentre) {
  Start(0.0549L, 6.8L, 256.3L);
  for (int f = 0; f < 250; f += 10) {
    Frames(10);
    const mathe::TVector d = sim::ReferenceInRadialFrame();
    // The disc centre is (0, -1, 0) of the radial frame.
    ASSERT_NEAR(sim::ComputeDiscReadouts().TotalLibration, std::acos(-d.Y), 1e-9) << f;
  }
}

TEST_F(ModelTest, DiscCentreAtAPoleReadsNumbers) {
  Start(0.0549L, 6.8L, 256.3L);
  // A rotation that takes the radial (0, -1, 0) to the body's north pole.
  Sim.ViewMatrixInv = {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}};
  Sim.ViewMatrix = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}};
  const sim::DiscReadouts r = sim::ComputeDiscReadouts();
  EXPECT_EQ(r.CentreLongitude, 0);
  EXPECT_NEAR(r.CentreLatitude, Pi / 2, Exact);
  for (const Real value :
       {r.PositionAngle, r.CentreLongitude, r.CentreLatitude, r.TotalLibration}) {
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_EQ(sim::FormatAngle(value).find("nan"), std::string::npos);
  }
  EXPECT_EQ(sim::FormatAngle(r.CentreLatitude), "  90.0");
}

TEST(AngularDistance, IsTheGreatCircleAngle) {
  struct Case {
    Real lon1, lat1, lon2, lat2, expected;  // [rad]
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0},
      {3 * Pi / 2, 0, 3 * Pi / 2, 0, 0},  // the same direction: 0, not NaN
      {0, 0, Pi / 2, 0, Pi / 2},
      {0, 0, Pi, 0, Pi},
      {1, Pi / 2, 2, -Pi / 2, Pi},         // pole to pole
      {0, 0, 0, Pi / 3, Pi / 3},           // along a meridian
      {Pi / 4, 0, 2 * Pi + Pi / 4, 0, 0},  // longitudes a turn apart
  };
  for (const Case& c : cases)
    EXPECT_NEAR(sim::AngularDistance(c.lon1, c.lat1, c.lon2, c.lat2), c.expected, 1e-9)
        << double(c.lon1) << ", " << double(c.lat1) << " to " << double(c.lon2) << ", "
        << double(c.lat2);
}

}  // namespace
