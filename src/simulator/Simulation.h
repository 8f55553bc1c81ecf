// The simulation model: every variable of a run (parameters, orbit state,
// frames, the loop store, screen layout, colour roles, timing), the
// initialisation of a run, one sub-step of the Kepler orbit, the per-frame
// frames and loop point, and the read-out values of the body's disc.
// Nothing here draws, so the model runs without a window.
//
// Units: lengths in semi-major axes, time in orbital periods, angles in
// radians (the parameters arrive in degrees), layout in pixels.
// Frames: orbit frame (Z north of the orbital plane, Y from the central body
// to periapsis), radial frame (orbit frame turned by the true anomaly, Y to
// the body), body frame (Z the rotation axis, longitude 0 the reference
// point). ViewMatrix maps body to radial frame, ViewMatrixInv back.
#pragma once

#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "math/Mathe.h"
#include "platform/Bitmap.h"

namespace sim {

// ---- State ---------------------------------------------------------------

struct SimState {
  // Parameters, set by the start-up before InitSimulation
  bool MoonMode = false;  // Moon around the Earth, else Earth around the Sun
  std::string EccentricityText, TiltText, PoleAnomalyText;
  Real Eccentricity = 0;     // e, 0 <= e < 1
  Real AxisTilt = 0;         // degrees on entry, radians after InitSimulation
  Real PoleAwayAnomaly = 0;  // degrees on entry, radians after InitSimulation
  bool DrawLoop = false;     // draw the loop of sub-central points on the disc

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
  std::int32_t BodyScreenX = 0, BodyScreenY = 0;  // body in the north view [pixels]
  std::int32_t DiscX = 0, DiscY = 0;              // centre of the disc view [pixels]
  Real ApparentRadius = 0;  // DiscScale (1 - e) / r: three times the disc radius [pixels]
  std::string MeanAnomalyText, TrueAnomalyText;  // degrees, FormatReal 3.1

  // Frames and directions
  mathe::TMatrix TiltMatrix{}, TiltMatrixInv{};    // body frame at M = 0 <-> orbit frame
  mathe::TVector AxisVector{};                     // north pole [orbit frame]
  mathe::TVector ReferenceDirection{};             // reference point [body frame]
  mathe::TMatrix SpinMatrix{}, SpinMatrixInv{};    // RotationZ(+-M)
  mathe::TMatrix OrbitMatrix{}, OrbitMatrixInv{};  // RotationZ(+-v)
  mathe::TMatrix ViewMatrix{}, ViewMatrixInv{};    // body <-> radial frame
  mathe::TVector CurrentDirection{};               // reference point [orbit frame]
  std::int32_t LoopCount = 0;                      // entries of LoopPoints in use, 0 to 1000
  std::vector<mathe::TVector> LoopPoints;  // sub-central points [body frame]; the start-up sizes it

  // Screen layout [pixels]
  std::int32_t MaxX = 0, MaxY = 0;
  std::int32_t CentralRadius = 0, BodyRadius = 0;
  std::int32_t DiscScale = 0;  // three times the disc radius at periapsis
  std::int32_t NorthViewBottom = 0, EdgeViewY = 0;
  std::int32_t CentralScreenX = 0, CentralScreenY = 0;

  // Colour roles (colour indices)
  std::int32_t DayColor = 0, NightColor = 0, CentralColor = 0, TrailColor = 0;

  // Timing and redraw
  std::int32_t FrameDelay = 0;     // wait per stepping frame [ms]
  std::int32_t StepsPerFrame = 0;  // sub-steps per frame
  bool RedrawAll = false;          // the next frame redraws the whole screen

  // The screen under the body in the north view; the start-up creates it.
  std::unique_ptr<platform::Bitmap> AreaBitmap;
  std::int32_t AreaX = 0, AreaY = 0;  // where it was taken, top-left [pixels]
};

extern SimState Sim;

constexpr std::int32_t LoopCapacity = 1000;  // loop points stored at most
constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real Degree = Pi / 180;  // radians per degree

// Kepler's equation is solved by Newton's method from the previous root,
// kept inside [M - 1, M + 1]: it holds the root, as |E - M| = e |sin E| < 1,
// with room for the steps that overshoot a little where sin E is near +-1.
constexpr std::int32_t NewtonStepLimit = 1000;
constexpr Real NewtonTolerance = Pi / 180000;  // a thousandth of a degree [rad]

std::string FormatAngle(Real radians);  // in degrees, one decimal, at least six characters

// ---- Initialisation --------------------------------------------------------

void InitSimulation();  // a whole run's start, with palette and colours; needs the display window
// The colours of every screen: the palette, near-white White, texts on black.
void InitScreenColours();
void InitModel(std::int32_t maxX, std::int32_t maxY,
               std::int32_t charHeight);  // the part that needs no canvas
void LayOut(std::int32_t maxX, std::int32_t maxY,
            std::int32_t charHeight);  // for a new screen size: layout, body place, disc size

// ---- Per frame ---------------------------------------------------------------

void UpdateFrames();     // spin, orbit and view matrices, CurrentDirection
void AppendLoopPoint();  // sub-central point; at capacity the last entry is replaced

// ---- Orbit propagation -----------------------------------------------------

Real KeplerFunction(Real& E);    // e sin E + M - E
Real KeplerDerivative(Real& E);  // e cos E - 1
void SolveKepler();              // EccentricAnomaly for MeanAnomaly, from the previous root
void AdvanceSubStep();  // a thousandth of a period: anomalies, Radius, body, ApparentRadius
void UpdateDistance();  // Radius and ApparentRadius at the current TrueAnomaly
void FinishFrame();     // UpdateFrames, AppendLoopPoint, the two anomaly texts

// ---- Disc read-outs ------------------------------------------------------------

struct DiscReadouts {
  Real PositionAngle;    // of the rotation axis, from disc up towards right, [0, 2pi)
  Real CentreLongitude;  // body-frame longitude of the disc centre, [0, 2pi)
  Real CentreLatitude;   // its latitude
  Real TotalLibration;   // angle between the reference point and the disc centre
};

mathe::TVector ReferenceInRadialFrame();  // ViewMatrix ReferenceDirection
DiscReadouts ComputeDiscReadouts();       // radians, from the current frames
// The centre's longitude as the libration in longitude: degrees in (-180, 180].
Real LongitudeLibrationDegrees(const DiscReadouts& r);
Real AngularDistance(Real longitude1, Real latitude1, Real longitude2,
                     Real latitude2);  // great-circle angle [rad], 0 to pi

}  // namespace sim
