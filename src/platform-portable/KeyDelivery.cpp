// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform-portable/KeyDelivery.h"

#include <string>

#include "platform/Text.h"

namespace platform {

namespace {

bool IsSpecialKey(int virtualKey) {
  return (virtualKey >= vk::PageUp && virtualKey <= vk::Down) || virtualKey == vk::Insert ||
         virtualKey == vk::Delete || (virtualKey >= vk::F1 && virtualKey <= vk::F12);
}

}  // namespace

void DeliverKey(const WindowHandlers& handlers, const KeyPressed& key) {
  Guarded([&] {
    if (key.virtualKey != 0 && handlers.onKeyDown) handlers.onKeyDown(key.virtualKey, key.shift);
  });
  int code = 0;
  if ((key.shift & CtrlKey) && !(key.shift & AltKey) && key.letter >= 0)
    code = key.letter + 1;  // Ctrl+letter types a control character
  else if (key.backtab)
    code = '\t';  // Shift+Tab types a tab, as Tab does
  else if (!key.typed.empty() && !IsSpecialKey(key.virtualKey))
    code = static_cast<unsigned char>(Utf8ToCp1252(key.typed)[0]);
  if (code != 0) {  // a key that types NUL (Ctrl+Space, Ctrl+2, Ctrl+@) types nothing
    char ch = static_cast<char>(code);
    Guarded([&] {
      if (handlers.onKeyPress) handlers.onKeyPress(ch);
    });
  }
}

}  // namespace platform
