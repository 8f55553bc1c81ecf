// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's CSV tables separate their fields and write their
// numbers: commas and decimal points by default, or semicolons and decimal
// commas as German spreadsheets open them (--csv-locale de). Every CSV
// writer builds its rows through these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace csv {

struct CsvStyle {
  char Separator = ',';
  char DecimalMark = '.';
};

// "de": semicolons and decimal commas; "en" or empty: the default; else none.
std::optional<CsvStyle> CsvStyleFor(std::string_view locale);

// A header written with commas, in the style's separator.
std::string CsvHeader(std::string_view commaSeparated, const CsvStyle& style);
// The separator, then a number written in the C locale ("-1.5e-07"), with
// the style's decimal mark.
void AppendCsvNumber(std::string& row, std::string_view cNumber, const CsvStyle& style);

}  // namespace csv
