// SPDX-License-Identifier: GPL-3.0-or-later
// The input dialog form: a prompt, an edit field with the proposed answer,
// OK and a cancel button that ends the whole program (or, for a question
// that may be left, closes it). Shown only by AskString.
#pragma once

#include "platform/InputForm.h"

namespace graf {

class TEingabeDialog {
 public:
  TEingabeDialog();
  void Naechster();    // on activation: focus the edit field, select all of it
  void EscBtnClick();  // ends the program at once, or closes the question
  void SetCancelCloses(bool closes) { cancelCloses_ = closes; }

  platform::InputForm& Form() { return form_; }  // Label1, Edit, OKBtn, EscBtn

 private:
  platform::InputForm form_;
  bool cancelCloses_ = false;
};

extern TEingabeDialog* EingabeDialog;
void CreateEingabeDialog();
// Centred over the display window's client area, where every question shows it.
void CentreDialog();

}  // namespace graf
