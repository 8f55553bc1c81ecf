// Translation over QCoreApplication::translate.
#include "platform/Translate.h"

#include <QCoreApplication>

#include "platform/Text.h"

namespace platform {

std::string Tr(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

std::string TrScreen(const char* context, const char* source) {
  return Utf8ToCp1252(Tr(context, source));
}

}  // namespace platform
