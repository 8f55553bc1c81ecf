// SPDX-License-Identifier: GPL-3.0-or-later
// The input dialog form: a fixed dialog frame with a title and no system
// buttons, a prompt label, a one-line edit field, an OK button (default,
// closes the dialog) and a cancel button whose click only calls its handler.
// Sizes are pixels; the form's width and height are outer sizes, frame
// included; control places are client pixels.
#pragma once

#include <functional>
#include <memory>
#include <string>

#if !defined(__EMSCRIPTEN__)
class QDialog;
#endif

namespace platform {

struct InputFormHandlers {
  std::function<void()> onActivate;  // each time the form becomes the active window
  std::function<void()> onEscClick;  // cancel button clicked or Esc pressed
};

class InputForm {
 public:
  static constexpr int FrameWidth = 8;    // outer width minus client width
  static constexpr int FrameHeight = 27;  // outer height minus client height (title bar)

  explicit InputForm(const InputFormHandlers& handlers);
  ~InputForm();
  InputForm(const InputForm&) = delete;
  InputForm& operator=(const InputForm&) = delete;

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetHint(const std::string& hint);
  void SetShowHint(bool show);  // hints of the form, the label and the edit field
  bool ShowHint() const;

  int Width() const;  // outer
  void SetWidth(int outerWidth);
  int Height() const;  // outer
  int Left() const;
  int Top() const;
  void SetPosition(int left, int top);  // outer top-left on the screen

  int LabelTextWidth(const std::string& text) const;  // in the label's font
  void SetLabelText(const std::string& text);
  void SetLabelLeft(int left);
  void SetLabelWidth(int width);
  int LabelLeft() const;
  int LabelWidth() const;

  std::string EditText() const;
  void SetEditText(const std::string& text);
  int EditLeft() const;
  int EditWidth() const;
  void SetEditLeft(int left);
  void SetEditWidth(int width);
  void FocusEditSelectAll();

  int OkButtonWidth() const;
  int EscButtonWidth() const;
  int OkButtonLeft() const;
  int EscButtonLeft() const;
  void SetOkButtonLeft(int left);
  void SetEscButtonLeft(int left);

  void ShowModal();  // returns when the form closes
  // From a handler: closes the form as cancelled; ShowModal returns.
  void CloseCancelled();
  bool Cancelled() const;  // the last showing ended by CloseCancelled

#if !defined(__EMSCRIPTEN__)
  QDialog* Dialog() const;  // platform layer and tests only
#endif

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
