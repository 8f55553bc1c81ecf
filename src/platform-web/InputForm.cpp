// SPDX-License-Identifier: GPL-3.0-or-later
// The input dialog in the browser: an HTML <dialog> over the canvas with
// the prompt, the edit field (its text selected), OK and cancel. The form
// keeps the sizes the graphics library sets, as the desktop's does; the
// page lays the dialog out from them.
#include "platform/InputForm.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "platform-web/Display.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "platform/Window.h"

EM_JS(int, JsLabelTextWidth, (const char* utf8),
      { return Module.page.labelTextWidth(UTF8ToString(utf8)); });
EM_JS(void, JsShowDialog,
      (const char* caption, const char* label, const char* text, const char* cancel,
       const char* cancelHint, const char* hint, int width, int editWidth),
      {
        Module.page.showDialog(UTF8ToString(caption), UTF8ToString(label), UTF8ToString(text),
                               UTF8ToString(cancel), UTF8ToString(cancelHint), UTF8ToString(hint),
                               width, editWidth);
      });
// 0 while the dialog waits, 1 OK or Enter, 2 cancel or Esc.
EM_JS(int, JsDialogAction, (), { return Module.page.dialogAction(); });
EM_JS(int, JsDialogTextBytes, (), { return lengthBytesUTF8(Module.page.dialogText()) + 1; });
EM_JS(void, JsDialogText, (char* into, int size),
      { stringToUTF8(Module.page.dialogText(), into, size); });
EM_JS(void, JsCloseDialog, (), { Module.page.closeDialog(); });

namespace platform {

namespace {
constexpr int ClientWidthAtStart = 336, ClientHeightAtStart = 167;
}

struct InputForm::Impl {
  InputFormHandlers handlers;
  std::string caption, hint, label, edit;
  bool showHint = false;
  bool cancelled = false;
  int width = ClientWidthAtStart + FrameWidth, height = ClientHeightAtStart + FrameHeight;
  int left = 0, top = 0;
  int labelLeft = 0, labelWidth = 104;
  int editLeft = 108, editWidth = 121;
  int okLeft = 56, escLeft = 208;
};

InputForm::InputForm(const InputFormHandlers& handlers) : impl_(std::make_unique<Impl>()) {
  impl_->handlers = handlers;
}
InputForm::~InputForm() = default;

void InputForm::SetCaption(const std::string& caption) {
  impl_->caption = caption;
}
std::string InputForm::Caption() const {
  return impl_->caption;
}
void InputForm::SetHint(const std::string& hint) {
  impl_->hint = hint;
}
void InputForm::SetShowHint(bool show) {
  impl_->showHint = show;
}
bool InputForm::ShowHint() const {
  return impl_->showHint;
}
int InputForm::Width() const {
  return impl_->width;
}
void InputForm::SetWidth(int outerWidth) {
  impl_->width = outerWidth;
}
int InputForm::Height() const {
  return impl_->height;
}
int InputForm::Left() const {
  return impl_->left;
}
int InputForm::Top() const {
  return impl_->top;
}
void InputForm::SetPosition(int left, int top) {
  impl_->left = left, impl_->top = top;
}
int InputForm::LabelTextWidth(const std::string& text) const {
  return JsLabelTextWidth(Cp1252ToUtf8(text).c_str());
}
void InputForm::SetLabelText(const std::string& text) {
  impl_->label = text;
}
void InputForm::SetLabelLeft(int left) {
  impl_->labelLeft = left;
}
void InputForm::SetLabelWidth(int width) {
  impl_->labelWidth = width;
}
int InputForm::LabelLeft() const {
  return impl_->labelLeft;
}
int InputForm::LabelWidth() const {
  return impl_->labelWidth;
}
std::string InputForm::EditText() const {
  return impl_->edit;
}
void InputForm::SetEditText(const std::string& text) {
  impl_->edit = text;
}
int InputForm::EditLeft() const {
  return impl_->editLeft;
}
int InputForm::EditWidth() const {
  return impl_->editWidth;
}
void InputForm::SetEditLeft(int left) {
  impl_->editLeft = left;
}
void InputForm::SetEditWidth(int width) {
  impl_->editWidth = width;
}
void InputForm::FocusEditSelectAll() {}
int InputForm::OkButtonWidth() const {
  return 81;
}
int InputForm::EscButtonWidth() const {
  return 89;
}
int InputForm::OkButtonLeft() const {
  return impl_->okLeft;
}
int InputForm::EscButtonLeft() const {
  return impl_->escLeft;
}
void InputForm::SetOkButtonLeft(int left) {
  impl_->okLeft = left;
}
void InputForm::SetEscButtonLeft(int left) {
  impl_->escLeft = left;
}

void InputForm::CloseCancelled() {
  impl_->cancelled = true;
}

bool InputForm::Cancelled() const {
  return impl_->cancelled;
}

// The display goes on ticking while the dialog is open; cancel and Esc only
// call their handler (which may end the program or close it as cancelled),
// OK closes the dialog.
void InputForm::ShowModal() {
  FlushDisplay();
  JsShowDialog(Cp1252ToUtf8(impl_->caption).c_str(), Cp1252ToUtf8(impl_->label).c_str(),
               Cp1252ToUtf8(impl_->edit).c_str(), Tr("InputForm", "Abbruch").c_str(),
               Tr("InputForm", "Abbruch des Programmes").c_str(),
               impl_->showHint ? Cp1252ToUtf8(impl_->hint).c_str() : "", impl_->width,
               impl_->editWidth);
  web::SetDialogOpen(true);
  impl_->cancelled = false;
  if (impl_->handlers.onActivate) impl_->handlers.onActivate();
  for (;;) {
    const int action = JsDialogAction();
    if (action == 1) break;
    if (action == 2) {
      if (impl_->handlers.onEscClick) impl_->handlers.onEscClick();
      if (impl_->cancelled) break;
      continue;
    }
    web::DisplayTurn();
    web::WaitForBrowser(web::NextTickAt());
  }
  std::string text(std::size_t(JsDialogTextBytes()), '\0');
  JsDialogText(text.data(), int(text.size()));
  impl_->edit = Utf8ToCp1252(text.c_str());
  JsCloseDialog();
  web::SetDialogOpen(false);
}

}  // namespace platform
