// SPDX-License-Identifier: GPL-3.0-or-later
// The link's source, on both platforms.
#include "platform/PageLink.h"

namespace platform {

namespace {
LinkArguments linkSource = nullptr;
}

void SetLinkSource(LinkArguments source) {
  linkSource = source;
}

std::vector<std::string> CurrentLinkArguments() {
  return linkSource ? linkSource() : std::vector<std::string>{};
}

}  // namespace platform
