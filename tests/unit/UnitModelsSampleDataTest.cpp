// Units with the kit's unique models: each model's own idle and walk, the
// heavy person's seated and talking actions shown for one frame, and the
// story character cached from the model's name.
#include <gtest/gtest.h>

#include "game/KitTablesFixture.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "unit/Unit.h"
#include "unit/UnitRes.h"

namespace {

class UnitModelsSampleData : public game_test::KitTablesTest {
  protected:
    std::vector<ResTable*> tables() const override {
        return {&unit_res, &animation_res, &model_head_body_res, &model_res};
    }
    // The action shown in a frame whose base action is `shown`.
    static int16_t shown_by(const char* model, int16_t shown) {
        Unit u;
        u.look.unique_model = int16_t(model_res.find_unique_model(model, 0));
        u.set_action(UnitAction{});
        u.anim_action_id = shown;
        u.process();
        return u.anim_action_id;
    }
};

TEST_F(UnitModelsSampleData, UniqueModelsShowTheirOwnVariants) {
    const UniqueModel& delia = *model_res.get_unique_model(model_res.find_unique_model("DELIA", 0));
    const UniqueModel& chef = *model_res.get_unique_model(model_res.find_unique_model("CHEF_003", 0));
    ASSERT_GE(delia.action3, 0) << "the kit's DELIA walks her own way";
    ASSERT_GE(chef.idle_action, 0);
    ASSERT_EQ(chef.heavy, 0);
    struct Case {
        const char* model;
        int16_t shown, variant;
    } cases[] = {
        {"DELIA", 10, delia.action3},
        {"DELIA", 18, delia.action3},
        {"CHEF_003", 0, chef.idle_action},
        {"CHEF_003", 16, chef.idle_action},
        {"CHEF_003", 30, 30},
        {"GUIDO", 28, 29},
        {"GUIDO", 30, 29},
        {"GUIDO", 302, 303},
        {"CHEF_003", 302, 302},
        {"CHEF_003", 5, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(shown_by(c.model, c.shown), c.variant) << c.model << " " << c.shown;

    // The next frame's refresh shows the base action again.
    Unit u;
    u.look.unique_model = int16_t(model_res.find_unique_model("GUIDO", 0));
    UnitAction seated;
    seated.id = 30;
    u.set_action(seated);
    u.process();
    ASSERT_EQ(u.anim_action_id, 29);
    u.mark_for_deletion();
    u.process_frame();
    EXPECT_EQ(u.anim_action_id, 29) << "a marked unit runs no step at all";
    u.control_flags = 0;
    u.task.task_id = 0;
    u.process_frame();
    EXPECT_EQ(u.anim_action_id, 29) << "undone, then shown again by this frame's process";
    EXPECT_EQ(u.saved_anim_action_id, 30);
}

TEST_F(UnitModelsSampleData, TheCachedStoryCharacterFindsDeliaAnywhere) {
    struct Case {
        const char* model;
        int16_t id;
    } cases[] = {{"DELIA", 9}, {"GUIDO", 4}, {"ARMAND", 10}, {"CHEF_003", 0}};
    for (const Case& c : cases) {
        Unit u;
        u.look.unique_model = int16_t(model_res.find_unique_model(c.model, 0));
        ASSERT_NE(u.look.unique_model, 0) << c.model;
        u.story_character_id = -1;
        EXPECT_EQ(u.get_story_character_id(), c.id) << c.model;
        u.look.unique_model = 0;
        EXPECT_EQ(u.get_story_character_id(), c.id) << "cached: " << c.model;
    }
}

}  // namespace
