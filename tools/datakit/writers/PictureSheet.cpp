#include "writers/PictureSheet.h"

#include <stdexcept>

namespace writers {

std::vector<ImageRow> pack_sheet(const std::vector<SheetPicture>& pictures, const std::string& texture,
                                 int sheet_width, int sheet_height, int gap) {
    std::vector<ImageRow> rows;
    rows.reserve(pictures.size());
    int x = 0, y = 0, shelf = 0;
    for (const SheetPicture& p : pictures) {
        if (x > 0 && x + p.width > sheet_width) {
            x = 0;
            y += shelf + gap;
            shelf = 0;
        }
        if (p.width <= 0 || p.height <= 0 || x + p.width > sheet_width || y + p.height > sheet_height)
            throw std::runtime_error("the picture " + p.name + " does not fit the sheet " + texture);
        rows.push_back({p.name, texture, x, y, x + p.width - 1, y + p.height - 1, 0, p.width, p.height});
        x += p.width + gap;
        if (p.height > shelf) shelf = p.height;
    }
    return rows;
}

std::vector<uint32_t> paint_sheet(const std::vector<ImageRow>& rows, int sheet_width, int sheet_height,
                                  const std::function<uint32_t(const std::string&)>& colour,
                                  SheetStyle style) {
    std::vector<uint32_t> px(size_t(sheet_width) * size_t(sheet_height), 0);
    for (const ImageRow& r : rows) {
        if (r.x1 < 0 || r.y1 < 0 || r.x2 >= sheet_width || r.y2 >= sheet_height)
            throw std::runtime_error("the picture " + r.name + " lies off its sheet");
        const uint32_t c = colour(r.name);
        const uint32_t rim = (c & 0xFF000000u) | ((c >> 1) & 0x7F7F7F);
        const bool framed = style == SheetStyle::rimmed && r.width >= 8 && r.height >= 8;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) {
                const bool edge = x == r.x1 || x == r.x2 || y == r.y1 || y == r.y2;
                px[size_t(y) * size_t(sheet_width) + size_t(x)] = framed && edge ? rim : c;
            }
    }
    return px;
}

uint32_t sheet_colour(const std::vector<SheetPicture>& pictures, const std::string& name) {
    for (const SheetPicture& p : pictures)
        if (p.name == name) return p.colour;
    return 0;
}

}  // namespace writers
