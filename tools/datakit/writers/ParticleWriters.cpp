#include "writers/ParticleWriters.h"

#include <cmath>

#include "writers/ImageWriters.h"

namespace writers {

namespace {

const char smoke_text[] =
    "// Smoke rising from a chimney\r\n"
    "ParticleSystem \"Smoke\" 1.00\r\n"
    "{\r\n"
    "  Position = XYZ(0, 0, 0)\r\n"
    "  EventSequence \"Puffs\"\r\n"
    "  {\r\n"
    "    Texture = \"SMOKE\"\r\n"
    "    Lifetime = Random(4, 5)\r\n"
    "    EmitRate = 12\r\n"
    "    NumParticles = 60\r\n"
    "    SpawnDir = XYZ(Random(-0.2, 0.2), Random(-0.2, 0.2), Random(0.8, 1.2))\r\n"
    "    EmitRadius = XYZ(Random(-0.3, 0.3), Random(-0.3, 0.3), 0)\r\n"
    "    Gravity = XYZ(0.1, 0, 0.05)\r\n"
    "    ColorOp = COLOR_MODULATE\r\n"
    "    AlphaOp = ALPHA_MODULATE\r\n"
    "\r\n"
    "    initial Size = 0.5\r\n"
    "    initial Color = RGBA(200, 200, 200, 200)\r\n"
    "    fade so at 3 Size = 2.5\r\n"
    "    at 1 ColorRed = 180\r\n"
    "    fade so at 2 ColorRed = 140\r\n"
    "    at 2 EventTimer = 1\r\n"
    "    fade so final Color = RGBA(120, 120, 120, 0)\r\n"
    "  }\r\n"
    "}\r\n";

}  // namespace

const char* smoke_script() {
    return smoke_text;
}

// A white disc whose alpha falls off towards the rim.
std::vector<uint8_t> smoke_texture() {
    constexpr uint32_t edge = 32;
    std::vector<uint32_t> argb(edge * edge);
    for (uint32_t y = 0; y < edge; ++y)
        for (uint32_t x = 0; x < edge; ++x) {
            float dx = (float(x) + 0.5f) / edge * 2 - 1, dy = (float(y) + 0.5f) / edge * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            uint32_t a = r >= 1 ? 0 : uint32_t(255 * (1 - r));
            argb[y * edge + x] = a << 24 | 0xFFFFFFu;
        }
    return plat::make_tga(edge, edge, argb, true);
}

}  // namespace writers
