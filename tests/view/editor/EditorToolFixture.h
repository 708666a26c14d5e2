// The editor tools' tests stand on a 16 x 16 city with the road pieces
// loaded, shown by a city view whose camera looks straight down on it; the
// city's ground is one flat mesh of the ground category (so that picks
// find it), its grid sectors made so that a refresh shows which view data
// it dropped; mouse events set as the pump leaves them.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/WaterArray.h"
#include "city/scenery/WaterSys.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"
#include "shell/input/Mouse.h"
#include "support/FakeClock.h"
#include "view/city/CityView.h"

namespace editor_test {

constexpr int city_side = 16;
constexpr float cell = 256.0f;

class EditorToolFixture : public ::testing::Test {
  protected:
    EditorToolFixture() : view(own_view) {}
    // The commands' tests run on the game's city view.
    explicit EditorToolFixture(CityView& shown) : view(shown) {}
    void SetUp() override {
        road_res.init();
        view.city_id = city_array.add_city(int16_t(side), int16_t(side), 0);
        city = city_array.get(view.city_id);
        ASSERT_NE(city, nullptr);
        ASSERT_NE(city->scene, nullptr);
        camera.init();
        camera.width = 640, camera.height = 480, camera.x2 = 639, camera.y2 = 479;
        camera.set_near_far(10, 30000, 30000);
        CameraSetting c;
        c.target = Vector3{float(side) * cell / 2, float(side) * cell / 2, 0};
        c.pitch = 1.5707964f;
        c.distance = 9000.0f * float(side) / float(city_side);
        camera.set_camera(c);
        camera.update_matrices();
        view.view = &camera;
        view.reset_editor_settings();
        add_ground();
        view.build_city_sector_grid(*city);
        mark_sectors();
        release_mouse();
    }
    void TearDown() override {
        view.set_mode(0);
        if (Scene* s = view.get_scene()) s->free_temp_plane();
        release_mouse();
        view.view = nullptr;
        view.city_id = 0;
        water_sys.deinit();
        water_array.deinit();
        occupier_array.deinit();
        traffic_light_array.deinit();
        city_array.deinit();
        camera.deinit();
        road_res.deinit();
    }

    // A flat ground mesh of the ground category over the whole city.
    void add_ground() {
        auto* mesh = new Plane(1, 0);
        mesh->create(0, 0, 0, 1);
        mesh->render_category = Plane::road;
        mesh->add_materials(1);
        const int v = mesh->add_vertices(4);
        auto* p = static_cast<Vertex36*>(mesh->get_vertices());
        const float s = float(side) * cell;
        const float corners[4][2] = {{0, 0}, {s, 0}, {0, s}, {s, s}};
        for (int i = 0; i < 4; ++i) {
            p[v + i] = Vertex36{};
            p[v + i].position = Vector3{corners[i][0], corners[i][1], 0};
            p[v + i].normal = Vector3{0, 0, 1};
        }
        const int t = mesh->add_triangles(4);
        mesh->set_triangle(t, 0, 0, 1, 2);
        mesh->set_triangle(t + 1, 0, 2, 1, 3);
        mesh->set_triangle(t + 2, 0, 0, 2, 1);
        mesh->set_triangle(t + 3, 0, 2, 3, 1);
        BoundBox box;
        box.min = Vector3{-1, -1, -1000};
        box.max = Vector3{s + 1, s + 1, 1000};
        ground = city->scene->add_sector();
        ground->init(box);
        ground->set_plane(mesh);
    }
    // A stand-in land mesh in the first grid sector: the refresh with 16
    // drops it, the one with 144 also the grid.
    void mark_sectors() {
        auto* mesh = new Plane(2, 0);
        mesh->create(0, 0, 0, 1);
        static_cast<SceneSector*>(city->terrain_sectors[0])->set_plane(mesh);
    }
    enum Refresh { none, ground_only, with_sectors };
    Refresh refreshed() const {
        if (city->terrain_sector_count == 0) return with_sectors;
        return static_cast<SceneSector*>(city->terrain_sectors[0])->get_plane() ? none : ground_only;
    }

    // The screen point of a world point.
    void screen_of(float x, float y, float z, int* sx, int* sy) {
        int vx = 0, vy = 0;
        ASSERT_TRUE(camera.world_to_screen(Vector3{x, y, z}, &vx, &vy));
        camera.screen_from_viewport(vx, vy, sx, sy);
    }
    // The mouse over a world point (the middle of a cell by default) with no event.
    void move_world(float x, float y, float z = 0) {
        int sx = 0, sy = 0;
        screen_of(x, y, z, &sx, &sy);
        mouse.x = sx, mouse.y = sy;
        mouse.is_mouse_event = 0;
    }
    void move_to(int cx, int cy) { move_world((float(cx) + 0.5f) * cell, (float(cy) + 0.5f) * cell); }
    void event(InputEventType type, int button, int clicks) {
        ButtonTrack& t = mouse.tracks[button];
        mouse.is_mouse_event = 1;
        mouse.event_type = int32_t(type);
        t.click_count = clicks;
        if (type == InputEventType::LeftPress || type == InputEventType::RightPress) {
            t.press_x = mouse.x, t.press_y = mouse.y, t.press_time = int32_t(test_support::FakeClock::now);
            mouse.held[button] = 1;
        } else {
            t.release_x = mouse.x, t.release_y = mouse.y;
            t.release_time = int32_t(test_support::FakeClock::now);
            mouse.held[button] = 0;
        }
    }
    // One frame of the mode's tool, the last frame's marks gone as the
    // view's render drops them.
    void run() {
        city->scene->free_temp_plane();
        view.in_tool_dispatch = 1;
        if (CityView::ToolHandler h = CityView::tool_handlers[view.city_mode]) h(view);
        view.in_tool_dispatch = 0;
    }
    void press(int cx, int cy, int clicks = 1) {
        move_to(cx, cy);
        event(InputEventType::LeftPress, 0, clicks);
        run();
    }
    void release(int cx, int cy) {
        move_to(cx, cy);
        event(InputEventType::LeftRelease, 0, 1);
        run();
    }
    void double_click(int cx, int cy) { press(cx, cy, 2); }
    // A left drag from one cell to another, released there.
    void drag(int x1, int y1, int x2, int y2) {
        press(x1, y1);
        move_to(x2, y2);
        run();
        release(x2, y2);
    }
    static void release_mouse() {
        mouse.is_mouse_event = 0;
        mouse.held[0] = mouse.held[1] = 0;
        mouse.left_held = mouse.right_held = 0;
        mouse.event_modifiers = 0;
        mouse.tracks[0] = mouse.tracks[1] = ButtonTrack{};
    }

    Occupier* occupier_at(int x, int y) const {
        const int16_t id = *city->get_cell(int16_t(x), int16_t(y));
        return id ? occupier_array.get(id) : nullptr;
    }
    // The frame's flat overlay rectangles' colours (device order).
    uint32_t overlay_colour() {
        Plane* p = city->scene->get_temp_plane();
        if (!p || p->get_vertex_kind() != 4 || p->get_vertex_count() == 0) return 0;
        return static_cast<const Vertex24*>(p->get_vertices())[0].colour;
    }

    // The frame's overlay quads (each four vertices of the flat-quad form),
    // in the order they were queued: bounds, height and device colour.
    struct Quad {
        float x1, y1, x2, y2, z;
        uint32_t colour;
    };
    std::vector<Quad> quads() {
        std::vector<Quad> out;
        Plane* p = city->scene->get_temp_plane();
        if (!p || p->get_vertex_kind() != 4) return out;
        const auto* v = static_cast<const Vertex24*>(p->get_vertices());
        for (int i = 0; i + 3 < p->get_vertex_count(); i += 4) {
            Quad q{v[i].position.x, v[i].position.y, v[i].position.x,
                   v[i].position.y, v[i].position.z, v[i].colour};
            for (int k = 1; k < 4; ++k) {
                q.x1 = std::min(q.x1, v[i + k].position.x), q.x2 = std::max(q.x2, v[i + k].position.x);
                q.y1 = std::min(q.y1, v[i + k].position.y), q.y2 = std::max(q.y2, v[i + k].position.y);
            }
            out.push_back(q);
        }
        return out;
    }
    // The queued quads of a colour over the cell rectangle.
    int quads_over(int x1, int y1, int x2, int y2, uint32_t colour) {
        int n = 0;
        for (const Quad& q : quads())
            if (q.colour == colour && q.x1 == float(x1) * cell && q.y1 == float(y1) * cell &&
                q.x2 == float(x2 + 1) * cell && q.y2 == float(y2 + 1) * cell)
                ++n;
        return n;
    }

    // The city's side in cells; a test may set a larger one before SetUp.
    int side = city_side;
    test_support::FakeClock clock{100000};
    View3D camera;
    CityView own_view;
    CityView& view;
    City* city = nullptr;
    SceneSector* ground = nullptr;
};

}  // namespace editor_test
