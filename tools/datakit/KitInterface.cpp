// The image sets of the interface data set and their textures: "LFLARE"
// with the flare pictures on the "LFlare" texture, "POPUPWIN" with the
// pop-up window's frame and buttons on the "POPUPWIN" texture; seeds of the
// image-set fuzz target.
#include "Kit.h"

#include <cmath>
#include <string>

#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<writers::ImageRow> flare_rows() {
    return {
        {"GLOW", "LFlare", 0, 0, 31, 31, 0, 32, 32},
        {"RING", "LFlare", 32, 0, 63, 31, 0, 32, 32},
        {"DISC", "LFlare", 0, 32, 31, 63, 0, 32, 32},
        {"SPOT", "LFlare", 32, 32, 63, 63, 0, 32, 32},
    };
}

std::vector<uint8_t> make_flare_table() {
    return writers::make_image_table(flare_rows());
}

// Four 32 x 32 pictures, white with alpha by shape: a soft glow, a ring,
// a hard disc and a small spot.
std::vector<uint32_t> flare_texels() {
    std::vector<uint32_t> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int quadrant = (y / 32) * 2 + x / 32;
            double dx = (x % 32) - 15.5, dy = (y % 32) - 15.5;
            double r = std::sqrt(dx * dx + dy * dy) / 16.0;
            double a = 0;
            if (quadrant == 0) a = r < 1 ? 1 - r : 0;
            if (quadrant == 1) a = std::fabs(r - 0.8) < 0.1 ? 1 : 0;
            if (quadrant == 2) a = r < 0.9 ? 0.5 : 0;
            if (quadrant == 3) a = r < 0.3 ? 1 : 0;
            px[size_t(y) * 64 + size_t(x)] = uint32_t(std::lround(a * 255)) << 24 | 0xFFFFFFu;
        }
    return px;
}

kit::SetTable lflare("INTERFAC", "LFLARE", make_flare_table);

// The pop-up window's pictures on one 128 x 128 texture: the frame stem
// "top" as a 3 x 3 grid of 16-pixel tiles, the six pieces of the bottom
// band below it, and the OK and Cancel buttons (28 x 28) at the right.
std::vector<writers::ImageRow> popup_rows() {
    std::vector<writers::ImageRow> rows;
    for (int i = 0; i < 9; ++i) {
        const int x = (i % 3) * 16, y = (i / 3) * 16;
        rows.push_back({"top" + std::to_string(i), "POPUPWIN", x, y, x + 15, y + 15, 0, 16, 16});
    }
    const struct {
        const char* name;
        int x, y, w, h;
    } band[] = {{"panel_10", 0, 48, 16, 25}, {"panel_11", 16, 48, 16, 25}, {"panel_12", 32, 48, 24, 25},
                {"panel_13", 0, 73, 16, 24}, {"panel_14", 16, 73, 16, 24}, {"panel_15", 32, 73, 24, 24},
                {"OKU", 64, 0, 28, 28},      {"okD", 92, 0, 28, 28},       {"OKH", 64, 28, 28, 28},
                {"cancelU", 92, 28, 28, 28}, {"cancelD", 64, 56, 28, 28},  {"cancelH", 92, 56, 28, 28}};
    for (const auto& b : band)
        rows.push_back({b.name, "POPUPWIN", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 0, b.w, b.h});
    return rows;
}

std::vector<uint8_t> make_popup_table() {
    return writers::make_image_table(popup_rows());
}

// Each picture a flat colour of its own with a darker one-pixel border, so
// that a picture read back from the screen tells which one it was.
uint32_t popup_colour(const std::string& name) {
    if (name == "OKU") return 0xFF30A030;
    if (name == "okD") return 0xFF106010;
    if (name == "OKH") return 0xFF60E060;
    if (name == "cancelU") return 0xFFB03030;
    if (name == "cancelD") return 0xFF601010;
    if (name == "cancelH") return 0xFFE06060;
    if (name == "top4") return 0xFFF4ECD8;
    if (name.rfind("top", 0) == 0) return 0xFFC8B48C;
    return 0xFF8C6E46;
}

std::vector<uint32_t> popup_texels() {
    std::vector<uint32_t> px(128 * 128, 0);
    for (const writers::ImageRow& r : popup_rows()) {
        const uint32_t fill = popup_colour(r.name), border = (fill >> 1 & 0x7F7F7F) | 0xFF000000;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) {
                const bool edge = y == r.y1 || y == r.y2 || x == r.x1 || x == r.x2;
                const bool tile = r.name.rfind("top", 0) == 0 || r.name.rfind("panel", 0) == 0;
                px[size_t(y) * 128 + size_t(x)] = edge && !tile ? border : fill;
            }
    }
    return px;
}

kit::SetTable popupwin("INTERFAC", "POPUPWIN", make_popup_table);

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/LFLARE.TGA", plat::make_tga(64, 64, flare_texels(), true));
    writers::save(out + "/TEXTUREL/POPUPWIN.TGA", plat::make_tga(128, 128, popup_texels(), true));
}

void write_seeds(const std::string& dir) {
    writers::save(dir + "/lflare.set",
                  writers::make_data_set("INTERFAC", "Interface data", {{"LFLARE", make_flare_table()}}));
    writers::save(
        dir + "/short-records.set",
        writers::make_data_set("INTERFAC", "Interface data",
                               {{"LFLARE", writers::DbfWriter().field("NAME", 'C', 8).row({"X"}).bytes()}}));
    writers::save(
        dir + "/blanks.set",
        writers::make_data_set("INTERFAC", "Interface data",
                               {{"LFLARE", writers::make_image_table({{"", "", 0, 0, 0, 0, 0, 0, 0}})}}));
}

kit::Registration reg("interface", 200, write_data, nullptr);
kit::Registration seeds("ImageSetFuzz", 900, nullptr, write_seeds);

}  // namespace
