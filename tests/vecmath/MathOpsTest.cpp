// The operations every build computes alike, within its precision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "Fixtures.h"
#include "MathBuild.h"

namespace {

class EveryBuild : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { lib = std::make_unique<MathBuild>(GetParam()); }
    std::unique_ptr<MathBuild> lib;
};

TEST_P(EveryBuild, TheFirstOperandOfAProductIsAppliedFirst) {
    D3DMATRIX t = translation(1, 0, 0), r = rotation_z(std::acos(-1.0f) / 2), out;
    lib->matrix_multiply(out, t, r);
    D3DVECTOR origin = {0, 0, 0}, p;
    EXPECT_TRUE(near_vector(lib->point_transform(p, origin, out), 0, 1, 0, 1e-6f));

    // The in-place form gives the same product.
    lib->matrix_multiply_in_place(t, r);
    EXPECT_EQ(std::memcmp(&t, &out, sizeof t), 0);
}

TEST_P(EveryBuild, TranslationAfterAMatrixAddsToThePoint) {
    D3DMATRIX m = general_affine(), moved = m;
    D3DVECTOR t = {0.5f, -4.0f, 2.25f}, v = {1.5f, 2.0f, -3.0f}, p, q;
    lib->matrix_multiply_translation(moved, t);
    lib->point_transform(p, v, moved);
    lib->point_transform(q, v, m);
    EXPECT_TRUE(near_vector(p, q.x + t.x, q.y + t.y, q.z + t.z, 1e-5f));
}

TEST_P(EveryBuild, DirectionsIgnoreTheTranslationRow) {
    D3DMATRIX m = translation(5, 6, 7);
    D3DVECTOR v = {1, 0, 0}, out;
    EXPECT_TRUE(near_vector(lib->vector_transform(out, v, m), 1, 0, 0, 0));
    EXPECT_TRUE(near_vector(lib->vector_transform_in_place(v, m), 1, 0, 0, 0));

    D3DMATRIX g = general_affine();
    D3DVECTOR d = {1, 2, 3};
    lib->vector_transform(out, d, g);
    EXPECT_TRUE(near_vector(out, 0.8f - 0.8f + 0.75f, 0.3f + 2.2f - 1.8f, -0.2f + 1.0f + 2.7f, 1e-6f));
}

TEST_P(EveryBuild, LengthsProductsAndCrossProduct) {
    D3DVECTOR v = {3, 4, 0};
    EXPECT_NEAR(lib->length(v), 5.0f, 5e-6f);
    EXPECT_EQ(lib->length_sq(v), 25.0f);
    D3DVECTOR zero = {0, 0, 0};
    EXPECT_EQ(lib->length(zero), 0.0f);

    D3DVECTOR a = {1, 2, 3}, b = {-4, 5, 0.5f}, c;
    EXPECT_FLOAT_EQ(lib->dot_product(a, b), -4 + 10 + 1.5f);
    EXPECT_TRUE(
        near_vector(lib->cross_product(c, a, b), 2 * 0.5f - 3 * 5, 3 * -4 - 1 * 0.5f, 1 * 5 - 2 * -4, 1e-6f));
}

TEST_P(EveryBuild, InverseUndoesTheMatrix) {
    D3DMATRIX m = general_affine(), inv, product;
    m._14 = 0.1f;  // not affine: the general inverse
    m._34 = -0.05f;
    lib->matrix_inverse(inv, m);
    lib->matrix_multiply(product, m, inv);
    D3DMATRIX id = identity();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR((&product._11)[i], (&id._11)[i], 1e-5f) << "element " << i;

    D3DMATRIX in_place = m;
    lib->matrix_inverse_in_place(in_place);
    EXPECT_EQ(std::memcmp(&in_place, &inv, sizeof inv), 0);
}

TEST_P(EveryBuild, SingularMatrixLeavesACopy) {
    D3DMATRIX m = general_affine(), out;
    m._31 = m._32 = m._33 = m._34 = 0.0f;  // a zero row
    lib->matrix_inverse(out, m);
    EXPECT_EQ(std::memcmp(&out, &m, sizeof m), 0);
}

TEST_P(EveryBuild, TransposeInBothForms) {
    D3DMATRIX m = general_affine(), out;
    lib->matrix_transpose(out, m);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(out.m[r][c], m.m[c][r]);
    lib->matrix_transpose_in_place(m);
    EXPECT_EQ(std::memcmp(&out, &m, sizeof m), 0);
}

TEST_P(EveryBuild, FourVectorsUseAllFourComponents) {
    D3DMATRIX m = general_affine();
    m._14 = 2.0f;
    m._44 = 0.5f;
    D3DXVECTOR4 v = {1, 2, 3, 2}, out;
    lib->v4d_transform(out, v, m);
    float expect[4];
    for (int c = 0; c < 4; ++c)
        expect[c] = v.x * m.m[0][c] + v.y * m.m[1][c] + v.z * m.m[2][c] + v.w * m.m[3][c];
    EXPECT_NEAR(out.x, expect[0], 1e-5f);
    EXPECT_NEAR(out.y, expect[1], 1e-5f);
    EXPECT_NEAR(out.z, expect[2], 1e-5f);
    EXPECT_NEAR(out.w, expect[3], 1e-5f);
    lib->v4d_transform_in_place(v, m);
    EXPECT_EQ(std::memcmp(&v, &out, sizeof v), 0);
}

TEST_P(EveryBuild, InPlaceTransformsMatchTheTwoArgumentForms) {
    D3DMATRIX m = general_affine();
    D3DVECTOR v = {0.3f, -1.7f, 2.2f}, out, in_place = v;
    lib->point_transform(out, v, m);
    lib->point_transform_in_place(in_place, m);
    EXPECT_EQ(std::memcmp(&out, &in_place, sizeof out), 0);
    in_place = v;
    lib->vector_normalize(out, v);
    lib->vector_normalize_in_place(in_place);
    EXPECT_EQ(std::memcmp(&out, &in_place, sizeof out), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, EveryBuild, ::testing::Values("MVX_X87.DLL", "MVX_SSE.DLL", "MVX_K3D.DLL"),
                         [](const auto& info) { return std::string(info.param).substr(4, 3); });

}  // namespace
