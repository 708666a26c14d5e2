// The seven vertex kinds the engine draws with, and the pixel formats the
// device and the 2D blitters exchange.
#pragma once
#include <cstdint>

#include "platform/gfx/Types.h"

struct VertexKindInfo {
    uint8_t kind;
    uint8_t sets;            // texture-coordinate sets
    uint8_t pretransformed;  // screen-space positions
    uint8_t no_normal;
    int32_t stride;
    int32_t normal_offset;
    uint32_t fvf;
};
static_assert(sizeof(VertexKindInfo) == 16);

constexpr int VERTEX_KIND_COUNT = 7;
constexpr uint8_t VERTEX_KIND_NONE = 127;

// The record of kind 0 to 6; null for any other value.
const VertexKindInfo* vertex_kind_info(int kind);
const VertexKindInfo* vertex_kind_0();
const VertexKindInfo* vertex_kind_1();
const VertexKindInfo* vertex_kind_2();
const VertexKindInfo* vertex_kind_3();
const VertexKindInfo* vertex_kind_4();
const VertexKindInfo* vertex_kind_5();
const VertexKindInfo* vertex_kind_6();
// Byte offset of the diffuse colour in a vertex of kind 0 to 6; -1 for a
// kind without one.
int vertex_colour_offset(int kind);
gfx::Format index_format();
// Primitive type of a drawing code: codes 1, 2, 3, 5, 6 as they are, every
// other code a triangle list.
gfx::PrimitiveType primitive_of_code(int code);

int d3d_format_bits(gfx::Format f);
bool d3d_format_is_32bit(gfx::Format f);
int d3d_format_bytes(gfx::Format f);
int d3d_format_to_pixel_kind(gfx::Format f);
gfx::Format pixel_kind_to_d3d_format(int kind);
