// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a run.
#include "options/Language.h"

#include <cstdlib>
#include <string_view>

namespace sim {

bool KnownLanguage(std::string_view name) {
  return name == "de" || name == "en" || name == "fr" || name == "es";
}

std::string LanguageFromEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view start = std::string_view(value).substr(0, 2);
    for (const char* known : {"en", "fr", "es"})
      if (start == known) return known;
    return "de";
  }
  return "de";
}

std::string ChooseLanguage(int argc, char** argv) {
  std::string chosen = LanguageFromEnvironment();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string_view value;
    if (arg == "--lang" && i + 1 < argc)
      value = argv[++i];
    else if (arg.starts_with("--lang="))
      value = arg.substr(7);
    else
      continue;
    if (KnownLanguage(value)) chosen = value;
  }
  return chosen;
}

}  // namespace sim
