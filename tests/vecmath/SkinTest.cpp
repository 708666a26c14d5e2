// Bone influences and skin deformation, in every build.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Fixtures.h"
#include "MathBuild.h"

namespace {

class Skin : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        lib = std::make_unique<MathBuild>(GetParam());
        lib->init(&sv);
    }
    int add(int bone, float weight) {
        D3DVECTOR offset = {float(bone), 0, 0}, normal = {0, 0, 2};
        return lib->add_bone(&sv, bone, offset, normal, weight);
    }
    std::vector<float> weights() const {
        std::vector<float> w;
        for (int i = 0; i < sv.count; ++i) w.push_back(sv.influence[i].weight);
        return w;
    }
    std::unique_ptr<MathBuild> lib;
    SkinVertex sv;
};

TEST_P(Skin, InfluencesAreKeptHeaviestFirst) {
    EXPECT_EQ(add(1, 0.2f), 0);
    EXPECT_EQ(add(2, 0.5f), 0);
    EXPECT_EQ(add(3, 0.3f), 1);
    EXPECT_EQ(weights(), (std::vector<float>{0.5f, 0.3f, 0.2f}));
    EXPECT_EQ(sv.influence[2].bone, 1);

    // Equal weights keep the older influence first.
    EXPECT_EQ(add(4, 0.3f), 2);
    EXPECT_EQ(sv.influence[1].bone, 3);
    EXPECT_EQ(sv.influence[2].bone, 4);
}

TEST_P(Skin, AFifthInfluenceDropsTheLightestOrIsRefused) {
    for (float w : {0.4f, 0.3f, 0.2f, 0.1f}) add(int(w * 10), w);
    SkinVertex before = sv;
    EXPECT_EQ(add(9, 0.1f), -1);  // no heavier than all four
    EXPECT_EQ(std::memcmp(&before, &sv, sizeof sv), 0);

    EXPECT_EQ(add(7, 0.25f), 2);
    EXPECT_EQ(weights(), (std::vector<float>{0.4f, 0.3f, 0.25f, 0.2f}));
    EXPECT_EQ(add(8, 0.9f), 0);
    EXPECT_EQ(weights(), (std::vector<float>{0.9f, 0.4f, 0.3f, 0.25f}));

    lib->deinit(&sv);
    EXPECT_EQ(sv.count, 0);
}

TEST_P(Skin, NormalizeMakesTheWeightsSumToOne) {
    struct Case {
        std::vector<float> in, out;
    };
    const Case cases[] = {
        {{2, 2}, {0.5f, 0.5f}}, {{0, 0}, {0.5f, 0.5f}}, {{3, 1}, {0.75f, 0.25f}}, {{0.5f}, {1}}};
    for (const auto& c : cases) {
        lib->init(&sv);
        for (size_t i = 0; i < c.in.size(); ++i) add(int(i), c.in[i]);
        lib->normalize(&sv);
        EXPECT_EQ(weights(), c.out);
        // The first normal gets unit length; the others stay as they were.
        EXPECT_TRUE(near_vector(sv.influence[0].normal, 0, 0, 1, 1.5f / 4096));
        if (sv.count > 1) {
            EXPECT_TRUE(near_vector(sv.influence[1].normal, 0, 0, 2, 0));
        }
    }
    lib->init(&sv);
    lib->normalize(&sv);  // nothing to do
    EXPECT_EQ(sv.count, 0);
}

TEST_P(Skin, AssignmentCopiesTheWholeRecord) {
    add(1, 0.6f);
    add(2, 0.4f);
    SkinVertex copy;
    std::memset(static_cast<void*>(&copy), 0xAB, sizeof copy);
    lib->assign(&copy, sv);
    EXPECT_EQ(std::memcmp(&copy, &sv, offsetof(SkinVertex, influence) + 2 * sizeof(SkinInfluence)), 0);
}

// A vertex as a vertex buffer lays it out: position, normal, then data the
// deformation must not touch.
struct BufferVertex {
    D3DVECTOR position;
    D3DVECTOR normal;
    float u, v;
    uint32_t colour;
};

// A transform node: the bone matrix followed by other fields.
struct Node {
    D3DMATRIX matrix;
    float other[5];
};

TEST_P(Skin, DeformationByOneOrSeveralBones) {
    Node nodes[3] = {};
    nodes[0].matrix = translation(10, 0, 0);
    nodes[1].matrix = rotation_z(std::acos(-1.0f) / 2);
    nodes[2].matrix = translation(0, 0, -4);
    for (auto& n : nodes) std::fill(std::begin(n.other), std::end(n.other), 99.0f);

    SkinVertex skin[4] = {};
    // One influence of weight 0.25 still takes the full transform.
    skin[0].count = 1;
    skin[0].influence[0] = {1, {1, 0, 0}, {1, 0, 0}, 0.25f};
    // Two influences: the weighted sum of positions, the heaviest bone's normal.
    skin[1].count = 2;
    skin[1].influence[0] = {0, {1, 2, 3}, {0, 1, 0}, 0.75f};
    skin[1].influence[1] = {2, {1, 2, 3}, {1, 0, 0}, 0.25f};
    // No influence: the position is the origin.
    skin[2].count = 0;
    // Four influences.
    skin[3].count = 4;
    for (int k = 0; k < 4; ++k) skin[3].influence[k] = {k % 3, {0, 1, 0}, {0, 0, 1}, 0.25f};

    BufferVertex out[4];
    for (auto& v : out) v = {{-7, -7, -7}, {-7, -7, -7}, 0.125f, 0.875f, 0xCAFEF00Du};
    lib->skin_deform(4, &out[0].position, sizeof(BufferVertex), &out[0].normal, sizeof(BufferVertex), skin,
                     132, &nodes[0].matrix, sizeof(Node));

    EXPECT_TRUE(near_vector(out[0].position, 0, 1, 0, 1e-6f));
    EXPECT_TRUE(near_vector(out[0].normal, 0, 1, 0, 1e-6f));
    EXPECT_TRUE(near_vector(out[1].position, 0.75f * 11 + 0.25f * 1, 2, 0.75f * 3 + 0.25f * -1, 1e-5f));
    EXPECT_TRUE(near_vector(out[1].normal, 0, 1, 0, 0));
    EXPECT_TRUE(near_vector(out[2].position, 0, 0, 0, 0));
    // bones 0, 1, 2, 0: (10,1,0), (-1,0,0), (0,1,-4), (10,1,0), a quarter each
    EXPECT_TRUE(near_vector(out[3].position, 19.0f / 4, 3.0f / 4, -1, 1e-5f));
    EXPECT_TRUE(near_vector(out[3].normal, 0, 0, 1, 0));
    for (const auto& v : out) {
        EXPECT_EQ(v.u, 0.125f);
        EXPECT_EQ(v.v, 0.875f);
        EXPECT_EQ(v.colour, 0xCAFEF00Du);
    }
    for (const auto& n : nodes) EXPECT_EQ(n.other[4], 99.0f);
}

TEST_P(Skin, NormalsIntoAScratchVectorAndNothingForNoVertices) {
    D3DMATRIX bone = translation(1, 2, 3);
    SkinVertex skin[2] = {};
    for (auto& s : skin) {
        s.count = 1;
        s.influence[0] = {0, {0, 0, 0}, {0, 0, 1}, 1};
    }
    D3DVECTOR positions[2], scratch = {};
    lib->skin_deform(2, positions, 12, &scratch, 0, skin, 132, &bone, 64);
    EXPECT_TRUE(near_vector(positions[1], 1, 2, 3, 0));
    EXPECT_TRUE(near_vector(scratch, 0, 0, 1, 0));

    for (int count : {0, -1, -100}) {
        D3DVECTOR untouched[2] = {{5, 5, 5}, {5, 5, 5}};
        lib->skin_deform(count, untouched, 12, untouched, 12, skin, 132, &bone, 64);
        EXPECT_TRUE(near_vector(untouched[0], 5, 5, 5, 0)) << count;
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, Skin, ::testing::Values("MVX_X87.DLL", "MVX_SSE.DLL", "MVX_K3D.DLL"),
                         [](const auto& info) { return std::string(info.param).substr(4, 3); });

}  // namespace
