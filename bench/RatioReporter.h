// A console report followed by each figure as a multiple of a floor measured
// in the same run, beside its target.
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
  using Targets = std::vector<std::pair<std::string, double>>;  // benchmark, at most this ratio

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
    const auto& [floorTime, floorUnit] = floor->second;
    std::printf("\nAgainst %s (%.1f %s):\n", floorText_.c_str(), floorTime, floorUnit.c_str());
    for (const auto& [name, target] : targets_) {
      const auto t = times_.find(name);
      if (t == times_.end()) continue;
      const auto& [time, unit] = t->second;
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
