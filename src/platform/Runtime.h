// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time services: errors, command line, executable path, text files,
// clock. File names are the system's bytes, exactly as they arrived on the
// command line or were put together from such names, whatever their script;
// they are shown through FileNameText.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// An error raised by the platform; what() is a UTF-8 text in the run's language.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens standard input, output and error on /dev/null where they are closed,
// before anything else opens a file: a descriptor opened later would take
// their numbers, and a warning meant for standard error would go into it.
void OpenClosedStandardStreams();
// Whether OpenClosedStandardStreams found standard output closed: what is
// written there now goes to /dev/null, unseen.
bool StandardOutputWasClosed();

void SetCommandLine(int argc, char** argv);   // called once by main
const std::vector<std::string>& Arguments();  // argument 0 first, the bytes as they came
std::string ExecutablePath();                 // full path of the running executable

bool FileReadable(const std::string& fileName);  // exists and opens read-only
bool NameInUse(const std::string& fileName);  // a file, folder or link (even a broken one) has it

// A text file read line by line, without the line breaks ("\r\n" or "\n").
class TextFileReader {
 public:
  static std::unique_ptr<TextFileReader> Open(const std::string& fileName);  // null when it fails
  bool ReadLine(std::string& line);  // false at the end of the file
  bool AtEnd();

 private:
  std::ifstream in_;
};

// A text file's lines without their line breaks, the whole file decoded by
// TextToCp1252 (UTF-8 or Windows-1252). Nothing when the name is no regular
// file or it does not open; throws Error when reading fails.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& fileName);

// Reads an open file to its end onto data (a std::string or a QByteArray):
// 0, or the errno of the read that failed.
template <class Bytes>
int ReadToEnd(std::FILE* f, Bytes& data) {
  char chunk[65536];
  errno = 0;
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) data.append(chunk, n);
  return std::ferror(f) != 0 ? (errno != 0 ? errno : EIO) : 0;
}

double MonotonicMs();                   // milliseconds since some fixed moment, never going back
void SleepUntilMs(double monotonicMs);  // until MonotonicMs() reaches it; at once when past
std::string ErrnoText(int err);         // the reason for an errno value, UTF-8

std::string FileNameText(const std::string& fileName);    // for a message, UTF-8
std::string FileNameScreen(const std::string& fileName);  // for the canvas, Windows-1252

}  // namespace platform
