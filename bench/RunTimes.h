// A console reporter that keeps the runs of each benchmark by name, for the
// figures a benchmark prints beside its peer or limit after the runs. With
// --benchmark_repetitions a name has several runs and each figure is their
// median; the rows the library adds after them (mean, median, stddev, cv)
// are not runs and are not taken, unless they are all there is
// (--benchmark_report_aggregates_only), when the median row stands in.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class RunTimesReporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) keep(r);
        ConsoleReporter::ReportRuns(runs);
    }

    // The median real time of the runs in their own unit; 0 when none ran.
    double time(const std::string& name) const { return median(find(name, &Runs::real)); }
    double cpu_time(const std::string& name) const { return median(find(name, &Runs::cpu)); }
    // The same in microseconds, whatever the benchmark's unit.
    double time_us(const std::string& name) const { return in_us(name, time(name)); }
    double cpu_time_us(const std::string& name) const { return in_us(name, cpu_time(name)); }
    // The median of a user counter (rates already per second); 0 when absent.
    double counter(const std::string& name, const std::string& counter) const {
        const auto it = runs.find(name);
        if (it == runs.end()) return 0;
        const auto c = it->second.counters.find(counter);
        return c == it->second.counters.end() ? 0 : median(&c->second);
    }
    // How many runs the figures of `name` come from.
    int run_count(const std::string& name) const {
        const auto it = runs.find(name);
        return it == runs.end() ? 0 : int(it->second.real.size());
    }
    const std::string& label(const std::string& name) const {
        static const std::string none;
        const auto it = runs.find(name);
        return it == runs.end() ? none : it->second.label;
    }
    // The names that ran, in the order of their first run.
    const std::vector<std::string>& names() const { return order; }
    // The first name that ran beginning with `prefix` (a run's name carries
    // its arguments and options: "f/min_time:1.000/real_time"); "" if none.
    std::string name_from(const std::string& prefix) const {
        for (const std::string& name : order)
            if (name.rfind(prefix, 0) == 0) return name;
        return "";
    }
    // " (median of N runs)" for a name of more than one run, else "".
    std::string runs_note(const std::string& name) const {
        const int n = run_count(name);
        return n > 1 ? " (median of " + std::to_string(n) + " runs)" : "";
    }

  private:
    struct Runs {
        std::vector<double> real, cpu;
        benchmark::TimeUnit unit = benchmark::kNanosecond;
        std::map<std::string, std::vector<double>> counters;
        std::string label;
        bool from_median_row = false;
    };

    void keep(const Run& r) {
        if (r.error_occurred) return;
        const std::string name = r.run_name.str();
        const bool aggregate = r.run_type == Run::RT_Aggregate;
        auto it = runs.find(name);
        if (aggregate) {
            // Only a lone median row, when no run of the name was reported.
            if (r.aggregate_name != "median" || (it != runs.end() && !it->second.from_median_row)) return;
        } else if (it != runs.end() && it->second.from_median_row) {
            it->second = Runs();
        }
        if (it == runs.end()) {
            it = runs.emplace(name, Runs()).first;
            order.push_back(name);
        }
        Runs& k = it->second;
        k.from_median_row = aggregate;
        k.real.push_back(r.GetAdjustedRealTime());
        k.cpu.push_back(r.GetAdjustedCPUTime());
        k.unit = r.time_unit;
        for (const auto& [counter, value] : r.counters) k.counters[counter].push_back(value.value);
        if (!r.report_label.empty()) k.label = r.report_label;
    }

    const std::vector<double>* find(const std::string& name, std::vector<double> Runs::*field) const {
        const auto it = runs.find(name);
        return it == runs.end() ? nullptr : &(it->second.*field);
    }

    double in_us(const std::string& name, double value) const {
        const auto it = runs.find(name);
        if (it == runs.end()) return 0;
        return value * 1e6 / benchmark::GetTimeUnitMultiplier(it->second.unit);
    }

    static double median(const std::vector<double>* values) {
        if (!values || values->empty()) return 0;
        std::vector<double> v = *values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, Runs> runs;
    std::vector<std::string> order;
};
