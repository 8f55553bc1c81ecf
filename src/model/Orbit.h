// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit model as a value: the state of a body on its Kepler ellipse,
// turning once per orbit about a tilted axis, its stepping, and the read-outs
// of its disc, all as functions of a state passed in. The simulation keeps
// its one instance (Sim); the read-out table and the charts make their own.
// Mathematics only: no canvas, no world mapping.
//
// Units: lengths in semi-major axes, time in orbital periods, angles in
// radians (degrees only where a name says so).
// Frames: orbit frame (Z north of the orbital plane, Y from the central body
// to periapsis), radial frame (orbit frame turned by the true anomaly, Y to
// the body), body frame (Z the rotation axis, longitude 0 the reference
// point). ViewMatrix maps body to radial frame, ViewMatrixInv back.
#pragma once

#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "math/Mathe.h"

namespace sim {

// ---- State ---------------------------------------------------------------

struct OrbitState {
  // Parameters
  Real Eccentricity = 0;        // e, 0 <= e < 1
  Real AxisTiltRad = 0;         // the axis against the orbit's normal [rad]
  Real PoleAwayAnomalyRad = 0;  // true anomaly where the north pole points away [rad]

  // Orbit state
  Real SemiLatusRectum = 0;           // 1 - e^2 [semi-major axes]
  Real FocusX = 0, FocusY = 0;        // central body [world]
  std::int32_t Direction = 0;         // +1 forwards, -1 backwards in time
  Real OrbitTime = 0;                 // [orbital periods], not reduced
  Real MeanAnomaly = 0;               // M = 2 pi OrbitTime [rad], not reduced; also the body's turn
  Real EccentricAnomaly = 0;          // E [rad], follows M
  Real TrueAnomaly = 0;               // v [rad], in (-pi, pi)
  Real Radius = 0;                    // r [semi-major axes]
  Real BodyX = 0, BodyY = 0;          // body [world]
  Real PrevBodyX = 0, PrevBodyY = 0;  // start of the next trail segment [world]

  // Frames and directions
  mathe::TMatrix TiltMatrix{}, TiltMatrixInv{};    // body frame at M = 0 <-> orbit frame
  mathe::TVector AxisVector{};                     // north pole [orbit frame]
  mathe::TVector ReferenceDirection{};             // reference point [body frame]
  mathe::TMatrix SpinMatrix{}, SpinMatrixInv{};    // RotationZ(+-M)
  mathe::TMatrix OrbitMatrix{}, OrbitMatrixInv{};  // RotationZ(+-v)
  mathe::TMatrix ViewMatrix{}, ViewMatrixInv{};    // body <-> radial frame
  mathe::TVector CurrentDirection{};               // reference point [orbit frame]
  std::int32_t LoopCount = 0;                      // entries of LoopPoints in use, 0 to 1000
  std::vector<mathe::TVector> LoopPoints;          // sub-central points [body frame]
};

constexpr std::int32_t LoopCapacity = 1000;      // loop points stored at most
constexpr std::int64_t SubStepsPerOrbit = 1000;  // a sub-step is a thousandth of a period
constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real Degree = Pi / 180;  // radians per degree

// Kepler's equation is solved by Newton's method from the previous root,
// kept inside [M - 1, M + 1]: it holds the root, as |E - M| = e |sin E| < 1,
// with room for the steps that overshoot a little where sin E is near +-1.
constexpr std::int32_t NewtonStepLimit = 1000;
constexpr Real NewtonTolerance = Pi / 180000;  // a thousandth of a degree [rad]

// ---- Start ---------------------------------------------------------------------

// A run's start at periapsis, forwards in time, with one loop point; the
// angles arrive in degrees.
void InitOrbit(OrbitState& s, Real eccentricity, Real axisTiltDegrees, Real poleAwayDegrees);

// ---- Stepping ------------------------------------------------------------------

Real KeplerFunction(const OrbitState& s, Real E);    // e sin E + M - E
Real KeplerDerivative(const OrbitState& s, Real E);  // e cos E - 1
void SolveKepler(OrbitState& s);     // EccentricAnomaly for MeanAnomaly, from the previous root
void AdvanceSubStep(OrbitState& s);  // a thousandth of a period: anomalies, Radius, body
Real DistanceAtTrueAnomaly(const OrbitState& s);  // r at the current TrueAnomaly
void UpdateFrames(OrbitState& s);                 // spin, orbit and view matrices, CurrentDirection
void AppendLoopPoint(OrbitState& s);  // sub-central point; at capacity the last entry is replaced
// One stepping frame: subSteps sub-steps, then the frames and a loop point.
void Advance(OrbitState& s, std::int32_t subSteps);

// Runs the model for the parameters (angles in degrees) from periapsis:
// frames frames of steps sub-steps each; visit(frame, state) after the
// start (frame 0) and after every frame, until it returns false.
void RunModel(Real eccentricity, Real axisTiltDegrees, Real poleAwayDegrees, std::int64_t frames,
              std::int64_t steps, bool backwards,
              const std::function<bool(std::int64_t frame, const OrbitState& s)>& visit);

// ---- Disc read-outs ------------------------------------------------------------

struct DiscReadouts {
  Real PositionAngle;    // of the rotation axis, from disc up towards right, [0, 2pi)
  Real CentreLongitude;  // body-frame longitude of the disc centre, [0, 2pi)
  Real CentreLatitude;   // its latitude
  Real TotalLibration;   // angle between the reference point and the disc centre
};

mathe::TVector ReferenceInRadialFrame(const OrbitState& s);  // ViewMatrix ReferenceDirection
DiscReadouts ComputeDiscReadouts(const OrbitState& s);       // radians, from the current frames
// The centre's longitude as the libration in longitude: degrees in (-180, 180].
Real LongitudeLibrationDegrees(const DiscReadouts& r);
Real AngularDistance(Real longitude1, Real latitude1, Real longitude2,
                     Real latitude2);  // great-circle angle [rad], 0 to pi

}  // namespace sim
