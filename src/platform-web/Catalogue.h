// SPDX-License-Identifier: GPL-3.0-or-later
// The translated texts of every language, baked from the translation files
// at build time: the browser build has no Qt translation system.
#pragma once

namespace platform::catalogue {

struct Entry {
  const char* language;  // "en", "fr", "es"
  const char* context;
  const char* source;       // the German text of the sources, UTF-8
  const char* translation;  // in the language, UTF-8
};

extern const Entry Entries[];
extern const int EntryCount;

}  // namespace platform::catalogue
