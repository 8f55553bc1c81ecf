// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit model as a value: start, Kepler sub-step, per-frame frames and
// loop point, the model's run loop, and the disc read-outs.
#include "model/Orbit.h"

#include <cmath>

namespace sim {

namespace {

// ---- Constants ---------------------------------------------------------------

constexpr Real TwoPi = 2 * Pi;
constexpr Real SubStepTime = 0.001L;  // [orbital periods]

// ---- Internal functions ------------------------------------------------------

mathe::TVector TowardsCentralBody() {  // from the body [radial frame]
  mathe::TVector v;
  mathe::MakeVector(v, 0, -1, 0);
  return v;
}

// Distance from the central body at true anomaly v, given cos v [semi-major axes].
Real DistanceAt(const OrbitState& s, Real cosTrueAnomaly) {
  return s.SemiLatusRectum / (s.Eccentricity * cosTrueAnomaly + 1);
}

// TiltMatrix, TiltMatrixInv, ReferenceDirection and AxisVector from the two
// angles [rad]; longitude 0 of the body frame faces the central body at periapsis.
void InitTilt(OrbitState& s, Real tilt, Real poleAway) {
  using namespace mathe;
  TMatrix rxPlus, rxMinus, rzPlus, rzMinus;
  RotationX(rxPlus, tilt);
  RotationX(rxMinus, -tilt);
  RotationZ(rzPlus, poleAway);
  RotationZ(rzMinus, -poleAway);

  // Direction to the central body at periapsis, in a frame tilted with the
  // axis but not yet fixed in longitude.
  TVector w = TowardsCentralBody();
  Transform(rzMinus, w);
  Transform(rxPlus, w);
  TVector spherical{};
  ToSpherical(w, spherical);
  const Real lambda0 = spherical.X;
  TMatrix rzLambda, rzMinusLambda;
  RotationZ(rzLambda, lambda0);
  RotationZ(rzMinusLambda, -lambda0);

  MatMul(rxPlus, rzMinus, s.TiltMatrixInv);
  MatMul(rzMinusLambda, s.TiltMatrixInv, s.TiltMatrixInv);
  MatMul(rxMinus, rzLambda, s.TiltMatrix);
  MatMul(rzPlus, s.TiltMatrix, s.TiltMatrix);

  s.ReferenceDirection = TowardsCentralBody();
  Transform(s.TiltMatrixInv, s.ReferenceDirection);
  MakeVector(s.AxisVector, 0, 0, 1);
  Transform(s.TiltMatrix, s.AxisVector);
}

}  // namespace

// ---- Start ---------------------------------------------------------------------

void InitOrbit(OrbitState& s, Real eccentricity, Real axisTiltDegrees, Real poleAwayDegrees) {
  const Real e = eccentricity;
  s.Eccentricity = e;
  s.LoopCount = 0;
  s.AxisTiltRad = axisTiltDegrees * Degree;
  s.PoleAwayAnomalyRad = poleAwayDegrees * Degree;
  InitTilt(s, s.AxisTiltRad, s.PoleAwayAnomalyRad);
  s.SemiLatusRectum = (1 - e * e) * 1;
  s.Direction = +1;

  // At periapsis.
  s.FocusX = e * 1;
  s.FocusY = 0;
  s.OrbitTime = 0;
  s.MeanAnomaly = 0;
  s.EccentricAnomaly = 0;
  s.Radius = (1 - e) * 1;
  s.TrueAnomaly = 0;
  s.BodyX = s.Radius * std::cos(s.TrueAnomaly) + s.FocusX;
  s.BodyY = s.Radius * std::sin(s.TrueAnomaly) + s.FocusY;

  UpdateFrames(s);
  AppendLoopPoint(s);
}

// ---- Stepping ------------------------------------------------------------------

Real KeplerFunction(const OrbitState& s, Real E) {
  return s.Eccentricity * std::sin(E) + s.MeanAnomaly - E;
}

Real KeplerDerivative(const OrbitState& s, Real E) {
  return s.Eccentricity * std::cos(E) - 1;
}

void SolveKepler(OrbitState& s) {
  // Near periapsis at e close to 1 the slope 1 - e cos E is tiny and a plain
  // Newton step from the previous root would fly off; the bracket catches it.
  const Real M = s.MeanAnomaly;
  s.EccentricAnomaly =
      mathe::NewtonSolve([&s](Real& E) { return KeplerFunction(s, E); },
                         [&s](Real& E) { return KeplerDerivative(s, E); }, NewtonStepLimit,
                         s.EccentricAnomaly, NewtonTolerance, M - 1, M + 1);
}

void AdvanceSubStep(OrbitState& s) {
  const Real e = s.Eccentricity;
  s.OrbitTime = static_cast<Real>(s.Direction) * SubStepTime + s.OrbitTime;
  s.MeanAnomaly = TwoPi * s.OrbitTime;
  // Started from the previous sub-step's root, a thousandth of an orbit away.
  SolveKepler(s);
  // The plain arctangent keeps v in (-pi, pi) however many turns E has made.
  s.TrueAnomaly =
      2 * std::atan(std::sqrt((1 + e) / (1 - e)) * mathe::SafeTan(s.EccentricAnomaly * 0.5L));
  const Real cosV = std::cos(s.TrueAnomaly);
  s.Radius = DistanceAt(s, cosV);
  s.PrevBodyX = s.BodyX;
  s.PrevBodyY = s.BodyY;
  s.BodyX = s.Radius * cosV + s.FocusX;
  s.BodyY = s.Radius * std::sin(s.TrueAnomaly) + s.FocusY;
}

Real DistanceAtTrueAnomaly(const OrbitState& s) {
  return DistanceAt(s, std::cos(s.TrueAnomaly));
}

void UpdateFrames(OrbitState& s) {
  using namespace mathe;
  RotationZ(s.OrbitMatrix, s.TrueAnomaly);
  RotationZ(s.OrbitMatrixInv, -s.TrueAnomaly);
  RotationZ(s.SpinMatrix, s.MeanAnomaly);
  RotationZ(s.SpinMatrixInv, -s.MeanAnomaly);
  MatMul(s.TiltMatrix, s.SpinMatrix, s.ViewMatrix);  // body -> orbit frame for now
  s.CurrentDirection = s.ReferenceDirection;
  Transform(s.ViewMatrix, s.CurrentDirection);
  MatMul(s.OrbitMatrixInv, s.ViewMatrix, s.ViewMatrix);  // body -> radial frame
  MatMul(s.TiltMatrixInv, s.OrbitMatrix, s.ViewMatrixInv);
  MatMul(s.SpinMatrixInv, s.ViewMatrixInv, s.ViewMatrixInv);
}

void AppendLoopPoint(OrbitState& s) {
  // The start-up provides the store; a caller that did not gets it here.
  if (s.LoopPoints.size() < LoopCapacity) s.LoopPoints.resize(LoopCapacity);
  if (s.LoopCount < LoopCapacity) ++s.LoopCount;
  mathe::TVector& point = s.LoopPoints[s.LoopCount - 1];
  point = TowardsCentralBody();
  mathe::Transform(s.ViewMatrixInv, point);
}

void Advance(OrbitState& s, std::int32_t subSteps) {
  for (std::int32_t i = 0; i < subSteps; ++i) AdvanceSubStep(s);
  UpdateFrames(s);
  AppendLoopPoint(s);
}

void RunModel(Real eccentricity, Real axisTiltDegrees, Real poleAwayDegrees, std::int64_t frames,
              std::int64_t steps, bool backwards,
              const std::function<bool(std::int64_t frame, const OrbitState& s)>& visit) {
  OrbitState s;
  s.LoopPoints.assign(LoopCapacity, mathe::TVector{});
  InitOrbit(s, eccentricity, axisTiltDegrees, poleAwayDegrees);
  if (backwards) s.Direction = -1;
  if (!visit(0, s)) return;
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    Advance(s, static_cast<std::int32_t>(steps));
    if (!visit(frame, s)) return;
  }
}

// ---- Disc read-outs ------------------------------------------------------------

mathe::TVector ReferenceInRadialFrame(const OrbitState& s) {
  mathe::TVector d = s.ReferenceDirection;
  mathe::Transform(s.ViewMatrix, d);
  return d;
}

Real LongitudeLibrationDegrees(const DiscReadouts& r) {
  return mathe::FoldSigned(r.CentreLongitude / Degree, Real(360));
}

DiscReadouts ComputeDiscReadouts(const OrbitState& s) {
  using namespace mathe;
  DiscReadouts r{};
  TVector axis = s.AxisVector;
  Transform(s.OrbitMatrixInv, axis);  // radial frame: X right, Z up on the disc
  r.PositionAngle = FoldPositive(PolarAngle(axis.X, axis.Z), TwoPi);

  TVector centre = TowardsCentralBody();
  Transform(s.ViewMatrixInv, centre);  // body-frame point at the disc centre
  TVector spherical{};
  ToSpherical(centre, spherical);
  r.CentreLongitude = spherical.X;
  r.CentreLatitude = spherical.Y;

  // (0, -1, 0) of the radial frame is longitude 3 pi / 2, latitude 0.
  ToSpherical(ReferenceInRadialFrame(s), spherical);
  r.TotalLibration = AngularDistance(3 * Pi / 2, 0, spherical.X, spherical.Y);
  return r;
}

Real AngularDistance(Real longitude1, Real latitude1, Real longitude2, Real latitude2) {
  // Spherical law of cosines.
  return mathe::ArcCosine(std::sin(latitude1) * std::sin(latitude2) +
                          std::cos(latitude1) * std::cos(latitude2) *
                              std::cos(longitude1 - longitude2));
}

}  // namespace sim
