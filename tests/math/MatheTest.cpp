// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of Mathe: angle functions, Newton solver, vectors and matrices.
// Reference values are exact trigonometric values (pi/3, pi/4, ...) or
// integer arithmetic that the 80-bit type carries without rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "math/Mathe.h"

using namespace mathe;

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kRoundingTol = 1e-17L;  // a few units in the last place of a Real near 1

std::string Show(Real x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.21Lg", x);
  return buf;
}

::testing::AssertionResult Near(Real actual, Real expected, Real tol = kRoundingTol) {
  if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Show(actual) << " is not within " << Show(tol) << " of " << Show(expected);
}

::testing::AssertionResult Same(const TVector& actual, const TVector& expected,
                                Real tol = kRoundingTol) {
  for (auto [a, e, name] :
       {std::tuple{actual.Norm, expected.Norm, "Norm"}, std::tuple{actual.X, expected.X, "X"},
        std::tuple{actual.Y, expected.Y, "Y"}, std::tuple{actual.Z, expected.Z, "Z"}}) {
    if (auto r = Near(a, e, tol); !r) return r << " (field " << name << ")";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Same(const TMatrix& actual, const TMatrix& expected,
                                Real tol = kRoundingTol) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (auto r = Near(actual[i][j], expected[i][j], tol); !r)
        return r << " (element " << i << "," << j << ")";
  return ::testing::AssertionSuccess();
}

// ---- SafeTan ----

TEST(SafeTan, CapsAtPolesWithTheSignOfTheCosine) {
  // cos(pi/2 +- 5e-8) is about -+5e-8, below the cap threshold.
  const struct {
    Real x;
    Real expected;
  } cases[] = {
      {kPi / 2 - 5e-8L, 10000000},   {kPi / 2 + 5e-8L, -10000000},
      {-kPi / 2 + 5e-8L, 10000000},  // sine negative, cosine positive
      {-kPi / 2 - 5e-8L, -10000000}, {3 * kPi / 2 - 5e-8L, -10000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.x));
    EXPECT_EQ(SafeTan(c.x), c.expected);
  }
}

TEST(SafeTan, IsTheTangentAwayFromThePoles) {
  EXPECT_EQ(SafeTan(0), 0);
  EXPECT_TRUE(Near(SafeTan(kPi / 4), 1));
  EXPECT_TRUE(Near(SafeTan(-kPi / 3), -std::sqrt(3.0L)));
  // cos about 2e-7 is above the threshold: the true tangent, about 5e6, not the cap.
  const Real x = kPi / 2 - 2e-7L;
  EXPECT_TRUE(Near(SafeTan(x), std::tan(x), 1e-6L));
}

// ---- ArcCosine ----

TEST(ArcCosine, KnownValues) {
  const struct {
    Real x;
    Real expected;
  } cases[] = {
      {0, kPi / 2},
      {1, 0},
      {-1, kPi},
      {0.5L, kPi / 3},
      {-0.5L, 2 * kPi / 3},
      {std::sqrt(2.0L) / 2, kPi / 4},
      {-1e-3000L, kPi / 2},  // x*x underflows to 0; the arctangent of infinity
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.x));
    EXPECT_TRUE(Near(ArcCosine(c.x), c.expected));
  }
}

TEST(ArcCosine, ClampsJustOutsideTheInterval) {
  const Real above = std::nextafter(1.0L, 2.0L);
  const Real below = std::nextafter(-1.0L, -2.0L);
  EXPECT_EQ(ArcCosine(1), 0);
  EXPECT_EQ(ArcCosine(above), 0);
  EXPECT_EQ(ArcCosine(1 + 1e-12L), 0);
  EXPECT_EQ(ArcCosine(-1), kPi);
  EXPECT_EQ(ArcCosine(below), kPi);
  EXPECT_EQ(ArcCosine(-1 - 1e-12L), kPi);
}

TEST(ArcCosine, AgreesWithTheLibraryAcrossTheRange) {
  for (int k = -64; k <= 64; ++k) {
    const Real x = k / 64.0L;
    SCOPED_TRACE(Show(x));
    EXPECT_TRUE(Near(ArcCosine(x), std::acos(x), 4 * kRoundingTol));
  }
}

// ---- PolarAngle ----

TEST(PolarAngle, AxesOriginAndDiagonals) {
  const struct {
    Real y, x;
    Real expected;
  } cases[] = {
      {0, 0, 0},
      {-0.0L, -0.0L, 0},
      {0, 1, 0},
      {1, 0, kPi / 2},
      {0, -1, kPi},
      {-0.0L, -1, kPi},  // -0 counts as non-negative
      {-1, 0, -kPi / 2},
      {1, 1, kPi / 4},
      {-1, -1, -3 * kPi / 4},
      {1, -1, 3 * kPi / 4},
      {-1, 1, -kPi / 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.y) + ", " + Show(c.x));
    EXPECT_TRUE(Near(PolarAngle(c.y, c.x), c.expected));
  }
  EXPECT_EQ(PolarAngle(0, -1), kPi);  // +pi exactly, never -pi
}

TEST(PolarAngle, RecoversTheAngleInEveryOctant) {
  // Steps of pi/97 visit every octant; +-pi itself is covered above.
  for (int k = -96; k <= 96; ++k) {
    const Real a = kPi * k / 97;
    for (Real r : {1e-3L, 1.0L, 1e6L}) {
      SCOPED_TRACE(Show(a) + " r=" + Show(r));
      EXPECT_TRUE(Near(PolarAngle(r * std::sin(a), r * std::cos(a)), a, 4 * kRoundingTol));
    }
  }
}

TEST(Fold, BringsAnglesIntoOneTurnInAnyUnit) {
  const Real tiny = 1e-300L;
  const struct {
    Real angle, turn, positive, signedFold;
  } cases[] = {
      {0, 360, 0, 0},
      {180, 360, 180, 180},   // the upper end of (-180, 180]
      {-180, 360, 180, 180},  // the excluded lower end
      {-90, 360, 270, -90},
      {725, 360, 5, 5},
      {-725, 360, 355, -5},
      {-tiny, 360, 0, -tiny},  // rounds onto the turn: the same direction as 0
      {-tiny, 2 * kPi, 0, -tiny},
      {5 * kPi / 2, 2 * kPi, kPi / 2, kPi / 2},
      {-0.25L, 1, 0.75L, -0.25L},
      {2.5L, 1, 0.5L, 0.5L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.angle) + " in turns of " + Show(c.turn));
    EXPECT_TRUE(Near(FoldPositive(c.angle, c.turn), c.positive, kRoundingTol * c.turn));
    EXPECT_TRUE(Near(FoldSigned(c.angle, c.turn), c.signedFold, kRoundingTol * c.turn));
    EXPECT_LT(FoldPositive(c.angle, c.turn), c.turn);
  }
  // Within the signed range the value comes back unrounded, in double too.
  for (const double d : {-179.99999999999997, -1e-20, 0.1, 179.99999999999997})
    EXPECT_EQ(FoldSigned(d, 360.0), d);
}

// ---- NewtonSolve ----

// The callbacks are plain function pointers, so they log into file-level state.
struct NewtonLog {
  std::string order;  // 'f' and 'd' in call order
  std::vector<Real> fArgs, dfArgs;
};
NewtonLog newtonLog;

Real SqrtTwoF(Real& x) {
  newtonLog.order += 'f';
  newtonLog.fArgs.push_back(x);
  return x * x - 2;
}
Real SqrtTwoDf(Real& x) {
  newtonLog.order += 'd';
  newtonLog.dfArgs.push_back(x);
  return 2 * x;
}

// Constant slope: every step moves by exactly 0.25.
Real ConstantF(Real& x) {
  newtonLog.fArgs.push_back(x);
  return 1;
}
Real ConstantDf(Real& x) {
  newtonLog.dfArgs.push_back(x);
  return -4;
}

// Steps by 1 and meets a flat point at x = 2.
Real FlatAtTwoF(Real& x) {
  newtonLog.fArgs.push_back(x);
  return -1;
}
Real FlatAtTwoDf(Real& x) {
  newtonLog.dfArgs.push_back(x);
  return x == 2 ? 0 : 1;
}

Real keplerE, keplerM;
Real KeplerF(Real& E) {
  return keplerE * std::sin(E) + keplerM - E;
}
Real KeplerDf(Real& E) {
  return keplerE * std::cos(E) - 1;
}

class NewtonSolveTest : public ::testing::Test {
 protected:
  void SetUp() override { newtonLog = {}; }
};

TEST_F(NewtonSolveTest, TakesOneStepWhateverMaxIter) {
  for (int32_t maxIter : {0, -1, -1000}) {
    SCOPED_TRACE(maxIter);
    newtonLog = {};
    // Tolerance never met: only maxIter stops it. 1 - (-1)/2 = 1.5.
    EXPECT_EQ(NewtonSolve(SqrtTwoF, SqrtTwoDf, maxIter, 1, 0), 1.5L);
    EXPECT_EQ(newtonLog.order, "fd");
    EXPECT_EQ(newtonLog.fArgs, std::vector<Real>{1});
  }
}

TEST_F(NewtonSolveTest, NeverMetToleranceRunsMaxIterPlusOneSteps) {
  const Real result = NewtonSolve(SqrtTwoF, SqrtTwoDf, 1000, 1, -1);
  EXPECT_EQ(newtonLog.fArgs.size(), 1001u);
  EXPECT_EQ(newtonLog.dfArgs.size(), 1001u);
  EXPECT_TRUE(Near(result, std::sqrt(2.0L)));
}

TEST_F(NewtonSolveTest, CallsFBeforeDfAtTheCurrentIterate) {
  const Real result = NewtonSolve(SqrtTwoF, SqrtTwoDf, 3, 1, -1);
  EXPECT_EQ(newtonLog.order, "fdfdfdfd");
  EXPECT_EQ(newtonLog.fArgs, newtonLog.dfArgs);
  // Each step starts from the previous step's result: 1, 3/2, 17/12, 577/408.
  ASSERT_EQ(newtonLog.fArgs.size(), 4u);
  EXPECT_EQ(newtonLog.fArgs[1], 1.5L);
  EXPECT_TRUE(Near(newtonLog.fArgs[2], 17.0L / 12));
  EXPECT_TRUE(Near(newtonLog.fArgs[3], 577.0L / 408));
  // The result is the newest iterate, one step past the last argument.
  const Real last = newtonLog.fArgs[3];
  EXPECT_EQ(result, last - (last * last - 2) / (2 * last));
}

TEST_F(NewtonSolveTest, StopsWhenTheStepEqualsTheTolerance) {
  const struct {
    Real tol;
    size_t calls;
    Real result;
  } cases[] = {
      {0.25L, 1, 0.25L},                       // equality stops
      {std::nextafter(0.25L, 0.0L), 4, 1.0L},  // just below: runs to maxIter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.tol));
    newtonLog = {};
    EXPECT_EQ(NewtonSolve(ConstantF, ConstantDf, 3, 0, c.tol), c.result);
    EXPECT_EQ(newtonLog.fArgs.size(), c.calls);
    EXPECT_EQ(newtonLog.dfArgs.size(), c.calls);
  }
}

TEST_F(NewtonSolveTest, ReturnsTheIterateWhereTheDerivativeIsZero) {
  EXPECT_EQ(NewtonSolve(FlatAtTwoF, FlatAtTwoDf, 1000, 0, 0), 2);
  EXPECT_EQ(newtonLog.fArgs, (std::vector<Real>{0, 1, 2}));
  EXPECT_EQ(newtonLog.dfArgs, (std::vector<Real>{0, 1, 2}));

  newtonLog = {};
  EXPECT_EQ(NewtonSolve(SqrtTwoF, SqrtTwoDf, 1000, 0, 1e-9L), 0);  // flat at the start value
  EXPECT_EQ(newtonLog.order, "fd");
}

TEST_F(NewtonSolveTest, SolvesKeplersEquation) {
  // M = E - e sin E; the orbit step's tolerance of a thousandth of a degree.
  // Newton's last step of size d leaves a residual of at most (e/2) d^2.
  const Real tol = kPi / 180000;
  for (Real e : {0.0L, 0.0549L, 0.5L, 0.9L, 0.99L}) {
    for (Real M : {0.0L, 0.1L, 1.0L, 3.0L, kPi, 5.0L, -2.0L}) {
      SCOPED_TRACE("e=" + Show(e) + " M=" + Show(M));
      keplerE = e;
      keplerM = M;
      const Real E = NewtonSolve(KeplerF, KeplerDf, 1000, M, tol);
      EXPECT_TRUE(Near(E - e * std::sin(E), M, tol * tol));
    }
  }
}

// ---- NewtonSolve inside a bracket ----

// Kepler's equation M = E - e sin E by bisection alone, down to the last bit:
// an independent check of the bracketed Newton solve.
Real KeplerByBisection(Real e, Real M) {
  Real lo = M - 1, hi = M + 1;  // E - M = e sin E
  for (;;) {
    const Real mid = lo + (hi - lo) / 2;
    if (mid == lo || mid == hi) return mid;
    (mid - e * std::sin(mid) - M > 0 ? hi : lo) = mid;
  }
}

// arctan x: plain Newton from |x| > 1.39 overshoots further at every step.
Real ArcTanF(Real& x) {
  newtonLog.fArgs.push_back(x);
  return std::atan(x);
}
Real ArcTanDf(Real& x) {
  return 1 / (1 + x * x);
}

// x^3 - 1, flat at 0.
Real CubeF(Real& x) {
  newtonLog.fArgs.push_back(x);
  return x * x * x - 1;
}
Real CubeDf(Real& x) {
  return 3 * x * x;
}

TEST_F(NewtonSolveTest, BracketedTakesThePlainStepsWhileTheyStayInside) {
  const Real plain = NewtonSolve(SqrtTwoF, SqrtTwoDf, 1000, 1, 1e-12L);
  const NewtonLog plainLog = newtonLog;
  newtonLog = {};
  EXPECT_EQ(NewtonSolve(SqrtTwoF, SqrtTwoDf, 1000, 1, 1e-12L, 0, 2), plain);
  EXPECT_EQ(newtonLog.order, plainLog.order);
  EXPECT_EQ(newtonLog.fArgs, plainLog.fArgs);
}

TEST_F(NewtonSolveTest, BracketedBisectsWhereAStepWouldLeaveOrTheSlopeIsFlat) {
  const struct {
    const char* name;
    NewtonCallback f, df;
    Real x0, lo, hi, root;
  } cases[] = {
      {"arctan, overshooting", ArcTanF, ArcTanDf, 3, -2, 5, 0},
      {"arctan, start outside", ArcTanF, ArcTanDf, 20, -2, 5, 0},
      {"cube, flat start", CubeF, CubeDf, 0, -1, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newtonLog = {};
    EXPECT_TRUE(Near(NewtonSolve(c.f, c.df, 1000, c.x0, 1e-12L, c.lo, c.hi), c.root, 1e-18L));
    ASSERT_GE(newtonLog.fArgs.size(), 2u);
    for (size_t i = 1; i < newtonLog.fArgs.size(); ++i) {
      EXPECT_GE(newtonLog.fArgs[i], c.lo) << "iterate " << i;
      EXPECT_LE(newtonLog.fArgs[i], c.hi) << "iterate " << i;
    }
  }
  // Without the bracket the same arctan start runs away.
  EXPECT_FALSE(std::fabs(NewtonSolve(ArcTanF, ArcTanDf, 20, 3, 1e-12L)) < 1);
}

TEST_F(NewtonSolveTest, BracketedSolvesKeplersEquationForEveryEccentricity) {
  // From E = M near periapsis the slope 1 - e cos E is about 1 - e, and for e
  // close to 1 the plain first step lands many turns away.
  std::vector<Real> oneTurn;  // with anomalies within 1e-12 of 0 and of +-pi
  for (int i = -500; i <= 500; ++i) oneTurn.push_back(kPi * i / 500);
  for (Real d : {1e-12L, 1e-15L, 1e-300L})
    for (Real m : {-kPi + d, -d, d, kPi - d}) oneTurn.push_back(m);
  std::sort(oneTurn.begin(), oneTurn.end());
  for (Real e :
       {0.0L, 0.0167L, 0.0549L, 0.5L, 0.9L, 0.99L, 0.9999L, 0.99999L, 0.9999999L, 1 - 1e-12L}) {
    for (Real turns : {0, 1000}) {
      for (Real startOffset : {0, -1, 1}) {  // E = M and the two ends of the bracket
        SCOPED_TRACE("e=" + Show(e) + " turns=" + Show(turns) + " start M" + Show(startOffset));
        Real previous = -INFINITY;
        for (Real m : oneTurn) {
          const Real M = m + 2 * kPi * turns;
          keplerE = e;
          keplerM = M;
          // Steps a few units in the last place of M: no tighter tolerance can be met.
          const Real bound = 1e-15L * (1 + std::fabs(M));
          const Real E = NewtonSolve(KeplerF, KeplerDf, 1000, M + startOffset, bound, M - 1, M + 1);
          ASSERT_TRUE(Near(E - e * std::sin(E) - M, 0, bound)) << "M=" << Show(M);
          // The independent root, as far as the slope lets the residual pin it down.
          const Real reference = KeplerByBisection(e, M);
          ASSERT_TRUE(Near(E, reference, bound / (1 - e * std::cos(reference)))) << "M=" << Show(M);
          ASSERT_GE(E, previous) << "M=" << Show(M);
          previous = E;
        }
      }
    }
  }
}

// ---- Vectors ----

TEST(Vectors, MakeVectorStoresComponentsInOrderWithTheirLength) {
  TVector v;
  MakeVector(v, 1, 2, 2);
  EXPECT_TRUE(Same(v, {3, 1, 2, 2}, 0));
  MakeVector(v, 3, 4, 0);
  EXPECT_TRUE(Same(v, {5, 3, 4, 0}, 0));
  MakeVector(v, 0, -1, 0);
  EXPECT_TRUE(Same(v, {1, 0, -1, 0}, 0));
}

TEST(Vectors, NormalizeDividesByTheStoredNorm) {
  const struct {
    const char* name;
    TVector in, out;
  } cases[] = {
      {"3-4-5", {5, 3, 4, 0}, {1, 0.6L, 0.8L, 0}},
      {"stored norm trusted", {2, 3, 4, 0}, {1, 1.5L, 2, 0}},
      {"zero norm", {0, 3, 4, 5}, {1, 3, 4, 5}},
      {"negative norm", {-2, 3, 4, 5}, {1, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVector v = c.in;
    Normalize(v);
    EXPECT_TRUE(Same(v, c.out));
  }
}

TEST(Vectors, ScaleVectorKeepsTheNormPositive) {
  const struct {
    TVector in;
    Real s;
    TVector out;
  } cases[] = {
      {{1, 1, 0, 0}, -2, {2, -2, 0, 0}},
      {{3, 1, 2, 2}, 0.5L, {1.5L, 0.5L, 1, 1}},
      {{3, 1, 2, 2}, -1, {3, -1, -2, -2}},
      {{3, 1, 2, 2}, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.s));
    TVector v = c.in;
    ScaleVector(v, c.s);
    EXPECT_TRUE(Same(v, c.out, 0));
  }
}

TEST(Vectors, ToSphericalGivesLengthLongitudeLatitude) {
  const Real sqrt3 = std::sqrt(3.0L);
  const struct {
    const char* name;
    TVector in;
    Real norm, longitude, latitude;
  } cases[] = {
      {"+X", {1, 1, 0, 0}, 1, 0, 0},
      {"+Y", {1, 0, 1, 0}, 1, kPi / 2, 0},
      {"-Y", {1, 0, -1, 0}, 1, 3 * kPi / 2, 0},
      {"-X", {1, -1, 0, 0}, 1, kPi, 0},
      {"-X up", {2, -1, 0, sqrt3}, 2, kPi, kPi / 3},
      {"below the equator", {2, 1, -1, -std::sqrt(2.0L)}, 2, 7 * kPi / 4, -kPi / 4},
      {"stored norm copied", {7, 1, 0, 0}, 7, 0, 0},
      {"north pole", {5, 0, 0, 5}, 5, 0, kPi / 2},
      {"south pole", {5, 0, 0, -5}, 5, 0, -kPi / 2},
      {"origin", {0, 0, 0, 0}, 0, 0, 0},
      // -1e-30 + 2pi rounds to 2pi, which must read as 0.
      {"just below +X", {1, 1, -1e-30L, 0}, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVector s;
    s.Z = 42;
    ToSpherical(c.in, s);
    EXPECT_TRUE(Same(s, {c.norm, c.longitude, c.latitude, 42}));
    EXPECT_GE(s.X, 0);
    EXPECT_LT(s.X, 2 * kPi);
  }
}

TEST(Vectors, ToSphericalInPlace) {
  TVector v{2, -1, 0, std::sqrt(3.0L)};
  ToSpherical(v, v);
  EXPECT_TRUE(Same(v, {2, kPi, kPi / 3, std::sqrt(3.0L)}));
}

TEST(Vectors, ToSphericalLongitudeStaysBelowTwoPi) {
  for (int k = -97; k <= 97; ++k) {
    const Real a = kPi * k / 97;
    TVector v;
    MakeVector(v, std::cos(a), std::sin(a), 0.5L);
    TVector s;
    ToSpherical(v, s);
    SCOPED_TRACE(Show(a));
    EXPECT_GE(s.X, 0);
    EXPECT_LT(s.X, 2 * kPi);
    EXPECT_TRUE(Near(s.X, a < 0 ? a + 2 * kPi : a, 8 * kRoundingTol));
    EXPECT_TRUE(Near(s.Y, std::atan(0.5L)));
  }
}

// ---- Matrices ----

// Integer entries: products and sums are exact, so tests compare exactly.
const TMatrix kA = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
const TMatrix kB = {{{2, 0, -1}, {1, 3, 0}, {0, -2, 4}}};
const TMatrix kAB = {{{4, 0, 11}, {13, 3, 20}, {22, 4, 33}}};

TEST(Matrices, TransformTakesRowsTimesTheColumnInPlace) {
  TVector v;
  MakeVector(v, 1, 0, 0);
  Transform(kA, v);  // first column
  EXPECT_TRUE(Same(v, {std::sqrt(66.0L), 1, 4, 7}));

  MakeVector(v, 1, 2, 3);
  Transform(kA, v);  // every sum uses the old components
  EXPECT_TRUE(Same(v, {std::sqrt(14.0L * 14 + 32 * 32 + 53 * 53), 14, 32, 53}));
}

TEST(Matrices, RotationsFillEveryElement) {
  const Real a = 0.3L;
  const Real c = std::cos(a), s = std::sin(a);
  TMatrix M;
  for (auto& row : M) row.fill(9);
  RotationX(M, a);
  EXPECT_TRUE(Same(M, {{{1, 0, 0}, {0, c, -s}, {0, s, c}}}, 0));
  for (auto& row : M) row.fill(9);
  RotationZ(M, a);
  EXPECT_TRUE(Same(M, {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}}, 0));
}

TEST(Matrices, RotationsAreRightHanded) {
  const struct {
    const char* name;
    void (*rotation)(TMatrix&, Real);
    TVector from, to;
  } cases[] = {
      {"Z: +X to +Y", RotationZ, {1, 1, 0, 0}, {1, 0, 1, 0}},
      {"Z: +Y to -X", RotationZ, {1, 0, 1, 0}, {1, -1, 0, 0}},
      {"X: +Y to +Z", RotationX, {1, 0, 1, 0}, {1, 0, 0, 1}},
      {"X: +Z to -Y", RotationX, {1, 0, 0, 1}, {1, 0, -1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMatrix M;
    c.rotation(M, kPi / 2);
    TVector v = c.from;
    Transform(M, v);
    EXPECT_TRUE(Same(v, c.to));
  }
}

TEST(Matrices, MatMulMayWriteIntoEitherInput) {
  TMatrix C{};
  MatMul(kA, kB, C);
  EXPECT_EQ(C, kAB);

  TMatrix A = kA;
  MatMul(A, kB, A);
  EXPECT_EQ(A, kAB);

  TMatrix B = kB;
  MatMul(kA, B, B);
  EXPECT_EQ(B, kAB);

  TMatrix M = kA;
  MatMul(M, M, M);  // both inputs and the output one variable
  TMatrix square;
  MatMul(kA, kA, square);
  EXPECT_EQ(M, square);
}

TEST(Matrices, InAProductTheRightFactorActsFirst) {
  TVector viaProduct, stepwise;
  MakeVector(viaProduct, 1, -2, 3);
  MakeVector(stepwise, 1, -2, 3);
  Transform(kAB, viaProduct);
  Transform(kB, stepwise);
  Transform(kA, stepwise);
  EXPECT_TRUE(Same(viaProduct, stepwise, 0));
}

TEST(Matrices, OppositeRotationsCancel) {
  for (Real a : {0.3L, 1.0L, 2.5L, -4.0L}) {
    SCOPED_TRACE(Show(a));
    TMatrix forward, back, product;
    RotationZ(forward, a);
    RotationZ(back, -a);
    MatMul(forward, back, product);
    EXPECT_TRUE(Same(product, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
    RotationX(forward, a);
    RotationX(back, -a);
    MatMul(forward, back, product);
    EXPECT_TRUE(Same(product, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
  }
}

// ---- DegreeSign ----

TEST(DegreeSign, IsWindows1252Code176) {
  EXPECT_EQ(static_cast<unsigned char>(DegreeSign), 176);
}

}  // namespace
