// An interior item's actors made by the base view: the actor in its room's
// sector, made once; the particle effect its record names, read from the
// particle script folder only, a missing or unreadable script leaving the
// item without one and warning once with the file's name; a lamp's light in
// the sector, gone with the actor.
#include <gtest/gtest.h>

#include <string>

#include "ViewFixture.h"
#include "engine/device/Light.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "interior/InteriorHooks.h"
#include "interior/PlacementFixture.h"
#include "interior/items/ItemArray.h"
#include "view/BaseView.h"
#include "view/city/CityView.h"
#include "writers/ParticleWriters.h"

namespace {

using namespace placement_test;

test_support::Bytes text_bytes(const std::string& text) {
    return test_support::Bytes(text.begin(), text.end());
}

class ItemActorTest : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        folder->write("SCRIPT/PSCRIPT/SMOKE.TXT", text_bytes(writers::smoke_script()));
        scene.init();
        view.scene = &scene;
        view.sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-5000, -5000, -5000};
        box.max = Vector3{5000, 5000, 5000};
        view.sector->init(box);
        model = viewtest::ground_square(8);
    }
    void TearDown() override {
        view.sector->remove_all_actors();
        BaseView::free_actor_tags();
        scene.deinit();
        delete model;
        PlacementFixture::TearDown();
    }
    Item* place(int16_t record, int x) { return item_array.get(ground->add_item(record, 0, x, 4, 0)); }
    Actor* effect_of(const Item* item) const { return BaseView::actor_list.get(item->effect_actor_id); }

    Scene scene;
    viewtest::SceneView view;
    ActorDef* model = nullptr;
};

TEST_F(ItemActorTest, TheActorIsMadeOnceInItsRoomsSectorWithItsEffect) {
    std::strcpy(item_res.get_item(stove)->particle_script, "SMOKE");
    Item* item = place(stove, 4);
    ASSERT_NE(item, nullptr);
    Actor* a = view.create_item_actor(model, item);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->get_owner_kind(), BaseView::kind_item);
    EXPECT_EQ(a->get_owner(), item);
    EXPECT_EQ(BaseView::actor_list.get(item->actor_id), a);
    EXPECT_EQ(a->get_sector(), view.sector);

    Actor* effect = effect_of(item);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->get_owner_kind(), BaseView::kind_item_effect);
    EXPECT_EQ(effect->get_attachment_kind(), Actor::attach_emitter);
    EXPECT_EQ(effect->get_sector(), view.sector);

    // With its actors live, nothing new is made.
    EXPECT_EQ(view.create_item_actor(model, item), a);
    EXPECT_EQ(view.attach_particle_emitter(item), a);
    EXPECT_EQ(BaseView::actor_list.get_used_count(), 2);

    // Removing the effect forgets it; the next attach makes a new one.
    view.clear_actor_link(item->effect_actor_id);
    EXPECT_EQ(item->effect_actor_id, 0);
    EXPECT_EQ(item->actor_id, a->get_list_number());
    view.attach_particle_emitter(item);
    EXPECT_NE(effect_of(item), nullptr);
}

// A new actor is placed whatever the item's mark says: the mark may be a
// dropped actor's (a place shown again) or a saved game's.
TEST_F(ItemActorTest, ANewActorIsPlacedWhereItsItemStands) {
    ItemInfo* info = item_res.get_item(stove);
    info->cache.model = model;
    Item* item = place(stove, 4);
    ASSERT_NE(item, nullptr);
    view.create_item_actors(item);
    Actor* first = BaseView::actor_list.get(item->actor_id);
    ASSERT_NE(first, nullptr);
    const Vector3 at = first->get_position();
    EXPECT_GT(at.x, 60.0f) << "cell 4 onwards, 16 units a cell";
    EXPECT_EQ(item->placed, 1);

    view.clear_actor_link(item->actor_id);
    ASSERT_EQ(item->actor_id, 0);
    view.create_item_actors(item);
    const Actor* again = BaseView::actor_list.get(item->actor_id);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->get_position().x, at.x);
    EXPECT_FLOAT_EQ(again->get_position().y, at.y);
    EXPECT_FLOAT_EQ(again->get_position().z, at.z);
    view.clear_actor_link(item->actor_id);
    info->cache.model = nullptr;
}

// A deleted item takes its actors and its effect with it, whether it stood
// on a floor or was held; an actor number naming another's actor by now
// leaves that actor alone.
TEST_F(ItemActorTest, ADeletedItemTakesItsOwnActorsAlong) {
    city_view.install_interior_hooks();
    std::strcpy(item_res.get_item(stove)->particle_script, "SMOKE");
    Item* held = ItemArray::create_item(stove);
    ASSERT_NE(held, nullptr);
    const int32_t held_id = item_array.enter(held);
    ASSERT_NE(view.create_item_actor(model, held), nullptr);
    const int32_t effect = held->effect_actor_id;
    ASSERT_NE(BaseView::actor_list.get(effect), nullptr);
    Item* other = place(stove, 8);
    ASSERT_NE(other, nullptr);
    Actor* others = view.create_item_actor(model, other);
    ASSERT_NE(others, nullptr);
    const int used = BaseView::actor_list.get_used_count();

    item_array.delete_item(held_id);
    EXPECT_EQ(BaseView::actor_list.get(effect), nullptr) << "no actor owned by a freed item";
    EXPECT_EQ(BaseView::actor_list.get_used_count(), used - 2);

    Item* stale = ItemArray::create_item(stove);
    ASSERT_NE(stale, nullptr);
    const int32_t stale_id = item_array.enter(stale);
    stale->actor_id = others->get_list_number();
    item_array.delete_item(stale_id);
    EXPECT_EQ(BaseView::actor_list.get(other->actor_id), others);
    interior_hooks::install(nullptr);
}

TEST_F(ItemActorTest, AScriptThatCannotBeReadGivesNoEffectAndOneWarning) {
    folder->write("SCRIPT/EVIL.TXT", text_bytes(writers::smoke_script()));
    folder->write("SCRIPT/PSCRIPT/EMPTY.TXT", test_support::Bytes());
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"NOPE", "SCRIPT\\PSCRIPT\\NOPE.TXT"},
        {"EMPTY", "SCRIPT\\PSCRIPT\\EMPTY.TXT"},
        // Out of the folder, though the file is there.
        {"..\\EVIL", "SCRIPT\\PSCRIPT\\..\\EVIL.TXT"},
    };
    int x = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::strcpy(item_res.get_item(stove)->particle_script, c.name);
        Item* item = place(stove, x);
        x += 3;
        ASSERT_NE(item, nullptr);
        testing::internal::CaptureStderr();
        Actor* a = view.create_item_actor(model, item);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_NE(a, nullptr) << "the item keeps its actor";
        EXPECT_EQ(item->effect_actor_id, 0);
        EXPECT_NE(said.find(c.file), std::string::npos) << said;
        EXPECT_EQ(said.find(c.file, said.find(c.file) + 1), std::string::npos) << "one warning: " << said;
    }
}

TEST_F(ItemActorTest, ALampsLightStandsInTheSectorUntilItsActorGoes) {
    ItemInfo* info = item_res.get_item(ceiling_light);
    info->light_range = 250;
    Item* item = place(ceiling_light, 10);
    ASSERT_NE(item, nullptr);
    ItemLight* lamp = item->as_light();
    ASSERT_NE(lamp, nullptr);
    view.create_item_actor(model, item);
    ASSERT_EQ(view.sector->get_light_count(), 1);
    const Light* light = view.sector->get_light(0);
    EXPECT_EQ(lamp->light, light);
    EXPECT_EQ(light->get_kind(), Light::POINT);
    EXPECT_TRUE(light->settings.enabled);
    EXPECT_FLOAT_EQ(light->settings.range, 250);
    EXPECT_EQ(light->settings.colour.red, 128);
    EXPECT_EQ(light->settings.colour.green, 128);
    EXPECT_EQ(light->settings.colour.blue, 100);

    view.clear_actor_link(item->actor_id);
    EXPECT_EQ(item->actor_id, 0);
    EXPECT_EQ(lamp->light, nullptr);
    EXPECT_EQ(view.sector->get_light_count(), 0);
}

}  // namespace
