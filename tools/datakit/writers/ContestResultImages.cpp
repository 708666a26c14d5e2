#include "writers/ContestResultImages.h"

#include <string>

namespace writers {

std::vector<SheetPicture> cc_score_pictures() {
    std::vector<SheetPicture> p = {
        {"title", 256, 32, 0xFFC08020}, {"boardLt", 8, 224, 0xFF402010},   {"board1p", 8, 224, 0xFF603820},
        {"boardR", 8, 224, 0xFF402011}, {"round", 62, 30, 0xFF704830},     {"total", 48, 24, 0xFF805838},
        {"rank", 32, 24, 0xFF805839},   {"longboxD", 176, 32, 0xFF283C78}, {"longboxL", 176, 32, 0xFF5070B0},
        {"boxDrk", 62, 32, 0xFF203060}, {"boxLigt", 62, 32, 0xFF4060A0},   {"shboxD", 32, 32, 0xFF203061},
        {"shboxL", 32, 32, 0xFF4060A1}, {"nextrd", 128, 32, 0xFF208040},   {"ok", 128, 32, 0xFF208041},
        {"nexrdU", 30, 24, 0xFF30B050}, {"nexrdD", 30, 24, 0xFF209040},    {"nexrdH", 30, 24, 0xFF40C060},
    };
    for (int k = 1; k <= 5; ++k)
        p.push_back({"Round" + std::to_string(k), 24, 16, 0xFFE0C080u + uint32_t(k)});
    return p;
}

std::vector<SheetPicture> cc_winlose_pictures() {
    std::vector<SheetPicture> p = {
        {"T-CONGRA", 536, 48, 0xFFF0C020}, {"T-CAMEIN", 104, 32, 0xFFE0A020},
        {"T-1ST", 112, 80, 0xFFFFD700},    {"T-2ND", 112, 80, 0xFFC0C0C0},
        {"T-3RD", 112, 80, 0xFFCD7F32},    {"T-PLACE", 88, 32, 0xFFE0A021},
        {"T-SWEET", 152, 64, 0xFFF08040},  {"T-VICTOR", 400, 64, 0xFFF08041},
        {"youhave", 240, 64, 0xFF80A0F0},  {"youare", 208, 64, 0xFF80A0F1},
        {"dobetter", 480, 64, 0xFF80A0F2}, {"TI-AWARD", 160, 24, 0xFF602080},
        {"medal", 64, 64, 0xFFE8C030},     {"plaque", 64, 64, 0xFFA07040},
        {"trophy", 64, 64, 0xFFF0D050},    {"T-WINMED", 200, 20, 0xFF702090},
        {"T-WINPLA", 200, 20, 0xFF702091}, {"T-WINTRO", 200, 20, 0xFF702092},
        {"TI-SKILL", 160, 24, 0xFF602081}, {"SKILL", 200, 32, 0xFFB0D0E0},
        {"american", 20, 20, 0xFF3050C0},  {"french", 20, 20, 0xFF3050C1},
        {"italian", 20, 20, 0xFF30A050},   {"app", 20, 20, 0xFFC05030},
        {"sou", 20, 20, 0xFFC05031},       {"mc", 20, 20, 0xFFC05032},
        {"des", 20, 20, 0xFFC05033},       {"SBARBG", 202, 12, 0xFF303030},
        {"SBAR1PER", 200, 10, 0xFF40E040}, {"skillimp", 160, 16, 0xFF602082},
        {"RECIPE", 120, 64, 0xFFD0B090},   {"TI-RECIP", 160, 24, 0xFF602083},
        {"Ti-Ingre", 160, 24, 0xFF602084}, {"INGRED", 64, 56, 0xFFD0B091},
        {"TI-PMONE", 160, 24, 0xFF602085}, {"MONEY", 16, 48, 0xFF208030},
        {"T-HARDWK", 200, 16, 0xFF602086}, {"ti_chefR", 160, 24, 0xFF602087},
        {"t_starch", 160, 24, 0xFF602088}, {"st", 24, 20, 0xFFF0F0A0},
        {"nd", 24, 20, 0xFFF0F0A1},        {"rd", 24, 20, 0xFFF0F0A2},
        {"th", 24, 20, 0xFFF0F0A3},        {"T-FAILED", 208, 96, 0xFFA03030},
        {"T-GIVEUP", 336, 48, 0xFFA03031}, {"$", 34, 40, 0xFFF8E070},
        {",", 20, 40, 0xFFF8E071},
    };
    for (int d = 0; d <= 9; ++d)
        p.push_back({std::string(1, char('0' + d)), 26, 40, 0xFFF8E080u + uint32_t(d)});
    // The nine-part frame "bg0" to "bg8" of the prize boxes.
    for (int i = 0; i < 9; ++i)
        p.push_back({"bg" + std::to_string(i), 8, 8, i == 4 ? 0xFFF4ECD8 : 0xFF806040u + uint32_t(i)});
    return p;
}

// A face for each kit chef with a unique model whose name fits a picture name.
std::vector<SheetPicture> cc_chef_pictures() {
    return {
        {"ARMAND", 64, 80, 0xFFE0B090}, {"CHEF_003", 64, 80, 0xFFD0A080}, {"DELIA", 64, 80, 0xFFF0C0A0},
        {"GUIDO", 64, 80, 0xFFC09070},  {"MAESTRO", 64, 80, 0xFFB08060},  {"MIRABEL", 64, 80, 0xFFF0B0B0},
    };
}

}  // namespace writers
