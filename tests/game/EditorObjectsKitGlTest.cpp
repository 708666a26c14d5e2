// The editor's tools on the kit's city on the real GL device: SDL mouse
// events through the platform's input, the mouse's poll and the city view's
// whole input step, a scripted editor host installed. The terrain raised, a
// road laid, a decoration, a lamp and a dummy building placed and an
// emitter added show at their pixels of the drawn frame; the city saved as
// a map and loaded into a new city keeps every one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "EditorPump.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/CityGlScene.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "city/mapfile/CityFile.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/scenery/StreetLight.h"
#include "city/scenery/StreetLightRes.h"
#include "city/scenery/WaterSys.h"
#include "core/data/GameSet.h"
#include "core/values/Cpu.h"
#include "engine/scene/SceneSector.h"
#include "game/Game.h"
#include "platform/input/Input.h"
#include "platform/system/Path.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "support/SdlEvents.h"
#include "unit/streets/WalkerEmitter.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"

namespace {

struct RecordingHost : EditorHost {
    int messages = 0;
    void message(const char*) override { ++messages; }
};

struct Rgb {
    int r, g, b;
};

class EditorObjectsKitGl : public ::testing::Test, public EditorPump {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        folder->copy_from(sample);
        plat::forget_path_cache();
        ASSERT_TRUE(citygl::open_device(sys));
        opened = true;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        game.init();
        game.load_resources();
        testing::internal::CaptureStderr();
        game.new_game();
        testing::internal::GetCapturedStderr();
        city = city_view.get_city();
        ASSERT_NE(city, nullptr);
        main_menu.hide();
        saved_width = settings.screen_width, saved_height = settings.screen_height;
        settings.screen_width = citygl::width, settings.screen_height = citygl::height;
        city_view.view = nullptr;  // the main view, which draws
        pump_view = &main_view;
        city_view.activate();              // the city's scene, its day light and fog
        main_view.enable_render_order(1);  // as the game's start gives it: the actor passes run
        // The fake clock stands still: no processor clock to sample.
        SceneSector::set_clock_source([]() -> int32_t { return 2000; });
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        city_view.set_mode(10);
        city_edit_menu.set_host(&host);
        mouse.init();
        mouse.flush();
    }
    void TearDown() override {
        if (!opened) return;
        city_view.set_mode(0);
        city_view.deactivate(true);
        city_edit_menu.set_host(nullptr);
        mouse.deinit();
        main_view.enable_render_order(0);
        SceneSector::set_clock_source(cpu_clock_mhz);
        main_view.set_scene(nullptr);
        settings.screen_width = saved_width, settings.screen_height = saved_height;
        game.deinit_ingame_data();
        game.free_resources();
        game.deinit();
        game_set.deinit();
        sys.deinit();
        folder.reset();
        plat::forget_path_cache();
    }

    // One frame: the next event, the view's input step, then the drawing of
    // the scene with the frame's marks (kept in `pixels`).
    void frame() override {
        mouse.poll();
        mouse.next_event();
        city_view.detect();
        city_view.pre_render();
        ASSERT_TRUE(main_view.can_render());
        ASSERT_EQ(main_view.render(), gfx::OK);
        pixels = citygl::back_buffer();
        sys.present();
        if (Scene* s = city->scene) s->free_temp_plane();
        test_support::FakeClock::now += 20;
    }
    void quick_click_cell(int x, int y) {
        test_support::FakeClock::now += 1000;
        go_cell(x, y);
        left(true);
        left(false);
    }
    bool free_cell(int x, int y) const {
        return x >= 0 && y >= 0 && x < city->width && y < city->height &&
               *city->get_cell(int16_t(x), int16_t(y)) == 0;
    }
    // The frame's colour at a world point.
    Rgb at(float x, float y, float z = 0) {
        int sx = 0, sy = 0;
        screen_of(x, y, z, &sx, &sy);
        const uint32_t p = pixels[size_t(sy) * citygl::width + size_t(sx)];
        return Rgb{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    static Rgb rgb(uint32_t p) { return Rgb{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}; }
    static int distance(const Rgb& a, const Rgb& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    citygl::WindowedSys sys;
    bool opened = false;
    std::unique_ptr<test_support::ScratchFolder> folder;
    test_support::FakeClock clock{300000};
    RecordingHost host;
    City* city = nullptr;
    std::vector<uint32_t> pixels;
    int saved_width = 0, saved_height = 0;
};

TEST_F(EditorObjectsKitGl, EditsShowInTheFrameAndASavedMapKeepsThem) {
    constexpr int32_t straight = 0x280010;
    ASSERT_TRUE(RoadPiece::is_straight(straight));
    // Sites: a free cell for the road with free cells beside it for the
    // bench and the lamp, below it a free flat site for the dummy building
    // (the road its access), and a vertex to raise below that.
    const int w = building_size_x(1, 0), d = building_size_y(1, 0);
    ASSERT_GT(w * d, 0);
    auto site = [&](int x, int y) {
        if (x + std::max(w, 3) >= city->width || y + d + 4 >= city->height) return false;
        for (int i = 0; i < 3; ++i)
            if (!free_cell(x + i, y)) return false;
        return city->is_area_free(int16_t(x), int16_t(y + 1), int16_t(x + w - 1), int16_t(y + d));
    };
    int rx = -1, ry = -1;
    for (int y = 1; y < city->height && rx < 0; ++y)
        for (int x = 1; x < city->width && rx < 0; ++x)
            if (site(x, y)) rx = x, ry = y;
    ASSERT_GE(rx, 0) << "the kit city has free cells";
    const int dx = rx, dy = ry + 1;
    // The kit's hills levelled under the sites, as the level tool leaves them.
    for (int y = ry; y <= dy + d; ++y)
        for (int x = rx; x <= rx + std::max(w, 3); ++x) city->get_vertex(int16_t(x), int16_t(y))->height = 0;
    city_view.refresh_view_data(16);
    // The camera over the sites.
    CameraSetting camera;
    camera.target = Vector3{float(rx + 2) * 256, float(ry + 3) * 256, 0};
    camera.pitch = 1.1f;  // tilted, so that upright models show
    camera.distance = 3000;
    main_view.set_camera(camera);
    main_view.update_matrices();
    for (int i = 0; i < 4; ++i) frame();  // the textures load
    const std::vector<uint32_t> before = pixels;
    // The road, and a walker emitter on it.
    city_view.set_mode(16);
    city_view.edit_road_piece = straight;
    double_click_cell(rx, ry);
    Occupier* road = occupier_array.get(*city->get_cell(int16_t(rx), int16_t(ry)));
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->as_road(), nullptr);
    city_view.set_mode(39);
    const int emitters = city->get_walker_emitter_count();
    double_click_cell(rx, ry);
    ASSERT_EQ(city->get_walker_emitter_count(), emitters + 1);
    const WalkerEmitter* emitter = city->get_walker_emitter(city->get_walker_emitter_count());
    EXPECT_FLOAT_EQ(emitter->x, float(rx) * 256);
    go_cell(rx + 2, ry + 4);
    const Rgb emitter_box = at(float(rx) * 256 + 128, float(ry) * 256 + 128, 50);
    EXPECT_GT(emitter_box.b, emitter_box.r) << "the emitter's blue box over the road";

    // A decoration of the kit's bench.
    city_view.set_mode(13);
    DecorInfo* bench = decor_info_array.look_up("BENCH", "");
    ASSERT_NE(bench, nullptr);
    city_view.decor_preview_info = bench;
    decor_info_array.add_ref(bench);
    city_view.edit_decor_step = 256;
    const int decors = city->get_decor_count();
    double_click_cell(rx + 1, ry);
    ASSERT_EQ(city->get_decor_count(), decors + 1);
    const Decor* decor = city->get_decor(city->get_decor_count());
    EXPECT_FLOAT_EQ(decor->position[0], float(rx + 1) * 256);
    EXPECT_FLOAT_EQ(decor->position[1], float(ry) * 256);

    // A lamp of the first type.
    ASSERT_GE(street_light_res.count(), 1);
    city_view.set_mode(24);
    const int lamps = city->get_street_light_count();
    double_click_cell(rx + 2, ry);
    ASSERT_EQ(city->get_street_light_count(), lamps + 1);
    const StreetLight* lamp = city->get_street_light(city->get_street_light_count());
    go_cell(rx, ry + 3);
    EXPECT_NE(lamp->get_own_actor(lamp->get_model_actor()), nullptr) << "the view made the lamp's model";

    // The terrain raised at a vertex by 60 units a frame held.
    city_view.set_mode(11);
    city_view.edit_brush_round_a = 1;
    city_view.edit_brush_radius_a = 100;
    const int vx = rx, vy = ry;  // the road's corner: its piece follows
    const float height = city->get_vertex(int16_t(vx), int16_t(vy))->height;
    go_cell(0, 0);
    const std::vector<uint32_t> before_raise = pixels;  // the road already laid
    go_world(float(vx) * 256, float(vy) * 256);
    left(true);
    mouse.set_position(mouse.x, mouse.y - 60, mouse.z);
    for (int i = 0; i < 9; ++i) frame();
    left(false);
    const float raised = height + 9 * 60;
    EXPECT_FLOAT_EQ(city->get_vertex(int16_t(vx), int16_t(vy))->height, raised);

    // A dummy building of the first type on a site beside a road.
    city_view.set_mode(31);
    city_view.edit_dummy_building = 1;
    quick_click_cell(dx, dy);
    Occupier* dummy = occupier_array.get(*city->get_cell(int16_t(dx), int16_t(dy)));
    ASSERT_NE(dummy, nullptr);
    ASSERT_NE(dummy->as_dummy_building(), nullptr);
    EXPECT_EQ(host.messages, 0);

    // The drawn city: the road, the bench, the lamp and the raised ground
    // where they stand, the dummy's blue mark in the delete mode's frame.
    city_view.set_mode(10);
    for (int i = 0; i < 3; ++i) go_cell(0, 0);
    const struct {
        const char* what;
        float x, y, z;
        const std::vector<uint32_t>& reference;
    } changed[] = {
        {"the road", (float(rx) + 0.5f) * 256, (float(ry) + 0.5f) * 256, 0, before},
        {"the bench", decor->position[0], decor->position[1], 20, before},
        {"the lamp", lamp->position.x, lamp->position.y, 100, before},
        {"the raised ground", float(vx) * 256 + 20, float(vy) * 256 + 20, raised - 40, before_raise},
    };
    for (const auto& c : changed) {
        // The largest change within a few pixels of the point.
        int sx = 0, sy = 0;
        screen_of(c.x, c.y, c.z, &sx, &sy);
        int best = 0;
        for (int y = std::max(sy - 4, 0); y <= std::min(sy + 4, citygl::height - 1); ++y)
            for (int x = std::max(sx - 4, 0); x <= std::min(sx + 4, citygl::width - 1); ++x) {
                const size_t i = size_t(y) * citygl::width + size_t(x);
                best = std::max(best, distance(rgb(pixels[i]), rgb(c.reference[i])));
            }
        EXPECT_GT(best, 30) << c.what << " shows at " << sx << ", " << sy;
    }
    city_view.set_mode(32);
    go_cell(0, 0);
    const Rgb mark = at((float(dx) + 0.5f) * 256, (float(dy) + 1.5f) * 256, 1);  // behind the front edge
    EXPECT_GT(mark.b, mark.r + 40) << "the dummy's mark";
    EXPECT_GT(mark.b, mark.g + 40);

    // Saved and loaded into a new city of the same size.
    CityFile file;
    std::snprintf(file.file_name, sizeof file.file_name, "CITY\\EDITED.MAP");
    ASSERT_EQ(file.save(city), 1);
    const int16_t copy_id = city_array.add_city(city->width, city->height, city->city_res_id);
    City* copy = city_array.get(copy_id);
    CityFile reader;
    std::snprintf(reader.file_name, sizeof reader.file_name, "CITY\\EDITED.MAP");
    reader.load(copy, -1);
    EXPECT_FLOAT_EQ(copy->get_vertex(int16_t(vx), int16_t(vy))->height, raised);
    const Occupier* road2 = occupier_array.get(*copy->get_cell(int16_t(rx), int16_t(ry)));
    ASSERT_NE(road2, nullptr);
    EXPECT_EQ(road2->kind, OCCUPIER_ROAD);
    EXPECT_EQ(const_cast<Occupier*>(road2)->as_road()->code, straight);
    const Occupier* dummy2 = occupier_array.get(*copy->get_cell(int16_t(dx), int16_t(dy)));
    ASSERT_NE(dummy2, nullptr);
    EXPECT_EQ(dummy2->kind, OCCUPIER_DUMMY_BUILDING);
    EXPECT_EQ(dummy2->cell_x, dx);
    auto has_decor = [&] {
        for (int n = 1; n <= copy->get_decor_count(); ++n)
            if (const Decor* d = copy->get_decor(n); d && d->position[0] == decor->position[0] &&
                                                     d->position[1] == decor->position[1] && d->info == bench)
                return true;
        return false;
    };
    EXPECT_TRUE(has_decor());
    auto has_lamp = [&] {
        for (int n = 1; n <= copy->get_street_light_count(); ++n)
            if (const StreetLight* l = copy->get_street_light(n);
                l && l->position.x == lamp->position.x && l->position.y == lamp->position.y && l->type == 1)
                return true;
        return false;
    };
    EXPECT_TRUE(has_lamp());
    auto has_emitter = [&] {
        for (int n = 1; n <= copy->get_walker_emitter_count(); ++n)
            if (const WalkerEmitter* e = copy->get_walker_emitter(n);
                e && e->x == float(rx) * 256 && e->y == float(ry) * 256)
                return true;
        return false;
    };
    EXPECT_TRUE(has_emitter());
}

}  // namespace
