// The sandbox set-up screen's image set "SANDBOXP": every picture of its
// pages, buttons, drop-down and scroll bar packed on the 1024 x 512 texture
// "SandBoxP", each a flat colour of its own with a darker border, and the
// background "gradient" (dark blue to black, top to bottom).
#include "Kit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

constexpr int sheet_w = 1024, sheet_h = 512;

struct Picture {
    std::string name;
    int w, h;
    uint32_t colour;
};

std::vector<Picture> pictures() {
    // The three tall side pieces first: they make the sheet's left column.
    // "textbox" lies under white text (the name boxes) and under black text
    // (the company drop-down's chosen name): a mid tone that reads under
    // both, at a contrast of about 4.6 to 1 each.
    std::vector<Picture> p = {
        {"side", 248, 384, 0xFF182440},    {"side1px", 1, 384, 0xFF182440},
        {"side1pxE", 17, 384, 0xFF202C50}, {"top1px", 1, 31, 0xFF203060},
        {"title", 240, 22, 0xFF3050A0},    {"sideb1px", 248, 1, 0xFF182440},
        {"sidebot", 248, 2, 0xFF202C50},   {"separat", 248, 4, 0xFF6070A0},
        {"titleT1", 200, 20, 0xFF4060C0},  {"titleT2", 200, 20, 0xFF4060C0},
        {"textbox", 200, 18, 0xFF58789C},  {"chefCoun", 42, 17, 0xFFD0D0E0},
        {"dollarSi", 16, 16, 0xFF40C040},  {"capitalB", 100, 18, 0xFFD0D0E0},
        {"arrow", 16, 16, 0xFFFFD020},     {"am_selec", 112, 128, 0xFF283868},
        {"arrRD", 16, 16, 0xFFFF4040},     {"check_u", 16, 16, 0xFFE0E0E0},
        {"check_d", 16, 16, 0xFF30A030},   {"sndropT", 200, 8, 0xFFB0B0C8},
        {"sndropT1", 200, 16, 0xFFB0B0C8}, {"sndrop1p", 200, 1, 0xFFB0B0C8},
        {"sndropB", 200, 8, 0xFFB0B0C8},   {"vback_tp", 10, 5, 0xFF505060},
        {"vback_ct", 10, 5, 0xFF404050},   {"vback_bt", 10, 5, 0xFF505060},
    };
    // Up, down and over (lit) states by stem.
    const struct {
        const char* stem;
        int w, h;
        uint32_t colour;
    } buttons[] = {{"fr", 200, 30, 0xFF3050C0},    {"it", 200, 30, 0xFF30A050},
                   {"am", 200, 30, 0xFFC03030},    {"c_left", 20, 16, 0xFF8080A0},
                   {"c_righ", 20, 16, 0xFF8080A0}, {"s_left", 40, 40, 0xFF6070B0},
                   {"s_righ", 40, 40, 0xFF6070B0}};
    for (const auto& b : buttons)
        for (const char* state : {"_u", "_d", "_h"}) {
            const uint32_t c = state[1] == 'd'   ? (b.colour >> 1 & 0x7F7F7F) | 0xFF000000
                               : state[1] == 'h' ? b.colour | 0xFF404040
                                                 : b.colour;
            p.push_back({std::string(b.stem) + state, b.w, b.h, c});
        }
    const struct {
        const char* name;
        uint32_t colour;
    } colours[] = {{"blue", 0xFF0000FF},
                   {"brown", 0xFF804000},
                   {"red", 0xFFFF0000},
                   {"green", 0xFF00FF00},
                   {"yellow", 0xFFFFFF00}};
    for (const auto& c : colours) {
        p.push_back({std::string(c.name) + "_u", 32, 32, c.colour});
        p.push_back({std::string(c.name) + "_h", 32, 32, c.colour | 0xFF606060});
    }
    for (const char* stem : {"bg_add", "bg_sub"})
        for (const char* state : {"u", "d", "o"})
            p.push_back({std::string(stem) + state, 16, 16, 0xFFA0A0B0});
    for (const char* theme : {"steak_", "music_", "seafod_"})
        for (const char* state : {"u", "h"}) p.push_back({std::string(theme) + state, 40, 40, 0xFFC08040});
    for (const char* tag : {"rr-ntagD", "rr-ntagO", "rr-ntag1", "rr-ntag2"})
        p.push_back({tag, 176, 16, tag[7] == 'D' ? 0xFF8090F0u : tag[7] == 'O' ? 0xFFB0C0FFu : 0xFFE8E8F0u});
    for (const char* part : {"vb_tp_", "vb_ct_", "vb_bt_"})
        for (const char* state : {"up", "hl", "dn"})
            p.push_back({std::string(part) + state, 12, 8, 0xFF9090A8});
    return p;
}

// The side pieces side by side at the left, then shelves to their right.
struct Placed {
    Picture picture;
    int x, y;
};

constexpr int column_pieces = 3, column_width = 248 + 1 + 17;

std::vector<Placed> packed() {
    std::vector<Placed> out;
    const std::vector<Picture> all = pictures();
    int x = 0, y = 0, shelf = 0;
    for (int i = 0; i < column_pieces; ++i) {
        out.push_back({all[size_t(i)], x, 0});
        x += all[size_t(i)].w;
    }
    x = column_width;
    for (size_t i = column_pieces; i < all.size(); ++i) {
        const Picture& p = all[i];
        if (x + p.w > sheet_w) {
            x = column_width;
            y += shelf;
            shelf = 0;
        }
        out.push_back({p, x, y});
        x += p.w;
        shelf = std::max(shelf, p.h);
    }
    return out;
}

std::vector<uint8_t> make_table() {
    std::vector<writers::ImageRow> rows;
    for (const Placed& p : packed())
        rows.push_back({p.picture.name, "SandBoxP", p.x, p.y, p.x + p.picture.w - 1, p.y + p.picture.h - 1, 0,
                        p.picture.w, p.picture.h});
    return writers::make_image_table(rows);
}

std::vector<uint32_t> texels() {
    std::vector<uint32_t> px(size_t(sheet_w) * sheet_h, 0);
    for (const Placed& p : packed()) {
        const uint32_t fill = p.picture.colour, border = (fill >> 1 & 0x7F7F7F) | 0xFF000000;
        for (int y = 0; y < p.picture.h; ++y)
            for (int x = 0; x < p.picture.w; ++x) {
                const bool edge = p.picture.w > 2 && p.picture.h > 2 &&
                                  (x == 0 || y == 0 || x == p.picture.w - 1 || y == p.picture.h - 1);
                px[size_t(p.y + y) * sheet_w + size_t(p.x + x)] = edge ? border : fill;
            }
    }
    return px;
}

std::vector<uint32_t> gradient() {
    std::vector<uint32_t> px(16 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 16; ++x) px[size_t(y) * 16 + size_t(x)] = 0xFF000000u | uint32_t(96 - y * 3 / 2);
    return px;
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/SANDBOXP.TGA", plat::make_tga(sheet_w, sheet_h, texels(), false));
    writers::save(out + "/TEXTUREL/GRADIENT.TGA", plat::make_tga(16, 64, gradient(), false));
}

kit::SetTable sandbox_images("INTERFAC", "SANDBOXP", make_table);
kit::Registration reg("sandbox set-up", 210, write_data, nullptr);

}  // namespace
