// The customer dialogue screen's pictures (image set "CUST4DLG" on the
// texture "Cust4Dlg", 256 x 128): the customer box's eleven frame pieces
// "01" to "11" on the left half and the chef box's "12" to "22" on the right
// (a 32-pixel top band with the name tab whose lowest six rows are the text
// area's, 8-pixel middle rows, an 8-pixel or 24-pixel foot; 16 pixels on the
// left, 64 on the right), the face frame "preview0" to "preview8", the answer
// frame "selecba0" to "selecba8", the answer marks, the continue dots in
// three frames and two states, the chef button and the close button.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

constexpr int sheet_w = 256, sheet_h = 128;
// The text area's colour.
constexpr uint32_t body = 0xFFF4ECD8;

struct Piece {
    std::string name;
    int x, y, w, h;
    uint32_t colour;
};

std::vector<Piece> pieces() {
    std::vector<Piece> p;
    const uint32_t edge = 0xFF6E4A2A, tab = 0xFF4A2E18;
    for (int box = 0; box < 2; ++box) {
        const int ox = box * 128, first = box * 11 + 1, foot = box ? 24 : 8;
        auto name = [&](int k) {
            char n[4];
            std::snprintf(n, sizeof n, "%02d", first + k);
            return std::string(n);
        };
        p.push_back({name(0), ox, 0, 16, 32, edge});
        p.push_back({name(1), ox + 16, 0, 8, 32, tab});
        p.push_back({name(2), ox + 24, 0, 32, 32, tab});
        p.push_back({name(3), ox + 56, 0, 8, 32, edge});
        p.push_back({name(4), ox + 64, 0, 64, 32, edge});
        p.push_back({name(5), ox, 32, 16, 8, edge});
        p.push_back({name(6), ox + 16, 32, 8, 8, body});
        p.push_back({name(7), ox + 24, 32, 64, 8, edge});
        p.push_back({name(8), ox, 40, 16, foot, edge});
        p.push_back({name(9), ox + 16, 40, 8, foot, edge});
        p.push_back({name(10), ox + 24, 40, 64, foot, edge});
    }
    for (int i = 0; i < 9; ++i) {
        p.push_back({"preview" + std::to_string(i), 8 * i, 64, 8, 8, i == 4 ? 0x00000000u : 0xFF2A1A0Cu});
        p.push_back({"selecba" + std::to_string(i), 8 * i, 72, 8, 8, 0xFFF0C890});
    }
    p.push_back({"light_r", 0, 80, 10, 10, 0xFF2020E0});
    p.push_back({"light_y", 10, 80, 10, 10, 0xFF20E0E0});
    for (int f = 1; f <= 3; ++f) {
        p.push_back({"dot" + std::to_string(f) + "_up", 37 * (f - 1), 96, 37, 17, 0xFF808080});
        p.push_back({"dot" + std::to_string(f) + "_hl", 37 * (f + 2), 96, 37, 17, 0xFF40A0FF});
    }
    p.push_back({"chefUp", 128, 64, 32, 24, 0xFF308030});
    p.push_back({"chefDn", 160, 64, 32, 24, 0xFF106010});
    p.push_back({"chefHl", 192, 64, 32, 24, 0xFF60E060});
    p.push_back({"closeU", 128, 88, 16, 16, 0xFFB03030});
    p.push_back({"closeD", 144, 88, 16, 16, 0xFF601010});
    p.push_back({"closeO", 160, 88, 16, 16, 0xFFE06060});
    return p;
}

std::vector<uint8_t> make_table() {
    std::vector<writers::ImageRow> rows;
    for (const Piece& p : pieces())
        rows.push_back({p.name, "Cust4Dlg", p.x, p.y, p.x + p.w - 1, p.y + p.h - 1, 0, p.w, p.h});
    return writers::make_image_table(rows);
}

std::vector<uint32_t> texels() {
    std::vector<uint32_t> px(size_t(sheet_w) * sheet_h, 0);
    for (const Piece& p : pieces())
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) {
                uint32_t c = p.colour;
                // The top band's lowest rows are the text area's, where the
                // text starts (28 rows down), but for the right edge.
                const bool top_piece = p.y == 0 && p.h == 32 && (p.x % 128) >= 16;
                if (top_piece && y >= 26 && x < (p.x % 128 == 64 ? p.x + p.w - 8 : p.x + p.w)) c = body;
                // The dots are three small discs.
                if (p.name.rfind("dot", 0) == 0) {
                    const int lx = (x - p.x) % 12 - 6, ly = y - p.y - 8;
                    if (lx * lx + ly * ly > 12) c = 0;
                }
                px[size_t(y) * sheet_w + size_t(x)] = c;
            }
    return px;
}

kit::SetTable set("INTERFAC", "CUST4DLG", make_table);

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/CUST4DLG.TGA", plat::make_tga(sheet_w, sheet_h, texels(), true));
}

kit::Registration reg("customer dialogue pictures", 212, write_data, nullptr);

}  // namespace
