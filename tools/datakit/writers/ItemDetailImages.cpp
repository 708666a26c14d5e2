#include "writers/ItemDetailImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

// Up, down darker, over lighter than up.
void add_button(std::vector<SheetPicture>& out, const std::string& up, const std::string& down,
                const std::string& over, int w, int h, uint32_t colour) {
    const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    auto mix = [](uint32_t c, uint32_t to) { return (c + to) / 2; };
    out.push_back({up, w, h, colour});
    out.push_back({down, w, h, 0xFF000000u | (r / 2) << 16 | (g / 2) << 8 | (b / 2)});
    out.push_back({over, w, h, 0xFF000000u | mix(r, 255) << 16 | mix(g, 255) << 8 | mix(b, 255)});
}

// A nine-part frame of 8 x 8 parts: the edges darker than the centre.
void add_frame(std::vector<SheetPicture>& out, const std::string& stem, uint32_t edge, uint32_t centre) {
    for (int i = 0; i < 9; ++i) out.push_back({stem + std::to_string(i), 8, 8, i == 4 ? centre : edge});
}

const std::vector<SheetPicture>& item_detail_pictures() {
    static const std::vector<SheetPicture> pictures = [] {
        std::vector<SheetPicture> p;
        add_button(p, "closU", "closD", "closO", 14, 14, 0xFFC04040);
        add_button(p, "yayU", "yayD", "yayO", 24, 24, 0xFF40C040);
        add_button(p, "ArLeUn", "ArLeSe", "ArLeH", 16, 16, 0xFF4080C0);
        add_button(p, "ArRiUn", "ArRiSe", "ArRiH", 16, 16, 0xFF40A0C8);
        p.push_back({"listout", 200, 16, 0xFFD8D0B0});
        p.push_back({"listhl", 200, 16, 0xFFF0E8A0});
        p.push_back({"itemout", 152, 37, 0xFFD0C8A8});
        p.push_back({"itemdow", 152, 37, 0xFFA09878});
        p.push_back({"itemove", 152, 37, 0xFFE8E0C0});
        p.push_back({"l_panel", 201, 128, 0xFF3C5A48});
        p.push_back({"abarbk", 95, 8, 0xFF302820});
        p.push_back({"abar", 93, 6, 0xFFE0B030});
        p.push_back({"preview", 32, 32, 0xFF605040});
        p.push_back({"bline", 146, 1, 0xFF806850});
        p.push_back({"sliderbg", 16, 8, 0xFF504838});
        p.push_back({"sliderpU", 16, 16, 0xFFB0B0B8});
        p.push_back({"sliderpH", 16, 16, 0xFFD0D0D8});
        p.push_back({"sliderpD", 16, 16, 0xFF808088});
        p.push_back({"sbvtop", 10, 5, 0xFF705840});
        p.push_back({"sbvcen", 10, 8, 0xFF604830});
        p.push_back({"sbvbot", 10, 5, 0xFF705840});
        const uint32_t thumb[3] = {0xFFB09070, 0xFFD0B090, 0xFF907050};
        const char* states[3] = {"u", "o", "d"};
        for (int s = 0; s < 3; ++s) {
            p.push_back({std::string("sbvtop_") + states[s], 14, 9, thumb[s]});
            p.push_back({std::string("sbvcen_") + states[s], 14, 8, thumb[s]});
            p.push_back({std::string("sbvbot_") + states[s], 14, 9, thumb[s]});
        }
        add_frame(p, "id_pane", 0xFF2A3A4A, 0xFF344858);
        add_frame(p, "im_pane", 0xFF1A2430, 0xFF202C38);
        add_frame(p, "tm_pane", 0xFF1C2A24, 0xFF22342C);
        add_frame(p, "t_panel", 0xFF304838, 0xFF3A5644);
        add_frame(p, "i_panel", 0xFF383048, 0xFF443A58);
        add_frame(p, "listbk", 0xFF605848, 0xFF787060);
        add_frame(p, "listhl", 0xFF8A7E50, 0xFFB0A468);
        add_frame(p, "itembk", 0xFF7A6E58, 0xFF9A8E74);
        add_frame(p, "itemlis", 0xFF5A5040, 0xFF6E6450);
        return p;
    }();
    return pictures;
}

}  // namespace

std::vector<ImageRow> item_detail_rows() {
    return pack_sheet(item_detail_pictures(), "IDetaiIn", item_detail_sheet_width, item_detail_sheet_height);
}

uint32_t item_detail_colour(const std::string& name) {
    return sheet_colour(item_detail_pictures(), name);
}

std::vector<uint32_t> item_detail_sheet() {
    return paint_sheet(item_detail_rows(), item_detail_sheet_width, item_detail_sheet_height,
                       item_detail_colour);
}

const std::vector<DecorationIcon>& decoration_icons() {
    static const std::vector<DecorationIcon> icons = {
        {"CANDLE01", 0xFFF0D060}, {"VASE01", 0xFFD04090}, {"BASKET01", 0xFFB07830}, {"GRILL01", 0xFF707070}};
    return icons;
}

}  // namespace writers
