// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 <-> UTF-8. Bytes 0x80-0x9F follow the Windows-1252 table
// (its five unassigned codes keep their C1 code points, as Windows maps them);
// every other byte is the Latin-1 code point of the same value.
#include "platform/Text.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char kUnmappable = '?';

char32_t CodePointOf(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t(byte);
}

char ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return char(0x80 + i);
  return kUnmappable;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | cp >> 6);
    out += char(0x80 | (cp & 0x3F));
  } else {  // every Windows-1252 character lies in the basic plane
    out += char(0xE0 | cp >> 12);
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Decodes the sequence at s[i], advancing i. Returns nothing for a malformed
// sequence (bad lead or continuation, overlong, surrogate, beyond U+10FFFF);
// i then skips the lead and the continuation bytes that belonged to it.
bool DecodeUtf8(std::string_view s, std::size_t& i, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  int more;
  char32_t min;
  if (lead < 0x80) {
    cp = lead;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1, min = 0x80, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2, min = 0x800, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3, min = 0x10000, cp = lead & 0x07;
  } else {
    return false;
  }
  for (; more > 0; --more) {
    if (i >= s.size()) return false;
    const auto next = static_cast<unsigned char>(s[i]);
    if ((next & 0xC0) != 0x80) return false;
    cp = cp << 6 | (next & 0x3F);
    ++i;
  }
  return cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

bool ValidUtf8(std::string_view s) {
  char32_t cp;
  for (std::size_t i = 0; i < s.size();)
    if (!DecodeUtf8(s, i, cp)) return false;
  return true;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    out += DecodeUtf8(utf8, i, cp) ? ByteOf(cp) : kUnmappable;
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() * 2);
  for (char c : cp1252) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string TextToCp1252(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (!ValidUtf8(text)) return std::string(text);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return Utf8ToCp1252(text);
}

namespace {

void AppendEscaped(std::string& out, std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += "\\x";
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
}

}  // namespace

std::string PrintableUtf8(std::string_view bytes, std::size_t maxChars) {
  std::string out;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < bytes.size(); ++shown) {
    if (shown == maxChars) {
      out += "\xE2\x80\xA6";  // …
      break;
    }
    const std::size_t start = i;
    char32_t cp = 0;
    const bool valid = DecodeUtf8(bytes, i, cp);
    // C0, DEL and C1 controls can steer a terminal; a NUL would end the message.
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    const std::string_view piece = bytes.substr(start, i - start);
    if (valid && !control)
      out.append(piece);
    else
      AppendEscaped(out, piece);
  }
  return out;
}

}  // namespace platform
