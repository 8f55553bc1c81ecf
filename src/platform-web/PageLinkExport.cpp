// SPDX-License-Identifier: GPL-3.0-or-later
// The page's link control asking the link's source for the view shown.
#include "platform/PageLink.h"

#include <emscripten.h>

#include <string>

// The arguments, one a line (UTF-8), valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* libration_page_link() {
  static std::string lines;
  lines.clear();
  for (const std::string& arg : platform::CurrentLinkArguments()) lines += arg + '\n';
  return lines.c_str();
}
