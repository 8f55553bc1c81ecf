// Windows-1252 <-> UTF-8 conversion.
#include <gtest/gtest.h>

#include "platform/Text.h"

namespace platform {
namespace {

// Reference: the Windows-1252 code page table (0x81 is unassigned and keeps
// its C1 code point, as Windows maps it).
TEST(Text, ConvertsCodePageCharactersBothWays) {
  struct Case {
    const char* utf8;
    unsigned char byte;
  };
  const Case cases[] = {
      {"A", 'A'},         {"\xC3\xA4", 228},  {"\xC2\xB0", 176},      {"\xE2\x82\xAC", 0x80},
      {"\xC3\xBF", 0xFF}, {"\xC5\xB8", 0x9F}, {"\xE2\x84\xA2", 0x99}, {"\xC5\x92", 0x8C},
      {"\xC2\x81", 0x81}, {"\xC2\xA0", 0xA0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(1, char(c.byte)));
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, char(c.byte))), c.utf8);
  }
  EXPECT_EQ(Cp1252ToUtf8("Grad\xB0 \x80 \xE4"), "Grad\xC2\xB0 \xE2\x82\xAC \xC3\xA4");
}

TEST(Text, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Text, UnmappableAndMalformedInputBecomesQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  };
  const Case cases[] = {
      {"\xC4\x80", "?"},          // U+0100: not in the code page
      {"\xF0\x9F\x98\x80", "?"},  // outside the basic plane
      {"\xC2\x80", "?"},          // U+0080: 0x80 is the euro sign
      {"a\xFF"
       "b",
       "a?b"},  // invalid byte
      {"x\xE2\x82"
       "y",
       "x?y"},                // sequence cut short
      {"\xC3", "?"},          // truncated at the end
      {"\xC0\xAF", "??"},     // overlong: lead byte never valid
      {"\xED\xA0\x80", "?"},  // surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp1252);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

// A text that is valid UTF-8 as a whole is converted; one invalid byte
// anywhere makes the whole text Windows-1252.
TEST(Text, TextOfEitherEncodingBecomesWindows1252) {
  struct Case {
    const char* name;
    std::string in, out;
  };
  const Case cases[] = {
      {"ASCII", "Mond\r\n", "Mond\r\n"},
      {"UTF-8",
       "M\xC3\xBC"
       "de \xE2\x82\xAC",
       "M\xFC"
       "de \x80"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xC3\xA4", "\xE4"},
      {"UTF-8 outside the code page", "\xE2\x86\x92", "?"},
      {"Windows-1252",
       "M\xFC"
       "de \x80",
       "M\xFC"
       "de \x80"},
      {"UTF-8 with one stray byte", "\xC3\xA4 \xE4", "\xC3\xA4 \xE4"},
      {"a lone mark in Windows-1252", "\xEF\xBB\xBF\xFF", "\xEF\xBB\xBF\xFF"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextToCp1252(c.in), c.out);
  }
}

}  // namespace
}  // namespace platform
