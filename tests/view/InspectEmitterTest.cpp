// The particle emitter inspector's answer to a picked actor: an item whose
// record names a particle script is selected with its effect and reported
// by name; one without a script is selected and said to have no emitter; a
// particle effect itself or nothing selects nothing; a new selection drops
// the earlier one's actor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "editor/ScriptedHost.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "interior/PlacementFixture.h"
#include "view/city/CityView.h"
#include "writers/ParticleWriters.h"

namespace {

using namespace placement_test;

class InspectEmitterTest : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        const std::string smoke = writers::smoke_script();
        folder->write("SCRIPT/PSCRIPT/SMOKE.TXT", test_support::Bytes(smoke.begin(), smoke.end()));
        scene.init();
        view.scene = &scene;
        view.sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-5000, -5000, -5000};
        box.max = Vector3{5000, 5000, 5000};
        view.sector->init(box);
        model = viewtest::ground_square(8);
        city_edit_menu.set_host(&host);
    }
    void TearDown() override {
        city_edit_menu.set_host(nullptr);
        view.sector->remove_all_actors();
        BaseView::free_actor_tags();
        scene.deinit();
        delete model;
        PlacementFixture::TearDown();
    }
    Actor* actor_of(int16_t record, int x) {
        Item* item = item_array.get(ground->add_item(record, 0, x, 4, 0));
        return item ? view.create_item_actor(model, item) : nullptr;
    }

    Scene scene;
    viewtest::SceneView view;
    CityView inspector;
    ActorDef* model = nullptr;
    editor_test::ScriptedHost host;
};

TEST_F(InspectEmitterTest, TheThreeReports) {
    std::strcpy(item_res.get_item(stove)->particle_script, "SMOKE");
    Actor* smoking = actor_of(stove, 4);
    Actor* plain = actor_of(bench, 10);
    ASSERT_NE(smoking, nullptr);
    ASSERT_NE(plain, nullptr);
    const Item* stove_item = static_cast<const Item*>(smoking->get_owner());

    inspector.inspect_actor(smoking);
    EXPECT_EQ(inspector.edit_selected_actor, smoking->get_list_number());
    EXPECT_EQ(inspector.edit_particle_actor, stove_item->effect_actor_id);
    EXPECT_NE(inspector.edit_particle_actor, 0);
    EXPECT_EQ(host.messages, std::vector<std::string>{std::string(item_res.get_item(stove)->name) +
                                                      " uses script \"SMOKE\""});

    host.messages.clear();
    const int32_t stove_actor = smoking->get_list_number();
    inspector.inspect_actor(plain);
    EXPECT_EQ(inspector.edit_selected_actor, plain->get_list_number());
    EXPECT_EQ(inspector.edit_particle_actor, 0);
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"The selected object does not have a particle emitter."});
    EXPECT_EQ(BaseView::actor_list.get(stove_actor), nullptr) << "the earlier selection dropped";

    // The effect of an item, then nothing at all.
    const int32_t bench_actor = plain->get_list_number();
    std::strcpy(item_res.get_item(stove)->particle_script, "SMOKE");
    Actor* again = actor_of(stove, 8);
    ASSERT_NE(again, nullptr);
    Actor* effect = BaseView::actor_list.get(static_cast<const Item*>(again->get_owner())->effect_actor_id);
    ASSERT_NE(effect, nullptr);
    for (Actor* picked : {effect, static_cast<Actor*>(nullptr)}) {
        host.messages.clear();
        inspector.inspect_actor(picked);
        EXPECT_EQ(inspector.edit_selected_actor, 0);
        EXPECT_EQ(host.messages.back(), "No object selected.");
    }
    EXPECT_EQ(BaseView::actor_list.get(bench_actor), nullptr);
}

}  // namespace
