// SPDX-License-Identifier: GPL-3.0-or-later
// A view's keys as one table: the view's handler takes a key only through
// its row, F1 draws the rows, and the page's control bar reads them.
//
// The shape of a row (KeyRow):
//   Keys    up to two keys, each its code in the key queue and its name as
//           the browser's KeyboardEvent.key spells it ("e", "-", "ArrowUp",
//           "PageDown", "F1", "Escape", ...). Code 0 is a key the window
//           takes with Ctrl held (Ctrl+C ends the program), never queued.
//   Label   what F1 shows for the key(s): a translation no-op of context
//           "KeyTable", translated when drawn.
//   Effect  what F1 shows as the effect, the same; null: the names of the
//           snapshot files, which F1 spells from the view's base name.
//   Kind    who takes the key (see KeyKind). Every table has one row of kind
//           Any for all keys it does not list, whose Keys are { Enter } and
//           { Space }: keys a bar can send that no row lists.
//
// ActiveKeys (app/ViewKeys.h) says which view has the keys now and gives
// its table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace view {

enum class KeyKind : std::uint8_t {
  Any,       // every key no other row lists: the view's step (or, over a view, the picture's end)
  Command,   // the view's own command, the steering keys all views share among them
  Over,      // a picture laid over the view or another view in its place: no step follows
  Addition,  // a command an addition carries out; the screen is drawn anew with the step
  Window,    // taken by the window before the view (Ctrl+C): never reaches the handler
};

struct Key {
  std::int32_t Code = 0;       // in the key queue; 0: with Ctrl, taken by the window
  const char* Name = nullptr;  // KeyboardEvent.key; null: no key
};

struct KeyRow {
  std::array<Key, 2> Keys;
  const char* Label;
  const char* Effect;  // null: the snapshot files' names
  KeyKind Kind;
};

using KeyTable = std::span<const KeyRow>;

// The row that lists a queued key code; null when none does (the Any row's
// keys stand for every unlisted key and are not matched).
const KeyRow* FindKey(KeyTable table, std::int32_t code);
// The kind a queued key has in the table: Any when no row lists it.
KeyKind KindOf(KeyTable table, std::int32_t code);

// The views and the pictures laid over them, as the page's bar tells them apart.
enum class ViewId : std::uint8_t {
  Title,       // the title screen and the questions: the dialog takes the keys
  Simulation,  // the simulated orbit
  MoonView,    // the real Moon
  KeyTable,    // F1's table over a view
  Charts,      // F2's charts over a view
};
inline constexpr std::size_t ViewIdCount = static_cast<std::size_t>(ViewId::Charts) + 1;

struct ViewKeys {
  ViewId View;
  KeyTable Keys;
};

}  // namespace view
