// SPDX-License-Identifier: GPL-3.0-or-later
// Key translation for the display window: Qt's keys and modifiers become
// the virtual keys, shift state, letter and typed text the handlers are
// given; which handler gets what is the backends' common rule
// (KeyDelivery.h).
#include <QKeyEvent>
#include <string>

#include "platform-portable/KeyDelivery.h"
#include "platform/DisplayForm.h"
#include "platform/Window.h"

namespace platform {

ShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  ShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ShiftKey;
  if (mods & Qt::AltModifier) s |= AltKey;
  if (mods & Qt::ControlModifier) s |= CtrlKey;
  if (buttons & Qt::LeftButton) s |= LeftButton;
  if (buttons & Qt::RightButton) s |= RightButton;
  if (buttons & Qt::MiddleButton) s |= MiddleButton;
  return s;
}

namespace {

// The virtual key of a Qt key, 0 for keys the system does not look at.
int VirtualKeyOf(int key) {
  switch (key) {
    case Qt::Key_PageUp:
      return vk::PageUp;
    case Qt::Key_PageDown:
      return vk::PageDown;
    case Qt::Key_End:
      return vk::End;
    case Qt::Key_Home:
      return vk::Home;
    case Qt::Key_Left:
      return vk::Left;
    case Qt::Key_Up:
      return vk::Up;
    case Qt::Key_Right:
      return vk::Right;
    case Qt::Key_Down:
      return vk::Down;
    case Qt::Key_Insert:
      return vk::Insert;
    case Qt::Key_Delete:
      return vk::Delete;
    default:
      break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vk::F1 + (key - Qt::Key_F1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  return 0;
}

}  // namespace

void DisplayForm::keyPressEvent(QKeyEvent* e) {
  WakeTimer();
  const std::string typed = e->text().left(1).toStdString();
  KeyPressed key;
  key.virtualKey = VirtualKeyOf(e->key());
  key.shift = ShiftOf(e->modifiers());
  key.letter = e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z ? e->key() - Qt::Key_A : -1;
  key.backtab = e->key() == Qt::Key_Backtab;
  key.typed = typed;
  DeliverKey(handlers, key);
  Flush();
}

}  // namespace platform
