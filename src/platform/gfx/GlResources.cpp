#include "platform/gfx/GlResources.h"

namespace gfx {

namespace {

void upload_image(GLuint tex, GLenum target, GLint level, const Image& img, const GlFormat& g, GLint layer) {
    if (g.compressed) {
        GLsizei size = GLsizei(img.bits.size());
        if (target == GL_TEXTURE_CUBE_MAP)
            glCompressedTextureSubImage3D(tex, level, 0, 0, layer, img.width, img.height, 1, g.internal, size,
                                          img.bits.data());
        else
            glCompressedTextureSubImage2D(tex, level, 0, 0, img.width, img.height, g.internal, size,
                                          img.bits.data());
        return;
    }
    int bpp = format_bytes(img.format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bpp ? GLint(img.pitch / bpp) : 0);
    if (target == GL_TEXTURE_CUBE_MAP)
        glTextureSubImage3D(tex, level, 0, 0, layer, img.width, img.height, 1, g.format, g.type,
                            img.bits.data());
    else
        glTextureSubImage2D(tex, level, 0, 0, img.width, img.height, g.format, g.type, img.bits.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

GlTexture::GlTexture(uint32_t w, uint32_t h, uint32_t levels, Format f, uint32_t usage, Pool pool)
    : Texture(w, h, levels, f, usage, pool) {
    glCreateTextures(GL_TEXTURE_2D, 1, &name);
    supported = gl_format_of(f, glf);
    if (supported) {
        glTextureStorage2D(name, get_level_count(), glf.internal, w, h);
        glTextureParameteriv(name, GL_TEXTURE_SWIZZLE_RGBA, glf.swizzle);
        glTextureParameteri(name, GL_TEXTURE_MAX_LEVEL, get_level_count() - 1);
    }
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name);
}

void GlTexture::sync() {
    if (!supported || uploaded == generation()) return;
    for (uint32_t l = 0; l < get_level_count(); ++l)
        upload_image(name, GL_TEXTURE_2D, l, level_image(l), glf, 0);
    uploaded = generation();
}

GlCubeTexture::GlCubeTexture(uint32_t edge, uint32_t levels, Format f, uint32_t usage, Pool pool)
    : CubeTexture(edge, levels, f, usage, pool) {
    glCreateTextures(GL_TEXTURE_CUBE_MAP, 1, &name);
    supported = gl_format_of(f, glf);
    if (supported) {
        glTextureStorage2D(name, get_level_count(), glf.internal, edge, edge);
        glTextureParameteriv(name, GL_TEXTURE_SWIZZLE_RGBA, glf.swizzle);
        glTextureParameteri(name, GL_TEXTURE_MAX_LEVEL, get_level_count() - 1);
    }
}

GlCubeTexture::~GlCubeTexture() {
    glDeleteTextures(1, &name);
}

void GlCubeTexture::sync() {
    if (!supported || uploaded == generation()) return;
    for (uint32_t face = 0; face < 6; ++face)
        for (uint32_t l = 0; l < get_level_count(); ++l)
            upload_image(name, GL_TEXTURE_CUBE_MAP, l, face_image(CubeFace(face), l), glf, GLint(face));
    uploaded = generation();
}

void GlBackBuffer::on_lock(uint32_t flags) {
    locked = *colour;
    if (flags & LOCK_DISCARD) return;
    read_frame(locked, image());
}

void GlBackBuffer::on_unlock() {
    write_frame(locked, image());
}

void GlBackBuffer::read_frame(GLuint tex, Image& img) {
    GlFormat g;
    if (!gl_format_of(img.format, g) || g.compressed) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTextureImage(tex, 0, g.format, g.type, GLsizei(img.bits.size()), img.bits.data());
}

void GlBackBuffer::write_frame(GLuint tex, const Image& img) {
    GlFormat g;
    if (!gl_format_of(img.format, g) || g.compressed) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTextureSubImage2D(tex, 0, 0, 0, img.width, img.height, g.format, g.type, img.bits.data());
}

}  // namespace gfx
