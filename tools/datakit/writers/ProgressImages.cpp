#include "writers/ProgressImages.h"

namespace writers {

namespace {

const char* const captions[] = {"lre", "lgame", "NGame", "leavr", "leavg"};
const int bar_lengths[3] = {100, 150, 200};

}  // namespace

// Per suffix a band of 80 rows: five 96 x 12 captions, two to a row, the bar
// background (bar length + 2) x 12 and the bar fill 8 x 10.
std::vector<ImageRow> progress_rows() {
    std::vector<ImageRow> rows;
    for (int s = 0; s < 3; ++s) {
        const int y = s * 80;
        const std::string suffix = progress_suffixes[s];
        for (int c = 0; c < 5; ++c) {
            const int x = (c % 2) * 128, cy = y + (c / 2) * 14;
            rows.push_back({captions[c] + suffix, "Progress", x, cy, x + 95, cy + 11, 0, 96, 12});
        }
        const int w = bar_lengths[s] + 2;
        rows.push_back({"barbg" + suffix, "Progress", 0, y + 42, w - 1, y + 53, 0, w, 12});
        rows.push_back({"bar1p" + suffix, "Progress", 0, y + 56, 7, y + 65, 0, 8, 10});
    }
    return rows;
}

std::vector<uint32_t> progress_sheet() {
    std::vector<uint32_t> px(size_t(progress_sheet_width) * progress_sheet_height, 0);
    uint32_t colour = 0xFF203040;
    for (const ImageRow& r : progress_rows()) {
        colour += 0x00151D27;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x)
                px[size_t(y) * progress_sheet_width + size_t(x)] = colour | 0xFF000000u;
    }
    return px;
}

std::vector<std::string> progress_picture_names() {
    std::vector<std::string> names;
    for (const char* s : progress_suffixes) {
        names.push_back(std::string("load") + s);
        names.push_back(std::string("newG") + s);
        names.push_back(std::string("exit") + s + "1");
    }
    return names;
}

uint32_t progress_picture_colour(const std::string& name) {
    if (name.rfind("load", 0) == 0) return 0xFF3060A0;
    if (name.rfind("newG", 0) == 0) return 0xFF40A050;
    return 0xFFA04030;
}

}  // namespace writers
