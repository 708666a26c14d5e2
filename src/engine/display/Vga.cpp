#include "engine/display/Vga.h"

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "engine/device/VertexKind.h"
#include "pixels/Pixels.h"
#include "platform/gfx/Device.h"

Vga vga;

void Vga::init(gfx::Device* d) {
    if (d) d->add_ref();
    gfx::safe_release(device);
    device = d;
    state = 3;
    pixel_kind = -1;
    gfx::DisplayMode mode;
    if (device && !gfx::failed(device->get_display_mode(&mode)))
        pixel_kind = d3d_format_to_pixel_kind(mode.format);
    if (pixel_kind == -1) {
        err.msg("Cannot determine the pixel format of this display mode.");
        pixel_kind = 3;
    }
    select_pixel_format(pixel_kind);
    build_brightness_tables(pixel_kind);
}

void Vga::load_palette(const char* path) {
    File f;
    f.open(path);
    uint8_t rgb[256 * 3] = {};
    if (f.seek(8, -1) < 0 || !f.read(rgb, sizeof rgb)) err.run("Cannot read palette %s", path);
    f.close();
    for (int i = 0; i < 256; ++i) {
        palette[i * 4] = rgb[i * 3];
        palette[i * 4 + 1] = rgb[i * 3 + 1];
        palette[i * 4 + 2] = rgb[i * 3 + 2];
        palette[i * 4 + 3] = 0;
    }
}

void Vga::deinit() {
    gfx::safe_release(device);
    state = 0;
}
