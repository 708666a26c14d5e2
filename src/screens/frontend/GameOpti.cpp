#include "screens/frontend/GameOpti.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "save/GameFileArray.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr float distance_step = 86.666664f;  // 780 / 9 in single precision

struct Spot {
    int16_t x, y;
};
// Relative to the window's origin.
constexpr Spot ok_at{214, 365}, cancel_at{246, 365}, close_at{488, 0};
constexpr Spot tab_at[3] = {{141, 362}, {173, 362}, {109, 362}};
constexpr Spot radio_at[8] = {{28, 158}, {95, 158}, {28, 198}, {65, 198},
                              {28, 240}, {65, 240}, {28, 293}, {95, 293}};
constexpr Spot help_radio_at[3] = {{280, 294}, {331, 294}, {379, 294}};
constexpr Spot delete_at{287, 362};
struct Span {
    int16_t x1, y1, x2, y2;
};
// Draw distance, brightness, sound, music, scroll speed.
constexpr Span slider_at[5] = {
    {35, 80, 210, 88}, {35, 120, 210, 128}, {287, 80, 462, 88}, {287, 120, 462, 128}, {287, 256, 462, 264}};
constexpr Span list_bar_at{497, 39, 507, 353};

Color white() {
    return Color().set(255, 255, 255, 255);
}
Color black() {
    return Color().set(0, 0, 0, 255);
}

bool lesson_under_option_menu() {
    return tutorial.get_lesson() != 0 && option_menu.is_shown();
}

void create_button(Button& b, Spot p, const ImageSet* set, const char* up, const char* down, const char* over,
                   uint8_t press_mode, uint8_t visible) {
    b.create(p.x, p.y, set, up, down, over, nullptr, press_mode, 0, 0, 1, visible, 0, 0, 0);
}

// A click of a press-and-release button.
bool clicked(Button& b) {
    return b.detect(0, 0, -1, 0, 0, 0) == 1;
}

// A click of a radio button: it goes down and stays down.
bool radio_clicked(Button& b) {
    return b.detect(0, 0, -1, 0, 1, 0) > 0;
}

bool esc_pressed() {
    return mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == 27;
}

void set_pair(Button& on, Button& off) {
    on.set_down();
    off.set_up();
}

}  // namespace

GameOpti::~GameOpti() {
    rows.clear();
}

int16_t GameOpti::draw_distance_for_step(int step) {
    return int16_t(float(step) * distance_step + 220.0f);
}

int GameOpti::step_for_draw_distance(int value) {
    return int(std::lround(float(value - 220) / distance_step));
}

void GameOpti::format_time_of_day(float minute, char* out, int out_size) {
    if (out_size <= 0) return;
    // A damaged header's minute (a NaN, -90, 1e30) shows no time.
    out[0] = 0;
    if (!GameClock::is_valid_minute(minute)) return;
    const int m = int(minute);
    const int h = m / 60;
    int hour = h;
    const char* suffix = txt_basic.basic_ampm_2();
    if (h < 13) {
        if (h != 12) suffix = txt_basic.basic_ampm_1();
    } else {
        hour = h == 24 ? 0 : h - 12;
    }
    std::snprintf(out, size_t(out_size), "%02d:%02d%s", hour, m % 60, suffix);
}

void GameOpti::place_window() {
    if (main_menu.is_shown()) {
        x1 = int16_t(float(display_mode.width - window_width) / 2.0f);
        y1 = int16_t(float(display_mode.height - window_height) / 2.0f);
    } else {
        x1 = 8;
        y1 = 32;
    }
    width = window_width;
    height = window_height;
    x2 = int16_t(x1 + window_width - 1);
    y2 = int16_t(y1 + window_height - 1);
}

int GameOpti::init() {
    image_set = &game_option_res;
    place_window();
    release(sheet);
    release_preview();
    const ImageSet* set = image_set;
    create_button(ok_button, ok_at, set, "okU", "okD", "okH", 1, 1);
    create_button(cancel_button, cancel_at, set, "cancelU", "cancelD", "cancelH", 1, 1);
    create_button(close_button, close_at, set, "closeUP", "closeDN", "closeHL", 1, 1);
    close_button.set_help_key("CloseInt");
    const char* const tab_images[3][3] = {{"tabLOADu", "tabLOADd", "tabLOADh"},
                                          {"tabSAVEu", "tabSAVEd", "tabSAVEh"},
                                          {"tabVIDEu", "tabVIDEd", "tabVIDEh"}};
    for (int i = 0; i < 3; ++i) {
        create_button(tab_buttons[i], tab_at[i], set, tab_images[i][0], tab_images[i][1], tab_images[i][2], 0,
                      1);
        tab_buttons[i].hide();
    }
    HScrollBar* sliders[5] = {&draw_distance_bar, &brightness_bar, &sound_bar, &music_bar, &scroll_bar};
    const int32_t maxima[5] = {9, 9, 10, 10, 9};
    for (int i = 0; i < 5; ++i) {
        const Span& s = slider_at[i];
        sliders[i]->init_free(s.x1, s.y1, s.x2, s.y2, 16, draw_slider, 0, 1, 1);
        sliders[i]->set_range(0, maxima[i], i == 0 ? 8 : 0);
    }
    for (int i = 0; i < 8; ++i)
        create_button(radios[i], radio_at[i], set, "RadioBG", "RadioON", "RadioH", 0, 1);
    for (int i = 0; i < 3; ++i)
        create_button(help_radios[i], help_radio_at[i], set, "RadioBG", "RadioON", "RadioH", 0, 1);
    rows.clear();
    selected_row = -1;
    create_button(delete_button, delete_at, set, "deleteUP", "deleteDN", "deleteHL", 1, 0);
    list_bar.init(list_bar_at.x1, list_bar_at.y1, list_bar_at.x2, list_bar_at.y2, visible_rows, draw_list_bar,
                  0, 1, 1);
    list_bar.enable_wheel();
    const int16_t px = int16_t((display_mode.width - 311) / 2), py = int16_t((display_mode.height - 150) / 2);
    popup.init(px, py, 311, 150, 1, &font_verdana, 1, 200);
    input_box.init(px, py, 311, 150, description_length, &font_verdana, 1);
    created = 1;
    // Until the first show, putting the options back changes nothing.
    remember_options();
    select_tab(tab_load);
    hide_time = 0;
    return 1;
}

int GameOpti::deinit() {
    release(sheet);
    release_preview();
    rows.clear();
    selected_row = -1;
    for (Button* b : {&ok_button, &cancel_button, &close_button, &delete_button, &tab_buttons[0],
                      &tab_buttons[1], &tab_buttons[2]})
        b->deinit();
    for (Button& b : radios) b.deinit();
    for (Button& b : help_radios) b.deinit();
    for (ScrollBar* s :
         {static_cast<ScrollBar*>(&draw_distance_bar), static_cast<ScrollBar*>(&brightness_bar),
          static_cast<ScrollBar*>(&sound_bar), static_cast<ScrollBar*>(&music_bar),
          static_cast<ScrollBar*>(&scroll_bar), static_cast<ScrollBar*>(&list_bar)})
        s->deinit();
    popup.deinit();
    input_box.deinit();
    created = 0;
    return 1;
}

void GameOpti::show() {
    // A second show while shown must not forget that the first paused the game.
    if (!is_shown()) {
        paused_by_show = sys.running ? 1 : 0;
        if (paused_by_show) sys.pause();
    }
    Screen::show();
    prepare();
    if (tutorial.get_lesson() != 0) tutorial_panel.minimise();
}

void GameOpti::hide() {
    const bool was_shown = is_shown();
    popup.close();
    input_box.close();
    Screen::hide();
    reset_file_selection();
    for (Button& b : tab_buttons) b.hide();
    if (!was_shown) return;
    hide_time = sys.now;
    // Resumed once: a later hide must not start a game the player paused.
    if (paused_by_show) sys.resume();
    paused_by_show = 0;
    if (tutorial.get_lesson() != 0) tutorial_panel.restore();
}

void GameOpti::select_tab(int t) {
    tab = t >= tab_load && t <= tab_options ? t : tab_load;
    for (int i = 0; i < 3; ++i) i == tab ? tab_buttons[i].set_down() : tab_buttons[i].set_up();
    reset_file_selection();
    build_file_list(0);
}

void GameOpti::prepare() {
    if (!sheet) sheet = texture_array.get_texture("GameOpti", Texture::kind_2d);
    place_window();
    set_controls_from_options();
    // Saved games written while the game runs (copied in, or by another
    // program) are listed from the folder as it is now.
    game_file_array.scan(".\\", 1);
    build_file_list(0);
    remember_options();
    move_widgets();
}

void GameOpti::process() {
    Screen::process();
    if (is_shown()) {
        tab == tab_options ? cancel_button.show() : cancel_button.hide();
        return;
    }
    if (release_delay_over(is_shown(), hide_time, ReleaseAt::at_delay)) {
        release(sheet);
        release(preview);
    }
}

// ---- options ------------------------------------------------------------------

void GameOpti::load_music_volume_table() {
    if (volume_table_loaded) return;
    for (int i = 10; i >= 0; --i) {
        char key[16];
        std::snprintf(key, sizeof key, "musVol%02d", i);
        // A missing value reads as 0, as the decimal reading of an empty text.
        const GamePlayEntry* e = game_play_res.is_loaded() ? game_play_res.find_key("SOUND", key) : nullptr;
        music_table[i] = e ? int32_t(std::atoi(e->value)) : 0;
    }
    // Asked before the parameters are read, the table is read again later.
    if (game_play_res.is_loaded()) volume_table_loaded = 1;
}

int32_t GameOpti::music_volume_for_slider(int32_t position) {
    load_music_volume_table();
    const int32_t i = position / 10;
    return i >= 0 && i <= 10 ? music_table[i] : 0;
}

int32_t GameOpti::slider_for_music_volume(int32_t volume) {
    load_music_volume_table();
    for (int i = 10; i >= 0; --i)
        if (music_table[i] <= volume) return 10 * i;
    return 0;
}

void GameOpti::remember_options() {
    Remembered& r = remembered;
    r.option_18 = settings.option_12;
    r.draw_distance = settings.draw_distance;
    r.brightness = settings.brightness;
    r.filter = settings.texture_filter;
    r.camera = settings.camera_transitions;
    r.option_c = settings.food_menu_option;
    r.sound = settings.effects_volume;
    r.music = settings.music_volume;
    r.option_91 = settings.option_5b;
    r.scroll_speed = settings.detail_level;
    r.help_mode = settings.help_mode;
    r.city_view = city_view.hide_interior_actors;
}

void GameOpti::restore_options() {
    const Remembered& r = remembered;
    settings.option_12 = r.option_18;
    settings.draw_distance = r.draw_distance;
    settings.brightness = r.brightness;
    settings.texture_filter = r.filter;
    settings.camera_transitions = r.camera;
    settings.food_menu_option = r.option_c;
    settings.effects_volume = r.sound;
    settings.music_volume = r.music;
    settings.option_5b = r.option_91;
    settings.help_mode = r.help_mode;
    settings.set_detail_level(r.scroll_speed);
    city_view.hide_interior_actors = r.city_view;
}

void GameOpti::set_controls_from_options() {
    draw_distance_bar.set_position(step_for_draw_distance(settings.draw_distance));
    brightness_bar.set_position(settings.brightness - 1);
    sound_bar.set_position(settings.effects_volume / 10);
    music_bar.set_position(slider_for_music_volume(settings.music_volume) / 10);
    scroll_bar.set_position(settings.detail_level - 1);
    auto pair = [](Button& left, Button& right, bool left_on) {
        left_on ? set_pair(left, right) : set_pair(right, left);
    };
    pair(radios[0], radios[1], settings.texture_filter == 0);
    pair(radios[2], radios[3], settings.camera_transitions == 1);
    pair(radios[4], radios[5], settings.food_menu_option == 1);
    pair(radios[6], radios[7], city_view.hide_interior_actors == 1);
    if (settings.help_mode <= 2)
        for (int i = 0; i < 3; ++i)
            i == settings.help_mode ? help_radios[i].set_down() : help_radios[i].set_up();
}

void GameOpti::take_options_from_controls() {
    settings.draw_distance = draw_distance_for_step(draw_distance_bar.get_position());
    settings.brightness = uint8_t(brightness_bar.get_position() + 1);
    settings.effects_volume = int16_t(10 * sound_bar.get_position());
    settings.music_volume = int16_t(music_volume_for_slider(10 * music_bar.get_position()));
    settings.set_detail_level(scroll_bar.get_position() + 1);
    // The first button found down decides; a pair with none down keeps its value.
    auto pair = [](Button& first, Button& second, uint8_t first_value, uint8_t second_value, uint8_t& out) {
        if (first.is_down())
            out = first_value;
        else if (second.is_down())
            out = second_value;
    };
    pair(radios[0], radios[1], 0, 1, settings.texture_filter);
    pair(radios[2], radios[3], 1, 0, settings.camera_transitions);
    pair(radios[4], radios[5], 1, 0, settings.food_menu_option);
    pair(radios[7], radios[6], 0, 1, city_view.hide_interior_actors);
    for (int i = 0; i < 3; ++i)
        if (help_radios[i].is_down()) {
            settings.help_mode = uint8_t(i);
            break;
        }
}

void GameOpti::move_widgets() {
    auto put = [this](Button& b, Spot p) { b.move(int16_t(x1 + p.x), int16_t(y1 + p.y), -1, -1, 0); };
    put(ok_button, ok_at);
    put(cancel_button, cancel_at);
    put(close_button, close_at);
    put(delete_button, delete_at);
    for (int i = 0; i < 3; ++i) put(tab_buttons[i], tab_at[i]);
    for (int i = 0; i < 8; ++i) put(radios[i], radio_at[i]);
    for (int i = 0; i < 3; ++i) put(help_radios[i], help_radio_at[i]);
    for (int i = 0; i < 5; ++i) {
        const Span& s = slider_at[i];
        get_slider(i).move(int16_t(x1 + s.x1), int16_t(y1 + s.y1), int16_t(x1 + s.x2), int16_t(y1 + s.y2));
    }
    list_bar.move(int16_t(x1 + list_bar_at.x1), int16_t(y1 + list_bar_at.y1), int16_t(x1 + list_bar_at.x2),
                  int16_t(y1 + list_bar_at.y2));
    list_bar.set_drag_area(x1, y1, int16_t(x1 + window_width), int16_t(y1 + window_height));
}

HScrollBar& GameOpti::get_slider(int n) {
    HScrollBar* sliders[5] = {&draw_distance_bar, &brightness_bar, &sound_bar, &music_bar, &scroll_bar};
    return *sliders[n >= 0 && n < 5 ? n : 0];
}

Button& GameOpti::get_radio(int n) {
    return n >= 8 && n < 11 ? help_radios[n - 8] : radios[n >= 0 && n < 8 ? n : 0];
}

// ---- input --------------------------------------------------------------------

int GameOpti::press_inside() const {
    const int32_t a = x1, b = y1, c = x1 + window_width, d = y1 + window_height;
    return mouse.press_in_area(a, b, c, d, 0) || mouse.release_in_area(a, b, c, d, 0) ? 1 : 0;
}

int GameOpti::on_detect(uint8_t) {
    if (!is_shown() || !created) return 0;
    if (lesson_under_option_menu()) return 0;
    place_window();
    move_widgets();
    // Over the title no view takes Esc, so the window closes itself as Close
    // does; in play Esc stays the views' key.
    if (!popup.is_open() && !input_box.is_open() &&
        (clicked(cancel_button) || clicked(close_button) || (main_menu.is_shown() && esc_pressed()))) {
        restore_options();
        hide();
        return 1;
    }
    switch (tab) {
        case tab_load:
            return detect_load_tab();
        case tab_save:
            return detect_save_tab();
        default:
            return detect_options_tab();
    }
}

int GameOpti::detect_options_tab() {
    if (popup.is_open() || input_box.is_open()) return 1;
    if (int r = draw_distance_bar.detect()) {
        if (r == 1) settings.draw_distance = draw_distance_for_step(draw_distance_bar.get_position());
        return 1;
    }
    if (int r = brightness_bar.detect()) {
        if (r == 1) settings.brightness = uint8_t(brightness_bar.get_position() + 1);
        return 1;
    }
    struct Pair {
        Button* a;
        Button* b;
        uint8_t a_value, b_value;
        uint8_t* option;
    } const pairs[4] = {{&radios[0], &radios[1], 0, 1, &settings.texture_filter},
                        {&radios[2], &radios[3], 1, 0, &settings.camera_transitions},
                        {&radios[4], &radios[5], 1, 0, &settings.food_menu_option},
                        {&radios[7], &radios[6], 0, 1, &city_view.hide_interior_actors}};
    for (const Pair& p : pairs) {
        Button* hit = radio_clicked(*p.a) ? p.a : radio_clicked(*p.b) ? p.b : nullptr;
        if (!hit) continue;
        Button* other = hit == p.a ? p.b : p.a;
        set_pair(*hit, *other);
        *p.option = hit == p.a ? p.a_value : p.b_value;
        return 1;
    }
    if (int r = sound_bar.detect()) {
        if (r == 1) {
            sound_man.play_sound("I_BUTTON");
            settings.effects_volume = int16_t(10 * sound_bar.get_position());
        }
        return 1;
    }
    if (int r = music_bar.detect()) {
        if (r == 1) settings.music_volume = int16_t(music_volume_for_slider(10 * music_bar.get_position()));
        return 1;
    }
    if (int r = scroll_bar.detect()) {
        if (r == 1) settings.set_detail_level(scroll_bar.get_position() + 1);
        return 1;
    }
    for (int i = 0; i < 3; ++i)
        if (radio_clicked(help_radios[i])) {
            for (int j = 0; j < 3; ++j) j == i ? help_radios[j].set_down() : help_radios[j].set_up();
            settings.help_mode = uint8_t(i);
            return 1;
        }
    if (clicked(ok_button)) {
        take_options_from_controls();
        settings.write();
        if (main_menu.is_shown()) main_menu.hide();
        hide();
        return 1;
    }
    return press_inside();
}

// ---- drawing ------------------------------------------------------------------

int GameOpti::on_draw(uint8_t layer) {
    if (!is_shown() || !created) return 0;
    // Nor input: the panel takes input only once it has drawn.
    if (lesson_under_option_menu()) return 0;
    place_window();
    move_widgets();
    // Without its sheet the window stays shown and takes input.
    if (!sheet || !sheet->is_ready()) return 1;
    set_help_items();
    if (layer & 1)
        view_2d.draw_nine_part_frame(x1, y1, int16_t(x1 + window_width), int16_t(y1 + window_height),
                                     "MainPan", image_set, white());
    ok_button.draw(layer);
    cancel_button.draw(layer);
    close_button.draw(layer);
    if (tab == tab_options)
        draw_options_tab(layer);
    else
        draw_file_tab(layer);
    return 1;
}

void GameOpti::draw_ticks(const ScrollBar& bar, int first_x, int step_x) {
    for (int32_t i = bar.get_min(); i <= bar.get_max(); ++i)
        view_2d.draw_image(int16_t(first_x + step_x * (i - bar.get_min())), int16_t(bar.y2 + 5), "DOT",
                           image_set, white());
}

void GameOpti::draw_options_tab(uint8_t layer) {
    const int16_t x = x1, y = y1;
    if (layer & 1) {
        view_2d.draw_image(int16_t(x + 249), int16_t(y + 40), "BluLineV", image_set, white(), 0, 0, 0, -1, -1,
                           -1, -1, 0, -1, int16_t(y + 352));
        view_2d.draw_image(int16_t(x + 280), int16_t(y + 191), "BluLineH", image_set, white(), 0, 0, 0, -1,
                           -1, -1, -1, 0, int16_t(x + 472), -1);
        view_2d.draw_image(int16_t(x + 28), int16_t(y + 40), "VideoTit", image_set, white());
        view_2d.draw_image(int16_t(x + 280), int16_t(y + 40), "AudioTit", image_set, white());
        view_2d.draw_image(int16_t(x + 279), int16_t(y + 216), "InputTit", image_set, white());
    }
    for (int i = 0; i < 5; ++i) {
        HScrollBar& bar = get_slider(i);
        bar.draw(layer);
        if (!(layer & 1)) continue;
        if (i == 2 || i == 3)
            draw_ticks(bar, bar.x1 + 8, (bar.x2 - bar.x1 + 8) / (bar.get_max() + 1));
        else
            draw_ticks(bar, bar.x1 + 7, 18);
    }
    for (Button& b : radios) b.draw(layer);
    for (Button& b : help_radios) b.draw(layer);
    if (!(layer & 4)) return;
    Font& f = font_verdana;
    const TxtRes& t = txt_gameop;
    f.draw_text_centered(x + 15, y + 5, x + 145, y + 18, t.gameop_gmoptiin_44(), white());
    struct Label {
        int16_t x, y;
        const char* text;
        bool is_white;
    } const labels[] = {
        {48, 40, t.gameop_gmoptiin_1(), true},     {28, 64, t.gameop_gmoptiin_3(), false},
        {28, 104, t.gameop_gmoptiin_4(), false},   {28, 144, t.gameop_gmoptiin_5(), false},
        {38, 157, t.gameop_gmoptiin_6(), true},    {105, 157, t.gameop_gmoptiin_7(), true},
        {28, 184, t.gameop_gmoptiin_27(), false},  {40, 197, t.gameop_gmoptiin_28(), true},
        {77, 197, t.gameop_gmoptiin_29(), true},   {28, 224, t.gameop_gmoptiin_45(), false},
        {40, 239, t.gameop_gmoptiin_46(), true},   {77, 239, t.gameop_gmoptiin_47(), true},
        {40, 292, t.gameop_gmoptiin_35(), true},   {107, 292, t.gameop_gmoptiin_36(), true},
        {300, 40, t.gameop_gmoptiin_14(), true},   {280, 64, t.gameop_gmoptiin_15(), false},
        {280, 104, t.gameop_gmoptiin_16(), false}, {300, 216, t.gameop_gmoptiin_20(), true},
        {280, 240, t.gameop_gmoptiin_21(), false}, {280, 280, t.gameop_gmoptiin_22(), false},
        {292, 293, t.gameop_gmoptiin_23(), true},  {341, 293, t.gameop_gmoptiin_24(), true},
        {389, 293, t.gameop_gmoptiin_25(), true},
    };
    for (const Label& l : labels) f.draw_text(x + l.x, y + l.y, l.text, l.is_white ? white() : black());
    f.draw_text_wrapped(x + 28, y + 264, x + 228, y + 329, t.gameop_gmoptiin_34(), black());
}

int GameOpti::draw_slider(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    const GameOpti& g = game_option_menu;
    view_2d.draw_image(int16_t(bar->x1 - 6), bar->y1, "sliderbg", g.image_set, white());
    const char* thumb = bar->is_dragging()                                       ? "sliderpD"
                        : mouse.in_area(bar->x1, bar->y1, bar->x2, bar->y2) != 0 ? "sliderpH"
                                                                                 : "sliderpU";
    view_2d.draw_image(bar->get_thumb_start(), int16_t(bar->y1 - 4), thumb, g.image_set, white());
    return 1;
}

void GameOpti::set_help_items() {
    const int16_t x = x1, y = y1;
    help.set_item_text(x1, y1, x2, y2, "", "");
    auto item = [x, y](int a, int b, int c, int d, const char* key) {
        help.set_item(int16_t(x + a), int16_t(y + b), int16_t(x + c), int16_t(y + d), key);
    };
    if (tab != tab_options) {
        if (!get_selected_game()) return;
        item(18, 215, 188, 266, "CompCol");
        item(16, 246, 188, 262, "CampChap");
        item(16, 270, 188, 286, "GameDate");
        item(16, 318, 188, 334, "SaveDate");
        item(16, 294, 188, 310, "GAMEFNAM");
        return;
    }
    item(28, 64, 210, 100, "DrawDist");
    item(28, 104, 210, 140, "Brightne");
    item(28, 144, 210, radios[0].y2 - y, "Filter");
    radios[0].set_help_key("Filter");
    radios[1].set_help_key("Filter");
    item(28, 184, 210, radios[2].y2 - y, "flycam");
    radios[2].set_help_key("flycam");
    radios[3].set_help_key("flycam");
    const char* title = txt_help3.help3_gmoptiin_1();
    const char* text = txt_help3.help3_gmoptiin_2(settings.food_menu_option);
    help.set_item_text(int16_t(x + 28), int16_t(y + 224), int16_t(x + 210), radios[4].y2, title, text);
    radios[4].set_tooltip(title, text);
    radios[5].set_tooltip(title, text);
    item(28, 264, 228, 329, "MinExtRe");
    radios[6].set_help_key("MinExtRe");
    radios[7].set_help_key("MinExtRe");
    item(280, 64, 462, 100, "SoundVol");
    item(280, 104, 462, 140, "MusicVol");
    item(280, 240, 462, 276, "ScrollSp");
    item(280, 280, 462, help_radios[0].y2 - y, "ContextH");
    for (Button& b : help_radios) b.set_help_key("ContextH");
}
