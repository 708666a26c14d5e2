// The management page's training tab and the list page's ranking for a
// company of 199 restaurants (two franchises of two, 195 of no franchise:
// 199 rows with the two headers) in three cities, each measured beside the 20 ms a frame may
// take (the ratio is the share of one frame's budget; target: under 5 ms,
// that is 25 %):
// - one frame of the training tab with its 199 rows (the page's step and
//   its three drawing layers into the 2D layer's mesh at 800 x 600; the
//   texts layer writes every row's spending into the model);
// - the ranking's forced rebuild, its sort by each column kind, and one
//   frame of the ranking showing each column kind in turn.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "FrameShare.h"
#include "KitGame2D.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "screens/report/Report.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"

namespace {

constexpr double target_ms = 5.0;
constexpr int restaurant_count = 199, franchise_size = 2, franchise_count = 2;

struct World {
    SDL_Window* window = nullptr;
    bool ready = false;
    World() {
        if (!kit_game_2d::open(&window)) return;
        mouse.init();
        mouse.set_position(10, 590, 50);
        game.scenario = 5;
        sys.now = 50000;
        if (group_array.size() < 1) group_array.add_group(1, "Player");
        Group* player = group_array.get(1);
        int16_t cities[3];
        for (int16_t& c : cities) c = city_array.add_city(128, 128, 0);
        if (!player) return;
        for (int n = 0; n < restaurant_count; ++n) {
            const int16_t city = cities[n % 3];
            const int k = n / 3;
            const int16_t id = occupier_array.add_firm(city, int16_t(4 * (k % 30)), int16_t(4 * (k / 30)), 0,
                                                       0, 1, 1, 1, 1, 0, 0, "Bench restaurant", 0, 0, 0);
            Firm* f = occupier_array.get(id) ? occupier_array.get(id)->as_firm() : nullptr;
            if (!f) return;
            f->set_rating(int8_t(n % 100));
            f->set_seat_count(int16_t(20 + n % 50));
            f->set_ca_rating(int8_t(n % 90));
            MoneyBook& m = f->money();
            for (int s = 1; s <= 21; ++s)
                m.set_history(s, MoneyBook::current - 1, float((n * 7 + s) % 90 + 1));
            if (n < franchise_count * franchise_size) {
                if (n % franchise_size == 0)
                    franchise_array.create_franchise(id, 1);
                else
                    f->set_franchise(int16_t(franchise_array.size()));
            }
        }
        report_panel.set_scope({});
        ready =
            view_2d.can_render() && font_verdana.is_loaded() && player->get_firm_count() == restaurant_count;
    }
    ~World() {
        report_panel.hide();
        // The restaurants read their franchises as they go: before those.
        occupier_array.deinit();
        franchise_array.delete_all();
        city_array.deinit();
        group_array.delete_all();
        mouse.deinit();
        kit_game_2d::close(window);
    }
    void show(int page) {
        report_panel.hide();
        report_panel.page = page;
        report_panel.prepare();
        report_panel.show();
    }
};

World& world() {
    static World w;
    return w;
}

template <class Step>
double time_ms(Step step) {
    const auto t0 = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_TrainingTabFrame(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    w.show(Report::management_page);
    RepoMana& page = report_management_panel;
    page.tab = RepoMana::training_tab;
    page.rebuild_spending_rows();
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        total += time_ms([&] {
            page.process();
            for (uint8_t layer : {1, 2, 4}) benchmark::DoNotOptimize(page.on_draw(layer));
        });
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total, target_ms);
    state.counters["rows"] = page.spending_total_rows;
}
BENCHMARK(BM_TrainingTabFrame)->Unit(benchmark::kMicrosecond);

void BM_RankingBuild(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    w.show(Report::list_page);
    RepoList& page = report_list_panel;
    double total = 0;
    for (auto _ : state) total += time_ms([&] { page.build_ranking_list(true); });
    frame_share::report(state, total, target_ms);
    state.counters["entries"] = double(page.ranking.size());
}
BENCHMARK(BM_RankingBuild)->Unit(benchmark::kMicrosecond);

// Sorting by the chosen column in the first data column: kind 0 the names.
void BM_RankingSort(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    w.show(Report::list_page);
    RepoList& page = report_list_panel;
    const int kind = int(state.range(0));
    page.column_bar.set_position(kind >= 1 ? kind - 1 : 0);
    double total = 0;
    for (auto _ : state) total += time_ms([&] { page.sort_by_button(kind == 0 ? 1 : 2); });
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_RankingSort)
    ->ArgName("kind")
    ->DenseRange(0, RepoList::column_kinds)
    ->Unit(benchmark::kMicrosecond);

// One frame of the ranking with the kind in its first data column.
void BM_RankingFrame(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    w.show(Report::list_page);
    RepoList& page = report_list_panel;
    page.sub_page = RepoList::ranking_page;
    page.column_bar.set_position(int(state.range(0)) - 1);
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        total += time_ms([&] {
            page.process();
            for (uint8_t layer : {1, 2, 4}) benchmark::DoNotOptimize(page.on_draw(layer));
            for (uint8_t layer : {1, 2, 4}) page.draw_top(layer);
        });
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_RankingFrame)
    ->ArgName("kind")
    ->DenseRange(1, RepoList::column_kinds)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
