// SPDX-License-Identifier: GPL-3.0-or-later
// Translation over Qt's translation system. Each language's catalogue is
// compiled into the executable as a resource (:/i18n/libration_en.qm, ...).
// Tr asks the catalogue itself: the command-line tools run before any
// application object exists, and QCoreApplication::translate needs one.
#include "platform/Translate.h"

#include <QTranslator>
#include <memory>

namespace platform {

namespace {
std::unique_ptr<QTranslator> catalogue;  // null: the German sources
std::string language = "de";
}  // namespace

bool SetLanguage(const std::string& name) {
  if (name == "de") {
    catalogue.reset();
    language = name;
    return true;
  }
  auto loaded = std::make_unique<QTranslator>();
  if (!loaded->load(QString::fromStdString(":/i18n/libration_" + name + ".qm"))) return false;
  catalogue = std::move(loaded);
  language = name;
  return true;
}

std::string Tr(const char* context, const char* source) {
  if (catalogue) {
    const QString text = catalogue->translate(context, source);
    if (!text.isEmpty()) return text.toStdString();
  }
  return source;
}

const std::string& Language() {
  return language;
}

}  // namespace platform
