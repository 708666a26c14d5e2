// The game object's own rules: stars from a rating, the keep-alive list of
// animations, and the busy cursor.
#include <gtest/gtest.h>

#include "engine/model/Actor.h"
#include "engine/model/AnimDef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "game/Game.h"
#include "shell/input/MouseCursor.h"
#include "system/Sys.h"

namespace {

TEST(RatingToStars, HalfStepsOfTheRating) {
    const struct {
        float rating, stars;
        uint8_t half;
    } cases[] = {
        {0, 0, 0},        {9, 0, 0},   {10, 0.5f, 1},
        {59, 2.5f, 1},    {60, 3, 0},  {70, 3.5f, 1},  // not 3: 0.7 rounded below 7 tenths
        {99.9f, 4.5f, 1}, {100, 5, 0},
    };
    for (const auto& c : cases) {
        uint8_t half = 9;
        EXPECT_FLOAT_EQ(rating_to_stars(c.rating, &half), c.stars) << c.rating;
        EXPECT_EQ(half, c.half) << c.rating;
    }
    EXPECT_FLOAT_EQ(rating_to_stars(80, nullptr), 4) << "the flag is optional";
}

class KeepAlive : public ::testing::Test {
  protected:
    void TearDown() override { game.stop_animation(Game::animation_list_kind, nullptr, false); }
    AnimDef walk, sit, other;
};

TEST_F(KeepAlive, AddsADefinitionOnceAndOnlyForKindOne) {
    game.play_animation(1, &walk);
    game.play_animation(1, &walk);
    game.play_animation(1, &sit);
    game.play_animation(2, &other);
    game.play_animation(1, nullptr);
    EXPECT_EQ(game.get_animation_count(), 2);
    game.process_animations();
    EXPECT_EQ(game.get_animation_count(), 2) << "the per-frame step keeps every definition";
}

TEST_F(KeepAlive, StopsOneAllOrNothing) {
    game.play_animation(1, &walk);
    game.play_animation(1, &sit);
    game.stop_animation(1, &other, true);
    EXPECT_EQ(game.get_animation_count(), 2) << "a definition not in the list changes nothing";
    game.stop_animation(2, &walk, true);
    EXPECT_EQ(game.get_animation_count(), 2) << "other kinds are ignored";
    game.stop_animation(1, &walk, true);
    EXPECT_EQ(game.get_animation_count(), 1);
    game.play_animation(1, &walk);
    game.stop_animation(1, nullptr, true);
    EXPECT_EQ(game.get_animation_count(), 0);
}

TEST(BusyCursor, ShowsTheWaitShapeAndHoldsTwoPresentsAfterwards) {
    mouse_cursor.hidden = 1;
    present_hold = 0;
    game.begin_busy();
    EXPECT_EQ(game.busy, 1);
    EXPECT_EQ(mouse_cursor.hidden, 0);
    game.end_busy();
    EXPECT_EQ(game.busy, 0);
    EXPECT_EQ(mouse_cursor.hidden, 1) << "hidden again as it was before";
    EXPECT_EQ(present_hold, 2);
    present_hold = 0;
}

// ASan reports an actor left alive or destroyed twice.
TEST(SceneActors, EverySectorsActorsAreUnlinkedAndDestroyed) {
    SceneSector* first = main_scene.add_sector();
    SceneSector* second = main_scene.add_sector();
    for (SceneSector* s : {first, second, second}) s->add_actor(new Actor);
    game.free_scene_actors();
    EXPECT_EQ(first->get_first_actor(), nullptr);
    EXPECT_EQ(second->get_first_actor(), nullptr);
    EXPECT_EQ(second->get_last_actor(), nullptr);
    EXPECT_EQ(main_scene.get_sector_count(), 2) << "the sectors stay";
    main_scene.clear();
}

TEST(TestScene, OnlyInViewModeTwo) {
    sys.view_mode = view_modes::city;
    game.load_test_scene();
    EXPECT_EQ(main_scene.get_sector_count(), 0);
    EXPECT_EQ(main_scene.get_sky_box(), nullptr);
    sys.view_mode = view_modes::none;
}

}  // namespace
