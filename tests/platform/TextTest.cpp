// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 <-> UTF-8 conversion, and raw bytes made safe to show.
#include <gtest/gtest.h>

#include <string>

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

TEST(Text, PrintableUtf8KeepsTextAndEscapesControlsAndStrayBytes) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes, shown;
  } cases[] = {
      {"0.0549 Mond", "0.0549 Mond"},
      {"\xC5\x91 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
       "\xC5\x91 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"},
      {"a\0b"s, "a\\x00b"},                              // a NUL would end the message
      {"\x1B[2J\x07\t\x7F", "\\x1B[2J\\x07\\x09\\x7F"},  // terminal controls
      {"\xC2\x9B"
       "1m",
       "\\xC2\\x9B"
       "1m"},  // C1 control sequence introducer
      {"\xE4"
       "b",
       "\\xE4"
       "b"},                                      // Windows-1252, no UTF-8
      {"\xE2\x82", "\\xE2\\x82"},                 // cut short at the end
      {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",  // overlong, surrogate, above U+10FFFF
       "\\xC0\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(PrintableUtf8(c.bytes), c.shown);
  }
}

TEST(Text, PrintableUtf8CutsAfterMaxCharactersWithAnEllipsis) {
  const std::string ellipsis = "\xE2\x80\xA6";
  EXPECT_EQ(PrintableUtf8(std::string(10'000'000, '7'), 40), std::string(40, '7') + ellipsis);
  EXPECT_EQ(PrintableUtf8(std::string(40, 'x'), 40), std::string(40, 'x'));  // nothing cut
  // Characters are counted, not bytes; an escaped byte is one of them.
  std::string umlauts;
  for (int i = 0; i < 41; ++i) umlauts += "\xC3\xA4";
  EXPECT_EQ(PrintableUtf8(umlauts, 40), umlauts.substr(0, 80) + ellipsis);
  EXPECT_EQ(PrintableUtf8("\x01\x02\x03", 2), "\\x01\\x02" + ellipsis);
}

}  // namespace
}  // namespace platform
