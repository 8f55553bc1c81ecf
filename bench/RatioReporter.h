// SPDX-License-Identifier: GPL-3.0-or-later
// A console report followed by each figure as a multiple of a floor measured
// in the same run (the report's, or one of its own), beside its target.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchtools {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Target {
    std::string Name;        // the benchmark
    double Most;             // at most this ratio
    std::string Floor = {};  // empty: the report's floor
  };
  using Targets = std::vector<Target>;

  // Colours only on a terminal.
  RatioReporter(std::string floor, std::string floorText, Targets targets)
      : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular),
        floor_(std::move(floor)),
        floorText_(std::move(floorText)),
        targets_(std::move(targets)) {}

  // With repetitions the medians count, else the single figure.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
        times_[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                              benchmark::GetTimeUnitString(run.time_unit)};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto floor = times_.find(floor_);
    if (floor == times_.end()) return;
    std::printf("\nAgainst %s (%.1f %s):\n", floorText_.c_str(), floor->second.first,
                floor->second.second.c_str());
    for (const auto& [name, target, ownFloor] : targets_) {
      const auto t = times_.find(name);
      const auto own = ownFloor.empty() ? floor : times_.find(ownFloor);
      if (t == times_.end() || own == times_.end()) continue;
      const auto& [time, unit] = t->second;
      const auto& [floorTime, floorUnit] = own->second;
      if (!ownFloor.empty())
        std::printf("  %-18s against %s (%.1f %s)\n", name.c_str(), ownFloor.c_str(), floorTime,
                    floorUnit.c_str());
      if (unit != floorUnit) {
        std::printf("  %-18s reports in %s, the floor in %s\n", name.c_str(), unit.c_str(),
                    floorUnit.c_str());
        continue;
      }
      const double ratio = time / floorTime;
      std::printf("  %-18s %10.1f %s  %5.2fx  (target <= %.2fx)  %s\n", name.c_str(), time,
                  unit.c_str(), ratio, target, ratio <= target ? "ok" : "OVER");
    }
  }

 private:
  std::string floor_, floorText_;
  Targets targets_;
  std::map<std::string, std::pair<double, std::string>> times_;  // time, unit
};

}  // namespace benchtools
