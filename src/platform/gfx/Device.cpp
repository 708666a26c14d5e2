#include "platform/gfx/Device.h"

#include <cstring>

namespace gfx {

static uint32_t float_bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

static Matrix identity_matrix() {
    Matrix m{};
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1.0f;
    return m;
}

Device::Device(const PresentParameters& pp, const Caps& caps_, Format display_format_)
    : params(pp), caps(caps_), display_format(display_format_) {}

Device::~Device() {
    for (auto& t : textures) safe_release(t);
    safe_release(stream);
    safe_release(indices);
    safe_release(back_buffer);
    safe_release(depth_surface);
    safe_release(cursor_image);
}

void Device::set_device_defaults() {
    rs.fill(0);
    rs[RS_ZENABLE] = params.enable_auto_depth_stencil ? ZB_TRUE : ZB_FALSE;
    rs[RS_FILLMODE] = FILL_SOLID;
    rs[RS_SHADEMODE] = 2;
    rs[RS_ZWRITEENABLE] = 1;
    rs[RS_LASTPIXEL] = 1;
    rs[RS_SRCBLEND] = BLEND_ONE;
    rs[RS_DESTBLEND] = BLEND_ZERO;
    rs[RS_CULLMODE] = CULL_CCW;
    rs[RS_ZFUNC] = CMP_LESSEQUAL;
    rs[RS_ALPHAFUNC] = CMP_ALWAYS;
    rs[RS_FOGEND] = float_bits(1.0f);
    rs[RS_FOGDENSITY] = float_bits(1.0f);
    rs[RS_STENCILFAIL] = STENCILOP_KEEP;
    rs[RS_STENCILZFAIL] = STENCILOP_KEEP;
    rs[RS_STENCILPASS] = STENCILOP_KEEP;
    rs[RS_STENCILFUNC] = CMP_ALWAYS;
    rs[RS_STENCILMASK] = 0xFFFFFFFF;
    rs[RS_STENCILWRITEMASK] = 0xFFFFFFFF;
    rs[RS_TEXTUREFACTOR] = 0xFFFFFFFF;
    rs[RS_CLIPPING] = 1;
    rs[RS_LIGHTING] = 1;
    rs[RS_COLORVERTEX] = 1;
    rs[RS_LOCALVIEWER] = 1;
    rs[RS_DIFFUSEMATERIALSOURCE] = MCS_COLOR1;
    rs[RS_SPECULARMATERIALSOURCE] = MCS_COLOR2;
    rs[RS_AMBIENTMATERIALSOURCE] = MCS_MATERIAL;
    rs[RS_EMISSIVEMATERIALSOURCE] = MCS_MATERIAL;
    rs[RS_POINTSIZE] = float_bits(1.0f);
    rs[RS_POINTSIZE_MIN] = float_bits(0.0f);
    rs[RS_POINTSIZE_MAX] = float_bits(64.0f);
    rs[RS_COLORWRITEENABLE] = 0xF;
    rs[RS_BLENDOP] = 1;
    for (uint32_t s = 0; s < MAX_STAGES; ++s) {
        uint32_t* t = tss[s];
        std::memset(t, 0, sizeof tss[s]);
        t[TSS_COLOROP] = s == 0 ? TOP_MODULATE : TOP_DISABLE;
        t[TSS_COLORARG1] = TA_TEXTURE;
        t[TSS_COLORARG2] = TA_CURRENT;
        t[TSS_ALPHAOP] = s == 0 ? TOP_SELECTARG1 : TOP_DISABLE;
        t[TSS_ALPHAARG1] = TA_TEXTURE;
        t[TSS_ALPHAARG2] = TA_CURRENT;
        t[TSS_TEXCOORDINDEX] = s;
        t[TSS_ADDRESSU] = TADDRESS_WRAP;
        t[TSS_ADDRESSV] = TADDRESS_WRAP;
        t[TSS_ADDRESSW] = TADDRESS_WRAP;
        t[TSS_MAGFILTER] = TEXF_POINT;
        t[TSS_MINFILTER] = TEXF_POINT;
        t[TSS_MIPFILTER] = TEXF_NONE;
        t[TSS_MAXANISOTROPY] = 1;
        t[TSS_COLORARG0] = TA_CURRENT;
        t[TSS_ALPHAARG0] = TA_CURRENT;
        t[TSS_RESULTARG] = TA_CURRENT;
        safe_release(textures[s]);
    }
    transforms.clear();
    material = Material{};
    for (auto& l : lights) l = LightSlot{};
    viewport = Viewport{0, 0, params.back_buffer_width, params.back_buffer_height, 0.0f, 1.0f};
    safe_release(stream);
    safe_release(indices);
    stream_stride = 0;
    base_vertex = 0;
    shader = 0;
    in_scene = false;
}

Result Device::reset(PresentParameters* pp) {
    if (!pp) return ERR_INVALID_CALL;
    params = *pp;
    if (params.back_buffer_count == 0) params.back_buffer_count = 1;
    make_swap_chain();
    set_device_defaults();
    vertex_shaders.clear();
    return OK;
}

void Device::make_swap_chain() {
    safe_release(back_buffer);
    safe_release(depth_surface);
    back_buffer = make_surface(params.back_buffer_width, params.back_buffer_height, params.back_buffer_format,
                               USAGE_RENDERTARGET, POOL_DEFAULT);
    if (params.enable_auto_depth_stencil)
        depth_surface = make_surface(params.back_buffer_width, params.back_buffer_height,
                                     params.auto_depth_stencil_format, USAGE_DEPTHSTENCIL, POOL_DEFAULT);
}

Result Device::get_device_caps(Caps* out) {
    if (!out) return ERR_INVALID_CALL;
    *out = caps;
    return OK;
}

Result Device::get_display_mode(DisplayMode* out) {
    if (!out) return ERR_INVALID_CALL;
    out->width = params.back_buffer_width;
    out->height = params.back_buffer_height;
    out->refresh_rate = params.full_screen_refresh_rate;
    out->format = display_format;
    return OK;
}

Result Device::get_back_buffer(uint32_t index, Surface** out) {
    if (!out || index >= params.back_buffer_count || !back_buffer) return ERR_INVALID_CALL;
    back_buffer->add_ref();
    *out = back_buffer;
    return OK;
}

Result Device::get_depth_stencil_surface(Surface** out) {
    if (!out) return ERR_INVALID_CALL;
    if (!depth_surface) return ERR_NOT_AVAILABLE;
    depth_surface->add_ref();
    *out = depth_surface;
    return OK;
}

Result Device::get_front_buffer(Surface* dest) {
    if (!dest || !back_buffer) return ERR_INVALID_CALL;
    return OK;
}

Surface* Device::make_surface(uint32_t w, uint32_t h, Format f, uint32_t usage, Pool pool) {
    return new Surface(w, h, f, usage, pool);
}
Texture* Device::make_texture(uint32_t w, uint32_t h, uint32_t levels, Format f, uint32_t usage, Pool pool) {
    return new Texture(w, h, levels, f, usage, pool);
}
CubeTexture* Device::make_cube_texture(uint32_t edge, uint32_t levels, Format f, uint32_t usage, Pool pool) {
    return new CubeTexture(edge, levels, f, usage, pool);
}
VertexBuffer* Device::make_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool) {
    return new VertexBuffer(length, usage, fvf, pool);
}
IndexBuffer* Device::make_index_buffer(uint32_t length, uint32_t usage, Format f, Pool pool) {
    return new IndexBuffer(length, usage, f, pool);
}

Result Device::create_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool,
                                    VertexBuffer** out) {
    if (!out || length == 0) return ERR_INVALID_CALL;
    *out = make_vertex_buffer(length, usage, fvf, pool);
    return OK;
}

Result Device::create_index_buffer(uint32_t length, uint32_t usage, Format format, Pool pool,
                                   IndexBuffer** out) {
    if (!out || length == 0 || (format != FMT_INDEX16 && format != FMT_INDEX32)) return ERR_INVALID_CALL;
    *out = make_index_buffer(length, usage, format, pool);
    return OK;
}

Result Device::create_texture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format,
                              Pool pool, Texture** out) {
    if (!out || width == 0 || height == 0 || width > caps.max_texture_width ||
        height > caps.max_texture_height)
        return ERR_INVALID_CALL;
    *out = make_texture(width, height, levels, format, usage, pool);
    return OK;
}

Result Device::create_cube_texture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool,
                                   CubeTexture** out) {
    if (!out || edge == 0 || edge > caps.max_texture_width) return ERR_INVALID_CALL;
    *out = make_cube_texture(edge, levels, format, usage, pool);
    return OK;
}

Result Device::create_image_surface(uint32_t width, uint32_t height, Format format, Surface** out) {
    if (!out || width == 0 || height == 0 || format_bytes(format) == 0) return ERR_INVALID_CALL;
    *out = make_surface(width, height, format, 0, POOL_SYSTEMMEM);
    return OK;
}

Result Device::copy_rects(Surface* source, const Rect* rects, uint32_t count, Surface* dest,
                          const Point* points) {
    if (!source || !dest || source == dest) return ERR_INVALID_CALL;
    SurfaceDesc sd, dd;
    source->get_desc(&sd);
    dest->get_desc(&dd);
    int bpp = format_bytes(sd.format);
    if (sd.format != dd.format || bpp == 0) return ERR_INVALID_CALL;
    Rect whole{0, 0, int32_t(sd.width), int32_t(sd.height)};
    if (!rects) {
        rects = &whole;
        count = 1;
    }
    auto target = [&](uint32_t i) { return points ? points[i] : Point{rects[i].left, rects[i].top}; };
    for (uint32_t i = 0; i < count; ++i) {
        const Rect& r = rects[i];
        Point p = target(i);
        int32_t w = r.right - r.left, h = r.bottom - r.top;
        if (r.left < 0 || r.top < 0 || w <= 0 || h <= 0 || r.right > int32_t(sd.width) ||
            r.bottom > int32_t(sd.height) || p.x < 0 || p.y < 0 || p.x + w > int32_t(dd.width) ||
            p.y + h > int32_t(dd.height))
            return ERR_INVALID_CALL;
    }
    LockedRect from, to;
    if (failed(source->lock_rect(&from, nullptr, LOCK_READONLY))) return ERR_INVALID_CALL;
    if (failed(dest->lock_rect(&to, nullptr, 0))) {
        source->unlock_rect();
        return ERR_INVALID_CALL;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const Rect& r = rects[i];
        Point p = target(i);
        size_t row = size_t(r.right - r.left) * size_t(bpp);
        for (int32_t y = 0; y < r.bottom - r.top; ++y)
            std::memcpy(
                static_cast<uint8_t*>(to.bits) + size_t(p.y + y) * size_t(to.pitch) + size_t(p.x) * bpp,
                static_cast<const uint8_t*>(from.bits) + size_t(r.top + y) * size_t(from.pitch) +
                    size_t(r.left) * bpp,
                row);
    }
    dest->unlock_rect();
    source->unlock_rect();
    return OK;
}

Result Device::begin_scene() {
    if (in_scene) return ERR_INVALID_CALL;
    in_scene = true;
    return OK;
}

Result Device::end_scene() {
    if (!in_scene) return ERR_INVALID_CALL;
    in_scene = false;
    return OK;
}

Result Device::clear(uint32_t, const Rect*, uint32_t flags, uint32_t, float, uint32_t) {
    if ((flags & (CLEAR_ZBUFFER | CLEAR_STENCIL)) && !depth_surface) return ERR_INVALID_CALL;
    return OK;
}

Result Device::present() {
    return OK;
}

Result Device::set_render_state(RenderState state, uint32_t value) {
    if (state >= RS_COUNT) return ERR_INVALID_CALL;
    rs[state] = value;
    return OK;
}

Result Device::get_render_state(RenderState state, uint32_t* out) const {
    if (state >= RS_COUNT || !out) return ERR_INVALID_CALL;
    *out = rs[state];
    return OK;
}

Result Device::set_texture_stage_state(uint32_t stage, StageState state, uint32_t value) {
    if (stage >= MAX_STAGES || state >= TSS_COUNT) return ERR_INVALID_CALL;
    tss[stage][state] = value;
    return OK;
}

Result Device::get_texture_stage_state(uint32_t stage, StageState state, uint32_t* out) const {
    if (stage >= MAX_STAGES || state >= TSS_COUNT || !out) return ERR_INVALID_CALL;
    *out = tss[stage][state];
    return OK;
}

Result Device::set_texture(uint32_t stage, BaseTexture* texture) {
    if (stage >= MAX_STAGES) return ERR_INVALID_CALL;
    if (texture) texture->add_ref();
    safe_release(textures[stage]);
    textures[stage] = texture;
    return OK;
}

Result Device::set_transform(TransformType type, const Matrix* m) {
    if (!m) return ERR_INVALID_CALL;
    transforms[type] = *m;
    return OK;
}

Result Device::get_transform(TransformType type, Matrix* out) const {
    if (!out) return ERR_INVALID_CALL;
    auto it = transforms.find(type);
    *out = it == transforms.end() ? identity_matrix() : it->second;
    return OK;
}

Result Device::set_viewport(const Viewport* vp) {
    if (!vp || vp->x + vp->width > params.back_buffer_width || vp->y + vp->height > params.back_buffer_height)
        return ERR_INVALID_CALL;
    viewport = *vp;
    return OK;
}

Result Device::get_viewport(Viewport* out) const {
    if (!out) return ERR_INVALID_CALL;
    *out = viewport;
    return OK;
}

Result Device::set_material(const Material* m) {
    if (!m) return ERR_INVALID_CALL;
    material = *m;
    return OK;
}

Result Device::get_material(Material* out) const {
    if (!out) return ERR_INVALID_CALL;
    *out = material;
    return OK;
}

// A slot beyond the device's few lights is refused, so the light stays off.
Result Device::set_light(uint32_t index, const Light8* light) {
    if (!light || index >= MAX_LIGHT_SLOTS) return ERR_INVALID_CALL;
    lights[index].light = *light;
    return OK;
}

Result Device::get_light(uint32_t index, Light8* out) const {
    if (!out || index >= MAX_LIGHT_SLOTS) return ERR_INVALID_CALL;
    *out = lights[index].light;
    return OK;
}

Result Device::light_enable(uint32_t index, int enable) {
    if (index >= MAX_LIGHT_SLOTS) return ERR_INVALID_CALL;
    lights[index].enabled = enable ? 1 : 0;
    return OK;
}

Result Device::get_light_enable(uint32_t index, int* out) const {
    if (!out || index >= MAX_LIGHT_SLOTS) return ERR_INVALID_CALL;
    *out = lights[index].enabled;
    return OK;
}

Result Device::set_stream_source(uint32_t stream_number, VertexBuffer* vb, uint32_t stride) {
    if (stream_number != 0) return ERR_INVALID_CALL;
    if (vb) vb->add_ref();
    safe_release(stream);
    stream = vb;
    stream_stride = stride;
    return OK;
}

Result Device::set_indices(IndexBuffer* ib, uint32_t base) {
    if (ib) ib->add_ref();
    safe_release(indices);
    indices = ib;
    base_vertex = base;
    return OK;
}

Result Device::set_vertex_shader(uint32_t handle) {
    shader = handle;
    return OK;
}

Result Device::create_vertex_shader(const uint32_t* declaration, const char* program, uint32_t,
                                    uint32_t* handle) {
    if (!declaration || !program || !handle) return ERR_INVALID_CALL;
    std::vector<uint32_t> decl;
    for (const uint32_t* t = declaration; *t != VSD_END; ++t) {
        uint32_t kind = *t & VSD_TOKEN_MASK;
        if (kind == VSD_TOKEN_STREAM && (*t & 0xFFFF) == 0) continue;
        if (kind != VSD_TOKEN_DATA || (*t & 0xFFFF) >= VS_INPUT_REGISTERS || ((*t >> 16) & 0xF) > VSDT_D3DCOLOR)
            return ERR_INVALID_CALL;
        decl.push_back(*t);
        if (decl.size() > VS_INPUT_REGISTERS) return ERR_INVALID_CALL;
    }
    *handle = next_vertex_shader;
    next_vertex_shader += 2;
    vertex_shaders[*handle] = std::move(decl);
    return OK;
}

Result Device::delete_vertex_shader(uint32_t handle) {
    if (!vertex_shaders.erase(handle)) return ERR_INVALID_CALL;
    if (shader == handle) shader = 0;
    return OK;
}

Result Device::set_vertex_shader_constant(uint32_t reg, const float* data, uint32_t count) {
    if (!data || reg >= VS_CONSTANT_REGISTERS || count > VS_CONSTANT_REGISTERS - reg) return ERR_INVALID_CALL;
    for (uint32_t i = 0; i < count; ++i)
        for (int k = 0; k < 4; ++k) vs_constants[reg + i][k] = data[i * 4 + k];
    return OK;
}

Result Device::get_vertex_shader_constant(uint32_t reg, float* out, uint32_t count) const {
    if (!out || reg >= VS_CONSTANT_REGISTERS || count > VS_CONSTANT_REGISTERS - reg) return ERR_INVALID_CALL;
    for (uint32_t i = 0; i < count; ++i)
        for (int k = 0; k < 4; ++k) out[i * 4 + k] = vs_constants[reg + i][k];
    return OK;
}

Result Device::draw_primitive(PrimitiveType, uint32_t, uint32_t count) {
    if (!stream || count == 0) return ERR_INVALID_CALL;
    return OK;
}

Result Device::draw_indexed_primitive(PrimitiveType, uint32_t, uint32_t, uint32_t, uint32_t count) {
    if (!stream || !indices || count == 0) return ERR_INVALID_CALL;
    return OK;
}

Result Device::draw_primitive_up(PrimitiveType, uint32_t count, const void* data, uint32_t stride) {
    if (!data || count == 0 || stride == 0) return ERR_INVALID_CALL;
    // As with the real thing, drawing from memory unsets the stream.
    safe_release(stream);
    return OK;
}

Result Device::set_cursor_properties(uint32_t hot_x, uint32_t hot_y, Surface* image) {
    if (!image) return ERR_INVALID_CALL;
    SurfaceDesc d;
    image->get_desc(&d);
    if (d.format != FMT_A8R8G8B8 || d.width > 64 || d.height > 64) return ERR_INVALID_CALL;
    image->add_ref();
    safe_release(cursor_image);
    cursor_image = image;
    cursor_hot_x = hot_x;
    cursor_hot_y = hot_y;
    return OK;
}

void Device::set_cursor_position(int x, int y, uint32_t) {
    cursor_x = x;
    cursor_y = y;
}

int Device::show_cursor(int show) {
    int was = cursor_shown;
    cursor_shown = show ? 1 : 0;
    return was;
}

}  // namespace gfx
