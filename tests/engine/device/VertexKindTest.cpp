#include <gtest/gtest.h>

#include "engine/device/VertexKind.h"
#include "platform/gfx/Types.h"

using namespace gfx;

TEST(VertexKindTest, StridesMatchTheirFormats) {
    for (int k = 0; k < VERTEX_KIND_COUNT; ++k) {
        const VertexKindInfo* info = vertex_kind_info(k);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind, k);
        EXPECT_EQ(fvf_stride(info->fvf), info->stride) << k;
        EXPECT_EQ(info->no_normal, (info->fvf & FVF_NORMAL) ? 0 : 1) << k;
    }
    EXPECT_EQ(vertex_kind_info(7), nullptr);
    EXPECT_EQ(vertex_kind_info(VERTEX_KIND_NONE), nullptr);
    EXPECT_EQ(vertex_kind_0()->pretransformed, 1);
    EXPECT_EQ(vertex_kind_5()->stride, 72);
    EXPECT_EQ(index_format(), FMT_INDEX16);
}

TEST(VertexKindTest, PrimitiveCodes) {
    const struct {
        int code;
        PrimitiveType type;
    } cases[] = {{1, PT_POINTLIST},    {2, PT_LINELIST},      {3, PT_LINESTRIP},
                 {4, PT_TRIANGLELIST}, {5, PT_TRIANGLESTRIP}, {6, PT_TRIANGLEFAN},
                 {0, PT_TRIANGLELIST}, {7, PT_TRIANGLELIST},  {-1, PT_TRIANGLELIST}};
    for (auto& c : cases) EXPECT_EQ(primitive_of_code(c.code), c.type) << c.code;
}

TEST(VertexKindTest, PixelFormatTables) {
    const struct {
        Format f;
        int bits, bytes, kind;
    } cases[] = {
        {FMT_A8R8G8B8, 32, 4, 11}, {FMT_X8R8G8B8, 32, 4, 7}, {FMT_R8G8B8, 0, 3, 5},
        {FMT_R5G6B5, 16, 2, 3},    {FMT_X1R5G5B5, 16, 2, 2}, {FMT_A1R5G5B5, 16, 2, 2},
        {FMT_A4R4G4B4, 0, 2, -1},  {FMT_P8, 0, 1, 8},        {FMT_D24S8, 0, 4, -1},
        {FMT_D16, 0, 2, -1},       {FMT_A8, 0, 1, -1},       {FMT_UNKNOWN, 0, 0, -1},
    };
    for (auto& c : cases) {
        EXPECT_EQ(d3d_format_bits(c.f), c.bits) << c.f;
        EXPECT_EQ(d3d_format_bytes(c.f), c.bytes) << c.f;
        EXPECT_EQ(d3d_format_to_pixel_kind(c.f), c.kind) << c.f;
    }
    EXPECT_TRUE(d3d_format_is_32bit(FMT_X8R8G8B8));
    EXPECT_FALSE(d3d_format_is_32bit(FMT_R8G8B8));
    const struct {
        int kind;
        Format f;
    } back[] = {{2, FMT_X1R5G5B5}, {3, FMT_R5G6B5},    {5, FMT_R8G8B8},  {7, FMT_X8R8G8B8},
                {8, FMT_P8},       {11, FMT_A8R8G8B8}, {0, FMT_UNKNOWN}, {4, FMT_UNKNOWN}};
    for (auto& b : back) EXPECT_EQ(pixel_kind_to_d3d_format(b.kind), b.f) << b.kind;
}
