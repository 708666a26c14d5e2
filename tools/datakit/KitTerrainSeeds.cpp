// Seeds of the terrain bitmap reader: 8-bit grey (a ramp palette and one
// that is not), 24- and 32-bit, padded rows, a truncated file, and, when
// ImageMagick is installed, the 8-bit palette and 24-bit grey files it
// writes itself.
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"

extern char** environ;

namespace {

std::vector<uint8_t> ramp(uint32_t w, uint32_t h) {
    std::vector<uint8_t> v(size_t(w) * h);
    for (size_t i = 0; i < v.size(); ++i) v[i] = uint8_t(i * 7);
    return v;
}

// Runs ImageMagick's convert with the arguments (no shell); false when it
// cannot be run or fails.
bool run_convert(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::vector<std::string> all = {"convert"};
    all.insert(all.end(), args.begin(), args.end());
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "convert", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    writers::save(dir + "/grey8-9x9.bmp", plat::make_bmp8_grey(9, 9, ramp(9, 9)));
    writers::save(dir + "/grey8-3x2-padded.bmp", plat::make_bmp8_grey(3, 2, ramp(3, 2)));
    std::vector<uint8_t> odd = plat::make_bmp8_grey(4, 4, ramp(4, 4));
    for (size_t i = 0; i < 256; ++i) odd[54 + i * 4] = uint8_t(255 - i);
    writers::save(dir + "/grey8-inverted-palette.bmp", odd);
    const std::vector<uint32_t> px = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF000000};
    writers::save(dir + "/bmp24-3x2.bmp", plat::make_bmp24(3, 2, px));
    writers::save(dir + "/bmp32-2x3.bmp", plat::make_bmp32(2, 3, px));
    std::vector<uint8_t> cut = plat::make_bmp24(5, 5, std::vector<uint32_t>(25, 0xFF808080));
    cut.resize(cut.size() - 9);
    writers::save(dir + "/truncated.bmp", cut);
    run_convert({"-size", "17x9", "gradient:white-black", "-type", "Palette", "-depth", "8", "-compress",
                 "None", "BMP3:" + dir + "/imagemagick-palette8.bmp"});
    run_convert({"-size", "7x5", "gradient:white-black", "-type", "Grayscale",
                 "BMP3:" + dir + "/imagemagick-grey24.bmp"});
}

kit::Registration reg("TerrainBitmapFuzz", 161, nullptr, write_seeds);

}  // namespace
