// SPDX-License-Identifier: GPL-3.0-or-later
// Mathe: angle functions, a Newton solver, vectors that carry their length,
// and 3x3 rotation matrices. Standard library only; the one variable is DegreeSign.
//
// Conventions: angles in radians; right-handed axes. A TMatrix is stored row
// by row, M[i][j] = row i, column j, and acts on a vector as a column
// (X, Y, Z). In a product A*B applied to a vector, B acts first.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>

using Real = long double;  // 80-bit extended on x86

namespace mathe {

// ---- Types ----

struct TVector {
  Real Norm;  // stored length; ToSpherical puts length, longitude, latitude in Norm, X, Y
  Real X;
  Real Y;
  Real Z;
};

using TMatrix = std::array<std::array<Real, 3>, 3>;  // [row][column]

// Receives the current iterate, reads it without changing it.
using NewtonCallback = Real (*)(Real& x);

// ---- Module variable ----

inline char DegreeSign = '\xB0';  // degree sign in Windows-1252

// ---- Angles ----

Real SafeTan(Real x);             // tan x; +-1e7 (sign of cos x) when |cos x| < 1e-7
Real ArcCosine(Real x);           // in [0, pi]; x just outside [-1, 1] is clamped
Real PolarAngle(Real y, Real x);  // atan2 order, in (-pi, pi]; 0 at the origin

// An angle folded into one turn, for any unit: turn is 2 pi, 360 or 1.
template <std::floating_point T>
T FoldPositive(T angle, T turn);  // into [0, turn); a fold that rounds onto turn gives 0
template <std::floating_point T>
T FoldSigned(T angle, T turn);  // into (-turn / 2, turn / 2]; exact within that range

// ---- Root finding ----

// Newton steps from x0 until two iterates are within tol or maxIter extra
// steps are taken; returns the newest iterate (the current one if df is 0).
Real NewtonSolve(NewtonCallback f, NewtonCallback df, int32_t maxIter, Real x0, Real tol);

// The same steps for an f with one root in [lo, hi] and no flat point there,
// kept inside the bracket: each iterate in it narrows it by the sign of f, and
// a step that would leave it by more than tol, or a flat point, bisects it
// instead. Only a Newton step meets the tolerance; a bracket bisected down to
// adjacent numbers ends the solve too. Steps and callback order as above.
Real NewtonSolve(NewtonCallback f, NewtonCallback df, int32_t maxIter, Real x0, Real tol, Real lo,
                 Real hi);
// The same for callbacks that carry what they need (a state passed in).
template <class F, class DF>
Real NewtonSolve(const F& f, const DF& df, int32_t maxIter, Real x0, Real tol, Real lo, Real hi);

// ---- Vectors ----

void MakeVector(TVector& v, Real x, Real y, Real z);  // components and their length
void Normalize(TVector& v);                           // divide by the stored Norm; Norm := 1
void ScaleVector(TVector& v, Real s);                 // all four fields times s; Norm stays >= 0
void ToSpherical(TVector v, TVector& s);  // s := (length, longitude [0, 2pi), latitude); s.Z kept

// ---- Matrices ----

void Transform(const TMatrix& M, TVector& v);                 // v := M*v, Norm recomputed
void RotationX(TMatrix& M, Real a);                           // about the first axis, +Y towards +Z
void RotationZ(TMatrix& M, Real a);                           // about the third axis, +X towards +Y
void MatMul(const TMatrix& A, const TMatrix& B, TMatrix& C);  // C := A*B; C may be A or B

// ---- Templates ----

template <std::floating_point T>
T FoldPositive(T angle, T turn) {
  T r = std::fmod(angle, turn);  // exact, with the sign of angle
  if (r < 0) {
    r = r + turn;
    if (r == turn) r = 0;  // a tiny negative angle is the same direction as 0
  }
  return r;
}

template <std::floating_point T>
T FoldSigned(T angle, T turn) {
  T r = std::fmod(angle, turn);
  if (r > turn / 2) {
    r = r - turn;
  } else if (r <= -turn / 2) {
    r = r + turn;
  }
  return r;
}

template <class F, class DF>
Real NewtonSolve(const F& f, const DF& df, int32_t maxIter, Real x0, Real tol, Real lo, Real hi) {
  Real xn = x0;
  for (int32_t i = 0;; ++i) {
    Real x = xn;  // the callbacks take it by reference
    const Real fx = f(x);
    const Real dfx = df(x);
    // A start outside the bracket says nothing about it.
    if (lo <= x && x <= hi && dfx != 0) {
      if ((fx > 0) == (dfx > 0)) {
        hi = x;  // past the root
      } else {
        lo = x;
      }
    }
    bool bisected = dfx == 0;
    if (!bisected) {
      xn = x - fx / dfx;
      // Up to tol beyond an end is inside: near the root the sign of f is rounding
      // and may have put that end on the wrong side. NaN fails both and bisects.
      bisected = !(lo - tol <= xn && xn <= hi + tol);
    }
    if (bisected) {
      xn = lo + (hi - lo) / 2;
      if (xn == lo || xn == hi) return xn;  // no number left between the ends
    } else if (std::fabs(x - xn) <= tol) {
      return xn;
    }
    if (i >= maxIter) return xn;
  }
}

}  // namespace mathe
