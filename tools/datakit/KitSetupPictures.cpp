// ZMSetup's pictures: the settings dialog's and the autorun menu's
// backgrounds, the menu's button pictures and the window icon, 24-bit BMP
// files. Each picture has a flat colour of its own under its lettering, so a
// look at a pixel tells which picture lies there.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "setup/SetupFiles.h"
#include "writers/ImageWriters.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace kit {

namespace {

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Canvas(int w, int h, uint32_t colour) : w(w), h(h), px(size_t(w * h), colour) {}

    void fill(int x, int y, int rw, int rh, uint32_t colour) {
        for (int j = std::max(0, y); j < std::min(h, y + rh); ++j)
            for (int i = std::max(0, x); i < std::min(w, x + rw); ++i) px[size_t(j * w + i)] = colour;
    }
    void frame(int x, int y, int rw, int rh, uint32_t colour) {
        fill(x, y, rw, 1, colour);
        fill(x, y + rh - 1, rw, 1, colour);
        fill(x, y, 1, rh, colour);
        fill(x + rw - 1, y, 1, rh, colour);
    }
    static int text_width(const std::string& text, int scale) {
        return stb_easy_font_width(const_cast<char*>(text.c_str())) * scale;
    }
    void text(int x, int y, const std::string& text, int scale, uint32_t colour) {
        static char vertices[32 * 1024];
        int quads =
            stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, vertices, sizeof vertices);
        for (int q = 0; q < quads; ++q) {
            const float* v = reinterpret_cast<const float*>(vertices + q * 64);
            fill(x + int(v[0]) * scale, y + int(v[1]) * scale, int(v[8] - v[0]) * scale,
                 int(v[9] - v[1]) * scale, colour);
        }
    }
    // Centred in the whole picture's width at row `y`, in the largest scale
    // up to `scale` that fits.
    void centred(int y, const std::string& line, int scale, uint32_t colour) {
        while (scale > 1 && text_width(line, scale) > w - 8) --scale;
        text((w - text_width(line, scale)) / 2, y, line, scale, colour);
    }
    void save(const std::string& file) const {
        std::vector<uint8_t> bytes = plat::make_bmp24(uint32_t(w), uint32_t(h), px);
        write_bytes(file, bytes.data(), bytes.size());
    }
};

constexpr uint32_t white = 0xFFFFFFFF, cream = 0xFFF4E8C8, ink = 0xFF202020;

void write_settings_background(const std::string& dir) {
    // The lists lie at (117, 156) and (116, 203) of the 402 x 301 dialog,
    // which holds this picture centred.
    Canvas c(400, 300, 0xFF2E4A62);
    c.fill(0, 0, 400, 96, 0xFF233A4E);
    c.centred(22, "Zelmora", 5, cream);
    c.centred(70, "Display settings", 2, white);
    c.text(108 - Canvas::text_width("Screen mode", 1), 162, "Screen mode", 1, white);
    c.text(108 - Canvas::text_width("Colour depth", 1), 209, "Colour depth", 1, white);
    c.frame(0, 0, 400, 300, cream);
    c.save(dir + "/" + setup::picture_file_name(setup::settings_picture));
}

void write_menu_background(const std::string& dir) {
    // The buttons take the left side from row 203 down and the bottom row.
    Canvas c(600, 400, 0xFF5C3422);
    c.fill(0, 0, 600, 180, 0xFF6E4430);
    c.centred(40, "Zelmora", 8, cream);
    c.centred(120, "Run the finest restaurants in town", 2, white);
    c.frame(0, 0, 600, 400, cream);
    c.save(dir + "/" + setup::picture_file_name(setup::menu_picture));
}

struct ButtonPicture {
    int number, w, h;
    const char* label;
    uint32_t colour;
    bool lit;  // the pressed and focused look
};

// The first of each pair is the normal look, the second the pressed and
// focused one.
const ButtonPicture button_pictures[] = {
    {118, 232, 28, "PLAY", 0xFF8A2E24, false},           {117, 232, 28, "PLAY", 0xFFC8483A, true},
    {135, 232, 28, "INSTALL", 0xFF7A3A70, false},        {134, 232, 28, "INSTALL", 0xFFB458A6, true},
    {130, 232, 28, "SETTINGS", 0xFF2E6A3A, false},       {129, 232, 28, "SETTINGS", 0xFF48A05A, true},
    {173, 232, 28, "READ ME", 0xFF2A4E86, false},        {172, 232, 28, "READ ME", 0xFF4678C4, true},
    {133, 232, 28, "EXIT", 0xFF4A4A4A, false},           {132, 232, 28, "EXIT", 0xFF7C7C7C, true},
    {174, 120, 28, "DRIVERS", 0xFF6A5A1E, false},        {175, 120, 28, "DRIVERS", 0xFFA48C30, true},
    {170, 228, 24, "ZELMORA ONLINE", 0xFF1E5E66, false}, {169, 228, 24, "ZELMORA ONLINE", 0xFF2E909C, true},
    {138, 108, 48, "BROVANT", 0xFF3C2A5E, false},        {131, 108, 48, "BROVANT", 0xFF5E4692, true},
};

void write_button_picture(const std::string& dir, const ButtonPicture& b) {
    Canvas c(b.w, b.h, b.colour);
    c.frame(0, 0, b.w, b.h, b.lit ? white : cream);
    if (b.lit) c.frame(1, 1, b.w - 2, b.h - 2, white);
    c.centred((b.h - 2 * 8) / 2 + 1, b.label, 2, b.lit ? white : cream);
    c.save(dir + "/" + setup::picture_file_name(b.number));
}

void write_icon(const std::string& dir) {
    Canvas c(32, 32, 0xFF8A2E24);
    c.frame(0, 0, 32, 32, cream);
    c.text(10, 5, "Z", 3, cream);
    c.save(dir + "/" + setup::icon_file_name(setup::window_icon));
}

}  // namespace

void write_setup_pictures(const std::string& dir) {
    write_settings_background(dir);
    write_menu_background(dir);
    for (const ButtonPicture& b : button_pictures) write_button_picture(dir, b);
    write_icon(dir);
}

}  // namespace kit
