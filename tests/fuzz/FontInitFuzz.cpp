// Arbitrary bytes as a font on the recording device: a grid (cell size,
// cells a row, code range, gap, advance reduction), a font texture of 16-bit
// texels (as DDS) or of 32-bit pixels (as TGA), a glyph block in
// "RESOURCE\FEX_SWIS.RES" and the rest as the font's glyph-table file.
// Font::init scans the grid; then every code is looked up and every cached
// glyph must start inside the texture, every glyph bitmap inside the buffer.
//
// Bytes: 0 cell width, 1 cell height, 2 cells a row, 3 first code, 4 codes
// after it, 5 gap, 6 reduction, 7 texture width - 1 (below 128), 8 height - 1
// (below 64), 9 bit 0 TGA, 10-11 glyph block length; then the texels, the
// block, the table.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "FontFuzz.h"
#include "ScratchFuzz.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/RecordingDevice.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"

namespace {

gfx::RecordingDirect3D* d3d = nullptr;

gfx::Direct3D* make_d3d() {
    d3d = new gfx::RecordingDirect3D();
    return d3d;
}

bool start_device() {
    device_manager.set_direct3d_factory(make_d3d);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_display_mode_setter(nullptr);
    if (!device_manager.init()) return false;
    texture_array.init();
    return true;
}

// Bytes from `at`, zeros past the end of the input.
struct Reader {
    const uint8_t* data;
    size_t size, at = 0;
    uint8_t byte() { return at < size ? data[at++] : (at++, 0); }
    std::vector<uint8_t> take(size_t n) {
        std::vector<uint8_t> out(n, 0);
        if (n && at < size) std::memcpy(out.data(), data + at, std::min(n, size - at));
        at += n;
        return out;
    }
    std::vector<uint8_t> rest() {
        return at < size ? std::vector<uint8_t>(data + at, data + size) : std::vector<uint8_t>{};
    }
};

// The texels as the kit writes a font texture (one A4R4G4B4 level, the
// input's byte pairs as they stand), or as 32-bit pixels in a TGA file,
// opaque white where a texel is not 0.
void write_texture(Reader& in, int width, int height, bool tga) {
    std::error_code ec;
    std::filesystem::remove("INT6X4/fuzzfont.dds", ec);
    std::filesystem::remove("INT6X4/fuzzfont.tga", ec);
    const std::vector<uint8_t> texels = in.take(size_t(width) * height * 2);
    if (!tga) {
        const auto dds =
            plat::make_dds(uint32_t(width), uint32_t(height), 1,
                           plat::dds_rgb(0x41, 16, 0x0F00, 0x00F0, 0x000F, 0xF000), false, {texels});
        fuzz::put_file("INT6X4/fuzzfont.dds", dds.data(), dds.size());
        return;
    }
    const uint8_t header[18] = {0,
                                0,
                                2,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                uint8_t(width),
                                uint8_t(width >> 8),
                                uint8_t(height),
                                uint8_t(height >> 8),
                                32,
                                0x28};
    std::vector<uint8_t> file(sizeof header + texels.size() * 2, 0);
    std::memcpy(file.data(), header, sizeof header);
    for (size_t i = 0; i + 1 < texels.size(); i += 2)
        if (texels[i] | texels[i + 1]) std::memset(file.data() + sizeof header + i * 2, 0xFF, 4);
    fuzz::put_file("INT6X4/fuzzfont.tga", file.data(), file.size());
}

void check_font(Font& font) {
    const int tw = font.texture ? font.texture->width : 0, th = font.texture ? font.texture->height : 0;
    for (uint32_t code = font.first_char; code <= font.last_char; ++code) {
        const FontGlyph* g = font.find_glyph(code);
        if (g && uint32_t(g->code) != code) __builtin_trap();
    }
    if (font.block_first <= font.block_last) {
        const uint32_t end = std::min<uint32_t>(font.block_last, font.block_first + 80u);
        for (uint32_t code = font.block_first; code <= end; ++code) {
            FontGlyph* g = font.find_glyph(code);
            if (!g) continue;
            font.touch_glyph(g);
            if (code >= font.first_char && code <= font.last_char) continue;
            if (g->x1 < 0 || g->y1 < 0 || g->x1 >= tw || g->y1 >= th) __builtin_trap();
        }
    }
    fuzz::check_bitmaps(font);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    if (size > 1 << 20) return 0;
    static const bool ready = start_device();
    if (!ready) std::abort();
    fuzz::enter_scratch("FontInitFuzz");
    Reader in{data, size};
    const int cell_w = in.byte() % 33, cell_h = in.byte() % 33, per_row = in.byte();
    const int first = in.byte(), last = first + in.byte();
    const int gap = in.byte() % 4, reduction = in.byte() % 4;
    const int width = 1 + in.byte() % 128, height = 1 + in.byte() % 64;
    const bool tga = in.byte() & 1;
    const size_t block_size = in.byte() | size_t(in.byte()) << 8;
    write_texture(in, width, height, tga);
    const std::vector<uint8_t> block = in.take(block_size);
    const std::vector<uint8_t> table = in.rest();
    std::error_code ec;
    std::filesystem::remove("RESOURCE/FEX_SWIS.RES", ec);
    std::filesystem::remove("RESOURCE/fuzzfont.fnt", ec);
    if (block_size) {
        const auto archive = writers::make_resx({{"A", block}});
        fuzz::put_file("RESOURCE/FEX_SWIS.RES", archive.data(), archive.size());
    }
    if (!table.empty()) fuzz::put_file("RESOURCE/fuzzfont.fnt", table.data(), table.size());
    plat::forget_path_cache();

    Font font;
    Texture* texture = nullptr;
    try {
        // Loaded before init, which would nap 10 ms a wait.
        texture = texture_array.get_texture("fuzzfont", Texture::kind_2d);
        while (texture && texture->is_loading()) std::this_thread::yield();
        texture_array.process_loads();
        font.init("fuzzfont", cell_w, cell_h, per_row, first, last, gap, 1, reduction);
        check_font(font);
    } catch (const FatalReport&) {
    }
    font.deinit();
    if (texture) texture_array.release_texture(texture);
    texture_array.purge_unused(-1);
    if (d3d) {
        d3d->log.clear();
        if (d3d->last_device) d3d->last_device->clear_log();
    }
    return 0;
}
