// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of the input dialog: a text, one character and a real
// number, and the conversion of a text to a real behind the last one.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "graphics/Eingabe.h"
#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "platform/Application.h"
#include "platform/Translate.h"
#include "platform/Window.h"

namespace graf {

namespace {

constexpr int InitialDialogWidth = 344;  // outer
constexpr int DialogMargin = 70;         // dialog width beyond the prompt or the edit field
constexpr int AnswerCharWidth = 15;      // pixels per character of the answer
constexpr int MinEditWidth = 150;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// strtold reads the decimal point of the C locale only; the process locale
// may have another.
Real ToRealC(const std::string& number) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return strtold_l(number.c_str(), nullptr, c);
}

}  // namespace

void CentreDialog() {
  if (EingabeDialog == nullptr) return;
  platform::InputForm& form = EingabeDialog->Form();
  const platform::Point origin = platform::ClientOrigin();
  form.SetPosition(origin.x + (platform::ClientWidth() - form.Width()) / 2,
                   origin.y + (platform::ClientHeight() - form.Height()) / 2);
}

void AskString(const std::string& prompt, std::string& answer) {
  if (EingabeDialog == nullptr) CreateEingabeDialog();
  platform::InputForm& form = EingabeDialog->Form();
  form.SetHint(Kern.DialogHint);
  form.SetShowHint(!Kern.DialogHint.empty());

  const int answerLength = static_cast<int>(answer.size());
  int dialogWidth = InitialDialogWidth;
  const int promptWidth = form.LabelTextWidth(prompt);
  const int answerWidth = AnswerCharWidth * answerLength;
  if (dialogWidth - DialogMargin < promptWidth) dialogWidth = promptWidth + DialogMargin;

  // The edit width the previous question left decides how far a long answer widens the dialog.
  int editWidth = form.EditWidth();
  if (answerWidth + DialogMargin > editWidth)
    editWidth = answerWidth + DialogMargin;
  else if (3 * answerWidth < editWidth)
    editWidth = 3 * answerWidth;
  if (editWidth + DialogMargin > dialogWidth) dialogWidth = editWidth + DialogMargin;
  form.SetWidth(dialogWidth);

  const int okLeft = (dialogWidth - form.OkButtonWidth() - form.EscButtonWidth()) / 3;
  form.SetOkButtonLeft(okLeft);
  form.SetEscButtonLeft(2 * okLeft + form.OkButtonWidth());

  editWidth = std::max(AnswerCharWidth * answerLength, MinEditWidth);
  form.SetEditWidth(editWidth);
  form.SetEditLeft((dialogWidth - editWidth) / 2);
  form.SetEditText(answer);

  form.SetLabelText(prompt);
  form.SetLabelWidth(promptWidth);
  form.SetLabelLeft((dialogWidth - promptWidth) / 2);

  CentreDialog();
  form.SetCaption(Kern.GermanTexts ? platform::TrScreen("Questions", "Eingabe") : "Input");

  form.ShowModal();
  answer = form.EditText();  // however the dialog was closed
}

bool AskStringOrCancel(const std::string& prompt, std::string& answer) {
  if (EingabeDialog == nullptr) CreateEingabeDialog();
  const std::string before = answer;
  EingabeDialog->SetCancelCloses(true);
  AskString(prompt, answer);
  EingabeDialog->SetCancelCloses(false);
  if (!EingabeDialog->Form().Cancelled()) return true;
  answer = before;
  return false;
}

void AskChar(const std::string& prompt, char& answer) {
  std::string text(1, answer);
  AskString(prompt, text);
  if (!text.empty()) answer = text.back();  // an empty text keeps the old character
}

void ParseReal(const std::string& text, Real& value, std::int32_t& errorPosition) {
  const std::size_t n = text.size();
  const auto pastEnd = static_cast<std::int32_t>(n + 1);
  const auto at = [](std::size_t i) { return static_cast<std::int32_t>(i + 1); };
  value = 0;

  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  std::string number;  // sign, mantissa and exponent in the C locale's form
  const bool negative = i < n && text[i] == '-';
  if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
  if (i == n) {
    errorPosition = pastEnd;
    return;
  }

  bool point = false, digits = false;
  for (; i < n; ++i) {
    if (IsDigit(text[i]))
      digits = true;
    else if (text[i] == '.' && !point)
      point = true;
    else
      break;
    number += text[i];
  }

  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    number += text[i++];
    if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
    if (i == n) {
      errorPosition = pastEnd;
      return;
    }
    if (!IsDigit(text[i])) {
      errorPosition = at(i);
      return;
    }
    while (i < n && IsDigit(text[i])) number += text[i++];
  }
  if (i < n) {
    errorPosition = at(i);
    return;
  }

  if (!digits) {  // a mantissa without digits counts as 0
    value = negative ? -0.0L : 0.0L;
    errorPosition = 0;
    return;
  }
  const Real converted = ToRealC(number);
  if (std::isinf(converted)) {  // fits the pattern, not the type
    errorPosition = pastEnd;
    return;
  }
  value = converted;
  errorPosition = 0;
}

void AskReal(const std::string& prompt, std::string& text, Real& value) {
  for (;;) {
    AskString(prompt, text);
    std::string copy = text;
    std::replace(copy.begin(), copy.end(), ',', '.');  // decimal commas are accepted
    std::int32_t errorPosition = 0;
    ParseReal(copy, value, errorPosition);
    if (errorPosition == 0) return;
    platform::Beep();  // the refused text stays selected in the next question
  }
}

}  // namespace graf
