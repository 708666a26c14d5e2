// The report book's rating, statistics, income statement and comments pages
// for a company of 199 restaurants (40 franchises of them) with full
// histories and 10 comments each: one frame of a page (the book's step and
// its three drawing layers into the 2D layer's mesh at 800 x 600) beside the
// 20 ms a frame may take (the ratio is the share of one frame's budget;
// target: under 5 ms, that is 25 %). The rating page renews every
// franchise's ratings in both its layers.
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
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"

namespace {

constexpr double target_ms = 5.0;
constexpr int restaurant_count = 199, franchise_size = 5, franchise_count = 40, comments_each = 10;

struct World {
    SDL_Window* window = nullptr;
    bool ready = false;
    World() {
        if (!kit_game_2d::open(&window)) return;
        mouse.init();
        mouse.set_position(10, 590, 50);
        game.scenario = 3;
        sys.now = 50000;
        if (group_array.size() < 1) group_array.add_group(1, "Player");
        const int16_t city = city_array.add_city(128, 128, 0);
        Group* player = group_array.get(1);
        if (!city || !player) return;
        for (int n = 0; n < restaurant_count; ++n) {
            const int16_t id = occupier_array.add_firm(city, int16_t(4 * (n % 30)), int16_t(4 * (n / 30)), 0,
                                                       0, 1, 1, 1, 1, 0, 0, "Bench restaurant", 0, 0, 0);
            Firm* f = occupier_array.get(id) ? occupier_array.get(id)->as_firm() : nullptr;
            if (!f) return;
            MoneyBook& m = f->money();
            for (int e = 0; e < MoneyBook::history_size; ++e)
                for (int s = 1; s <= 20; ++s) m.set_history(s, e, float((n + e + s) % 90 + 1));
            m.add_income(0, 1000.0f + float(n));
            m.add_expense(1, 400.0f);
            m.add_expense(3, 100.0f);
            for (int c = 0; c < comments_each && opinion_res.get_count() > 0; ++c)
                opinion_array.add(int16_t(1 + (n + c) % opinion_res.get_count()), 0, id);
            if (n < franchise_count * franchise_size) {
                if (n % franchise_size == 0)
                    franchise_array.create_franchise(id, 1);
                else
                    f->set_franchise(int16_t(franchise_array.size()));
            }
        }
        report_panel.set_scope({});
        report_panel.page = Report::book_page;
        report_panel.prepare();
        report_panel.show();
        ready = view_2d.can_render() && font_verdana.is_loaded() &&
                player->get_firm_count() == restaurant_count && report_report_panel.is_shown();
    }
    ~World() {
        report_panel.hide();
        opinion_array.clear();
        // The restaurants read their franchises as they go: before those.
        occupier_array.deinit();
        franchise_array.delete_all();
        city_array.deinit();
        group_array.delete_all();
        mouse.deinit();
        kit_game_2d::close(window);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_ReportPage(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    RepoRepo& book = report_report_panel;
    book.select_page(int(state.range(0)));
    book.period = 4;
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        auto t0 = std::chrono::steady_clock::now();
        book.process();
        for (uint8_t layer : {1, 2, 4}) benchmark::DoNotOptimize(book.on_draw(layer));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total, target_ms);
    state.counters["comments"] = double(book.opinion_list.size());
}
BENCHMARK(BM_ReportPage)
    ->ArgName("page")
    ->Arg(RepoRepo::rating_page)
    ->Arg(RepoRepo::statistics_page)
    ->Arg(RepoRepo::income_page)
    ->Arg(RepoRepo::comments_page)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
