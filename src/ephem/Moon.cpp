// The Moon's place, libration, axis and phase from ERFA and Meeus's
// formulas. Nutation and the Earth's orbit change slowly but are the costly
// series, so they are taken at 0h TT of whole days and interpolated in
// between: nutation linearly (its shortest terms of note run 13.7 days,
// 0.01" at most), the Earth by a cubic through positions and velocities.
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

// ---- State -----------------------------------------------------------------

// Nutation and the Earth at 0h TT of one day.
struct DayKnot {
  double Day = -1;            // Julian date of TT; -1: empty
  double Dpsi = 0, Deps = 0;  // [rad]
  double Earth[2][3] = {};    // heliocentric position [au] and velocity [au/day], ICRS axes
};

struct EphemState {
  std::array<DayKnot, 4> Knots;  // by day modulo 4: a table stepping either way reuses them
  // The Moon and the ecliptic of date at the last instant asked for: a table
  // from a place asks for each instant from the centre and from the place.
  TtDate LastTt{-1, 0};
  double LastMoon[2][3] = {}, LastToEcliptic[3][3] = {};
};

EphemState Ephem;

const DayKnot& KnotAt(double day) {
  DayKnot& k = Ephem.Knots[static_cast<std::size_t>(std::fmod(day - 0.5, 4.0))];
  if (k.Day != day) {
    k.Day = day;
    eraNut06a(day, 0, &k.Dpsi, &k.Deps);
    double barycentric[2][3];
    eraEpv00(day, 0, k.Earth, barycentric);
  }
  return k;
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

}  // namespace

// ---- Computation -------------------------------------------------------------

MoonState ComputeMoonTt(TtDate tt, const Observer* from) {
  MoonState m;

  // Nutation and the Earth between the day's knots.
  const double knotDay = std::floor(tt.Tt1 - 0.5 + tt.Tt2) + 0.5;
  const double f = (tt.Tt1 - knotDay) + tt.Tt2;  // [0, 1)
  const DayKnot& k0 = KnotAt(knotDay);
  const DayKnot& k1 = KnotAt(knotDay + 1);
  const double dpsi = k0.Dpsi + f * (k1.Dpsi - k0.Dpsi);
  const double deps = k0.Deps + f * (k1.Deps - k0.Deps);
  const double h00 = (2 * f - 3) * f * f + 1, h10 = ((f - 2) * f + 1) * f;
  const double h01 = (3 - 2 * f) * f * f, h11 = (f - 1) * f * f;
  double earth[3], velocity[3];
  for (int i = 0; i < 3; ++i) {
    earth[i] =
        h00 * k0.Earth[0][i] + h10 * k0.Earth[1][i] + h01 * k1.Earth[0][i] + h11 * k1.Earth[1][i];
    velocity[i] = k0.Earth[1][i] + f * (k1.Earth[1][i] - k0.Earth[1][i]);
  }
  // The Sun seen from the Earth, with aberration: the Earth's place one
  // light time earlier.
  const double sunDistance = eraPm(earth);
  double sun[3];
  for (int i = 0; i < 3; ++i) sun[i] = velocity[i] * sunDistance * LightDaysPerAu - earth[i];

  // The Moon and the Sun in the mean ecliptic and equinox of date.
  double moonPv[2][3], toEcliptic[3][3], moon[3], sunEcliptic[3];
  if (tt.Tt1 != Ephem.LastTt.Tt1 || tt.Tt2 != Ephem.LastTt.Tt2) {
    Ephem.LastTt = tt;
    eraMoon98(tt.Tt1, tt.Tt2, Ephem.LastMoon);
    eraEcm06(tt.Tt1, tt.Tt2, Ephem.LastToEcliptic);
  }
  eraCpv(Ephem.LastMoon, moonPv);
  eraCr(Ephem.LastToEcliptic, toEcliptic);
  eraRxp(toEcliptic, moonPv[0], moon);
  eraRxp(toEcliptic, sun, sunEcliptic);
  const double epsilon = eraObl06(tt.Tt1, tt.Tt2) + deps;
  if (from != nullptr) {  // the Moon seen from the observer
    double observer[3], sidereal;
    ObserverOfDate(*from, tt, dpsi, epsilon, observer, sidereal);
    for (int i = 0; i < 3; ++i) moon[i] -= observer[i];
    m.SiderealTime = Reduced(sidereal / Deg);
  }
  double lambdaMean, beta, sunLambda, sunBeta;
  Spherical(moon, lambdaMean, beta);
  Spherical(sunEcliptic, sunLambda, sunBeta);
  const double moonAu = std::sqrt(moon[0] * moon[0] + moon[1] * moon[1] + moon[2] * moon[2]);
  const double lambda = lambdaMean + dpsi;  // apparent
  double alpha, delta, sunAlpha, sunDelta;
  EclipticToEquator(lambda, beta, epsilon, alpha, delta);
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
  m.ApparentDiameter = 2 * RadiusSeconds / m.DistanceKm / SecondsPerDegree;
  m.PhaseAngle = i / Deg;
  m.IlluminatedFraction = (1 + std::cos(i)) / 2;
  m.BrightLimbAngle = Reduced(chi / Deg);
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
    series.push_back({at, ComputeMoon(at)});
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
