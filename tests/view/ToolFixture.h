// The interior tools' tests stand on the placement fixture's restaurant
// (two storeys of 48 x 32 cells, its item tables and sets, a write-off of
// 0.25), shown by a city view whose camera looks straight down on the
// ground storey; a fake clock; mouse events set as the pump leaves them;
// and the frame's marks read back from the scene's temporary mesh as cell
// rectangles with their colours.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "../interior/PlacementFixture.h"
#include "ViewFixture.h"
#include "city/City.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/FakeActorHooks.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"
#include "firm/money/GroupArray.h"
#include "shell/input/Mouse.h"
#include "support/FakeClock.h"
#include "vecmath/VecMath.h"
#include "view/city/CityView.h"

namespace tool_test {

using namespace placement_test;

// A mark: its cells on the storey and its colour as stored (alpha, red,
// green, blue from the high byte).
struct Mark {
    int x1, y1, x2, y2;
    uint32_t colour;
};
constexpr uint32_t green = 0x8000F000u, red = 0x80F00000u, blue = 0x800000FFu;

// The placement fixture's recording hooks, and the view dropping the actors
// of removed items as the game's hooks do.
struct ViewHooks : interior_test::RecordingHooks {
    void drop_actor(int32_t actor) override { view->clear_actor_link(actor); }
    bool actor_is_live(int32_t actor) override { return BaseView::actor_list.get(actor) != nullptr; }
    void set_hint(const char* text, int rating) override { base->set_hint(text, rating); }
    BaseView* view = nullptr;
    InteriorHooks* base = nullptr;
};

class ToolFixture : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        view_hooks.view = &view;
        view_hooks.base = &hooks;
        interior_hooks::install(&view_hooks);
        camera.init();
        camera.width = 640, camera.height = 480, camera.x2 = 639, camera.y2 = 479;
        CameraSetting c;
        c.target = world_of(24, 16);
        c.pitch = 1.5707964f;
        c.distance = 2500;
        camera.set_camera(c);
        camera.update_matrices();
        view.view = &camera;
        view.city_id = city_id;
        view.occupier_id = firm->id;
        view.floor_id = ground->id;
        view.city_mode = 1;
        view.hint_open = 1;
        quad = viewtest::ground_square(16);
        ground_sector();
        ASSERT_NE(franchise_array.create_franchise(firm->id, 1), 0);
        books[0] = &firm->money();
        books[1] = group_array.get(firm->get_group_id());
        books[2] = firm->get_franchise();
        release_mouse();
    }
    // The storey's sector, one box over everything; made again after the
    // view freed the storeys' sectors (entering a storey does).
    SceneSector* ground_sector() {
        if (!ground->sector) {
            BoundBox box;
            box.min = Vector3{-100000, -100000, -100000};
            box.max = Vector3{100000, 100000, 100000};
            SceneSector* sector = view.get_scene()->add_sector();
            sector->init(box);
            ground->sector = sector;
        }
        return static_cast<SceneSector*>(ground->sector);
    }
    void TearDown() override {
        view.set_mode(1);
        view.drop_companions();
        if (Scene* s = view.get_scene()) {
            if (ground->sector) static_cast<SceneSector*>(ground->sector)->remove_all_actors();
            s->remove_all_actors();
            s->free_temp_plane();
        }
        ground->sector = nullptr;
        BaseView::free_actor_tags();
        delete quad;
        release_mouse();
        view.view = nullptr;
        view.city_id = 0;
        view.occupier_id = 0;
        view.floor_id = 0;
        camera.deinit();
        PlacementFixture::TearDown();
    }

    // The world point over the middle of a ground cell.
    Vector3 world_of(int x, int y) const {
        Matrix m;
        std::memcpy(&m, ground->matrix, sizeof m);
        Vector3 p{float(16 * x + 8), float(16 * y + 8), 0};
        point_transform(p, m);
        return p;
    }
    void screen_of(int x, int y, int* sx, int* sy) {
        ASSERT_TRUE(camera.world_to_screen(world_of(x, y), sx, sy));
        camera.screen_from_viewport(*sx, *sy, sx, sy);
    }

    // The mouse over a cell with no event; then the events of a frame.
    void move_to(int x, int y) {
        int sx = 0, sy = 0;
        screen_of(x, y, &sx, &sy);
        mouse.x = sx, mouse.y = sy;
        mouse.is_mouse_event = 0;
    }
    void event(InputEventType type, int button, int clicks) {
        ButtonTrack& t = mouse.tracks[button];
        mouse.is_mouse_event = 1;
        mouse.event_type = int32_t(type);
        t.click_count = clicks;
        if (type == InputEventType::LeftPress || type == InputEventType::RightPress) {
            t.press_x = mouse.x, t.press_y = mouse.y, t.press_time = int32_t(test_support::FakeClock::now);
            mouse.held[button] = 1;
        } else {
            t.release_x = mouse.x, t.release_y = mouse.y,
            t.release_time = int32_t(test_support::FakeClock::now);
            mouse.held[button] = 0;
        }
    }
    // A left (button 0) or right (1) click released at once over the cell.
    void click(int x, int y, int button = 0) {
        move_to(x, y);
        event(button ? InputEventType::RightPress : InputEventType::LeftPress, button, 1);
        event(button ? InputEventType::RightRelease : InputEventType::LeftRelease, button, 1);
    }
    void double_click(int x, int y) {
        move_to(x, y);
        event(InputEventType::LeftPress, 0, 2);
    }
    void press(int x, int y) {
        move_to(x, y);
        event(InputEventType::LeftPress, 0, 1);
    }
    void release(int x, int y) {
        move_to(x, y);
        event(InputEventType::LeftRelease, 0, 1);
    }
    static void release_mouse() {
        mouse.is_mouse_event = 0;
        mouse.held[0] = mouse.held[1] = 0;
        mouse.tracks[0] = mouse.tracks[1] = ButtonTrack{};
    }

    // This frame's marks, the mesh dropped after.
    std::vector<Mark> marks() {
        std::vector<Mark> out;
        Scene* s = view.get_scene();
        Plane* p = s ? s->get_temp_plane() : nullptr;
        if (!p) return out;
        Matrix to_floor;
        std::memcpy(&to_floor, ground->matrix, sizeof to_floor);
        matrix_inverse(to_floor);
        const auto* v = static_cast<const Vertex24*>(p->get_vertices());
        for (int i = 0; i + 3 < p->get_vertex_count(); i += 4) {
            float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
            for (int k = 0; k < 4; ++k) {
                Vector3 q = v[i + k].position;
                point_transform(q, to_floor);
                lo[0] = std::min(lo[0], q.x), lo[1] = std::min(lo[1], q.y);
                hi[0] = std::max(hi[0], q.x), hi[1] = std::max(hi[1], q.y);
            }
            out.push_back({int(std::lround(lo[0] / 16)), int(std::lround(lo[1] / 16)),
                           int(std::lround(hi[0] / 16)) - 1, int(std::lround(hi[1] / 16)) - 1, v[i].colour});
        }
        s->free_temp_plane();
        return out;
    }
    static int count_of(const std::vector<Mark>& m, uint32_t colour) {
        int n = 0;
        for (const Mark& k : m) n += k.colour == colour;
        return n;
    }
    static const Mark* first_of(const std::vector<Mark>& m, uint32_t colour) {
        for (const Mark& k : m)
            if (k.colour == colour) return &k;
        return nullptr;
    }

    // An item's actor (a small square) where it stands, seen by the camera,
    // so that picking finds it.
    Actor* show(int32_t item_id) {
        Item& it = item(item_id);
        Actor* a = view.create_item_actor(quad, &it);
        const float cx = float(it.x1 + it.x2 + 1) * 8, cy = float(it.y1 + it.y2 + 1) * 8;
        Matrix m;
        std::memcpy(&m, ground->matrix, sizeof m);
        Vector3 p{cx, cy, 1};
        point_transform(p, m);
        a->set_position(p);
        EXPECT_TRUE(a->update_visibility(&camera, 1));
        return a;
    }

    // The restaurant's, its company's and its franchise's books.
    MoneyBook* books[3] = {};

    ViewHooks view_hooks;
    test_support::FakeClock clock{100000};
    FakeActorHooks actor_hooks;
    View3D camera;
    CityView view;
    ActorDef* quad = nullptr;
};

}  // namespace tool_test
