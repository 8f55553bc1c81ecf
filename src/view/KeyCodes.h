// SPDX-License-Identifier: GPL-3.0-or-later
// The codes the views' keys have in the key queue: the graphics library's
// special keys and the command letters (lower case only; their capitals are
// no commands).
#pragma once

#include <cstdint>

#include "graphics/KernGraf.h"

namespace view {

using graf::KeyDown;
using graf::KeyEsc;
using graf::KeyF1;
using graf::KeyF2;
using graf::KeyPageDown;
using graf::KeyPageUp;
using graf::KeyUp;
inline constexpr std::int32_t KeyF3 =
    graf::KeyF1 + 2;  // from the simulation to the real Moon of now
inline constexpr std::int32_t KeyF4 = graf::KeyF1 + 3;  // the live disc on or off
inline constexpr std::int32_t KeyPlus = '+';
inline constexpr std::int32_t KeyMinus = '-';
inline constexpr std::int32_t KeyRunToggle = 'e';
inline constexpr std::int32_t KeyPause = 'p';
inline constexpr std::int32_t KeySnapshot = 's';
inline constexpr std::int32_t KeyDisc = 'z';
inline constexpr std::int32_t KeyAskInstant = 't';  // the real-Moon view's question for the instant
inline constexpr std::int32_t KeyZenith = 'h';      // the real-Moon view turned zenith up
inline constexpr std::int32_t KeyPlace = 'o';       // the real-Moon view's question for the place

}  // namespace view
