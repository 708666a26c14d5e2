// The kit's character tables loaded as the game loads them, with the game's
// actor hooks and model loader on the recording device: every body, head
// and unique character of the kit becomes a model animated by its class's
// set, the customers' bodies walk from their street copies, and the actors'
// use stamps reach the animation table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitCharacterTablesFixture.h"
#include "app/GameActorHooks.h"
#include "app/GameSoundHooks.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "core/data/GameSet.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/texture/TextureArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "unit/UnitRes.h"
#include "unit/streets/Walker.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerRes.h"
#include "view/city/CityView.h"

namespace {

using CharacterModelsSampleDataTest = app_test::KitCharacterTablesTest;

TEST_F(CharacterModelsSampleDataTest, EveryKitModelLoadsWithItsClassesSet) {
    ASSERT_GT(model_res.body_count(), 0);
    ASSERT_GT(model_res.head_count(), 0);
    ASSERT_GT(model_res.unique_count(), 0);
    for (int n = 1; n <= model_res.body_count(); ++n) {
        BodyModel& body = *model_res.get_body(n);
        SCOPED_TRACE(body.model_name);
        ActorDef* def = body.get_model();
        ASSERT_TRUE(def && def->is_loaded());
        EXPECT_NE(def->get_main_mesh(), nullptr);
        // The kit's player-made body plays its class's second set.
        const ModelClass& c = *model_res.get_class(body.model_class);
        EXPECT_EQ(def->get_anim_set(),
                  body.source == source_player_made ? c.second_animation_set : c.animation_set);
        EXPECT_NE(def->get_anim_def(), nullptr);
    }
    for (int n = 1; n <= model_res.head_count(); ++n) {
        ActorDef* def = model_res.get_head(n)->get_model();
        ASSERT_TRUE(def && def->is_loaded());
        EXPECT_EQ(def->get_anim_set(), 0);
    }
    for (int n = 1; n <= model_res.unique_count(); ++n) {
        ActorDef* def = model_res.get_unique_model(n)->get_model();
        ASSERT_TRUE(def && def->is_loaded());
    }
}

// The kit's walking bodies: two of the data set (one with a "#2" street
// model), one of the player's body table and a player-made one, each
// loaded from its copy with its street set.
TEST_F(CharacterModelsSampleDataTest, TheKitsCustomersWalkFromTheirStreetCopies) {
    walker_res.init();
    struct Case {
        const char *body, *copy, *set;
    };
    const Case cases[] = {
        {"BODY_MAN", "MODEL/INTERIOR/UNIT/WKBODY_MAN", "WALKER"},
        {"BODY_WOMAN", "MODEL/INTERIOR/UNIT/WKBODY_WOMAN", "WALKER"},
        {"BODY_GUEST", "MODEL/INTERIOR/UNIT/WKBODY_GUEST", "WALKER"},
        {"GUESTBODY", "USERDATA/HEADBODY/WKGUESTBODY", "WALKER2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const int n = model_res.find_body(c.body, 0);
        ASSERT_GT(n, 0);
        EXPECT_TRUE(dir->exists(std::string(c.copy) + ".AM1"));
        EXPECT_TRUE(dir->exists(std::string(c.copy) + ".AM3"));
        ActorDef* def = walker_res.get(n)->get_model();
        ASSERT_TRUE(def && def->is_loaded());
        EXPECT_EQ(def->get_anim_set(), animation_res.find_set(c.set));
    }
    EXPECT_EQ(dir->read("MODEL/INTERIOR/UNIT/WKBODY_WOMAN.AM1"),
              dir->read("MODEL/INTERIOR/UNIT/BODY_WOMAN#2.AM1"));
    EXPECT_EQ(walker_res.get(model_res.find_body("BODY_CHEF", 0))->get_model(), nullptr)
        << "staff do not walk";
    walker_res.free();
}

// A walker of the shown city gets its actors from its look on the next
// frame's pass: a walking body its street model, a staff body its own, a
// unique model no head; the game's hooks answer for both actors, and
// deleting the walker lets them go.
TEST_F(CharacterModelsSampleDataTest, AWalkerShowsItsLookInTheCityScene) {
    walker_res.init();
    const int16_t city_id = city_array.add_city(8, 8, 1);
    City* city = city_array.get(city_id);
    for (int16_t y = 0; y <= 8; ++y)
        for (int16_t x = 0; x <= 8; ++x) city->get_vertex(x, y)->height = 32.0f * x;
    city_view.city_id = city_id;
    const int16_t woman = int16_t(model_res.find_body("BODY_WOMAN", 0)),
                  chef = int16_t(model_res.find_body("BODY_CHEF", 0));
    const int16_t head_f = int16_t(model_res.find_head("HEAD_F", 0));
    struct Case {
        const char* what;
        int16_t unique_model, head, body;
        ActorDef* model;
    };
    const int16_t guido = int16_t(model_res.find_unique_model("GUIDO", 0));
    const Case cases[] = {
        {"a customer's body", 0, head_f, woman, walker_res.get(woman)->get_model()},
        {"a staff body", 0, head_f, chef, model_res.get_body(chef)->get_model()},
        {"a unique model", guido, head_f, woman, model_res.get_unique_model(guido)->get_model()},
    };
    std::vector<int32_t> ids;
    for (const Case& c : cases) {
        Walker* w = walker_array.get(walker_array.add_walker(city_id));
        ids.push_back(w->id);
        w->look.body_type = 6;
        w->look.unique_model = c.unique_model;
        w->look.head = c.head;
        w->look.body = c.body;
        w->x = 3.5f * 256;
        w->y = 2.5f * 256;
        w->heading = 90;
    }
    city_view.update_walker_actors();
    for (size_t i = 0; i < ids.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Walker* w = walker_array.get(ids[i]);
        Actor* body = BaseView::actor_list.get(w->body_actor);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->get_owner_kind(), BaseView::kind_walker_body);
        EXPECT_EQ(body->get_def(), c.model);
        EXPECT_EQ(game_actor_hooks.get_model_def(body), c.model);
        EXPECT_NE(body->get_sector(), nullptr) << "in the city's scene";
        EXPECT_EQ(body->is_shared(), i == 0) << "the street set's bodies share";
        EXPECT_EQ(game_sound_hooks.body_gender(body), 2) << "body type 6";
        Actor* head = BaseView::actor_list.get(w->head_actor);
        if (c.unique_model) {
            EXPECT_EQ(head, nullptr);
            continue;
        }
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->get_owner_kind(), BaseView::kind_walker_head);
        EXPECT_EQ(game_actor_hooks.get_body_actor(head), body);
        EXPECT_EQ(GameActorHooks::walker_head(nullptr, body), head);
        EXPECT_EQ(head->get_sector(), body->get_sector());

        EXPECT_EQ(game_actor_hooks.next_walker_pose(body), 0u);
        EXPECT_EQ(game_actor_hooks.next_walker_pose(body), 1u) << "a pose counted";
        game_actor_hooks.update_owner(body, nullptr);
        EXPECT_NEAR(w->z, 112.0f, 0.01f) << "the terrain under (896, 640)";
        EXPECT_NEAR(body->get_position().z, 112.0f, 0.01f);
        EXPECT_NEAR(body->get_rotation_z(), 90 * 0.017453292f, 1e-5);
    }
    std::vector<int> actors;
    for (int32_t id : ids)
        for (int a : {walker_array.get(id)->body_actor, walker_array.get(id)->head_actor})
            if (a) actors.push_back(a);
    for (int32_t id : ids) walker_array.delete_walker(id);
    EXPECT_EQ(city->get_walker_count(), 0);
    for (int a : actors) EXPECT_EQ(BaseView::actor_list.get(a), nullptr) << "actor " << a << " let go";
    city_view.city_id = 0;
    city_array.deinit();
    BaseView::free_actor_tags();
    walker_res.free();
}

TEST_F(CharacterModelsSampleDataTest, TheActorHooksAnswerFromTheAnimationTable) {
    const int people = animation_res.find_set("people");
    ASSERT_GT(people, 0);
    EXPECT_EQ(game_actor_hooks.find_anim_set("PEOPLE"), people);
    EXPECT_EQ(game_actor_hooks.get_first_anim(people), animation_res.get_set(people)->definition);
    EXPECT_EQ(game_actor_hooks.get_first_anim(animation_res.count() + 1), nullptr);
    sys.now = 4321;
    game_actor_hooks.touch_anim(people, 2);
    EXPECT_EQ(animation_res.get_set(people)->stamps[2], 4321u);
    game_actor_hooks.touch_anim(0, 0);  // no set: nothing to stamp
}

}  // namespace

namespace {

TEST_F(CharacterModelsSampleDataTest, TheInteriorToolsArrowLoadsOnceAndIsFreed) {
    CityView view;
    EXPECT_EQ(view.load_arrow(), 1) << "MODEL\\INTERIOR\\ITEM\\arrow2.AM1 with its set";
    ASSERT_NE(view.arrow_def, nullptr);
    EXPECT_TRUE(view.arrow_def->is_loaded());
    EXPECT_NE(BaseView::actor_list.get(view.arrow_actor), nullptr);
    EXPECT_EQ(view.load_arrow(), 0) << "loaded already";
    view.free_arrow();
    EXPECT_EQ(view.arrow_def, nullptr);
    EXPECT_EQ(view.arrow_actor, 0);
    EXPECT_EQ(view.arrow_state, 0) << "loaded again at the next turn";
    BaseView::free_actor_tags();
}

}  // namespace
