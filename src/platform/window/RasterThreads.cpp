#include "platform/window/RasterThreads.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace plat {

int raster_threads_for(int width, int height, int cores) {
    constexpr int tile = 64, tiles_per_thread = 48;
    const long tiles =
        long((std::max(width, 1) + tile - 1) / tile) * long((std::max(height, 1) + tile - 1) / tile);
    const long wanted = (tiles + tiles_per_thread - 1) / tiles_per_thread;
    return int(std::clamp<long>(wanted, 1, std::max(cores, 1)));
}

void fit_raster_threads(int width, int height) {
    if (std::getenv("LP_NUM_THREADS")) return;
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    const int n = raster_threads_for(width, height, cores > 0 ? int(cores) : 1);
    ::setenv("LP_NUM_THREADS", std::to_string(n).c_str(), 0);
}

}  // namespace plat
