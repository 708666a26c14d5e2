#include "screens/Screen.h"

#include "system/Sys.h"

void Screen::show() {
    Panel::show();
    images_loaded = 1;
}

void Screen::hide() {
    if (is_visible()) hide_time = sys.now;
    Panel::hide();
}

void Screen::process() {
    mark();
    if (!is_visible() && images_loaded && sys.now - hide_time > release_delay_ms) images_loaded = 0;
}
