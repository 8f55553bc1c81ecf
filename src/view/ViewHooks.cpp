// SPDX-License-Identifier: GPL-3.0-or-later
// The views' hooks and the view left for another.
#include "view/ViewHooks.h"

#include <array>
#include <cstddef>
#include <string>

#include "script/ScriptedRun.h"

namespace view {

namespace {

std::array<ViewHooks, ViewIdCount> Hooks;  // by ViewId

const ViewHooks& Of(ViewId view) {
  return Hooks.at(static_cast<std::size_t>(view));
}

struct LeftView {
  graf::ProcSlot Start = nullptr, Step = nullptr, Resize = nullptr;
  std::string Hint;
};
LeftView Left;

}  // namespace

void RegisterViewHooks(ViewId view, const ViewHooks& hooks) {
  Hooks.at(static_cast<std::size_t>(view)) = hooks;
}

void ResetViewHooks() {
  Hooks = {};
  Left = LeftView{};
}

KeyTable HookedKeys(ViewId view) {
  return Of(view).Keys ? Of(view).Keys() : KeyTable{};
}

bool HookTakesKey(ViewId view, std::int32_t key) {
  return Of(view).TakeKey && Of(view).TakeKey(key);
}

bool HookCommand(ViewId view, std::int32_t key) {
  return Of(view).Command && Of(view).Command(key);
}

void HookBeginRun(ViewId view, const sim::ScriptedStart& start) {
  if (Of(view).BeginRun) Of(view).BeginRun(start);
}

void HookDrawPanels(ViewId view) {
  if (Of(view).DrawPanels) Of(view).DrawPanels();
}

void LeaveView(graf::ProcSlot start, graf::ProcSlot step) {
  Left = {start, step, graf::Kern.ResizeProc, graf::Kern.CommandHint};
}

void ResumeLeftView() {
  graf::KernState& k = graf::Kern;
  k.StartProc = Left.Start;
  k.StepProc = Left.Step;
  k.ResizeProc = Left.Resize;
  k.CommandHint = Left.Hint;
  graf::ClearScreen();
  if (k.ResizeProc != nullptr) k.ResizeProc();
  sim::FrameShown();
}

}  // namespace view
