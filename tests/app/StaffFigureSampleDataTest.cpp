// The staff screen's figure from the kit's character tables: a unique model
// alone, a body alone, a body with its head on the body's bone, rebuilt
// without piling up actors, and nothing for records the tables lack.
#include <gtest/gtest.h>

#include <memory>

#include "KitCharacterTablesFixture.h"
#include "app/GameActorHooks.h"
#include "core/data/GameSet.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/BoneTree.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/TextureArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/characters/StaffRes.h"
#include "screens/staff/Staff.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"

namespace {

class StaffFigureSampleDataTest : public app_test::KitCharacterTablesTest {
  protected:
    void SetUp() override {
        KitCharacterTablesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_GT(model_res.unique_count(), 0);
        ASSERT_GT(model_res.body_count(), 0);
        ASSERT_GT(model_res.head_count(), 0);
        staff_res.set_record_count(2);
        chef_panel.open(0, 0, 0, 0, 0, 1, 0);
        chef_panel.shown = 1;
        chef_panel.setup_view_light();
    }
    void TearDown() override {
        if (dir) {
            chef_panel.shown = 0;
            chef_panel.close();
            staff_res.set_record_count(0);
            unit_array.clear();
        }
        KitCharacterTablesTest::TearDown();
    }
    // The hire page of the view on staff record 1 with these models.
    static void show_candidate(int16_t kind, int16_t head, int16_t model) {
        StaffRecord* r = staff_res.get_staff_info(1);
        r->kind = kind == ChefIn::kind_chef ? 2 : 7;
        r->head = head;
        r->model = model;
        chef_panel.person_kind = kind;
        chef_panel.page = ChefIn::page_hire;
        chef_panel.no_chef_candidate = chef_panel.no_staff_candidate = 0;
        chef_panel.selected_chef_candidate = chef_panel.selected_staff_candidate = 1;
        chef_panel.build_chef_model();
    }
    static Actor* body() { return chef_panel.chef_view.get_body(); }
    static Actor* head() { return chef_panel.chef_view.get_head(); }
    static int actors() { return chef_panel.chef_view.get_scene()->get_actor_count(); }
};

TEST_F(StaffFigureSampleDataTest, ModelsByTheRecordsHeadNumber) {
    const struct {
        const char* what;
        int16_t kind, head, model;
        int body_kind;
        const void* body_owner;
        bool with_head;
    } cases[] = {
        {"a chef candidate drawn as one unique model", ChefIn::kind_chef, 0, 1, FaceView::kind_unique,
         model_res.get_unique_model(1), false},
        {"a chef candidate with a head", ChefIn::kind_chef, 1, 1, FaceView::kind_body, model_res.get_body(1),
         true},
        {"a staff candidate without a head", ChefIn::kind_staff, 0, 1, FaceView::kind_body,
         model_res.get_body(1), false},
    };
    for (const auto& c : cases) {
        show_candidate(c.kind, c.head, c.model);
        ASSERT_NE(body(), nullptr) << c.what;
        EXPECT_EQ(body()->get_owner_kind(), c.body_kind) << c.what;
        EXPECT_EQ(body()->get_owner(), c.body_owner) << c.what;
        EXPECT_EQ(body()->get_action(), 4) << c.what;
        EXPECT_EQ(head() != nullptr, c.with_head) << c.what;
        EXPECT_EQ(actors(), c.with_head ? 2 : 1) << c.what;
        if (!head()) continue;
        EXPECT_EQ(head()->get_owner_kind(), FaceView::kind_head);
        EXPECT_EQ(head()->get_owner(), model_res.get_head(1));
        // The kit's bodies hold the head bone of key 1: the head hangs there.
        EXPECT_NE(head()->get_node()->get_parent(), nullptr) << c.what;
    }
}

TEST_F(StaffFigureSampleDataTest, ShowingAgainLeavesOneBodyAndOneHead) {
    show_candidate(ChefIn::kind_chef, 1, 1);
    show_candidate(ChefIn::kind_chef, 1, 1);
    chef_panel.build_chef_model();
    EXPECT_EQ(actors(), 2);
    ASSERT_NE(body(), nullptr);
    ASSERT_NE(head(), nullptr);

    // A member with head 0: its body only.
    const int16_t id = unit_array.add_unit(Unit::type_server);
    Unit* u = unit_array.get(id);
    u->look.body = 1;
    chef_panel.selected_staff = id;
    chef_panel.person_kind = ChefIn::kind_staff;
    chef_panel.page = ChefIn::page_status;
    chef_panel.build_chef_model();
    EXPECT_EQ(actors(), 1);
    EXPECT_EQ(head(), nullptr);
    EXPECT_EQ(body()->get_owner(), model_res.get_body(1));

    // The staff list keeps the figure shown before.
    chef_panel.person_kind = ChefIn::kind_list;
    chef_panel.build_chef_model();
    EXPECT_EQ(actors(), 1);
}

TEST_F(StaffFigureSampleDataTest, RecordsTheTablesLackLeaveTheViewEmpty) {
    const struct {
        const char* what;
        int16_t kind, head, model;
    } cases[] = {
        {"a unique model beyond the table", ChefIn::kind_chef, 0, 30000},
        {"a body beyond the table", ChefIn::kind_staff, 0, -4},
    };
    for (const auto& c : cases) {
        show_candidate(ChefIn::kind_chef, 1, 1);
        show_candidate(c.kind, c.head, c.model);
        EXPECT_EQ(actors(), 0) << c.what;
        EXPECT_EQ(body(), nullptr) << c.what;
    }
    // No candidate left: the view stays empty too.
    show_candidate(ChefIn::kind_chef, 1, 1);
    chef_panel.no_chef_candidate = 1;
    chef_panel.build_chef_model();
    EXPECT_EQ(actors(), 0);
}

TEST(StaffFigureHeadBone, TheBoneOfKeyOneElseTheParameterInsideTheSkeleton) {
    const struct {
        int key_bone, fallback, bone_count, bone;
    } cases[] = {
        {5, 2, 11, 5},                        // the body's bone of key 1
        {-999, 2, 11, 2},                     // no such key: the parameter
        {-999, 11, 11, -1},                   // a parameter beyond the skeleton
        {-999, -3, 11, -1}, {12, 2, 11, -1},  // a key bone beyond the mesh's frames
        {-999, 0, 0, -1},                     // no skeleton
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaceView::pick_head_bone(c.key_bone, c.fallback, c.bone_count), c.bone)
            << c.key_bone << " " << c.fallback << " " << c.bone_count;
}

}  // namespace
