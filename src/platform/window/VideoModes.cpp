#include "platform/window/VideoModes.h"

namespace plat {

std::vector<VideoAdapter> get_video_adapters() {
    VideoAdapter adapter;
    adapter.description = "OpenGL display";
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1024, 768}})
        for (int bits : {16, 32})
            for (int refresh : {0, 60}) adapter.modes.push_back({w, h, bits, refresh});
    return {adapter};
}

}  // namespace plat
