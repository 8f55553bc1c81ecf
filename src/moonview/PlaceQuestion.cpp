// SPDX-License-Identifier: GPL-3.0-or-later
// The question for the place the real Moon is seen from.
#include "moonview/PlaceQuestion.h"

#include <string>

#include "ephem/Place.h"
#include "graphics/KernGraf.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "options/Options.h"
#include "platform/Application.h"
#include "platform/Text.h"
#include "platform/Translate.h"

namespace sim {

namespace {

const char* const Context = "MoonView";
const char* const PlacePrompt = LIBRATION_TR_NOOP(
    "MoonView", "Beobachtungsort (Breite,Länge[,Höhe in m], Norden und Osten positiv):");
const char* const BadPlacePrompt =
    LIBRATION_TR_NOOP("MoonView",
                      "%1 ist kein Ort (Breite -90 bis 90, Länge -180 bis 180, Höhe -500 bis "
                      "9000 m). Beobachtungsort:");

}  // namespace

// Asks for the place until the answer is one; an empty answer keeps the
// place as it was (or none).
void AskMoonPlace() {
  std::string answer = MoonView.PlaceAnswer;
  std::string prompt = platform::TrScreen(Context, PlacePrompt);
  const MoonQuestion open;
  for (;;) {
    if (!graf::AskStringOrCancel(prompt, answer) || answer.empty()) break;
    if (const auto place = ephem::ParsePlace(answer)) {
      MoonView.PlaceAnswer = answer;
      SetMoonPlace(*place);
      break;
    }
    platform::Beep();
    prompt = platform::Arg(platform::TrScreen(Context, BadPlacePrompt),
                           {platform::Utf8ToCp1252(QuotedInput(platform::Cp1252ToUtf8(answer)))});
  }
}

}  // namespace sim
