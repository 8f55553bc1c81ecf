// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a run: --lang en|de on the command line; without it the
// environment (the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set:
// a value beginning with "en" is English); otherwise German.
#pragma once

#include <string>

namespace sim {

// "en" when the environment asks for English, else "de".
std::string LanguageFromEnvironment();

// The language argv asks for; a missing or unknown --lang value leaves the
// environment's choice (the parser reports the unknown value in it).
std::string ChooseLanguage(int argc, char** argv);

}  // namespace sim
