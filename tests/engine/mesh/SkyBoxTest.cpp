// The sky box's two forms: the cube with its cube-map coordinates and the
// faces chosen by mask.
#include <gtest/gtest.h>

#include "engine/mesh/SkyBox.h"

namespace {

struct SkyVertex {
    float x, y, z;
    uint32_t colour;
    float u, v, w;
};

const SkyVertex* vertices(SkyBox& box) {
    return static_cast<const SkyVertex*>(box.get_vertices());
}

TEST(SkyBoxTest, CubeFormCoordinatesAreMinusYZX) {
    SkyBox box(1, 1);
    box.set_cube(true);
    EXPECT_EQ(box.get_vertex_kind(), 3);
    box.build(10, 2, 0);
    ASSERT_EQ(box.get_vertex_count(), 8);
    ASSERT_EQ(box.get_primitive_count(), 12);
    const float expected[8][6] = {{-10, 10, 10, -10, 10, -10}, {10, 10, 10, -10, 10, 10},
                                  {-10, -10, 10, 10, 10, -10}, {10, -10, 10, 10, 10, 10},
                                  {10, 10, -10, -10, -10, 10}, {-10, 10, -10, -10, -10, -10},
                                  {10, -10, -10, 10, -10, 10}, {-10, -10, -10, 10, -10, -10}};
    const SkyVertex* v = vertices(box);
    for (int i = 0; i < 8; ++i) {
        const float got[6] = {v[i].x, v[i].y, v[i].z, v[i].u, v[i].v, v[i].w};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], expected[i][k]) << i << " " << k;
        EXPECT_EQ(v[i].colour, 0xFFFFFFFFu);
    }
    const uint16_t* idx = box.get_indices();
    EXPECT_EQ(idx[0], 1);
    EXPECT_EQ(idx[1], 4);
    EXPECT_EQ(idx[2], 3);
    EXPECT_EQ(idx[33], 6);
    EXPECT_EQ(idx[35], 7);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(box.get_primitive_materials()[i], 2);
}

TEST(SkyBoxTest, FaceFormByMask) {
    SkyBox none(3, 1);
    none.set_cube(false);
    none.build(5, 0, 0);
    EXPECT_EQ(none.get_vertex_count(), 0);
    EXPECT_EQ(none.get_primitive_count(), 0);

    SkyBox box(3, 1);
    box.set_cube(false);
    box.build(5, 3, 0x24);
    ASSERT_EQ(box.get_vertex_count(), 8);
    ASSERT_EQ(box.get_primitive_count(), 4);
    const SkyVertex* v = vertices(box);
    // Face 2 (+y) first, then face 5 (-z).
    EXPECT_EQ(v[0].x, -5);
    EXPECT_EQ(v[0].y, 5);
    EXPECT_EQ(v[0].z, 5);
    EXPECT_EQ(v[3].x, 5);
    EXPECT_EQ(v[3].z, -5);
    EXPECT_EQ(v[4].x, 5);
    EXPECT_EQ(v[4].y, 5);
    EXPECT_EQ(v[4].z, -5);
    EXPECT_EQ(v[7].x, -5);
    EXPECT_EQ(v[7].y, -5);
    const float uv[4][3] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(v[4 + c].u, uv[c][0]);
        EXPECT_EQ(v[4 + c].v, uv[c][1]);
        EXPECT_EQ(v[4 + c].w, uv[c][2]);
    }
    const uint16_t* m = box.get_primitive_materials();
    EXPECT_EQ(m[0], 3);
    EXPECT_EQ(m[1], 3);
    EXPECT_EQ(m[2], 4);
    EXPECT_EQ(m[3], 4);
    const uint16_t* idx = box.get_indices();
    const uint16_t expected[12] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(idx[i], expected[i]);
}

}  // namespace
