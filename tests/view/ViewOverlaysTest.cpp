// One-frame marks in the scene's temporary mesh: the mesh made on first
// use, device colour order, cell marks by corners in either order and
// through a storey's matrix, one shared material, the box's faces, the beam,
// box outlines as lines and overlay quads without a texture.
#include <gtest/gtest.h>

#include "city/City.h"
#include "city/CityArray.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "interior/Floor.h"
#include "view/city/CityView.h"

namespace {

class ViewOverlaysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view.city_id = city_array.add_city(8, 8, 0);
        ASSERT_NE(scene(), nullptr);
    }
    void TearDown() override {
        view.city_id = 0;
        city_array.deinit();
    }
    Scene* scene() { return view.get_scene(); }
    Plane* plane() { return scene()->get_temp_plane(); }
    const Vertex24* vertices() { return static_cast<const Vertex24*>(plane()->get_vertices()); }

    CityView view;
};

constexpr Color valid{0, 255, 0, 136};

TEST_F(ViewOverlaysTest, TheTemporaryMeshIsMadeOnFirstUseAndFreedByTheScene) {
    EXPECT_EQ(plane(), nullptr);
    view.draw_cell_mark(1, 2, 1, 2, valid, nullptr, 0);
    ASSERT_NE(plane(), nullptr);
    EXPECT_EQ(plane()->get_vertex_kind(), 4);
    EXPECT_EQ(plane()->get_buffer_mode(), 1) << "drawn from its own arrays each frame";
    EXPECT_EQ(plane()->get_vertex_count(), 4);
    EXPECT_EQ(plane()->get_primitive_count(), 2);
    // (0, 255, 0, 136) stored blue, green, red, alpha.
    EXPECT_EQ(vertices()[0].colour, 0x8800FF00u);
    scene()->free_temp_plane();
    EXPECT_EQ(plane(), nullptr);

    CityView no_city;
    no_city.draw_cell_mark(0, 0, 0, 0, valid, nullptr, 0);  // no scene: nothing
    EXPECT_EQ(no_city.get_overlay_plane(), nullptr);
}

TEST_F(ViewOverlaysTest, CellMarksCoverTheCellsWhicheverCornerComesFirst) {
    const auto corners = [&] {
        std::vector<Vector3> out;
        for (int i = 0; i < plane()->get_vertex_count(); ++i) out.push_back(vertices()[i].position);
        scene()->free_temp_plane();
        return out;
    };
    view.draw_cell_mark(1, 2, 3, 4, valid, nullptr, 0);
    const auto forward = corners();
    view.draw_cell_mark(3, 4, 1, 2, valid, nullptr, 0);
    const auto backward = corners();
    ASSERT_EQ(forward.size(), 4u);
    ASSERT_EQ(backward.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(forward[i].x, backward[i].x);
        EXPECT_FLOAT_EQ(forward[i].y, backward[i].y);
    }
    // City tiles of 256 units; the first corner has the larger x and y; z 1
    // for height 0.
    EXPECT_FLOAT_EQ(forward[0].x, 1024);
    EXPECT_FLOAT_EQ(forward[0].y, 1280);
    EXPECT_FLOAT_EQ(forward[3].x, 256);
    EXPECT_FLOAT_EQ(forward[3].y, 512);
    EXPECT_FLOAT_EQ(forward[0].z, 1);

    // On a storey: cells of 16 units through its matrix (raised and moved).
    Floor floor;
    for (int i = 0; i < 16; ++i) floor.matrix[i] = i % 5 == 0 ? 1.0f : 0.0f;
    floor.matrix[12] = 100, floor.matrix[14] = 320;
    view.draw_cell_mark(0, 0, 1, 0, valid, &floor, 0);
    const auto raised = corners();
    EXPECT_FLOAT_EQ(raised[0].x, 132);
    EXPECT_FLOAT_EQ(raised[0].y, 16);
    EXPECT_FLOAT_EQ(raised[0].z, 321);
    EXPECT_FLOAT_EQ(raised[3].x, 100);
}

TEST_F(ViewOverlaysTest, MarkersShareOneMaterialAndABoxHasAColourPerFace) {
    const Color faces[6] = {{255, 170, 51, 102}, {34, 153, 68, 102},  {255, 170, 51, 102},
                            {34, 153, 68, 102},  {187, 34, 102, 102}, {187, 34, 102, 102}};
    BoundBox box;
    box.min = Vector3{0, 0, 0};
    box.max = Vector3{10, 20, 30};
    view.add_mark_box(box, faces);
    view.add_mark_triangle(Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}, valid);
    ASSERT_EQ(plane()->get_vertex_count(), 24 + 3);
    EXPECT_EQ(plane()->get_primitive_count(), 12 + 1);
    EXPECT_EQ(plane()->get_material_count(), 1) << "two markers, one material";
    const Material& m = *plane()->get_material(0);
    EXPECT_EQ(m.texture_mode, 1);
    EXPECT_EQ(m.render_mode, 6);
    EXPECT_EQ(m.filter_mode, 0);
    EXPECT_EQ(m.pass, 2);
    // Face 1 (x = high) starts at vertex 4: (x1, y0, z1) in (34, 153, 68).
    EXPECT_FLOAT_EQ(vertices()[4].position.x, 10);
    EXPECT_FLOAT_EQ(vertices()[4].position.y, 0);
    EXPECT_FLOAT_EQ(vertices()[4].position.z, 30);
    EXPECT_EQ(vertices()[4].colour, 0x66229944u);
    // The top face's last vertex (x1, y1, z1) with (1, 1).
    EXPECT_FLOAT_EQ(vertices()[19].position.y, 20);
    EXPECT_FLOAT_EQ(vertices()[19].uv[0], 1);

    // An overlay quad uses a material of its own kind (render mode 7).
    view.add_overlay_quad(0, 0, 1, 1, valid, 5, nullptr, -1, -1, -1, -1);
    EXPECT_EQ(plane()->get_material_count(), 2);
    EXPECT_EQ(plane()->get_material(1)->render_mode, 7);
    EXPECT_FLOAT_EQ(vertices()[27 + 3].uv[0], 1) << "no texture: (0, 0) to (1, 1)";
}

TEST_F(ViewOverlaysTest, TheBeamIsAnOpenTubeWithAHueSweep) {
    view.add_mark_beam(100, 200, 50);
    ASSERT_EQ(plane()->get_vertex_count(), 42);
    EXPECT_EQ(plane()->get_primitive_count(), 40);
    const Vertex24* v = vertices();
    EXPECT_FLOAT_EQ(v[0].position.x, 150);
    EXPECT_FLOAT_EQ(v[0].position.z, 3000);
    EXPECT_FLOAT_EQ(v[21].position.z, -500);
    EXPECT_NEAR(v[20].position.x, 150, 1e-3) << "the ring closes";
    EXPECT_EQ(v[0].colour, 0x8844FF00u);
    EXPECT_EQ(v[20].colour, 0x8844FFFFu);
    EXPECT_EQ(v[31].colour & 0xFF, uint32_t(255 * 10 / 20));
    EXPECT_FLOAT_EQ(v[21].uv[1], 0);
    EXPECT_FLOAT_EQ(v[5].uv[1], 1);
}

TEST_F(ViewOverlaysTest, ABoxOutlineIsTwelveLines) {
    BoundBox box;
    box.min = Vector3{0, 0, 0};
    box.max = Vector3{1, 1, 1};
    view.add_box_outline(box, valid);
    EXPECT_EQ(plane()->get_vertex_count(), 24);
    EXPECT_EQ(plane()->get_primitive_count(), 12);
    EXPECT_TRUE(plane()->has_lines_or_points());
}

}  // namespace
