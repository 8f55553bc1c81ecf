// Runs the real libration executable with a command line, as a shell would,
// and collects its status, standard output and standard error.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

}  // namespace simtest
