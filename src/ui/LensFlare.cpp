#include "ui/LensFlare.h"

#include <cstring>

#include "core/memory/Mem.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "shell/window/Settings.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

ImageSet lens_flare_images;

void LensFlare::acquire_texture() {
    if (use_count == 0) texture = texture_array.get_texture("LFlare", Texture::kind_2d);
    ++use_count;
}

void LensFlare::release_texture() {
    if (use_count == 0) return;
    if (--use_count > 0) return;
    if (texture) texture_array.release_texture(texture);
    texture = nullptr;
}

void LensFlare::init(int16_t range, float base, float full, int16_t cx, int16_t cy) {
    acquire_texture();
    fade_range = range;
    base_fade = base;
    full_fade = full;
    centre_x = cx;
    centre_y = cy;
}

void LensFlare::deinit() {
    release_texture();
    if (elements) mem_del(elements);
    elements = nullptr;
    count = 0;
}

void LensFlare::add_element(Color colour, int16_t size, float position_factor, const char* image) {
    if (count == INT16_MAX) return;
    elements = static_cast<LensFlareElement*>(
        mem_resize(elements, uint32_t(count + 1) * uint32_t(sizeof(LensFlareElement))));
    LensFlareElement& e = elements[count++];
    e.colour = colour;
    e.size = size;
    e.position_factor = position_factor;
    e.image = image ? image : "";
}

float LensFlare::fade_for(int16_t outside) const {
    // A range of 0 would divide by zero: on the screen the base fade, off
    // it the full one.
    if (fade_range == 0) return outside > 0 ? full_fade : base_fade;
    float fade = base_fade + (full_fade - base_fade) / float(fade_range) * float(outside);
    return fade > full_fade ? full_fade : fade;
}

void LensFlare::draw(int16_t x, int16_t y, float intensity) {
    const int w = settings.screen_width, h = settings.screen_height;
    int off_x = x < 0 ? -x : x > w ? x - w : 0;
    int off_y = y < 0 ? -y : y > h ? y - h : 0;
    float keep = 1.0f - fade_for(int16_t(off_x > off_y ? off_x : off_y));
    for (int i = 0; i < count; ++i) {
        const LensFlareElement& e = elements[i];
        Color colour = e.colour;
        double alpha = double(float(e.colour.alpha) * keep * intensity);
        colour.alpha = alpha > -2147483648.0 && alpha < 2147483648.0 ? uint8_t(int32_t(alpha) & 0xFF) : 0;
        int16_t ex = int16_t(centre_x + int32_t(float(x - centre_x) * e.position_factor));
        int16_t ey = int16_t(centre_y + int32_t(float(y - centre_y) * e.position_factor));
        int left = ex - e.size / 2, top = ey - e.size / 2;
        int right = left + e.size - 1, bottom = top + e.size - 1;
        if (left < w && top < h && right >= 0 && bottom >= 0)
            view_2d.draw_image(int16_t(left), int16_t(top), e.image, &lens_flare_images, colour, 3, 3, 1, -1,
                               -1, -1, -1, 0, int16_t(right), int16_t(bottom));
    }
}
