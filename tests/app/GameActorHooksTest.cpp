// The game's answers for a decoration's actor: its model comes from the
// decoration's info (loaded on demand), and its per-frame work makes the
// light delays once and stamps the model's use with the frame time. Actors
// of other owners keep their own definition. A street light's model actor
// makes the lamp's actors follow it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameActorHooks.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "city/scenery/StreetLight.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "game/calendar/GameClock.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "writers/BdmWriter.h"

TEST(GameActorHooksTest, DecorationActorsAskTheirDecoration) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write("MODEL/EXTERIOR/DECOR/WALL.BDM", writers::make_bdm(3, writers::bdm_facade(2, 0, 100)));
    DecorInfo* info = decor_info_array.look_up("WALL", "");
    ASSERT_NE(info, nullptr);
    Decor decor;
    decor.init(0, 0, info, 0);
    Actor actor;
    actor.set_owner(Decor::actor_kind, &decor);
    sys.now = 4321;
    ActorDef* model = game_actor_hooks.get_model_def(&actor);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, info->model);
    EXPECT_TRUE(game_actor_hooks.update_owner(&actor, nullptr));
    EXPECT_EQ(info->last_use, 4321u);
    // No texture file: the facade has no building part.
    EXPECT_EQ(decor.get_light_delay_count(), -1);

    Actor other;
    other.set_owner(2, &decor);
    EXPECT_EQ(game_actor_hooks.get_model_def(&other), nullptr);
    decor.info = nullptr;
    decor_info_array.deinit();
}

TEST(GameActorHooksTest, AStreetLightsModelActorMakesTheLampsActorsFollow) {
    StreetLight lamp;
    Actor model;
    model.set_owner(StreetLight::model_actor_kind, &lamp);
    game_clock.minute = 1200;
    lamp.process();
    ASSERT_TRUE(lamp.is_changed());
    EXPECT_TRUE(game_actor_hooks.update_owner(&model, nullptr));
    EXPECT_FALSE(lamp.is_changed());
    // The glow's actor does no owner work.
    game_clock.minute = 600;
    lamp.process();
    Actor glow;
    glow.set_owner(StreetLight::glow_actor_kind, &lamp);
    EXPECT_TRUE(game_actor_hooks.update_owner(&glow, nullptr));
    EXPECT_TRUE(lamp.is_changed());
}
