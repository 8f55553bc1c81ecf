// SPDX-License-Identifier: GPL-3.0-or-later
// What the additions do in a view, registered by the program entry and
// called by the view at its fixed points; a hook left empty does nothing.
// Beside them the way from one view to another and back: the view left
// keeps its procedures here until it is resumed.
#pragma once

#include <cstdint>

#include "graphics/KernGraf.h"
#include "script/ScriptedRun.h"
#include "view/KeyTable.h"

namespace view {

struct ViewHooks {
  // The view's keys: its handler takes a key only through its row.
  KeyTable (*Keys)() = nullptr;
  // A key that lays a picture over the view or puts another view in its
  // place, looked at before the view's own keys: true when taken (no step follows).
  bool (*TakeKey)(std::int32_t key) = nullptr;
  // A further command: true when taken; the screen is drawn anew with the step.
  bool (*Command)(std::int32_t key) = nullptr;
  void (*BeginRun)(const sim::ScriptedStart& start) = nullptr;  // as the command line says
  void (*DrawPanels)() = nullptr;  // after a frame or a new layout: what is drawn beside the views
};

void RegisterViewHooks(ViewId view, const ViewHooks& hooks);
void ResetViewHooks();  // every view without hooks

KeyTable HookedKeys(ViewId view);  // empty when the view has no table
bool HookTakesKey(ViewId view, std::int32_t key);
bool HookCommand(ViewId view, std::int32_t key);
void HookBeginRun(ViewId view, const sim::ScriptedStart& start);
void HookDrawPanels(ViewId view);

// The view in the window gives way to another: its start and step
// procedures are kept, with the window's resize procedure and hint.
// ResumeLeftView puts them back, clears the screen, lays it out anew
// through the resize procedure and shows the frame.
void LeaveView(graf::ProcSlot start, graf::ProcSlot step);
void ResumeLeftView();

}  // namespace view
