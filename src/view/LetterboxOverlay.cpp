#include "view/LetterboxOverlay.h"

#include <cstring>

#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

constexpr uint8_t layer_shapes = 2, layer_texts = 4;

Color black(int alpha) {
    return Color().set(0, 0, 0, uint8_t(alpha));
}

void draw_plain_quad(const Rect& r, Color colour) {
    view_2d.draw_quad(r.x1, r.y1, r.x2, r.y2, colour, nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
}

Rect whole_screen() {
    Rect r;
    r.set(0, 0, settings.screen_width - 1, settings.screen_height - 1);
    return r;
}

}  // namespace

// --- Fades ---

void LetterboxOverlay::Fade::set(int8_t fade_mode, int32_t ms, int32_t delay_ms) {
    mode = fade_mode;
    duration = ms;
    delay = delay_ms;
    start = 0;
}

void LetterboxOverlay::Fade::schedule(uint32_t now) {
    if (mode != fade_none && start == 0) start = now + uint32_t(delay);
}

bool LetterboxOverlay::Fade::is_done(uint32_t now) const {
    if (mode != fade_in && mode != fade_out) return true;
    return start != 0 && int32_t(now - start) >= duration;
}

int LetterboxOverlay::Fade::alpha(uint32_t now) const {
    const bool rising = mode == fade_in;
    if (now < start) return rising ? 0 : 255;
    const uint32_t elapsed = now - start;
    if (int64_t(elapsed) >= int64_t(duration)) return rising ? 255 : 0;
    const double share = 255.0 * double(elapsed) / double(duration);
    return rising ? int(share) : int(255.0 - share);
}

// --- Panel operations ---

int LetterboxOverlay::init() {
    const int w = settings.screen_width, h = settings.screen_height;
    const int bar = (h - w * 9 / 16) / 2;
    top_bar.set(0, 0, w - 1, bar - 1);
    bottom_bar.set(0, h - bar, w - 1, h - 1);
    background_fade = Fade();
    picture_fade = Fade();
    picture = nullptr;
    return 1;
}

int LetterboxOverlay::deinit() {
    release_picture();
    return 1;
}

void LetterboxOverlay::start() {
    mouse.hide_cursor();
    show();
}

void LetterboxOverlay::stop() {
    release_picture();
    mouse.show_cursor();
    hide();
}

void LetterboxOverlay::set_background_fade(int8_t mode, int32_t duration, int32_t delay) {
    background_fade.set(mode, duration, delay);
}

void LetterboxOverlay::set_picture_fade(int8_t mode, int32_t duration, int32_t delay) {
    picture_fade.set(mode, duration, delay);
}

bool LetterboxOverlay::is_background_fade_done() const {
    return background_fade.is_done(Misc::get_time());
}

bool LetterboxOverlay::is_picture_fade_done() const {
    return picture_fade.is_done(Misc::get_time());
}

void LetterboxOverlay::set_picture(const char* name) {
    if (!name || std::strlen(name) > size_t(max_picture_name)) return;
    std::memcpy(picture_name, name, std::strlen(name) + 1);
    release_picture();
    if (picture_name[0]) take_picture();
}

void LetterboxOverlay::take_picture() {
    picture = texture_array.get_texture(picture_name, Texture::kind_2d);
}

void LetterboxOverlay::release_picture() {
    if (picture) texture_array.release_texture(picture);
    picture = nullptr;
}

// --- Drawing: the bars under the fade, the picture above it, the line last ---

int LetterboxOverlay::on_draw(uint8_t layer) {
    const uint32_t now = Misc::get_time();
    if (layer & layer_shapes) {
        // A screen wider than 16:9 leaves no bars.
        if (bars_shown && !top_bar.is_empty()) {
            draw_plain_quad(top_bar, black(255));
            draw_plain_quad(bottom_bar, black(255));
        }
        draw_background_fade(now);
        draw_picture(now);
    }
    if ((layer & layer_texts) && dialog.length())
        font_verdana.draw_text_box(bottom_bar.x1, bottom_bar.y1, bottom_bar.x2, bottom_bar.y2, dialog,
                                   Color().set(255, 255, 255, 255), 2, 0, 1, 2, 0, 1.0f, 1.0f, 2);
    return 1;
}

void LetterboxOverlay::draw_background_fade(uint32_t now) {
    background_fade.schedule(now);
    if (background_fade.mode == fade_none) return;
    const int alpha = background_fade.alpha(now);
    if (alpha > 0) draw_plain_quad(whole_screen(), black(alpha));
}

void LetterboxOverlay::draw_picture(uint32_t now) {
    picture_fade.schedule(now);
    const int alpha = picture_fade.mode == fade_none ? 255 : picture_fade.alpha(now);
    if (alpha == 0) {
        release_picture();
        return;
    }
    if (!picture && picture_name[0]) take_picture();
    if (!picture) return;
    const int x = (settings.screen_width - picture->width) / 2 + 1;
    const int y = (settings.screen_height - picture->height) / 2 - 29;
    view_2d.draw_texture(int16_t(x), int16_t(y), picture, Color().set(255, 255, 255, uint8_t(alpha)), 1, 2,
                         0);
}
