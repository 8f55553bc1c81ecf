// SPDX-License-Identifier: GPL-3.0-or-later
// ParseReal: the grammar's cases with values and error positions, and random
// texts checked against an independent reading (a regular expression for the
// grammar, std::strtold for the value).
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "graphics/KernGraf.h"

// GCC 12 warns falsely inside <regex> when built with the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

namespace {

struct ParseCase {
  const char* text;
  std::int32_t errorPosition;
  Real value;  // looked at only when errorPosition is 0
};

TEST(ParseReal, GrammarCases) {
  const ParseCase cases[] = {
      {"", 1, 0},            // empty text
      {" 7", 0, 7},          // leading blank skipped
      {"   ", 4, 0},         // only blanks: ends too early
      {"+", 2, 0},           // ends after the sign
      {"- 7", 2, 0},         // no blank after the sign
      {"-.5", 0, -0.5L},     // no digits before the point
      {"5.", 0, 5},          // no digits after the point
      {".", 0, 0},           // mantissa without digits counts as 0
      {"-e5", 0, 0},         // ... also with an exponent
      {"1e3", 0, 1000},      //
      {"2E-2", 0, 0.02L},    // capital E, negative exponent
      {"+.25e+1", 0, 2.5L},  //
      {"1e", 3, 0},          // ends after the exponent letter
      {"1e+", 4, 0},         // ends after the exponent sign
      {"1ex", 3, 0},         // exponent without digits
      {"1e2.5", 4, 0},       // exponent takes digits only
      {"1.5.2", 4, 0},       // second point
      {"1,5", 2, 0},         // a comma is no decimal separator here
      {"abc", 1, 0},         //
      {"7 ", 2, 0},          // trailing blank
      {"1e99999", 8, 0},     // overflow: one past the end
      {"-1e4933", 8, 0},     // just beyond the largest extended value
      {"1e4932", 0, 1e4932L},
      {"0e99999", 0, 0},   // zero never overflows
      {"1e-99999", 0, 0},  // underflow gives 0
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    Real value = -1;
    std::int32_t errorPosition = -1;
    graf::ParseReal(c.text, value, errorPosition);
    EXPECT_EQ(errorPosition, c.errorPosition);
    if (c.errorPosition == 0) {
      EXPECT_EQ(value, c.value);
    }
    EXPECT_TRUE(std::isfinite(value));
  }
}

// The grammar as one regular expression; "complete" also needs a character
// after the blanks and the sign.
class IndependentReading {
 public:
  bool Complete(const std::string& s) const {
    return std::regex_match(s, number_) && !std::regex_match(s, blanksAndSign_);
  }

  // Every prefix of a number can be completed by "" or "0".
  bool Viable(const std::string& prefix) const {
    return Complete(prefix) || Complete(prefix + "0");
  }

  // 1-based position of the first character no number can have there;
  // one past the end for a text that stops too early.
  // A prefix that cannot be completed has no extension that can, so the
  // shortest such prefix is found by bisection.
  std::int32_t ErrorPosition(const std::string& s) const {
    if (Viable(s)) return Complete(s) ? 0 : static_cast<std::int32_t>(s.size() + 1);
    std::size_t viable = 0, notViable = s.size();  // prefix lengths
    while (notViable - viable > 1) {
      const std::size_t mid = (viable + notViable) / 2;
      (Viable(s.substr(0, mid)) ? viable : notViable) = mid;
    }
    return static_cast<std::int32_t>(notViable);
  }

  bool MantissaHasDigit(const std::string& s) const { return std::regex_search(s, mantissaDigit_); }

 private:
  std::regex number_{R"( *[+-]?[0-9]*\.?[0-9]*([eE][+-]?[0-9]+)?)", std::regex::optimize};
  std::regex mantissaDigit_{"^[^eE]*[0-9]", std::regex::optimize};
  std::regex blanksAndSign_{R"( *[+-]?)", std::regex::optimize};
};

// strtold under the C locale's decimal point, restored afterwards.
class CNumericLocale {
 public:
  CNumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
    std::setlocale(LC_NUMERIC, "C");
  }
  ~CNumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST(ParseReal, AgreesWithIndependentReadingOnRandomTexts) {
  const std::string alphabet = " +-.,eE0123456789x";
  const IndependentReading reading;
  const CNumericLocale cLocale;
  std::mt19937 random(20240531);
  std::uniform_int_distribution<std::size_t> length(0, 12), anyChar(0, alphabet.size() - 1),
      digit(alphabet.find('0'), alphabet.find('9'));
  std::bernoulli_distribution digitHeavy(0.5), pickDigit(0.7);

  int accepted = 0, mismatches = 0;
  for (int n = 0; n < 100000; ++n) {
    // Half the texts favour digits so that many of them are numbers.
    const bool heavy = digitHeavy(random);
    std::string text(length(random), ' ');
    for (char& c : text) c = alphabet[heavy && pickDigit(random) ? digit(random) : anyChar(random)];

    std::int32_t expectedPosition = reading.ErrorPosition(text);
    Real expectedValue = 0;
    if (expectedPosition == 0 && reading.MantissaHasDigit(text)) {
      char* end = nullptr;
      expectedValue = std::strtold(text.c_str(), &end);
      ASSERT_EQ(end, text.c_str() + text.size()) << "strtold stopped early on \"" << text << "\"";
      if (std::isinf(expectedValue)) expectedPosition = static_cast<std::int32_t>(text.size() + 1);
    }

    Real value = 0;
    std::int32_t errorPosition = -1;
    graf::ParseReal(text, value, errorPosition);
    bool same = errorPosition == expectedPosition;
    if (same && expectedPosition == 0)
      same = value >= std::nextafter(expectedValue, -INFINITY) &&
             value <= std::nextafter(expectedValue, INFINITY);
    if (!same && ++mismatches <= 10)
      ADD_FAILURE() << "\"" << text << "\": position " << errorPosition << " value " << value
                    << ", expected position " << expectedPosition << " value " << expectedValue;
    if (expectedPosition == 0) ++accepted;
  }
  EXPECT_EQ(mismatches, 0);
  // Both outcomes must be well represented, or the comparison says little.
  EXPECT_GT(accepted, 10000);
  EXPECT_LT(accepted, 90000);
}

}  // namespace
