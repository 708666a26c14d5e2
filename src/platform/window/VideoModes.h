// The display adapters and their modes as the game sees them. Desktops list
// few modes and rarely 16-bit ones, so one adapter offers a fixed virtual
// list; the renderer draws at the chosen logical size and scales to the
// window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct VideoMode {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bits_per_pixel = 0;
    int32_t refresh_rate = 0;  // Hz, 0 for the default rate
};

struct VideoAdapter {
    std::string description;
    std::vector<VideoMode> modes;
};

// 800 x 600 and 1024 x 768, each at 16 and 32 bits, each at refresh 0 and 60.
std::vector<VideoAdapter> get_video_adapters();

}  // namespace plat
