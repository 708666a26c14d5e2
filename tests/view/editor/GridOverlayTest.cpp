// The cell-kind grid of a floor: a floor of one kind is one quad, a kind-0
// floor none, mixed kinds split into like rectangles with their colours and
// texture coordinates in cell units; the grid material; and markers only
// for points on screen.
#include <gtest/gtest.h>

#include "../ViewFixture.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformNode.h"
#include "interior/Floor.h"
#include "view/Curve.h"

namespace {

struct GridOverlayTest : ::testing::Test {
    void SetUp() override { plane.create(0, 0, 0, 1); }
    const Vertex24* vertices() const { return static_cast<const Vertex24*>(plane.get_vertices()); }
    // The colour of each quad, in order.
    std::vector<uint32_t> colours() const {
        std::vector<uint32_t> out;
        for (int i = 0; i < plane.get_vertex_count(); i += 4) out.push_back(vertices()[i].colour);
        return out;
    }
    Floor floor;
    Plane plane{4, 1};
    viewtest::SceneView view;
};

TEST_F(GridOverlayTest, AFloorOfOneKindIsOneQuadAndAKindZeroFloorNone) {
    floor.create_grid(150, 150);  // new cells are OPEN
    view.set_grid_texture(floor, plane);
    ASSERT_EQ(plane.get_vertex_count(), 4);
    EXPECT_EQ(plane.get_primitive_count(), 2);
    const Vertex24* v = vertices();
    EXPECT_FLOAT_EQ(v[0].position.x, 0);
    EXPECT_FLOAT_EQ(v[3].position.x, 150 * 16);
    EXPECT_FLOAT_EQ(v[3].position.y, 150 * 16);
    // u along y, v along x, one repeat a cell.
    EXPECT_FLOAT_EQ(v[1].uv[0], 0);
    EXPECT_FLOAT_EQ(v[1].uv[1], 150);
    EXPECT_FLOAT_EQ(v[2].uv[0], 150);
    EXPECT_FLOAT_EQ(v[2].uv[1], 0);
    EXPECT_EQ(v[0].colour, 0x88202020u);
    ASSERT_EQ(plane.get_material_count(), 1);
    const Material* m = plane.get_material(0);
    EXPECT_EQ(m->render_mode, 5);
    EXPECT_EQ(m->pass, 2);
    EXPECT_EQ(m->texture_mode, 0x20010);

    Plane empty{4, 1};
    empty.create(0, 0, 0, 1);
    floor.set_cell_kind(0, 0, 149, 149, cell::AIR);
    view.set_grid_texture(floor, empty);
    EXPECT_EQ(empty.get_vertex_count(), 0);
}

TEST_F(GridOverlayTest, MixedKindsSplitIntoLikeRectanglesWithTheKindsColours) {
    floor.create_grid(4, 4);
    floor.set_cell_kind(0, 0, 1, 1, cell::WALL_NOT_SHARE);  // the first quarter
    floor.set_cell_kind(2, 2, 3, 3, cell::AIR);             // the last: nothing
    floor.set_cell_kind(3, 0, 3, 0, cell::DOOR);            // one cell of the third quarter
    view.set_grid_texture(floor, plane);
    // Quarters (x1..mx, y1..my), (x1..mx, my+1..y2), (mx+1..x2, y1..my) split
    // again into its cells, (mx+1..x2, my+1..y2) empty.
    const std::vector<uint32_t> expected = {0x8800FFFFu, 0x88202020u, 0x88202020u,
                                            0x88202020u, 0x88FF0000u, 0x88202020u};
    EXPECT_EQ(colours(), expected);
    EXPECT_FLOAT_EQ(vertices()[0].position.x, 0);
    EXPECT_FLOAT_EQ(vertices()[3].position.x, 32);
    EXPECT_FLOAT_EQ(vertices()[3].position.y, 32);

    // A rectangle reaching past the grid covers only its cells.
    Plane past{4, 1};
    past.create(0, 0, 0, 1);
    floor.set_cell_kind(0, 0, 3, 3, cell::STAIR);
    view.add_grid_cells(floor, past, -2, -2, 9, 9, 0);
    ASSERT_EQ(past.get_vertex_count(), 4);
    const auto* v = static_cast<const Vertex24*>(past.get_vertices());
    EXPECT_FLOAT_EQ(v[0].position.x, 0);
    EXPECT_FLOAT_EQ(v[3].position.x, 64);
}

TEST(Marker, APointBehindTheCameraOrOffScreenGivesNone) {
    View3D camera;
    viewtest::aim_view(camera, 640, 480, Vector3{0, 0, 0}, 500, 0, 0.5f);
    viewtest::SceneView view;
    view.view = &camera;
    int out[3] = {7, 7, 7};
    EXPECT_TRUE(view.draw_marker(out, Vector3{0, 0, 0}, Color().set(0, 255, 0, 255), 3, 3));
    EXPECT_EQ(out[2], 3);
    EXPECT_NEAR(out[0], 320, 2);
    // A point a little behind the eye, along the camera's view axis.
    const Matrix* m = camera.get_camera_node()->get_world_matrix();
    const Vector3 behind{m->_41 - 50 * m->_31, m->_42 - 50 * m->_32, m->_43 - 50 * m->_33};
    EXPECT_FALSE(view.draw_marker(out, behind, Color().set(0, 255, 0, 255), BaseView::no_number, 3));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], -1);
    camera.deinit();
}

}  // namespace

namespace {

// The overlay lines' colours in the scene's temporary mesh, two vertices each.
std::vector<uint32_t> line_colours(const Scene& scene) {
    std::vector<uint32_t> out;
    const Plane* p = scene.get_temp_plane();
    if (!p) return out;
    const auto* v = static_cast<const Vertex24*>(p->get_vertices());
    for (int i = 0; i + 1 < p->get_vertex_count(); i += 2) out.push_back(v[i].colour);
    return out;
}

TEST(CurveOverlay, ABezierCurveIsTenSegmentsAfterItsRedControlPolygonAndNothingOutOfView) {
    View3D camera;
    viewtest::aim_view(camera, 640, 480, Vector3{0, 0, 0}, 800, 0, 1.0f);
    Scene scene;
    scene.init();
    viewtest::SceneView view;
    view.view = &camera;
    view.scene = &scene;
    const Color blue = Color().set(0, 0, 255, 255);

    BezierCurve b;
    b.set(Vector3{-100, 0, 0}, Vector3{-50, 80, 0}, Vector3{50, 80, 0}, Vector3{100, 0, 0});
    EXPECT_NE(view.draw_curve_overlay(&b, blue, true), 0);
    std::vector<uint32_t> lines = line_colours(scene);
    ASSERT_EQ(lines.size(), 13u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[size_t(i)], 0xFFFF0000u) << "the control polygon in red";
    for (size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i], 0xFF0000FFu);
    const auto* v = static_cast<const Vertex24*>(scene.get_temp_plane()->get_vertices());
    EXPECT_FLOAT_EQ(v[6].position.x, -100) << "the curve starts at its start";
    EXPECT_NEAR(v[25].position.x, 100, 0.01f) << "and the last segment ends at its end";
    scene.free_temp_plane();

    LineCurve line;
    line.set(Vector3{-10, 0, 0}, Vector3{10, 0, 0});
    EXPECT_NE(view.draw_curve_overlay(&line, blue, false), 0);
    EXPECT_EQ(line_colours(scene).size(), 1u);
    scene.free_temp_plane();

    LineCurve away;
    away.set(Vector3{50000, 50000, 0}, Vector3{50010, 50000, 0});
    EXPECT_EQ(view.draw_curve_overlay(&away, blue, true), 0);
    EXPECT_EQ(scene.get_temp_plane(), nullptr);
    scene.deinit();
    camera.deinit();
}

}  // namespace
