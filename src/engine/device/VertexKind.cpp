#include "engine/device/VertexKind.h"

using namespace gfx;

static const VertexKindInfo kinds[VERTEX_KIND_COUNT] = {
    {0, 1, 1, 1, 28, 0, 0x144},   {1, 1, 0, 0, 36, 12, 0x152}, {2, 4, 0, 0, 60, 12, 0x452},
    {3, 1, 0, 1, 28, 0, 0x10142}, {4, 1, 0, 1, 24, 0, 0x142},  {5, 1, 0, 0, 72, 12, 0x540452},
    {6, 0, 0, 1, 20, 0, 0x62},
};

const VertexKindInfo* vertex_kind_info(int kind) {
    return kind >= 0 && kind < VERTEX_KIND_COUNT ? &kinds[kind] : nullptr;
}
const VertexKindInfo* vertex_kind_0() {
    return &kinds[0];
}
const VertexKindInfo* vertex_kind_1() {
    return &kinds[1];
}
const VertexKindInfo* vertex_kind_2() {
    return &kinds[2];
}
const VertexKindInfo* vertex_kind_3() {
    return &kinds[3];
}
const VertexKindInfo* vertex_kind_4() {
    return &kinds[4];
}
const VertexKindInfo* vertex_kind_5() {
    return &kinds[5];
}
const VertexKindInfo* vertex_kind_6() {
    return &kinds[6];
}
int vertex_colour_offset(int kind) {
    constexpr uint32_t xyzrhw = 0x4, normal = 0x10, psize = 0x20, diffuse = 0x40;
    const VertexKindInfo* info = vertex_kind_info(kind);
    if (!info || !(info->fvf & diffuse)) return -1;
    return (info->fvf & xyzrhw ? 16 : 12) + (info->fvf & normal ? 12 : 0) + (info->fvf & psize ? 4 : 0);
}

Format index_format() {
    return FMT_INDEX16;
}

PrimitiveType primitive_of_code(int code) {
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
            return PrimitiveType(code);
        default:
            return PT_TRIANGLELIST;
    }
}

int d3d_format_bits(Format f) {
    switch (f) {
        case FMT_X8R8G8B8:
        case FMT_A8R8G8B8:
            return 32;
        case FMT_R5G6B5:
        case FMT_X1R5G5B5:
        case FMT_A1R5G5B5:
            return 16;
        default:
            return 0;
    }
}

bool d3d_format_is_32bit(Format f) {
    return f == FMT_X8R8G8B8 || f == FMT_A8R8G8B8;
}

int d3d_format_bytes(Format f) {
    if (f == FMT_INDEX16 || f == FMT_INDEX32) return 0;
    return format_bytes(f);
}

int d3d_format_to_pixel_kind(Format f) {
    switch (f) {
        case FMT_R8G8B8:
            return 5;
        case FMT_A8R8G8B8:
            return 11;
        case FMT_X8R8G8B8:
            return 7;
        case FMT_R5G6B5:
            return 3;
        case FMT_X1R5G5B5:
        case FMT_A1R5G5B5:
            return 2;
        case FMT_P8:
            return 8;
        default:
            return -1;
    }
}

Format pixel_kind_to_d3d_format(int kind) {
    switch (kind) {
        case 2:
            return FMT_X1R5G5B5;
        case 3:
            return FMT_R5G6B5;
        case 5:
            return FMT_R8G8B8;
        case 7:
            return FMT_X8R8G8B8;
        case 8:
            return FMT_P8;
        case 11:
            return FMT_A8R8G8B8;
        default:
            return FMT_UNKNOWN;
    }
}
