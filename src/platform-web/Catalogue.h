// SPDX-License-Identifier: GPL-3.0-or-later
// The English texts of the run, baked from the translation file at build
// time: the browser build has no Qt translation system.
#pragma once

namespace platform::catalogue {

struct Entry {
  const char* context;
  const char* source;       // the German text of the sources, UTF-8
  const char* translation;  // English, UTF-8
};

extern const Entry Entries[];
extern const int EntryCount;

}  // namespace platform::catalogue
