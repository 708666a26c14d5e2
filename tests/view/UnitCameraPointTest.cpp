// Where the camera looks at a person: at the actors the view made for it
// (the body where it stands now, the head where its head hangs; followed,
// the middle of the body), and only without actors at the cell it stands
// on.
#include <gtest/gtest.h>

#include <cmath>

#include "PeopleFixture.h"
#include "engine/math/BoundBox.h"
#include "engine/math/Math3D.h"
#include "engine/view/View3D.h"
#include "unit/UnitArray.h"

namespace {

using UnitCameraPointTest = people_test::PeopleFixture;

constexpr float head_height = 50;

// The fixture's view showing the storey the people stand on.
class ShownFloorView : public people_test::RoomsView {
  public:
    Floor* get_floor() const override { return floor; }
    Floor* floor = nullptr;
};

TEST_F(UnitCameraPointTest, TheCameraLooksAtTheBodyAndTheHeadWhereTheyAre) {
    view.create_unit_actors(&unit);
    TransformNode* head_bone = frame(unit.get_bone_index(Unit::bone_key_head));
    head_bone->local._43 = head_height;
    head_bone->set_changed();
    // Half-way between two cells: the body has moved on, its cell not yet.
    unit.pos_x = 40.5f;
    view.create_unit_actors(&unit);
    const Vector3 feet = body()->get_position();
    Vector3 cell{};
    unit.release_actors();
    ASSERT_TRUE(unit_camera_point(unit, 1, &cell)) << "without actors: the cell it stands on";
    ASSERT_GT(std::fabs(cell.x - feet.x), 1.0f) << "the fixture moves the body off its cell's point";
    view.create_unit_actors(&unit);
    head_bone = frame(unit.get_bone_index(Unit::bone_key_head));
    head_bone->local._43 = head_height;
    head_bone->set_changed();

    Vector3 p{};
    ASSERT_TRUE(unit_camera_point(unit, 1, &p));
    EXPECT_NEAR(p.x, feet.x, 1e-3) << "the body";
    EXPECT_NEAR(p.y, feet.y, 1e-3);
    EXPECT_NEAR(p.z, feet.z, 1e-3);

    ASSERT_NE(head(), nullptr);
    Sphere sphere{};
    head()->get_bounding_sphere(&sphere, true);
    ASSERT_TRUE(unit_camera_point(unit, 0, &p));
    EXPECT_NEAR(p.x, sphere.centre.x, 1e-3) << "the head actor's middle";
    EXPECT_NEAR(p.z, sphere.centre.z, 1e-3);
    EXPECT_NEAR(p.z, feet.z + head_height, 3.0f) << "up at the head, not at the feet";

    // Without its head actor, the head bone of the body.
    view.clear_actor_link(unit.actor2_id);
    ASSERT_EQ(head(), nullptr);
    ASSERT_TRUE(unit_camera_point(unit, 0, &p));
    Vector3 bone{};
    matrix_get_translation(&bone, head_bone->get_world_matrix());
    EXPECT_NEAR(p.x, bone.x, 1e-3);
    EXPECT_NEAR(p.z, feet.z + head_height, 1e-3);
}

TEST_F(UnitCameraPointTest, FollowingLooksAtTheMiddleOfTheBody) {
    ShownFloorView shown;
    shown.scene = view.scene;
    shown.sector = view.sector;
    shown.hall = view.hall;
    shown.floor = ground;
    shown.view = &main_view;
    Unit* u = unit_array.add(Unit::kind_none, false);
    u->type = Unit::type_chef;
    u->floor_id = ground->id;
    u->pos_x = 40.5f;  // the body off its cell's point
    u->pos_y = 48;
    u->look.body = 1;
    u->look.head = 1;
    shown.create_unit_actors(u);
    ASSERT_NE(u->get_body_actor(), nullptr);
    Sphere sphere{};
    u->get_body_actor()->get_bounding_sphere(&sphere, true);

    EXPECT_EQ(shown.camera_follow_unit(u->unit_number, 300, 0.5f), 1);
    const CameraSetting s = shown.get_camera_setting();
    EXPECT_NEAR(s.target.x, sphere.centre.x, 1e-3);
    EXPECT_NEAR(s.target.y, sphere.centre.y, 1e-3);
    EXPECT_NEAR(s.target.z, sphere.centre.z + 36, 1e-3);
    EXPECT_EQ(s.distance, 300.0f);

    u->release_actors();
    unit_array.clear();
    shown.view = nullptr;
}

}  // namespace
