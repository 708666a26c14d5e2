// Particle scripts (SCRIPT\PSCRIPT\): a smoke plume with size and colour
// fades and an EVENTTIMER loop, its soft round texture, and seeds of the
// particle script fuzz target.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/ImageWriters.h"

namespace {

const char smoke_script[] =
    "// Smoke rising from a chimney\r\n"
    "ParticleSystem \"Smoke\" 1.00\r\n"
    "{\r\n"
    "  Position = XYZ(0, 0, 0)\r\n"
    "  EventSequence \"Puffs\"\r\n"
    "  {\r\n"
    "    Texture = \"SMOKE.TGA\"\r\n"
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

void write_particles(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/PSCRIPT");
    kit::write_bytes(out + "/SCRIPT/PSCRIPT/SMOKE.TXT", smoke_script);
    std::vector<uint8_t> tga = smoke_texture();
    kit::make_dirs(out + "/TEXTUREL");
    kit::write_bytes(out + "/TEXTUREL/SMOKE.TGA", tga.data(), tga.size());
}

void write_particle_seeds(const std::string& dir) {
    kit::write_bytes(dir + "/smoke.txt", smoke_script);
    kit::write_bytes(
        dir + "/every-event.txt",
        "ParticleSystem \"All\" 1.00 { Position = XYZ(Random(1, 2), 0, -1)\n"
        " EventSequence \"a\" { Lifetime = 2 EmitRate = Random(5, 50) NumParticles = 20\n"
        "  SpawnDir = XYZ(0, 0, 1) EmitRadius = XYZ(1, 1, 1) Gravity = XYZ(0, 0, -9.8)\n"
        "  Offset = XYZ(0, 0, 1) ColorOp = COLOR_TEXTURE AlphaOp = ALPHA_VERTEX\n"
        "  initial Size = 1 initial Color = RGBA(255, 0, 0, 255) initial Velocity = XYZ(1, 2, 3)\n"
        "  at 0.5 ColorGreen = 10 at 0.5 ColorBlue = 20 at 0.5 ColorAlpha = 30\n"
        "  fade so at 1 ColorGreen = 200 fade so at 1 VelocityX = 1 fade so at 1 VelocityY = 2\n"
        "  fade so at 1 VelocityZ = 3 fade so final Velocity = XYZ(0, 0, 0)\n"
        "  at 1.5 EventTimer = 0.5 }\n"
        " EventSequence \"b\" { Lifetime = 0 EmitRate = 1000 NumParticles = 5 } }\n");
    kit::write_bytes(dir + "/bad-version.txt", "ParticleSystem \"x\" 1.0 { }");
    kit::write_bytes(dir + "/open-block.txt",
                     "ParticleSystem \"x\" 1.00 { EventSequence \"a\" { initial Size=1 }");
    kit::write_bytes(dir + "/timers.txt",
                     "ParticleSystem \"t\" 1.00 { EventSequence \"a\" { Lifetime = 9 EmitRate = 9 "
                     "NumParticles = 9 at 1 EventTimer = 2 at 2 EventTimer = 1 } }");
}

kit::Registration particles("ParticleScriptFuzz", 310, write_particles, write_particle_seeds);

}  // namespace
