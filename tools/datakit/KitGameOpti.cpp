// The game options window's pictures: the image set "GAMEOPTI" on one
// 512 x 512 texture "GameOpti", each picture a flat colour of its own so
// that a screen dump tells which one it shows.
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

constexpr int sheet_size = 512;

struct Piece {
    std::string name;
    int w, h;
    uint32_t colour;
};

std::vector<Piece> pieces() {
    std::vector<Piece> p;
    for (int i = 0; i < 9; ++i)
        p.push_back({"MainPan" + std::to_string(i), 16, 16, i == 4 ? 0xFF5A6E8Cu : 0xFF28324Au});
    auto three = [&p](const char* a, const char* b, const char* c, int w, int h, uint32_t up, uint32_t down,
                      uint32_t over) {
        p.push_back({a, w, h, up});
        p.push_back({b, w, h, down});
        p.push_back({c, w, h, over});
    };
    three("okU", "okD", "okH", 28, 28, 0xFF30A030, 0xFF106010, 0xFF60E060);
    three("cancelU", "cancelD", "cancelH", 28, 28, 0xFFB03030, 0xFF601010, 0xFFE06060);
    three("closeUP", "closeDN", "closeHL", 28, 28, 0xFFA0A0A0, 0xFF606060, 0xFFE0E0E0);
    three("tabLOADu", "tabLOADd", "tabLOADh", 28, 28, 0xFF3060A0, 0xFF203060, 0xFF5090E0);
    three("tabSAVEu", "tabSAVEd", "tabSAVEh", 28, 28, 0xFF30A0A0, 0xFF206060, 0xFF50E0E0);
    three("tabVIDEu", "tabVIDEd", "tabVIDEh", 28, 28, 0xFFA030A0, 0xFF602060, 0xFFE050E0);
    three("RadioBG", "RadioON", "RadioH", 12, 12, 0xFF202020, 0xFFF0D040, 0xFF808080);
    p.push_back({"sliderbg", 188, 9, 0xFF182030});
    three("sliderpU", "sliderpH", "sliderpD", 16, 16, 0xFFC0C0C0, 0xFFFFFFFF, 0xFF808080);
    p.push_back({"DOT", 3, 3, 0xFFFFFFFF});
    p.push_back({"BluLineV", 2, 16, 0xFF4070E0});
    p.push_back({"BluLineH", 16, 2, 0xFF4070E0});
    p.push_back({"VideoTit", 100, 16, 0xFF8090B0});
    p.push_back({"AudioTit", 100, 16, 0xFF8090B0});
    p.push_back({"InputTit", 100, 16, 0xFF8090B0});
    three("fileOUT", "fileDOWN", "fileOVER", 288, 24, 0xFF304060, 0xFF6080C0, 0xFF405080);
    three("deleteUP", "deleteDN", "deleteHL", 28, 28, 0xFFC07020, 0xFF804010, 0xFFF09040);
    p.push_back({"CAMPAIGN", 16, 16, 0xFFD0B060});
    p.push_back({"GAMETIME", 16, 16, 0xFFD0B060});
    p.push_back({"SAVEDATE", 16, 16, 0xFFD0B060});
    p.push_back({"vback_tp", 11, 5, 0xFF101820});
    p.push_back({"vback_ct", 11, 8, 0xFF101820});
    p.push_back({"vback_bt", 11, 5, 0xFF101820});
    for (const char* state : {"up", "hl", "dn"}) {
        const uint32_t c = state[0] == 'u' ? 0xFF7080A0u : state[0] == 'h' ? 0xFFA0B0D0u : 0xFF506080u;
        p.push_back({std::string("vb_tp_") + state, 13, 9, c});
        p.push_back({std::string("vb_ct_") + state, 13, 8, c});
        p.push_back({std::string("vb_bt_") + state, 13, 9, c});
    }
    return p;
}

// Shelves from the top left, a pixel apart.
std::vector<writers::ImageRow> rows() {
    std::vector<writers::ImageRow> out;
    int x = 0, y = 0, shelf = 0;
    for (const Piece& p : pieces()) {
        if (x + p.w > sheet_size) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        out.push_back({p.name, "GameOpti", x, y, x + p.w - 1, y + p.h - 1, 0, p.w, p.h});
        x += p.w + 1;
        if (p.h > shelf) shelf = p.h;
    }
    return out;
}

std::vector<uint8_t> make_table() {
    return writers::make_image_table(rows());
}

std::vector<uint32_t> texels() {
    std::vector<uint32_t> px(size_t(sheet_size) * sheet_size, 0);
    const std::vector<Piece> all = pieces();
    const std::vector<writers::ImageRow> placed = rows();
    for (size_t i = 0; i < placed.size(); ++i)
        for (int y = placed[i].y1; y <= placed[i].y2; ++y)
            for (int x = placed[i].x1; x <= placed[i].x2; ++x)
                px[size_t(y) * sheet_size + size_t(x)] = all[i].colour;
    return px;
}

kit::SetTable gameopti("INTERFAC", "GAMEOPTI", make_table);

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/GAMEOPTI.TGA", plat::make_tga(sheet_size, sheet_size, texels(), true));
}

kit::Registration reg("game options", 210, write_data, nullptr);

}  // namespace
