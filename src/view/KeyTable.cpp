// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a key's row.
#include "view/KeyTable.h"

namespace view {

const KeyRow* FindKey(KeyTable table, std::int32_t code) {
  if (code == 0) return nullptr;
  for (const KeyRow& row : table) {
    if (row.Kind == KeyKind::Any) continue;
    for (const Key& key : row.Keys)
      if (key.Name != nullptr && key.Code == code) return &row;
  }
  return nullptr;
}

KeyKind KindOf(KeyTable table, std::int32_t code) {
  const KeyRow* row = FindKey(table, code);
  return row != nullptr ? row->Kind : KeyKind::Any;
}

}  // namespace view
