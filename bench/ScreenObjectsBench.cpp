// The screen objects and the title menu's frame, each beside the 20 ms a
// frame may take (the ratio is the share of one frame's budget):
// - BM_ConstructAndDestroyScreens builds one object of each screen object's
//   class, in the order of their definitions, and destroys them in reverse,
//   as the program does once around its entry function; the counter
//   `static_bytes` is the storage the objects take.
// - BM_TitleMenuScreenWork runs the title menu's processing, input and three
//   drawing layers after its bounce (target: under 1 ms of screen work);
//   BM_TitleMenuFrameRendered also renders the 2D layer and waits for the
//   GL device (SDL_VIDEODRIVER=offscreen on Mesa). Both over the sample data
//   (ZM_SAMPLE_DATA, the kit's output).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/LetterboxOverlay.h"
#include "view/editor/CityEditMenu.h"

namespace {

constexpr double frame_ms = 20.0;

void report(benchmark::State& state, double total_ms) {
    frame_share::report(state, total_ms);
}

// One object of a class in storage of its own, built and destroyed on demand.
struct Slot {
    void* storage = nullptr;
    void (*destroy)(void*) = nullptr;
};

template <class T>
Slot build(const T&, const char* name) {
    void* p = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
    if constexpr (std::is_constructible_v<T, const char*>)
        new (p) T(name);
    else
        new (p) T();
    return {p, [](void* q) {
                static_cast<T*>(q)->~T();
                ::operator delete(q, std::align_val_t(alignof(T)));
            }};
}

template <class T>
size_t bytes_of(const T&) {
    return sizeof(T);
}

#define ZM_SCREENS(X)                                                                                       \
    X(main_menu)                                                                                            \
    X(cinematics_panel)                                                                                     \
    X(food_menu_interface)                                                                                  \
    X(recipe_menu_interface) X(beverage_panel) X(city_edit_menu) X(place_edit_menu) X(game_option_menu)     \
        X(chef_assignment_panel) X(supplier_panel) X(sand_box_panel) X(offer_favor_food_panel)              \
            X(customer_dialog_panel) X(customer_dialog_select_chef_panel) X(top_menu_bar) X(bot_menu_bar)   \
                X(chef_panel) X(customer_panel) X(restaurant_panel) X(adventure_panel) X(mini_map) X(       \
                    end_of_month_report) X(option_menu) X(close_firm_panel) X(tips_panel) X(interior_panel) \
                    X(win_lose_screen) X(credits_screen) X(demo_screen) X(buy_ingredients_panel)            \
                        X(building_resturant_building_detail_panel) X(building_resturant_franchise_panel)   \
                            X(building_resturant_independent_panel) X(building_resturant_rename_panel)      \
                                X(upgrade_exterior_panel) X(message_panel) X(tutorial_panel)                \
                                    X(item_detail_panel) X(report_panel) X(report_management_panel)         \
                                        X(report_list_panel) X(report_report_panel) X(report_goal_panel)    \
                                            X(cook_cont_reg_panel) X(cook_cont_cs_panel)                    \
                                                X(cook_cont_score_broad) X(cook_cont_win_lose_panel)        \
                                                    X(cc_mini_game1_panel) X(cc_mini_game2_panel)           \
                                                        X(cc_mini_game3_panel) X(cc_mini_game4_panel)       \
                                                            X(cc_mini_game5_panel)

void BM_ConstructAndDestroyScreens(benchmark::State& state) {
    std::vector<Slot> slots;
    slots.reserve(64);
    size_t bytes = 0;
#define ZM_BYTES(o) bytes += bytes_of(o);
    ZM_SCREENS(ZM_BYTES)
#undef ZM_BYTES
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
#define ZM_BUILD(o) slots.push_back(build(o, #o));
        ZM_SCREENS(ZM_BUILD)
#undef ZM_BUILD
        for (auto it = slots.rbegin(); it != slots.rend(); ++it) it->destroy(it->storage);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        slots.clear();
    }
    report(state, total);
    state.counters["static_bytes"] = double(bytes);
}

struct Title {
    SDL_Window* window = nullptr;
    bool ready = false;
    Title() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, 800, 600)) return;
        game_set.init();
        main_title_res.load("MAINTITL");
        main_menu_res.load("MAINMENU");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        txt_basic.load_basic();
        mouse.init();
        main_menu.open(0, 0, 800, 600, 1, 1, 1);
        // The title city turns in the city view.
        sys.view_mode = view_modes::city;
        for (int n = 0; n < 100 && main_menu.get_title_stage() != 0; ++n) {
            sys.game_time += 61;
            main_menu.step_title_animation();
        }
        ready = view_2d.can_render() && main_menu.get_title_stage() == 0 && main_menu.holds_textures();
    }
    ~Title() {
        sys.view_mode = view_modes::none;
        main_menu.close();
        mouse.deinit();
        font_verdana.deinit();
        txt_basic.deinit();
        main_title_res.free();
        main_menu_res.free();
        game_set.deinit();
        bench2d::close(window);
    }
};

// One title frame: the screen's work alone (processing, input, the three
// layers into the 2D layer's mesh), or with the mesh rendered and the GL
// device waited for.
void run_title_frames(benchmark::State& state, bool render) {
    static Title title;
    if (frame_share::skip_unready(state, title.ready)) return;
    mouse.set_position(400, 400, 50);
    sys.frame_ms = 20;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        main_menu.process();
        benchmark::DoNotOptimize(main_menu.detect(0));
        for (uint8_t layer : {1, 2, 4}) main_menu.draw(layer);
        if (render) {
            view_2d.render();
            bench2d::finish();
        }
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!render) {
            state.PauseTiming();
            view_2d.reset_quads();
            state.ResumeTiming();
        }
    }
    report(state, total);
}

void BM_TitleMenuScreenWork(benchmark::State& state) {
    run_title_frames(state, false);
}

void BM_TitleMenuFrameRendered(benchmark::State& state) {
    run_title_frames(state, true);
}

BENCHMARK(BM_ConstructAndDestroyScreens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleMenuScreenWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleMenuFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
