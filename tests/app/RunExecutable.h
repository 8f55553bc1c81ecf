// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real libration executable with a command line, as a shell would,
// and collects its status, standard output and standard error; and the
// fixture of the tests that do so in a folder of their own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "TestFolder.h"

namespace simtest {

struct Result {
  int status = -1;
  std::string out, err;
};

// args as the shell reads them; standard error goes through errFile; env a
// prefix like "env -u DISPLAY" for the environment of the run.
inline Result RunExecutable(const std::string& args, const std::filesystem::path& errFile,
                            const std::string& env = "") {
  const std::string command =
      env + " " + std::string(LIBRATION_EXE) + " " + args + " 2>" + errFile.string();
  Result run;
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  run.err.assign(std::istreambuf_iterator<char>(in), {});
  return run;
}

// A command line refused as bad input: status 2, nothing on standard output
// and one line on standard error that contains named.
inline void ExpectRefused(const Result& run, const std::string& args, const std::string& named) {
  EXPECT_EQ(run.status, 2) << args;
  EXPECT_EQ(run.out, "") << args;
  EXPECT_NE(run.err.find(named), std::string::npos) << args << ": " << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

// A folder of its own for each test, removed with everything in it (its
// permissions given back first, for tests that take them away).
class ExecutableTest : public testing::Test {
 protected:
  explicit ExecutableTest(std::string folderPrefix) : prefix_(std::move(folderPrefix)) {}

  void SetUp() override { dir_ = testfolder::Make(prefix_ + testfolder::TestName() + "-"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string File(const std::string& name, const std::string& contents) const {
    std::ofstream(dir_ / name, std::ios::binary) << contents;
    return Path(name);
  }
  // env: a prefix like "env -u DISPLAY" for the environment of the run.
  Result Run(const std::string& args, const std::string& env = "") const {
    return RunExecutable(args, dir_ / "stderr.txt", env);
  }

  std::filesystem::path dir_;

 private:
  std::string prefix_;
};

}  // namespace simtest
