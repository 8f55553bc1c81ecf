// The simulation model: initialisation of a run, the Kepler sub-step, the
// per-frame frames and loop point, and the disc read-outs. Draws nothing;
// only InitSimulation touches the canvas (palette, text background).
#include "simulator/Simulation.h"

#include <algorithm>
#include <cmath>

#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"

namespace sim {

SimState Sim;

namespace {

// ---- Constants ---------------------------------------------------------------

constexpr Real TwoPi = 2 * Pi;
constexpr Real SubStepTime = 0.001L;  // [orbital periods]
constexpr Real ReadoutFormat = 3.1L;  // one decimal, at least six characters
constexpr Real ViewMargin = 1.1L;     // north view half-height [semi-major axes]

// ---- Internal functions ------------------------------------------------------

// Distance from the central body at true anomaly v, given cos v [semi-major axes].
Real DistanceAt(Real cosTrueAnomaly) {
  return Sim.SemiLatusRectum / (Sim.Eccentricity * cosTrueAnomaly + 1);
}

// Three times the disc radius at distance r: DiscScale at periapsis [pixels].
Real ApparentRadiusAt(Real radius) {
  return (1 - Sim.Eccentricity) * 1 / radius * Sim.DiscScale;
}

mathe::TVector TowardsCentralBody() {  // from the body [radial frame]
  mathe::TVector v;
  mathe::MakeVector(v, 0, -1, 0);
  return v;
}

// Colour part of the initialisation: the screen's colours, then the roles.
void InitColours() {
  graf::KernState& k = graf::Kern;
  InitScreenColours();
  Sim.TrailColor = k.Yellow;
  if (Sim.MoonMode) {
    Sim.DayColor = k.Yellow;
    Sim.NightColor = k.Brown;
    Sim.CentralColor = k.LightBlue;
  } else {
    Sim.DayColor = k.LightBlue;
    Sim.NightColor = k.Blue;
    Sim.CentralColor = k.Yellow;
  }
}

// TiltMatrix, TiltMatrixInv, ReferenceDirection and AxisVector from the two
// angles [rad]; longitude 0 of the body frame faces the central body at periapsis.
void InitTilt(Real tilt, Real poleAway) {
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

  MatMul(rxPlus, rzMinus, Sim.TiltMatrixInv);
  MatMul(rzMinusLambda, Sim.TiltMatrixInv, Sim.TiltMatrixInv);
  MatMul(rxMinus, rzLambda, Sim.TiltMatrix);
  MatMul(rzPlus, Sim.TiltMatrix, Sim.TiltMatrix);

  Sim.ReferenceDirection = TowardsCentralBody();
  Transform(Sim.TiltMatrixInv, Sim.ReferenceDirection);
  MakeVector(Sim.AxisVector, 0, 0, 1);
  Transform(Sim.TiltMatrix, Sim.AxisVector);
}

// Screen layout and the north view's world window.
void InitLayout(std::int32_t maxX, std::int32_t maxY, std::int32_t charHeight) {
  Sim.MaxX = maxX;
  Sim.MaxY = maxY;
  Sim.DiscScale = Sim.MaxY / 2 - 100;
  Sim.CentralRadius = 40;
  Sim.NorthViewBottom = Sim.MaxY - 6 * charHeight - 2 * Sim.CentralRadius - 40;
  Sim.EdgeViewY = (Sim.NorthViewBottom + 20 + Sim.MaxY - 6 * charHeight) / 2;

  graf::SetViewport(5, Sim.MaxX - 5, 35, Sim.NorthViewBottom);
  const Real width = Sim.MaxX - 10;
  // A screen too small for the layout still gets a mapping, not a division by 0.
  const Real height = std::max(Sim.NorthViewBottom - 35, 1);
  // Equal scales on both axes: height / 2.2 pixels per semi-major axis.
  graf::SetWorldWindow((-ViewMargin / height) * width, (ViewMargin / height) * width, -ViewMargin,
                       ViewMargin);
  Sim.CentralScreenX = graf::WorldToScreenX(Sim.Eccentricity * 1);
  Sim.CentralScreenY = graf::WorldToScreenY(0);
}

void SetBodyScreenPosition() {
  Sim.BodyScreenX = graf::WorldToScreenX(Sim.BodyX);
  Sim.BodyScreenY = graf::WorldToScreenY(Sim.BodyY);
  Sim.DiscX = Sim.BodyScreenX;
  Sim.DiscY = Sim.BodyScreenY;
}

}  // namespace

void InitScreenColours() {
  graf::KernState& k = graf::Kern;
  k.ColorMode = true;
  graf::InitPalette();
  k.White = 255;                     // the last palette entry, near white, for every text and line
  graf::SetTextBackground(k.Black);  // every later text on a black box
}

// ---- Initialisation --------------------------------------------------------

void InitSimulation() {
  // The colours first: they and the model share no value, and the layout
  // needs the screen size only, so the order of the steps stays intact.
  InitColours();
  InitModel(graf::ScreenMaxX(), graf::ScreenMaxY(), graf::Kern.CharHeight);
}

void InitModel(std::int32_t maxX, std::int32_t maxY, std::int32_t charHeight) {
  const Real e = Sim.Eccentricity;
  Sim.LoopCount = 0;
  // In place: each run must set the two angles in degrees again.
  Sim.AxisTilt = Sim.AxisTilt * Degree;
  Sim.PoleAwayAnomaly = Sim.PoleAwayAnomaly * Degree;
  InitTilt(Sim.AxisTilt, Sim.PoleAwayAnomaly);
  Sim.SemiLatusRectum = (1 - e * e) * 1;

  InitLayout(maxX, maxY, charHeight);
  Sim.RedrawAll = true;
  Sim.BodyRadius = Sim.CentralRadius / 2;
  Sim.Direction = +1;

  // At periapsis.
  Sim.FocusX = e * 1;
  Sim.FocusY = 0;
  Sim.OrbitTime = 0;
  Sim.MeanAnomaly = 0;
  Sim.EccentricAnomaly = 0;
  Sim.Radius = (1 - e) * 1;
  Sim.TrueAnomaly = 0;
  Sim.BodyX = Sim.Radius * std::cos(Sim.TrueAnomaly) + Sim.FocusX;
  Sim.BodyY = Sim.Radius * std::sin(Sim.TrueAnomaly) + Sim.FocusY;
  SetBodyScreenPosition();

  UpdateFrames();
  AppendLoopPoint();
  Sim.FrameDelay = 128;
  Sim.StepsPerFrame = 4;
}

void LayOut(std::int32_t maxX, std::int32_t maxY, std::int32_t charHeight) {
  InitLayout(maxX, maxY, charHeight);
  SetBodyScreenPosition();
  Sim.BodyRadius = Sim.CentralRadius / 2;
  Sim.ApparentRadius = ApparentRadiusAt(Sim.Radius);
  Sim.RedrawAll = true;
}

// ---- Per frame ---------------------------------------------------------------

void UpdateFrames() {
  using namespace mathe;
  RotationZ(Sim.OrbitMatrix, Sim.TrueAnomaly);
  RotationZ(Sim.OrbitMatrixInv, -Sim.TrueAnomaly);
  RotationZ(Sim.SpinMatrix, Sim.MeanAnomaly);
  RotationZ(Sim.SpinMatrixInv, -Sim.MeanAnomaly);
  MatMul(Sim.TiltMatrix, Sim.SpinMatrix, Sim.ViewMatrix);  // body -> orbit frame for now
  Sim.CurrentDirection = Sim.ReferenceDirection;
  Transform(Sim.ViewMatrix, Sim.CurrentDirection);
  MatMul(Sim.OrbitMatrixInv, Sim.ViewMatrix, Sim.ViewMatrix);  // body -> radial frame
  MatMul(Sim.TiltMatrixInv, Sim.OrbitMatrix, Sim.ViewMatrixInv);
  MatMul(Sim.SpinMatrixInv, Sim.ViewMatrixInv, Sim.ViewMatrixInv);
}

void AppendLoopPoint() {
  // The start-up provides the store; a caller that did not gets it here.
  if (Sim.LoopPoints.size() < LoopCapacity) Sim.LoopPoints.resize(LoopCapacity);
  if (Sim.LoopCount < LoopCapacity) ++Sim.LoopCount;
  mathe::TVector& point = Sim.LoopPoints[Sim.LoopCount - 1];
  point = TowardsCentralBody();
  mathe::Transform(Sim.ViewMatrixInv, point);
}

// ---- Orbit propagation -----------------------------------------------------

Real KeplerFunction(Real& E) {
  return Sim.Eccentricity * std::sin(E) + Sim.MeanAnomaly - E;
}

Real KeplerDerivative(Real& E) {
  return Sim.Eccentricity * std::cos(E) - 1;
}

void SolveKepler() {
  // Near periapsis at e close to 1 the slope 1 - e cos E is tiny and a plain
  // Newton step from the previous root would fly off; the bracket catches it.
  const Real M = Sim.MeanAnomaly;
  Sim.EccentricAnomaly = mathe::NewtonSolve(KeplerFunction, KeplerDerivative, NewtonStepLimit,
                                            Sim.EccentricAnomaly, NewtonTolerance, M - 1, M + 1);
}

void AdvanceSubStep() {
  const Real e = Sim.Eccentricity;
  Sim.OrbitTime = static_cast<Real>(Sim.Direction) * SubStepTime + Sim.OrbitTime;
  Sim.MeanAnomaly = TwoPi * Sim.OrbitTime;
  // Started from the previous sub-step's root, a thousandth of an orbit away.
  SolveKepler();
  // The plain arctangent keeps v in (-pi, pi) however many turns E has made.
  Sim.TrueAnomaly =
      2 * std::atan(std::sqrt((1 + e) / (1 - e)) * mathe::SafeTan(Sim.EccentricAnomaly * 0.5L));
  const Real cosV = std::cos(Sim.TrueAnomaly);
  Sim.Radius = DistanceAt(cosV);
  Sim.PrevBodyX = Sim.BodyX;
  Sim.PrevBodyY = Sim.BodyY;
  Sim.BodyX = Sim.Radius * cosV + Sim.FocusX;
  Sim.BodyY = Sim.Radius * std::sin(Sim.TrueAnomaly) + Sim.FocusY;
  SetBodyScreenPosition();
  Sim.ApparentRadius = ApparentRadiusAt(Sim.Radius);
}

void UpdateDistance() {
  Sim.Radius = DistanceAt(std::cos(Sim.TrueAnomaly));
  Sim.ApparentRadius = ApparentRadiusAt(Sim.Radius);
}

void FinishFrame() {
  UpdateFrames();
  AppendLoopPoint();
  Sim.MeanAnomalyText = FormatAngle(Sim.MeanAnomaly);
  Sim.TrueAnomalyText = FormatAngle(Sim.TrueAnomaly);
}

std::string FormatAngle(Real radians) {
  return graf::FormatReal(radians / Degree, ReadoutFormat);
}

// ---- Disc read-outs ------------------------------------------------------------

mathe::TVector ReferenceInRadialFrame() {
  mathe::TVector d = Sim.ReferenceDirection;
  mathe::Transform(Sim.ViewMatrix, d);
  return d;
}

Real LongitudeLibrationDegrees(const DiscReadouts& r) {
  const Real longitude = r.CentreLongitude / Degree;
  return longitude > 180 ? longitude - 360 : longitude;
}

DiscReadouts ComputeDiscReadouts() {
  using namespace mathe;
  DiscReadouts r{};
  TVector axis = Sim.AxisVector;
  Transform(Sim.OrbitMatrixInv, axis);  // radial frame: X right, Z up on the disc
  r.PositionAngle = PolarAngle(axis.X, axis.Z);
  if (r.PositionAngle < 0) {
    r.PositionAngle = r.PositionAngle + TwoPi;
    if (r.PositionAngle == TwoPi) r.PositionAngle = 0;  // a tiny negative angle is 0, not 360
  }

  TVector centre = TowardsCentralBody();
  Transform(Sim.ViewMatrixInv, centre);  // body-frame point at the disc centre
  TVector spherical{};
  ToSpherical(centre, spherical);
  r.CentreLongitude = spherical.X;
  r.CentreLatitude = spherical.Y;

  // (0, -1, 0) of the radial frame is longitude 3 pi / 2, latitude 0.
  ToSpherical(ReferenceInRadialFrame(), spherical);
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
