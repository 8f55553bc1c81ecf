// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable under a failing environment: no one to answer a box,
// closed standard streams, an X server that dies or a window another
// client destroys, memory that runs out, a process killed while it writes,
// a symbolic link as target. Each case must end, with its status and line,
// and leave nothing behind but whole files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/RunExecutable.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A child process started with a command line and an environment of its own.
struct Launch {
  Launch(std::vector<std::string> a, std::vector<std::string> e = {},
         std::string exe = LIBRATION_EXE)
      : args(std::move(a)), env(std::move(e)), executable(std::move(exe)) {}

  std::vector<std::string> args;  // after the executable
  std::vector<std::string> env;   // NAME=VALUE added to the test's environment
  std::string executable;
  std::vector<int> closed;  // descriptors closed in the child (0, 1, 2)
  rlim_t addressSpace = 0;  // bytes; 0: no cap
  uid_t user = 0;           // run as this user (from root); 0: as the test
  fs::path folder;          // working folder
};

struct Child {
  pid_t pid = -1;
  fs::path errFile;
};

Child Start(const Launch& l, const fs::path& errFile) {
  std::vector<std::string> words{l.executable};
  words.insert(words.end(), l.args.begin(), l.args.end());
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& e : l.env) ::putenv(const_cast<char*>(e.c_str()));
    if (!l.folder.empty() && ::chdir(l.folder.c_str()) != 0) ::_exit(126);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    ::close(err);
    for (int fd = 3; fd < 1024; ++fd) ::close(fd);  // only what a shell would hand on
    for (int fd : l.closed) ::close(fd);
    if (l.user != 0 && (::setgid(l.user) != 0 || ::setuid(l.user) != 0)) ::_exit(126);
    if (l.addressSpace > 0) {
      const rlimit cap{l.addressSpace, l.addressSpace};
      ::setrlimit(RLIMIT_AS, &cap);
    }
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return {pid, errFile};
}

struct Ending {
  bool ended = false;  // false: killed by the test after its time
  int status = -1;     // exit status, or 128 + signal
  std::string err;
};

// Waits for the child to end, at most `seconds`; a child that does not is
// killed and reported as not ended.
Ending Wait(const Child& c, double seconds = 60) {
  Ending e;
  int status = 0;
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const pid_t r = ::waitpid(c.pid, &status, WNOHANG);
    if (r == c.pid) {
      e.ended = true;
      break;
    }
    if (Clock::now() > until) {
      ::kill(c.pid, SIGKILL);
      ::waitpid(c.pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (e.ended) e.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(c.errFile);
  e.err.assign(std::istreambuf_iterator<char>(in), {});
  return e;
}

bool WaitFor(const std::function<bool()>& condition, double seconds = 30) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    names.insert(e.path().filename().string());
  return names;
}

// The folder holds frame000001.png ... frameN.png, each a whole PNG, and nothing else.
void ExpectWholeFrames(const fs::path& folder) {
  const std::set<std::string> names = Names(folder);
  int number = 0;
  for (const std::string& name : names) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "frame%06d.png", ++number);
    ASSERT_EQ(name, expected);
    EXPECT_FALSE(QImage(QString::fromStdString((folder / name).string()), "PNG").isNull()) << name;
  }
}

// An X server of its own on a free display number, for the tests that need
// a real one; none where Xvfb is not installed.
class XServer {
 public:
  XServer() {
    if (::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pipeFds[0]);
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 1);
      ::dup2(null, 2);
      const std::string fd = std::to_string(pipeFds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string number;
    char c;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipeFds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() { Kill(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Running() const { return !display_.empty(); }
  std::string DisplayEnv() const { return "DISPLAY=" + display_; }
  const std::string& Display() const { return display_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

#define REQUIRE_X(server) \
  if (!(server).Running()) GTEST_SKIP() << "Xvfb is not installed here"

class FaultsTest : public simtest::ExecutableTest {
 protected:
  FaultsTest() : ExecutableTest("libration-faults-") {}
  void SetUp() override {
    ExecutableTest::SetUp();
    File("mond.txt", "m\n");
  }
  // Started in the test's folder, in German.
  Child Begin(Launch l) {
    if (l.folder.empty()) l.folder = dir_;
    l.env.push_back("LANGUAGE=de");
    return Start(l, dir_ / "stderr.txt");
  }
  Ending Run(const Launch& l, double seconds = 60) { return Wait(Begin(l), seconds); }
  // Files whose names begin with a dot, left in the working folder.
  std::vector<std::string> Hidden() const {
    std::vector<std::string> hidden;
    for (const std::string& n : Names(dir_))
      if (n[0] == '.') hidden.push_back(n);
    return hidden;
  }
};

const std::string Offscreen = "QT_QPA_PLATFORM=offscreen";

TEST_F(FaultsTest, WhereNoOneCanSeeABoxTheErrorEndsTheRunAtOnce) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* line;
  } cases[] = {
      {{"--window", "--moon", "2026-01-01", "--frames", "1", "--moon-map", "/dev/null"},
       2,
       "kein lesbares Bild"},
      {{"--window", "--run", "--frames", "1", "fehlt.txt"}, 2, "nicht gefunden"},
      {{"--window", "--run", "--frames", "1", "komma.txt"}, 2, "Zeile 2"},
  };
  File("komma.txt", "m\n0,0549\n6.8\n256.3\nj\n");
  for (const std::string platform : {"offscreen", "minimal"})
    for (const auto& c : cases) {
      SCOPED_TRACE(platform + " " + c.args.back());
      const Ending e = Run({c.args, {"QT_QPA_PLATFORM=" + platform}}, 30);
      ASSERT_TRUE(e.ended) << "still waiting for an answer: " << e.err;
      EXPECT_EQ(e.status, c.status) << e.err;
      EXPECT_NE(e.err.find(c.line), std::string::npos) << e.err;
    }
}

TEST_F(FaultsTest, ClosedStandardStreamsAreNoTrapForWhatIsOpenedLater) {
  XServer x;
  REQUIRE_X(x);
  // No title file here: its warning goes to the closed standard error.
  for (const std::vector<int>& closed : {std::vector<int>{2}, std::vector<int>{0, 1, 2}}) {
    SCOPED_TRACE(closed.size());
    Launch l{{"--window=800x600", "--run", "--pace", "0", "--frames", "50", "mond.txt"},
             {x.DisplayEnv()}};
    l.closed = closed;
    const Ending e = Run(l, 60);
    ASSERT_TRUE(e.ended) << "the X connection took standard error's number";
    EXPECT_EQ(e.status, 0);
  }
  // Offscreen too, with a recording whose frames would take the numbers.
  Launch l{{"--window=800x600", "--run", "--pace", "0", "--frames", "20", "--record", "film",
            "mond.txt"},
           {Offscreen}};
  l.closed = {2};
  const Ending e = Run(l, 60);
  ASSERT_TRUE(e.ended);
  EXPECT_EQ(e.status, 0);
  ExpectWholeFrames(dir_ / "film");
  EXPECT_EQ(Names(dir_ / "film").size(), 20u);
}

// The X server killed while a film is recorded, several times: the crash
// came in about half the runs, in the recorder's workers during exit().
TEST_F(FaultsTest, AnXServerThatDiesEndsARecordingWithItsFramesWhole) {
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE(run);
    XServer x;
    REQUIRE_X(x);
    const fs::path film = dir_ / ("film" + std::to_string(run));
    Launch l{{"--window", "--run", "--pace", "0", "--record", film.string(), "mond.txt"},
             {x.DisplayEnv()},
             LIBRATION_PLAIN_EXE};
    const Child c = Begin(l);
    ASSERT_TRUE(WaitFor([&] { return Names(film).size() >= 30; })) << "no frames recorded";
    x.Kill();
    const Ending e = Wait(c, 60);
    ASSERT_TRUE(e.ended);
    EXPECT_EQ(e.status, 1) << e.err;
    EXPECT_NE(e.err.find("Verbindung zur grafischen Anzeige ist abgebrochen"), std::string::npos)
        << e.err;
    ExpectWholeFrames(film);
  }
}

TEST_F(FaultsTest, AWindowDestroyedByAnotherClientEndsTheProgramAsClosingDoes) {
  XServer x;
  REQUIRE_X(x);
  if (::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool here";
  const fs::path film = dir_ / "film";
  Launch l{{"--moon", "2026-01-01", "--window=800x600", "--run", "--pace", "0", "--record",
            film.string()},
           {x.DisplayEnv()}};
  const Child c = Begin(l);
  ASSERT_TRUE(WaitFor([&] { return Names(film).size() >= 5; })) << "no frames recorded";
  const std::string close =
      "DISPLAY=" + x.Display() + " xdotool search --onlyvisible --name libration windowclose";
  ASSERT_EQ(::system(close.c_str()), 0);
  const Ending e = Wait(c, 30);
  ASSERT_TRUE(e.ended) << "still recording an unseen window";
  EXPECT_EQ(e.status, 0) << e.err;
  ExpectWholeFrames(film);
}

// ---- Memory that runs out ----------------------------------------------------------
//
// Under a cap of the address space, run by the uninstrumented executable:
// AddressSanitizer reserves terabytes of it, and its operator new ends the
// process instead of throwing. Caps are measured from the run itself, not
// fixed: the smallest cap under which it succeeds, then caps a little below.

// The CRC of PNG's chunks.
quint32 crc32(const QByteArray& bytes) {
  quint32 c = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    c ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return c ^ 0xFFFFFFFFu;
}

// A grey PNG of the size, made without decoding a picture of that size.
std::string GreyPng(int width, int height);

class MemoryTest : public FaultsTest {
 protected:
  Ending RunCapped(const std::vector<std::string>& args, rlim_t bytes) {
    // One malloc arena: each further thread's arena reserves 64 MiB of the
    // address space, as many as threads happened to contend, so the need
    // would vary from run to run by more than the steps below the cap.
    Launch l{args, {Offscreen, "MALLOC_ARENA_MAX=1"}, LIBRATION_PLAIN_EXE};
    l.addressSpace = bytes;
    return Run(l, 60);
  }
  // The smallest cap (to 2 MiB) under which the run ends with status 0.
  rlim_t SmallestCap(const std::vector<std::string>& args, const std::function<void()>& clean) {
    constexpr rlim_t MiB = rlim_t(1) << 20, step = 2 * MiB;
    rlim_t fails = 16 * MiB, works = 4096 * MiB;
    while (works - fails > step) {
      const rlim_t middle = (fails + works) / 2 / step * step;
      // A run that fails is tried once more: under a loaded machine the
      // recorder's queue, say, holds more frames for a moment.
      const auto ran = [&] {
        clean();
        return RunCapped(args, middle).status == 0;
      };
      (ran() || ran() ? works : fails) = middle;
    }
    clean();
    return works;
  }
};

TEST_F(MemoryTest, MemoryThatRunsOutEndsWithOneLineAndWholeFilesOrNone) {
  File("karte.png", GreyPng(8000, 4000));
  const fs::path film = dir_ / "film";
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::vector<rlim_t> belowMiB;  // caps below the smallest that works
  } cases[] = {
      {"map",
       {"--window", "--moon", "2026-01-01", "--frames", "1", "--moon-map", "karte.png"},
       {8, 24, 48, 96}},
      {"chart png", {"--moon-chart", "karte-chart.png", "2026-01-01", "2027-01-01"}, {2, 4, 6, 8}},
      {"chart svg", {"--moon-chart", "karte-chart.svg", "2026-01-01", "2027-01-01"}, {2, 4, 6}},
      {"recording",
       {"--window", "--run", "--pace", "0", "--frames", "20", "--record", film.string(),
        "mond.txt"},
       {8, 16, 24}},
  };
  const auto clean = [&] {
    fs::remove_all(film);
    fs::remove(dir_ / "karte-chart.png");
    fs::remove(dir_ / "karte-chart.svg");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const rlim_t works = SmallestCap(c.args, clean);
    // Below it a run may still succeed (the need is not the same from run
    // to run), or end for lack of memory: never otherwise.
    int outOfMemory = 0;
    for (const rlim_t below : c.belowMiB) {
      SCOPED_TRACE(below);
      clean();
      const Ending e = RunCapped(c.args, works - below * (rlim_t(1) << 20));
      ASSERT_TRUE(e.ended) << "hangs";
      // Too little to load the libraries: the program never ran.
      const bool unloaded = e.status == 127 && e.err.find("shared libraries") != std::string::npos;
      if (e.status == 0 || unloaded) continue;
      ++outOfMemory;
      EXPECT_EQ(e.status, 1) << e.err;
      EXPECT_NE(e.err.find("nicht genug Speicher"), std::string::npos) << e.err;
      EXPECT_TRUE(Hidden().empty()) << Hidden()[0];
      EXPECT_FALSE(fs::exists(dir_ / "karte-chart.png") &&
                   QImage(QString::fromStdString(Path("karte-chart.png"))).isNull());
      ExpectWholeFrames(film);
    }
    EXPECT_GT(outOfMemory, 0) << "no cap below " << works << " bytes made the memory run out";
  }
}

// Under a cap of the address space a window on a real display, and the
// real Moon from a place, either run or end with the line of memory that
// ran out: no start-up step waits for a thread that could not start (Qt's
// accessibility bridge did), and a display that is there is not called
// unreachable.
TEST_F(MemoryTest, UnderAnyCapTheWindowRunsOrEndsForLackOfMemory) {
  XServer x;
  REQUIRE_X(x);
  const std::vector<std::string> runs[] = {
      {"--window", "--run", "--frames", "3", "mond.txt"},
      {"--moon", "2026-01-01", "--place", "52.52,13.40", "--window", "--run", "--frames", "3"},
  };
  for (const auto& args : runs) {
    int ran = 0;
    for (rlim_t kib = 60000; kib <= 180000; kib += 5000) {
      SCOPED_TRACE(args[0] + " " + std::to_string(kib));
      Launch l{args, {x.DisplayEnv(), "MALLOC_ARENA_MAX=1"}, LIBRATION_PLAIN_EXE};
      l.addressSpace = kib * 1024;
      const Ending e = Run(l, 30);
      ASSERT_TRUE(e.ended) << "hangs: " << e.err;
      const bool unloaded = e.status == 127 && e.err.find("shared libraries") != std::string::npos;
      ran += e.status == 0;
      if (e.status == 0 || unloaded) continue;
      EXPECT_EQ(e.status, 1) << e.err;
      EXPECT_NE(e.err.find("nicht genug Speicher"), std::string::npos) << e.err;
      EXPECT_EQ(e.err.find("kein X-Display"), std::string::npos) << e.err;
    }
    EXPECT_GT(ran, 0) << "no cap let " << args[0] << " run";
  }
}

// The window's canvas or the window system's buffer that cannot be had is
// an error, not a run that draws nothing and reports success.
TEST_F(MemoryTest, ACanvasThatCannotBeHadEndsWithStatusOne) {
  constexpr rlim_t cap = rlim_t(2000000) * 1024;  // about 2 GB: one 16384² canvas, no second
  const Ending e =
      RunCapped({"--window=16384x16384", "--run", "--pace", "0", "--frames", "2", "mond.txt"}, cap);
  ASSERT_TRUE(e.ended);
  EXPECT_EQ(e.status, 1) << e.err;
  EXPECT_NE(e.err.find("16384 × 16384"), std::string::npos) << e.err;
}

// ---- Files written whole --------------------------------------------------------------

TEST_F(FaultsTest, AProcessKilledWhileRecordingLeavesOnlyWholeFrames) {
  for (int run = 0; run < 6; ++run) {
    SCOPED_TRACE(run);
    const fs::path film = dir_ / ("film" + std::to_string(run));
    Launch l{{"--window", "--run", "--pace", "0", "--record", film.string(), "mond.txt"},
             {Offscreen}};
    const Child c = Begin(l);
    // Killed at a different moment each run, while workers write.
    ASSERT_TRUE(WaitFor([&] { return Names(film).size() >= std::size_t(5 + 7 * run); }));
    ::kill(c.pid, SIGKILL);
    ::waitpid(c.pid, nullptr, 0);
    for (const std::string& n : Names(film)) EXPECT_NE(n[0], '.') << "left behind: " << n;
    ExpectWholeFrames(film);
  }
}

TEST_F(FaultsTest, AChartOntoASymbolicLinkWritesItsTargetAndKeepsTheLink) {
  fs::create_directory(dir_ / "bilder");
  File("bilder/alt.svg", "alt");
  fs::create_symlink("bilder/alt.svg", dir_ / "link.svg");
  fs::create_symlink("link.svg", dir_ / "kette.svg");           // a chain of links
  fs::create_symlink("bilder/neu.svg", dir_ / "verwaist.svg");  // a target still missing
  fs::create_symlink("schleife.svg", dir_ / "schleife.svg");    // a link to itself
  for (const char* link : {"link.svg", "kette.svg", "verwaist.svg"}) {
    SCOPED_TRACE(link);
    const Ending e = Run({{"--chart", link, "mond.txt"}, {}});
    ASSERT_EQ(e.status, 0) << e.err;
    EXPECT_TRUE(fs::is_symlink(dir_ / link));
    const fs::path target = fs::canonical(dir_ / link);
    std::ifstream in(target);
    const std::string svg{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(svg.find("</svg>"), std::string::npos) << target;
  }
  EXPECT_EQ(Names(dir_ / "bilder"), (std::set<std::string>{"alt.svg", "neu.svg"}));
  const Ending e = Run({{"--chart", "schleife.svg", "mond.txt"}, {}});
  EXPECT_EQ(e.status, 2);
  EXPECT_NE(e.err.find("symbolische Verknüpfungen"), std::string::npos) << e.err;
  EXPECT_TRUE(Hidden().empty());
}

// What stands at a path: a regular file, a folder, a character device, a FIFO, a socket.
char Kind(const fs::path& p) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return '-';
  return S_ISREG(st.st_mode)    ? 'f'
         : S_ISDIR(st.st_mode)  ? 'd'
         : S_ISCHR(st.st_mode)  ? 'c'
         : S_ISFIFO(st.st_mode) ? 'p'
         : S_ISSOCK(st.st_mode) ? 's'
                                : '?';
}

// A target that is no regular file is never replaced by one: a device or a
// FIFO with a reader gets the data in place, a full device, a FIFO that no
// one reads and a socket end with the reason. The devices are made here
// (as the test runs as root in CI, never a system device).
TEST_F(FaultsTest, ATargetThatIsNoRegularFileIsWrittenInPlaceOrRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "mknod needs root";
  const struct {
    const char* name;
    std::vector<std::string> args;  // "T…" stands for the target
    const char* ending;             // what a reader of the FIFO receives last
  } writers[] = {
      {"chart svg", {"--chart", "T.svg", "mond.txt"}, "</svg>\n"},
      {"chart png", {"--chart", "T.png", "mond.txt"}, "IEND\xae\x42\x60\x82"},
      {"moon chart", {"--moon-chart", "T.svg", "2026-01-01", "2026-02-01"}, "</svg>\n"},
      {"recording",
       {"--window", "--run", "--frames", "2", "--record", "T.svg", "mond.txt"},
       nullptr},
  };
  enum Target { Null, Full, PipeRead, PipeUnread, Socket };
  const struct {
    Target target;
    char kind;
    int status;          // for a file writer (2: a target that is bad input); the recording
                         // refuses each
    const char* reason;  // in the message, or nullptr
  } targets[] = {
      {Null, 'c', 0, nullptr},
      {Full, 'c', 1, "Kein Platz mehr auf dem Datenträger"},
      {PipeRead, 'p', 0, nullptr},
      {PipeUnread, 'p', 2, "Niemand liest aus dieser benannten Pipe"},
      {Socket, 's', 2, "Ein Socket ist keine Datei"},
  };
  for (const auto& w : writers)
    for (const auto& t : targets) {
      SCOPED_TRACE(std::string(w.name) + " " + std::to_string(t.target));
      std::vector<std::string> args = w.args;
      std::string target;
      for (std::string& a : args)
        if (a[0] == 'T') target = a = Path(a);
      fs::remove(target);
      int made = 0;
      if (t.target == Null || t.target == Full)
        made = ::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, t.target == Null ? 3 : 7));
      if (t.target == PipeRead || t.target == PipeUnread) made = ::mkfifo(target.c_str(), 0666);
      const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (t.target == Socket) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", target.c_str());
        made = ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
      }
      ASSERT_EQ(made, 0) << target;
      // The reader's end opened here, so that it is there before the writer
      // comes to it; read until the writer closes its end.
      const int readEnd = t.target == PipeRead ? ::open(target.c_str(), O_RDONLY | O_NONBLOCK) : -1;
      std::string received;
      std::thread reader([&] {
        for (char buffer[65536]; readEnd >= 0;) {
          pollfd p{readEnd, POLLIN, 0};
          ::poll(&p, 1, -1);
          const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
          if (n == 0) break;
          if (n > 0) received.append(buffer, std::size_t(n));
        }
      });
      const Ending e = Run({args, {Offscreen}}, 60);
      if (t.target == PipeRead && w.ending == nullptr)
        ::close(::open(target.c_str(), O_WRONLY));  // no writer came: let the reader go
      reader.join();
      if (readEnd >= 0) ::close(readEnd);
      ::close(sock);
      ASSERT_TRUE(e.ended) << "waits for a reader";
      EXPECT_EQ(Kind(target), t.kind) << "replaced: " << e.err;
      EXPECT_TRUE(Hidden().empty());
      if (w.ending == nullptr) {  // a recording needs a folder
        EXPECT_NE(e.err.find("lässt sich nicht anlegen"), std::string::npos) << e.err;
        continue;
      }
      EXPECT_EQ(e.status, t.status) << e.err;
      if (t.reason != nullptr) {
        EXPECT_NE(e.err.find(t.reason), std::string::npos) << e.err;
      }
      if (t.target == PipeRead) {
        const std::string ending = w.ending;
        ASSERT_GE(received.size(), ending.size());
        EXPECT_EQ(received.substr(received.size() - ending.size()), ending);
      }
    }
}

// A replaced file keeps its owner where the process may give it away; a
// file that may be written in a folder that may not is written in place.
TEST_F(FaultsTest, AReplacedFileKeepsItsOwnerAndAReadOnlyFolderItsWritableFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files for another user";
  constexpr uid_t nobody = 65534;
  File("fremd.svg", "alt");
  ASSERT_EQ(::chown(Path("fremd.svg").c_str(), nobody, nobody), 0);
  const Ending replaced = Run({{"--chart", "fremd.svg", "mond.txt"}, {}});
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  struct stat st;
  ASSERT_EQ(::stat(Path("fremd.svg").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, nobody);
  EXPECT_EQ(st.st_gid, nobody);

  const fs::path folder = dir_ / "fest";
  fs::create_directory(folder);
  File("fest/bild.svg", "alt");
  File("fest/mond.txt", "m\n");
  ASSERT_EQ(::chmod(Path("fest/bild.svg").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  Launch l{{"--chart", "bild.svg", "mond.txt"}, {"HOME=/nonexistent"}};
  l.folder = folder;
  l.user = nobody;
  const Ending inPlace = Run(l);
  ::chmod(folder.c_str(), 0755);
  ASSERT_EQ(inPlace.status, 0) << inPlace.err;
  std::ifstream in(folder / "bild.svg");
  const std::string svg{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_EQ(Names(folder), (std::set<std::string>{"bild.svg", "mond.txt"}));
}

// ---- Messages ------------------------------------------------------------------------

TEST_F(FaultsTest, MessagesNameTheRealReason) {
  // Four descriptors: none left for the display's connection; in either
  // language. Uninstrumented: with no descriptor left, UBSan's check of
  // dynamic types (measured here) reports the program's virtual calls as faults.
  for (const auto& [language, line] :
       {std::pair{"de", "kein Dateideskriptor mehr frei"}, {"en", "no file descriptor is left"}}) {
    SCOPED_TRACE(language);
    const std::string script = std::string("ulimit -n 4; exec ") + LIBRATION_PLAIN_EXE +
                               " --lang " + language + " --window --run --frames 1 mond.txt";
    const Ending e = Run({{"-c", script}, {Offscreen}, "/bin/sh"}, 30);
    ASSERT_TRUE(e.ended);
    EXPECT_EQ(e.status, 1) << e.err;
    EXPECT_NE(e.err.find(line), std::string::npos) << e.err;
  }

  // Too few for a display, with a recording's workers: the program's line,
  // not an abort in GLib (5, 6) or a hang (7, 8). A tool needs no display
  // and names none.
  XServer x;
  const struct {
    const char* limit;
    std::string args;
    const char* line;
    bool display;
  } few[] = {
      {"5", "--window --run --frames 3 --record film mond.txt", "kein Dateideskriptor", true},
      {"6", "--window --run --frames 3 --record film mond.txt", "kein Dateideskriptor", true},
      {"8", "--window --run --frames 3 --record film mond.txt", "kein Dateideskriptor", true},
      {"4", "--chart bild.svg mond.txt", "kein Dateideskriptor", false},
  };
  for (const auto& f : few) {
    if (f.display && !x.Running()) continue;
    SCOPED_TRACE(std::string(f.limit) + " " + f.args);
    const std::string script =
        std::string("ulimit -n ") + f.limit + "; exec " + LIBRATION_PLAIN_EXE + " " + f.args;
    const Ending e =
        Run({{"-c", script}, {x.Running() ? x.DisplayEnv() : Offscreen}, "/bin/sh"}, 30);
    ASSERT_TRUE(e.ended) << "hangs";
    EXPECT_EQ(e.status, 1) << e.err;
    EXPECT_NE(e.err.find(f.line), std::string::npos) << e.err;
    EXPECT_EQ(e.err.find("grafische Anzeige") != std::string::npos, f.display) << e.err;
  }

  // A font configuration without fonts: one warning, the run goes on.
  File("leer.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  const Ending noFonts = Run({{"--window", "--run", "--frames", "1", "mond.txt"},
                              {Offscreen, "FONTCONFIG_FILE=" + Path("leer.conf")}},
                             60);
  ASSERT_TRUE(noFonts.ended);
  EXPECT_EQ(noFonts.status, 0) << noFonts.err;
  EXPECT_NE(noFonts.err.find("keine Schrift gefunden"), std::string::npos) << noFonts.err;
}

std::string GreyPng(int width, int height) {
  QByteArray raw;
  for (int y = 0; y < height; ++y) raw += '\0' + QByteArray(width, '\x80');
  const auto be32 = [](quint32 v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  const auto chunk = [&](const std::string& type, const std::string& data) {
    const QByteArray both = QByteArray::fromStdString(type + data);
    return be32(quint32(data.size())) + type + data + be32(crc32(both));
  };
  const QByteArray zlib = qCompress(raw, 9).mid(4);  // without Qt's length in front
  const std::string header = be32(width) + be32(height) + std::string("\x08\x00\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
         chunk("IDAT", zlib.toStdString()) + chunk("IEND", "");
}

}  // namespace
