#include "writers/MainMenuImages.h"

#include "writers/TextPictures.h"

namespace writers {

namespace {

// Per layout: the buttons' prefix, size and first row on the sheet, the
// frame's name, size and place on the sheet.
struct Layout {
    const char* prefix;
    int button_width, button_height, button_y;
    bool over_pictures;
    const char* frame;
    int frame_x, frame_y, frame_width, frame_height;
};
const Layout layouts[3] = {
    {"6", 150, 16, 520, true, "6top", 264, 180, 150, 140},
    {"8", 212, 24, 400, false, "8top", 264, 0, 212, 180},
    {"", 264, 32, 240, false, "top", 0, 0, 264, 240},
};
const char* const stems[5] = {"new", "sand", "load", "credit", "exit"};

void paint(std::vector<uint32_t>& px, int sheet_width, const ImageRow& r) {
    const uint32_t fill = main_menu_picture_colour(r.name);
    const uint32_t border = (fill >> 1 & 0x7F7F7F) | (fill & 0xFF000000);
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) {
            const bool edge = y <= r.y1 + 1 || y >= r.y2 - 1 || x <= r.x1 + 1 || x >= r.x2 - 1;
            px[size_t(y) * size_t(sheet_width) + size_t(x)] = edge ? border : fill;
        }
}

}  // namespace

std::vector<ImageRow> main_title_rows() {
    return {
        {"title17", "MAINTITL", 0, 0, 633, 199, 0, 634, 200},
        {"title86", "MAINTITL", 0, 200, 495, 359, 0, 496, 160},
    };
}

std::vector<ImageRow> main_menu_rows() {
    std::vector<ImageRow> rows;
    for (const Layout& l : layouts) {
        int y = l.button_y;
        for (const char* stem : stems)
            for (const char* state : {"U", "O"}) {
                if (*state == 'O' && !l.over_pictures) continue;
                const std::string name = std::string(l.prefix) + stem + state;
                rows.push_back({name, "MAINMENU", 0, y, l.button_width - 1, y + l.button_height - 1, 0,
                                l.button_width, l.button_height});
                y += l.button_height;
            }
        rows.push_back({l.frame, "MAINMENU", l.frame_x, l.frame_y, l.frame_x + l.frame_width - 1,
                        l.frame_y + l.frame_height - 1, 0, l.frame_width, l.frame_height});
    }
    return rows;
}

uint32_t main_menu_picture_colour(const std::string& name) {
    if (name == "title86" || name == "title17") return name_banner_fill;
    if (name.find("top") != std::string::npos) return 0xFF203048;
    const bool over = name.back() == 'O';
    uint32_t base = 0xFF2850A0;
    if (name.find("exit") != std::string::npos) base = 0xFF902828;
    return over ? (base | 0x00404040) : base;
}

std::vector<uint32_t> main_title_sheet() {
    std::vector<uint32_t> px(size_t(main_title_sheet_width) * main_title_sheet_height, 0);
    for (const ImageRow& r : main_title_rows())
        if (!draw_name_banner(Sheet{px, main_title_sheet_width}, {r.x1, r.y1, r.x2, r.y2})) return {};
    return px;
}

std::vector<uint32_t> main_menu_sheet() {
    std::vector<uint32_t> px(size_t(main_menu_sheet_width) * main_menu_sheet_height, 0);
    for (const ImageRow& r : main_menu_rows()) paint(px, main_menu_sheet_width, r);
    return px;
}

}  // namespace writers
