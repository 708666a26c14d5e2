#include "script/DialogSystem.h"

#include <cstdio>

#include "core/text/CharPtr.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "script/ScriptHooks.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/View2D.h"

DialogSystem dialog_system;
ImageSet dialog_system_res;

namespace {

constexpr Color white{255, 255, 255, 255};
constexpr Color cyan{0, 255, 255, 255};
constexpr Color black{0, 0, 0, 255};
constexpr Color blue{0, 0, 255, 255};
// Wrapped texts are measured without a bottom.
constexpr int unlimited_y = 30000;

// The glyphs among the first n characters: the font's cut counts glyphs,
// and blanks and line feeds have none.
int glyphs_in(const std::string& text, int n) {
    int glyphs = 0;
    CharPtr p(text.c_str());
    for (int i = 0; i < n; ++i, p.next()) {
        const uint32_t ch = p.get_char();
        if (ch == 0) break;
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') ++glyphs;
    }
    return glyphs;
}

bool space_pressed() {
    return mouse.key_char == ' ' && mouse.key_repeat_count() == 1;
}

}  // namespace

// ---- DialogLine ----

int32_t DialogLine::get_length() const {
    return CharPtr(text.c_str()).length();
}

void DialogLine::draw(int16_t box_x, int16_t box_y, float typing_speed, int pass_flags, Font& font,
                      uint32_t frame_ms) {
    if (!(pass_flags & 4)) return;
    if (!speaker.empty()) font.draw_text(box_x + 15, box_y + 6, (speaker + ":").c_str(), cyan);
    const int length = get_length();
    const int n = int(shown);
    if (n > 0) {
        font.draw_text_wrapped(box_x + x, box_y + y, box_x + get_right(), box_y + get_bottom(), text.c_str(),
                               visible ? black : blue, 4, 1, 1, 1, 2, 0, 1.0f, 1.0f, 0,
                               n >= length ? -1 : glyphs_in(text, n));
    }
    if (!done) {
        shown += float(frame_ms) * typing_speed / 1000.0f;
        if (shown >= float(length)) {
            shown = float(length);
            done = 1;
        }
    }
}

// ---- DialogSystem ----

DialogSystem::~DialogSystem() {
    // The texture cache may be gone by now; only the lists go.
    texture = nullptr;
    dialogues.clear();
}

void DialogSystem::init() {
    if (initialised) return;
    texture = nullptr;
    last_drawn = last_text_time = dot_time = 0;
    dot_frame = 1;
    advance = held_press = 0;
    image_set = &dialog_system_res;
    x = 15;
    y = standard_y();
    width = default_width;
    height = default_height;
    speed = default_speed;
    debug_mode = 0;
    arrow_button.create(int16_t(x + width - 40), int16_t(y + 8), image_set, "arrdn_up", "arrdn_hl",
                        "arrdn_hl", nullptr, 0, 0, 0, 1, 0, 0, -1, -1);
    arrow_button.set_tooltip("Debug Mode Off", "");
    if (!font) font = &font_verdana;
    initialised = 1;
}

void DialogSystem::deinit() {
    if (!initialised) return;
    image_set = nullptr;
    if (texture) texture_array.release_texture(texture);
    texture = nullptr;
    last_drawn = last_text_time = 0;
    advance = held_press = 0;
    arrow_button.deinit();
    dialogues.clear();
    dialogues.shrink_to_fit();
    owner = nullptr;
    initialised = 0;
}

int16_t DialogSystem::standard_y() const {
    ScriptHooks* hooks = get_script_hooks();
    const bool city = hooks && hooks->is_city_view();
    return int16_t(settings.screen_height - (city ? 200 : 160));
}

int DialogSystem::add_dialog(int32_t unit_id, const char* text, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2) {
    held_press = 0;
    auto d = std::make_unique<DialogLine>();
    ScriptHooks* hooks = get_script_hooks();
    if (hooks) d->speaker = hooks->get_unit_name(unit_id);
    d->text = text ? text : "";
    if (x1 == -1) {
        d->x = 15;
        d->y = 30;
        d->width = int16_t(width - 44);
        d->height = int16_t(height - 69);
    } else {
        d->x = x1;
        d->y = y1;
        d->width = int16_t(x2 - x1 + 1);
        d->height = int16_t(y2 - y1 + 1);
    }
    if (dialogues.capacity() == dialogues.size()) dialogues.reserve(dialogues.size() + 5);
    dialogues.push_back(std::move(d));
    if (hooks) hooks->close_city_view_interfaces(true, true, false);
    layout();
    return get_dialog_count();
}

int DialogSystem::add_choice(int n, const char* text, uint8_t visible, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2) {
    DialogLine* d = get_dialog(n);
    if (!d) return 0;
    held_press = 0;
    auto a = std::make_unique<DialogLine>();
    a->text = text ? text : "";
    a->visible = visible;
    if (x1 == -1) {
        a->x = 30;
        a->width = int16_t(width - 50);
    } else {
        a->x = x1;
        a->y = y1;
        a->width = int16_t(x2 - x1 + 1);
        a->height = int16_t(y2 - y1 + 1);
    }
    a->shown = float(a->get_length());
    if (d->answers.capacity() == d->answers.size()) d->answers.reserve(d->answers.size() + 5);
    d->answers.push_back(std::move(a));
    d->shown = float(d->get_length());
    layout();
    return int(d->answers.size());
}

void DialogSystem::remove_dialog(int n) {
    if (n >= 1 && n <= get_dialog_count()) dialogues[size_t(n) - 1].reset();
    held_press = 0;
}

void DialogSystem::clear() {
    dialogues.clear();
    held_press = 0;
    owner = nullptr;
}

bool DialogSystem::release_owner(const void* o) {
    if (!o || o != owner) return false;
    clear();
    return true;
}

DialogLine* DialogSystem::get_dialog(int n) const {
    return n >= 1 && n <= get_dialog_count() ? dialogues[size_t(n) - 1].get() : nullptr;
}

int DialogSystem::get_choice(int n) const {
    const DialogLine* d = get_dialog(n);
    return d ? d->chosen : 0;
}

bool DialogSystem::has_live_dialog() const {
    for (const auto& d : dialogues)
        if (d) return true;
    return false;
}

bool DialogSystem::is_done() const {
    if (!advance && !held_press) return false;
    for (const auto& d : dialogues)
        if (d && !d->done) return false;
    held_press = 0;
    return true;
}

bool DialogSystem::detect_choice(int n) {
    if (!advance && !held_press) return false;
    DialogLine* d = get_dialog(n);
    if (!d) return false;
    if (d->answers.empty()) return true;
    for (const auto& a : d->answers)
        if (shows(*a) && !a->done) return false;
    for (size_t i = 0; i < d->answers.size(); ++i) {
        const DialogLine& a = *d->answers[i];
        if (!shows(a)) continue;
        const int32_t x1 = x + a.x - 15, y1 = y + a.y, x2 = x + a.get_right(), y2 = y + a.get_bottom();
        const bool hit = advance ? mouse.single_click(x1, y1, x2, y2, 0) != 0
                                 : x1 <= held_x && held_x <= x2 && y1 <= held_y && held_y <= y2;
        if (hit) {
            d->chosen = int32_t(i + 1);
            held_press = 0;
            return true;
        }
    }
    return false;
}

bool DialogSystem::all_typed() const {
    for (const auto& d : dialogues) {
        if (!d) continue;
        if (!d->done) return false;
        for (const auto& a : d->answers)
            if (shows(*a) && !a->done) return false;
    }
    return true;
}

void DialogSystem::set_debug_mode(bool on) {
    debug_mode = on ? 1 : 0;
    arrow_button.set_tooltip(on ? "Debug Mode On" : "Debug Mode Off", "");
    layout();
}

bool DialogSystem::detect(bool taken) {
    advance = 0;
    if (taken) return false;
    speed = default_speed;
    if (arrow_button.detect(0, 0, -1, 0, 0, 0)) set_debug_mode(!debug_mode);
    const bool pressed = mouse.any_press(2) || space_pressed();
    // A press that only finishes the typing is not held.
    const bool go_on = pressed && all_typed();
    for (size_t i = dialogues.size(); i-- > 0;) {
        DialogLine* d = dialogues[i].get();
        if (!d || !(d->visible || debug_mode) || !pressed) continue;
        advance = 1;
        d->shown = float(d->get_length());
    }
    if (advance && go_on) {
        held_press = 1;
        held_x = mouse.x;
        held_y = mouse.y;
    }
    return advance != 0;
}

int DialogSystem::lines_height(const std::string& text, int wrap_width) {
    if (!font || !font->is_loaded() || text.empty()) return 0;
    int lines = 0;
    font->measure_text_wrapped(0, 0, wrap_width - 1, unlimited_y, text.c_str(), 4, &lines, nullptr);
    return lines * (font->line_height + 4);
}

void DialogSystem::layout() {
    width = default_width;
    height = default_height;
    y = standard_y();
    const int16_t max_width = int16_t(settings.screen_width - 100);
    for (;;) {
        for (auto& d : dialogues) {
            if (!d) continue;
            d->width = int16_t(width - d->x - 29);
            d->x = 15;
            d->y = 30;
            for (auto& a : d->answers) a->width = int16_t(width - 50);
        }
        const int available = height - 67;
        int total = 0;
        for (auto& d : dialogues) {
            if (!d) continue;
            if (!d->text.empty()) {
                d->height = int16_t(lines_height(d->text, d->width - 1));
                total += d->height + 4;
            }
            for (auto& a : d->answers) {
                if (!shows(*a)) continue;
                a->y = int16_t(d->y + total);
                a->height = int16_t(lines_height(a->text, a->width - 1));
                total += a->height + 4;
            }
        }
        if (total <= available) return;
        if (width < max_width) {
            width = int16_t(width + 20);
        } else {
            height = int16_t(height + 20);
            y = int16_t(y - 20);
        }
    }
}

void DialogSystem::draw_frame(const DialogLine& d) {
    const int sw = d.speaker.empty() ? 0 : font->get_text_width((d.speaker + ":").c_str());
    const int16_t right = int16_t(x + width - 1), bottom = int16_t(y + height - 1);
    const int16_t mid_top = int16_t(y + 32), mid_bottom = int16_t(bottom - 24);
    view_2d.draw_image(x, y, "topL", image_set, white);
    view_2d.draw_image(int16_t(x + 16), y, "top1", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(x + 16 + sw));
    view_2d.draw_image(int16_t(x + 17 + sw), y, "top2", image_set, white);
    view_2d.draw_image(int16_t(x + 48 + sw), y, "top3", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(right - 24));
    view_2d.draw_image(int16_t(right - 23), y, "topR", image_set, white);
    view_2d.draw_image(x, mid_top, "L", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1, mid_bottom);
    view_2d.draw_image(int16_t(x + 16), mid_top, "middle1", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(right - 24), mid_bottom);
    view_2d.draw_image(int16_t(right - 23), mid_top, "R", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                       mid_bottom);
    const int16_t bot_y = int16_t(bottom - 23);
    view_2d.draw_image(x, bot_y, "botL", image_set, white);
    view_2d.draw_image(int16_t(x + 16), bot_y, "bot", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(right - 24));
    view_2d.draw_image(int16_t(right - 23), bot_y, "botR", image_set, white);
}

void DialogSystem::draw_indicator() {
    const uint32_t now = Misc::get_time();
    if (now - dot_time > dot_frame_ms) {
        dot_frame = uint8_t(dot_frame % 3 + 1);
        dot_time = now;
    }
    const int16_t right = int16_t(x + width - 1), bottom = int16_t(y + height - 1);
    const int16_t ix = int16_t(right - 60), iy = int16_t(bottom - 35);
    const bool over = mouse.in_area(ix, iy, right - 24, bottom - 19) != 0;
    char name[16];
    std::snprintf(name, sizeof name, "dot%d%s", dot_frame, over ? "_hl" : "_up");
    view_2d.draw_image(ix, iy, name, image_set, white);
}

void DialogSystem::draw_answers(DialogLine& d, int pass_flags, uint32_t frame_ms) {
    bool all_done = true;
    for (auto& a : d.answers) {
        if (!shows(*a)) continue;
        a->draw(x, y, speed, pass_flags & 4, *font, frame_ms);
        if (!a->done) {
            all_done = false;
            break;
        }
    }
    if (!all_done) return;
    for (auto& a : d.answers) {
        if (!shows(*a)) continue;
        const int16_t ax = int16_t(x + a->x), ay = int16_t(y + a->y);
        const bool over = mouse.in_area(ax - 20, ay, x + a->get_right(), y + a->get_bottom()) != 0;
        if (pass_flags & 1) {
            if (over)
                view_2d.draw_image(int16_t(ax - 2), ay, "selecbar", image_set, white, 0, 0, 0, -1, -1, -1, -1,
                                   0, int16_t(x + a->get_right() + 2), int16_t(y + a->get_bottom()));
            view_2d.draw_image(int16_t(ax - 15), int16_t(ay + 2), over ? "light_r" : "light_y", image_set,
                               white);
        }
        if (over) a->draw(x, y, speed, pass_flags & 4, *font, 0);
    }
}

void DialogSystem::draw(int pass_flags) {
    if (!initialised) return;
    const uint32_t now = Misc::get_time();
    if (!has_live_dialog()) {
        if (last_drawn && now - last_drawn >= texture_keep_ms) {
            if (texture) texture_array.release_texture(texture);
            texture = nullptr;
            last_drawn = 0;
        }
        last_text_time = 0;
        return;
    }
    last_drawn = now;
    if (!texture) texture = texture_array.get_texture(texture_name, Texture::kind_2d);
    uint32_t frame_ms = 0;
    if (pass_flags & 4) {
        frame_ms = last_text_time ? now - last_text_time : 0;
        last_text_time = now;
    }
    for (auto& d : dialogues) {
        if (!d) continue;
        if (pass_flags & 1) draw_frame(*d);
        arrow_button.hide();
        if (font) d->draw(x, y, speed, pass_flags, *font, frame_ms);
        if (d->done && d->answers.empty()) {
            if (pass_flags & 1) draw_indicator();
        } else if (d->done && font) {
            draw_answers(*d, pass_flags, frame_ms);
        }
    }
}
