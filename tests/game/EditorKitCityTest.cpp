// The editor's tools on the kit's city, driven by SDL mouse events through
// the platform's input, the mouse's poll and next event and the city view's
// whole input step, with a scripted editor host installed: a road laid
// (the city's lists and rebuilt ground as a direct call leaves them) and a
// bridge refused, the terrain raised, land painted, a river drawn and
// deleted.
#include <gtest/gtest.h>

#include "EditorPump.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/scenery/WaterArray.h"
#include "city/scenery/WaterSys.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "platform/input/Input.h"
#include "platform/system/Path.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "support/SdlEvents.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"

namespace {

// A host that records the messages the tools send.
struct RecordingHost : EditorHost {
    int messages = 0;
    void message(const char*) override { ++messages; }
};

class EditorKitCity : public game_test::KitGameSuite, public EditorPump {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        start_new_game();
        city = city_view.get_city();
        ASSERT_NE(city, nullptr);
        main_menu.hide();
        saved_width = settings.screen_width, saved_height = settings.screen_height;
        settings.screen_width = 640, settings.screen_height = 480;
        camera.init();
        camera.width = 640, camera.height = 480, camera.x2 = 639, camera.y2 = 479;
        camera.set_near_far(10, 60000, 60000);
        CameraSetting c;
        c.target = Vector3{city->width * 128.0f, city->height * 128.0f, 0};
        c.pitch = 1.5707964f;
        c.distance = float(std::max(city->width, city->height)) * 256.0f * 1.3f;
        camera.set_camera(c);
        camera.update_matrices();
        city_view.view = &camera;
        pump_view = &camera;
        city_view.prepare_scene();
        city_edit_menu.set_host(&host);
        mouse.init();
        mouse.flush();
    }
    void TearDown() override {
        if (!folder) return;
        city_view.set_mode(0);
        water_sys.deinit();
        city_edit_menu.set_host(nullptr);
        mouse.deinit();
        city_view.view = nullptr;
        camera.deinit();
        settings.screen_width = saved_width, settings.screen_height = saved_height;
        end_game();
        ManagerTest::TearDown();
    }

    // One frame: the next event, then the view's input step.
    void frame() override {
        mouse.poll();
        mouse.next_event();
        city_view.detect();
        test_support::FakeClock::now += 20;
    }
    void drag_cells(int x1, int y1, int x2, int y2) {
        test_support::FakeClock::now += 1000;
        go_cell(x1, y1);
        left(true);
        go_cell(x2, y2);
        left(false);
    }
    bool free_cell(int x, int y) const {
        return x >= 0 && y >= 0 && x < city->width && y < city->height &&
               *city->get_cell(int16_t(x), int16_t(y)) == 0;
    }
    // The vertex count of the city's ground meshes once rebuilt.
    int ground_vertices() {
        city_view.prepare_scene();
        int n = 0;
        for (int i = 0; i < city->terrain_sector_count; ++i)
            if (Plane* p = static_cast<SceneSector*>(city->terrain_sectors[i])->get_plane())
                n += p->get_vertex_count();
        return n;
    }

    test_support::FakeClock clock{200000};
    RecordingHost host;
    View3D camera;
    City* city = nullptr;
    int saved_width = 0, saved_height = 0;
};

TEST_F(EditorKitCity, ToolsThroughTheWindowPumpLeaveTheCityAsDirectCallsWould) {
    // A free cell with free neighbours for the road, away from the edges.
    int rx = -1, ry = -1;
    for (int y = 2; y < city->height - 2 && rx < 0; ++y)
        for (int x = 2; x < city->width - 2 && rx < 0; ++x)
            if (free_cell(x, y) && free_cell(x + 1, y)) rx = x, ry = y;
    ASSERT_GE(rx, 0) << "the kit city has a free cell";

    city_view.set_mode(16);
    city_view.edit_road_piece = 0x280010;
    const int roads = city->get_road_count();
    double_click_cell(rx, ry);
    ASSERT_EQ(city->get_road_count(), roads + 1);
    Occupier* laid = occupier_array.get(*city->get_cell(int16_t(rx), int16_t(ry)));
    ASSERT_NE(laid, nullptr);
    ASSERT_NE(laid->as_road(), nullptr);
    EXPECT_EQ(laid->as_road()->code, 0x280010);
    const int by_tool = ground_vertices();
    // The same road by a direct call.
    occupier_array.remove(laid->id);
    city_view.refresh_view_data(16);
    occupier_array.add_road(city->id, int16_t(rx), int16_t(ry), 0x280010);
    city_view.refresh_view_data(16);
    EXPECT_EQ(ground_vertices(), by_tool);
    EXPECT_EQ(city->get_road_count(), roads + 1);

    // A 3 x 6 bridge is refused.
    city_view.set_mode(19);
    const int bridges = city->get_bridge_count();
    drag_cells(2, 2, 4, 7);
    EXPECT_EQ(city->get_bridge_count(), bridges);
    EXPECT_EQ(city_view.edit_bridge_drag, 0);

    // The terrain raised under a round brush by 10 units a frame.
    city_view.set_mode(11);
    city_view.edit_brush_round_a = 1;
    city_view.edit_brush_radius_a = 100;
    const int vx = rx + 1, vy = ry + 3;
    const float before = city->get_vertex(int16_t(vx), int16_t(vy))->height;
    const float beside = city->get_vertex(int16_t(vx + 1), int16_t(vy))->height;
    go_world(float(vx) * 256, float(vy) * 256);
    left(true);
    mouse.set_position(mouse.x, mouse.y - 10, mouse.z);
    frame();
    frame();
    left(false);
    EXPECT_FLOAT_EQ(city->get_vertex(int16_t(vx), int16_t(vy))->height, before + 20)
        << "two frames held 10 pixels above the press";
    EXPECT_FLOAT_EQ(city->get_vertex(int16_t(vx + 1), int16_t(vy))->height, beside) << "outside the brush";

    // Land painted on a vertex.
    city_view.set_mode(22);
    city_view.edit_land_texture = 2;
    city_view.edit_land_value = 255;
    CityVertex* painted = city->get_vertex(int16_t(vx), int16_t(vy + 2));
    painted->land_texture = 1;
    city_view.prepare_scene();
    go_world(float(vx) * 256 + 20, float(vy + 2) * 256 - 20);
    left(true);
    left(false);
    EXPECT_EQ(painted->land_texture, 2);

    // A river drawn above the kit's hills and deleted by a double click.
    city_view.set_mode(20);
    city_view.edit_water_z = 1000;
    const int waters = city->get_water_count();
    test_support::FakeClock::now += 1000;
    go_world(256 * 2 + 10, 256 * 2 + 10, 1000);
    left(true);
    go_world(256 * 4 + 10, 256 * 3 + 10, 1000);
    left(false);
    ASSERT_EQ(city->get_water_count(), waters + 1);
    water_sys.init();           // as the view's activation starts it
    city_view.prepare_scene();  // builds its mesh
    const Water* river = water_array.get(city->get_water_id(city->get_water_count()));
    ASSERT_NE(river->sector, nullptr);
    EXPECT_TRUE(river->sector->get_plane()->textures_ready());
    city_view.set_mode(21);
    test_support::FakeClock::now += 1000;
    go_world(256 * 3, 256 * 3, 1000);
    left(true);

    left(false);
    left(true);
    left(false);
    EXPECT_EQ(city->get_water_count(), waters);
    EXPECT_EQ(host.messages, 0);
}

}  // namespace
