// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tools' standard output: a write that fails is reported
// in one line and ends with status 1, never as success.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "model/ParameterSets.h"
#include "parameters/ParameterFile.h"
#include "tools/CommandLine.h"
#include "tools/MoonTable.h"
#include "tools/Table.h"

namespace {

// Holds up to buffered bytes as a stream buffer does and passes them on
// when full or flushed; beyond capacity bytes passed on, every write and
// flush fails as on a full disk.
class FailingWriter : public std::streambuf {
 public:
  // A buffer size of 0 leaves an empty put area, so each character goes straight to overflow().
  FailingWriter(std::size_t capacity, std::size_t buffered)
      : capacity_(capacity), buffer_(buffered, '\0') {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  std::string written;

 protected:
  // Reached when the put area is full. The old bytes must be passed on first to keep their order;
  // only then is c stored, or with no buffer handed to Take() by itself.
  int_type overflow(int_type c) override {
    if (!PassOn()) return traits_type::eof();
    // An end-of-file argument carries no character and asks only for the flush just done.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (pptr() == epptr()) {  // unbuffered
      const char one = traits_type::to_char_type(c);
      if (!Take(&one, 1)) return traits_type::eof();
      return c;
    }
    // PassOn() has emptied the buffer, so this finds room and does not call overflow() again.
    sputc(traits_type::to_char_type(c));
    return c;
  }
  int sync() override { return PassOn() ? 0 : -1; }

 private:
  // All or nothing: a chunk that would cross the capacity is refused whole, so written never
  // exceeds it. Zero bytes fit even at capacity 0. errno is set here because the tests look for
  // its reason in the message.
  bool Take(const char* data, std::size_t n) {
    if (written.size() + n > capacity_) {
      errno = ENOSPC;
      return false;
    }
    written.append(data, n);
    return true;
  }
  // The buffer is emptied even after a refusal, so refused bytes are dropped and not tried again.
  bool PassOn() {
    const bool taken = Take(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return taken;
  }

  std::size_t capacity_;
  std::string buffer_;
};

sim::OptionsState TableOptions(std::int64_t frames) {
  sim::OptionsState options;
  options.Run = sim::Tool::Table;
  options.Frames = frames;
  return options;
}

sim::Parameters Moon() {
  sim::Parameters p;
  p.MoonMode = true;
  p.Eccentricity = sim::MoonSet.Eccentricity;
  p.AxisTilt = sim::MoonSet.AxisTilt;
  p.PoleAwayAnomaly = sim::MoonSet.PoleAwayAnomaly;
  return p;
}

TEST(ToolOutput, AFailedWriteIsOneLineAndStatusOne) {
  const struct {
    const char* name;
    std::size_t capacity, buffered;
    std::int64_t frames;
  } cases[] = {
      {"nothing fits", 0, 0, 3},
      {"the table fails half way", 2000, 0, 100},
      {"the table fails half way, buffered", 2000, 512, 100},
      {"only the last flush fails", 0, 1 << 16, 3},
  };
  // With capacity 2000 and full 512-byte buffers, three pass (1536 bytes) and the fourth is
  // refused, as 2048 is too many. The 65536-byte buffer hides the failure until it is flushed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FailingWriter writer(c.capacity, c.buffered);
    std::ostream out(&writer);
    std::ostringstream err;
    sim::WriteTable(TableOptions(c.frames), Moon(), out);
    EXPECT_EQ(sim::FinishOutput(out, err), 1);
    EXPECT_LE(writer.written.size(), c.capacity);
    const std::string message = err.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(message.rfind("libration: Die Ausgabe kann nicht geschrieben werden", 0), 0u)
        << message;
    EXPECT_NE(message.find("Kein Platz mehr"), std::string::npos) << message;
  }
}

TEST(ToolOutput, TheMoonTableFailingHalfWayIsReportedToo) {
  sim::OptionsState options;
  options.Run = sim::Tool::MoonTable;
  options.From = "2026-01-01";
  options.To = "2026-03-01";
  options.Step = "1h";
  // The 59 days give 1416 hourly steps, so rows averaging over about 70 bytes exceed the capacity.
  FailingWriter writer(100000, 4096);
  std::ostream out(&writer);
  std::ostringstream err;
  sim::WriteMoonTable(options, out);
  EXPECT_EQ(sim::FinishOutput(out, err), 1);
  EXPECT_NE(err.str().find("Die Ausgabe kann nicht geschrieben werden: Kein Platz mehr"),
            std::string::npos)
      << err.str();
}

TEST(ToolOutput, AWholeWriteEndsWithStatusZeroAndNoMessage) {
  FailingWriter writer(1 << 20, 512);
  std::ostream out(&writer);
  std::ostringstream err;
  sim::WriteTable(TableOptions(10), Moon(), out);
  EXPECT_EQ(sim::FinishOutput(out, err), 0);
  // Counts only bytes passed on, so it also needs the buffer's tail flushed by then. Ten frames
  // make 12 lines.
  EXPECT_EQ(std::count(writer.written.begin(), writer.written.end(), '\n'), 12);
  EXPECT_TRUE(err.str().empty()) << err.str();
}

}  // namespace
