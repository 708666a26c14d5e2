// A person's actors made by the base view: the body made once from its body
// record and posed at the unit's place, the head hung from the head bone at
// its offset and replaced, each held item's actor made for its slot and hung
// from the bone its holding mode names, everything moved with the unit into
// its room's sector, and a released unit taking its actors along.
#include <gtest/gtest.h>

#include <string>

#include "PeopleFixture.h"
#include "engine/mesh/Material.h"
#include "engine/model/Actor.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "interior/items/ItemArray.h"
#include "view/BaseView.h"

namespace {

using namespace placement_test;
using UnitActorTest = people_test::PeopleFixture;

TEST_F(UnitActorTest, TheBodyIsMadeOnceFromItsRecordAndStandsAtTheUnitsPlace) {
    view.create_unit_actors(&unit);
    Actor* b = body();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->get_owner_kind(), BaseView::kind_unit_body);
    EXPECT_EQ(b->get_owner(), &unit);
    EXPECT_EQ(loader.bodies, 1);
    // The floor's matrix of a ground floor at the origin: the block's
    // middle, 16 units in from its corner.
    const Vector3 p = b->get_position();
    Vector3 want{48, 64, 0};
    Matrix fm;
    for (int i = 0; i < 16; ++i) (&fm._11)[i] = ground->matrix[i];
    point_transform(want, fm);
    EXPECT_NEAR(p.x, want.x, 1e-3);
    EXPECT_NEAR(p.y, want.y, 1e-3);

    unit.pos_x = 40.5f;
    view.create_unit_actors(&unit);
    view.create_unit_actors(&unit);
    EXPECT_EQ(body(), b) << "the live body is kept";
    EXPECT_EQ(loader.bodies, 1);
    EXPECT_EQ(BaseView::actor_list.get_used_count(), 2) << "a body and a head";
    EXPECT_NEAR(b->get_position().x - p.x, 8.5f, 1e-3) << "walking moves by floor units, not cells";

    // Without a body record nothing is made.
    unit.release();
    unit.look.body = 0;
    view.create_unit_actors(&unit);
    EXPECT_EQ(unit.actor_id, 0);
    EXPECT_EQ(BaseView::actor_list.get_used_count(), 0);
}

TEST_F(UnitActorTest, TheHeadHangsFromTheHeadBoneAtItsKindsOffset) {
    const struct {
        const char* name;
        int16_t type, head_kind;
        float x;
    } cases[] = {
        {"a head of kind 2", Unit::type_customer, 2, 1.0f},
        {"a customer's other head", Unit::type_customer, 0, -0.3f},
        {"anyone else's", Unit::type_chef, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unit.type = c.type;
        model_res.get_head(1)->unit_kind = c.head_kind;
        view.create_unit_actors(&unit);
        ASSERT_NE(head(), nullptr);
        EXPECT_EQ(head()->get_owner_kind(), BaseView::kind_unit_head);
        EXPECT_EQ(head()->get_node()->get_parent(), frame(unit.get_bone_index(Unit::bone_key_head)));
        EXPECT_FLOAT_EQ(head()->get_node()->local._41, c.x);
        unit.release_actors();
        EXPECT_EQ(unit.actor_id, 0);
        EXPECT_EQ(unit.actor2_id, 0);
        EXPECT_EQ(BaseView::actor_list.get_used_count(), 0);
    }

    // A head the unit lost is made again; a live one stays.
    view.create_unit_actors(&unit);
    const int32_t first = unit.actor2_id;
    view.create_unit_actors(&unit);
    EXPECT_EQ(unit.actor2_id, first);
    view.clear_actor_link(first);
    EXPECT_EQ(unit.actor2_id, 0);
    view.create_unit_actors(&unit);
    EXPECT_NE(head(), nullptr);
    EXPECT_EQ(head()->get_node()->get_parent(), frame(unit.get_bone_index(Unit::bone_key_head)));
}

TEST_F(UnitActorTest, HeldItemsHangFromTheBoneTheirHoldingModeNames) {
    // The left group by hand code, the right group always the right hand.
    const struct {
        bool left;
        int32_t hand_code;
        int16_t key;
    } cases[] = {
        {true, 1, Unit::bone_key_left_hand},   {true, 2, Unit::bone_key_fourth},
        {true, 3, Unit::bone_key_head},        {true, 0, 0},
        {false, 0, Unit::bone_key_right_hand}, {false, 3, Unit::bone_key_right_hand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left ? "left " : "right ") + std::to_string(c.hand_code));
        EXPECT_EQ(Unit::slot_attach_key(c.left, c.hand_code), c.key);
        const int32_t id = hold(c.left, 0, c.hand_code, 2.5f);
        view.create_unit_actors(&unit);
        Actor* held = unit.get_carried_actor(c.left, 0);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->get_owner_kind(), c.left ? BaseView::kind_held_item1 : BaseView::kind_held_item2);
        EXPECT_EQ(item_array.get(id)->actor_id, held->get_list_number());
        EXPECT_EQ(held->get_node()->get_parent(), frame(unit.get_bone_index(c.key)));
        EXPECT_FLOAT_EQ(held->get_node()->local._43, 2.5f) << "the slot's offset";
        EXPECT_EQ(held->get_sector(), view.get_room_sector(unit.room_id));

        // Made once; gone with its item, its link and its bone.
        view.create_unit_actors(&unit);
        EXPECT_EQ(unit.get_carried_actor(c.left, 0), held);
        TransformNode* bone = held->get_node()->get_parent();
        unit.release_carried_item(id, c.left, -10, 1);
        EXPECT_EQ(unit.get_group(c.left)[0].item_id, 0);
        EXPECT_EQ(bone->get_first_child() == nullptr || bone->get_first_child() == head()->get_node(), true);
        EXPECT_EQ(BaseView::actor_list.get_used_count(), 2);
    }
}

TEST_F(UnitActorTest, ReleasingAHeldActorOrTheBodyLetsGoOfTheBones) {
    const int32_t cup = hold(false, 0, 0);
    view.create_unit_actors(&unit);
    Actor* held = unit.get_carried_actor(false, 0);
    ASSERT_NE(held, nullptr);
    TransformNode* hand = frame(unit.get_bone_index(Unit::bone_key_right_hand));
    view.clear_actor_link(held->get_list_number());
    EXPECT_EQ(item_array.get(cup)->actor_id, 0) << "the slot's item forgets its actor";
    EXPECT_EQ(hand->get_first_child(), nullptr);

    // The next frame makes it again; dropping the body unhangs head and cup.
    view.create_unit_actors(&unit);
    held = unit.get_carried_actor(false, 0);
    ASSERT_NE(held, nullptr);
    view.clear_actor_link(unit.actor_id);
    EXPECT_EQ(unit.actor_id, 0);
    EXPECT_EQ(head()->get_node()->get_parent(), nullptr);
    EXPECT_EQ(held->get_node()->get_parent(), nullptr);
}

TEST_F(UnitActorTest, TheActorsFollowTheUnitIntoItsRoomsSector) {
    hold(true, 0, 1);
    view.create_unit_actors(&unit);
    ASSERT_EQ(unit.room_id, 0);
    EXPECT_EQ(body()->get_sector(), view.hall);
    EXPECT_EQ(head()->get_sector(), view.hall);
    EXPECT_EQ(unit.get_carried_actor(true, 0)->get_sector(), view.hall);

    ground->add_room(1, 1, 2, 6, 8, 0);
    view.create_unit_actors(&unit);
    EXPECT_NE(unit.room_id, 0);
    for (Actor* a : {body(), head(), unit.get_carried_actor(true, 0)})
        EXPECT_EQ(a->get_sector(), view.sector);
    int in_hall = 0;
    for (Actor* a = view.hall->get_first_actor(); a; a = a->get_next_in_sector()) ++in_hall;
    EXPECT_EQ(in_hall, 0);
}

TEST_F(UnitActorTest, ACustomerWearsTheBodyTextureItsLookNames) {
    Texture* own = texture_array.new_texture_2d();
    own->set_name("Own");
    Texture* shirt = texture_array.new_texture_2d();
    shirt->set_name("Shirt01");
    // The body model's one material wears its own texture.
    Plane* model_mesh = model_res.get_body(1)->get_model()->get_main_mesh();
    model_mesh->get_material(0)->set_texture(0, own);
    const struct {
        const char* name;
        int16_t type, body_texture;
        Texture* worn;
    } cases[] = {
        {"a customer whose look names one", Unit::type_customer, 1, shirt},
        {"a customer whose look names none", Unit::type_customer, 0, own},
        {"anyone else", Unit::type_chef, 1, own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unit.type = c.type;
        unit.look.body_texture = c.body_texture;
        view.create_unit_actors(&unit);
        ASSERT_NE(body(), nullptr);
        EXPECT_EQ(body()->get_mesh()->get_material(0)->textures[0], c.worn);
        EXPECT_EQ(model_mesh->get_material(0)->textures[0], own) << "the model keeps its own";
        unit.release_actors();
    }
    model_mesh->get_material(0)->set_texture(0, nullptr);
    shirt->release();
    own->release();
}

}  // namespace
