// SPDX-License-Identifier: GPL-3.0-or-later
// One picture of a body's disc: projection, lit hemisphere or map, grid,
// loop and markers.
#include "discpicture/DiscPicture.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "graphics/Rounding.h"
#include "graphics/Shapes.h"
#include "graphics/TexturedDisc.h"
#include "math/Mathe.h"

namespace sim {

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real Degree = Pi / 180;  // radians per degree

// Centre and radius of the disc drawn last [pixels]: the grid circles and
// the loop drawn on it use them.
struct DiscFrame {
  std::int32_t CentreX = 0, CentreY = 0, Radius = 0;
};
DiscFrame Disc;

// ---- Projection --------------------------------------------------------------------

// cos and sin of every whole degree 0 to 360: the grid circles need them
// for every disc, and long double trigonometry is slow.
struct DegreeTable {
  std::array<double, 361> Cos, Sin;
};

const DegreeTable& WholeDegrees() {
  static const DegreeTable table = [] {
    DegreeTable t;
    for (int d = 0; d <= 360; ++d) {
      t.Cos[d] = static_cast<double>(std::cos(d * Degree));
      t.Sin[d] = static_cast<double>(std::sin(d * Degree));
    }
    return t;
  }();
  return table;
}

// A point of the radial frame (or, before Project, of the body frame).
struct Projected {
  Real X, Y, Z;
};

// M v, summed as the vector transform sums it, without the length the
// transform also works out (the browser's long double is done in software).
Projected Project(const mathe::TMatrix& M, Real x, Real y, Real z) {
  Real t[3];
  for (int i = 0; i < 3; ++i) {
    Real sum = 0;
    sum = sum + M[i][0] * x;
    sum = sum + M[i][1] * y;
    sum = sum + M[i][2] * z;
    t[i] = sum;
  }
  return {t[0], t[1], t[2]};
}

// The grid's and the loop's points, in double: thousands a frame, and the
// browser's long double is done in software.
struct Point {
  double X, Y, Z;
};
using Turn = std::array<std::array<double, 3>, 3>;

Turn InDouble(const mathe::TMatrix& M) {
  Turn t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i][j] = static_cast<double>(M[i][j]);
  return t;
}

Point Turned(const Turn& M, double x, double y, double z) {
  return {M[0][0] * x + M[0][1] * y + M[0][2] * z, M[1][0] * x + M[1][1] * y + M[1][2] * z,
          M[2][0] * x + M[2][1] * y + M[2][2] * z};
}

// Draws the path through pointAt(first) ... pointAt(last), each a point of
// the radial frame scaled to the disc radius: a segment is drawn when its
// end point is visible (radial Y <= 0), else the pen only moves.
template <typename PointAt>
void TracePath(std::int32_t colour, int first, int last, PointAt pointAt) {
  const auto pixelX = [](const Point& q) { return Disc.CentreX + graf::RoundToInt(q.X); };
  const auto pixelY = [](const Point& q) { return Disc.CentreY - graf::RoundToInt(q.Z); };
  const Point start = pointAt(first);
  graf::MovePen(pixelX(start), pixelY(start));
  for (int i = first + 1; i <= last; ++i) {
    const Point q = pointAt(i);
    if (q.Y > 0)
      graf::MovePen(pixelX(q), pixelY(q));
    else
      graf::DrawLineTo(pixelX(q), pixelY(q), colour);
  }
}

// A body-frame circle, t in whole degrees 0 to 360, turned into the radial frame by M.
template <typename BodyPointAt>
void TraceCircle(std::int32_t colour, const mathe::TMatrix& M, BodyPointAt bodyPointAt) {
  const DegreeTable& deg = WholeDegrees();
  const Turn turn = InDouble(M);
  TracePath(colour, 0, 360, [&](int t) {
    const Point p = bodyPointAt(deg.Cos[t], deg.Sin[t]);
    return Turned(turn, p.X, p.Y, p.Z);
  });
}

void TraceLoop(const DiscPicture& p) {
  if (p.LoopCount < 1) return;
  const double r = Disc.Radius;
  const Turn turn = InDouble(p.View);
  TracePath(p.LoopColor, 1, p.LoopCount, [&](int i) {
    const mathe::TVector& v = p.LoopPoints[i - 1];
    const Point q =
        Turned(turn, static_cast<double>(v.X), static_cast<double>(v.Y), static_cast<double>(v.Z));
    return Point{q.X * r, q.Y * r, q.Z * r};  // scaled to the disc
  });
}

// The lit hemisphere in its two colours.
void FillHemispheres(const DiscPicture& p) {
  const std::int32_t cx = p.CentreX, cy = p.CentreY, R = p.Radius;
  // T + 90 degrees points away from the lit centre's projection on the disc.
  const mathe::TVector& d = p.Lit;
  const Real halfAngle = (mathe::PolarAngle(-d.Z, -d.X) - Pi / 2) / Degree;
  const std::int32_t minorAxis = graf::RoundToInt(std::fabs(R * d.Y));
  const auto half = [&](std::int32_t b, Real angle, std::int32_t colour) {
    graf::DrawHalfEllipse(cx, cy, R, b, 255, colour, false, true, static_cast<double>(angle));
  };
  graf::SetFill(255, p.NightColor, p.NightColor);
  graf::DrawEllipse(cx, cy, R, R);
  // The DayColor region is the image of the hemisphere around the lit centre.
  if (d.Y < 0) {
    half(minorAxis, halfAngle, p.DayColor);
    half(R, halfAngle + 180, p.DayColor);
  } else {
    half(R, halfAngle + 180, p.DayColor);
    half(minorAxis, halfAngle + 180, p.NightColor);  // leaves a crescent
  }
}

// The map on the disc, the side away from Lit darkened. The disc frame is
// the radial one with (X, Z, -Y) as right, up and towards the viewer.
void PaintMap(const DiscPicture& p) {
  graf::TexturedDisc disc;
  disc.CentreX = p.CentreX;
  disc.CentreY = p.CentreY;
  // Half a pixel more covers every pixel of the filled circle of radius R.
  disc.Radius = p.Radius + 0.5;
  for (int i = 0; i < 3; ++i) {
    disc.DiscToBody[i] = {double(p.View[0][i]), double(p.View[2][i]), double(-p.View[1][i])};
    disc.Sun[i] = double(p.View[0][i] * p.Lit.X + p.View[1][i] * p.Lit.Y + p.View[2][i] * p.Lit.Z);
  }
  disc.Lit = true;
  graf::DrawTexturedDisc(*p.Map, disc);
}

}  // namespace

// ---- Drawing ---------------------------------------------------------------------

void DrawDiscPicture(const DiscPicture& p) {
  const graf::KernState& k = graf::Kern;
  const std::int32_t cx = p.CentreX, cy = p.CentreY, R = p.Radius;
  Disc = DiscFrame{cx, cy, R};
  if (p.Map != nullptr)
    PaintMap(p);
  else
    FillHemispheres(p);

  graf::SetPenColor(k.DarkGray);
  graf::DrawArc(cx, cy, R, 0, 360);
  for (int longitude = 0; longitude <= 150; longitude += 30)
    TraceMeridian(k.DarkGray, p.View, longitude);
  for (int latitude = -60; latitude <= 60; latitude += 30)
    TraceParallel(k.DarkGray, p.View, latitude);
  TraceLoop(p);

  graf::SetFill(255, k.LightGreen, k.LightGreen);  // the sub-central point
  graf::DrawEllipse(cx, cy, 2, 2);
  graf::SetFill(255, 0, 0);  // the reference point, only on the near side
  const mathe::TVector& ref = p.Reference;
  if (ref.Y < 0)
    graf::DrawEllipse(cx + graf::RoundToInt(R * ref.X), cy - graf::RoundToInt(R * ref.Z), 2, 2);
}

void TraceMeridian(std::int32_t colour, const mathe::TMatrix& view, Real longitude) {
  if (std::fabs(longitude) < 1) colour = graf::Kern.LightRed;  // the reference meridian
  mathe::TMatrix turn, M;
  mathe::RotationZ(turn, longitude * Degree);
  mathe::MatMul(view, turn, M);
  const double r = Disc.Radius;
  TraceCircle(colour, M, [r](double c, double s) { return Point{r * c, 0, r * s}; });
}

void TraceParallel(std::int32_t colour, const mathe::TMatrix& view, Real latitude) {
  if (std::fabs(latitude) < 1) colour = graf::Kern.LightRed;  // the equator
  const Real phi = latitude * Degree;
  const Real r = Disc.Radius;
  const auto ringRadius = static_cast<double>(r * std::cos(phi));
  const auto height = static_cast<double>(r * std::sin(phi));
  TraceCircle(colour, view, [&](double c, double s) {
    return Point{ringRadius * c, ringRadius * s, height};
  });
}

void SetDiscFrame(std::int32_t cx, std::int32_t cy, std::int32_t R) {
  Disc = DiscFrame{cx, cy, R};
}

// ---- Sky views -------------------------------------------------------------------

mathe::TMatrix SkyViewMatrix(Real l, Real b, Real P) {
  // Rows: the local east and the toward-observer axis at (l, b), then its
  // north, turned by P about the line of sight.
  const Real cl = std::cos(l), sl = std::sin(l), cb = std::cos(b), sb = std::sin(b);
  const Real east[3] = {-sl, cl, 0};
  const Real away[3] = {-cb * cl, -cb * sl, -sb};
  const Real north[3] = {-sb * cl, -sb * sl, cb};
  const Real cp = std::cos(P), sp = std::sin(P);
  mathe::TMatrix M;
  for (int j = 0; j < 3; ++j) {
    M[0][j] = cp * east[j] - sp * north[j];
    M[1][j] = away[j];
    M[2][j] = sp * east[j] + cp * north[j];
  }
  return M;
}

mathe::TVector BodyPoint(Real longitude, Real latitude) {
  mathe::TVector v;
  mathe::MakeVector(v, std::cos(latitude) * std::cos(longitude),
                    std::cos(latitude) * std::sin(longitude), std::sin(latitude));
  return v;
}

bool DiscPixel(const DiscPicture& picture, const mathe::TVector& bodyPoint, std::int32_t& x,
               std::int32_t& y) {
  const Projected q = Project(picture.View, bodyPoint.X, bodyPoint.Y, bodyPoint.Z);
  x = picture.CentreX + graf::RoundToInt(q.X * picture.Radius);
  y = picture.CentreY - graf::RoundToInt(q.Z * picture.Radius);
  return q.Y <= 0;
}

}  // namespace sim
