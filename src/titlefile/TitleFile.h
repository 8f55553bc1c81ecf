// SPDX-License-Identifier: GPL-3.0-or-later
// Where the title screen's text comes from: the run's language's file
// (libration.en.txt in English, libration.txt in German, named after the
// executable), looked for in the working directory, then beside the
// executable, then in the installed data folder (share/libration beside
// bin). An English run without an English file shows the German one.
#pragma once

#include <string>

namespace sim {

// The first title file found for the program baseName started as
// executablePath (Windows-1252 names); empty when there is none.
std::string FindTitleFile(const std::string& baseName, const std::string& executablePath);

}  // namespace sim
