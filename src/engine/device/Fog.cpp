#include "engine/device/Fog.h"

#include <cmath>
#include <cstring>

#include "engine/device/DeviceManager.h"
#include "engine/device/VertexShaderBuilder.h"
#include "platform/gfx/Device.h"

using namespace gfx;

static uint32_t float_bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

void Fog::init() {
    layer_texture = distance_texture = nullptr;
    layer_valid = distance_valid = 0;
    distance_width = 128;
    distance_height = 1;
    layer_width = 256;
    layer_height = 256;
    // Zero sizes so that both are made now.
    int dw = distance_width, dh = distance_height, lw = layer_width, lh = layer_height;
    distance_width = distance_height = layer_width = layer_height = 0;
    ensure_distance_texture(dw, dh);
    ensure_height_texture(lw, lh);
}

void Fog::release() {
    safe_release(layer_texture);
    safe_release(distance_texture);
}

bool Fog::create_texture(Texture** texture, int width, int height) {
    safe_release(*texture);
    Device* d = device_manager.get_device();
    if (!d) return false;
    return !failed(
        d->create_texture(uint32_t(width), uint32_t(height), 1, 0, FMT_A8R8G8B8, POOL_MANAGED, texture));
}

int Fog::ensure_distance_texture(int width, int height) {
    if (distance_texture && distance_width == width && distance_height == height) return 1;
    bool ok = create_texture(&distance_texture, width, height);
    distance_width = width;
    distance_height = height;
    distance_valid = 0;
    if (!ok) distance_texture = nullptr;
    return ok ? 1 : 0;
}

int Fog::ensure_height_texture(int width, int height) {
    if (layer_texture && layer_width == width && layer_height == height) return 1;
    bool ok = create_texture(&layer_texture, width, height);
    layer_width = width;
    layer_height = height;
    layer_valid = 0;
    if (!ok) layer_texture = nullptr;
    return ok ? 1 : 0;
}

void Fog::set_distance(uint32_t colour, float start, float end) {
    if (colour != fog_colour) distance_valid = 0;
    fog_colour = colour;
    fog_start = start;
    fog_end = end;
}

void Fog::set_layer(uint32_t colour, float dens, float bottom, float top, float min_x, float min_y,
                    float min_z, float max_x, float max_y, float max_z) {
    if (colour == layer_colour && dens == density && bottom == layer_bottom && top == layer_top) return;
    layer_valid = 0;
    layer_colour = colour;
    density = dens;
    layer_bottom = bottom;
    layer_top = top;
    float dx = max_x - min_x, dy = max_y - min_y, dz = max_z - min_z;
    float diag = std::sqrt(dx * dx + dy * dy + dz * dz);
    bool keep = diag / reach >= 0.75f && reach / diag >= 0.75f && min_z >= lowest && max_z <= highest &&
                (max_z - min_z) / (highest - lowest) >= 0.75f;
    if (!keep) {
        lowest = min_z;
        highest = max_z;
        reach = diag;
    }
}

int Fog::supported_kinds() {
    const Caps& c = device_manager.get_caps();
    int kinds = 0;
    if (c.raster_caps & PRASTERCAPS_DITHER) kinds |= FIXED;
    if (vs_major(c.vertex_shader_version) >= 1 && (c.texture_caps & PTEXTURECAPS_PERSPECTIVE))
        kinds |= DISTANCE | LAYER;
    return kinds;
}

void Fog::disable() {
    if (Device* d = device_manager.get_device()) d->set_render_state(RS_FOGENABLE, 0);
}

void Fog::apply(int kind, int stage, float, float, float eye_height) {
    Device* d = device_manager.get_device();
    if (!d) return;
    if (!(supported_kinds() & kind)) {
        d->set_render_state(RS_FOGENABLE, 0);
        if (kind != FIXED && stage != -1) {
            d->set_texture_stage_state(uint32_t(stage), TSS_COLOROP, TOP_DISABLE);
            d->set_texture_stage_state(uint32_t(stage), TSS_ALPHAOP, TOP_DISABLE);
        }
        return;
    }
    VertexShaderBuilder* vs = device_manager.get_vertex_shader_builder();
    if (kind == FIXED) {
        d->set_render_state(RS_FOGENABLE, 1);
        d->set_render_state(RS_FOGCOLOR, fog_colour);
        bool table = device_manager.get_caps().raster_caps & PRASTERCAPS_DITHER;
        d->set_render_state(RS_FOGVERTEXMODE, table ? FOG_NONE : FOG_LINEAR);
        d->set_render_state(RS_FOGTABLEMODE, table ? FOG_LINEAR : FOG_NONE);
        d->set_render_state(RS_FOGSTART, float_bits(fog_start));
        d->set_render_state(RS_FOGEND, float_bits(fog_end));
        d->set_render_state(RS_RANGEFOGENABLE, 1);
    } else if (kind == DISTANCE && stage != -1) {
        if (!distance_texture) ensure_distance_texture(distance_width, distance_height);
        if (distance_texture && !distance_valid) fill_distance_texture();
        if (distance_valid) {
            d->set_texture(uint32_t(stage), distance_texture);
            float span = fog_start < fog_end ? 1.0f / (fog_end - fog_start) : 0.0f;
            const float c[4] = {fog_start, fog_end, span, 0.0f};
            if (vs) vs->set_named_constant(nullptr, VertexShaderBuilder::FOG_CONSTANT, c);
        }
    } else if (kind == LAYER && stage != -1) {
        if (!layer_texture) ensure_height_texture(layer_width, layer_height);
        if (layer_texture && (eye_height != filled_eye_height || !layer_valid))
            fill_height_texture(eye_height);
        if (layer_valid) {
            d->set_texture(uint32_t(stage), layer_texture);
            const float c[4] = {-lowest, 1.0f / (highest - lowest), 1.0f / reach, 0.0f};
            if (vs) vs->set_named_constant(nullptr, VertexShaderBuilder::FOG_CONSTANT, c);
        }
    }
}

void Fog::fill_distance_texture() {
    LockedRect lr;
    if (!distance_texture || failed(distance_texture->lock_rect(0, &lr, nullptr, 0))) {
        distance_valid = 0;
        return;
    }
    float t = 0.0f, step = 1.0f / float(distance_width);
    for (int i = 0; i < distance_width; ++i, t += step) {
        uint32_t texel = (uint32_t(int(t * 255.0f)) << 24) | (fog_colour & 0xFFFFFF);
        for (int y = 0; y < distance_height; ++y)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.bits) + y * lr.pitch)[i] = texel;
    }
    distance_texture->unlock_rect(0);
    distance_valid = 1;
}

void Fog::fill_height_texture(float e) {
    LockedRect lr;
    if (!layer_texture || failed(layer_texture->lock_rect(0, &lr, nullptr, 0))) {
        layer_valid = 0;
        return;
    }
    const float h0 = layer_bottom, h1 = layer_top;
    const int rows = layer_height, cols = layer_width;
    const float r = density * reach / float(cols);
    float z = lowest;
    const float dz = (highest - lowest) / float(rows);
    for (int y = 0; y < rows; ++y, z += dz) {
        float s0 = 0, p = 0;
        if (e > h1) {
            if (z <= h1) {
                p = z >= h0 ? r * (h1 - z) / (e - z) : r * (h1 - h0) / (e - z);
                s0 = -r * (e - h1) / (e - z);
            }
        } else if (e >= h0) {
            p = z > h1 ? r * (h1 - e) / (z - e) : z >= h0 ? r : r * (e - h0) / (e - z);
        } else if (z >= h0) {
            p = z > h1 ? r * (h1 - h0) / (z - e) : r * (z - h0) / (z - e);
            s0 = -r * (h0 - e) / (z - e);
        }
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.bits) + y * lr.pitch);
        for (int j = 0; j < cols; ++j) {
            float s = s0 + float(j) * p;
            // A row with no defined value (a flat table) reads clear.
            uint32_t a = s >= 1.0f ? 255u : s > 0.0f ? uint32_t(int(s * 255.0f)) : 0u;
            row[j] = (a << 24) | (layer_colour & 0xFFFFFF);
        }
    }
    layer_texture->unlock_rect(0);
    filled_eye_height = e;
    layer_valid = 1;
}
