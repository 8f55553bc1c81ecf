// SPDX-License-Identifier: GPL-3.0-or-later
// Translation in the browser: the translated texts are baked in as a table
// at build time (the browser build has no Qt translation system).
#include "platform/Translate.h"

#include <cstring>

#include "platform-web/Catalogue.h"

namespace platform {

namespace {
std::string language = "de";
}  // namespace

bool SetLanguage(const std::string& name) {
  bool known = name == "de";
  for (int i = 0; i < catalogue::EntryCount && !known; ++i)
    known = catalogue::Entries[i].language == name;
  if (!known) return false;
  language = name;
  return true;
}

std::string Tr(const char* context, const char* source) {
  if (language != "de")
    for (int i = 0; i < catalogue::EntryCount; ++i) {
      const catalogue::Entry& e = catalogue::Entries[i];
      if (e.language == language && std::strcmp(e.source, source) == 0 &&
          std::strcmp(e.context, context) == 0)
        return e.translation;
    }
  return source;
}

const std::string& Language() {
  return language;
}

}  // namespace platform
