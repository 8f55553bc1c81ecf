// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable under a failing environment: no one to answer a box,
// closed standard streams, an X server that dies or a window another
// client destroys, memory that runs out, a process killed while it writes,
// a symbolic link as target. Each case must end, with its status and line,
// and leave nothing behind but whole files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
      clean();
      (RunCapped(args, middle).status == 0 ? works : fails) = middle;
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
