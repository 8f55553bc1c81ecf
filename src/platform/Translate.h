// Texts the user sees, in the language of the run. The sources are German,
// written as UTF-8 literals; Qt's translation system looks up the English
// text when the run is English. lupdate finds the calls below as it finds
// QCoreApplication::translate and QT_TRANSLATE_NOOP.
#pragma once

#include <string>

// Marks a constant text for translation where it is defined; translate it
// with Tr(context, constant) where it is used.
#define LIBRATION_TR_NOOP(context, text) text

namespace platform {

std::string Tr(const char* context, const char* source);        // UTF-8
std::string TrScreen(const char* context, const char* source);  // Windows-1252, for the canvas

}  // namespace platform
