#include "shell/window/DisplayMode.h"

namespace {

const DisplayMode modes[3] = {
    {0,   640, 480, 16,  0, 0,   639, 479, 0,   100, 0, 0, 639, 479, 640, 480, 430, 374,
     629, 473, 200, 100, 8, 256, 638, 438, 631, 183, 2, 4, 0,   0,   639, 479, 640, 480},
    {1,   800, 600, 16,  0,  0,   799, 599, 0,   100, 0, 0, 799, 599, 800, 600, 590, 494,
     789, 593, 200, 100, 24, 376, 782, 558, 759, 183, 2, 6, 0,   0,   799, 599, 800, 600},
    {2,    1024, 768, 16,  0, 0,   1023, 767, 0,    100, 0, 0,  1023, 767, 1024, 768, 814,  662,
     1013, 761,  200, 100, 8, 544, 1022, 726, 1015, 183, 2, 10, 0,    0,   1023, 767, 1024, 768},
};

}  // namespace

// Record 1 until the 3D system's start selects one: the window's own size.
DisplayMode display_mode = modes[1];

const DisplayMode* get_display_mode(int n) {
    return n >= 0 && n <= 2 ? &modes[n] : nullptr;
}

void set_display_mode(int n) {
    if (const DisplayMode* m = get_display_mode(n)) display_mode = *m;
}

void set_display_mode_for(int width, int height, int bits_per_pixel) {
    set_display_mode(1);
    if (bits_per_pixel != 16 && bits_per_pixel != 32) return;
    for (int n = 0; n <= 2; ++n)
        if (modes[n].width == width && modes[n].height == height) set_display_mode(n);
}
