// SPDX-License-Identifier: GPL-3.0-or-later
// Mathe: angle functions, Newton solver, vectors and rotation matrices.
// Every intermediate is a Real and goes through the long double overloads,
// so nothing is rounded to double on the way.
#include "math/Mathe.h"

#include <cmath>
#include <numbers>

namespace mathe {

// ---- Constants ----

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kHalfPi = kPi / 2;
constexpr Real kTwoPi = 2 * kPi;

constexpr Real kPoleCosine = 1e-7L;  // below this |cos x| the tangent is capped
constexpr Real kPoleTangent = 1e7L;

}  // namespace

// ---- Angles ----

Real SafeTan(Real x) {
  const Real c = std::cos(x);
  if (std::fabs(c) < kPoleCosine) {
    // Sign of the cosine alone: just above -pi/2 gives +1e7.
    return c >= 0 ? kPoleTangent : -kPoleTangent;
  }
  return std::sin(x) / c;
}

Real ArcCosine(Real x) {
  // Rounding can push a sum of products of sines and cosines just past 1.
  if (x > 1) x = 1;
  if (x < -1) x = -1;
  if (x > 0) return std::atan(std::sqrt(1 / (x * x) - 1));
  if (x == 0) return kHalfPi;
  return kPi - std::atan(std::sqrt(1 / (x * x) - 1));
}

Real PolarAngle(Real y, Real x) {
  if (y == 0 && x == 0) return 0;
  const Real ay = std::fabs(y);
  const Real ax = std::fabs(x);
  // Keep the quotient at most 1, where the arctangent is best conditioned.
  Real t = ay < ax ? std::atan(ay / ax) : kHalfPi - std::atan(ax / ay);
  if (x < 0) t = kPi - t;
  if (y < 0) t = -t;  // y == -0 counts as non-negative: the negative abscissa gives +pi
  return t;
}

// ---- Root finding ----

Real NewtonSolve(NewtonCallback f, NewtonCallback df, int32_t maxIter, Real x0, Real tol) {
  Real x = x0;
  // f before df at every step: callers may rely on the order.
  Real fx = f(x);
  Real dfx = df(x);
  if (dfx == 0) return x;  // a flat point: no step to take
  Real xn = x - fx / dfx;
  int32_t i = 0;
  while (!(std::fabs(x - xn) <= tol) && i < maxIter) {
    ++i;
    x = xn;
    fx = f(x);
    dfx = df(x);
    if (dfx == 0) return x;
    xn = x - fx / dfx;
  }
  return xn;
}

Real NewtonSolve(NewtonCallback f, NewtonCallback df, int32_t maxIter, Real x0, Real tol, Real lo,
                 Real hi) {
  return NewtonSolve<NewtonCallback, NewtonCallback>(f, df, maxIter, x0, tol, lo, hi);
}

// ---- Vectors ----

void MakeVector(TVector& v, Real x, Real y, Real z) {
  v.X = x;
  v.Y = y;
  v.Z = z;
  v.Norm = std::sqrt((x * x + y * y) + z * z);
}

void Normalize(TVector& v) {
  // The stored length is trusted; a zero or negative one leaves the components alone.
  if (v.Norm > 0) {
    v.X = v.X / v.Norm;
    v.Y = v.Y / v.Norm;
    v.Z = v.Z / v.Norm;
  }
  v.Norm = 1;
}

void ScaleVector(TVector& v, Real s) {
  v.Norm = v.Norm * s;
  v.X = v.X * s;
  v.Y = v.Y * s;
  v.Z = v.Z * s;
  v.Norm = std::fabs(v.Norm);
}

void ToSpherical(TVector v, TVector& s) {
  // v is a copy, so s may be the caller's v.
  s.Norm = v.Norm;
  const Real equatorial = std::sqrt(v.X * v.X + v.Y * v.Y);
  if (equatorial == 0) {
    // On the third axis: a pole, and the origin rule gives longitude 0 below.
    s.Y = v.Z > 0 ? kHalfPi : (v.Z < 0 ? -kHalfPi : 0);
  } else {
    s.Y = std::atan(v.Z / equatorial);
  }
  s.X = FoldPositive(PolarAngle(v.Y, v.X), kTwoPi);
}

// ---- Matrices ----

void Transform(const TMatrix& M, TVector& v) {
  Real t[3];
  for (int i = 0; i < 3; ++i) {
    Real sum = 0;
    sum = sum + M[i][0] * v.X;
    sum = sum + M[i][1] * v.Y;
    sum = sum + M[i][2] * v.Z;
    t[i] = sum;
  }
  MakeVector(v, t[0], t[1], t[2]);
}

void RotationX(TMatrix& M, Real a) {
  const Real c = std::cos(a);
  const Real s = std::sin(a);
  M = TMatrix{};
  M[0][0] = 1;
  M[1][1] = c;
  M[1][2] = -s;
  M[2][1] = s;
  M[2][2] = c;
}

void RotationZ(TMatrix& M, Real a) {
  const Real c = std::cos(a);
  const Real s = std::sin(a);
  M = TMatrix{};
  M[0][0] = c;
  M[0][1] = -s;
  M[1][0] = s;
  M[1][1] = c;
  M[2][2] = 1;
}

void MatMul(const TMatrix& A, const TMatrix& B, TMatrix& C) {
  // Into a temporary first: the simulation multiplies in place, MatMul(R, T, T).
  TMatrix product;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      Real sum = 0;
      sum = sum + A[i][0] * B[0][j];
      sum = sum + A[i][1] * B[1][j];
      sum = sum + A[i][2] * B[2][j];
      product[i][j] = sum;
    }
  }
  C = product;
}

}  // namespace mathe
