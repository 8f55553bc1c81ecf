// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a run: --lang de|en|fr|es on the command line; without it
// the environment (the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is
// set: a value beginning with "en", "fr" or "es" is that language);
// otherwise German.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// True for the languages the program speaks: "de", "en", "fr", "es".
bool KnownLanguage(std::string_view name);

// "en", "fr" or "es" when the environment asks for it, else "de".
std::string LanguageFromEnvironment();

// The language argv asks for; a missing or unknown --lang value leaves the
// environment's choice (the parser reports the unknown value in it).
std::string ChooseLanguage(int argc, char** argv);

}  // namespace sim
