// The staff screen's frame on the GL device (SDL_VIDEODRIVER=offscreen on
// Mesa) over the kit's data (ZM_SAMPLE_DATA): a restaurant with 200 staff
// of every kind and 100 guests in its list, among 5,000 units in all. A
// frame is the screen's process and its draw on layers 1, 2 and 4 built
// into the 2D layer's mesh, after ten untimed frames, once on the staff
// list, once in the chef view and once on the chef's goods page with 100
// carried goods. The figure is the frame's milliseconds
// beside the 20 ms a frame may take, and its share of them; the target is
// under 1 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "KitGame2D.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/characters/StaffRes.h"
#include "interior/goods/InventoryItem.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

namespace {

constexpr int width = 800, height = 600, staff = 200, guests = 100, units = 5000;
constexpr double target_ms = 1.0;
constexpr int16_t staff_types[5] = {2, 5, 7, 9, 11};

struct StaffFrame {
    kit_game_2d::Screen2D screen{width, height};
    bool ready = false;
    int carried = 0;

    StaffFrame() {
        if (!screen.opened) return;
        chef_panel_res.load("CHEF");
        chef_hire_list_res.load("CHEFHLST");
        txt_chefin.load_chefin();
        txt_help.load_help();
        const int player = group_array.add_group(Group::type_player, "You");
        city_array.add_city();
        const int id =
            occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0, "Bench", 0, 0, 0);
        Firm* f = occupier_array.get(id)->as_firm();
        if (!f) return;
        city_view.firm_under_selection = f;
        staff_res.set_record_count(staff);
        for (int n = 0; n < units; ++n) {
            const bool member = n < staff;
            const int16_t u = unit_array.add_unit(member ? staff_types[n % 5] : 1);
            Unit* unit = unit_array.get(u);
            if (!unit) return;
            if (member) {
                StaffRecord* r = staff_res.get_staff_info(n + 1);
                r->number = int16_t(n + 1);
                r->kind = unit->type;
                std::snprintf(r->name, sizeof r->name, "Member %d", n + 1);
                unit->staff_record = int16_t(n + 1);
                unit->as_staff()->set_skill(float(n % 101));
            }
            if (member || n < staff + guests) f->add_staff_id(u);
        }
        // The first member, a chef, carries as much as a unit can.
        Unit* chef = unit_array.get(f->get_staff(1)->unit_number);
        for (int n = 0; n < ChefIn::max_carried; ++n)
            chef->add_inventory_item(InventoryItem::kind_ingredient, int16_t(1 + n % 5), 1, int16_t(n), 0);
        carried = chef->get_inventory_count();
        chef_panel.open(0, 0, 0, 0, 0, 1, 0);
        chef_panel.load_images();
        chef_panel.show();
        ready = view_2d.can_render() && font_verdana.is_loaded() && chef_panel_res.is_loaded() &&
                chef_panel.staff_row_count() == staff;
    }
    ~StaffFrame() {
        chef_panel.hide();
        chef_panel.close();
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        staff_res.set_record_count(0);
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        txt_chefin.deinit();
        txt_help.deinit();
        chef_panel_res.free();
        chef_hire_list_res.free();
    }
    // One frame of the screen: its process, then its layers built; ms. The
    // mesh is emptied afterwards, outside its time.
    static double frame() {
        const auto t0 = std::chrono::steady_clock::now();
        chef_panel.process();
        for (uint8_t layer : {1, 2, 4}) chef_panel.draw(layer);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        view_2d.reset_quads();
        return ms;
    }
};

StaffFrame& staff_frame() {
    static StaffFrame s;
    return s;
}

void run(benchmark::State& state, int16_t kind, int16_t page = ChefIn::page_status) {
    StaffFrame& s = staff_frame();
    if (frame_share::skip_unready(state, s.ready)) return;
    mouse.x = 100;
    mouse.y = 200;
    mouse.is_mouse_event = 0;
    chef_panel.person_kind = kind;
    chef_panel.page = page;
    if (page == ChefIn::page_inventory) chef_panel.build_inventory_list();
    frame_share::time_frames(state, StaffFrame::frame);
    state.counters["rows"] = chef_panel.staff_row_count();
    if (page == ChefIn::page_inventory) state.counters["carried"] = s.carried;
    state.counters["target_ms"] = target_ms;
}

void BM_StaffScreenStaffList(benchmark::State& state) {
    run(state, ChefIn::kind_list);
}
void BM_StaffScreenChefView(benchmark::State& state) {
    run(state, ChefIn::kind_chef);
}

void BM_StaffScreenChefGoods(benchmark::State& state) {
    run(state, ChefIn::kind_chef, ChefIn::page_inventory);
}

BENCHMARK(BM_StaffScreenStaffList)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StaffScreenChefView)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StaffScreenChefGoods)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
