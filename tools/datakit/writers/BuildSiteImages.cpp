#include "writers/BuildSiteImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

// Three states of a button in shades of one colour.
void states(std::vector<SheetPicture>& out, const std::vector<std::string>& names, int w, int h,
            uint32_t rgb) {
    const uint32_t shades[3] = {0xFF000000u | rgb, 0xFF000000u | ((rgb >> 1) & 0x7F7F7F),
                                0xFF000000u | (rgb | 0x404040)};
    for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], w, h, shades[i % 3]});
}

void scroll_bar(std::vector<SheetPicture>& out, uint32_t base) {
    out.push_back({"sbvtop", 10, 5, base});
    out.push_back({"sbvcen", 10, 4, base + 0x101010});
    out.push_back({"sbvbot", 10, 5, base});
    const char* letters[3] = {"u", "o", "d"};
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = base + 0x303030u + uint32_t(i) * 0x101010u;
        out.push_back({std::string("sbvtop_") + letters[i], 14, 9, c});
        out.push_back({std::string("sbvcen_") + letters[i], 14, 4, c + 0x080808});
        out.push_back({std::string("sbvbot_") + letters[i], 14, 9, c});
    }
}

std::vector<SheetPicture> site_pictures() {
    std::vector<SheetPicture> p = {
        {"bd-ftop", 344, 184, 0xFF2A4660}, {"bd-f1p", 344, 4, 0xFF2E4C68},
        {"bd-fbot", 344, 31, 0xFF26405A},  {"bd-slot1", 296, 16, 0xFF5A7894},
        {"bd-slot2", 296, 16, 0xFF4E6C88}, {"bd-slotd", 296, 16, 0xFFE8D890},
        {"bd-sloto", 296, 16, 0xFF7A98B4}, {"header1", 296, 16, 0xFF20344A},
        {"bd-head", 296, 16, 0xFF3A5A78},  {"bd-loc", 12, 12, 0xFFD0A040},
        {"bd_size", 12, 12, 0xFF40A0D0},   {"bd-price", 12, 12, 0xFF40D0A0},
        {"bd-$sign", 5, 12, 0xFF30E030},   {"bd-bar", 20, 12, 0xFF909090},
        {"view", 12, 12, 0xFFF0E040},      {"traffic", 12, 12, 0xFFF07040},
    };
    states(p, {"bd-closU", "bd-closD", "bd-closO"}, 16, 14, 0xB03030);
    states(p, {"bd-confo", "bd-confd", "bd-confh"}, 24, 18, 0x30A040);
    states(p, {"bd-cano", "bd-cand", "bd-canh"}, 24, 18, 0xA06030);
    scroll_bar(p, 0xFF203448);
    return p;
}

std::vector<SheetPicture> independent_pictures() {
    std::vector<SheetPicture> p = {
        {"ip-ftop", 343, 264, 0xFF3A4A2A}, {"ip-f1p", 343, 4, 0xFF3E4E2E},   {"ip-fbot", 343, 47, 0xFF344426},
        {"ip-sqaur", 88, 88, 0xFF6A5A3A},  {"restboxO", 88, 88, 0xFF9A8A5A}, {"restboxH", 88, 88, 0xFFE0C060},
        {"_french", 80, 80, 0xFF3050C0},   {"_italian", 80, 80, 0xFF30A050}, {"_amsea", 80, 80, 0xFF2090B0},
        {"_amsteak", 80, 80, 0xFFA04020},  {"_ammusic", 80, 80, 0xFFA020A0},
    };
    states(p, {"ip-closU", "ip-closD", "ip-closO"}, 16, 14, 0xB03030);
    states(p, {"ip-okU", "ip-okD", "ip-okH"}, 28, 24, 0x30A040);
    states(p, {"ip-cancU", "ip-cancD", "ip-cancH"}, 28, 24, 0xA06030);
    states(p, {"ip_indpo", "ip_indpd", "ip_indph"}, 44, 20, 0x6060A0);
    states(p, {"ip_fanco", "ip_fancd", "ip_fanch"}, 44, 20, 0x60A0A0);
    states(p, {"ip-frRtU", "ip-frRtD", "ip-frRtO"}, 28, 20, 0x4060C0);
    states(p, {"ip-itRtU", "ip-itRtD", "ip-itRtO"}, 28, 20, 0x40B060);
    states(p, {"ip-usRtU", "ip-usRtD", "ip-usRtO"}, 28, 20, 0xC04040);
    states(p, {"ip-1FU", "ip-1FD", "ip-1FO"}, 28, 24, 0x8080C0);
    states(p, {"ip-2FU", "ip-2FD", "ip-2FO"}, 28, 24, 0x80C080);
    states(p, {"ip-3x2U", "ip-3x2D", "ip-3x2O"}, 28, 24, 0xC08080);
    states(p, {"ip-3x3U", "ip-3x3D", "ip-3x3O"}, 28, 24, 0xC0C080);
    states(p, {"ip-4X3U", "ip-4X3D", "ip-4X3O"}, 28, 24, 0x80C0C0);
    return p;
}

std::vector<SheetPicture> naming_pictures() {
    std::vector<SheetPicture> p = {
        {"rr-ftop", 239, 120, 0xFF4A2A4A}, {"rr-f1p", 239, 8, 0xFF4E2E4E},
        {"rr-fbot", 239, 47, 0xFF442644},  {"rr-ntag1", 176, 16, 0xFFD8C8D8},
        {"rr-ntag2", 176, 16, 0xFFC8B8C8}, {"rr-ntagD", 176, 16, 0xFFF0E090},
        {"rr-ntagO", 176, 16, 0xFFE8D8E8}, {"rr-dropd", 200, 208, 0xFF8A6A8A},
    };
    states(p, {"rr-closU", "rr-closD", "rr-closO"}, 16, 14, 0xB03030);
    states(p, {"rr-okU", "rr-okD", "rr-okH"}, 28, 24, 0x30A040);
    states(p, {"rr-cancU", "rr-cancD", "rr-cancH"}, 28, 24, 0xA06030);
    states(p, {"ArLeUn", "ArLeSe", "ArLeH"}, 16, 18, 0x4080C0);
    states(p, {"ArRiUn", "ArRiSe", "ArRiH"}, 16, 18, 0x40C080);
    scroll_bar(p, 0xFF382838);
    return p;
}

std::vector<SheetPicture> pictures_of(const std::string& set) {
    if (set == "BUILBDIN") return site_pictures();
    if (set == "BUILIPIN") return independent_pictures();
    if (set == "BUILRRIN") return naming_pictures();
    return {};
}

}  // namespace

std::vector<ImageRow> build_site_rows(const std::string& set) {
    return pack_sheet(pictures_of(set), set, build_site_sheet_width, build_site_sheet_height);
}

uint32_t build_site_colour(const std::string& set, const std::string& name) {
    return sheet_colour(pictures_of(set), name);
}

std::vector<uint32_t> build_site_sheet(const std::string& set) {
    const std::vector<SheetPicture> pictures = pictures_of(set);
    const std::vector<ImageRow> rows = build_site_rows(set);
    std::vector<uint32_t> px =
        paint_sheet(rows, build_site_sheet_width, build_site_sheet_height,
                    [&](const std::string& name) { return sheet_colour(pictures, name); });
    // The theme box highlights are rings: the box's picture shows through.
    for (const ImageRow& r : rows)
        if (r.name == "restboxO" || r.name == "restboxH")
            for (int y = r.y1 + 4; y <= r.y2 - 4; ++y)
                for (int x = r.x1 + 4; x <= r.x2 - 4; ++x)
                    px[size_t(y) * build_site_sheet_width + size_t(x)] = 0;
    return px;
}

}  // namespace writers
