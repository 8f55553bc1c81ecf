// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV tables' separator and decimal mark.
#include "csv/CsvStyle.h"

#include <algorithm>

namespace csv {

std::optional<CsvStyle> CsvStyleFor(std::string_view locale) {
  if (locale.empty() || locale == "en") return CsvStyle{};
  if (locale == "de") return CsvStyle{';', ','};
  return std::nullopt;
}

std::string CsvHeader(std::string_view commaSeparated, const CsvStyle& style) {
  std::string header(commaSeparated);
  std::replace(header.begin(), header.end(), ',', style.Separator);
  return header;
}

void AppendCsvNumber(std::string& row, std::string_view cNumber, const CsvStyle& style) {
  row += style.Separator;
  const std::size_t start = row.size();
  // A number that rounds to zero is written without its sign.
  const bool zero = cNumber.find_first_of("123456789") == std::string_view::npos;
  row += zero && cNumber.starts_with('-') ? cNumber.substr(1) : cNumber;
  std::replace(row.begin() + static_cast<std::ptrdiff_t>(start), row.end(), '.', style.DecimalMark);
}

}  // namespace csv
