// The dialogue's chef picker and the chef assignment panel on the GL device
// (SDL_VIDEODRIVER=offscreen, over the kit's output in ZM_SAMPLE_DATA) at
// 640 x 480, with a restaurant of eight chefs who each have cooked every
// recipe of the kit's table:
// 1. one frame of the picker (portrait buttons, gauges, skill grid and five
//    experience lines);
// 2. one frame of the assignment panel on the first chef, its (empty)
//    figure view rendered between the passes.
// Each figure is its share of the 20 ms a frame may take.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "game/GameInterface.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"

namespace {

constexpr int width = 640, height = 480, chefs = 8;
struct Panels {
    SDL_Window* window = nullptr;
    bool ready = false;
    Firm shop;
    Cust4Sel picker{"bench picker"};
    ChefAss assignment{"bench assignment"};
    int16_t first_chef = 0;

    Panels() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, width, height)) return;
        display_mode.width = width;
        display_mode.height = height;
        game_set.init();
        for (auto [set, name] :
             {std::pair{&customer_dialog_res, "CUST4DLG"}, std::pair{&customer_select_chef_res, "CUST4SEL"},
              std::pair{&chef_assignment_res, "CHEFASS"}, std::pair{&chef_face_res, "CFACE"}})
            set->load(name);
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        game_set.open_set(game_set.find_set("STD"));
        ingred_res.init();
        recipe_res.init();
        mouse.init();
        mouse.set_position(60, 420, 50);
        for (int i = 0; i < chefs; ++i) {
            UnitChef* chef = unit_array.get(unit_array.add_unit(Unit::type_chef))->as_chef();
            for (int16_t r = 1; r <= recipe_res.get_recipe_count(); ++r)
                chef->add_recipe_experience(r, 10.0f * r);
            chef->set_reputation(50);
            shop.add_staff_id(int16_t(chef->unit_number));
            if (!first_chef) first_chef = int16_t(chef->unit_number);
        }
        city_view.firm_under_selection = &shop;
        customer_dialog_panel.set_chosen_chef(first_chef);
        picker.open(0, 0, width, height, 0, 1, 0);
        assignment.open(-1, -1, 0, 0, 0, 1, 0);
        ready = view_2d.can_render() && customer_select_chef_res.is_loaded() && font_verdana.is_loaded() &&
                recipe_res.get_recipe_count() > 0;
    }
    ~Panels() {
        assignment.close();
        picker.close();
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        recipe_res.deinit();
        ingred_res.deinit();
        mouse.deinit();
        font_verdana.deinit();
        for (ImageSet* set :
             {&customer_dialog_res, &customer_select_chef_res, &chef_assignment_res, &chef_face_res})
            set->free();
        game_set.deinit();
        bench2d::close(window);
    }
};

Panels& panels() {
    static Panels p;
    return p;
}

template <class Frame>
void time_frames(benchmark::State& state, Frame frame) {
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total);
}

void BM_ChefPickerFrame(benchmark::State& state) {
    Panels& p = panels();
    if (frame_share::skip_unready(state, p.ready)) return;
    p.picker.show();
    time_frames(state, [&p] {
        for (uint8_t layer : {1, 2, 4}) p.picker.draw(layer);
    });
    p.picker.hide();
}
BENCHMARK(BM_ChefPickerFrame)->Unit(benchmark::kMicrosecond);

void BM_ChefAssignmentFrame(benchmark::State& state) {
    Panels& p = panels();
    if (frame_share::skip_unready(state, p.ready)) return;
    p.assignment.show_for_contest(p.first_chef);
    time_frames(state, [&p] {
        p.assignment.draw(1);
        p.assignment.render_view();
        for (uint8_t layer : {2, 4}) p.assignment.draw(layer);
    });
    p.assignment.hide();
}
BENCHMARK(BM_ChefAssignmentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
