// SPDX-License-Identifier: GPL-3.0-or-later
// Snapshot files: the base name, a running number and the extension of the
// picture format ("libration1.bmp", "libration2.bmp", ...). A snapshot never
// replaces a file: a number whose name is taken, even by a file that appeared
// a moment ago, is passed over.
#pragma once

#include <cstdint>
#include <string>

namespace view {

std::string SnapshotExtension();  // of the format in use, with its dot

// The first number from `from` on whose snapshot name is free.
std::int32_t FreeSnapshotNumber(const std::string& baseName, const std::string& extension,
                                std::int32_t from = 1);

// Saves the screen from (0, 0) to (maxX, maxY), both corners included,
// under the first free number from `number` on and leaves `number` one past
// it; returns the file name. A failure throws platform::Error and leaves
// `number` at the first number that was free.
std::string SaveSnapshot(const std::string& baseName, const std::string& extension,
                         std::int32_t& number, std::int32_t maxX, std::int32_t maxY);

}  // namespace view
