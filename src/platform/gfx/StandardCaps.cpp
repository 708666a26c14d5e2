#include "platform/gfx/StandardCaps.h"

#include "platform/gfx/Device.h"

namespace gfx {

Caps standard_caps() {
    Caps c;
    c.cursor_caps = CURSORCAPS_COLOR;
    c.dev_caps = DEVCAPS_HWTRANSFORMANDLIGHT;
    c.raster_caps = PRASTERCAPS_DITHER | PRASTERCAPS_FOGVERTEX | PRASTERCAPS_FOGTABLE | PRASTERCAPS_ZBIAS |
                    PRASTERCAPS_FOGRANGE;
    c.texture_caps = PTEXTURECAPS_PERSPECTIVE | PTEXTURECAPS_CUBEMAP;
    c.texture_op_caps = 0x03FFFFFF;  // every operation, DOTPRODUCT3 among them
    c.max_texture_width = 4096;
    c.max_texture_height = 4096;
    c.max_texture_blend_stages = 4;
    c.max_simultaneous_textures = 4;
    c.max_active_lights = Device::MAX_LIGHT_SLOTS;
    c.max_streams = 1;
    c.vertex_shader_version = 0;  // the GL back end reports 1.1; a recording test may too
    c.max_vertex_shader_const = VS_CONSTANT_REGISTERS;
    c.max_point_size = 64.0f;
    return c;
}

}  // namespace gfx
