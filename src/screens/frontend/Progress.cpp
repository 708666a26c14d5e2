#include "screens/frontend/Progress.h"

#include <cstdio>
#include <initializer_list>

#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "shell/window/DisplayMode.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

Progress progress;

namespace {

struct ModeLayout {
    const char* suffix;
    int16_t bar_x, bar_y, bar_length, caption_y;
};
const ModeLayout layouts[3] = {
    {"6x4", 535, 467, 100, 465},
    {"8x6", 643, 582, 150, 581},
    {"1x7", 815, 743, 200, 742},
};

struct TypeLayout {
    const char* caption;
    int16_t caption_x[3];  // types 6 and 7: the caption's width, centred
    int full_count;
};
const TypeLayout types[Progress::type_count] = {
    {"lre", {271, 304, 370}, 318},  {"lgame", {335, 387, 479}, 79},  {"NGame", {293, 333, 408}, 201},
    {"lgame", {335, 387, 479}, 79}, {"NGame", {293, 333, 408}, 201}, {"leavr", {341, 347, 388}, 200},
    {"leavg", {219, 281, 374}, 6},
};

Color white() {
    return Color().set(255, 255, 255, 255);
}

}  // namespace

int Progress::get_full_count(int t) {
    return t >= 1 && t <= type_count ? types[t - 1].full_count : 0;
}

void Progress::init() {
    image_set = &progress_res;
    release_textures();
    exit_dimmed = 0;
    done = 0;
    start(1);
}

void Progress::deinit() {
    image_set = nullptr;
    release_textures();
}

void Progress::start(int t) {
    type = int8_t(t >= 1 && t <= type_count ? t : 0);
    done = 0;
    redrawn = 0;
    if (type == 6 || type == 7) exit_dimmed = 0;
}

void Progress::step(const char* step_text) {
    std::snprintf(text, sizeof text, "%s", step_text ? step_text : "");
    if (watcher) watcher(text);
    if (!type) return;
    const uint32_t now = Misc::get_time();
    if (forced || !redrawn || now - last_redraw >= redraw_interval_ms) {
        redrawn = 1;
        last_redraw = now;
        draw_frame();
    }
    ++done;
}

void Progress::finish() {
    if (type) {
        done = int16_t(get_full_count(type));
        forced = 1;
        step("final");
        step("final");
        forced = 0;
    }
    type = 0;
}

void Progress::release_textures() {
    for (Texture** t : {&sheet, &load_picture, &new_game_picture, &exit_picture}) {
        if (*t) texture_array.release_texture(*t);
        *t = nullptr;
    }
}

void Progress::draw_frame() {
    const int mode =
        display_mode.screen_mode >= 0 && display_mode.screen_mode <= 2 ? display_mode.screen_mode : 0;
    const ModeLayout& m = layouts[mode];
    const TypeLayout& l = types[type - 1];
    const int16_t w = int16_t(display_mode.width), h = int16_t(display_mode.height);
    char name[32];
    // The captions and the bar lie on the sheet, which must be held while
    // they are drawn.
    if (!sheet) sheet = texture_array.get_texture("Progress", Texture::kind_2d);
    Texture** picture = type <= 3 ? &load_picture : type <= 5 ? &new_game_picture : &exit_picture;
    if (!*picture) {
        std::snprintf(name, sizeof name, type <= 3 ? "load%s" : type <= 5 ? "newG%s" : "exit%s1", m.suffix);
        *picture = texture_array.get_texture(name, Texture::kind_2d);
    }
    view_2d.draw_texture(0, 0, *picture, white(), 0, 0, 0, 0, 0, int16_t(w - 1), int16_t(h - 1));
    if (type >= 6 && exit_dimmed)
        view_2d.draw_quad(0, 0, int16_t(w - 1), int16_t(h - 1), Color().set(0, 0, 0, 128), nullptr, 0, 0, 0,
                          -1, -1, -1, -1, 0);
    const int16_t x = type >= 6 ? int16_t((w - l.caption_x[mode]) / 2 - 10) : l.caption_x[mode];
    std::snprintf(name, sizeof name, "%s%s", l.caption, m.suffix);
    view_2d.draw_image(x, m.caption_y, name, image_set, white());
    if (type <= 5) draw_bar(m.suffix, mode);
    Game::refresh_screen(&view_2d, nullptr);
    release_textures();
}

void Progress::draw_bar(const char* suffix, int mode) {
    const ModeLayout& m = layouts[mode];
    float fraction = float(done) / float(types[type - 1].full_count);
    if (fraction > 1.0f) fraction = 1.0f;
    char name[32];
    std::snprintf(name, sizeof name, "barbg%s", suffix);
    view_2d.draw_image(m.bar_x, m.bar_y, name, image_set, white());
    const int16_t right = int16_t(m.bar_x + int(float(m.bar_length) * fraction));
    // With nothing done the fill has no width.
    if (right <= m.bar_x) return;
    std::snprintf(name, sizeof name, "bar1p%s", suffix);
    view_2d.draw_image(int16_t(m.bar_x + 1), int16_t(m.bar_y + 1), name, image_set, white(), 0, 0, 0, -1, -1,
                       -1, -1, 0, right, -1);
}
