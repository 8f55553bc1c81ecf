// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's place, libration, axis and phase from ERFA and Meeus's
// formulas. An instant costs two to three eraMoon98 calls; the month's
// series and the searches read the Moon between hourly knots instead.
// Nutation (IAU 2000B, 1 mas) is read between knots two days apart. The Earth for the phase is
// eraPlan94's Earth-Moon barycentre less the Moon's share, corrected towards
// eraEpv00's Earth: the correction (up to 9", varying over months)
// is read between knots 16 days apart; the Sun then lies within 0.01" of
// eraEpv00's.
#include "ephem/Moon.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <numbers>

#include "ephem/Topocentric.h"
#include "math/Mathe.h"

namespace ephem {

namespace {

// ---- Constants -------------------------------------------------------------

constexpr double Pi = std::numbers::pi;
constexpr double Deg = Pi / 180;               // radians per degree
constexpr double Inclination = 1.54242 * Deg;  // I, mean lunar equator to ecliptic
constexpr double KmPerAu = ERFA_DAU / 1000;    // [km]
constexpr double LightDaysPerAu = ERFA_AULT / ERFA_DAYSEC;
constexpr double RadiusSeconds = 358473400;  // Meeus: s = 358473400" / distance [km]
constexpr double SecondsPerDegree = 3600;

constexpr double MoonPerEarthMoon = 1 / (1 + 81.30056907419062);  // the Moon's share of the mass

// ---- Knots -------------------------------------------------------------------

// Values that change slowly, taken at 0h TT every Spacing days from
// 2000-01-01 and read between by the cubic through the four knots around an
// instant. The knots are kept by knot number modulo Slots, so a table
// stepping either way computes each knot once, and with Slots covering a
// month, the month's series that the real Moon's view takes anew at each
// step computes none after its first.
template <std::size_t Count, std::size_t Slots = 4>
struct KnotSeries {
  using Values = std::array<double, Count>;
  double Spacing = 1;  // [days]
  std::array<double, Slots> Day = [] {
    std::array<double, Slots> empty;
    empty.fill(-1);
    return empty;
  }();  // Julian date of TT of each slot; -1: empty
  std::array<Values, Slots> At = {};
};

template <std::size_t Count, std::size_t Slots, class Compute>
std::array<double, Count> Interpolated(KnotSeries<Count, Slots>& series, TtDate tt,
                                       Compute compute) {
  constexpr double FirstKnot = 2451544.5;
  constexpr auto slots = static_cast<double>(Slots);
  const double x = ((tt.Tt1 - FirstKnot) + tt.Tt2) / series.Spacing;
  const double number = std::floor(x), f = x - number;  // f in [0, 1)
  const double w[4] = {-f * (f - 1) * (f - 2) / 6, (f + 1) * (f - 1) * (f - 2) / 2,
                       -(f + 1) * f * (f - 2) / 2, (f + 1) * f * (f - 1) / 6};
  std::array<double, Count> value = {};
  for (int n = 0; n < 4; ++n) {
    const double knot = number + n - 1;
    const auto slot = static_cast<std::size_t>(std::fmod(std::fmod(knot, slots) + slots, slots));
    const double day = FirstKnot + knot * series.Spacing;
    if (series.Day[slot] != day) {
      series.Day[slot] = day;
      series.At[slot] = compute(day);
    }
    for (std::size_t i = 0; i < Count; ++i) value[i] += w[n] * series.At[slot][i];
  }
  return value;
}

// ---- State -------------------------------------------------------------------

// What an instant costs most. A table from a place asks for each instant
// from the centre and then from the place, so the last one is kept.
struct InstantParts {
  TtDate Tt{-1, 0};
  bool HasEarth = false;
  double Moon[2][3] = {}, Earth[2][3] = {};      // geocentric Moon, heliocentric Earth [au, au/day]
  double Dpsi = 0, Deps = 0, MeanObliquity = 0;  // [rad]
  double ToEcliptic[3][3] = {};                  // GCRS to the mean ecliptic of date
};

struct EphemState {
  KnotSeries<2, 32> Nutation{2};  // dpsi, deps [rad]; within 0.01" of the series
  KnotSeries<6, 8> Earth{16};     // eraEpv00's Earth less the cheap one [au, au/day]
  // eraMoon98 [au, au/day], within 0.2 m of it; a month of hourly knots.
  KnotSeries<6, 1024> Moon{1 / 24.};
  InstantParts Last, LastKnotted;
};

EphemState Ephem;

// ---- The Earth and nutation ----------------------------------------------------

// The Earth, heliocentric: position [au] and velocity [au/day], ICRS axes.
using PosVel = double[2][3];

// eraPlan94's barycentre less the Moon's share of the geocentric Moon.
void CheapEarth(double tt1, double tt2, const PosVel& moon, PosVel& earth) {
  eraPlan94(tt1, tt2, 3, earth);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) earth[i][j] -= MoonPerEarthMoon * moon[i][j];
}

// The Earth at an instant of TT, given the Moon there.
void EarthAt(TtDate tt, const PosVel& moon, PosVel& earth) {
  const auto correction = Interpolated(Ephem.Earth, tt, [](double day) {
    double heliocentric[2][3], barycentric[2][3], moonThen[2][3], cheap[2][3];
    eraEpv00(day, 0, heliocentric, barycentric);
    eraMoon98(day, 0, moonThen);
    CheapEarth(day, 0, moonThen, cheap);
    std::array<double, 6> c;
    for (int i = 0; i < 6; ++i) c[i] = heliocentric[i / 3][i % 3] - cheap[i / 3][i % 3];
    return c;
  });
  CheapEarth(tt.Tt1, tt.Tt2, moon, earth);
  for (int i = 0; i < 6; ++i) earth[i / 3][i % 3] += correction[i];
}

void NutationAt(TtDate tt, double& dpsi, double& deps) {
  const auto nutation = Interpolated(Ephem.Nutation, tt, [](double day) {
    std::array<double, 2> n;
    eraNut00b(day, 0, &n[0], &n[1]);
    return n;
  });
  dpsi = nutation[0];
  deps = nutation[1];
}

// The Moon read between hourly knots.
void KnottedMoon(TtDate tt, double pv[2][3]) {
  const auto moon = Interpolated(Ephem.Moon, tt, [](double day) {
    double at[2][3];
    eraMoon98(day, 0, at);
    return std::array<double, 6>{at[0][0], at[0][1], at[0][2], at[1][0], at[1][1], at[1][2]};
  });
  for (std::size_t i = 0; i < 6; ++i) pv[i / 3][i % 3] = moon[i];
}

// A copy: ERFA's functions take no const arrays. `knotted`: the Moon read
// between knots; the Earth only `withEarth`.
InstantParts PartsAt(TtDate tt, bool knotted = false, bool withEarth = true) {
  InstantParts& p = knotted ? Ephem.LastKnotted : Ephem.Last;
  if (p.Tt.Tt1 != tt.Tt1 || p.Tt.Tt2 != tt.Tt2 || (withEarth && !p.HasEarth)) {
    p.Tt = tt;
    if (knotted)
      KnottedMoon(tt, p.Moon);
    else
      eraMoon98(tt.Tt1, tt.Tt2, p.Moon);
    p.HasEarth = withEarth;
    if (withEarth) EarthAt(tt, p.Moon, p.Earth);
    NutationAt(tt, p.Dpsi, p.Deps);
    eraEcm06(tt.Tt1, tt.Tt2, p.ToEcliptic);
    p.MeanObliquity = eraObl06(tt.Tt1, tt.Tt2);
  }
  return p;
}

// ---- Helpers -----------------------------------------------------------------

double Reduced(double degrees) {  // into [0, 360)
  return mathe::FoldPositive(degrees, 360.0);
}

double Signed(double degrees) {  // into (-180, 180], from the reduced value
  return mathe::FoldSigned(Reduced(degrees), 360.0);
}

double Polynomial(double t, std::initializer_list<double> c) {  // c0 + c1 t + ...
  double sum = 0, power = 1;
  for (const double ci : c) {
    sum += ci * power;
    power *= t;
  }
  return sum;
}

// Longitude and latitude [rad] of a vector.
void Spherical(const double v[3], double& longitude, double& latitude) {
  longitude = std::atan2(v[1], v[0]);
  latitude = std::atan2(v[2], std::hypot(v[0], v[1]));
}

// Ecliptic of date (longitude with nutation) to equator of date [rad].
void EclipticToEquator(double lambda, double beta, double epsilon, double& alpha, double& delta) {
  alpha = std::atan2(std::sin(lambda) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon),
                     std::cos(lambda));
  delta = std::asin(std::sin(beta) * std::cos(epsilon) +
                    std::cos(beta) * std::sin(epsilon) * std::sin(lambda));
}

// The Moon's apparent place from the parts, seen from the Earth's centre
// or from an observer [rad, au].
struct ApparentPlace {
  double Lambda = 0, Beta = 0, Epsilon = 0, Alpha = 0, Delta = 0, Au = 0;
  double SiderealTime = 0;  // [degrees], from an observer only
};

ApparentPlace ApparentMoon(InstantParts& parts, TtDate tt, const Observer* from) {
  ApparentPlace a;
  double moon[3];
  eraRxp(parts.ToEcliptic, parts.Moon[0], moon);
  a.Epsilon = parts.MeanObliquity + parts.Deps;
  if (from != nullptr) {  // the Moon seen from the observer
    double observer[3], sidereal;
    ObserverOfDate(*from, tt, parts.Dpsi, a.Epsilon, observer, sidereal);
    for (int i = 0; i < 3; ++i) moon[i] -= observer[i];
    a.SiderealTime = Reduced(sidereal / Deg);
  }
  double lambdaMean;
  Spherical(moon, lambdaMean, a.Beta);
  a.Au = std::sqrt(moon[0] * moon[0] + moon[1] * moon[1] + moon[2] * moon[2]);
  a.Lambda = lambdaMean + parts.Dpsi;  // apparent
  EclipticToEquator(a.Lambda, a.Beta, a.Epsilon, a.Alpha, a.Delta);
  return a;
}

double ApparentDiameter(double au) {
  return 2 * RadiusSeconds / (au * KmPerAu) / SecondsPerDegree;
}

}  // namespace

// ---- Computation -------------------------------------------------------------

namespace {

MoonState MoonFromParts(InstantParts parts, TtDate tt, const Observer* from) {
  MoonState m;

  const double dpsi = parts.Dpsi;
  double* earth = parts.Earth[0];
  double* velocity = parts.Earth[1];
  // The Sun seen from the Earth, with aberration: the Earth's place one
  // light time earlier.
  const double sunDistance = eraPm(earth);
  double sun[3];
  for (int i = 0; i < 3; ++i) sun[i] = velocity[i] * sunDistance * LightDaysPerAu - earth[i];

  // The Moon and the Sun in the mean ecliptic and equinox of date.
  const ApparentPlace place = ApparentMoon(parts, tt, from);
  const double lambda = place.Lambda, beta = place.Beta, epsilon = place.Epsilon;
  const double alpha = place.Alpha, delta = place.Delta, moonAu = place.Au;
  m.SiderealTime = place.SiderealTime;
  double sunEcliptic[3];
  eraRxp(parts.ToEcliptic, sun, sunEcliptic);
  double sunLambda, sunBeta;
  Spherical(sunEcliptic, sunLambda, sunBeta);
  double sunAlpha, sunDelta;
  EclipticToEquator(sunLambda + dpsi, sunBeta, epsilon, sunAlpha, sunDelta);

  // Mean arguments [degrees], T in Julian centuries of TT from J2000.0.
  const double T = ((tt.Tt1 - ERFA_DJ00) + tt.Tt2) / ERFA_DJC;
  const double D =
      Polynomial(T, {297.8501921, 445267.1114034, -0.0018819, 1 / 545868.0, -1 / 113065000.0});
  const double M = Polynomial(T, {357.5291092, 35999.0502909, -0.0001536, 1 / 24490000.0});
  const double Mp =
      Polynomial(T, {134.9633964, 477198.8675055, 0.0087414, 1 / 69699.0, -1 / 14712000.0});
  const double F =
      Polynomial(T, {93.2720950, 483202.0175233, -0.0036539, -1 / 3526000.0, 1 / 863310000.0});
  const double Omega =
      Polynomial(T, {125.0445479, -1934.1362891, 0.0020754, 1 / 467441.0, -1 / 60616000.0});
  const double E = Polynomial(T, {1, -0.002516, -0.0000074});
  const double K1 = 119.75 + 131.849 * T, K2 = 72.56 + 20.186 * T;

  // Optical libration.
  const double W = lambda - dpsi - Omega * Deg;
  const double A = std::atan2(
      std::sin(W) * std::cos(beta) * std::cos(Inclination) - std::sin(beta) * std::sin(Inclination),
      std::cos(W) * std::cos(beta));
  const double opticalL = Signed(A / Deg - F);
  const double opticalB = std::asin(-std::sin(W) * std::cos(beta) * std::sin(Inclination) -
                                    std::sin(beta) * std::cos(Inclination));

  // Physical libration [degrees].
  const auto s = [](double degrees) { return std::sin(degrees * Deg); };
  const auto c = [](double degrees) { return std::cos(degrees * Deg); };
  const double rho = -0.02752 * c(Mp) - 0.02245 * s(F) + 0.00684 * c(Mp - 2 * F) -
                     0.00293 * c(2 * F) - 0.00085 * c(2 * F - 2 * D) - 0.00054 * c(Mp - 2 * D) -
                     0.00020 * s(Mp + F) - 0.00020 * c(Mp + 2 * F) - 0.00020 * c(Mp - F) +
                     0.00014 * c(Mp + 2 * F - 2 * D);
  const double sigma = -0.02816 * s(Mp) + 0.02244 * c(F) - 0.00682 * s(Mp - 2 * F) -
                       0.00279 * s(2 * F) - 0.00083 * s(2 * F - 2 * D) + 0.00069 * s(Mp - 2 * D) +
                       0.00040 * c(Mp + F) - 0.00025 * s(2 * Mp) - 0.00023 * s(Mp + 2 * F) +
                       0.00020 * c(Mp - F) + 0.00019 * s(Mp - F) + 0.00013 * s(Mp + 2 * F - 2 * D) -
                       0.00010 * c(Mp - 3 * F);
  const double tau = 0.02520 * E * s(M) + 0.00473 * s(2 * Mp - 2 * F) - 0.00467 * s(Mp) +
                     0.00396 * s(K1) + 0.00276 * s(2 * Mp - 2 * D) + 0.00196 * s(Omega) -
                     0.00183 * c(Mp - F) + 0.00115 * s(Mp - 2 * D) - 0.00096 * s(Mp - D) +
                     0.00046 * s(2 * F - 2 * D) - 0.00039 * s(Mp - F) - 0.00032 * s(Mp - M - D) +
                     0.00027 * s(2 * Mp - M - 2 * D) + 0.00023 * s(K2) - 0.00014 * s(2 * D) +
                     0.00014 * c(2 * Mp - 2 * F) - 0.00012 * s(Mp - 2 * F) - 0.00012 * s(2 * Mp) +
                     0.00011 * s(2 * Mp - 2 * M - 2 * D);
  const double physicalL = -tau + (rho * std::cos(A) + sigma * std::sin(A)) * std::tan(opticalB);
  const double physicalB = sigma * std::cos(A) - rho * std::sin(A);

  // Position angle of the axis.
  const double V = Omega * Deg + dpsi + sigma * Deg / std::sin(Inclination);
  const double X = std::sin(Inclination + rho * Deg) * std::sin(V);
  const double Y = std::sin(Inclination + rho * Deg) * std::cos(V) * std::cos(epsilon) -
                   std::cos(Inclination + rho * Deg) * std::sin(epsilon);
  const double omega = std::atan2(X, Y);
  const double totalB = opticalB / Deg + physicalB;
  const double P = std::asin(std::hypot(X, Y) * std::cos(alpha - omega) / std::cos(totalB * Deg));

  // Phase and bright limb.
  const double cosPsi = std::sin(sunDelta) * std::sin(delta) +
                        std::cos(sunDelta) * std::cos(delta) * std::cos(sunAlpha - alpha);
  const double psi = std::acos(std::fmin(1.0, std::fmax(-1.0, cosPsi)));
  const double i = std::atan2(sunDistance * std::sin(psi), moonAu - sunDistance * std::cos(psi));
  const double chi =
      std::atan2(std::cos(sunDelta) * std::sin(sunAlpha - alpha),
                 std::sin(sunDelta) * std::cos(delta) -
                     std::cos(sunDelta) * std::sin(delta) * std::cos(sunAlpha - alpha));

  m.EclipticLongitude = Reduced(lambda / Deg);
  m.EclipticLatitude = beta / Deg;
  m.RightAscension = Reduced(alpha / Deg);
  m.Declination = delta / Deg;
  m.NutationLongitude = dpsi / Deg;
  m.TrueObliquity = epsilon / Deg;
  m.DistanceKm = moonAu * KmPerAu;
  m.OpticalLongitude = opticalL;
  m.OpticalLatitude = opticalB / Deg;
  m.PhysicalLongitude = physicalL;
  m.PhysicalLatitude = physicalB;
  m.Longitude = Signed(opticalL + physicalL);
  m.Latitude = totalB;
  m.PositionAngle = Reduced(P / Deg);
  m.ApparentDiameter = ApparentDiameter(moonAu);
  m.PhaseAngle = i / Deg;
  m.IlluminatedFraction = (1 + std::cos(i)) / 2;
  m.BrightLimbAngle = Reduced(chi / Deg);
  return m;
}

}  // namespace

MoonState ComputeMoonTt(TtDate tt, const Observer* from) {
  return MoonFromParts(PartsAt(tt), tt, from);
}

MoonState ComputeMoonPlaceTt(TtDate tt, const Observer* from) {
  InstantParts parts = PartsAt(tt, true, false);
  const ApparentPlace place = ApparentMoon(parts, tt, from);
  MoonState m;
  m.RightAscension = Reduced(place.Alpha / Deg);
  m.Declination = place.Delta / Deg;
  m.DistanceKm = place.Au * KmPerAu;
  m.ApparentDiameter = ApparentDiameter(place.Au);
  m.SiderealTime = place.SiderealTime;
  return m;
}

MoonState ComputeMoon(Instant t) {
  return ComputeMoonTt(ToTt(t));
}

std::vector<MoonSample> MonthSeries(Instant t, int count) {
  std::vector<MoonSample> series;
  series.reserve(static_cast<std::size_t>(count));
  const Instant first = AddDays(t, -AnomalisticMonth / 2);
  for (int n = 0; n < count; ++n) {
    const Instant at = n == (count - 1) / 2 && count % 2 == 1
                           ? t
                           : AddDays(first, AnomalisticMonth * n / (count - 1));
    // The instant itself exactly, the others with the Moon between knots.
    const TtDate tt = ToTt(at);
    series.push_back(
        {at, at == t ? ComputeMoon(at) : MoonFromParts(PartsAt(tt, true), tt, nullptr)});
  }
  return series;
}

Instant PerigeeInMonth(Instant t) {
  // The distance alone, from eraMoon98, sampled every two hours. A perigee is
  // a sample that no sample within Window of it undercuts: perigees lie more
  // than twice that apart, and from a perigee the distance rises on either
  // side for longer. The samples reach far enough round t for every sample
  // a little over half a month from t to be checked so; the perigee nearest
  // t is then narrowed by golden sections between its neighbours.
  const auto distance = [](Instant at) {
    const TtDate tt = ToTt(at);
    double pv[2][3];
    eraMoon98(tt.Tt1, tt.Tt2, pv);
    return eraPm(pv[0]);
  };
  constexpr double Spacing = 1 / 12.0, Minute = 1 / 1440.0, Window = 8, Beyond = 2;
  const int reach = static_cast<int>(std::ceil((AnomalisticMonth / 2 + Beyond + Window) / Spacing));
  const int window = static_cast<int>(Window / Spacing);
  const Instant first = AddDays(t, -reach * Spacing);
  std::vector<double> d(static_cast<std::size_t>(2 * reach + 1));
  for (int n = 0; n <= 2 * reach; ++n)
    d[static_cast<std::size_t>(n)] = distance(AddDays(first, n * Spacing));
  const auto isPerigee = [&](int n) {
    for (int k = n - window; k <= n + window; ++k)
      if (d[static_cast<std::size_t>(k)] < d[static_cast<std::size_t>(n)]) return false;
    return true;
  };
  int best = reach;
  for (int off = 0; off <= reach - window; ++off) {
    if (isPerigee(reach - off)) {
      best = reach - off;
      break;
    }
    if (isPerigee(reach + off)) {
      best = reach + off;
      break;
    }
  }
  double low = (best - 1) * Spacing, high = (best + 1) * Spacing;
  constexpr double Golden = 0.6180339887498949;
  while (high - low > Minute / 2) {
    const double a = high - Golden * (high - low), b = low + Golden * (high - low);
    if (distance(AddDays(first, a)) < distance(AddDays(first, b)))
      high = b;
    else
      low = a;
  }
  return AddDays(first, (low + high) / 2);
}

}  // namespace ephem
