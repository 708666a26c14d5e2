#include "platform/gfx/GlResources.h"

#include <cstring>
#include <vector>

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

uint64_t gl_next_serial() {
    static uint64_t next = 0;
    return ++next;
}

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
    if (gl_frame_watch) gl_frame_watch->resources_change();
    glDeleteTextures(1, &name);
}

void GlTexture::sync() {
    if (!supported || uploaded == generation()) return;
    for (uint32_t l = 0; l < get_level_count(); ++l)
        upload_image(name, GL_TEXTURE_2D, l, level_image(l), glf, 0);
    uploaded = generation();
    // A texture that changes (dynamic, a target, or written again) would be
    // read back at each lock: it keeps its copy.
    if (keep || (get_usage() & (USAGE_DYNAMIC | USAGE_RENDERTARGET))) return;
    for (uint32_t l = 0; l < get_level_count(); ++l) std::vector<uint8_t>().swap(level_image(l).bits);
    released = true;
}

void GlTexture::before_texel_access() {
    if (!released) return;
    released = false;
    keep = true;
    for (uint32_t l = 0; l < get_level_count(); ++l) {
        Image& img = level_image(l);
        img.allocate(img.width, img.height, img.format);
        if (glf.compressed) {
            glGetCompressedTextureImage(name, GLint(l), GLsizei(img.bits.size()), img.bits.data());
            continue;
        }
        const int bpp = format_bytes(img.format);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ROW_LENGTH, bpp ? GLint(img.pitch / bpp) : 0);
        glGetTextureImage(name, GLint(l), glf.format, glf.type, GLsizei(img.bits.size()), img.bits.data());
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    }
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
    if (gl_frame_watch) gl_frame_watch->resources_change();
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
    if (gl_frame_watch) gl_frame_watch->frame_accessed(false);
    locked = *frame;
    if (flags & LOCK_DISCARD) return;
    if (locked.direct)
        read_window(image());
    else
        read_frame(locked.colour, image());
}

void GlBackBuffer::on_unlock() {
    if (gl_frame_watch) gl_frame_watch->frame_accessed(true);
    if (locked.direct)
        write_window(locked, image());
    else
        write_frame(locked.colour, image());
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

void GlBackBuffer::read_window(Image& img) {
    GlFormat g;
    if (!gl_format_of(img.format, g) || g.compressed) return;
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadnPixels(0, 0, GLsizei(img.width), GLsizei(img.height), g.format, g.type, GLsizei(img.bits.size()),
                  img.bits.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(bound));
    flip_rows(img);
}

void GlBackBuffer::write_window(const GlFrame& frame, const Image& img) {
    write_frame(frame.colour, img);
    // A blit writes every channel and only inside the scissor box.
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    const GLint w = GLint(img.width), h = GLint(img.height);
    glBlitNamedFramebuffer(frame.fbo, 0, 0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

void GlBackBuffer::flip_rows(Image& img) {
    const size_t pitch = img.pitch;
    if (img.height < 2 || img.bits.size() < pitch * img.height) return;
    std::vector<uint8_t> row(pitch);
    for (uint32_t top = 0, bottom = img.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = &img.bits[size_t(top) * pitch];
        uint8_t* b = &img.bits[size_t(bottom) * pitch];
        std::memcpy(row.data(), a, pitch);
        std::memcpy(a, b, pitch);
        std::memcpy(b, row.data(), pitch);
    }
}

}  // namespace gfx
