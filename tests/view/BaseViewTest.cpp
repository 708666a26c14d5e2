// The base view on the recording device: releasing a tagged actor clears
// exactly its object's link, whatever the kind; picking finds the nearest
// actor under a screen point but never particle effects or mirrored items;
// the screen point's ray against the axis planes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "city/roads/TrafficLight.h"
#include "city/scenery/StreetLight.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/FakeActorHooks.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"
#include "interior/items/Item.h"
#include "interior/items/ItemKinds.h"
#include "support/RecordingManager.h"
#include "unit/Unit.h"
#include "view/BaseView.h"

namespace {

constexpr int view_w = 640, view_h = 480;

class BaseViewTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        // Looking straight down on the origin from 1000 units up.
        viewtest::aim_view(view, view_w, view_h, {0, 0, 0}, 1000, 0, 1.5707964f);
        scene.init();
        sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-5000, -5000, -5000};
        box.max = Vector3{5000, 5000, 5000};
        sector->init(box);
        base.scene = &scene;
        base.sector = sector;
        base.view = &view;
        quad = viewtest::ground_square(40);
    }
    void TearDown() override {
        sector->remove_all_actors();
        scene.remove_all_actors();
        BaseView::free_actor_tags();
        scene.deinit();
        delete quad;
        view.deinit();
        ManagerTest::TearDown();
    }
    // An actor of the quad tagged (kind, owner) in the sector, at height z.
    Actor* add(int kind, void* owner, float z = 0) {
        Actor* a = BaseView::actor_list.get(BaseView::actor_list.add(quad, false));
        a->set_owner(kind, owner);
        a->set_position_xyz(0, 0, z);
        sector->add_actor(a);
        return a;
    }
    // The screen point of a world point.
    void screen_of(const Vector3& p, int* sx, int* sy) {
        ASSERT_TRUE(view.world_to_screen(p, sx, sy));
        view.screen_from_viewport(*sx, *sy, sx, sy);
    }

    FakeActorHooks hooks;
    View3D view;
    Scene scene;
    SceneSector* sector = nullptr;
    viewtest::SceneView base;
    ActorDef* quad = nullptr;
};

TEST_F(BaseViewTest, ReleasingAnActorClearsOnlyItsObjectsLink) {
    ItemLight item;
    Unit unit;
    PlaceBui place;
    Decor decor;
    StreetLight lamp;
    TrafficLight signal{};
    Building building;
    building.add_upgrade(1);
    building.add_upgrade(2);

    struct Case {
        const char* what;
        int kind;
        void* owner;
        int32_t* link;
        std::function<int32_t()> read;  // for links behind setters
    };
    const std::vector<Case> cases = {
        {"item", BaseView::kind_item, &item, &item.actor_id, nullptr},
        {"item effect", BaseView::kind_item_effect, &item, &item.effect_actor_id, nullptr},
        {"mirrored item", BaseView::kind_item_mirror, &item, &item.actor2_id, nullptr},
        {"body", BaseView::kind_unit_body, &unit, &unit.actor_id, nullptr},
        {"head", BaseView::kind_unit_head, &unit, &unit.actor2_id, nullptr},
        {"second upgrade", BaseView::kind_building_upgrade, &building, &building.upgrade_actors[1], nullptr},
        {"place building", BaseView::kind_place_building, &place, &place.actor_id, nullptr},
        {"decoration", Decor::actor_kind, &decor, &decor.actor_id, nullptr},
        {"street light", StreetLight::model_actor_kind, &lamp, nullptr,
         [&] { return lamp.get_model_actor(); }},
        {"glow", StreetLight::glow_actor_kind, &lamp, nullptr, [&] { return lamp.get_glow_actor(); }},
        {"traffic light", TrafficLight::actor_kind, &signal, &signal.actor_number, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every link of every object names a live actor of its own.
        std::vector<int> numbers;
        for (const Case& other : cases) {
            const int n = add(other.kind, other.owner)->get_list_number();
            numbers.push_back(n);
            if (other.link) *other.link = n;
        }
        lamp.set_model_actor(numbers[8]);
        lamp.set_glow_actor(numbers[9]);
        building.upgrade_actors[0] = 999;

        const size_t i = size_t(&c - cases.data());
        const int n = numbers[i];
        base.clear_actor_link(n);
        EXPECT_EQ(BaseView::actor_list.get(n), nullptr);
        EXPECT_EQ(c.link ? *c.link : c.read(), 0);
        for (size_t k = 0; k < cases.size(); ++k) {
            if (k == i) continue;
            const int32_t value = cases[k].link ? *cases[k].link : cases[k].read();
            EXPECT_EQ(value, numbers[k]) << cases[k].what << " keeps its link";
        }
        EXPECT_EQ(building.upgrade_actors[0], 999) << "an entry naming another actor stays";
        int in_sector = 0;
        for (Actor* a = sector->get_first_actor(); a; a = a->get_next_in_sector()) ++in_sector;
        EXPECT_EQ(in_sector, int(cases.size()) - 1);

        building.upgrade_actors[0] = 0;
        sector->remove_all_actors();
        BaseView::free_actor_tags();
    }

    // A preview's actor clears no link; a number of no actor does nothing.
    item.actor_id = 5;
    const int preview = add(5, &item)->get_list_number();
    base.clear_actor_link(preview);
    EXPECT_EQ(item.actor_id, 5);
    base.clear_actor_link(4242);
    EXPECT_EQ(BaseView::actor_list.get_used_count(), 0);
    building.upgrade_actors[0] = building.upgrade_actors[1] = 0;
}

TEST_F(BaseViewTest, ANewHeadReplacesTheLiveOneAndTheBodyStays) {
    Unit unit;
    Actor* body = base.add_unit_actor(quad, &unit, BaseView::part_body, 0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->get_owner_kind(), BaseView::kind_unit_body);
    Actor* head = base.add_unit_actor(quad, &unit, BaseView::part_head, 0);
    EXPECT_EQ(head->get_owner_kind(), BaseView::kind_unit_head);
    base.add_unit_actor(quad, &unit, BaseView::part_head, 0);
    EXPECT_NE(unit.actor2_id, 0);
    EXPECT_EQ(BaseView::actor_list.get_used_count(), 2) << "the old head is gone";
    EXPECT_EQ(BaseView::actor_list.get(unit.actor_id), body);

    base.clear_actor_link(unit.actor2_id);
    EXPECT_EQ(unit.actor2_id, 0);
    EXPECT_EQ(BaseView::actor_list.get(unit.actor_id), body) << "removing the head keeps the body";
}

TEST_F(BaseViewTest, TaggedActorsTakeTheViewsRenderModes) {
    Material* m = quad->get_main_mesh()->get_material(0);
    const struct { int from, to; } modes[] = {{0, 5}, {1, 6}, {2, 8}, {3, 3}, {7, 7}};
    for (const auto& mode : modes) {
        m->render_mode = mode.from;
        Actor* a = base.add_tagged_actor(quad, 33, nullptr);
        EXPECT_EQ(a->get_mesh()->get_material(0)->render_mode, mode.to) << mode.from;
        EXPECT_EQ(a->get_scene(), &scene);
        base.clear_actor_link(a->get_list_number());
    }
    m->render_mode = 0;
    EXPECT_EQ(scene.get_actor_count(), 0);
}

TEST_F(BaseViewTest, PickingNeverReturnsEffectsOrMirroredItems) {
    Item item;
    // Nearest first: an effect and a mirrored model above the item's actor.
    Actor* effect = add(BaseView::kind_item_effect, &item, 300);
    Actor* mirror = add(BaseView::kind_item_mirror, &item, 200);
    Actor* actor = add(BaseView::kind_item, &item, 100);
    Actor* below = add(28, nullptr, -100);
    for (Actor* a : {effect, mirror, actor, below}) ASSERT_TRUE(a->update_visibility(&view, 1));

    int sx = 0, sy = 0;
    screen_of(Vector3{0, 0, 0}, &sx, &sy);
    struct Case {
        const char* what;
        uint32_t plane_mask;
        uint64_t kind_mask;
        Actor* expected;
    };
    const Case cases[] = {
        {"every mask", ~0u, ~uint64_t(0), actor},
        {"the effect's and mirror's kinds only", ~0u, uint64_t(1) << 3 | uint64_t(1) << 4, nullptr},
        {"items left out", ~0u, ~(uint64_t(1) << 2), below},
        {"actor meshes left out", ~(1u << Plane::actor_mesh), ~uint64_t(0), nullptr},
    };
    for (const Case& c : cases) {
        Vector3 at{0, 0, 0};
        Plane* hit = base.pick_actor(sx, sy, &at, c.plane_mask, c.kind_mask);
        EXPECT_EQ(hit, c.expected ? c.expected->get_mesh() : nullptr) << c.what;
        if (c.expected) {
            EXPECT_NEAR(at.z, c.expected->get_position().z, 0.5f) << c.what;
        }
    }

    // An actor that was not seen in the last frame is not picked.
    actor->set_enabled(false);
    actor->update_visibility(&view, 1);
    EXPECT_EQ(base.pick_actor(sx, sy, nullptr, ~0u, ~uint64_t(0)), below->get_mesh());
    // Outside the viewport nothing is picked.
    EXPECT_EQ(base.pick_actor(view_w + 5, sy, nullptr, ~0u, ~uint64_t(0)), nullptr);
    EXPECT_EQ(base.pick_actor(-1, sy, nullptr, ~0u, ~uint64_t(0)), nullptr);
}

// Where sectors hold the world, the scene's free actors are the tools'
// previews under the cursor: picking passes through them.
TEST_F(BaseViewTest, PickingPassesThroughFreeActorsOfASceneWithSectors) {
    Item item;
    Actor* actor = add(BaseView::kind_item, &item, 100);
    Actor* preview = base.add_tagged_actor(quad, BaseView::kind_item, &item);
    preview->set_position_xyz(0, 0, 300);
    for (Actor* a : {actor, preview}) ASSERT_TRUE(a->update_visibility(&view, 1));
    int sx = 0, sy = 0;
    screen_of(Vector3{0, 0, 0}, &sx, &sy);
    EXPECT_EQ(base.pick_actor(sx, sy, nullptr, ~0u, ~uint64_t(0)), actor->get_mesh());
    base.clear_actor_link(preview->get_list_number());
}

TEST_F(BaseViewTest, ScreenPointsMeetTheAxisPlanes) {
    int sx = 0, sy = 0;
    screen_of(Vector3{120, -80, 0}, &sx, &sy);
    float x = 0, y = 0, z = 0;
    ASSERT_TRUE(base.screen_to_ground(sx, sy, &x, &y, 0));
    EXPECT_NEAR(x, 120, 2.0f);
    EXPECT_NEAR(y, -80, 2.0f);
    // A plane higher up is met nearer the camera's axis.
    ASSERT_TRUE(base.screen_to_ground(sx, sy, &x, &y, 500));
    EXPECT_NEAR(x, 60, 2.0f);
    EXPECT_NEAR(y, -40, 2.0f);
    // Above the camera the plane lies behind the near plane: no crossing.
    EXPECT_FALSE(base.screen_to_ground(sx, sy, &x, &y, 1500));
    EXPECT_FALSE(base.screen_to_ground(view_w, sy, &x, &y, 0)) << "outside the viewport";

    // The ray down through (120, -80, 0) crosses x = 60 at height 500.
    ASSERT_TRUE(base.screen_to_x_plane(sx, sy, 60, &y, &z));
    EXPECT_NEAR(y, -40, 2.0f);
    EXPECT_NEAR(z, 500, 20.0f);
    ASSERT_TRUE(base.screen_to_y_plane(sx, sy, &x, -40, &z));
    EXPECT_NEAR(x, 60, 2.0f);
    EXPECT_NEAR(z, 500, 20.0f);
    // The ray runs away from x = -60: that plane lies behind the camera.
    EXPECT_FALSE(base.screen_to_x_plane(sx, sy, -60, &y, &z));

    Vector3 p{};
    const PlaneEq ground{0, 0, 1, 0};
    ASSERT_TRUE(base.screen_to_any_plane(sx, sy, &p, ground));
    EXPECT_NEAR(p.x, 120, 2.0f);
    EXPECT_NEAR(p.z, 0, 0.01f);
    // The centre's ray is parallel to a vertical plane through the centre's
    // side: it never crosses it.
    int cx = 0, cy = 0;
    screen_of(Vector3{0, 0, 0}, &cx, &cy);
    const PlaneEq wall{1, 0, 0, -3000};
    EXPECT_FALSE(base.screen_to_any_plane(cx, cy, &p, wall));
}

}  // namespace
