// SPDX-License-Identifier: GPL-3.0-or-later
// Where SaveArea took the area under the body, for RestoreArea to put it back.
#pragma once

#include <cstdint>

namespace sim {

struct AreaPlace {
  std::int32_t X = 0, Y = 0;  // top-left [pixels]
};

extern AreaPlace SavedAreaAt;

}  // namespace sim
