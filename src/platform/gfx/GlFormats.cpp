#include "platform/gfx/GlFormats.h"

namespace gfx {

bool gl_format_of(Format f, GlFormat& g) {
    g = GlFormat{};
    switch (f) {
        case FMT_A8R8G8B8:
            g = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV};
            break;
        case FMT_X8R8G8B8:
            g = {GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV};
            break;
        case FMT_R8G8B8:
            g = {GL_RGB8, GL_BGR, GL_UNSIGNED_BYTE};
            break;
        case FMT_R5G6B5:
            g = {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
            break;
        case FMT_X1R5G5B5:
            g = {GL_RGB5, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
            break;
        case FMT_A1R5G5B5:
            g = {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
            break;
        case FMT_A4R4G4B4:
            g = {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
            break;
        case FMT_X4R4G4B4:
            g = {GL_RGB4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
            break;
        case FMT_R3G3B2:
            g = {GL_R3_G3_B2, GL_RGB, GL_UNSIGNED_BYTE_3_3_2};
            break;
        case FMT_A8:
            g = {GL_R8, GL_RED, GL_UNSIGNED_BYTE, false, {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED}};
            break;
        case FMT_L8:
            g = {GL_R8, GL_RED, GL_UNSIGNED_BYTE, false, {GL_RED, GL_RED, GL_RED, GL_ONE}};
            break;
        case FMT_A8L8:
            g = {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, false, {GL_RED, GL_RED, GL_RED, GL_GREEN}};
            break;
        case FMT_DXT1:
            g = {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, 0, true};
            break;
        case FMT_DXT3:
            g = {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0, true};
            break;
        case FMT_DXT5:
            g = {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0, true};
            break;
        default:
            return false;
    }
    return true;
}

GLenum gl_blend(uint32_t b) {
    switch (b) {
        case BLEND_ZERO:
            return GL_ZERO;
        case BLEND_ONE:
            return GL_ONE;
        case BLEND_SRCCOLOR:
            return GL_SRC_COLOR;
        case BLEND_INVSRCCOLOR:
            return GL_ONE_MINUS_SRC_COLOR;
        case BLEND_SRCALPHA:
            return GL_SRC_ALPHA;
        case BLEND_INVSRCALPHA:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BLEND_DESTALPHA:
            return GL_DST_ALPHA;
        case BLEND_INVDESTALPHA:
            return GL_ONE_MINUS_DST_ALPHA;
        case BLEND_DESTCOLOR:
            return GL_DST_COLOR;
        case BLEND_INVDESTCOLOR:
            return GL_ONE_MINUS_DST_COLOR;
        case BLEND_SRCALPHASAT:
            return GL_SRC_ALPHA_SATURATE;
        default:
            return GL_ONE;
    }
}

GLenum gl_cmp(uint32_t c) {
    static const GLenum t[] = {GL_NEVER,   GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                               GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return c <= 8 ? t[c] : GL_ALWAYS;
}

GLenum gl_stencil_op(uint32_t o) {
    static const GLenum t[] = {GL_KEEP, GL_KEEP,   GL_ZERO,      GL_REPLACE,  GL_INCR,
                               GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return o <= 8 ? t[o] : GL_KEEP;
}

GLenum gl_address(uint32_t a) {
    switch (a) {
        case TADDRESS_MIRROR:
            return GL_MIRRORED_REPEAT;
        case TADDRESS_CLAMP:
            return GL_CLAMP_TO_EDGE;
        case TADDRESS_BORDER:
            return GL_CLAMP_TO_BORDER;
        default:
            return GL_REPEAT;
    }
}

GLenum gl_primitive(PrimitiveType t) {
    switch (t) {
        case PT_POINTLIST:
            return GL_POINTS;
        case PT_LINELIST:
            return GL_LINES;
        case PT_LINESTRIP:
            return GL_LINE_STRIP;
        case PT_TRIANGLESTRIP:
            return GL_TRIANGLE_STRIP;
        case PT_TRIANGLEFAN:
            return GL_TRIANGLE_FAN;
        default:
            return GL_TRIANGLES;
    }
}

uint32_t vertices_of(PrimitiveType t, uint32_t count) {
    switch (t) {
        case PT_POINTLIST:
            return count;
        case PT_LINELIST:
            return count * 2;
        case PT_LINESTRIP:
            return count + 1;
        case PT_TRIANGLESTRIP:
        case PT_TRIANGLEFAN:
            return count + 2;
        default:
            return count * 3;
    }
}

}  // namespace gfx
