// SPDX-License-Identifier: GPL-3.0-or-later
// Translation in the browser: the English texts are baked in as a table
// at build time (the browser build has no Qt translation system).
#include "platform/Translate.h"

#include <emscripten.h>

#include <cstring>
#include <string>

#include "platform-web/Catalogue.h"
#include "platform-web/PageTexts.h"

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

// The page controls' texts in the run's language: "source\ttranslation"
// a line, UTF-8, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* libration_page_texts() {
  static std::string lines;
  lines.clear();
  for (const char* source : platform::web::PageTexts)
    lines +=
        std::string(source) + '\t' + platform::Tr(platform::web::PageTextsContext, source) + '\n';
  return lines.c_str();
}
