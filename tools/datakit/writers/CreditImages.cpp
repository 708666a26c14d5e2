#include "writers/CreditImages.h"

#include <string>

namespace writers {

namespace {

constexpr int background_width = 368, background_height = 304;
constexpr int name_width = 320, name_height = 40;
constexpr uint32_t backgrounds[6] = {0xFF7A5230, 0xFF305A7A, 0xFF3A7A30, 0xFF7A3060, 0xFF60607A, 0xFF7A7030};
constexpr uint32_t names[6] = {0xFFF0D060, 0xFF60D0F0, 0xFFA0F060, 0xFFF060C0, 0xFFC0C0F0, 0xFFF0F0A0};

struct Picture {
    ImageRow row;
    uint32_t colour;
    int fade = 0;  // 1: opaque at the top to clear at the bottom; -1 the other way
};

Picture picture(const std::string& name, int page, int x, int y, int w, int h, uint32_t colour,
                int fade = 0) {
    return {{name, "Credits" + std::to_string(page), x, y, x + w - 1, y + h - 1, 0, w, h}, colour, fade};
}

std::vector<Picture> pictures(int page) {
    if (page == 3)
        return {
            picture("ZMLogo", 3, 0, 0, 400, 100, 0xFFE0A020),
            picture("FaderTop", 3, 0, 100, 300, 180, 0xFF000000, 1),
            picture("FaderBot", 3, 0, 280, 300, 180, 0xFF000000, -1),
            picture("role1", 3, 0, 460, 250, 200, 0xFFD0D0D0),
            picture("role3", 3, 250, 460, 250, 200, 0xFFB0D0E0),
            picture("role5", 3, 0, 660, 250, 200, 0xFFE0C0B0),
        };
    std::vector<Picture> out;
    for (int k = 0; k < 2; ++k) {
        const int record = 2 * page + k + 1, x = k * background_width;
        out.push_back(picture("back" + std::to_string(record), page, x, 0, background_width,
                              background_height, backgrounds[record - 1]));
        out.push_back(picture("name" + std::to_string(record), page, x, background_height, name_width,
                              name_height, names[record - 1]));
    }
    return out;
}

}  // namespace

int credit_page_width(int page) {
    return page == 3 ? 512 : 1024;
}

int credit_page_height(int page) {
    return page == 3 ? 1024 : 512;
}

std::vector<ImageRow> credit_page_rows(int page) {
    std::vector<ImageRow> rows;
    for (const Picture& p : pictures(page)) rows.push_back(p.row);
    return rows;
}

std::vector<uint32_t> credit_page_texels(int page) {
    const int width = credit_page_width(page);
    std::vector<uint32_t> px(size_t(width) * size_t(credit_page_height(page)), 0);
    for (const Picture& p : pictures(page)) {
        const ImageRow& r = p.row;
        for (int y = r.y1; y <= r.y2; ++y) {
            const double along = double(y - r.y1) / double(r.y2 - r.y1);
            uint32_t alpha = p.colour >> 24;
            if (p.fade > 0) alpha = uint32_t(255 * (1 - along));
            if (p.fade < 0) alpha = uint32_t(255 * along);
            for (int x = r.x1; x <= r.x2; ++x)
                px[size_t(y) * size_t(width) + size_t(x)] = (p.colour & 0xFFFFFFu) | alpha << 24;
        }
    }
    return px;
}

uint32_t credit_background_colour(int record) {
    return backgrounds[record - 1];
}

}  // namespace writers
