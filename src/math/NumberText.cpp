// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/NumberText.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#if !(defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L)
#include <locale.h>

#include <cmath>
#include <cstring>
#endif

namespace mathe {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

namespace {
template <class... Format>
std::string ToChars(Format... format) {
  char buffer[5000];  // the largest long double has 4933 digits before the point
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, format...);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
}
}  // namespace

std::string FixedText(long double value, int decimals) {
  return ToChars(value, std::chars_format::fixed, decimals);
}
std::string FixedText(double value, int decimals) {
  return ToChars(value, std::chars_format::fixed, decimals);
}
std::string GeneralText(double value, int precision) {
  return ToChars(value, std::chars_format::general, precision);
}
std::string ShortestText(double value) {
  return ToChars(value);
}
bool ParseDouble(std::string_view text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

#else

namespace {

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return c;
}

// printf in the C locale (uselocale is per thread and put back).
template <class... Values>
std::string Printed(const char* format, Values... values) {
  const locale_t old = uselocale(CLocale());
  char buffer[5000];
  const int n = std::snprintf(buffer, sizeof buffer, format, values...);
  uselocale(old);
  if (n < 0 || n >= int(sizeof buffer)) return {};
  return std::string(buffer, std::size_t(n));
}

}  // namespace

std::string FixedText(long double value, int decimals) {
  return Printed("%.*Lf", decimals, value);
}
std::string FixedText(double value, int decimals) {
  return Printed("%.*f", decimals, value);
}
std::string GeneralText(double value, int precision) {
  return Printed("%.*g", precision, value);
}

// The fewest significant digits that read back as value; then fixed or
// scientific, whichever is shorter (fixed on a tie), as to_chars does.
std::string ShortestText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  std::string e;
  for (int digits = 1; digits <= 17; ++digits) {
    e = Printed("%.*e", digits - 1, value);
    if (strtod_l(e.c_str(), nullptr, CLocale()) == value) break;
  }
  // e: [-]d[.ddd]e±XX
  const std::size_t ePos = e.find('e');
  const int exponent = std::atoi(e.c_str() + ePos + 1);
  const std::string mantissa = e.substr(0, ePos);
  const bool negative = mantissa[0] == '-';
  std::string digits;
  for (char c : mantissa)
    if (c >= '0' && c <= '9') digits += c;
  const int n = int(digits.size());
  std::string fixed;
  if (exponent >= n - 1) {
    fixed = digits + std::string(std::size_t(exponent - (n - 1)), '0');
  } else if (exponent >= 0) {
    fixed = digits.substr(0, std::size_t(exponent + 1)) + "." +
            digits.substr(std::size_t(exponent + 1));
  } else {
    fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  }
  if (negative) fixed = "-" + fixed;
  // printf's exponent has at least two digits, as to_chars's has.
  return fixed.size() <= e.size() ? fixed : e;
}

bool ParseDouble(std::string_view text, double& value) {
  // from_chars takes no leading blanks or plus sign, and no hexadecimal
  // without a format; strtod would.
  if (text.empty() || text[0] == ' ' || text[0] == '\t' || text[0] == '+' ||
      text.find_first_of("xX") != std::string_view::npos)
    return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double v = strtod_l(copy.c_str(), &end, CLocale());
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  value = v;
  return true;
}

#endif

}  // namespace mathe
