// A console reporter that keeps each run's time by benchmark name, for the
// figures a benchmark prints beside its peer or limit after the runs.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RunTimesReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The run's time in its own unit; 0 when it did not run.
    double time(const std::string& name) const {
        const auto it = times.find(name);
        return it == times.end() ? 0 : it->second;
    }

  private:
    std::map<std::string, double> times;
};
