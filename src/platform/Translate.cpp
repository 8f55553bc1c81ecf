// Translation over Qt's translation system. The English catalogue is
// compiled into the executable as a resource (:/i18n/libration_en.qm).
// Tr asks the catalogue itself: the command-line tools run before any
// application object exists, and QCoreApplication::translate needs one.
#include "platform/Translate.h"

#include <memory>
#if defined(__EMSCRIPTEN__)
#include <cstring>

#include "platform-web/Catalogue.h"
#else
#include <QTranslator>
#endif

#include "platform/Text.h"

namespace platform {

#if defined(__EMSCRIPTEN__)

// The browser build has the English texts baked in as a table.
namespace {
bool english = false;
std::string language = "de";
}  // namespace

bool SetLanguage(const std::string& name) {
  if (name != "de" && name != "en") return false;
  english = name == "en";
  language = name;
  return true;
}

std::string Tr(const char* context, const char* source) {
  if (english)
    for (int i = 0; i < catalogue::EntryCount; ++i) {
      const catalogue::Entry& e = catalogue::Entries[i];
      if (std::strcmp(e.source, source) == 0 && std::strcmp(e.context, context) == 0)
        return e.translation;
    }
  return source;
}

#else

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

#endif

const std::string& Language() {
  return language;
}

std::string Arg(const std::string& text, std::initializer_list<std::string> values) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : values.size();
    if (text[i] == '%' && n < values.size()) {
      result += values.begin()[n];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::string TrScreen(const char* context, const char* source) {
  return Utf8ToCp1252(Tr(context, source));
}

}  // namespace platform
