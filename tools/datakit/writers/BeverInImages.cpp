#include "writers/BeverInImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

std::vector<SheetPicture> pictures() {
    std::vector<SheetPicture> p = {
        {"bevlistt", 263, 40, 0xFF3A2A1A}, {"bevlistm", 263, 1, 0xFF6A5A4A},
        {"bevlistb", 263, 47, 0xFF4A3A2A}, {"cost", 26, 16, 0xFF2080A0},
        {"sgselpri", 26, 16, 0xFF20A080},  {"checkbox", 9, 10, 0xFFD0D0D0},
        {"check", 9, 10, 0xFF20C020},      {"okU", 25, 25, 0xFF30A030},
        {"okD", 25, 25, 0xFF208020},       {"okH", 25, 25, 0xFF40C040},
        {"cancelU", 25, 25, 0xFFA03030},   {"cancelD", 25, 25, 0xFF802020},
        {"cancelH", 25, 25, 0xFFC04040},   {"closeU", 20, 18, 0xFF9090A0},
        {"closeD", 20, 18, 0xFF707080},    {"closeO", 20, 18, 0xFFB0B0C0},
    };
    p.push_back({"vback_tp", 10, 5, 0xFF606870});
    p.push_back({"vback_ct", 10, 4, 0xFF505860});
    p.push_back({"vback_bt", 10, 5, 0xFF606874});
    uint32_t thumb = 0xFF8890A0;
    for (const char* state : {"up", "hl", "dn"}) {
        p.push_back({std::string("vb_tp_") + state, 12, 9, thumb});
        p.push_back({std::string("vb_ct_") + state, 12, 4, thumb + 0x080808});
        p.push_back({std::string("vb_bt_") + state, 12, 5, thumb + 0x101010});
        thumb += 0x00181818;
    }
    return p;
}

}  // namespace

std::vector<ImageRow> beverin_rows() {
    return pack_sheet(pictures(), "BeverIn", beverin_sheet_width, beverin_sheet_height);
}

uint32_t beverin_colour(const std::string& name) {
    return sheet_colour(pictures(), name);
}

std::vector<uint32_t> beverin_sheet() {
    return paint_sheet(beverin_rows(), beverin_sheet_width, beverin_sheet_height, beverin_colour);
}

}  // namespace writers
