#include "writers/TutorImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

// The frame's corners are 16 or 25 wide and 16 or 33 high; its edges and
// centre are stretched.
const std::vector<SheetPicture>& pictures() {
    static const std::vector<SheetPicture> list = {
        {"TL", 16, 16, 0xFF806040},     {"TR", 25, 16, 0xFF806048},    {"BL", 16, 33, 0xFF806050},
        {"BR", 25, 33, 0xFF806058},     {"T", 4, 16, 0xFF906040},      {"B", 4, 33, 0xFF906048},
        {"L", 16, 4, 0xFF906050},       {"R", 25, 4, 0xFF906058},      {"1PX", 4, 4, 0xFFF0E8D0},
        {"mino", 16, 16, 0xFF3060A0},   {"minh", 16, 16, 0xFF4070B0},  {"mind", 16, 16, 0xFF2050A0},
        {"maxo", 16, 16, 0xFF30A060},   {"maxh", 16, 16, 0xFF40B070},  {"maxd", 16, 16, 0xFF20A050},
        {"nexto", 16, 16, 0xFFA03060},  {"nexth", 16, 16, 0xFFB04070}, {"nextd", 16, 16, 0xFFA02050},
        {"rightd", 24, 24, 0xFFE02020}, {"downl", 24, 24, 0xFF20E020}, {"upr", 24, 24, 0xFF2020E0},
        {"leftu", 24, 24, 0xFFE0E020},  {"up", 24, 24, 0xFFE020E0},    {"down", 24, 24, 0xFF20E0E0},
        {"left", 24, 24, 0xFFE08020},   {"right", 24, 24, 0xFF8020E0},
    };
    return list;
}

}  // namespace

std::vector<ImageRow> tutor_rows() {
    return pack_sheet(pictures(), "TUTORIN", tutor_sheet_width, tutor_sheet_height);
}

uint32_t tutor_colour(const std::string& name) {
    return sheet_colour(pictures(), name);
}

std::vector<uint32_t> tutor_sheet() {
    return paint_sheet(tutor_rows(), tutor_sheet_width, tutor_sheet_height, tutor_colour);
}

}  // namespace writers
