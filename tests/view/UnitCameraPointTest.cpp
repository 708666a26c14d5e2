// Where the camera looks at a person: at the actors the view made for it
// (the body where it stands now, the head where its head hangs), and only
// without actors at the cell it stands on.
#include <gtest/gtest.h>

#include <cmath>

#include "PeopleFixture.h"
#include "engine/math/BoundBox.h"
#include "engine/math/Math3D.h"

namespace {

using UnitCameraPointTest = people_test::PeopleFixture;

constexpr float head_height = 50;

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

}  // namespace
