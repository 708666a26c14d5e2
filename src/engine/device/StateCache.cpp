// The device manager's state cache: renderers name numbered modes, and a
// flush sends only the states that differ from what the device holds.
#include <algorithm>

#include "engine/device/DeviceManager.h"
#include "engine/device/VertexShaderBuilder.h"
#include "shell/window/Settings.h"

using namespace gfx;

namespace {

constexpr int FLAG_DOT3 = 0x1;
constexpr int FLAG_FOG_BITS = 0xF0;
constexpr int FLAG_TEXTURE_FOGS = 0x20 | 0x40;
constexpr int FLAG_MODE14 = 0x1000;
constexpr int NO_ARG = -1;

// The extra stage of texture-stage modes 0 to 10 outside the dot3 case.
constexpr int extra_stage_of_mode[11] = {0, 1, 2, 3, 4, 2, 2, -1, 2, -1, 2};

struct MaterialMode {
    uint8_t lighting, z, z_write;
    int8_t address;     // 0 wrap, 1 clamp, -1 untouched
    int8_t blend;       // 0 off, 1 SRCALPHA/INVSRCALPHA, 2 ZERO/ONE, 3 SRCCOLOR/ZERO, -1 untouched
    uint8_t alpha_ref;  // 0: alpha test off
    uint8_t local_viewer_specular;
    uint8_t z_bias;
    uint8_t stencil_off;
};

constexpr MaterialMode material_modes[16] = {
    {1, 1, 1, 0, 0, 0, 0, 0, 0},  {1, 1, 1, 0, 1, 4, 0, 0, 0},   {1, 1, 1, 0, 1, 128, 0, 0, 0},
    {0, 0, 0, 1, 0, 0, 0, 0, 0},  {0, 0, 0, 1, 1, 0, 0, 0, 0},   {0, 1, 1, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 0, 1, 4, 0, 0, 0},  {0, 1, 0, 0, 1, 4, 0, 0, 0},   {0, 1, 1, 0, 1, 128, 0, 0, 0},
    {0, 1, 0, 0, 1, 4, 0, 1, 0},  {0, 1, 1, -1, -1, 0, 0, 0, 1}, {0, 1, 0, -1, 1, 0, 0, 0, 0},
    {0, 1, 0, -1, 2, 0, 0, 0, 0}, {0, 0, 0, -1, 1, 0, 0, 0, 0},  {1, 1, 1, 0, 3, 0, 0, 0, 0},
    {1, 1, 1, 0, 0, 0, 1, 0, 0},
};

}  // namespace

void DeviceManager::rs(RenderState s, uint32_t v) {
    device->set_render_state(s, v);
    ++state_calls;
}

void DeviceManager::ts(uint32_t stage, StageState s, uint32_t v) {
    device->set_texture_stage_state(stage, s, v);
    ++state_calls;
}

void DeviceManager::stage_colour(uint32_t stage, uint32_t op, int a1, int a2) {
    ts(stage, TSS_COLOROP, op);
    if (a1 != NO_ARG) ts(stage, TSS_COLORARG1, uint32_t(a1));
    if (a2 != NO_ARG) ts(stage, TSS_COLORARG2, uint32_t(a2));
}

void DeviceManager::stage_alpha(uint32_t stage, uint32_t op, int a1, int a2) {
    ts(stage, TSS_ALPHAOP, op);
    if (a1 != NO_ARG) ts(stage, TSS_ALPHAARG1, uint32_t(a1));
    if (a2 != NO_ARG) ts(stage, TSS_ALPHAARG2, uint32_t(a2));
}

void DeviceManager::stage_off(uint32_t stage, bool alpha_too) {
    ts(stage, TSS_COLOROP, TOP_DISABLE);
    if (alpha_too) ts(stage, TSS_ALPHAOP, TOP_DISABLE);
}

void DeviceManager::set_vertex_kind(int kind) {
    if (uint8_t(kind) == req_kind) return;
    req_kind = uint8_t(kind);
    dirty = 1;
}

void DeviceManager::set_render_mode(int mode) {
    if (mode == req_render) return;
    req_render = mode;
    if (mode != applied_render) dirty = 1;
}

void DeviceManager::set_texture_mode(int mode) {
    if (mode == req_texture) return;
    req_texture = mode;
    if (mode != applied_texture) dirty = 1;
}

void DeviceManager::set_filter_mode(int mode) {
    if (mode == req_filter) return;
    req_filter = mode;
    if (mode != applied_filter) dirty = 1;
}

void DeviceManager::set_flags(int flags) {
    if (flags == req_flags) return;
    req_flags = flags;
    if (flags != applied_flags) dirty = 1;
}

void DeviceManager::invalidate_applied_states(bool request_again) {
    int render = applied_render, texture = applied_texture, filter = applied_filter;
    applied_render = 17;
    applied_texture = int(0xFF000002);
    applied_filter = 4;
    if (request_again) {
        set_render_mode(render);
        set_texture_mode(texture);
        set_filter_mode(filter);
    }
    // The device has lost every state: the next flush sends them all, even
    // when the requests equal what was applied before.
    dirty = 1;
}

int DeviceManager::extra_stage_for(int kind, int render, int texture, int flags, bool* dot3) {
    *dot3 = dot3_available && render == 10 && texture == 9 && kind == 5 && (flags & FLAG_DOT3);
    if (*dot3) return (flags & FLAG_TEXTURE_FOGS) && caps.max_simultaneous_textures >= 4 ? 2 : -1;
    int extra;
    if (uint32_t(texture) >= 0x10000) {
        if ((texture & 0x10000) || render == 4)
            extra = -1;
        else if (texture & 0x20000)
            extra = 1;
        else
            extra = req_extra;
    } else if (texture >= 0 && texture <= 10) {
        extra = extra_stage_of_mode[texture];
    } else {
        extra = -1;
    }
    // The stage carries a texture fog; without one it is not needed. (Read
    // on the flags being requested, so that the fogs get their stage.)
    if (extra != -1 && !(flags & FLAG_TEXTURE_FOGS)) extra = -1;
    if (extra != -1 && uint32_t(extra + 1) > caps.max_simultaneous_textures) extra = -1;
    return extra;
}

void DeviceManager::flush_state_cache() {
    if (!device) return;
    if (!dirty) {
        rewrite_shader_constants();
        return;
    }
    int kind = req_kind, render = req_render, texture = req_texture, flags = req_flags;
    const VertexKindInfo* info = vertex_kind_info(kind);
    if (info && info->no_normal) flags &= ~FLAG_FOG_BITS;
    if (render != 14)
        flags &= ~FLAG_MODE14;
    else if (!(flags & FLAG_MODE14))
        render = 0;
    bool dot3 = false;
    int extra = extra_stage_for(kind, render, texture, flags, &dot3);
    if (!dot3) {
        if (render == 10) render = 0;
        if (texture == 9) texture = 0;
        flags &= ~FLAG_DOT3;
    }
    req_extra = extra;
    if (kind == applied_kind && render == applied_render && texture == applied_texture &&
        req_filter == applied_filter && flags == applied_flags && extra == applied_extra) {
        rewrite_shader_constants();
        return;
    }
    apply_material_states(render);
    apply_texture_stages(texture, extra);
    apply_filter_mode(req_filter);
    apply_vertex_shader(kind, render, texture, flags);
    dirty = 0;
}

// A shader's transforms, material and lights may have changed since the
// last flush: they are written before every draw that uses it.
void DeviceManager::rewrite_shader_constants() {
    if (!builder || !(device->get_vertex_shader() & 1)) return;
    if (BuiltShader* shader = builder->get_current_shader()) builder->set_constants(shader);
}

void DeviceManager::set_default_states() {
    rs(RS_CULLMODE, CULL_CW);
    for (uint32_t s = 0; s < caps.max_simultaneous_textures; ++s) {
        ts(s, TSS_MAGFILTER, TEXF_LINEAR);
        ts(s, TSS_MINFILTER, TEXF_LINEAR);
        ts(s, TSS_MIPFILTER, TEXF_LINEAR);
    }
    rs(RS_ALPHAFUNC, CMP_GREATEREQUAL);
}

void DeviceManager::apply_material_states(int mode) {
    if (mode == applied_render) return;
    applied_render = mode;
    if (mode < 0 || mode > 15) return;
    const MaterialMode& m = material_modes[mode];
    rs(RS_LIGHTING, m.lighting);
    rs(RS_ZENABLE, m.z);
    rs(RS_ZWRITEENABLE, m.z_write);
    if (m.address >= 0) {
        uint32_t a = m.address ? TADDRESS_CLAMP : TADDRESS_WRAP;
        ts(0, TSS_ADDRESSU, a);
        ts(0, TSS_ADDRESSV, a);
    }
    if (m.blend == 0) {
        rs(RS_ALPHABLENDENABLE, 0);
    } else if (m.blend > 0) {
        static const uint32_t src[4] = {0, BLEND_SRCALPHA, BLEND_ZERO, BLEND_SRCCOLOR};
        static const uint32_t dst[4] = {0, BLEND_INVSRCALPHA, BLEND_ONE, BLEND_ZERO};
        rs(RS_ALPHABLENDENABLE, 1);
        rs(RS_SRCBLEND, src[m.blend]);
        rs(RS_DESTBLEND, dst[m.blend]);
    }
    if (m.alpha_ref) {
        rs(RS_ALPHATESTENABLE, 1);
        rs(RS_ALPHAREF, m.alpha_ref);
    } else {
        rs(RS_ALPHATESTENABLE, 0);
    }
    rs(RS_LOCALVIEWER, m.local_viewer_specular);
    rs(RS_SPECULARENABLE, m.local_viewer_specular);
    rs(RS_ZBIAS, m.z_bias);
    if (m.stencil_off) rs(RS_STENCILENABLE, 0);
}

void DeviceManager::blend_layers(int n) {
    stage_colour(0, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE);
    stage_alpha(0, TOP_SELECTARG1, TA_TEXTURE, NO_ARG);
    for (int s = 1; s < n; ++s) {
        stage_colour(uint32_t(s), TOP_BLENDTEXTUREALPHA, TA_TEXTURE, TA_CURRENT);
        stage_alpha(uint32_t(s), TOP_ADDSMOOTH, TA_TEXTURE, TA_CURRENT);
    }
    if (uint32_t(n) < caps.max_texture_blend_stages) stage_off(uint32_t(n), true);
}

// Composite codes: 0 texture x diffuse, 1 diffuse, 2 texture, 3 and 4 the
// product doubled and quadrupled.
void DeviceManager::composite_op(uint32_t stage, bool alpha, int code) {
    static const struct {
        uint32_t op;
        int a1, a2;
    } ops[5] = {{TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE},
                {TOP_SELECTARG2, NO_ARG, TA_DIFFUSE},
                {TOP_SELECTARG1, TA_TEXTURE, NO_ARG},
                {TOP_MODULATE2X, TA_TEXTURE, TA_DIFFUSE},
                {TOP_MODULATE4X, TA_TEXTURE, TA_DIFFUSE}};
    if (code < 0 || code > 4) return;
    if (alpha)
        stage_alpha(stage, ops[code].op, ops[code].a1, ops[code].a2);
    else
        stage_colour(stage, ops[code].op, ops[code].a1, ops[code].a2);
}

void DeviceManager::apply_texture_stages(int mode, int extra) {
    if (mode == applied_texture && extra == applied_extra) return;
    applied_texture = mode;
    applied_extra = extra;
    int M = int(caps.max_simultaneous_textures);
    switch (mode) {
        case 0:
            stage_colour(0, TOP_SELECTARG2, NO_ARG, TA_DIFFUSE);
            stage_alpha(0, TOP_SELECTARG2, NO_ARG, TA_DIFFUSE);
            stage_off(1, true);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            blend_layers(mode == 1 ? 1 : std::min(mode, M));
            break;
        case 5:
            stage_colour(0, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE);
            stage_alpha(0, TOP_SELECTARG1, TA_DIFFUSE, NO_ARG);
            stage_colour(1, TOP_MODULATE, TA_TEXTURE, TA_CURRENT);
            stage_alpha(1, TOP_SELECTARG1, TA_DIFFUSE, NO_ARG);
            stage_off(2, true);
            break;
        case 6:
            stage_colour(0, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE);
            stage_alpha(0, TOP_SELECTARG1, TA_DIFFUSE, NO_ARG);
            stage_colour(1, TOP_SELECTARG1, TA_CURRENT, NO_ARG);
            stage_alpha(1, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE);
            stage_off(2, false);
            break;
        case 7:
            stage_colour(0, TOP_MODULATE2X, TA_TEXTURE, TA_DIFFUSE);
            stage_alpha(0, TOP_SELECTARG1, TA_DIFFUSE, NO_ARG);
            stage_colour(1, TOP_MODULATE4X, TA_TEXTURE, TA_CURRENT);
            stage_alpha(1, TOP_SELECTARG1, TA_CURRENT, NO_ARG);
            stage_off(2, true);
            break;
        case 8:
            stage_colour(0, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE);
            stage_alpha(0, TOP_SELECTARG1, TA_DIFFUSE, NO_ARG);
            stage_colour(1, TOP_BLENDDIFFUSEALPHA, TA_TEXTURE, TA_CURRENT);
            stage_alpha(1, TOP_SELECTARG1, TA_TEXTURE, NO_ARG);
            stage_off(2, true);
            break;
        case 9:
            stage_colour(0, TOP_DOTPRODUCT3, TA_TEXTURE, TA_SPECULAR);
            stage_colour(1, TOP_MODULATE, TA_TEXTURE, TA_CURRENT);
            stage_colour(2, TOP_ADDSMOOTH, TA_CURRENT, TA_DIFFUSE);
            break;
        case 10:
            stage_colour(0, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE);
            stage_alpha(0, TOP_SELECTARG1, TA_TEXTURE, NO_ARG);
            stage_colour(1, TOP_BLENDTEXTUREALPHA, TA_CURRENT, TA_TEXTURE);
            stage_alpha(1, TOP_SELECTARG1, TA_DIFFUSE, NO_ARG);
            stage_off(2, true);
            break;
        default:
            // Composite modes: base + c + 16 a, four bits each for 0x10000,
            // two bits each for 0x20000; other values apply nothing.
            if (mode >= 0x10000 && mode - 0x10000 <= 0xFF) {
                composite_op(0, false, mode & 0xF);
                composite_op(0, true, (mode >> 4) & 0xF);
                stage_off(1, true);
            } else if (mode >= 0x20000 && ((mode - 0x20000) & ~0x33) == 0) {
                composite_op(0, false, (mode & 3) == 3 ? -1 : mode & 3);
                composite_op(0, true, ((mode >> 4) & 3) == 3 ? -1 : (mode >> 4) & 3);
                stage_off(1, true);
            }
            break;
    }
    if (extra < 0) return;
    uint32_t s = uint32_t(extra);
    stage_colour(s, TOP_BLENDTEXTUREALPHA, TA_TEXTURE, TA_CURRENT);
    stage_alpha(s, TOP_SELECTARG1, TA_TEXTURE, NO_ARG);
    ts(s, TSS_MIPFILTER, TEXF_NONE);
    ts(s, TSS_ADDRESSU, TADDRESS_CLAMP);
    ts(s, TSS_ADDRESSV, TADDRESS_CLAMP);
    if (mode == 9) {
        stage_colour(s + 1, TOP_ADDSMOOTH, TA_CURRENT, TA_DIFFUSE);
        stage_off(s + 2, true);
    } else {
        stage_off(s + 1, true);
    }
}

void DeviceManager::apply_filter_mode(int mode) {
    if (mode == applied_filter) return;
    applied_filter = mode;
    if (mode < 0 || mode > 2) return;
    int linear = linear_mip_filter >= 0 ? linear_mip_filter : settings.texture_filter;
    uint32_t mip = linear ? TEXF_LINEAR : TEXF_POINT;
    for (uint32_t s = 0; s < caps.max_simultaneous_textures; ++s) {
        uint32_t mag = TEXF_LINEAR, min = TEXF_LINEAR, mp = mip;
        if (mode == 1 && s == 0) mag = min = mp = TEXF_POINT;
        if (mode == 2 && s == 1) mp = TEXF_NONE;
        ts(s, TSS_MAGFILTER, mag);
        ts(s, TSS_MINFILTER, min);
        ts(s, TSS_MIPFILTER, mp);
    }
}

void DeviceManager::apply_vertex_shader(int kind, int render, int texture, int flags) {
    applied_kind = uint8_t(kind);
    applied_flags = flags;
    if (!builder) builder = new VertexShaderBuilder(this);
    BuiltShader* shader = nullptr;
    if (use_vertex_shaders) shader = builder->get_shader(kind, render, texture, flags);
    if (shader) {
        device->set_vertex_shader(shader->handle);
        ++state_calls;
        builder->set_constants(shader);
        return;
    }
    const VertexKindInfo* info = vertex_kind_info(kind);
    if (!info) return;
    device->set_vertex_shader(info->fvf);
    ++state_calls;
}

// Assembling the dot3 shader file needs the shader builder's assembler,
// which this device does not offer; nothing calls this.
void DeviceManager::load_vertex_shader() {}
