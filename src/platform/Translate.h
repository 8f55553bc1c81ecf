// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the user sees, in the language of the run. The sources are German,
// written as UTF-8 literals; Qt's translation system looks up the English
// text when the run is English. lupdate finds the calls below as it finds
// QCoreApplication::translate and QT_TRANSLATE_NOOP.
#pragma once

#include <initializer_list>
#include <string>

// Marks a constant text for translation where it is defined; translate it
// with Tr(context, constant) where it is used.
#define LIBRATION_TR_NOOP(context, text) text

namespace platform {

std::string Tr(const char* context, const char* source);        // UTF-8
std::string TrScreen(const char* context, const char* source);  // Windows-1252, for the canvas

// text with %1 ... %9 replaced by values[0] ... values[8], so a translation
// may put them where its language wants them.
std::string Arg(const std::string& text, std::initializer_list<std::string> values);

// The language of the run: "de" (the sources, the default), "en", "fr" or
// "es". Works
// before and without the application object, so the tools without a window
// speak it too. False when the language has no translation built in.
bool SetLanguage(const std::string& language);
const std::string& Language();

}  // namespace platform
