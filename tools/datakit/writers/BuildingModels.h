// The kit's building models: plain ".SMO" streams (version 50) of boxes,
// roofs, door and window quads and signs, each material textured by an
// embedded 4 x 4 picture of one colour. A model stands on its origin, the
// middle of its footprint, z up; its front (door and sign) faces y - 1.
// Sizes are in cells of the city map (256 units); a storey is 160 units.
#pragma once
#include <cstdint>
#include <vector>

namespace writers {

using ModelBytes = std::vector<uint8_t>;

// Colours as 0xAARRGGBB.
struct BuildingColours {
    uint32_t wall = 0xFFD8C8A8u;
    uint32_t trim = 0xFF6E5A48u;  // the base course, the door's frame
    uint32_t roof = 0xFF8E3B2Eu;
    uint32_t sign = 0xFFB02828u;
    uint32_t lettering = 0xFFF4EEDCu;
};

// A restaurant's outside, or the storeys of it that one upgrade draws:
// `storeys` storeys of walls from z = `base` up, the lowest with a door in
// the middle of the front, a sign over it and windows when `door` is set
// (else windows all round), and a flat roof with a raised rim on top when
// `roof` is set. An upgrade placed a storey above its walls (a roof part
// with its walls under it) is hidden with the storeys it covers while the
// view shows a storey inside.
struct RestaurantParts {
    int storeys = 1;
    float base = 0;
    bool door = true;
    bool roof = true;
};
ModelBytes restaurant_smo(int width, int depth, const RestaurantParts& parts, const BuildingColours& colours);
// A whole house: walls of `storeys` storeys, a door, windows and a pitched
// roof, set in from the footprint's edges.
ModelBytes house_smo(int width, int depth, int storeys, const BuildingColours& colours);
// A hall (a place building): one high storey, wide doors, a long sign over
// them, windows and a flat roof with a rim, set in from the footprint's edges.
ModelBytes hall_smo(int width, int depth, const BuildingColours& colours);

}  // namespace writers
