// The GL form of each texel format, blend factor, comparison, stencil
// operation, address mode and primitive type.
#pragma once
#include "platform/gfx/GlBackEnd.h"

namespace gfx {

// How a texel format goes to GL.
struct GlFormat {
    GLenum internal = 0, format = 0, type = 0;
    bool compressed = false;
    GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
};

// False for a format GL cannot hold.
bool gl_format_of(Format f, GlFormat& g);

GLenum gl_blend(uint32_t b);
GLenum gl_cmp(uint32_t c);
GLenum gl_stencil_op(uint32_t o);
GLenum gl_address(uint32_t a);
GLenum gl_primitive(PrimitiveType t);

// The vertices that `count` primitives of the type take.
uint32_t vertices_of(PrimitiveType t, uint32_t count);

}  // namespace gfx
