// What a unit gives its body actor: the attach bones by key with the
// UNITMDL fallback, a held actor hung from a bone, the head turn on the
// posed head bone, the used-item list and its four entries, the chair's
// slide while its user sits down, and labels only for the shown storey.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "WalkFixture.h"
#include "core/data/GamePlayRes.h"
#include "core/values/Color.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/BoneTree.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "game/tables/CameraConstants.h"
#include "ui/Font.h"
#include "unit/UnitPose.h"
#include "view/city/CityView.h"
#include "writers/ModelWriters.h"

namespace {

using namespace walk_test;

// A body actor of the unit whose model has the bones given, one mesh frame
// for each.
class BodyActor {
  public:
    BodyActor(Unit& u, const std::vector<writers::Am3Bone>& bones) {
        bone_name_table.build_standard();
        auto* mesh = new Plane(0, 0);
        mesh->create(0, 0, 0, int(bones.size()));
        const float bounds[4] = {0, 0, 0, 1};
        def.create_from_plane(mesh, bounds);
        BoneTree tree;
        const auto bytes = writers::make_am3(bones);
        tree.read_bytes(bytes.data(), bytes.size(), "body.AM3");
        def.get_model()->copy_bones(tree);
        u.actor_id = BaseView::actor_list.add(&def, false);
        body = BaseView::actor_list.get(u.actor_id);
        body->set_owner(BaseView::kind_unit_body, &u);
    }
    ~BodyActor() { BaseView::actor_list.deinit(); }
    ActorDef def;
    Actor* body = nullptr;
};

const std::vector<writers::Am3Bone> named_bones = {
    {0, "root", {1}},        {1, "bip01", {2, 3, 4}}, {2, "bip01 head", {}}, {3, "bip01 L Hand", {}},
    {4, "bip01 R Hand", {}}, {5, "bip01 Spine", {}},  {6, "tail", {}},       {7, "ear", {}},
    {8, "nose", {}},         {9, "chin", {}},
};
const std::vector<writers::Am3Bone> unnamed_bones = {
    {0, "root", {1}},
    {1, "spine", {}},
    {2, "neck", {}},
};

class UnitPose : public WalkFixture {
  protected:
    void SetUp() override {
        WalkFixture::SetUp();
        cust_head_body = 7;
        cust_left_head_body = 8;
        cust_right_head_body = 9;
        u.setup(Unit::type_customer, ground->id, 5, 5, {}, 0, 0);
    }
    void TearDown() override {
        u.release();
        WalkFixture::TearDown();
    }
    Unit u;
};

TEST_F(UnitPose, TheBoneTableByKeyWithTheUnitmdlFallback) {
    struct Case {
        const char* name;
        const std::vector<writers::Am3Bone>* bones;
        int16_t head, left, right, fourth;
    };
    const Case cases[] = {
        {"the model names its attach points", &named_bones, 2, 3, 4, 1},
        {"none named: the UNITMDL bones and bone 0", &unnamed_bones, 7, 8, 9, 0},
        {"no body actor yet: the defaults", nullptr, 7, 8, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(u.bone_table, 0, sizeof u.bone_table);
        u.bone_table_ready = 0;
        u.actor_id = 0;
        std::optional<BodyActor> body;
        if (c.bones) body.emplace(u, *c.bones);
        EXPECT_EQ(u.get_bone_index(Unit::bone_key_head), c.head);
        EXPECT_EQ(u.get_bone_index(Unit::bone_key_left_hand), c.left);
        EXPECT_EQ(u.get_bone_index(Unit::bone_key_right_hand), c.right);
        EXPECT_EQ(u.get_bone_index(Unit::bone_key_fourth), c.fourth);
        EXPECT_EQ(u.get_bone_index(5), 0) << "a key not in the table: the root bone";
        EXPECT_EQ(u.bone_table_ready, c.bones ? 1 : 0) << "filled once the body is there";
        for (int i = 8; i < 2 * Unit::bone_entries; ++i)
            EXPECT_EQ(u.bone_table[i], 0) << "entries 4-10 stay zero";
    }
}

TEST_F(UnitPose, AHeldActorHangsFromTheHandBoneAtItsOffset) {
    Actor held;
    EXPECT_EQ(u.attach_to_bone(held, Unit::bone_key_left_hand, nullptr), 0) << "no body";
    BodyActor body(u, named_bones);
    const int id = BaseView::actor_list.add(nullptr, false);
    Actor* item = BaseView::actor_list.get(id);
    const float offset[3] = {1, 2, 3};
    ASSERT_EQ(u.attach_to_bone(*item, Unit::bone_key_left_hand, offset), 1);
    EXPECT_EQ(item->get_node()->get_parent(), body.body->get_mesh()->get_frame(3));
    EXPECT_FLOAT_EQ(item->get_node()->local._41, 1);
    EXPECT_FLOAT_EQ(item->get_node()->local._43, 3);
    EXPECT_TRUE(item->get_node()->is_changed());
}

TEST_F(UnitPose, TheHeadTurnRotatesThePosedHeadBone) {
    BodyActor body(u, named_bones);
    TransformNode* head = body.body->get_mesh()->get_frame(2);
    matrix_identity(&head->local);
    head->local._41 = 5;
    u.apply_head_turn(*body.body);
    EXPECT_FLOAT_EQ(head->local._11, 1) << "no turn: untouched";
    u.head_rot[2] = 0.5f;
    u.apply_head_turn(*body.body);
    EXPECT_NEAR(head->local._11, std::cos(0.5f), 1e-6);
    EXPECT_NEAR(std::fabs(head->local._12), std::sin(0.5f), 1e-6);
    EXPECT_FLOAT_EQ(head->local._41, 5) << "the bone stays where it is";
}

TEST_F(UnitPose, TheUsedItemListHoldsFourLiveItems) {
    std::vector<int32_t> items;
    for (int i = 0; i < 5; ++i) items.push_back(ground->add_item(chair, 0, 2 + 2 * i, 2, 0, 0));
    sys.now = 12345;
    for (int i = 0; i < 5; ++i) u.add_used_item(items[size_t(i)], int16_t(20 + i));
    EXPECT_EQ(u.count_used_items(), 4);
    EXPECT_EQ(u.get_used_item(4)->item_id, items[3]) << "a fifth item is ignored";
    EXPECT_EQ(u.get_used_item(1)->item_action, 20);
    EXPECT_EQ(u.get_used_item(1)->start_time, 12345u);
    EXPECT_EQ(u.get_used_item(0), nullptr);
    EXPECT_EQ(u.get_used_item(5), nullptr);

    // A deleted item no longer counts; the next use takes its entry and the
    // live ones stay.
    ground->remove_item_by_id(items[0], 0);
    EXPECT_EQ(u.count_used_items(), 3);
    u.add_used_item(items[4], 99);
    EXPECT_EQ(u.count_used_items(), 4);
    EXPECT_EQ(u.get_used_item(1)->item_id, items[4]);
    EXPECT_EQ(u.get_used_item(4)->item_id, items[3]);
    u.clear_used_items();
    EXPECT_EQ(u.count_used_items(), 0);
}

TEST(UnitSeatSlide, TheChairSlidesBackWhileItsUserSitsDown) {
    struct Case {
        int16_t action;
        float fraction;
        bool moves;
        float x, y, angle;
    };
    const Case cases[] = {
        {22, 0.5f, true, -3.6215f, 5.89f, 4.75f},
        {22, 0, true, 0, 0, 0},
        {23, 0.3f, true, -7.243f, 11.78f, 9.5f},
        {24, 0.25f, true, -5.43225f, 8.835f, 7.125f},
        {34, 1, true, -7.243f, 11.78f, 3.325f},
        {36, 0.5f, true, -3.6215f, 5.89f, 1.6625f},
        {30, 0.5f, false, 0, 0, 0},
        {35, 0.5f, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        SeatSlide s;
        ASSERT_EQ(seat_slide_at(c.action, c.fraction, s), c.moves);
        if (!c.moves) continue;
        EXPECT_NEAR(s.x, c.x, 1e-4);
        EXPECT_NEAR(s.y, c.y, 1e-4);
        EXPECT_NEAR(s.angle, c.angle, 1e-4);
    }
    // The offset in the seat's own frame, and the base point 8 units to the
    // seat's front.
    struct Turned {
        uint8_t facing;
        float x, y, base_x, base_y;
    };
    for (const Turned& t : {Turned{0, 101, 202, 100, 192}, Turned{2, 98, 201, 108, 200},
                            Turned{4, 99, 198, 100, 208}, Turned{6, 102, 199, 92, 200}}) {
        SCOPED_TRACE(int(t.facing));
        float x = 100, y = 200;
        seat_slide_point(t.facing, 1, 2, x, y);
        EXPECT_FLOAT_EQ(x, t.x);
        EXPECT_FLOAT_EQ(y, t.y);
        x = 100, y = 200;
        seat_base_point(t.facing, x, y);
        EXPECT_FLOAT_EQ(x, t.base_x);
        EXPECT_FLOAT_EQ(y, t.base_y);
    }
}

TEST_F(UnitPose, TheChairsActorFollowsTheSlideOfItsUser) {
    Item* seat = item_array.get(chair_id);
    const int id = BaseView::actor_list.add(nullptr, false);
    Actor* a = BaseView::actor_list.get(id);
    a->set_owner(BaseView::kind_item, seat);
    a->set_position_xyz(1, 2, 3);
    EXPECT_EQ(u.pose_used_item_actor(nullptr), 0);
    EXPECT_EQ(u.pose_used_item_actor(a), 0) << "not in use";
    u.add_used_item(chair_id, 22);
    u.anim_action_id = 30;
    EXPECT_EQ(u.pose_used_item_actor(a), 1);
    EXPECT_FLOAT_EQ(a->get_position().x, 1) << "not moved while the user sits";
    // Action 23 holds the whole slide; the chair (1 x 1, facing 0) stands
    // 8 units to its front from its centre.
    u.anim_action_id = 23;
    EXPECT_EQ(u.pose_used_item_actor(a), 1);
    Matrix fm;
    std::memcpy(&fm, ground->matrix, sizeof fm);
    Vector3 expected{float(seat->x1) * 16 + 8 - 7.243f, float(seat->y1) * 16 + 8 - 8 + 11.78f, 0};
    point_transform(expected, fm);
    EXPECT_NEAR(a->get_position().x, expected.x, 1e-3);
    EXPECT_NEAR(a->get_position().y, expected.y, 1e-3);
    EXPECT_FLOAT_EQ(a->get_position().z, 3) << "its height kept";
    const Matrix m = a->get_world_matrix();
    EXPECT_NEAR(std::atan2(std::fabs(m._12), m._11), 9.5f * 3.14159265f / 180, 1e-4)
        << "turned by 9.5 degrees";
    BaseView::actor_list.deinit();
}

TEST_F(UnitPose, LabelsShowOnlyForTheShownStorey) {
    static const char text[] =
        "{CITYV_3D}\r\n[nearclip]10\r\n[far_clip]14000\r\n[eearclip]5\r\n[ear_clip]30000\r\n";
    if (!game_play_res.find_category("CITYV_3D")) game_play_res.parse_text(text, uint32_t(std::strlen(text)));
    load_city_clip_values();
    Firm* tall = add_firm(8, 3, 0, building_test::rest_3x2, 2, 1, 0);
    Unit guest;
    guest.setup(Unit::type_customer, tall->get_floor(1)->id, 2, 2, {}, 0, 0);
    ASSERT_EQ(guest.get_firm(), tall);
    struct Case {
        const char* name;
        int8_t view_mode;
        Firm* shown;
        int16_t storey;
        bool shown_here;
    };
    const Case cases[] = {
        {"its storey in the city view", 3, tall, 1, true},
        {"the same storey in another view", 4, tall, 1, false},
        {"another restaurant", 3, firm, 1, false},
        {"another storey of its restaurant", 3, tall, 2, false},
    };
    Font font;
    const Color white = Color().set(255, 255, 255, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city_view.enter_firm_floor(c.shown->id, c.storey);
        sys.view_mode = c.view_mode;
        EXPECT_EQ(guest.is_floor_shown(), c.shown_here);
        if (!c.shown_here) {
            EXPECT_FALSE(guest.draw_label(&font, "Guest", white, nullptr, nullptr, 0, true));
        }
    }
    // Shown, but nothing to draw: no font, no text, no body to hang it on.
    city_view.enter_firm_floor(tall->id, 1);
    sys.view_mode = 3;
    EXPECT_FALSE(guest.draw_label(nullptr, "Guest", white, nullptr, nullptr, 0, true));
    EXPECT_FALSE(guest.draw_label(&font, nullptr, white, nullptr, nullptr, 0, true));
    EXPECT_FALSE(guest.draw_label(&font, "Guest", white, nullptr, nullptr, 0, true));
    // Outside restaurants only the place view shows people.
    Unit visitor;
    for (const int8_t mode : {3, 4, 5}) {
        sys.view_mode = mode;
        EXPECT_EQ(visitor.is_floor_shown(), mode != 3) << int(mode);
    }
    guest.release();
    sys.view_mode = 0;
    city_view = CityView();
}

}  // namespace
