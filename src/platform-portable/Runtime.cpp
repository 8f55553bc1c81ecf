// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time services over the C++ library and Qt's core.
#include "platform/Runtime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if !defined(__EMSCRIPTEN__)
#include <QCoreApplication>
#include <QFile>
#endif
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/Text.h"
#include "platform/Translate.h"

namespace platform {

namespace {
std::vector<std::string> arguments;
bool standardOutputWasClosed = false;
}  // namespace

void OpenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) standardOutputWasClosed = true;
    // The lowest free number is the closed one.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) ::close(opened);
  }
}

bool StandardOutputWasClosed() {
  return standardOutputWasClosed;
}

void SetCommandLine(int argc, char** argv) {
  arguments.clear();
  for (int i = 0; i < argc; ++i) arguments.push_back(argv[i]);
}

const std::vector<std::string>& Arguments() {
  return arguments;
}

std::string ExecutablePath() {
#if !defined(__EMSCRIPTEN__)
  if (QCoreApplication::instance() != nullptr)
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
#endif
  if (arguments.empty()) return {};
  std::error_code ec;
  return std::filesystem::absolute(arguments[0], ec).string();
}

std::string FileNameText(const std::string& fileName) {
  return PrintableUtf8(fileName);
}

std::string FileNameScreen(const std::string& fileName) {
  return Utf8ToCp1252(FileNameText(fileName));
}

namespace {
const char* const ReadFailure = LIBRATION_TR_NOOP("Runtime", "Fehler beim Lesen einer Textdatei");
}  // namespace

bool FileReadable(const std::string& fileName) {
  if (fileName.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) return false;
  std::ifstream in(fileName, std::ios::in | std::ios::binary);
  return in.is_open();
}

bool NameInUse(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(fileName, ec));
}

std::unique_ptr<TextFileReader> TextFileReader::Open(const std::string& fileName) {
  std::error_code ec;
  if (fileName.empty() || !std::filesystem::is_regular_file(fileName, ec)) return nullptr;
  auto reader = std::unique_ptr<TextFileReader>(new TextFileReader);
  reader->in_.open(fileName, std::ios::in | std::ios::binary);
  if (!reader->in_.is_open()) return nullptr;
  return reader;
}

bool TextFileReader::ReadLine(std::string& line) {
  line.clear();
  if (AtEnd()) return false;
  std::getline(in_, line);
  if (in_.bad()) throw Error(Tr("Runtime", ReadFailure));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool TextFileReader::AtEnd() {
  const bool end = in_.peek() == std::char_traits<char>::eof();
  if (in_.bad()) throw Error(Tr("Runtime", ReadFailure));  // a failed read is no end of file
  return end;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  std::FILE* f = std::fopen(fileName.c_str(), "rb");
  if (!f) return std::nullopt;
  struct stat st;
  if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(f);
    return std::nullopt;
  }
  std::string bytes;
  const int err = ReadToEnd(f, bytes);
  std::fclose(f);
  if (err != 0) throw Error(Tr("Runtime", ReadFailure));  // a failed read is no end of file

  const std::string text = TextToCp1252(bytes);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// German texts of our own for the errors a user meets with files; any other
// is named by its number, never by the system's English text.
std::string ErrnoText(int err) {
  switch (err) {
    case ENOENT:
      return Tr("Runtime", "Datei oder Verzeichnis nicht gefunden");
    case EACCES:
    case EPERM:
      return Tr("Runtime", "Keine Berechtigung");
    case EISDIR:
      return Tr("Runtime", "Ist ein Verzeichnis");
    case ENOTDIR:
      return Tr("Runtime", "Ein Teil des Pfades ist kein Verzeichnis");
    case ENOSPC:
      return Tr("Runtime", "Kein Platz mehr auf dem Datenträger");
    case EDQUOT:
      return Tr("Runtime", "Der Speicherplatz des Benutzers ist erschöpft");
    case EROFS:
      return Tr("Runtime", "Schreibgeschütztes Dateisystem");
    case ENAMETOOLONG:
      return Tr("Runtime", "Dateiname zu lang");
    case EEXIST:
      return Tr("Runtime", "Die Datei gibt es schon");
    case EINVAL:
      return Tr("Runtime", "Ungültiges Argument");
    case EIO:
      return Tr("Runtime", "Ein- oder Ausgabefehler des Geräts");
    case EMFILE:
    case ENFILE:
      return Tr("Runtime", "Zu viele offene Dateien");
    case ELOOP:
      return Tr("Runtime", "Zu viele symbolische Verknüpfungen im Pfad");
    case ENOMEM:
      return Tr("Runtime", "Nicht genug Speicher");
    case EAGAIN:
      return Tr("Runtime", "Die Mittel des Systems sind vorübergehend erschöpft");
    default:
      return Arg(Tr("Runtime", "Systemfehler %1"), {std::to_string(err)});
  }
}

}  // namespace platform
