// The interior bar's icon textures of the kit ("_" + set, item or room code,
// "#" + texture name, "!" + room code for a ready-made swatch) with their
// sizes and flat colours, and the "_alpha_T" swatch mask: an opaque disc on
// a transparent square.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

inline constexpr int swatch_size = 92;

struct InteriorIcon {
    std::string name;
    int width, height;
    uint32_t colour;  // 0xFFRRGGBB inside a 2-pixel dark rim
};

const std::vector<InteriorIcon>& interior_icons();
// The colour of the icon of that name; 0 for none.
uint32_t interior_icon_colour(const std::string& name);
// The mask's texels, 0xAARRGGBB, rows from the top.
std::vector<uint32_t> swatch_mask();
// Whether the mask is opaque at (x, y).
bool swatch_mask_opaque(int x, int y);

}  // namespace writers
