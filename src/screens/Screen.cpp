#include "screens/Screen.h"

#include "system/Sys.h"

void Screen::show() {
    visible = 1;
    images_loaded = 1;
}

void Screen::hide() {
    if (visible) hide_time = sys.now;
    visible = 0;
}

void Screen::process() {
    mark();
    if (!visible && images_loaded && sys.now - hide_time > release_delay_ms) images_loaded = 0;
}
