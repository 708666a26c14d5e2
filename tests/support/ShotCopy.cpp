#include "support/ShotCopy.h"

#include <cstdlib>
#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace test_support {

bool save_shot_copy(const std::string& name, const std::vector<uint32_t>& pixels, int width, int height) {
    const char* dir = std::getenv("ZM_SHOT_DIR");
    if (!dir || !*dir || pixels.size() != size_t(width) * size_t(height)) return false;
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (const uint32_t p : pixels) {
        rgb.push_back(uint8_t(p >> 16));
        rgb.push_back(uint8_t(p >> 8));
        rgb.push_back(uint8_t(p));
    }
    const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace test_support
