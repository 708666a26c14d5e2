// The report book's comment list rebuilt over one restaurant's 2,000
// opinions, half of them repeating the other half (1,000 distinct texts,
// each twice), as it is rebuilt every frame while the book is shown. The
// figure is a rebuild's microseconds beside the 20 ms a frame may take,
// and its share of them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "firm/Firm.h"
#include "screens/report/Report.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"

namespace {

constexpr double frame_us = 20000.0;
constexpr int distinct = 1000;

void BM_BuildOpinionList2000(benchmark::State& state) {
    std::vector<OpinionDef> defs(1);
    defs[0].weight = 4;
    defs[0].text = "Remark";
    opinion_res.set_definitions(defs);
    Firm firm;
    for (int copy = 0; copy < 2; ++copy)
        for (int n = 0; n < distinct; ++n) {
            const std::string text = "Remark number " + std::to_string(n);
            firm.add_opinion_id(opinion_array.add(1, 0, 0, 0, text.c_str()));
        }
    RepoRepo book{"REPOREPO"};
    book.init();
    const std::vector<const Firm*> firms = {&firm};
    double total_us = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        book.build_opinion_list_of(firms);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(us / 1e6);
        total_us += us;
    }
    if (book.opinion_list.size() != size_t(distinct) || book.opinion_list[0].count != 2)
        state.SkipWithError("the list did not merge the repeats");
    book.deinit();
    opinion_array.clear();
    opinion_res.free();
    const double per_call = total_us / double(state.iterations());
    state.counters["rebuild_us"] = per_call;
    state.counters["budget_us"] = frame_us;
    state.counters["share_of_20ms_frame_%"] = per_call / frame_us * 100.0;
}
BENCHMARK(BM_BuildOpinionList2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
