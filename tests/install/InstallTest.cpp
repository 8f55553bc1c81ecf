// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program: "cmake --install" into a temporary prefix, the
// installed executable started from another working directory, the desktop
// entry and man pages checked by Debian's tools, and the Debian package.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestFolder.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out;  // standard output and standard error
};

// command through the shell, both streams into out.
Result Shell(const std::string& command) {
  Result r;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return r;
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
  const int status = ::pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string Quoted(const fs::path& p) {
  std::string quoted(1, '\'');  // built up in place: "'" + ... trips a false GCC 12 warning
  quoted += p.string();
  quoted += '\'';
  return quoted;
}

class InstallTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = testfolder::Make("libration-install-");
    fs::create_directories(root_ / "elsewhere");
    prefix_ = root_ / "prefix";
    installed_ = Shell(std::string(CMAKE_COMMAND) + " --install " + Quoted(BUILD_DIR) +
                       " --prefix " + Quoted(prefix_));
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  void SetUp() override { ASSERT_EQ(installed_.status, 0) << installed_.out; }

  // The installed executable from the folder "elsewhere", which has no title file.
  static std::string Program(const std::string& args, const std::string& environment = "") {
    return "cd " + Quoted(root_ / "elsewhere") + " && " + environment + " " +
           Quoted(prefix_ / "bin/libration") + " " + args;
  }

  // Starts the installed program on the offscreen platform and returns the
  // names of the files it opens in share/libration before its first
  // question waits, then ends it.
  static std::set<std::string> OpenedAtStart(const std::vector<std::string>& args) {
    const fs::path data = prefix_ / "share/libration";
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    EXPECT_GE(::inotify_add_watch(watch, data.c_str(), IN_OPEN), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir((root_ / "elsewhere").c_str()) != 0) ::_exit(127);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      const std::string exe = (prefix_ / "bin/libration").string();
      std::vector<char*> argv{const_cast<char*>(exe.c_str())};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(exe.c_str(), argv.data());
      ::_exit(127);
    }
    std::set<std::string> opened;
    // The title file is read before the first question, which then waits.
    pollfd p{watch, POLLIN, 0};
    for (int quiet = 0; quiet < 2 && ::waitpid(child, nullptr, WNOHANG) == 0;) {
      if (::poll(&p, 1, opened.empty() ? 30000 : 1000) <= 0) {
        ++quiet;
        continue;
      }
      alignas(inotify_event) char buffer[4096];
      for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* e = buffer; e < buffer + n;) {
          const auto* event = reinterpret_cast<const inotify_event*>(e);
          if (event->len > 0) opened.insert(event->name);
          e += sizeof(inotify_event) + event->len;
        }
    }
    EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), 0) << "the program ended by itself";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(watch);
    return opened;
  }

  static inline fs::path root_, prefix_;
  static inline Result installed_;
};

TEST_F(InstallTest, PutsEveryFileInItsPlace) {
  for (const char* file :
       {"bin/libration", "share/libration/libration.txt", "share/libration/libration.en.txt",
        "share/libration/mond.txt", "share/libration/erde.txt", "share/libration/moon.txt",
        "share/libration/earth.txt", "share/libration/libration.fr.txt",
        "share/libration/libration.es.txt", "share/libration/lune.txt", "share/libration/terre.txt",
        "share/libration/luna.txt", "share/libration/tierra.txt",
        "share/applications/libration.desktop", "share/icons/hicolor/scalable/apps/libration.svg",
        "share/man/man1/libration.1.gz", "share/man/en/man1/libration.1.gz",
        "share/doc/libration/copyright", "share/doc/libration/changelog.gz"})
    EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
}

// The man pages name the data folder of the prefix they were installed under.
TEST_F(InstallTest, ManPagesNameTheirPrefixsDataFolder) {
  for (const char* page : {"share/man/man1/libration.1.gz", "share/man/en/man1/libration.1.gz"}) {
    const Result text = Shell("gzip -dc " + Quoted(prefix_ / page));
    ASSERT_EQ(text.status, 0) << text.out;
    EXPECT_NE(text.out.find((prefix_ / "share/libration").string() + "/"), std::string::npos)
        << page;
    EXPECT_EQ(text.out.find("/usr/share/libration"), std::string::npos) << page;
  }
}

TEST_F(InstallTest, TheTableRunsFromAnotherFolder) {
  const Result table =
      Shell(Program("--table " + Quoted(prefix_ / "share/libration/moon.txt") + " --frames 3"));
  EXPECT_EQ(table.status, 0) << table.out;
  EXPECT_EQ(table.out.rfind("frame,orbit_time,", 0), 0u) << table.out;
  EXPECT_NE(table.out.find("\n3,0.012"), std::string::npos) << table.out;

  const Result english = Shell(Program("--table missing.txt", "LANG=en_US.UTF-8"));
  EXPECT_EQ(english.status, 2);
  EXPECT_NE(english.out.find("cannot be opened"), std::string::npos) << english.out;
}

// Beside the title file, the start looks at the Moon's maps where they are installed.
TEST_F(InstallTest, ANormalStartFindsTheTitleFileOfItsLanguage) {
  const auto with = [](std::set<std::string> title) {
    if (MOON_MAPS_INSTALLED) title.insert({"moon.png", "moon_4k.jpg"});
    return title;
  };
  EXPECT_EQ(OpenedAtStart({"--lang", "de"}), with({"libration.txt"}));
  EXPECT_EQ(OpenedAtStart({"--lang", "en"}), with({"libration.en.txt"}));
  EXPECT_EQ(OpenedAtStart({"--lang", "fr"}), with({"libration.fr.txt"}));
  EXPECT_EQ(OpenedAtStart({"--lang", "es"}), with({"libration.es.txt"}));
}

TEST_F(InstallTest, TheMoonsMapIsInPlaceCreditedAndTakenByTheRealMoon) {
  if (!MOON_MAPS_INSTALLED) GTEST_SKIP() << "this build was given no Moon map";
  for (const char* map : {"share/libration/moon.png", "share/libration/moon_4k.jpg"})
    EXPECT_TRUE(fs::is_regular_file(prefix_ / map)) << map;
  std::ifstream copyright(prefix_ / "share/doc/libration/copyright");
  const std::string credit{std::istreambuf_iterator<char>(copyright), {}};
  for (const char* words : {"Files: usr/share/libration/moon.png usr/share/libration/moon_4k.jpg",
                            "USGS Astrogeology", "Clementine", "License: public-domain"})
    EXPECT_NE(credit.find(words), std::string::npos) << words;
  EXPECT_TRUE(OpenedAtStart({"--moon", "2026-12-22T20:00"}).contains("moon.png"));
}

TEST_F(InstallTest, DesktopEntryAndManPagesPassDebiansTools) {
  const Result desktop =
      Shell("desktop-file-validate " + Quoted(prefix_ / "share/applications/libration.desktop"));
  EXPECT_EQ(desktop.status, 0) << desktop.out;
  EXPECT_EQ(desktop.out.find("error"), std::string::npos) << desktop.out;
  for (const char* page : {"share/man/man1/libration.1.gz", "share/man/en/man1/libration.1.gz"}) {
    const Result man =
        Shell("MANWIDTH=80 man --warnings -l " + Quoted(prefix_ / page) + " 2>&1 >/dev/null");
    EXPECT_EQ(man.status, 0) << page;
    EXPECT_EQ(man.out, "") << page;
  }
}

// The desktop entry's actions, in both languages: each Exec line, run as
// the menu runs it (the installed program for "libration") on the offscreen
// platform, shows its first frame; the model's is given a parameter file,
// which only keeps its questions from waiting.
TEST_F(InstallTest, TheDesktopEntrysActionsStartTheRealMoonAndTheModel) {
  std::ifstream in(prefix_ / "share/applications/libration.desktop");
  std::string line, group, actions;
  struct Action {
    std::string name, nameDe, exec;
  };
  std::vector<std::pair<std::string, Action>> found;
  while (std::getline(in, line)) {
    if (line.starts_with("[")) group = line;
    if (line.starts_with("Actions=")) actions = line.substr(8);
    if (!group.starts_with("[Desktop Action ")) continue;
    const std::string id = group.substr(16, group.size() - 17);
    if (found.empty() || found.back().first != id) found.push_back({id, {}});
    Action& a = found.back().second;
    if (line.starts_with("Name=")) a.name = line.substr(5);
    if (line.starts_with("Name[de]=")) a.nameDe = line.substr(9);
    if (line.starts_with("Exec=")) a.exec = line.substr(5);
  }
  EXPECT_EQ(actions, "moon-now;model;");
  ASSERT_EQ(found.size(), 2u);
  const struct {
    const char *name, *nameDe, *extra;
  } expected[] = {{"The Moon now", "Der Mond jetzt", ""},
                  {"The model", "Das Modell", "../prefix/share/libration/mond.txt"}};
  for (std::size_t i = 0; i < found.size(); ++i) {
    const Action& a = found[i].second;
    SCOPED_TRACE(a.exec);
    EXPECT_EQ(a.name, expected[i].name);
    EXPECT_EQ(a.nameDe, expected[i].nameDe);
    ASSERT_TRUE(a.exec.starts_with("libration "));
    const fs::path frames = root_ / ("frames-" + found[i].first);
    const Result run = Shell(Program(
        a.exec.substr(10) + " --frames 1 --record " + Quoted(frames) + " " + expected[i].extra,
        "QT_QPA_PLATFORM=offscreen"));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(fs::exists(frames / "frame000001.png")) << run.out;
  }
}

TEST_F(InstallTest, TheDebianPackageDependsOnTheLibrariesItLinks) {
  const fs::path packages = root_ / "packages";
  const Result cpack = Shell(std::string(CPACK_COMMAND) + " -G DEB -B " + Quoted(packages) +
                             " --config " + Quoted(fs::path(BUILD_DIR) / "CPackConfig.cmake"));
  ASSERT_EQ(cpack.status, 0) << cpack.out;
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(packages))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << cpack.out;
  const Result info = Shell("dpkg-deb --info " + Quoted(deb));
  ASSERT_EQ(info.status, 0) << info.out;
  const std::size_t depends = info.out.find(" Depends: ");
  ASSERT_NE(depends, std::string::npos) << info.out;
  const std::string line = info.out.substr(depends, info.out.find('\n', depends) - depends);
  for (const char* library : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "liberfa"})
    EXPECT_NE(line.find(library), std::string::npos) << library << " missing in" << line;
  const Result contents = Shell("dpkg-deb --contents " + Quoted(deb));
  for (const char* file :
       {"./usr/bin/libration", "./usr/share/libration/libration.en.txt",
        "./usr/share/applications/libration.desktop", "./usr/share/man/en/man1/libration.1.gz"})
    EXPECT_NE(contents.out.find(file), std::string::npos) << file;
  if (MOON_MAPS_INSTALLED) {
    for (const char* map : {"./usr/share/libration/moon.png", "./usr/share/libration/moon_4k.jpg"})
      EXPECT_NE(contents.out.find(map), std::string::npos) << map;
  }
  const Result page = Shell("dpkg-deb --fsys-tarfile " + Quoted(deb) +
                            " | tar -xOf - ./usr/share/man/man1/libration.1.gz | gzip -dc");
  EXPECT_NE(page.out.find("/usr/share/libration/mond.txt"), std::string::npos) << page.out;

  // Debian's checks find nothing but the placeholder address of the maintainer.
  const Result lintian = Shell("lintian " + Quoted(deb));
  std::istringstream lines(lintian.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("running with root privileges") != std::string::npos) continue;
    EXPECT_NE(line.find(": bogus-mail-host"), std::string::npos) << line;
  }
}

}  // namespace
