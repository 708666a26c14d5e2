#include "screens/Screen.h"

#include "engine/texture/TextureArray.h"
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

bool Screen::release_delay_over(bool shown, uint32_t since, ReleaseAt at) {
    if (shown || !since) return false;
    const uint32_t hidden_for = sys.now - since;
    return at == ReleaseAt::at_delay ? hidden_for >= release_delay_ms : hidden_for > release_delay_ms;
}

bool Screen::release_due(bool shown, uint32_t& since, ReleaseAt at) {
    if (!release_delay_over(shown, since, at)) return false;
    since = 0;
    return true;
}

void Screen::give_back(Texture* texture) {
    if (texture) texture_array.release_texture(texture);
}
