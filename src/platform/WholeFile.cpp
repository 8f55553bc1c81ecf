// Whole files over POSIX calls, so a name is passed to the system byte for
// byte, whatever script it is in and whether it is valid UTF-8 or not.
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// Mode for a new file: the replaced file's, else what open() would give.
mode_t ModeFor(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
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

}  // namespace

// The whole file, or the errno of the failure.
bool ReadWholeFile(const std::string& path, QByteArray& data, int& err) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    err = errno;
    return false;
  }
  char chunk[65536];
  std::size_t n;
  errno = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.append(chunk, qsizetype(n));
  err = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(f);
  return err == 0;
}

// Writes data into a temporary file beside path and renames it to path, so
// that path holds either its old contents or all of data. Returns the errno
// of a failure (EEXIST for a kept name), 0 on success; the temporary never
// stays behind.
int WriteWholeFile(const std::string& path, const QByteArray& data, Existing existing) {
  const std::size_t slash = path.rfind('/');
  std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                     ".libration-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return errno;
  int err = 0;
  if (::fchmod(fd, ModeFor(path)) != 0) err = errno;
  for (qsizetype done = 0; err == 0 && done < data.size();) {
    const ssize_t n = ::write(fd, data.constData() + done, std::size_t(data.size() - done));
    if (n >= 0)
      done += n;
    else if (errno != EINTR)
      err = errno;
  }
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && existing == Existing::Replace && ::rename(temp.c_str(), path.c_str()) != 0)
    err = errno;
  if (err == 0 && existing == Existing::Keep) err = RenameNoReplace(temp, path);
  if (err != 0) ::unlink(temp.c_str());
  return err;
}

}  // namespace platform
