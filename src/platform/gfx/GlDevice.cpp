// The OpenGL device: fixed-function state carried out by the GLSL programs
// of GlShaders. The frame is drawn straight into the window when both are of
// one size, else off screen and scaled to the window. A frame that repeats
// the one before is not drawn again (see "Frames that repeat" below).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/GlDevice.h"
#include "platform/gfx/GlFormats.h"
#include "platform/gfx/GlResources.h"
#include "platform/gfx/GlShaders.h"
#include "platform/gfx/GlVertexShaders.h"
#include "platform/gfx/PresentPacer.h"
#include "platform/window/Window.h"

namespace gfx {

namespace {

float as_float(uint32_t u) {
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

void colour_of(uint32_t argb, float out[4]) {
    out[0] = float((argb >> 16) & 0xFF) / 255.0f;
    out[1] = float((argb >> 8) & 0xFF) / 255.0f;
    out[2] = float(argb & 0xFF) / 255.0f;
    out[3] = float(argb >> 24) / 255.0f;
}

void multiply(const Matrix& a, const Matrix& b, Matrix& out) {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    out = r;
}

// The normal matrix of row-vector world-view M, as a GL column-major mat3:
// n' = n * inverse(M3)^T in row form, i.e. the GL matrix inverse(M3).
void normal_matrix(const Matrix& m, float out[9]) {
    float a = m.m[0][0], b = m.m[0][1], c = m.m[0][2];
    float d = m.m[1][0], e = m.m[1][1], f = m.m[1][2];
    float g = m.m[2][0], h = m.m[2][1], i = m.m[2][2];
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    if (std::fabs(det) < 1e-20f) det = 1.0f;
    float inv[3][3] = {{A / det, -(b * i - c * h) / det, (b * f - c * e) / det},
                       {B / det, (a * i - c * g) / det, -(a * f - c * d) / det},
                       {C / det, -(a * h - b * g) / det, (a * e - b * d) / det}};
    // Row form: n' = n * inv^T. Column form: n' = inv * n, stored column-major.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) out[col * 3 + row] = inv[row][col];
}

// A running 64-bit hash of what a frame draws; not for adversaries, only to
// tell one frame from the next.
class FrameHash {
  public:
    void add(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            mix(w);
        }
        uint64_t tail = size;
        for (size_t i = 0; i < size; ++i) tail = tail << 8 | p[i];
        mix(tail);
    }
    template <class T>
    void put(const T& v) {
        add(&v, sizeof v);
    }
    uint64_t value() const { return h; }

  private:
    void mix(uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
    }
    uint64_t h = 0x243F6A8885A308D3ull;
};

uint64_t serial_of(const BaseTexture* t) {
    if (!t) return 0;
    if (t->get_type() == RTYPE_TEXTURE) return static_cast<const GlTexture*>(t)->serial;
    if (t->get_type() == RTYPE_CUBETEXTURE) return static_cast<const GlCubeTexture*>(t)->serial;
    return 0;
}

uint32_t generation_of(const BaseTexture* t) {
    if (!t) return 0;
    if (t->get_type() == RTYPE_TEXTURE) return static_cast<const Texture*>(t)->generation();
    if (t->get_type() == RTYPE_CUBETEXTURE) return static_cast<const CubeTexture*>(t)->generation();
    return 0;
}

struct Uniforms {
    GLint pretransformed, world, view, proj, normal_matrix, viewport, has_normal, has_psize, point_size;
    GLint lighting, color_vertex, has_diffuse, has_specular, diffuse_src, specular_src, ambient_src,
        emissive_src;
    GLint local_viewer, normalize, specular_enable, mat_diffuse, mat_ambient, mat_specular, mat_emissive,
        mat_power;
    GLint ambient, light_count, light_type, light_diffuse, light_specular, light_ambient, light_pos,
        light_dir, light_att, light_spot, range_fog;
    GLint stage_count, color_op, color_arg0, color_arg1, color_arg2, alpha_op, alpha_arg0, alpha_arg1,
        alpha_arg2, result_arg, texcoord_index, tex_kind, tex2d, texcube, point_sprite, tfactor, alpha_test,
        alpha_func, alpha_ref, specular_add, fog_mode, fog_colour, fog_params;
};

class GlDeviceImpl : public Device, private GlFrameWatch {
  public:
    GlDeviceImpl(SDL_Window* window_, SDL_GLContext context_, const PresentParameters& pp, const Caps& caps_,
                 Format display)
        : Device(pp, caps_, display), window(window_), context(context_) {
        if (params.back_buffer_count == 0) params.back_buffer_count = 1;
        program = gl_link_program(fixed_vertex_shader, fixed_fragment_shader, "GL");
        overlay = gl_link_program(overlay_vertex_shader, overlay_fragment_shader, "GL");
        find_uniforms(program, U);
        fixed_program = program;
        fixed_uniforms = U;
        glCreateVertexArrays(1, &vao);
        glCreateVertexArrays(1, &overlay_vao);
        glCreateBuffers(1, &scratch);
        glCreateBuffers(1, &overlay_vbo);
        const float quad[8] = {0, 0, 1, 0, 0, 1, 1, 1};
        glNamedBufferData(overlay_vbo, sizeof quad, quad, GL_STATIC_DRAW);
        glVertexArrayVertexBuffer(overlay_vao, 0, overlay_vbo, 0, 8);
        glVertexArrayAttribFormat(overlay_vao, 0, 2, GL_FLOAT, GL_FALSE, 0);
        glVertexArrayAttribBinding(overlay_vao, 0, 0);
        glEnableVertexArrayAttrib(overlay_vao, 0);
        glCreateTextures(GL_TEXTURE_2D, 1, &cursor_tex);
        glTextureStorage2D(cursor_tex, 1, GL_RGBA8, 64, 64);
        glTextureParameteri(cursor_tex, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTextureParameteri(cursor_tex, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        for (int i = 0; i < MAX_STAGES * 2; ++i) glCreateSamplers(1, &samplers[i]);
        glEnable(GL_PROGRAM_POINT_SIZE);
        glDisable(GL_DITHER);
        make_swap_chain();
        set_device_defaults();
        state_dirty = true;
        gl_frame_watch = this;
        SDL_AddEventWatch(watch_window, this);
        begin_frame_hash();
    }

    ~GlDeviceImpl() override {
        SDL_DelEventWatch(watch_window, this);
        if (gl_frame_watch == this) gl_frame_watch = nullptr;
        deferred.clear();
        for (auto& t : textures) safe_release(t);
        safe_release(stream);
        safe_release(indices);
        safe_release(back_buffer);
        safe_release(depth_surface);
        safe_release(cursor_image);
        free_frame();
        drop_vertex_programs();
        drop_variants(0);
        glDeleteProgram(fixed_program);
        glDeleteProgram(overlay);
        glDeleteVertexArrays(1, &vao);
        glDeleteVertexArrays(1, &overlay_vao);
        glDeleteBuffers(1, &scratch);
        glDeleteBuffers(1, &overlay_vbo);
        glDeleteTextures(1, &cursor_tex);
        glDeleteSamplers(MAX_STAGES * 2, samplers);
        SDL_GL_DeleteContext(context);
    }

    Result forced = OK;

    Result test_cooperative_level() override { return forced; }

    Result reset(PresentParameters* pp) override {
        forced = OK;
        forget_frames();
        drop_vertex_programs();
        Result r = Device::reset(pp);
        state_dirty = true;
        begin_frame_hash();
        return r;
    }

    Result get_front_buffer(Surface* dest) override {
        if (!dest) return ERR_INVALID_CALL;
        SurfaceDesc d;
        dest->get_desc(&d);
        if (d.format != FMT_A8R8G8B8 || d.width != params.back_buffer_width ||
            d.height != params.back_buffer_height)
            return ERR_INVALID_CALL;
        switch (front) {
            case Front::none:
                return ERR_NOT_AVAILABLE;
            case Front::texture:
                GlBackBuffer::read_frame(front_tex, dest->image());
                break;
            case Front::memory:
                read_shown_frame(dest->image());
                break;
        }
        return OK;
    }

    void keep_front_buffer(bool keep) override { keep_front = keep; }

    Result clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                 uint32_t stencil) override {
        Result r = Device::clear(count, rects, flags, color, z, stencil);
        if (failed(r)) return r;
        const bool whole = clears_whole_frame(count, rects);
        // A frame that starts from a whole clear draws the same picture
        // whatever the frame before left.
        if (ops.empty() && !(whole && (flags & CLEAR_TARGET) && (flags & CLEAR_ZBUFFER))) reusable = false;
        if (whole && (flags & CLEAR_STENCIL)) stencil_cleared = true;
        sig.put(uint32_t(0xC1EA));
        sig.put(count);
        if (rects) sig.add(rects, sizeof(Rect) * count);
        sig.put(flags);
        sig.put(color);
        sig.put(z);
        sig.put(stencil);
        if (defer_op()) {
            Deferred& d = defer(Deferred::clear, {flags, color, stencil});
            if (rects && count) d.rects.assign(rects, rects + count);
            d.z = z;
            return OK;
        }
        gl_clear(count, rects, flags, color, z, stencil);
        return OK;
    }

    // A clear without rectangles over a viewport of the whole frame.
    bool clears_whole_frame(uint32_t count, const Rect* rects) const {
        return (count == 0 || !rects) && viewport.x == 0 && viewport.y == 0 &&
               viewport.width >= params.back_buffer_width && viewport.height >= params.back_buffer_height;
    }

    void gl_clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z, uint32_t stencil) {
        // A waiting depth clear goes before any other clear of depth or
        // stencil than a whole depth clear (which takes its place).
        const bool whole_depth = (flags & CLEAR_ZBUFFER) && clears_whole_frame(count, rects);
        if ((flags & (CLEAR_ZBUFFER | CLEAR_STENCIL)) && !whole_depth) clear_due_depth();
        glBindFramebuffer(GL_FRAMEBUFFER, target());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        float c[4];
        colour_of(color, c);
        glClearColor(c[0], c[1], c[2], c[3]);
        glClearDepth(z);
        glClearStencil(GLint(stencil));
        GLbitfield bits = 0;
        if (flags & CLEAR_TARGET) bits |= GL_COLOR_BUFFER_BIT;
        if (flags & CLEAR_ZBUFFER) bits |= GL_DEPTH_BUFFER_BIT;
        if (flags & CLEAR_STENCIL) bits |= GL_STENCIL_BUFFER_BIT;
        glEnable(GL_SCISSOR_TEST);
        // A clear covers the viewport, or the given rectangles inside it.
        auto clear_rect = [&](int32_t l, int32_t t, int32_t rr, int32_t b) {
            l = std::max<int32_t>(l, viewport.x);
            t = std::max<int32_t>(t, viewport.y);
            rr = std::min<int32_t>(rr, viewport.x + viewport.width);
            b = std::min<int32_t>(b, viewport.y + viewport.height);
            if (l >= rr || t >= b) return;
            const bool whole = l == 0 && t == 0 && rr >= int32_t(params.back_buffer_width) &&
                               b >= int32_t(params.back_buffer_height);
            GLbitfield these = bits;
            if (whole && (bits & GL_DEPTH_BUFFER_BIT) && !(bits & GL_STENCIL_BUFFER_BIT)) {
                // Many frames test no depth at all (the 2D screens): a whole
                // depth clear waits for the first draw that does.
                depth_due = true;
                depth_due_z = z;
                these &= ~GLbitfield(GL_DEPTH_BUFFER_BIT);
            } else if (whole && (bits & GL_DEPTH_BUFFER_BIT)) {
                depth_due = false;  // written now, with the stencil
            }
            if (bits & GL_STENCIL_BUFFER_BIT) {
                if (whole)
                    stencil_is = int(stencil & 0xFF);
                else if (stencil_is != int(stencil & 0xFF))
                    stencil_is = -1;
            }
            if (!these) return;
            glScissor(l, row_of(t, b - t), rr - l, b - t);
            glClear(these);
        };
        if (count == 0 || !rects)
            clear_rect(viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height);
        else
            for (uint32_t i = 0; i < count; ++i)
                clear_rect(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
        glDisable(GL_SCISSOR_TEST);
        state_dirty = true;
    }

    // The whole depth clear that waited. Depth and stencil share their
    // words: a depth clear that keeps the stencil reads and masks every
    // word, one that writes both (the stencil with the value it holds) only
    // writes them.
    void clear_due_depth() {
        if (!depth_due) return;
        depth_due = false;
        glBindFramebuffer(GL_FRAMEBUFFER, target());
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearDepth(depth_due_z);
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (stencil_is >= 0) {
            glStencilMask(0xFF);
            glClearStencil(stencil_is);
            bits |= GL_STENCIL_BUFFER_BIT;
        }
        glClear(bits);
        state_dirty = true;
    }

    bool last_present_repeated() const override { return present_repeated; }

    Result present() override {
        FrameHash shown;
        shown.put(cursor_shown);
        shown.put(cursor_x);
        shown.put(cursor_y);
        shown.put(cursor_hot_x);
        shown.put(cursor_hot_y);
        shown.put(cursor_serial);
        sig.put(uint64_t(ops.size()));
        const bool repeat = reusable && have_last && ops.size() == last_ops.size() && sig.value() == last_sig;
        // Every draw of the frame still waits and the picture would be the
        // one on the screen: nothing to draw, nothing to swap.
        const bool keep_shown = repeat && recording && !ops.empty() && shown.value() == last_shown &&
                                !keep_front && !shown_lost;
        if (keep_shown)
            drop_deferred();
        else
            settle();
        ++present_count;
        present_repeated = keep_shown;
        int ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window, &ww, &wh);
        if (keep_shown) {
            if (const uint64_t wait = pacer.wait_before(PresentPacer::now_us())) PresentPacer::sleep_us(wait);
            pacer.presented(PresentPacer::now_us());
            if (frame.direct) {
                front = Front::none;
                if (!shown_frame.empty()) shown_frame = std::vector<uint8_t>();
            }
            next_frame(repeat, ww, wh);
            return OK;
        }
        GLint w = GLint(params.back_buffer_width), h = GLint(params.back_buffer_height);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A window that shows nothing (the offscreen driver's) gets neither
        // the frame nor the cursor: a software driver's blit would cost more
        // than drawing the frame. Screen dumps read the off-screen frame.
        // The device's first present still blits: with no blit in the
        // process, the leak checker of sanitized builds misread a dynamic
        // TLS block and crashed at exit after a GL test.
        if (!frame.direct && (window_shows || swap_count == 0))
            glBlitNamedFramebuffer(frame.fbo, 0, 0, 0, w, h, 0, wh, ww, 0, GL_COLOR_BUFFER_BIT,
                                   ww == w && wh == h ? GL_NEAREST : GL_LINEAR);
        else if (frame.direct && keep_front)
            keep_shown_frame();
        if (window_shows && cursor_shown && cursor_image) draw_cursor(ww, wh);
        // The period runs from the swap's start, as a retrace would: the time
        // a software driver spends finishing the frame in its swap is not
        // added to the wait for the next one.
        if (const uint64_t wait = pacer.wait_before(PresentPacer::now_us())) PresentPacer::sleep_us(wait);
        pacer.presented(PresentPacer::now_us());
        // The swap of a single-buffered window finishes nothing: the frame
        // is sent to be drawn now, as a swap would.
        if (!window_shows) glFlush();
        SDL_GL_SwapWindow(window);
        ++swap_count;
        last_ops.swap(ops);
        have_last = reusable;
        last_sig = sig.value();
        last_shown = shown.value();
        shown_lost = false;
        // Off screen, as in a flip chain, the frame just shown becomes the
        // front buffer (what a screen dump reads) and the old front is drawn
        // into next; nothing is copied. In the window only a kept frame is.
        if (frame.direct) {
            front = keep_front ? Front::memory : Front::none;
            if (!keep_front && !shown_frame.empty()) shown_frame = std::vector<uint8_t>();
        } else {
            front = Front::texture;
            std::swap(frame.colour, front_tex);
            glNamedFramebufferTexture(frame.fbo, GL_COLOR_ATTACHMENT0, frame.colour, 0);
        }
        next_frame(repeat, ww, wh);
        glBindFramebuffer(GL_FRAMEBUFFER, target());
        state_dirty = true;
        return OK;
    }

    // After a present: two frames in a row alike make the next one wait.
    void next_frame(bool repeat, int ww, int wh) {
        recording = repeat && gl_frame_watch == this;
        // The window may have changed its size since the last present.
        const bool fits = window_fits(ww, wh);
        if (fits != frame.direct) {
            draw_direct(fits);
            forget_frames();
        }
        begin_frame_hash();
    }

    Result set_cursor_properties(uint32_t hot_x, uint32_t hot_y, Surface* image) override {
        Result r = Device::set_cursor_properties(hot_x, hot_y, image);
        if (failed(r)) return r;
        // The image is copied now, as the cursor keeps no tie to the surface.
        const Image& img = image->image();
        std::vector<uint8_t> px(64 * 64 * 4, 0);
        for (uint32_t y = 0; y < img.height; ++y)
            std::memcpy(&px[(size_t(y) * 64) * 4], &img.bits[size_t(y) * img.pitch], img.width * 4);
        glTextureSubImage2D(cursor_tex, 0, 0, 0, 64, 64, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, px.data());
        ++cursor_serial;
        cursor_w = img.width;
        cursor_h = img.height;
        return OK;
    }

    Result set_render_state(RenderState s, uint32_t v) override {
        state_dirty = true;
        sig.put(uint32_t(1));
        sig.put(s);
        sig.put(v);
        return Device::set_render_state(s, v);
    }
    Result set_texture_stage_state(uint32_t stage, StageState s, uint32_t v) override {
        state_dirty = true;
        sig.put(uint32_t(2));
        sig.put(stage);
        sig.put(s);
        sig.put(v);
        return Device::set_texture_stage_state(stage, s, v);
    }
    Result set_texture(uint32_t stage, BaseTexture* t) override {
        state_dirty = true;
        sig.put(uint32_t(3));
        sig.put(stage);
        sig.put(serial_of(t));
        return Device::set_texture(stage, t);
    }
    Result set_transform(TransformType type, const Matrix* m) override {
        state_dirty = true;
        sig.put(uint32_t(4));
        sig.put(type);
        if (m) sig.put(*m);
        return Device::set_transform(type, m);
    }
    Result set_viewport(const Viewport* vp) override {
        state_dirty = true;
        sig.put(uint32_t(5));
        if (vp) sig.put(*vp);
        return Device::set_viewport(vp);
    }
    Result set_material(const Material* m) override {
        state_dirty = true;
        sig.put(uint32_t(6));
        if (m) sig.put(*m);
        return Device::set_material(m);
    }
    Result set_light(uint32_t i, const Light8* l) override {
        state_dirty = true;
        sig.put(uint32_t(7));
        sig.put(i);
        if (l) sig.put(*l);
        return Device::set_light(i, l);
    }
    Result light_enable(uint32_t i, int e) override {
        state_dirty = true;
        sig.put(uint32_t(8));
        sig.put(i);
        sig.put(e);
        return Device::light_enable(i, e);
    }
    Result set_vertex_shader(uint32_t handle) override {
        sig.put(uint32_t(9));
        sig.put(handle);
        if (handle != shader) {
            layout_dirty = true;
            state_dirty = true;
            constants_dirty = true;
            auto it = vertex_programs.find(handle);
            program = it != vertex_programs.end() ? it->second.program : fixed_program;
            U = it != vertex_programs.end() ? it->second.uniforms : fixed_uniforms;
        }
        return Device::set_vertex_shader(handle);
    }

    Result create_vertex_shader(const uint32_t* declaration, const char* text, uint32_t usage,
                                uint32_t* handle) override {
        Result r = Device::create_vertex_shader(declaration, text, usage, handle);
        if (failed(r)) return r;
        VertexProgram vp;
        vp.text = text ? text : "";
        vp.program = gl_link_vertex_program(text);
        if (!vp.program) {
            Device::delete_vertex_shader(*handle);
            return ERR_INVALID_CALL;
        }
        find_uniforms(vp.program, vp.uniforms);
        vp.constants = glGetUniformLocation(vp.program, "c");
        vertex_programs[*handle] = vp;
        sig.put(uint32_t(10));
        sig.put(*handle);
        sig.put(vp.program);
        return OK;
    }

    Result delete_vertex_shader(uint32_t handle) override {
        settle();
        sig.put(uint32_t(11));
        sig.put(handle);
        auto it = vertex_programs.find(handle);
        if (it != vertex_programs.end()) {
            if (handle == shader) set_vertex_shader(0);
            drop_variants(handle);
            glDeleteProgram(it->second.program);
            vertex_programs.erase(it);
        }
        return Device::delete_vertex_shader(handle);
    }

    Result set_vertex_shader_constant(uint32_t reg, const float* data, uint32_t count) override {
        constants_dirty = true;
        sig.put(uint32_t(12));
        sig.put(reg);
        sig.put(count);
        if (data && reg < VS_CONSTANT_REGISTERS)
            sig.add(data, sizeof(float) * 4 * std::min(count, VS_CONSTANT_REGISTERS - reg));
        return Device::set_vertex_shader_constant(reg, data, count);
    }

    Result draw_primitive(PrimitiveType type, uint32_t start, uint32_t count) override {
        Result r = Device::draw_primitive(type, start, count);
        if (failed(r)) return r;
        if (!can_draw()) return ERR_INVALID_CALL;
        auto* vb = static_cast<GlVertexBuffer*>(stream);
        const size_t from = size_t(start) * stream_stride;
        hash_draw(uint32_t(0xD0), type, count);
        hash_range(*vb, from, from + size_t(vertices_of(type, count)) * stream_stride);
        if (defer_draw()) {
            defer(Deferred::draw, {uint32_t(type), start, count});
            return OK;
        }
        gl_draw(type, start, count);
        return OK;
    }

    void gl_draw(uint32_t type, uint32_t start, uint32_t count) {
        if (!prepare(static_cast<GlVertexBuffer*>(stream)->name, stream_stride)) return;
        glDrawArrays(gl_primitive(PrimitiveType(type)), GLint(start),
                     GLsizei(vertices_of(PrimitiveType(type), count)));
    }

    Result draw_indexed_primitive(PrimitiveType type, uint32_t min_index, uint32_t num_vertices,
                                  uint32_t start_index, uint32_t count) override {
        Result r = Device::draw_indexed_primitive(type, min_index, num_vertices, start_index, count);
        if (failed(r)) return r;
        if (!can_draw()) return ERR_INVALID_CALL;
        hash_draw(uint32_t(0xD1), type, count);
        hash_indexed(start_index, vertices_of(type, count), min_index, num_vertices);
        if (defer_draw()) {
            defer(Deferred::draw_indexed, {uint32_t(type), start_index, count});
            return OK;
        }
        gl_draw_indexed(type, start_index, count);
        return OK;
    }

    void gl_draw_indexed(uint32_t type, uint32_t start_index, uint32_t count) {
        if (!prepare(static_cast<GlVertexBuffer*>(stream)->name, stream_stride)) return;
        bool wide = indices->get_format() == FMT_INDEX32;
        glVertexArrayElementBuffer(vao, static_cast<GlIndexBuffer*>(indices)->name);
        const auto t = PrimitiveType(type);
        glDrawElementsBaseVertex(
            gl_primitive(t), GLsizei(vertices_of(t, count)), wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
            reinterpret_cast<const void*>(uintptr_t(start_index) * (wide ? 4 : 2)), GLint(base_vertex));
    }

    Result draw_primitive_up(PrimitiveType type, uint32_t count, const void* data, uint32_t stride) override {
        Result r = Device::draw_primitive_up(type, count, data, stride);
        if (failed(r)) return r;
        if (!can_draw()) return ERR_INVALID_CALL;
        const size_t bytes = size_t(vertices_of(type, count)) * stride;
        hash_draw(uint32_t(0xD2), type, count);
        sig.put(stride);
        sig.add(data, bytes);
        if (defer_draw()) {
            Deferred& d = defer(Deferred::draw_up, {uint32_t(type), count, stride});
            d.data.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + bytes);
            return OK;
        }
        gl_draw_up(type, count, data, stride);
        return OK;
    }

    void gl_draw_up(uint32_t type, uint32_t count, const void* data, uint32_t stride) {
        const auto t = PrimitiveType(type);
        uint32_t n = vertices_of(t, count);
        glNamedBufferData(scratch, GLsizeiptr(n) * stride, data, GL_STREAM_DRAW);
        layout_dirty = true;
        if (!prepare(scratch, stride)) return;
        glDrawArrays(gl_primitive(t), 0, GLsizei(n));
        layout_dirty = true;
    }

  protected:
    Surface* make_surface(uint32_t w, uint32_t h, Format f, uint32_t usage, Pool pool) override {
        if (usage & USAGE_RENDERTARGET) return new GlBackBuffer(w, h, f, &frame);
        return new Surface(w, h, f, usage, pool);
    }
    Texture* make_texture(uint32_t w, uint32_t h, uint32_t levels, Format f, uint32_t usage,
                          Pool pool) override {
        return new GlTexture(w, h, levels, f, usage, pool);
    }
    CubeTexture* make_cube_texture(uint32_t edge, uint32_t levels, Format f, uint32_t usage,
                                   Pool pool) override {
        return new GlCubeTexture(edge, levels, f, usage, pool);
    }
    VertexBuffer* make_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool) override {
        return new GlVertexBuffer(length, usage, fvf, pool);
    }
    IndexBuffer* make_index_buffer(uint32_t length, uint32_t usage, Format f, Pool pool) override {
        return new GlIndexBuffer(length, usage, f, pool);
    }

    void make_swap_chain() override {
        forget_frames();
        free_frame();
        GLsizei w = GLsizei(params.back_buffer_width), h = GLsizei(params.back_buffer_height);
        glCreateTextures(GL_TEXTURE_2D, 1, &frame.colour);
        glTextureStorage2D(frame.colour, 1, GL_RGBA8, w, h);
        glCreateTextures(GL_TEXTURE_2D, 1, &front_tex);
        glTextureStorage2D(front_tex, 1, GL_RGBA8, w, h);
        glCreateRenderbuffers(1, &depth_rb);
        glNamedRenderbufferStorage(depth_rb, GL_DEPTH24_STENCIL8, w, h);
        glCreateFramebuffers(1, &frame.fbo);
        glNamedFramebufferTexture(frame.fbo, GL_COLOR_ATTACHMENT0, frame.colour, 0);
        glNamedFramebufferRenderbuffer(frame.fbo, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_rb);
        front = Front::texture;
        window_has_frame_format = window_holds_frame();
        window_shows = !plat::video_shows_nothing();
        int ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window, &ww, &wh);
        draw_direct(window_fits(ww, wh));
        const bool wait_for_retrace = params.full_screen_presentation_interval != PRESENT_INTERVAL_IMMEDIATE;
        SDL_GL_SetSwapInterval(wait_for_retrace ? 1 : 0);
        pacer.set_mode(params.full_screen_refresh_rate, wait_for_retrace);
        Device::make_swap_chain();
    }

  private:
    void free_frame() {
        if (frame.fbo) glDeleteFramebuffers(1, &frame.fbo);
        if (frame.colour) glDeleteTextures(1, &frame.colour);
        if (front_tex) glDeleteTextures(1, &front_tex);
        if (depth_rb) glDeleteRenderbuffers(1, &depth_rb);
        frame.fbo = frame.colour = front_tex = depth_rb = 0;
    }

    // Whether the window's framebuffer keeps what the off-screen frame keeps:
    // 8 bits a colour channel, 24 bits of depth and 8 of stencil, and a back
    // buffer of its own (the offscreen driver's one buffer is never shown:
    // the off-screen frame serves it better). Alpha is not asked for: an
    // alpha channel would show the desktop through the window under a
    // compositor, so there the frame's alpha reads as opaque.
    bool window_holds_frame() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        auto bits = [](GLenum what) {
            GLint n = 0;
            glGetIntegerv(what, &n);
            return n;
        };
        return bits(GL_DOUBLEBUFFER) && bits(GL_RED_BITS) == 8 && bits(GL_GREEN_BITS) == 8 &&
               bits(GL_BLUE_BITS) == 8 && bits(GL_DEPTH_BITS) >= 24 && bits(GL_STENCIL_BITS) >= 8;
    }

    // The frame is drawn into the window when the window shows it unscaled.
    bool window_fits(int ww, int wh) const {
        return window_has_frame_format && ww == int(params.back_buffer_width) &&
               wh == int(params.back_buffer_height);
    }

    // A screen dump cannot read the window's front buffer back (a software
    // driver keeps none, a hidden or covered window holds nothing), so a
    // kept frame is read into memory before the cursor goes on. The read
    // waits for the frame to be finished and costs a software driver a
    // millisecond or more, hence only while asked for.
    void keep_shown_frame() {
        const GLsizei w = GLsizei(params.back_buffer_width), h = GLsizei(params.back_buffer_height);
        shown_frame.resize(size_t(w) * size_t(h) * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadnPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, GLsizei(shown_frame.size()),
                      shown_frame.data());
    }

    // The frame kept at the last present, rows top down, as A8R8G8B8.
    void read_shown_frame(Image& img) const {
        const size_t row = size_t(img.width) * 4;
        if (shown_frame.size() < row * img.height || img.pitch < row) return;
        for (uint32_t y = 0; y < img.height; ++y)
            std::memcpy(&img.bits[size_t(y) * img.pitch], &shown_frame[size_t(img.height - 1 - y) * row],
                        row);
    }

    // Draws into the window (rows bottom up, as GL keeps them) or into the
    // off-screen frame (row 0 at the top, as in the device's surfaces).
    // Depth runs from 0 to 1 in both.
    // A new target's stencil holds nothing yet: it is made 0, so that depth
    // clears know what it holds (see gl_clear).
    void draw_direct(bool direct) {
        frame.direct = direct;
        glClipControl(direct ? GL_LOWER_LEFT : GL_UPPER_LEFT, GL_ZERO_TO_ONE);
        glBindFramebuffer(GL_FRAMEBUFFER, target());
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        stencil_is = 0;
        depth_due = false;
        state_dirty = true;
    }

    GLuint target() const { return frame.direct ? 0 : frame.fbo; }

    // The GL row of the rectangle `height` rows high whose top row is `top`.
    GLint row_of(int32_t top, int32_t height) const {
        return frame.direct ? GLint(params.back_buffer_height) - top - height : top;
    }

    // The uniforms of the fixed path or of a vertex program joined to the
    // fixed fragment stage (those a program lacks are -1 and ignored).
    void find_uniforms(GLuint program, Uniforms& U) {
        auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
        U.pretransformed = u("u_pretransformed");
        U.world = u("u_world");
        U.view = u("u_view");
        U.proj = u("u_proj");
        U.normal_matrix = u("u_normal_matrix");
        U.viewport = u("u_viewport");
        U.has_normal = u("u_has_normal");
        U.has_psize = u("u_has_psize");
        U.point_size = u("u_point_size");
        U.lighting = u("u_lighting");
        U.color_vertex = u("u_color_vertex");
        U.has_diffuse = u("u_has_diffuse");
        U.has_specular = u("u_has_specular");
        U.diffuse_src = u("u_diffuse_src");
        U.specular_src = u("u_specular_src");
        U.ambient_src = u("u_ambient_src");
        U.emissive_src = u("u_emissive_src");
        U.local_viewer = u("u_local_viewer");
        U.normalize = u("u_normalize");
        U.specular_enable = u("u_specular_enable");
        U.mat_diffuse = u("u_mat_diffuse");
        U.mat_ambient = u("u_mat_ambient");
        U.mat_specular = u("u_mat_specular");
        U.mat_emissive = u("u_mat_emissive");
        U.mat_power = u("u_mat_power");
        U.ambient = u("u_ambient");
        U.light_count = u("u_light_count");
        U.light_type = u("u_light_type");
        U.light_diffuse = u("u_light_diffuse");
        U.light_specular = u("u_light_specular");
        U.light_ambient = u("u_light_ambient");
        U.light_pos = u("u_light_pos");
        U.light_dir = u("u_light_dir");
        U.light_att = u("u_light_att");
        U.light_spot = u("u_light_spot");
        U.range_fog = u("u_range_fog");
        U.stage_count = u("u_stage_count");
        U.color_op = u("u_color_op");
        U.color_arg0 = u("u_color_arg0");
        U.color_arg1 = u("u_color_arg1");
        U.color_arg2 = u("u_color_arg2");
        U.alpha_op = u("u_alpha_op");
        U.alpha_arg0 = u("u_alpha_arg0");
        U.alpha_arg1 = u("u_alpha_arg1");
        U.alpha_arg2 = u("u_alpha_arg2");
        U.result_arg = u("u_result_arg");
        U.texcoord_index = u("u_texcoord_index");
        U.tex_kind = u("u_tex_kind");
        U.tex2d = u("u_tex2d");
        U.texcube = u("u_texcube");
        U.point_sprite = u("u_point_sprite");
        U.tfactor = u("u_tfactor");
        U.alpha_test = u("u_alpha_test");
        U.alpha_func = u("u_alpha_func");
        U.alpha_ref = u("u_alpha_ref");
        U.specular_add = u("u_specular_add");
        U.fog_mode = u("u_fog_mode");
        U.fog_colour = u("u_fog_colour");
        U.fog_params = u("u_fog_params");
        glUseProgram(program);
        GLint units2d[4] = {0, 1, 2, 3}, unitscube[4] = {4, 5, 6, 7};
        glUniform1iv(U.tex2d, 4, units2d);
        glUniform1iv(U.texcube, 4, unitscube);
    }

    // Points the vertex array at the buffer in the current vertex format.
    void set_layout(GLuint buffer, uint32_t stride) {
        if (shader & 1) {
            gl_set_declaration_layout(vao, vertex_shaders[shader], buffer, stride);
            return;
        }
        uint32_t fvf = shader;
        glVertexArrayVertexBuffer(vao, 0, buffer, 0, GLsizei(stride));
        GLuint off = 0;
        auto attrib = [&](GLuint loc, GLint size, GLenum type, GLboolean norm, GLuint bytes) {
            glVertexArrayAttribFormat(vao, loc, size, type, norm, off);
            glVertexArrayAttribBinding(vao, loc, 0);
            glEnableVertexArrayAttrib(vao, loc);
            off += bytes;
        };
        for (GLuint loc = 0; loc < 9; ++loc) glDisableVertexArrayAttrib(vao, loc);
        uint32_t pos = fvf & FVF_POSITION_MASK;
        if (pos == FVF_XYZRHW)
            attrib(0, 4, GL_FLOAT, GL_FALSE, 16);
        else {
            attrib(0, 3, GL_FLOAT, GL_FALSE, 12);
            if (pos >= 6) off += 4 * ((pos - 4) / 2);
        }
        if (fvf & FVF_NORMAL) attrib(1, 3, GL_FLOAT, GL_FALSE, 12);
        if (fvf & FVF_PSIZE) attrib(2, 1, GL_FLOAT, GL_FALSE, 4);
        if (fvf & FVF_DIFFUSE) attrib(3, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 4);
        if (fvf & FVF_SPECULAR) attrib(4, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 4);
        int sets = int((fvf & FVF_TEXCOUNT_MASK) >> FVF_TEXCOUNT_SHIFT);
        for (int i = 0; i < sets; ++i) {
            int n = fvf_texcoord_floats(fvf, i);
            if (i < 4)
                attrib(5 + i, n, GL_FLOAT, GL_FALSE, 4 * n);
            else
                off += 4 * n;
        }
        glVertexAttrib4f(3, 1, 1, 1, 1);
        glVertexAttrib4f(4, 0, 0, 0, 0);
        for (GLuint i = 5; i < 9; ++i) glVertexAttrib4f(i, 0, 0, 0, 1);
    }

    bool can_draw() const { return shader != 0 && (!(shader & 1) || vertex_programs.count(shader)); }

    bool prepare(GLuint buffer, uint32_t stride) {
        if (!can_draw()) return false;
        glBindFramebuffer(GL_FRAMEBUFFER, target());
        glBindVertexArray(vao);
        glUseProgram(program);
        if (layout_dirty || buffer != bound_buffer || stride != bound_stride) {
            set_layout(buffer, stride);
            bound_buffer = buffer;
            bound_stride = stride;
            layout_dirty = false;
        }
        bind_textures();
        if (rs[RS_ZENABLE]) clear_due_depth();
        if (rs[RS_STENCILENABLE] && (rs[RS_STENCILWRITEMASK] & 0xFF)) stencil_is = -1;
        if (state_dirty) {
            const FragmentState f = fragment_state();
            select_program(f);
            apply_fixed_state();
            upload_uniforms(f);
            state_dirty = false;
        }
        if ((shader & 1) && constants_dirty) {
            glUniform4fv(constants_at, GLsizei(VS_CONSTANT_REGISTERS), &vs_constants[0][0]);
            constants_dirty = false;
        }
        return true;
    }

    void bind_textures() {
        for (int s = 0; s < 4; ++s) {
            BaseTexture* t = textures[s];
            int kind = 0;
            if (t && t->get_type() == RTYPE_TEXTURE) {
                auto* gt = static_cast<GlTexture*>(t);
                if (!replaying) gt->sync();
                if (gt->supported) {
                    glBindTextureUnit(s, gt->name);
                    kind = 1;
                }
            } else if (t && t->get_type() == RTYPE_CUBETEXTURE) {
                auto* gt = static_cast<GlCubeTexture*>(t);
                if (!replaying) gt->sync();
                if (gt->supported) {
                    glBindTextureUnit(4 + s, gt->name);
                    kind = 2;
                }
            }
            if (kind != tex_kind[s]) {
                tex_kind[s] = kind;
                state_dirty = true;
            }
            if (kind) {
                GLuint smp = samplers[s * 2 + (kind == 2)];
                const uint32_t* st = tss[s];
                GLenum mag = st[TSS_MAGFILTER] == TEXF_POINT ? GL_NEAREST : GL_LINEAR;
                GLenum min;
                bool lin = st[TSS_MINFILTER] != TEXF_POINT;
                uint32_t levels = t->get_level_count();
                if (st[TSS_MIPFILTER] == TEXF_NONE || levels <= 1)
                    min = lin ? GL_LINEAR : GL_NEAREST;
                else if (st[TSS_MIPFILTER] == TEXF_POINT)
                    min = lin ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
                else
                    min = lin ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
                glSamplerParameteri(smp, GL_TEXTURE_MAG_FILTER, mag);
                glSamplerParameteri(smp, GL_TEXTURE_MIN_FILTER, min);
                glSamplerParameteri(smp, GL_TEXTURE_WRAP_S, gl_address(st[TSS_ADDRESSU]));
                glSamplerParameteri(smp, GL_TEXTURE_WRAP_T, gl_address(st[TSS_ADDRESSV]));
                glSamplerParameteri(smp, GL_TEXTURE_WRAP_R, gl_address(st[TSS_ADDRESSW]));
                float border[4];
                colour_of(st[TSS_BORDERCOLOR], border);
                glSamplerParameterfv(smp, GL_TEXTURE_BORDER_COLOR, border);
                glBindSampler(kind == 2 ? 4 + s : s, smp);
            }
        }
    }

    void apply_fixed_state() {
        glViewport(GLint(viewport.x), row_of(int32_t(viewport.y), int32_t(viewport.height)),
                   GLsizei(viewport.width), GLsizei(viewport.height));
        glDepthRange(viewport.min_z, viewport.max_z);
        if (rs[RS_ZENABLE]) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(gl_cmp(rs[RS_ZFUNC]));
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glDepthMask(rs[RS_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
        if (rs[RS_ALPHABLENDENABLE]) {
            glEnable(GL_BLEND);
            uint32_t src = rs[RS_SRCBLEND], dst = rs[RS_DESTBLEND];
            if (src == 12) {  // both source alpha
                src = BLEND_SRCALPHA;
                dst = BLEND_INVSRCALPHA;
            } else if (src == 13) {  // both inverse source alpha
                src = BLEND_INVSRCALPHA;
                dst = BLEND_SRCALPHA;
            }
            glBlendFunc(gl_blend(src), gl_blend(dst));
            static const GLenum ops[] = {GL_FUNC_ADD, GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT,
                                         GL_MIN,      GL_MAX};
            glBlendEquation(rs[RS_BLENDOP] <= 5 ? ops[rs[RS_BLENDOP]] : GL_FUNC_ADD);
        } else {
            glDisable(GL_BLEND);
        }
        uint32_t cw = rs[RS_COLORWRITEENABLE];
        glColorMask(cw & 1, (cw >> 1) & 1, (cw >> 2) & 1, (cw >> 3) & 1);
        // Winding is judged on the upright picture, as the game sees it.
        if (rs[RS_CULLMODE] == CULL_NONE) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(rs[RS_CULLMODE] == CULL_CW ? GL_CCW : GL_CW);
        }
        if (rs[RS_STENCILENABLE]) {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(gl_cmp(rs[RS_STENCILFUNC]), GLint(rs[RS_STENCILREF]), rs[RS_STENCILMASK]);
            glStencilOp(gl_stencil_op(rs[RS_STENCILFAIL]), gl_stencil_op(rs[RS_STENCILZFAIL]),
                        gl_stencil_op(rs[RS_STENCILPASS]));
            glStencilMask(rs[RS_STENCILWRITEMASK]);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
        if (rs[RS_ZBIAS]) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glEnable(GL_POLYGON_OFFSET_LINE);
            glPolygonOffset(0.0f, -float(rs[RS_ZBIAS]));
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
            glDisable(GL_POLYGON_OFFSET_LINE);
        }
        uint32_t fill = rs[RS_FILLMODE];
        glPolygonMode(GL_FRONT_AND_BACK, fill == FILL_POINT       ? GL_POINT
                                         : fill == FILL_WIREFRAME ? GL_LINE
                                                                  : GL_FILL);
    }

    const Matrix& transform(uint32_t type) {
        static Matrix id = [] {
            Matrix m{};
            for (int i = 0; i < 4; ++i) m.m[i][i] = 1;
            return m;
        }();
        auto it = transforms.find(type);
        return it == transforms.end() ? id : it->second;
    }

    void upload_uniforms(const FragmentState& f) {
        uint32_t fvf = shader;
        bool pre = (fvf & FVF_POSITION_MASK) == FVF_XYZRHW;
        glUniform1i(U.pretransformed, pre);
        const Matrix& world = transform(TS_WORLD);
        const Matrix& view = transform(TS_VIEW);
        glUniformMatrix4fv(U.world, 1, GL_FALSE, &world.m[0][0]);
        glUniformMatrix4fv(U.view, 1, GL_FALSE, &view.m[0][0]);
        glUniformMatrix4fv(U.proj, 1, GL_FALSE, &transform(TS_PROJECTION).m[0][0]);
        Matrix wv;
        multiply(world, view, wv);
        float nm[9];
        normal_matrix(wv, nm);
        glUniformMatrix3fv(U.normal_matrix, 1, GL_FALSE, nm);
        glUniform4f(U.viewport, float(viewport.x), float(viewport.y), float(viewport.width),
                    float(viewport.height));
        glUniform1i(U.has_normal, (fvf & FVF_NORMAL) != 0);
        glUniform1i(U.has_psize, (fvf & FVF_PSIZE) != 0);
        glUniform1f(U.point_size, as_float(rs[RS_POINTSIZE]));
        glUniform1i(U.lighting, rs[RS_LIGHTING] != 0);
        glUniform1i(U.color_vertex, rs[RS_COLORVERTEX] != 0);
        glUniform1i(U.has_diffuse, (fvf & FVF_DIFFUSE) != 0);
        glUniform1i(U.has_specular, (fvf & FVF_SPECULAR) != 0);
        glUniform1i(U.diffuse_src, GLint(rs[RS_DIFFUSEMATERIALSOURCE]));
        glUniform1i(U.specular_src, GLint(rs[RS_SPECULARMATERIALSOURCE]));
        glUniform1i(U.ambient_src, GLint(rs[RS_AMBIENTMATERIALSOURCE]));
        glUniform1i(U.emissive_src, GLint(rs[RS_EMISSIVEMATERIALSOURCE]));
        glUniform1i(U.local_viewer, rs[RS_LOCALVIEWER] != 0);
        glUniform1i(U.normalize, rs[RS_NORMALIZENORMALS] != 0);
        glUniform1i(U.specular_enable, rs[RS_SPECULARENABLE] != 0);
        glUniform4fv(U.mat_diffuse, 1, &material.diffuse.r);
        glUniform4fv(U.mat_ambient, 1, &material.ambient.r);
        glUniform4fv(U.mat_specular, 1, &material.specular.r);
        glUniform4fv(U.mat_emissive, 1, &material.emissive.r);
        glUniform1f(U.mat_power, material.power);
        float amb[4];
        colour_of(rs[RS_AMBIENT], amb);
        glUniform4fv(U.ambient, 1, amb);
        upload_lights(view);
        glUniform1i(U.stage_count, f.stage_count);
        glUniform1iv(U.color_op, 4, f.color_op);
        glUniform1iv(U.color_arg0, 4, f.color_arg0);
        glUniform1iv(U.color_arg1, 4, f.color_arg1);
        glUniform1iv(U.color_arg2, 4, f.color_arg2);
        glUniform1iv(U.alpha_op, 4, f.alpha_op);
        glUniform1iv(U.alpha_arg0, 4, f.alpha_arg0);
        glUniform1iv(U.alpha_arg1, 4, f.alpha_arg1);
        glUniform1iv(U.alpha_arg2, 4, f.alpha_arg2);
        glUniform1iv(U.result_arg, 4, f.result_arg);
        glUniform1iv(U.texcoord_index, 4, f.texcoord_index);
        glUniform1iv(U.tex_kind, 4, f.tex_kind);
        glUniform1i(U.point_sprite, f.point_sprite);
        float tf[4];
        colour_of(rs[RS_TEXTUREFACTOR], tf);
        glUniform4fv(U.tfactor, 1, tf);
        glUniform1i(U.alpha_test, f.alpha_test);
        glUniform1i(U.alpha_func, f.alpha_func);
        glUniform1f(U.alpha_ref, float(rs[RS_ALPHAREF] & 0xFF));
        glUniform1i(U.specular_add, f.specular_add);
        glUniform1i(U.fog_mode, f.fog_mode);
        glUniform1i(U.range_fog, rs[RS_FOGENABLE] && rs[RS_FOGTABLEMODE] == FOG_NONE &&
                                     rs[RS_FOGVERTEXMODE] != FOG_NONE && rs[RS_RANGEFOGENABLE] != 0);
        float fc[4];
        colour_of(rs[RS_FOGCOLOR], fc);
        glUniform4fv(U.fog_colour, 1, fc);
        glUniform3f(U.fog_params, as_float(rs[RS_FOGSTART]), as_float(rs[RS_FOGEND]),
                    as_float(rs[RS_FOGDENSITY]));
    }

    // The fragment stage's settings as the stages, textures and states give
    // them: the first disabled colour stage ends the chain.
    FragmentState fragment_state() const {
        FragmentState f;
        while (f.stage_count < 4 && tss[f.stage_count][TSS_COLOROP] != TOP_DISABLE) ++f.stage_count;
        for (int s = 0; s < f.stage_count; ++s) {
            const uint32_t* t = tss[s];
            f.color_op[s] = GLint(t[TSS_COLOROP]);
            f.color_arg0[s] = GLint(t[TSS_COLORARG0]);
            f.color_arg1[s] = GLint(t[TSS_COLORARG1]);
            f.color_arg2[s] = GLint(t[TSS_COLORARG2]);
            f.alpha_op[s] = GLint(t[TSS_ALPHAOP]);
            f.alpha_arg0[s] = GLint(t[TSS_ALPHAARG0]);
            f.alpha_arg1[s] = GLint(t[TSS_ALPHAARG1]);
            f.alpha_arg2[s] = GLint(t[TSS_ALPHAARG2]);
            f.result_arg[s] = GLint(t[TSS_RESULTARG]);
            f.texcoord_index[s] = GLint(std::min<uint32_t>(t[TSS_TEXCOORDINDEX] & 0xFFFF, 3));
            f.tex_kind[s] = tex_kind[s];
        }
        f.point_sprite = rs[RS_POINTSPRITEENABLE] != 0;
        f.alpha_test = rs[RS_ALPHATESTENABLE] != 0;
        f.alpha_func = f.alpha_test ? GLint(rs[RS_ALPHAFUNC]) : 0;
        f.specular_add = rs[RS_SPECULARENABLE] != 0;
        if (rs[RS_FOGENABLE]) {
            if (rs[RS_FOGTABLEMODE] != FOG_NONE)
                f.fog_mode = int(rs[RS_FOGTABLEMODE]);
            else if (rs[RS_FOGVERTEXMODE] != FOG_NONE)
                f.fog_mode = int(rs[RS_FOGVERTEXMODE]);
            else
                f.fog_mode = 4;
        }
        return f;
    }

    // The program for the vertex stage and the fragment settings of the
    // draw: one with the settings built in, linked the first time they are
    // met, or the one that reads them from uniforms (past the limit of such
    // programs, or when one fails to link).
    void select_program(const FragmentState& fragment) {
        const uint32_t stage = (shader & 1) ? shader : 0;
        const VertexProgram* vp = nullptr;
        if (stage) {
            auto it = vertex_programs.find(stage);
            if (it == vertex_programs.end()) return;
            vp = &it->second;
        }
        Linked chosen =
            vp ? Linked{vp->program, vp->uniforms, vp->constants} : Linked{fixed_program, fixed_uniforms, -1};
        if (specialize_fragments) {
            const auto key = std::make_pair(stage, fragment);
            auto v = variants.find(key);
            if (v == variants.end() && variants.size() < most_variants) {
                const std::string fragment = fixed_fragment_shader_for(key.second);
                Linked l;
                l.program = gl_link_program(vp ? vp->text.c_str() : fixed_vertex_shader, fragment.c_str(), "GL");
                if (l.program) {
                    find_uniforms(l.program, l.uniforms);
                    l.constants = glGetUniformLocation(l.program, "c");
                }
                v = variants.emplace(key, l).first;
            }
            if (v != variants.end() && v->second.program) chosen = v->second;
        }
        if (chosen.program != program) constants_dirty = true;
        program = chosen.program;
        U = chosen.uniforms;
        constants_at = chosen.constants;
        glUseProgram(program);
    }

    // The programs made for vertex stage `stage` (0: the fixed one), or for
    // every vertex program when `stage` is ~0u.
    void drop_variants(uint32_t stage) {
        for (auto it = variants.begin(); it != variants.end();) {
            if (it->first.first == stage || (stage == ~0u && it->first.first != 0)) {
                if (it->second.program == program) program = 0;
                glDeleteProgram(it->second.program);
                it = variants.erase(it);
            } else {
                ++it;
            }
        }
        if (!program) {
            program = fixed_program;
            U = fixed_uniforms;
            state_dirty = true;
        }
    }

    void upload_lights(const Matrix& view) {
        GLint type[8];
        float dif[32], spe[32], amb[32], pos[24], dir[24], att[32], spot[24];
        int n = 0;
        for (uint32_t i = 0; i < MAX_LIGHT_SLOTS; ++i) {
            if (!lights[i].enabled) continue;
            const Light8& l = lights[i].light;
            type[n] = GLint(l.type);
            std::memcpy(&dif[n * 4], &l.diffuse, 16);
            std::memcpy(&spe[n * 4], &l.specular, 16);
            std::memcpy(&amb[n * 4], &l.ambient, 16);
            // Lights are given in world space; lighting runs in eye space.
            const float* p = &l.position.x;
            const float* d = &l.direction.x;
            float dl = 0;
            for (int c = 0; c < 3; ++c) {
                pos[n * 3 + c] =
                    p[0] * view.m[0][c] + p[1] * view.m[1][c] + p[2] * view.m[2][c] + view.m[3][c];
                dir[n * 3 + c] = d[0] * view.m[0][c] + d[1] * view.m[1][c] + d[2] * view.m[2][c];
                dl += dir[n * 3 + c] * dir[n * 3 + c];
            }
            dl = dl > 0 ? 1.0f / std::sqrt(dl) : 0.0f;
            for (int c = 0; c < 3; ++c) dir[n * 3 + c] *= dl;
            att[n * 4 + 0] = l.attenuation0;
            att[n * 4 + 1] = l.attenuation1;
            att[n * 4 + 2] = l.attenuation2;
            att[n * 4 + 3] = l.range;
            spot[n * 3 + 0] = std::cos(l.theta * 0.5f);
            spot[n * 3 + 1] = std::cos(l.phi * 0.5f);
            spot[n * 3 + 2] = l.falloff;
            ++n;
        }
        glUniform1i(U.light_count, n);
        if (!n) return;
        glUniform1iv(U.light_type, n, type);
        glUniform4fv(U.light_diffuse, n, dif);
        glUniform4fv(U.light_specular, n, spe);
        glUniform4fv(U.light_ambient, n, amb);
        glUniform3fv(U.light_pos, n, pos);
        glUniform3fv(U.light_dir, n, dir);
        glUniform4fv(U.light_att, n, att);
        glUniform3fv(U.light_spot, n, spot);
    }

    void draw_cursor(int ww, int wh) {
        float sx = float(ww) / float(params.back_buffer_width),
              sy = float(wh) / float(params.back_buffer_height);
        float x = (float(cursor_x) - float(cursor_hot_x)) * sx,
              y = (float(cursor_y) - float(cursor_hot_y)) * sy;
        float w = 64.0f * sx, h = 64.0f * sy;
        glViewport(0, 0, ww, wh);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(overlay);
        // The image's top row goes to the top of the window.
        glUniform4f(glGetUniformLocation(overlay, "u_rect"), x / float(ww) * 2 - 1, 1 - y / float(wh) * 2,
                    w / float(ww) * 2, -h / float(wh) * 2);
        glBindTextureUnit(0, cursor_tex);
        glBindSampler(0, 0);
        glBindVertexArray(overlay_vao);
        // The window's own frame keeps GL's bottom-up rows.
        glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glClipControl(frame.direct ? GL_LOWER_LEFT : GL_UPPER_LEFT, GL_ZERO_TO_ONE);
        glBindVertexArray(vao);
    }

    // ---- Frames that repeat ----
    // A frame is summed up in a hash as it is drawn: the state it starts
    // from, every state set, and each clear and draw with the bytes it reads
    // (by content, so that vertices written to a new place of a ring buffer
    // still compare). Once two frames in a row hashed alike and started with
    // a whole clear, the next frame's clears and draws wait, each with the
    // state it needs, while every one matches the frame before. A frame that
    // matches to its end, with the cursor where it was, is the picture on
    // the screen: it is neither drawn nor swapped. The first difference, or
    // anything that could change what a waiting draw reads (a buffer range
    // rewritten, a texture uploaded, a resource freed, the back buffer
    // locked), has the waiting draws carried out first and the frame drawn
    // as usual.

    // What a waiting draw needs of the device's state.
    struct DrawState {
        std::array<uint32_t, RS_COUNT> rs;
        uint32_t tss[MAX_STAGES][TSS_COUNT];
        BaseTexture* textures[MAX_STAGES];
        std::map<uint32_t, Matrix> transforms;
        Viewport viewport;
        Material material;
        LightSlot lights[MAX_LIGHT_SLOTS];
        VertexBuffer* stream;
        uint32_t stream_stride;
        IndexBuffer* indices;
        uint32_t base_vertex;
        uint32_t shader;
        float vs_constants[VS_CONSTANT_REGISTERS][4];
    };
    struct Deferred {
        enum Kind { clear, draw, draw_indexed, draw_up } kind;
        DrawState state;
        uint32_t a[3]{};
        float z = 0;
        std::vector<Rect> rects;
        std::vector<uint8_t> data;
    };
    // A byte range of a GL buffer that a waiting draw reads.
    struct Read {
        GLuint name;
        size_t begin, end;
    };

    void capture(DrawState& d) const {
        d.rs = rs;
        std::memcpy(d.tss, tss, sizeof tss);
        std::memcpy(d.textures, textures, sizeof textures);
        d.transforms = transforms;
        d.viewport = viewport;
        d.material = material;
        std::copy(std::begin(lights), std::end(lights), d.lights);
        d.stream = stream;
        d.stream_stride = stream_stride;
        d.indices = indices;
        d.base_vertex = base_vertex;
        d.shader = shader;
        std::memcpy(d.vs_constants, vs_constants, sizeof vs_constants);
    }

    // The device's references are not moved: the draws only read.
    void restore(const DrawState& d) {
        rs = d.rs;
        std::memcpy(tss, d.tss, sizeof tss);
        std::memcpy(textures, d.textures, sizeof textures);
        transforms = d.transforms;
        viewport = d.viewport;
        material = d.material;
        std::copy(std::begin(d.lights), std::end(d.lights), lights);
        stream = d.stream;
        stream_stride = d.stream_stride;
        indices = d.indices;
        base_vertex = d.base_vertex;
        shader = d.shader;
        std::memcpy(vs_constants, d.vs_constants, sizeof vs_constants);
        auto it = vertex_programs.find(shader);
        program = it != vertex_programs.end() ? it->second.program : fixed_program;
        U = it != vertex_programs.end() ? it->second.uniforms : fixed_uniforms;
        layout_dirty = state_dirty = constants_dirty = true;
    }

    void begin_frame_hash() {
        sig = FrameHash{};
        ops.clear();
        reusable = true;
        stencil_cleared = false;
        hashed_bytes = 0;
        sig.add(rs.data(), sizeof(uint32_t) * rs.size());
        sig.add(tss, sizeof tss);
        for (const BaseTexture* t : textures) sig.put(serial_of(t));
        for (const auto& [type, m] : transforms) {
            sig.put(type);
            sig.put(m);
        }
        sig.put(viewport);
        sig.put(material);
        for (const LightSlot& l : lights) {
            sig.put(l.light);
            sig.put(l.enabled);
        }
        sig.put(shader);
        sig.add(vs_constants, sizeof vs_constants);
    }

    // A draw's kind and what it reads besides its vertices: the textures of
    // the stages the fixed-function path samples.
    void hash_draw(uint32_t kind, uint32_t type, uint32_t count) {
        if (ops.empty() || (rs[RS_STENCILENABLE] && !stencil_cleared)) reusable = false;
        sig.put(kind);
        sig.put(type);
        sig.put(count);
        for (int s = 0; s < 4; ++s) {
            sig.put(serial_of(textures[s]));
            sig.put(generation_of(textures[s]));
        }
    }

    // Few bytes go in by content; many by buffer and write count (a big mesh
    // is seldom rewritten).
    template <class B>
    void hash_range(GlBuffer<B>& b, size_t begin, size_t end) {
        constexpr size_t by_content = 64 * 1024, frame_budget = 1024 * 1024;
        end = std::min<size_t>(end, b.get_length());
        begin = std::min(begin, end);
        sig.put(uint32_t(stream_stride));
        if (end - begin <= by_content && hashed_bytes + (end - begin) <= frame_budget) {
            auto [summary, fresh] = b.summary(begin, end);
            if (fresh) {
                FrameHash content;
                content.add(b.bytes() + begin, end - begin);
                summary.hash = content.value();
            }
            sig.put(summary.hash);
            hashed_bytes += end - begin;
        } else {
            sig.put(b.serial);
            sig.put(b.writes);
            sig.put(uint64_t(begin));
            sig.put(uint64_t(end));
        }
        reads.push_back({b.name, begin, end});
    }

    // The indices relative to the least of them, and the vertices from there
    // to the greatest: the same whether the offset into the buffers sits in
    // the indices or in the base vertex.
    void hash_indexed(uint32_t start_index, uint32_t n, uint32_t min_index, uint32_t num_vertices) {
        auto& ib = *static_cast<GlIndexBuffer*>(indices);
        auto& vb = *static_cast<GlVertexBuffer*>(stream);
        const size_t size = ib.get_format() == FMT_INDEX32 ? 4 : 2;
        const size_t total = ib.get_length() / size;
        const size_t first = std::min<size_t>(start_index, total), last = std::min<size_t>(first + n, total);
        if ((last - first) * size > 64 * 1024) {
            sig.put(ib.serial);
            sig.put(ib.writes);
            sig.put(start_index);
            sig.put(n);
            sig.put(base_vertex);
            sig.put(min_index);
            sig.put(num_vertices);
            reads.push_back({ib.name, first * size, last * size});
            hash_range(vb, 0, vb.get_length());
            return;
        }
        auto index = [&](size_t i) {
            if (size == 4) {
                uint32_t v;
                std::memcpy(&v, ib.bytes() + i * 4, 4);
                return v;
            }
            uint16_t v;
            std::memcpy(&v, ib.bytes() + i * 2, 2);
            return uint32_t(v);
        };
        auto [summary, fresh] = ib.summary(first * size, last * size);
        if (fresh) {
            uint32_t lo = UINT32_MAX, hi = 0;
            for (size_t i = first; i < last; ++i) {
                lo = std::min(lo, index(i));
                hi = std::max(hi, index(i));
            }
            FrameHash relative;
            relative.put(uint64_t(last - first));
            for (size_t i = first; i < last; ++i) relative.put(index(i) - lo);
            summary = {relative.value(), lo, hi};
        }
        sig.put(summary.hash);
        reads.push_back({ib.name, first * size, last * size});
        if (last > first)
            hash_range(vb, (size_t(base_vertex) + summary.lo) * stream_stride,
                       (size_t(base_vertex) + summary.hi + 1) * stream_stride);
    }

    // Ends the hash of one clear or draw; true when it is to wait. Frames
    // of very many draws (or a tool that never presents) are not compared.
    bool defer_op() {
        constexpr size_t most_ops = 16384;
        if (ops.size() >= most_ops) {
            reusable = false;
            settle();
            return false;
        }
        sig.put(uint64_t(ops.size()));
        ops.push_back(sig.value());
        const size_t i = ops.size() - 1;
        if (recording && reusable && i < last_ops.size() && last_ops[i] == ops[i]) return true;
        settle();
        return false;
    }

    // A waiting draw's textures go to GL now, as they are at the draw;
    // one still waited on by an earlier draw is first drawn with.
    bool defer_draw() {
        if (!defer_op()) {
            reads.clear();
            return false;
        }
        for (int s = 0; s < 4; ++s) {
            BaseTexture* t = textures[s];
            GLuint name = 0;
            bool stale = false;
            if (t && t->get_type() == RTYPE_TEXTURE) {
                name = static_cast<GlTexture*>(t)->name;
                stale = static_cast<GlTexture*>(t)->stale();
            } else if (t && t->get_type() == RTYPE_CUBETEXTURE) {
                name = static_cast<GlCubeTexture*>(t)->name;
                stale = static_cast<GlCubeTexture*>(t)->stale();
            }
            if (!name) continue;
            if (stale && std::find(read_textures.begin(), read_textures.end(), name) != read_textures.end()) {
                reads.clear();
                settle();
                return false;
            }
        }
        for (int s = 0; s < 4; ++s) {
            BaseTexture* t = textures[s];
            if (t && t->get_type() == RTYPE_TEXTURE) {
                static_cast<GlTexture*>(t)->sync();
                read_textures.push_back(static_cast<GlTexture*>(t)->name);
            } else if (t && t->get_type() == RTYPE_CUBETEXTURE) {
                static_cast<GlCubeTexture*>(t)->sync();
                read_textures.push_back(static_cast<GlCubeTexture*>(t)->name);
            }
        }
        waiting_reads.insert(waiting_reads.end(), reads.begin(), reads.end());
        reads.clear();
        return true;
    }

    // A waiting clear or draw: its arguments and the state it needs.
    Deferred& defer(Deferred::Kind kind, std::initializer_list<uint32_t> args) {
        deferred.emplace_back();
        Deferred& d = deferred.back();
        d.kind = kind;
        std::copy(args.begin(), args.end(), d.a);
        capture(d.state);
        return d;
    }

    // Carries out the waiting clears and draws; the frame goes on drawing
    // as it comes.
    void settle() {
        recording = false;
        if (deferred.empty()) return;
        replaying = true;
        DrawState now;
        capture(now);
        for (const Deferred& d : deferred) {
            restore(d.state);
            switch (d.kind) {
                case Deferred::clear:
                    gl_clear(uint32_t(d.rects.size()), d.rects.empty() ? nullptr : d.rects.data(), d.a[0],
                             d.a[1], d.z, d.a[2]);
                    break;
                case Deferred::draw:
                    gl_draw(d.a[0], d.a[1], d.a[2]);
                    break;
                case Deferred::draw_indexed:
                    gl_draw_indexed(d.a[0], d.a[1], d.a[2]);
                    break;
                case Deferred::draw_up:
                    gl_draw_up(d.a[0], d.a[1], d.data.data(), d.a[2]);
                    break;
            }
        }
        restore(now);
        replaying = false;
        drop_deferred();
    }

    void drop_deferred() {
        deferred.clear();
        waiting_reads.clear();
        read_textures.clear();
        layout_dirty = state_dirty = constants_dirty = true;
    }

    // No frame to compare the next one with, and the window must be shown
    // anew.
    void forget_frames() {
        settle();
        last_ops.clear();
        have_last = false;
        shown_lost = true;
    }

    void buffer_written(GLuint name, uint32_t offset, uint32_t size, bool discard) override {
        for (const Read& r : waiting_reads)
            if (r.name == name && (discard || (offset < r.end && r.begin < size_t(offset) + size))) {
                settle();
                return;
            }
    }
    void resources_change() override { settle(); }
    void frame_accessed(bool written) override {
        settle();
        if (written) reusable = false;
    }

    // The window shown again, or of a new size: what it showed is gone.
    static int watch_window(void* self, SDL_Event* e) {
        auto* d = static_cast<GlDeviceImpl*>(self);
        if (e->type != SDL_WINDOWEVENT || e->window.windowID != SDL_GetWindowID(d->window)) return 0;
        switch (e->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                d->shown_lost = true;
                break;
            default:
                break;
        }
        return 0;
    }

    FrameHash sig;
    std::vector<uint64_t> ops, last_ops;  // the hash after each clear or draw
    uint64_t last_sig = 0, last_shown = 0, cursor_serial = 0;
    bool have_last = false, reusable = true, stencil_cleared = false, shown_lost = true;
    bool recording = false, replaying = false;
    size_t hashed_bytes = 0;
    std::vector<Deferred> deferred;
    std::vector<Read> reads, waiting_reads;
    std::vector<GLuint> read_textures;

  public:
    bool draws_into_window() const { return frame.direct; }
    void state_changed() { state_dirty = true; }
    uint64_t present_count = 0, swap_count = 0;

  private:
    SDL_Window* window;
    SDL_GLContext context;
    GLuint program = 0, overlay = 0, vao = 0, overlay_vao = 0, scratch = 0, overlay_vbo = 0;
    GlFrame frame;
    // The frame last shown, for screen dumps: the off-screen frame drawn
    // before the current one, or the window's frame read into memory (rows
    // bottom up) when it was kept, or none.
    enum class Front { none, texture, memory };
    GLuint front_tex = 0;
    Front front = Front::texture;
    bool keep_front = false;
    std::vector<uint8_t> shown_frame;
    bool window_has_frame_format = false;
    // False for a driver without a display: its window shows nothing.
    bool window_shows = true;
    int stencil_is = -1;  // the value the whole stencil buffer holds, else -1
    bool depth_due = false;
    float depth_due_z = 1.0f;
    GLuint depth_rb = 0, cursor_tex = 0;
    PresentPacer pacer;
    bool present_repeated = false;  // the last present kept what is shown
    GLuint samplers[MAX_STAGES * 2]{};
    GLuint bound_buffer = 0;
    uint32_t bound_stride = 0;
    GLint tex_kind[4]{};
    uint32_t cursor_w = 0, cursor_h = 0;
    bool state_dirty = true, layout_dirty = true, constants_dirty = true;
    Uniforms U{};
    // The fixed-function program, and the vertex programs by shader handle.
    struct VertexProgram {
        std::string text;
        GLuint program = 0;
        Uniforms uniforms{};
        GLint constants = -1;
    };
    GLuint fixed_program = 0;
    Uniforms fixed_uniforms{};
    std::map<uint32_t, VertexProgram> vertex_programs;
    // A program with its uniforms and the vertex program's constants (-1
    // for the fixed stage).
    struct Linked {
        GLuint program = 0;
        Uniforms uniforms{};
        GLint constants = -1;
    };
    // Programs with the fragment settings built in, by vertex stage (0 for
    // the fixed one, else the shader handle) and settings.
    static constexpr size_t most_variants = 512;
    std::map<std::pair<uint32_t, FragmentState>, Linked> variants;
    GLint constants_at = -1;

  public:
    bool specialize_fragments = true;

  private:
    void drop_vertex_programs() {
        settle();
        if (shader & 1) set_vertex_shader(0);
        drop_variants(~0u);
        for (auto& [handle, vp] : vertex_programs) glDeleteProgram(vp.program);
        vertex_programs.clear();
    }
};

}  // namespace

Device* make_gl_device(SDL_Window* window, void* context, const PresentParameters& pp, Format display) {
    return new GlDeviceImpl(window, SDL_GLContext(context), pp, gl_caps(), display);
}

void gl_force_cooperative_level(Device* device, Result level) {
    if (auto* d = dynamic_cast<GlDeviceImpl*>(device)) d->forced = level;
}

void gl_specialize_fragments(Device* device, bool on) {
    if (auto* d = dynamic_cast<GlDeviceImpl*>(device)) {
        d->specialize_fragments = on;
        d->state_changed();
    }
}

bool gl_draws_into_window(Device* device) {
    auto* d = dynamic_cast<GlDeviceImpl*>(device);
    return d && d->draws_into_window();
}

GlPresentCounts gl_present_counts(Device* device) {
    auto* d = dynamic_cast<GlDeviceImpl*>(device);
    return d ? GlPresentCounts{d->present_count, d->swap_count} : GlPresentCounts{};
}

}  // namespace gfx
