// Particle scripts (SCRIPT\PSCRIPT\): a smoke plume with size and colour
// fades and an EVENTTIMER loop, its soft round texture, and seeds of the
// particle script fuzz target.
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/ParticleWriters.h"

namespace {

void write_particles(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/PSCRIPT");
    kit::write_bytes(out + "/SCRIPT/PSCRIPT/SMOKE.TXT", writers::smoke_script());
    std::vector<uint8_t> tga = writers::smoke_texture();
    kit::make_dirs(out + "/TEXTUREL");
    kit::write_bytes(out + "/TEXTUREL/SMOKE.TGA", tga.data(), tga.size());
}

void write_particle_seeds(const std::string& dir) {
    kit::write_bytes(dir + "/smoke.txt", writers::smoke_script());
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
