// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page asks for a link to what is shown: the program names the
// command line that shows it again, the browser's page turns it into its
// address. The desktop keeps the source and has no page to ask.
#pragma once

#include <string>
#include <vector>

namespace platform {

using LinkArguments = std::vector<std::string> (*)();

void SetLinkSource(LinkArguments source);         // null: no link
std::vector<std::string> CurrentLinkArguments();  // empty without a source

}  // namespace platform
