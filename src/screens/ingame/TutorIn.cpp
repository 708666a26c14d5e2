#include "screens/ingame/TutorIn.h"

#include <cstdio>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/TutorLessons.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

// One program-wide drag and arrow clock, as only one window exists.
uint8_t dragging = 0;
uint32_t next_arrow_tick = 0;

void stream_voice(const char* archive_path, const char* entry_name) {
    sound_man.play_stream_file(archive_path, entry_name, 1);  // a long-name archive
}

TutorIn::VoicePlayer voice_player = stream_voice;

const Color white = Color().set(255, 255, 255, 255);
const Color black = Color().set(0, 0, 0, 255);

int16_t label_width(const char* text) {
    return int16_t(font_verdana.get_text_width(text));
}

// The title tab's height: two lines of the font.
int16_t two_lines() {
    return int16_t(2 * font_verdana.line_height);
}

int draw_window_button(Button* button, uint8_t layer) {
    return tutorial_panel.draw_button(button, layer);
}

void place(Button& b, int bx1, int by1, int bx2, int by2) {
    b.move(int16_t(bx1), int16_t(by1), int16_t(bx2), int16_t(by2), 0);
}

}  // namespace

void TutorIn::set_voice_player(VoicePlayer player) {
    voice_player = player ? player : stream_voice;
}

TutorIn::~TutorIn() {
    for (Button* b : {&minimise_button, &maximise_button, &next_button, &complete_button}) b->deinit();
}

int TutorIn::init() {
    move_to(start_x, start_y, start_size, start_size);
    image_set = &tutorial_panel_res;
    texture = nullptr;
    hide_stamp = 0;
    minimised = 0;
    arrow_phase = 1;
    next_arrow_tick = 0;
    dragging = 0;
    struct Def {
        Button* button;
        int32_t value;
        uint8_t initial_down;
        const char* help;
    };
    const Def defs[] = {{&minimise_button, minimise_value, 0, "HELPMIN"},
                        {&maximise_button, maximise_value, 1, "HELPMAX"},
                        {&next_button, next_value, 0, "HELPNEXT"},
                        {&complete_button, complete_value, 0, "HELPCOMP"}};
    for (const Def& d : defs) {
        d.button->create_rect(0, 0, 1, 1, draw_window_button, 1, d.initial_down, 0, 1, 1);
        d.button->set_user_value(d.value);
        d.button->set_help_key(d.help);
    }
    next_button.set_shortcut_key(key_enter);
    complete_button.set_shortcut_key(key_enter);
    move_to(x1, y1, width, height);
    place(maximise_button, x1 + 10, 37, x1 + 30, 52);
    return 1;
}

int TutorIn::deinit() {
    for (Button* b : {&minimise_button, &maximise_button, &next_button, &complete_button}) b->deinit();
    image_set = nullptr;
    release_texture();
    return 1;
}

void TutorIn::release_texture() {
    release(texture);
}

bool TutorIn::is_dragging() const {
    return dragging != 0;
}

void TutorIn::show() {
    minimise();
    restore();
    mini_game_closed = 0;
    Screen::show();
}

void TutorIn::hide() {
    scratch = LessonScratch{};
    hide_stamp = sys.now;
    dragging = 0;
    Panel::hide();
}

void TutorIn::show_step_button() {
    if (tutorial.is_finished()) {
        next_button.hide();
        complete_button.show();
    } else {
        complete_button.hide();
        next_button.show();
    }
}

int16_t TutorIn::tab_x() const {
    return int16_t(display_mode.width - label_width(txt_basic.basic_tutor_1()) - tab_right_margin);
}

void TutorIn::minimise() {
    if (minimised) return;
    const int16_t a = label_width(txt_basic.basic_tutor_1()), b = two_lines();
    saved_rect[0] = x1, saved_rect[1] = y1, saved_rect[2] = x2, saved_rect[3] = y2;
    x1 = tab_x();
    y1 = tab_y;
    x2 = int16_t(x1 + tab_width);
    y2 = int16_t(y1 + b + 25);
    width = a;
    height = b;
    minimised = 1;
    dragging = 0;
    for (Button* btn : {&next_button, &minimise_button, &complete_button}) btn->hide();
    maximise_button.show();
}

void TutorIn::restore() {
    if (!minimised) return;
    x1 = saved_rect[0], y1 = saved_rect[1], x2 = saved_rect[2], y2 = saved_rect[3];
    width = int16_t(x2 - x1 + 1);
    height = int16_t(y2 - y1 + 1);
    minimised = 0;
    minimise_button.show();
    show_step_button();
    maximise_button.hide();
}

void TutorIn::move_to(int16_t x, int16_t y, int16_t w, int16_t h, int) {
    int nx = x, ny = y;
    if (nx + w > display_mode.width) nx = display_mode.width - w;
    if (ny + h > display_mode.height) ny = display_mode.height - h;
    if (nx < 0) nx = 0;
    if (ny < 0) ny = 0;
    x1 = int16_t(nx);
    y1 = int16_t(ny);
    width = w;
    height = h;
    x2 = int16_t(nx + w - 1);
    y2 = int16_t(ny + h - 1);
    const int w2 = label_width(txt_basic.basic_tutor_2()), w3 = label_width(txt_basic.basic_tutor_3()),
              w4 = label_width(txt_basic.basic_tutor_4());
    place(minimise_button, x1 + 15, y2 - 32, x1 + w2 + 35, y2 - 17);
    place(next_button, x2 - w3 - 45, y2 - 32, x2 - 25, y2 - 17);
    place(complete_button, x2 - w4 - 45, y2 - 32, x2 - 25, y2 - 17);
}

// ---- Input ----

void TutorIn::complete_lesson() {
    // The lesson's clean-up runs while the lesson number still names it.
    hide();
    tutorial.set_finished();
    tutorial.clean_up_lesson();
    tutorial.stop();
    option_menu.hide();
    sys.resume();
}

bool TutorIn::detect_drag() {
    bool took = false;
    auto inside = [](const Button& b) { return mouse.in_area(b.x1, b.y1, b.x2, b.y2) != 0; };
    if (!inside(minimise_button) && !inside(next_button) && mouse.single_click(x1, y1, x2, y2, 0)) {
        drag_x = int16_t(mouse.x);
        drag_y = int16_t(mouse.y);
        dragging = 1;
        took = true;
    }
    if (mouse.any_release(0)) dragging = 0;
    if (dragging && mouse.is_down(0)) {
        const int dx = mouse.x - drag_x, dy = mouse.y - drag_y;
        drag_x = int16_t(mouse.x);
        drag_y = int16_t(mouse.y);
        move_to(int16_t(x1 + dx), int16_t(y1 + dy), width, height);
    }
    return took;
}

int TutorIn::on_detect(uint8_t) {
    bool took = false;
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == key_esc &&
        sys.view_mode == view_modes::city &&
        !(food_menu_interface.is_shown() && tutor_lessons::food_menu_sub_panel_open())) {
        if (option_menu.is_visible()) {
            option_menu.hide();
        } else {
            option_menu.prepare();
            option_menu.show();
        }
        took = true;
    }
    if (complete_button.detect(key_enter, 0, -1, 0, 0, 0) > 0) {
        complete_lesson();
        return 1;
    }
    if (minimise_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        minimise();
        took = true;
    } else if (maximise_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        restore();
        took = true;
    } else if (is_expanded() && detect_drag()) {
        took = true;
    }
    if (took) return 1;
    if (option_menu.is_visible() &&
        mouse.in_area(option_menu.x1, option_menu.y1, option_menu.x2, option_menu.y2))
        return 0;
    const tutor_lessons::Routines* lesson = tutor_lessons::find(tutorial.get_lesson());
    return lesson ? lesson->input(*this) : 0;
}

// ---- Drawing ----

void TutorIn::play_voice() {
    if (voice_played) return;
    sound_man.stop_stream();
    const int lesson = tutorial.get_lesson(), step = tutorial.get_step_no() + 1;
    char entry[16], archive[32];
    std::snprintf(entry, sizeof entry, "TUT%d-%02d", lesson, step);
    std::snprintf(archive, sizeof archive, "RESOURCE\\Wav_tut%d.res", lesson);
    // A lesson without its voice archive runs silent.
    if (Misc::file_exists(archive)) voice_player(archive, entry);
    voice_played = 1;
}

int TutorIn::on_draw(uint8_t layer) {
    if (!tutorial.get_step()) return 0;
    play_voice();
    help.set_item(x1, y1, x2, y2, "");
    if (is_expanded()) show_step_button();
    const tutor_lessons::Routines* lesson = tutor_lessons::find(tutorial.get_lesson());
    if (lesson) lesson->pointer(*this, layer);
    draw_frame(layer);
    if (is_minimised()) {
        maximise_button.show();
        next_button.hide();
        complete_button.hide();
        maximise_button.draw(layer);
    } else {
        draw_text(layer);
        maximise_button.hide();
        for (Button* b : {&minimise_button, &next_button, &complete_button}) b->draw(layer);
    }
    if (lesson) lesson->mark(*this, layer);
    return 1;
}

void TutorIn::draw_text(uint8_t layer) {
    if (!(layer & 4)) return;
    const TutorialStep* step = tutorial.get_step();
    font_verdana.draw_text_wrapped(x1 + 16, y1 + 16, x2 - 24, y2 - 36, step->text, black, text_line_gap);
}

void TutorIn::draw_frame(uint8_t layer) {
    if (!texture) texture = texture_array.get_texture("TUTORIN", Texture::kind_2d);
    if (!tutorial.get_step()) return;
    int16_t bx1 = x1, by1 = y1, bx2 = x2, by2 = y2;
    if (is_minimised()) {
        const int16_t a = label_width(txt_basic.basic_tutor_1()), b = two_lines();
        bx1 = tab_x();
        by1 = tab_y;
        bx2 = int16_t(bx1 + tab_width);
        by2 = int16_t(b + 57);
        place(maximise_button, bx1 + 10, 37, bx1 + a + 30, 52);
    }
    if (!(layer & 1) || !image_set) return;
    const ImageSet* s = image_set;
    auto at = [&](int x, int y, const char* name, int sx2 = -1, int sy2 = -1) {
        view_2d.draw_image(int16_t(x), int16_t(y), name, s, white, 0, 0, 0, -1, -1, -1, -1, 0, int16_t(sx2),
                           int16_t(sy2));
    };
    at(bx1, by1, "TL");
    at(bx2 - 24, by1, "TR");
    at(bx1, by2 - 32, "BL");
    at(bx2 - 24, by2 - 32, "BR");
    at(bx1 + 16, by1, "T", bx2 - 25);
    at(bx1 + 16, by2 - 32, "B", bx2 - 25);
    at(bx1, by1 + 16, "L", -1, by2 - 32);
    at(bx2 - 24, by1 + 16, "R", -1, by2 - 32);
    at(bx1 + 16, by1 + 16, "1PX", bx2 - 25, by2 - 32);
}

int TutorIn::draw_button(Button* button, uint8_t layer) {
    const int32_t value = button->get_user_value();
    const char* base = value == minimise_value ? "min" : value == maximise_value ? "max" : "next";
    const char* label = value == minimise_value   ? txt_basic.basic_tutor_2()
                        : value == maximise_value ? txt_basic.basic_tutor_1()
                        : value == next_value     ? txt_basic.basic_tutor_3()
                                                  : txt_basic.basic_tutor_4();
    const bool text_first = value == next_value || value == complete_value;
    const int16_t bx1 = button->x1, by1 = button->y1;
    if (layer & 1) {
        const char* state = button->is_down()                                               ? "d"
                            : mouse.in_area(button->x1, button->y1, button->x2, button->y2) ? "h"
                                                                                            : "o";
        char name[8];
        std::snprintf(name, sizeof name, "%s%s", base, state);
        const int16_t ix = text_first ? int16_t(bx1 + label_width(label) + 5) : bx1;
        view_2d.draw_image(ix, by1, name, image_set, white);
    }
    if (layer & 4) {
        const int tx = text_first ? bx1 : bx1 + 20;
        font_verdana.draw_text(tx, by1 + 2, label, white);
    }
    return 1;
}

// ---- Arrows ----

void TutorIn::mark_rect(int16_t ax1, int16_t ay1, int16_t ax2, int16_t ay2) {
    if (option_menu.is_visible() || game_option_menu.is_shown()) return;
    const int p = arrow_phase - 1;
    const struct {
        const char* name;
        int x, y;
    } arrows[4] = {{"rightd", ax1 - arrow_size + p, ay1 - arrow_size + p},
                   {"downl", ax2 - p, ay1 - arrow_size + p},
                   {"upr", ax1 - arrow_size + p, ay2 - p},
                   {"leftu", ax2 - p, ay2 - p}};
    const int left = display_mode.view_x1, top = display_mode.view_y1;
    const int right = display_mode.view_x2, bottom = display_mode.view_y2;
    for (const auto& a : arrows)
        if (a.x > left && a.y > top && a.x < right - arrow_margin && a.y < bottom - arrow_margin)
            view_2d.draw_image(int16_t(a.x), int16_t(a.y), a.name, image_set, white);
}

// ---- Per frame ----

void TutorIn::process() {
    mark();
    const uint32_t now = sys.now;
    if (!is_visible()) {
        if (release_due(is_shown(), hide_stamp)) release_texture();
        return;
    }
    if (now > next_arrow_tick) {
        if (++arrow_phase > arrow_phases) arrow_phase = 1;
        next_arrow_tick = now + arrow_step_ms;
    }
    move_to(x1, y1, width, height);
    if (const tutor_lessons::Routines* lesson = tutor_lessons::find(tutorial.get_lesson()))
        lesson->frame(*this);
}
