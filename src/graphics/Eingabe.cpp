// SPDX-License-Identifier: GPL-3.0-or-later
// The input dialog form: its activation and cancel handlers.
#include "graphics/Eingabe.h"

#include <utility>

#include "platform/Application.h"

namespace graf {

TEingabeDialog* EingabeDialog = nullptr;

TEingabeDialog::TEingabeDialog()
    : form_(platform::InputFormHandlers{[this] { Naechster(); }, [this] { EscBtnClick(); }}) {}

void TEingabeDialog::Naechster() {
  form_.FocusEditSelectAll();
}

void TEingabeDialog::EscBtnClick() {
  if (cancelCloses_)
    form_.CloseCancelled();
  else
    platform::Halt(0);
}

// A new call replaces the dialog with a fresh one, as at program start.
void CreateEingabeDialog() {
  delete std::exchange(EingabeDialog, nullptr);  // never left dangling meanwhile
  EingabeDialog = new TEingabeDialog;
}

}  // namespace graf
