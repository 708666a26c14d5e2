// Skins: growth, influences, bounds, deforming a mesh through its frames'
// world matrices, level skins.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/model/Skin.h"

TEST(SkinTest, GrowthInfluencesAndBounds) {
    Skin s;
    EXPECT_EQ(s.add_vertices(1), 0);
    EXPECT_EQ(s.get_capacity(), 33);
    EXPECT_EQ(s.add_vertices(32), 1);
    EXPECT_EQ(s.get_capacity(), 33);
    EXPECT_EQ(s.add_vertices(1), 33);
    EXPECT_EQ(s.get_capacity(), 33 + 1 + 32);
    EXPECT_EQ(s.get_vertex(0)->count, 0);

    s.add_bone(0, 3, {2, 0, 0}, {0, 0, 1}, 1.0f);
    s.add_bone(1, 0, {0, 1, 0}, {0, 0, 1}, 0.5f);
    s.add_bone(1, 2, {0, 1, 1}, {0, 0, 1}, 1.5f);
    s.add_bone(2, 9, {50, 0, 0}, {0, 0, 1}, 0.0f);  // no weight: left out of the bounds
    s.normalize(1);
    EXPECT_FLOAT_EQ(s.get_vertex(1)->influence[0].weight + s.get_vertex(1)->influence[1].weight, 1.0f);
    s.compute_bounds();
    EXPECT_FLOAT_EQ(s.get_radius(), 4.0f);  // 2 x log2(4)

    Skin root_only;
    root_only.add_vertices(2);
    root_only.add_bone(0, 0, {7, 0, 0}, {0, 0, 1}, 1.0f);
    root_only.compute_bounds();
    EXPECT_FLOAT_EQ(root_only.get_radius(), 0.0f);

    s.free_vertices();
    EXPECT_EQ(s.get_vertex_count(), 0);
    EXPECT_EQ(s.get_capacity(), 0);
}

// Frame 0 moved by x = 100, frame 1 turned a quarter about z and moved by y = 50.
TEST(SkinTest, DeformStepsThroughTheFramesAndKeepsOtherBytesWithoutNormals) {
    for (int kind : {1, 4}) {
        Plane mesh(kind, 0);
        mesh.create(0, 0, 0, 2);
        mesh.add_vertices(2);
        Vector3 move{100, 0, 0};
        matrix_translation(&mesh.get_frame(0)->local, &move);
        matrix_rotation_z(&mesh.get_frame(1)->local, 1.5707963f);
        mesh.get_frame(1)->local.m[3][1] = 50;
        mesh.get_frame(0)->set_changed();
        mesh.get_frame(1)->set_changed();
        int stride = 0;
        auto* bytes = static_cast<uint8_t*>(mesh.get_vertices(&stride));
        std::memset(bytes, 0xAB, size_t(stride) * 2);
        std::vector<uint8_t> before(bytes, bytes + stride * 2);

        Skin s;
        s.add_vertices(2);
        s.add_bone(0, 0, {1, 2, 3}, {0, 0, 1}, 1.0f);
        s.add_bone(1, 1, {1, 0, 0}, {1, 0, 0}, 1.0f);
        s.deform(&mesh);

        auto position = [&](int v) {
            Vector3 p;
            std::memcpy(&p, bytes + v * stride, sizeof p);
            return p;
        };
        EXPECT_NEAR(position(0).x, 101, 1e-4) << kind;
        EXPECT_NEAR(position(0).y, 2, 1e-4) << kind;
        // Bone 1's matrix is frame 1's, one transform node further on.
        EXPECT_NEAR(position(1).x, 0, 1e-4) << kind;
        EXPECT_NEAR(position(1).y, 51, 1e-4) << kind;
        EXPECT_EQ(mesh.vertices_changed, 1);
        EXPECT_TRUE(mesh.get_changed() & 2);
        if (kind == 4) {
            for (int v = 0; v < 2; ++v)
                for (int i = 12; i < stride; ++i) EXPECT_EQ(bytes[v * stride + i], before[size_t(v * stride + i)]);
        } else {
            Vector3 n;
            std::memcpy(&n, bytes + stride + 12, sizeof n);
            EXPECT_NEAR(n.y, 1, 1e-4);
        }
    }
}

TEST(SkinTest, LevelSkinsKnowTheirParent) {
    Skin main;
    Skin* one = main.set_lod(1, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->get_parent(), &main);
    Skin* given = new Skin;
    EXPECT_EQ(main.set_lod(1, given), given);
    EXPECT_EQ(main.get_lod(1), given);
    EXPECT_EQ(given->get_parent(), &main);
    EXPECT_EQ(main.set_lod(5, nullptr), nullptr);
    EXPECT_EQ(main.get_lod(0), nullptr);
    main.set_lod_count(1);
    main.deinit();
    EXPECT_EQ(main.get_lod(1), nullptr);
    EXPECT_EQ(main.get_lod_count(), 0);
}
