// SPDX-License-Identifier: GPL-3.0-or-later
// Off-screen bitmap: a Format_RGB32 image with its own canvas. Monochrome
// only decides how the bitmap is saved (thresholded to black and white, as a
// 1-bit BMP); in memory it stays 32-bit like every canvas.
#include "platform/Bitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <new>
#include <random>

#include "platform/Runtime.h"
#include "platform/Translate.h"

namespace platform {

// ---------------------------------------------------------------- helpers

namespace {

std::string WriteErrorText(const std::string& fileName, const std::string& reason) {
  return Arg(Tr("Bitmap", "Die Datei \"%1\" kann nicht geschrieben werden: %2"),
             {FileNameText(fileName), reason});
}

[[noreturn]] void ThrowWriteError(const std::string& fileName, const std::string& reason) {
  throw Error(WriteErrorText(fileName, reason));
}

[[noreturn]] void ThrowReadError(const std::string& fileName, const std::string& reason) {
  throw Error(Arg(Tr("Bitmap", "Die Datei \"%1\" kann nicht gelesen werden: %2"),
                  {FileNameText(fileName), reason}));
}

// The name ends in ".png", in any case.
bool EndsWithPng(const std::string& fileName) {
  constexpr std::string_view png = ".png";
  if (fileName.size() < png.size()) return false;
  const std::string_view end = std::string_view(fileName).substr(fileName.size() - png.size());
  return std::equal(end.begin(), end.end(), png.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// The whole file, or the errno of the failure.
bool ReadWholeFile(const std::string& path, QByteArray& data, int& err) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    err = errno;
    return false;
  }
  err = ReadToEnd(f, data);
  std::fclose(f);
  return err == 0;
}

// Mode for a new file that replaces none: what open() would give.
mode_t DefaultMode() {
  // Read once, as reading it means setting it: a frame written on the
  // recorder's thread must not see it changed for a moment.
  static const mode_t mask = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  return 0666 & ~mask;
}

// Moves temp to path in one step that fails with EEXIST where path is
// taken, so a file that appears meanwhile is never replaced.
int RenameNoReplace(const std::string& temp, const std::string& path) {
#ifdef __linux__
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // Where that rename is missing, a hard link fails as atomically on a taken name.
  if (::link(temp.c_str(), path.c_str()) != 0) return errno;
  ::unlink(temp.c_str());
  return 0;
}

// The folder part of path with its slash, or "" for a name in the working folder.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a chain of symbolic links at path ends in (path itself where it
// is no link): a replaced file is written there, and the links stay.
// 0, or the errno of a link that cannot be read (ELOOP for a cycle).
int FollowLinks(std::string& path) {
  constexpr int kMostLinks = 40;  // as the system's own limit
  for (int i = 0; i < kMostLinks; ++i) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    std::string target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return errno;
    target.resize(std::size_t(n));
    path = !target.empty() && target[0] == '/' ? target : FolderOf(path) + target;
  }
  return ELOOP;
}

// Writes all of data to fd; 0 or the errno.
int WriteData(int fd, std::string_view data) {
  for (std::size_t done = 0; done < data.size();) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n >= 0)
      done += std::size_t(n);
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

// The owner and mode of the regular file at path, if there is one.
struct Owner {
  bool exists = false;
  uid_t user = 0;
  gid_t group = 0;
  mode_t mode = 0;
};

Owner OwnerOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return {true, st.st_uid, st.st_gid, mode_t(st.st_mode & 07777)};
}

// Writes all of data to a new file fd that is to replace path, with the
// replaced file's mode and, where the process may, its owner; makes it
// durable. 0 or the errno.
int WriteAll(int fd, std::string_view data, const std::string& path) {
  const Owner old = OwnerOf(path);
  if (old.exists && (old.user != ::geteuid() || old.group != ::getegid()))
    (void)!::fchown(fd, old.user, old.group);  // only a privileged process may give a file away
  if (::fchmod(fd, old.exists ? old.mode : DefaultMode()) != 0) return errno;
  if (const int err = WriteData(fd, data); err != 0) return err;
  return ::fsync(fd) != 0 ? errno : 0;
}

// The file written into a named temporary beside path and renamed: a
// process killed meanwhile leaves the temporary behind.
int WriteThroughTemporaryName(const std::string& path, std::string_view data, Existing existing) {
  std::string temp = FolderOf(path) + ".libration-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return errno;
  int err = WriteAll(fd, data, path);
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && existing == Existing::Replace && ::rename(temp.c_str(), path.c_str()) != 0)
    err = errno;
  if (err == 0 && existing == Existing::Keep) err = RenameNoReplace(temp, path);
  if (err != 0) ::unlink(temp.c_str());
  return err;
}

#if defined(__linux__) && defined(O_TMPFILE)
// A free name for a moment's link beside path.
std::string TemporaryName(const std::string& path) {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::string name = FolderOf(path) + ".libration-";
  for (int i = 0; i < 6; ++i) name += letters[random() % (sizeof letters - 1)];
  return name;
}

// The file written without a name in path's folder and given its name only
// once it is whole, so a process killed meanwhile leaves nothing: a link
// never replaces, so a replacing save links a moment's temporary name and
// renames it. -1 where the file system has no unnamed files.
int WriteUnnamed(const std::string& path, std::string_view data, Existing existing) {
  const std::string folder = FolderOf(path);
  const int fd =
      ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? -1 : errno;
  int err = WriteAll(fd, data, path);
  // Linking a descriptor by its /proc name needs no privilege, unlike AT_EMPTY_PATH.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const auto linkTo = [&](const std::string& name) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                            : errno;
  };
  if (err == 0 && existing == Existing::Keep) err = linkTo(path);
  if (err == 0 && existing == Existing::Replace) {
    std::string temp;
    constexpr int kTries = 100;
    for (int i = 0; i < kTries && (i == 0 || err == EEXIST); ++i)
      err = linkTo(temp = TemporaryName(path));
    if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) {
      err = errno;
      ::unlink(temp.c_str());
    }
  }
  if (::close(fd) != 0 && err == 0) err = errno;
  return err == ENOENT && ::access("/proc/self/fd", F_OK) != 0 ? -1 : err;
}
#endif

// What stands at path where a file is to be replaced.
enum class Target { None, Regular, Device, Pipe, Socket, Folder };

Target TargetAt(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Target::None;
  if (S_ISREG(st.st_mode)) return Target::Regular;
  if (S_ISDIR(st.st_mode)) return Target::Folder;
  if (S_ISFIFO(st.st_mode)) return Target::Pipe;
  if (S_ISSOCK(st.st_mode)) return Target::Socket;
  return Target::Device;
}

// Errors of their own for writing in place: the system's text for them
// ("no such device or address") does not say what happened.
constexpr int kNoReader = -2;  // a FIFO no process reads from
constexpr int kSocketTarget = -3;

// data written into the existing file at path itself: a device or a FIFO,
// which a rename would replace by a plain file, or a file in a folder
// where no new file can be made. A FIFO without a reader is refused at
// once instead of waiting for one. 0 or the error.
int WriteInPlace(const std::string& path, std::string_view data, Target target) {
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (target == Target::Regular ? O_TRUNC : 0);
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK);
  if (fd < 0) return errno == ENXIO && target == Target::Pipe ? kNoReader : errno;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  int err = WriteData(fd, data);
  if (err == 0 && target == Target::Regular && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  return err;
}

// Writes data so that path holds either its old contents or all of data,
// and nothing else is left where the process is killed. Returns the errno
// of a failure (EEXIST for a kept name), 0 on success. A replaced symbolic
// link stays and its target gets the data. What is no regular file is
// never replaced: a device or FIFO gets the data in place, a socket is refused.
int WriteWholeFile(const std::string& name, std::string_view data, Existing existing) {
  std::string path = name;
  if (existing == Existing::Replace) {
    if (const int err = FollowLinks(path); err != 0) return err;
    const Target target = TargetAt(path);
    if (target == Target::Socket) return kSocketTarget;
    if (target == Target::Device || target == Target::Pipe) return WriteInPlace(path, data, target);
  }
  int err = -1;
#if defined(__linux__) && defined(O_TMPFILE)
  err = WriteUnnamed(path, data, existing);
#endif
  if (err < 0) err = WriteThroughTemporaryName(path, data, existing);
  // No new file beside it: a file that may be written is written in place.
  if ((err == EACCES || err == EPERM) && existing == Existing::Replace &&
      TargetAt(path) == Target::Regular && ::access(path.c_str(), W_OK) == 0)
    err = WriteInPlace(path, data, Target::Regular);
  return err;
}

}  // namespace

// ---------------------------------------------------------------- state

struct Bitmap::Impl {
  QImage image;
  Canvas canvas{&image};  // declared after image: ends its painter before the image goes
  bool monochrome = false;
};

// ---------------------------------------------------------------- public

void WriteFileWhole(const std::string& fileName, std::string_view data, Existing existing) {
  const int err = WriteWholeFile(fileName, data, existing);
  if (err == EEXIST && existing == Existing::Keep)
    throw NameTaken(Arg(Tr("Bitmap", "Die Datei \"%1\" gibt es schon."), {FileNameText(fileName)}));
  if (err == kNoReader)
    ThrowWriteError(fileName, Tr("Bitmap", "Niemand liest aus dieser benannten Pipe"));
  if (err == kSocketTarget) ThrowWriteError(fileName, Tr("Bitmap", "Ein Socket ist keine Datei"));
  if (err == ENOSPC || err == EDQUOT || err == EIO)
    throw WriteFailed(WriteErrorText(fileName, ErrnoText(err)));
  if (err != 0) ThrowWriteError(fileName, ErrnoText(err));
}

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}
Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height()) {  // keep the memory and the open painter
    Canvas& canvas = impl_->canvas;
    const Color brush = canvas.BrushColor();
    canvas.SetBrushColor(MakeColor(255, 255, 255));
    canvas.FillRect(0, 0, width, height);
    canvas.SetBrushColor(brush);
    return;
  }
  QImage fresh(width, height, QImage::Format_RGB32);
  if (fresh.isNull() && width > 0 && height > 0) throw std::bad_alloc();
  fresh.fill(Qt::white);
  impl_->canvas.ReplaceImage(std::move(fresh));
}

int Bitmap::Width() const {
  return impl_->image.width();
}
int Bitmap::Height() const {
  return impl_->image.height();
}
void Bitmap::SetMonochrome(bool mono) {
  impl_->monochrome = mono;
}
bool Bitmap::Monochrome() const {
  return impl_->monochrome;
}
Canvas& Bitmap::GetCanvas() {
  return impl_->canvas;
}
const Canvas& Bitmap::GetCanvas() const {
  return impl_->canvas;
}

void Bitmap::LoadFromFile(const std::string& fileName) {
  QByteArray data;
  int err;
  if (!ReadWholeFile(fileName, data, err)) ThrowReadError(fileName, ErrnoText(err));
  QImage loaded;
  if (!loaded.loadFromData(data, "BMP"))
    throw Error(Arg(Tr("Bitmap", "Die Datei \"%1\" ist keine lesbare BMP-Datei"),
                    {FileNameText(fileName)}));
  impl_->monochrome = loaded.depth() == 1;
  impl_->canvas.ReplaceImage(loaded.convertToFormat(QImage::Format_RGB32));
}

void Bitmap::SaveToFile(const std::string& fileName, Existing existing) const {
  const QImage& image = impl_->image;
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  const char* const format = EndsWithPng(fileName) ? "PNG" : "BMP";
  const bool encoded =
      impl_->monochrome
          ? image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither)
                .save(&buffer, format)
          : image.save(&buffer, format);
  // A picture in memory fails to encode only when it is empty, or when
  // the encoder's memory ran out.
  if (!encoded && image.width() > 0 && image.height() > 0) throw std::bad_alloc();
  if (!encoded) ThrowWriteError(fileName, ErrnoText(EINVAL));
  WriteFileWhole(fileName, std::string_view(data.constData(), std::size_t(data.size())), existing);
}

void DrawBitmap(Canvas& canvas, int x, int y, const Bitmap& bitmap) {
  canvas.CopyRect(x, y, bitmap.GetCanvas(), 0, 0, bitmap.Width(), bitmap.Height());
}

}  // namespace platform
