// Where the three builds deliberately differ, and their processor checks.
#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "MathBuild.h"
#include "vecmath/CpuCheck.h"

namespace {

MathBuild& build(const std::string& file) {
    static MathBuild x87("MVX_X87.DLL"), sse("MVX_SSE.DLL"), k3d("MVX_K3D.DLL");
    return file == "x87" ? x87 : file == "sse" ? sse : k3d;
}

TEST(BuildDifferences, OnlyTheX87BuildDividesByW) {
    D3DMATRIX m = identity();
    m._34 = 1.0f;  // fourth column (0, 0, 1, 0): w = z
    m._44 = 0.0f;
    D3DVECTOR v = {0, 0, 2}, out;
    v.x = 4.0f;
    EXPECT_TRUE(near_vector(build("x87").point_transform(out, v, m), 2, 0, 1, 1e-6f));
    EXPECT_TRUE(near_vector(build("sse").point_transform(out, v, m), 4, 0, 2, 0));
    EXPECT_TRUE(near_vector(build("k3d").point_transform(out, v, m), 4, 0, 2, 0));

    // A w within 1e-5 of 1 is taken as exact.
    D3DMATRIX near_one = identity();
    near_one._44 = 1.0f + 5e-6f;
    D3DVECTOR p = {1, 2, 3};
    EXPECT_TRUE(near_vector(build("x87").point_transform(out, p, near_one), 1, 2, 3, 0));
}

TEST(BuildDifferences, SkinDeformDividesByWInTheX87BuildOnly) {
    D3DMATRIX m = identity();
    m._44 = 2.0f;
    SkinVertex sv = {};
    sv.count = 1;
    sv.influence[0] = {0, {2, 4, 6}, {0, 0, 1}, 1.0f};
    D3DVECTOR pos, nrm;
    build("x87").skin_deform(1, &pos, 12, &nrm, 12, &sv, 132, &m, 64);
    EXPECT_TRUE(near_vector(pos, 1, 2, 3, 1e-6f));
    build("sse").skin_deform(1, &pos, 12, &nrm, 12, &sv, 132, &m, 64);
    EXPECT_TRUE(near_vector(pos, 2, 4, 6, 0));
}

struct NormalizeCase {
    D3DVECTOR in;
    const char* build;
    D3DVECTOR expect;
    float tolerance;
};

TEST(BuildDifferences, NormalisationThresholds) {
    const NormalizeCase cases[] = {
        // squared length 2.5e-5: below the 3DNow! threshold only
        {{0.005f, 0, 0}, "x87", {1, 0, 0}, 1e-6f},
        {{0.005f, 0, 0}, "sse", {1, 0, 0}, 1.5f / 4096},
        {{0.005f, 0, 0}, "k3d", {0.005f, 0, 0}, 0},
        // squared length within 1e-5 of 1: exact for x87 only
        {{1, 0, 0.001f}, "x87", {1, 0, 0.001f}, 0},
        {{1, 0, 0.001f}, "sse", {0.9999995f, 0, 0.001f}, 1.5f / 4096},
        {{1, 0, 0.001f}, "k3d", {0.9999995f, 0, 0.001f}, 1e-7f},
        // zero normalises to zero everywhere
        {{0, 0, 0}, "x87", {0, 0, 0}, 0},
        {{0, 0, 0}, "sse", {0, 0, 0}, 0},
        {{0, 0, 0}, "k3d", {0, 0, 0}, 0},
        // tiny but not zero: x87 zeroes, SSE keeps at or below 1e-10
        {{1e-6f, 0, 0}, "x87", {0, 0, 0}, 0},
        {{1e-6f, 0, 0}, "sse", {1e-6f, 0, 0}, 0},
        {{1e-4f, 0, 0}, "sse", {1, 0, 0}, 1.5f / 4096},
    };
    for (const auto& c : cases) {
        D3DVECTOR in = c.in, out;
        build(c.build).vector_normalize(out, in);
        EXPECT_TRUE(near_vector(out, c.expect.x, c.expect.y, c.expect.z, c.tolerance))
            << c.build << " normalising (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
    }
}

TEST(BuildDifferences, PrecisionOfNormalisedVectors) {
    // SSE: about 12 bits; x87 and 3DNow!: single precision.
    const std::pair<const char*, double> limits[] = {
        {"sse", 1.5 / 4096 + 1e-6}, {"x87", 3e-7}, {"k3d", 5e-7}};
    for (auto [name, limit] : limits) {
        double worst = 0;
        for (int i = 1; i < 2000; ++i) {
            D3DVECTOR v = {std::sin(i * 0.37f) * i, std::cos(i * 1.3f) * 0.5f, (i % 17) * 0.01f + 0.02f}, out;
            build(name).vector_normalize(out, v);
            double len = std::sqrt(double(out.x) * out.x + double(out.y) * out.y + double(out.z) * out.z);
            worst = std::max(worst, std::fabs(len - 1.0));
        }
        EXPECT_LE(worst, limit) << name;
    }
}

TEST(BuildDifferences, LengthOfThe3DNowBuildIsRefined) {
    for (float s : {1e-6f, 0.02f, 1.0f, 3.0f, 12345.0f}) {
        D3DVECTOR v = {s, s * 0.5f, -s * 0.25f};
        double exact = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
        EXPECT_NEAR(build("k3d").length(v), exact, exact * 4e-7) << s;
    }
}

TEST(CpuCheck, DecisionFromTheIdentification) {
    using mvx::BuildKind;
    struct Case {
        mvx::CpuIdentity id;
        int x87, sse, k3d;
    };
    const uint32_t fpu = 1u << 0, mmx = 1u << 23, sse = 1u << 25, k3d = 1u << 31;
    const Case cases[] = {
        {{false, fpu | mmx | sse, 0x80000008u, k3d}, 0, 0, 0},  // no identification instruction
        {{true, fpu, 0, 0}, 1, 0, 0},
        {{true, fpu | sse, 0x80000008u, 0}, 1, 1, 0},
        {{true, fpu | mmx, 0x80000001u, k3d}, 1, 0, 1},
        {{true, fpu | mmx | sse, 0x80000008u, k3d}, 1, 1, 1},
        {{true, fpu | sse, 0x80000008u, k3d}, 1, 1, 0},  // 3DNow! without MMX
        {{true, fpu | mmx, 0x7FFFFFFFu, k3d}, 1, 0, 0},  // highest extended leaf below 0x80000000
        {{true, sse, 0, 0}, 0, 1, 0},                    // no FPU bit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mvx::check_cpu_identity(BuildKind::x87, c.id), c.x87) << c.id.features;
        EXPECT_EQ(mvx::check_cpu_identity(BuildKind::sse, c.id), c.sse) << c.id.features;
        EXPECT_EQ(mvx::check_cpu_identity(BuildKind::k3d, c.id), c.k3d) << c.id.features;
    }
}

TEST(CpuCheck, ExportedChecksOnThisProcessor) {
    mvx::CpuIdentity id = mvx::read_cpu_identity();
    ASSERT_TRUE(id.has_cpuid);
    EXPECT_EQ(build("x87").vexalor_check_cpu(), mvx::check_cpu_identity(mvx::BuildKind::x87, id));
    EXPECT_EQ(build("sse").vexalor_check_cpu(), mvx::check_cpu_identity(mvx::BuildKind::sse, id));
    // The 3DNow! build is portable code that answers as a processor without
    // 3DNow! does.
    EXPECT_EQ(build("k3d").vexalor_check_cpu(), 0);
}

}  // namespace
