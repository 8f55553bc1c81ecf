// SPDX-License-Identifier: GPL-3.0-or-later
// Textured orthographic disc. Each row of the disc is done in two passes
// over short chunks: the first computes, per pixel and without branches,
// the map pixel and the brightness (single precision, polynomial arc
// functions good to well under a map pixel), so the compiler can run it in
// vector registers; the second fetches the map pixels and shades them.
#include "graphics/TexturedDisc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "graphics/KernGraf.h"

namespace graf {

namespace {

// The per-pixel passes in a second, AVX2 version too, chosen at load time
// on processors that have it: twice as fast, and still runs everywhere.
// Load-time choice needs the ELF loader's indirect functions: Linux only.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__clang__)
#define LIBRATION_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#define LIBRATION_INLINE __attribute__((always_inline)) inline
#else
#define LIBRATION_VECTOR_CLONES
#define LIBRATION_INLINE inline
#endif

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSampleSpacing = 4;       // [pixels] between exactly mapped pixels
constexpr float kLimbDepth = 0.3f;      // nearer the limb (depth z of the disc frame) all exact
constexpr float kPolarZ = 0.97f;        // nearer a pole (|body z|) all exact
constexpr double kSampledRadius = 64;   // [pixels]: smaller discs are mapped exactly
constexpr int kFullBrightness = 256;    // shading scale: 256 leaves a map pixel as it is
constexpr int kNightBrightness = 64;    // a quarter
constexpr double kTerminatorWidth = 4;  // [pixels] where it crosses the disc centre

// atan a for 0 <= a <= 1, within 2e-6 rad (odd minimax polynomial).
LIBRATION_INLINE float AtanUnit(float a) {
  const float s = a * a;
  return a * (0.99997726f +
              s * (-0.33262347f +
                   s * (0.19354346f + s * (-0.11643287f + s * (0.05265332f + s * -0.01172120f)))));
}

// atan2(y, x) in [-pi, pi], without branches.
LIBRATION_INLINE float FastAtan2(float y, float x) {
  const float ax = std::fabs(x), ay = std::fabs(y);
  const float big = std::max(std::max(ax, ay), 1e-30f);
  float r = AtanUnit(std::min(ax, ay) / big);
  r = ay > ax ? kPi / 2 - r : r;
  r = x < 0 ? kPi - r : r;
  return y < 0 ? -r : r;
}

// acos z for -1 <= z <= 1, within 7e-5 rad (Abramowitz and Stegun 4.4.45).
LIBRATION_INLINE float FastAcos(float z) {
  const float a = std::fabs(z);
  const float r = std::sqrt(std::max(1 - a, 0.0f)) *
                  (1.5707288f + a * (-0.2121144f + a * (0.0742610f + a * -0.0187293f)));
  return z < 0 ? kPi - r : r;
}

// Map pixel p with each colour byte scaled by brightness / 256.
LIBRATION_INLINE platform::RawPixel Shade(platform::RawPixel p, std::uint32_t brightness) {
  const std::uint32_t redBlue = ((p & 0xFF00FFu) * brightness >> 8) & 0xFF00FFu;
  const std::uint32_t green = ((p & 0x00FF00u) * brightness >> 8) & 0x00FF00u;
  return (p & 0xFF000000u) | redBlue | green;
}

// What one row needs, constant along it.
struct RowSetup {
  float u0, du, v;    // disc coordinates of the row's first pixel, step per pixel
  float m[3][3];      // DiscToBody
  float sun[3];       // towards the Sun [disc frame]
  float columnScale;  // map columns per radian of longitude
  float rowScale;     // map rows per radian of colatitude
  int width, height;  // of the map
};

// Where pixels fall on the map, row by row: column and row [map pixels, not
// rounded], the cosine of the Sun's distance from the zenith, and (at the
// samples only) the body-frame z, which tells how near a pole they are.
struct Scratch {
  std::vector<float> column, row, sunCos;                          // per pixel of the row
  std::vector<float> sampleColumn, sampleRow, sampleSun, sampleZ;  // per sample
  std::vector<float> stepColumn, stepRow, stepSun;                 // from one sample to the next
};

// Pixels first, first + step, ... (n of them) mapped exactly into out[0 ... n - 1];
// at the samples (step S) also the body-frame z.
template <bool Lit, int Step = 1>
LIBRATION_INLINE void Locate(const RowSetup& s, int first, int n, float* __restrict column,
                             float* __restrict row, float* __restrict sunCos,
                             float* __restrict bodyZ = nullptr) {
  const float v = s.v, v2 = s.v * s.v;
  const float bx = v * s.m[0][1], by = v * s.m[1][1], bz = v * s.m[2][1];
  const float m00 = s.m[0][0], m02 = s.m[0][2], m10 = s.m[1][0], m12 = s.m[1][2];
  const float m20 = s.m[2][0], m22 = s.m[2][2];
  const float u0 = s.u0, du = s.du, columnScale = s.columnScale, rowScale = s.rowScale;
  const float sun0 = s.sun[0], sun1 = s.sun[1], sun2 = s.sun[2];
  for (int i = 0; i < n; ++i) {
    const float u = u0 + float(first + i * Step) * du;
    const float w = std::sqrt(std::max(1 - u * u - v2, 0.0f));
    const float x = u * m00 + bx + w * m02;
    const float y = u * m10 + by + w * m12;
    const float z = u * m20 + bz + w * m22;
    column[i] = (FastAtan2(y, x) + kPi) * columnScale;
    row[i] = FastAcos(z) * rowScale;
    if constexpr (Step != 1) bodyZ[i] = z;
    if constexpr (Lit) sunCos[i] = u * sun0 + v * sun1 + w * sun2;
  }
}

// Four floats in one vector register: the compilers' vector extension,
// element by element the same arithmetic as on single floats.
using Float4 = float __attribute__((vector_size(16)));

LIBRATION_INLINE void Store(float* to, Float4 value) {
  std::memcpy(to, &value, sizeof value);
}

// The pixels from sample 0 to sample n, each S pixels on, linearly between
// them; the column goes the short way round across the map's left and right
// edge. First the steps from sample to sample, then four pixels at a time,
// without branches.
template <bool Lit>
LIBRATION_INLINE void Interpolate(Scratch& k, int n, float width, float* __restrict column,
                                  float* __restrict row, float* __restrict sunCos) {
  static_assert(kSampleSpacing == 4, "one vector of four pixels between samples");
  const float* __restrict c0 = k.sampleColumn.data();
  const float* __restrict r0 = k.sampleRow.data();
  const float* __restrict s0 = k.sampleSun.data();
  float* __restrict dc = k.stepColumn.data();
  float* __restrict dr = k.stepRow.data();
  float* __restrict ds = k.stepSun.data();
  for (int j = 0; j < n; ++j) {
    const float d = c0[j + 1] - c0[j];
    dc[j] = d > width / 2 ? d - width : d < -width / 2 ? d + width : d;
    dr[j] = r0[j + 1] - r0[j];
    if constexpr (Lit) ds[j] = s0[j + 1] - s0[j];
  }
  constexpr float kStep = 1.0f / kSampleSpacing;
  const Float4 fraction = {0 * kStep, 1 * kStep, 2 * kStep, 3 * kStep};
  for (int j = 0; j < n; ++j) {
    const int at = j * kSampleSpacing;
    const Float4 c = c0[j] + fraction * dc[j];
    const Float4 below = c + width, beyond = c - width;
    Store(column + at, c < 0 ? below : c >= width ? beyond : c);
    Store(row + at, r0[j] + fraction * dr[j]);
    if constexpr (Lit) Store(sunCos + at, s0[j] + fraction * ds[j]);
  }
}

// The row's pixels from their map positions.
template <bool Lit>
LIBRATION_INLINE void Fetch(const RowSetup& s, const Scratch& k, float sunScale,
                            const platform::RawPixel* __restrict texels,
                            platform::RawPixel* __restrict out, int n) {
  for (int i = 0; i < n; ++i) {
    int column = int(k.column[i]);  // >= 0: truncation is floor
    column = column >= s.width ? column - s.width : column;
    const int row = std::min(int(k.row[i]), s.height - 1);
    const platform::RawPixel texel = texels[row * s.width + column];
    if constexpr (Lit) {
      const float t = std::clamp(0.5f + k.sunCos[i] * sunScale, 0.0f, 1.0f);
      out[i] = Shade(
          texel, std::uint32_t(kNightBrightness + int(t * (kFullBrightness - kNightBrightness))));
    } else {
      out[i] = texel;
    }
  }
}

// One row of n pixels. Exact where the mapping bends fast (near the limb
// and the poles, and on small discs), between samples elsewhere.
template <bool Lit>
LIBRATION_VECTOR_CLONES void PaintRow(const RowSetup& s, Scratch& k, bool sampled, float sunScale,
                                      const platform::RawPixel* texels, platform::RawPixel* out,
                                      int n) {
  float* const column = k.column.data();
  float* const row = k.row.data();
  float* const sunCos = k.sunCos.data();
  int from = n, to = n;  // the sampled part
  if (sampled) {
    const float reach = 1 - s.v * s.v - kLimbDepth * kLimbDepth;
    if (reach > 0) {
      const float uMax = std::sqrt(reach);
      from = std::clamp(int(std::ceil((-uMax - s.u0) / s.du)), 0, n);
      to = std::clamp(int(std::floor((uMax - s.u0) / s.du)) + 1, from, n);
      if (to - from <= 2 * kSampleSpacing)
        from = to = n;
      else
        to = from + (to - from - 1) / kSampleSpacing * kSampleSpacing + 1;
    }
  }
  Locate<Lit>(s, 0, from, column, row, sunCos);
  Locate<Lit>(s, to, n - to, column + to, row + to, sunCos + to);
  if (from < to) {
    const int samples = (to - from - 1) / kSampleSpacing + 1;
    Locate<Lit, kSampleSpacing>(s, from, samples, k.sampleColumn.data(), k.sampleRow.data(),
                                k.sampleSun.data(), k.sampleZ.data());
    const float width = float(s.width);
    Interpolate<Lit>(k, samples - 1, width, column + from, row + from, sunCos + from);
    const float* const z = k.sampleZ.data();
    bool polar = false;  // most rows come nowhere near a pole
    for (int j = 0; j < samples; ++j) polar |= std::fabs(z[j]) > kPolarZ;
    for (int j = 0; polar && j + 1 < samples; ++j) {  // near a pole exact instead
      const int at = from + j * kSampleSpacing;
      if (std::fabs(z[j]) > kPolarZ || std::fabs(z[j + 1]) > kPolarZ)
        Locate<Lit>(s, at, kSampleSpacing, column + at, row + at, sunCos + at);
    }
    column[to - 1] = k.sampleColumn[samples - 1];
    row[to - 1] = k.sampleRow[samples - 1];
    sunCos[to - 1] = k.sampleSun[samples - 1];
  }
  Fetch<Lit>(s, k, sunScale, texels, out, n);
}

}  // namespace

Rotation DiscToBody(double subObserverLongitude, double subObserverLatitude, double positionAngle) {
  const double cl = std::cos(subObserverLongitude), sl = std::sin(subObserverLongitude);
  const double cb = std::cos(subObserverLatitude), sb = std::sin(subObserverLatitude);
  const double cp = std::cos(positionAngle), sp = std::sin(positionAngle);
  const Direction towards = {cb * cl, cb * sl, sb};  // the viewer
  const Direction north = {-sb * cl, -sb * sl, cb};  // the pole, projected on the disc
  const Direction east = {-sl, cl, 0};               // north x towards
  Rotation m{};
  for (int i = 0; i < 3; ++i) {
    m[i][0] = cp * east[i] - sp * north[i];  // right
    m[i][1] = cp * north[i] + sp * east[i];  // up
    m[i][2] = towards[i];
  }
  return m;
}

Direction BodyDirection(double longitude, double latitude) {
  return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
          std::sin(latitude)};
}

void DrawTexturedDisc(const platform::Picture& map, const TexturedDisc& disc) {
  platform::Canvas& canvas = *Kern.DrawCanvas;
  const double r = disc.Radius;
  if (map.Width <= 0 || map.Height <= 0 || !(r > 0) || canvas.IsVector()) return;
  RowSetup s{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) s.m[i][j] = float(disc.DiscToBody[i][j]);
  for (int j = 0; j < 3; ++j) {  // the transpose takes the Sun into the disc frame
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += disc.DiscToBody[i][j] * disc.Sun[i];
    s.sun[j] = float(sum);
  }
  const float sunScale = float(r / kTerminatorWidth);
  const bool sampled = r >= kSampledRadius;
  s.columnScale = float(map.Width / (2 * std::numbers::pi));
  s.rowScale = float(map.Height / std::numbers::pi);
  s.width = map.Width;
  s.height = map.Height;
  s.du = float(1 / r);

  Scratch scratch;
  const std::size_t longest = std::size_t(std::min<double>(canvas.Width(), 2 * r + 2));
  for (std::vector<float>* v : {&scratch.column, &scratch.row, &scratch.sunCos}) v->resize(longest);
  for (std::vector<float>* v :
       {&scratch.sampleColumn, &scratch.sampleRow, &scratch.sampleSun, &scratch.sampleZ,
        &scratch.stepColumn, &scratch.stepRow, &scratch.stepSun})
    v->resize(longest / kSampleSpacing + 2);
  const int top = std::max(0, int(std::ceil(disc.CentreY - r)));
  const int bottom = std::min(canvas.Height() - 1, int(std::floor(disc.CentreY + r)));
  for (int y = top; y <= bottom; ++y) {
    const double dy = y - disc.CentreY, half = std::sqrt(std::max(r * r - dy * dy, 0.0));
    const int left = std::max(0, int(std::ceil(disc.CentreX - half)));
    const int right = std::min(canvas.Width() - 1, int(std::floor(disc.CentreX + half)));
    if (left > right) continue;
    s.u0 = float((left - disc.CentreX) / r);
    s.v = float(-dy / r);
    platform::RawPixel* const row = canvas.RowForWriting(y, left, right + 1) + left;
    if (disc.Lit)
      PaintRow<true>(s, scratch, sampled, sunScale, map.Pixels.data(), row, right - left + 1);
    else
      PaintRow<false>(s, scratch, sampled, sunScale, map.Pixels.data(), row, right - left + 1);
  }
}

}  // namespace graf
