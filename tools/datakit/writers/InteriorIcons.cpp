#include "writers/InteriorIcons.h"

namespace writers {

namespace {

std::vector<InteriorIcon> make_icons() {
    std::vector<InteriorIcon> list;
    uint32_t n = 0;
    auto add = [&](const std::string& name, int w, int h) {
        ++n;
        const uint32_t r = 60 + (n * 71) % 180, g = 60 + (n * 29) % 180, b = 60 + (n * 113) % 180;
        list.push_back({name, w, h, 0xFF000000u | r << 16 | g << 8 | b});
    };
    for (const char* code : {"TABLE4",    "BENCH2",  "TABLE4B", "TABLE01",  "TABLE02", "TABLE03", "CHAIR01",
                             "CHAIR02",   "BOOTH_L", "BOOTH_R", "BOOTHTAB", "DESK01",  "HOST01",  "STOVE01",
                             "COUNTER01", "SINK01",  "WASH01",  "LIFT01",   "LIFT02",  "LAMP01",  "LAMP02",
                             "TV01",      "KITCHEN", "DINING",  "TOILET",   "TABLE4T", "TABLE3T"})
        add(std::string("_") + code, 56, 56);
    for (const char* wall : {"PAINT01", "BRICK01"}) add(std::string("#") + wall, 56, 120);
    for (const char* floor : {"WOOD01", "TILE01", "STONE01"}) add(std::string("#") + floor, 56, 56);
    for (const char* room : {"KITCHEN", "DINING", "TOILET"})
        add(std::string("!") + room, swatch_size, swatch_size);
    return list;
}

}  // namespace

const std::vector<InteriorIcon>& interior_icons() {
    static const std::vector<InteriorIcon> list = make_icons();
    return list;
}

uint32_t interior_icon_colour(const std::string& name) {
    for (const InteriorIcon& i : interior_icons())
        if (i.name == name) return i.colour;
    return 0;
}

bool swatch_mask_opaque(int x, int y) {
    const int r = swatch_size / 2;
    const int dx = 2 * x + 1 - swatch_size, dy = 2 * y + 1 - swatch_size;
    return dx * dx + dy * dy <= 4 * (r - 2) * (r - 2);
}

std::vector<uint32_t> swatch_mask() {
    std::vector<uint32_t> px(size_t(swatch_size) * size_t(swatch_size));
    for (int y = 0; y < swatch_size; ++y)
        for (int x = 0; x < swatch_size; ++x)
            px[size_t(y) * size_t(swatch_size) + size_t(x)] =
                swatch_mask_opaque(x, y) ? 0xFFFFFFFFu : 0x00FFFFFFu;
    return px;
}

}  // namespace writers
