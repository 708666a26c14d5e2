// The report book's sales and graph pages beside the 20 ms a frame may take
// (the ratio is the share of one frame's budget; target: under 5 ms, that is
// 25 %), for the whole company of 199 restaurants with 40 menu items each
// (30 of the company's recipes, the rest the kit's beverages) and sales in
// every month of a 120-month game, over the whole game: rebuilding the sales
// lists, one frame of the sales table (every row's values read again from
// the 199 menus in both its passes) and one frame of the graph page with all
// twelve series, on the sample data (ZM_SAMPLE_DATA, the kit's output).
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
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/world/BeverageRes.h"
#include "screens/report/Report.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

constexpr double target_ms = 5.0;
constexpr int restaurant_count = 199, item_count = 40, recipe_count = 30;

struct Company {
    SDL_Window* window = nullptr;
    bool ready = false;
    Company() {
        if (!kit_game_2d::open(&window)) return;
        txt_basic.load("RESOURCE\\T_BASIC.TXR");
        game.scenario = 0;
        sys.now = 50000;
        if (group_array.size() < 1) group_array.add_group(Group::type_player, "Player");
        if (city_array.size() < 1) city_array.add_city();
        const int kinds = recipe_res.get_recipe_count();
        const int drinks = beverage_res.count();
        if (kinds < 1 || drinks < 1) return;
        int16_t recipes[recipe_count];
        for (int r = 0; r < recipe_count; ++r) recipes[r] = recipe_array.add_recipe(1 + r % kinds, 1, 0);
        for (int n = 0; n < restaurant_count; ++n) {
            const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "", 0, 0, 0);
            Firm* f = occupier_array.get(id) ? occupier_array.get(id)->as_firm() : nullptr;
            FoodMenu* menu = f ? f->get_food_menu() : nullptr;
            if (!menu) return;
            for (int r = 0; r < recipe_count; ++r) menu->add_dish(recipes[r], 5.0f + float(r), 1, "", 0);
            for (int d = 1; d <= item_count - recipe_count && d <= drinks; ++d)
                menu->add_drink(int16_t(d), 2.0f + float(d));
            for (int j = 1; j <= menu->get_dish_count(); ++j) {
                FoodMenuDish* dish = menu->get_dish(j);
                for (int e = 0; e < menu_history_size; ++e) {
                    dish->sold[e] = int16_t(1 + (e + j + n) % 17);
                    dish->prices[e] = 5.0f + float(j % 7);
                    dish->quality[e] = int8_t(40 + (e + n) % 50);
                }
            }
            for (int j = 1; j <= menu->get_drink_count(); ++j) {
                FoodMenuDrink* drink = menu->get_drink(j);
                for (int e = 0; e < menu_history_size; ++e) {
                    drink->sold[e] = int16_t(1 + (e + j) % 9);
                    drink->prices[e] = 3.0f;
                }
            }
            for (int s = 1; s <= 2; ++s)
                for (int i = 0; i < 3 + n % 5; ++i) menu->get_set(s)->add_sale();
        }
        Group* company = group_array.get(1);
        if (!company || company->get_firm_count() != restaurant_count) return;
        for (int i = 0; i < 119; ++i) {
            company->add_income(0, 1000.0f + float(i * 10), 1);
            company->add_expense(1, 600.0f + float(i % 13) * 20.0f, 1);
            company->close_month();
        }
        report_panel.page = Report::book_page;
        report_panel.prepare();
        report_panel.set_scope({ReportScope::company, 1, 0});
        report_panel.show();
        RepoRepo& book = report_report_panel;
        book.current_month = 6;
        book.current_year = 2012;
        book.start_month = 1;
        book.start_year = 2002;
        book.months_elapsed = 119;
        book.page = RepoRepo::sales_page;
        book.period = 4;
        book.build_sales_lists();
        ready = view_2d.can_render() && font_verdana.is_loaded() && rows() > recipe_count;
    }
    static int rows() {
        int n = 0;
        for (const auto& list : report_report_panel.sales_lists) n += int(list.rows.size());
        return n;
    }
    ~Company() {
        report_panel.hide();
        occupier_array.deinit();
        recipe_array.delete_all();
        txt_basic.deinit();
        kit_game_2d::close(window);
    }
};

Company& company() {
    static Company c;
    return c;
}

// One frame of the book's passes on the page; the 2D layer's mesh emptied
// outside the timing.
template <class F>
void time_frames(benchmark::State& state, F before) {
    double total = 0;
    for (auto _ : state) {
        before();
        auto t0 = std::chrono::steady_clock::now();
        for (uint8_t layer : {1, 2, 4}) benchmark::DoNotOptimize(report_report_panel.on_draw(layer));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total, target_ms);
}

void BM_ReportSalesBuild(benchmark::State& state) {
    if (frame_share::skip_unready(state, company().ready)) return;
    report_report_panel.page = RepoRepo::sales_page;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        report_report_panel.build_sales_lists();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["rows"] = Company::rows();
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_ReportSalesBuild)->Unit(benchmark::kMicrosecond);

void BM_ReportSalesTableFrame(benchmark::State& state) {
    if (frame_share::skip_unready(state, company().ready)) return;
    report_report_panel.page = RepoRepo::sales_page;
    report_report_panel.period = 4;
    time_frames(state, [] {});
    state.counters["table_rows"] = report_report_panel.previous_sales_rows;
}
BENCHMARK(BM_ReportSalesTableFrame)->Unit(benchmark::kMicrosecond);

void BM_ReportGraphFrame(benchmark::State& state) {
    if (frame_share::skip_unready(state, company().ready)) return;
    report_report_panel.page = RepoRepo::graph_page;
    report_report_panel.period = 4;
    for (Button& box : report_report_panel.check_boxes) box.set_down();
    time_frames(state, [] {});
}
BENCHMARK(BM_ReportGraphFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
