// Command-line tools that run without a window: the read-out table (the
// simulation's values as CSV), the usage text and the version.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace sim {

struct TableOptions {
  std::string ParameterFile;
  std::int64_t Frames = -1;  // -1: enough frames for one whole orbit
  std::int64_t Steps = 4;    // sub-steps per frame
  bool Backwards = false;
};

// Writes the table for options to out; the parameters must be loaded into
// the simulation state already.
void WriteTable(const TableOptions& options, std::ostream& out);

// Handles argv when its first argument is an option ("--..."); returns the
// exit status.
int RunCommandLineTool(int argc, char** argv);

}  // namespace sim
