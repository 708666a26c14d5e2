// The place view on the real GL device: a place filled through its script
// services (the kit's intro hall floor map, a table, a set of a table and four
// chairs, a white light, the player's avatar walking around, a curve the
// camera flies along looking at the table) under the open letterbox, its
// frame compared at chosen pixels.
#include <gtest/gtest.h>

#include <vector>

#include "PlaceViewFixture.h"
#include "city/CityGlScene.h"
#include "engine/device/Light.h"
#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "game/tables/UnitConstants.h"
#include "interior/items/ItemArray.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "unit/UnitArray.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitPlayer.h"
#include "view/ViewFixture.h"

namespace {

using PlaceViewGl = placeview_test::PlaceViewTest;

constexpr uint32_t table_colour = 0xFFE02020u, chair_colour = 0xFF20C040u;  // vertex colours

TEST_F(PlaceViewGl, AFurnishedPlaceSeenFromACameraFlight) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    folder->copy_from(sample);  // the device's shaders and the intro hall's floor map
    citygl::WindowedSys sys_gx;
    ASSERT_TRUE(citygl::open_device(sys_gx));
    settings.brightness = 5;  // the middle: no brightness overlay
    ActorDef* table_model = viewtest::ground_square(14, table_colour);
    ActorDef* chair_model = viewtest::ground_square(6, chair_colour);
    item_res.get_item(placement_test::table)->cache.model = table_model;
    item_res.get_item(placement_test::chair)->cache.model = chair_model;
    {
        place_view.script_load_floor_map("PLACE\\INTRO.FLM");
        EXPECT_EQ(place->get_kind(0, 0), cell::WALL_CAN_SHARE) << "the hall's wall";
        EXPECT_EQ(place->get_kind(20, 20), cell::OPEN);
        const int32_t table = place_view.script_add_item("TABLE", "N", 10, 10);
        ASSERT_NE(table, 0);
        ASSERT_NE(place_view.script_add_item_set("TABLE4", "N", 14, 9), 0);
        EXPECT_EQ(place_view.script_add_light("AMBIENT", {0, 0, 0}, 0, 0, 10000, 1, {255, 255, 255}), 1);
        // The player's chef walks about the hall as its avatar.
        sys.frame_ms = 20;
        sys.speed = 1;
        walk_run_mult = 400;
        walk_mult = 600;
        const int16_t chef = unit_array.add_unit(Unit::type_chef);
        const int16_t avatar_id = place_view.set_player_chef(chef, 20, 20, 2, "Anna");
        ASSERT_NE(avatar_id, 0);
        UnitPlayer& avatar = *unit_array.get(avatar_id)->as_player();
        avatar.start_task(unit_task::player_walk_around, 0);
        const int start_cell = avatar.get_loc_x() * 100 + avatar.get_loc_y();
        place_view.enter();
        present_hold = 0;
        place_view.input_enabled = 0;
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(64, 64, 64, 255));
        // The letterbox's bars over the frame.
        settings.screen_width = citygl::width;
        settings.screen_height = citygl::height;
        cinematics_panel.open(0, 0, citygl::width, citygl::height, 0, 1, 0);
        cinematics_panel.set_bars_shown(true);
        cinematics_panel.start();
        // Down a straight line high over the place, looking at the table.
        const int16_t curve = place_view.script_add_curve({160, -300, 500}, {160, 100, 500});
        sys.now = 20000;
        ASSERT_TRUE(place_view.script_move_camera(curve, 2000, table, 0, "item", 0));

        std::vector<uint32_t> pixels;
        const auto frame = [&](uint32_t at) {
            // The ticks up to that time: the avatar's steps.
            while (sys.now + sys.frame_ms <= 20000 + at) {
                sys.now += sys.frame_ms;
                place_view.process();
            }
            sys.now = 20000 + at;
            place_view.detect();
            for (int n = 0; n < 3; ++n) {
                place_view.pre_render();
                ASSERT_TRUE(main_view.can_render());
                place_view.render();
                pixels = citygl::back_buffer();
                sys_gx.present();
            }
        };
        const auto shown_at = [&](const Vector3& p) -> uint32_t {
            int vx = 0, vy = 0;
            if (!main_view.world_to_screen(p, &vx, &vy) || vx < 0 || vy < 0 || vx >= citygl::width ||
                vy >= citygl::height)
                return 0xFFFFFFFFu;
            return pixels[size_t(vy) * citygl::width + size_t(vx)] & 0xFFFFFF;
        };
        frame(0);
        const Actor* table_actor = BaseView::actor_list.get(item_of(table).actor_id);
        ASSERT_NE(table_actor, nullptr) << "the pre-render made the table's actor";
        frame(1000);
        EXPECT_TRUE(place_view.is_camera_moving());
        const Vector3 centre = table_actor->get_position();
        int sx = 0, sy = 0;
        ASSERT_TRUE(main_view.world_to_screen(centre, &sx, &sy));
        EXPECT_NEAR(sx, citygl::width / 2, 2) << "the flight looks at the table";
        EXPECT_NEAR(sy, citygl::height / 2, 2);
        // Interior items take their materials' colour under the place's
        // light: a grey, the same for every item here.
        const uint32_t lit = shown_at(centre);
        EXPECT_NE(lit, 0u) << "the table shows at its actor's place";
        EXPECT_EQ(lit & 0xFF, lit >> 16 & 0xFF) << std::hex << lit;
        EXPECT_GT(lit & 0xFF, 0x80u) << std::hex << lit;
        EXPECT_EQ(shown_at({centre.x + 40, centre.y, 0}), 0x404040u) << "the bare floor beside it";
        // The bars leave a 16:9 picture: 75 rows at the top and the bottom.
        for (int y : {0, 74, 525, 599})
            EXPECT_EQ(pixels[size_t(y) * citygl::width + 400] & 0xFFFFFF, 0u) << y;
        for (int y : {75, 524}) EXPECT_NE(pixels[size_t(y) * citygl::width + 400] & 0xFFFFFF, 0u) << y;
        // The set's chairs stand around its table at (14, 9).
        int chairs = 0;
        for (int n = 1; n <= place->get_item_count(); ++n) {
            const Item& it = item_of(place->get_item(n));
            if (it.item_number != placement_test::chair) continue;
            const Actor* a = BaseView::actor_list.get(it.actor_id);
            ASSERT_NE(a, nullptr);
            if (shown_at(a->get_position()) == lit) ++chairs;
        }
        EXPECT_EQ(chairs, 4);
        frame(2500);
        EXPECT_FALSE(place_view.is_camera_moving()) << "the flight has ended";
        EXPECT_NE(avatar.get_loc_x() * 100 + avatar.get_loc_y(), start_cell) << "the avatar has walked";
        EXPECT_EQ(place->player_unit, avatar_id);
        place_view.close_contest_screens();
        EXPECT_FALSE(cinematics_panel.is_visible()) << "closing stops the letterbox";
        cinematics_panel.close();
        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
    }
    // Everything the device drew goes before the device.
    place_view.leave();
    occupier_array.get(building)->as_place_building()->delete_place();
    BaseView::free_actor_tags();
    item_res.get_item(placement_test::table)->cache.model = nullptr;
    item_res.get_item(placement_test::chair)->cache.model = nullptr;
    delete table_model;
    delete chair_model;
}

}  // namespace
