// One `process` step of a table of 10,000 records that own cached models,
// as a share of a 20 ms frame: the step examines its bounded run of records
// (5, 10 or 25, as the tables do) through the release check. Beside it, for
// scale, a check of all 10,000 records in one frame (what the bounded step
// saves). The records come from a generated dBASE table through the table
// pattern's loader; every model is loaded and touched, so nothing is freed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "core/data/Database.h"
#include "game/tables/CachedModel.h"
#include "game/tables/ResTable.h"
#include "writers/DataWriters.h"

namespace {

constexpr int record_count = 10000;
constexpr double frame_ms = 20.0;
constexpr uint32_t hold_ms = 15000;

struct Model {
    int id;
};

struct BodyRec {
    int16_t number;
    char name[9];
    CachedModel<Model> model;
};

struct Table {
    std::vector<uint8_t> image;
    Database db;
    ResRecords<BodyRec> records{"bench_body_res"};
    std::vector<Model> models = std::vector<Model>(record_count);
    ReleaseCursor cursor;

    Table() {
        writers::DbfWriter w;
        w.field("NAME", 'C', 8);
        for (int i = 0; i < record_count; ++i) w.row({"BODY" + std::to_string(i)});
        image = w.bytes();
        db.open_memory(image.data(), int32_t(image.size()), 0, "bench");
        records.load_from(db, 8, [](const TableRow& row, BodyRec& rec, int32_t n) {
            rec.number = int16_t(n);
            row.text(rec.name, 0, 8);
            rec.model = {};
        });
        for (int n = 1; n <= record_count; ++n)
            records.get(n)->model.get(1000, [&] { return &models[size_t(n - 1)]; });
    }

    int step(uint32_t now, int per_step) {
        return cursor.step(records.count(), per_step, [&](int32_t n) {
            return records.get(n)->model.release_check(now, hold_ms, [](Model*) {});
        });
    }
};

Table& table() {
    static Table t;
    return t;
}

void process_step(benchmark::State& state) {
    Table& t = table();
    const int per_step = int(state.range(0));
    uint32_t now = 2000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.step(now, per_step));
        now += 20;
        if (now > 1000 + hold_ms - 100) now = 2000;  // stay inside the hold
    }
}
BENCHMARK(process_step)->Arg(5)->Arg(10)->Arg(25)->Arg(record_count)->Unit(benchmark::kMicrosecond);

class ShareReporter : public RunTimesReporter {
  public:
    void Finalize() override {
        RunTimesReporter::Finalize();
        for (const std::string& name : names()) {
            const double us = time_us(name);
            std::printf(
                "%s over %d records: %.3f us = %.5f%% of a %.0f ms frame (share = step time / frame)%s\n",
                name.c_str(), record_count, us, 100.0 * us / (frame_ms * 1000.0), frame_ms,
                runs_note(name).c_str());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
