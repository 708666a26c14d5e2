#include "ui/Pixels.h"

#include "core/Bitmap.h"

const uint8_t* skip_packed_pixels(const uint8_t* p, const uint8_t* end, int32_t n, int32_t* run_left) {
    *run_left = 0;
    while (n > 0 && p < end) {
        int code = *p;
        int run;
        int step;
        if (code < 248) {
            run = 1;
            step = 1;
        } else if (code == 248) {
            if (end - p < 2) return end;
            run = p[1];
            step = 2;
        } else {
            run = 256 - code;
            step = 1;
        }
        if (run > n) {
            *run_left = run - n;
            return p;
        }
        n -= run;
        p += step;
    }
    return p < end ? p : end;
}

void install_pixel_routines() {
    Bitmap::set_packed_skip(skip_packed_pixels);
}
