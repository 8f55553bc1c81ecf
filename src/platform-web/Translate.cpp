// SPDX-License-Identifier: GPL-3.0-or-later
// Translation in the browser: the English texts are baked in as a table
// at build time (the browser build has no Qt translation system).
#include "platform/Translate.h"

#include <cstring>

#include "platform-web/Catalogue.h"

namespace platform {

namespace {
bool english = false;
std::string language = "de";
}  // namespace

bool SetLanguage(const std::string& name) {
  if (name != "de" && name != "en") return false;
  english = name == "en";
  language = name;
  return true;
}

std::string Tr(const char* context, const char* source) {
  if (english)
    for (int i = 0; i < catalogue::EntryCount; ++i) {
      const catalogue::Entry& e = catalogue::Entries[i];
      if (std::strcmp(e.source, source) == 0 && std::strcmp(e.context, context) == 0)
        return e.translation;
    }
  return source;
}

const std::string& Language() {
  return language;
}

}  // namespace platform
