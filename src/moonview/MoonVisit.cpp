// SPDX-License-Identifier: GPL-3.0-or-later
// Between the simulation and the real Moon.
#include "moonview/MoonVisit.h"

#include <string>

#include "ephem/Time.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "moonview/MoonView.h"
#include "options/MoonInstant.h"
#include "options/Options.h"
#include "platform/Application.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "script/ScriptedRun.h"

namespace sim {

namespace {

bool FromSimulation = false;  // the view was opened by F3
void (*Back)() = nullptr;     // then the way back
bool Asking = false;          // a question of the view is open

const char* const InstantPrompt = LIBRATION_TR_NOOP(
    "MoonVisit",
    " Datum und Zeit (etwa 22.12.2026 20:00 als Ortszeit, 2026-12-22T19:00 in UTC) = ");

}  // namespace

bool MoonViewFromSimulation() {
  return FromSimulation;
}

bool MoonQuestionOpen() {
  return Asking;
}

MoonQuestion::MoonQuestion() {
  Asking = true;
}

MoonQuestion::~MoonQuestion() {
  Asking = false;
}

void ResetMoonVisit() {
  FromSimulation = false;
  Back = nullptr;
  Asking = false;
}

void OpenMoonViewNow(std::int32_t frameDelay, void (*back)()) {
  FromSimulation = true;
  Back = back;
  EnterMoonView();
  // In step mode whatever the command line says: running on, an hour a
  // frame, "now" would be a day ahead within seconds.
  ShowMoonViewAt(ephem::Now(), frameDelay, true);
}

bool LeaveMoonView() {
  if (!FromSimulation) return false;
  FromSimulation = false;
  Back();
  return true;
}

void AskMoonInstant() {
  std::string answer = ephem::FormatInstant(MoonView.At);
  std::string prompt = platform::TrScreen("MoonVisit", InstantPrompt);
  {
    const MoonQuestion open;
    for (;;) {
      if (!graf::AskStringOrCancel(prompt, answer) || answer.empty()) break;
      try {
        SetMoonInstant(ParseMoonInstant(platform::Cp1252ToUtf8(answer)));
        break;
      } catch (const UsageError& e) {
        // The reason, which names the forms, stands in the question's place.
        platform::Beep();
        prompt = platform::Utf8ToCp1252(e.what());
      }
    }
  }
  DrawMoonScreen();
  FrameShown();
}

}  // namespace sim
