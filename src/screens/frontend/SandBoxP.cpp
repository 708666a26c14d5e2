#include "screens/frontend/SandBoxP.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/display/VgaBuf.h"
#include "engine/model/ActorList.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "firm/FirmNRes.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/CountryRes.h"
#include "game/characters/ModelRes.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/MainMenu.h"
#include "screens/frontend/Progress.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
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

constexpr const char* title_city_prefix = "MainMenu";
constexpr int dropdown_rows = 10;
constexpr int16_t name_box_x1 = 13, name_box_x2 = 203, name_box_y = 118;

Color white() {
    return Color().set(255, 255, 255, 255);
}
Color black() {
    return Color().set(0, 0, 0, 255);
}

bool has_visible_char(const char* s) {
    for (; *s; ++s)
        if (!std::isspace(static_cast<unsigned char>(*s))) return true;
    return false;
}

void copy_bounded(char* out, size_t size, const char* in) {
    std::snprintf(out, size, "%s", in ? in : "");
}

// "SANDBOX" "MINMONEY" and "MAXMONEY", read once.
int32_t min_money() {
    static const int32_t v = game_play_res.get_int("SANDBOX", "MINMONEY");
    return v;
}
int32_t max_money() {
    static const int32_t v = game_play_res.get_int("SANDBOX", "MAXMONEY");
    return v;
}

// The kind's letters at the third character of a firm-name key.
const char* name_prefix(uint8_t kind) {
    switch (kind) {
        case SandBoxP::steak:
            return "AH";
        case SandBoxP::french:
            return "F";
        case SandBoxP::music:
            return "AM";
        case SandBoxP::seafood:
            return "AS";
        case SandBoxP::italian:
            return "I";
        default:
            return nullptr;
    }
}

const char* firm_name_of(const Button& b) {
    const int n = b.get_user_value();
    return n >= 1 && n <= firm_name_res.count() ? firm_name_res.get(n)->name : "";
}

void play_or_stop_animation(const char* name, bool play) {
    if (AnimDef* def = animation_res.find_animation(name, nullptr, nullptr)) {
        if (play)
            game.play_animation(Game::animation_list_kind, def);
        else
            game.stop_animation(Game::animation_list_kind, def, true);
    }
}

int16_t screen_w() {
    return int16_t(display_mode.width);
}
int16_t screen_h() {
    return int16_t(display_mode.height);
}

}  // namespace

SandBoxP::~SandBoxP() {
    deinit();
}

// --- Life ---

int SandBoxP::init() {
    if (initialised) deinit();
    images = &sand_box_panel_res;
    panel_texture = gradient_texture = nullptr;
    hide_time = 0;
    page = 1;
    kind = french;
    const int16_t h = screen_h(), w = screen_w();
    const ImageSet* set = images;
    auto toggle = [set](Button& b, int16_t x, int16_t y, const char* u, const char* d, const char* o,
                        uint8_t down, int32_t value) {
        b.create(x, y, set, u, d, o, nullptr, 0, down, 0, 1, 1, 0, -1, -1);
        b.set_user_value(value);
    };
    auto press = [set](Button& b, int16_t x, int16_t y, const char* stem, const char* help_key) {
        char u[16], d[16], o[16];
        std::snprintf(u, sizeof u, "%s_u", stem);
        std::snprintf(d, sizeof d, "%s_d", stem);
        std::snprintf(o, sizeof o, "%s_h", stem);
        b.create(x, y, set, u, d, o, nullptr, 1, 0, 0, 1, 1, 0, -1, -1);
        b.set_help_key(help_key);
    };
    toggle(french_button, 2, 176, "fr_u", "fr_d", "fr_h", 1, 2);
    toggle(italian_button, 2, 209, "it_u", "it_d", "it_h", 0, 3);
    toggle(american_button, 2, 242, "am_u", "am_d", "am_h", 0, 1);
    press(previous_character_button, 8, 306, "c_left", "SandPChe");
    press(next_character_button, 83, 306, "c_righ", "SandNChe");
    press(back_to_title_button, 6, int16_t(h - 70), "s_left", "SandMain");
    press(next_page_button, 182, int16_t(h - 70), "s_righ", "SandNext");
    press(start_button, 182, int16_t(h - 70), "s_righ", "SandPlay");
    press(back_to_chef_button, 6, int16_t(h - 70), "s_left", "SandBack");
    const char* colour_names[colour_count] = {"blue", "brown", "red", "green", "yellow"};
    for (int i = 0; i < colour_count; ++i) {
        char u[16], o[16];
        std::snprintf(u, sizeof u, "%s_u", colour_names[i]);
        std::snprintf(o, sizeof o, "%s_h", colour_names[i]);
        toggle(colour_buttons[i], int16_t(8 + 40 * i), 196, u, o, u, i == blue ? 1 : 0, 0);
    }
    capital_up_button.create(153, 272, set, "bg_addu", "bg_addd", "bg_addo", nullptr, 1, 0, 0, 1, 1, 0, -1,
                             -1);
    capital_up_button.set_help_key("SandINPr");
    capital_down_button.create(135, 272, set, "bg_subu", "bg_subd", "bg_subo", nullptr, 1, 0, 0, 1, 1, 0, -1,
                               -1);
    capital_down_button.set_help_key("SandDEPr");
    press(next_name_button, 191, 140, "c_righ", "SandNCNa");
    press(previous_name_button, 8, 140, "c_left", "SandPCNa");
    struct Theme {
        Button* b;
        int16_t y1, y2;
        const char* help;
        int32_t value;
    };
    for (const Theme& t : {Theme{&music_button, int16_t(h - 154), int16_t(h - 115), "SandMusi", music},
                           Theme{&seafood_button, int16_t(h - 114), int16_t(h - 75), "SandSeaf", seafood},
                           Theme{&steak_button, int16_t(h - 74), int16_t(h - 31), "SandStea", steak}}) {
        t.b->create_rect(int16_t(w - 100), t.y1, int16_t(w - 1), t.y2, draw_theme_button, 0, 0, 0, 1, 1);
        t.b->set_help_key(t.help);
        t.b->set_user_value(t.value);
    }

    player_name_box.init(name_box_x1, name_box_y, name_box_x2, txt_sandb.sandb_sandboxp_13(),
                         player_name_chars, default_font, white(), 0, 0, 0, TextBox::align_left, 0);
    copy_bounded(player_name, sizeof player_name, player_name_box.get_text());
    company_name_box.init(name_box_x1, name_box_y, name_box_x2, "", company_name_chars, default_font, white(),
                          0, 0, 0, TextBox::align_left, 0);
    name_scroll_bar.init(192, 162, 202, 322, dropdown_rows, draw_scroll_bar, 0, 1, 1);
    name_scroll_bar.set_range(1, std::max<int32_t>(1, firm_name_res.count()), 1);

    name_list.clear();
    city_list.clear();
    character_list.clear();
    character_index = name_index = 0;
    dropdown_open = 0;
    capital = default_capital;
    saved_city_camera = std::make_unique<CameraSetting>();

    character_actor = nullptr;
    preview.init(0.295f, 120.4f);
    preview.set_viewport(preview_x1, preview_y1, w - 1, h - 1);
    CameraSetting start{};
    start.target.z = 45.0f;
    start.heading = 1.825f;
    start.pitch = 0.295f;
    start.distance = 120.4f;
    preview.set_camera(start);
    initialised = 1;
    update_page_widgets();
    return 1;
}

int SandBoxP::deinit() {
    if (!initialised) return 1;
    clear_preview();
    delete_character_actor();
    preview.deinit();
    saved_city_camera.reset();
    for (Button* b : {&french_button, &italian_button, &american_button, &previous_character_button,
                      &next_character_button, &back_to_title_button, &next_page_button, &start_button,
                      &back_to_chef_button, &capital_up_button, &capital_down_button, &next_name_button,
                      &previous_name_button, &music_button, &seafood_button, &steak_button})
        b->deinit();
    for (Button& b : colour_buttons) b.deinit();
    player_name_box.deinit();
    company_name_box.deinit();
    name_scroll_bar.deinit();
    clear_list(name_list);
    clear_list(city_list);
    character_list.clear();
    images = nullptr;
    release_textures();
    initialised = 0;
    return 1;
}

void SandBoxP::clear_list(ButtonList& list) {
    for (auto& b : list) b->deinit();
    list.clear();
}

void SandBoxP::release_textures() {
    for (Texture** t : {&panel_texture, &gradient_texture}) release(*t);
}

void SandBoxP::show() {
    Screen::show();
    top_menu_bar.hide();
    bot_menu_bar.hide();
    sys.pause();
    build_city_list();
    build_character_list();
    update_page_widgets();
    page = 1;
    capital = default_capital;
    player_name_box.set_text(txt_sandb.sandb_sandboxp_13());
    copy_bounded(player_name, sizeof player_name, player_name_box.get_text());
    french_button.set_down();
    italian_button.set_up();
    american_button.set_up();
    kind = french;
    for (int i = 0; i < colour_count; ++i)
        i == blue ? colour_buttons[i].set_down() : colour_buttons[i].set_up();
    dropdown_open = 0;
    setup_preview_lights();
    build_preview();
    set_preview_camera();
    update_page_widgets();
    if (saved_city_camera && city_view.view) {
        *saved_city_camera = city_view.get_camera_setting();
        CameraSetting s = *saved_city_camera;
        s.target = Vector3{0, 0, -1000.0f};
        s.heading = 0;
        s.pitch = 1.5707964f;
        s.distance = 10.0f;
        city_view.set_camera_setting(s);
    }
    play_or_stop_animation("SandBox", true);
    if (settings.wins != 0) play_or_stop_animation("SandBox2", true);
}

void SandBoxP::hide() {
    const bool was_shown = is_shown();
    clear_preview();
    clear_list(city_list);
    clear_list(name_list);
    character_list.clear();
    if (!was_shown) {
        Screen::hide();
        return;
    }
    if (focused_text_box == &player_name_box || focused_text_box == &company_name_box)
        focused_text_box->kill_focus();
    top_menu_bar.show();
    bot_menu_bar.show();
    sys.resume();
    Screen::hide();
    if (saved_city_camera && city_view.view) city_view.set_camera_setting(*saved_city_camera);
    play_or_stop_animation("SandBox", false);
    play_or_stop_animation("SandBox2", false);
}

void SandBoxP::process() {
    Screen::process();
    if (release_due(is_shown(), hide_time)) release_textures();
}

// --- Lists ---

void SandBoxP::update_page_widgets() {
    const bool one = page == 1;
    auto set = [](Widget& w, bool shown) { shown ? w.show() : w.hide(); };
    auto set_button = [](Button& b, bool shown) { shown ? b.show() : b.hide(); };
    for (Button* b : {&french_button, &italian_button, &american_button, &previous_character_button,
                      &next_character_button, &back_to_title_button, &next_page_button})
        set_button(*b, one);
    set(player_name_box, one);
    for (Button* b : {&start_button, &back_to_chef_button, &capital_up_button, &capital_down_button,
                      &next_name_button, &previous_name_button})
        set_button(*b, !one);
    for (Button& b : colour_buttons) set_button(b, !one);
    set(company_name_box, !one);
    for (auto& b : city_list) set_button(*b, !one);
    for (auto& b : name_list) set_button(*b, !one);
}

void SandBoxP::build_city_list() {
    clear_list(city_list);
    const size_t prefix = std::strlen(title_city_prefix);
    for (int32_t n = 1; n <= city_res.count(); ++n) {
        if (strncasecmp(city_res.get(n)->name, title_city_prefix, prefix) == 0) continue;
        auto b = std::make_unique<Button>();
        b->create_rect(8, 331, 208, 351, draw_city_entry, 0, city_list.empty() ? 1 : 0, 0, 1, 1);
        b->set_user_value(n);
        city_list.push_back(std::move(b));
    }
}

void SandBoxP::build_character_list() {
    character_list.clear();
    character_index = 0;
    auto pass = [this](int type) {
        for (int32_t n = 1; n <= model_res.unique_count(); ++n) {
            const UniqueModel* m = model_res.get_unique_model(n);
            if (m->unit_kind == type && m->idle_action >= 0) character_list.push_back(int16_t(n));
        }
    };
    pass(2);
    if (settings.wins != 0) pass(12);
    if (!character_list.empty()) character_index = 1;
}

void SandBoxP::build_name_list() {
    clear_list(name_list);
    name_index = 0;
    const char* prefix = name_prefix(kind);
    for (int32_t n = 1; prefix && n <= firm_name_res.count(); ++n) {
        const char* key = firm_name_res.get(n)->key;
        if (std::strlen(key) < 2 || strncasecmp(key + 2, prefix, std::strlen(prefix)) != 0) continue;
        auto b = std::make_unique<Button>();
        b->create_rect(12, 162, 188, 177, draw_name_entry, 0, 0, 0, 1, page == 2 ? 1 : 0);
        b->set_user_value(n);
        if (name_list.empty()) {
            b->set_down();
            company_name_box.set_text(firm_name_res.get(n)->name);
            copy_bounded(company_name, sizeof company_name, company_name_box.get_text());
            name_index = 1;
        }
        name_list.push_back(std::move(b));
    }
    name_scroll_bar.set_range(1, std::max<int32_t>(1, int32_t(name_list.size())), 1);
}

int16_t SandBoxP::home_city_for_kind(uint8_t k) {
    switch (k) {
        case french:
            return int16_t(city_res.find_city("Paris"));
        case italian:
            return int16_t(city_res.find_city("Rome"));
        case steak:
        case seafood:
            return int16_t(city_res.find_city("Los Angeles"));
        default:
            return 0;
    }
}

// A home city no entry holds leaves the selection as it was, so that it
// never ends empty.
void SandBoxP::select_home_city(uint8_t k) {
    const int16_t home = home_city_for_kind(k);
    bool found = false;
    for (auto& b : city_list) found = found || (home && b->get_user_value() == home);
    if (!found) return;
    for (auto& b : city_list) b->get_user_value() == home ? b->set_down() : b->set_up();
}

int16_t SandBoxP::get_city_entry_record(int n) const {
    return n >= 1 && n <= get_city_entry_count() ? int16_t(city_list[size_t(n) - 1]->get_user_value()) : 0;
}

bool SandBoxP::is_city_entry_selected(int n) const {
    return n >= 1 && n <= get_city_entry_count() && city_list[size_t(n) - 1]->is_down();
}

int16_t SandBoxP::get_character(int n) const {
    return n >= 1 && n <= get_character_count() ? character_list[size_t(n) - 1] : 0;
}

int SandBoxP::get_selected_colour() const {
    for (int i = 0; i < colour_count; ++i)
        if (colour_buttons[i].is_down()) return i;
    return -1;
}

// --- Choices ---

bool SandBoxP::go_to_page(int to) {
    if (to == 2) {
        if (!has_visible_char(player_name)) return false;
        page = 2;
        update_page_widgets();
        set_theme_buttons();
        build_name_list();
    } else {
        page = 1;
        dropdown_open = 0;
        update_page_widgets();
    }
    build_preview();
    set_preview_camera();
    return true;
}

void SandBoxP::set_theme_buttons() {
    Button* down = kind == music     ? &music_button
                   : kind == steak   ? &steak_button
                   : kind == seafood ? &seafood_button
                                     : nullptr;
    if (!down) return;
    for (Button* b : {&music_button, &seafood_button, &steak_button}) b == down ? b->set_down() : b->set_up();
}

void SandBoxP::choose_cuisine(uint8_t k) {
    Button* down = k == french ? &french_button : k == italian ? &italian_button : &american_button;
    for (Button* b : {&french_button, &italian_button, &american_button})
        b == down ? b->set_down() : b->set_up();
    kind = k == french || k == italian ? k : uint8_t(steak);
    select_home_city(kind);
}

void SandBoxP::choose_theme(uint8_t k) {
    if (kind != k) {
        kind = k;
        build_preview();
        build_name_list();
    }
    set_theme_buttons();
}

void SandBoxP::choose_colour(int colour) {
    if (colour < 0 || colour >= colour_count) return;
    for (int i = 0; i < colour_count; ++i)
        i == colour ? colour_buttons[i].set_down() : colour_buttons[i].set_up();
}

void SandBoxP::change_capital(int direction) {
    if (direction > 0)
        capital = std::min(capital + capital_step, max_money());
    else if (direction < 0)
        capital = std::max(capital - capital_step, min_money());
}

void SandBoxP::click_city_entry(int n) {
    if (n < 1 || n > get_city_entry_count()) return;
    Button& b = *city_list[size_t(n) - 1];
    b.is_down() ? b.set_up() : b.set_down();
    for (auto& e : city_list)
        if (e->is_down()) return;
    b.set_down();
}

void SandBoxP::step_character(int direction) {
    const int count = get_character_count();
    character_index = int16_t(character_index + direction);
    if (character_index < 1) character_index = int16_t(count);
    if (character_index > count) character_index = int16_t(count ? 1 : 0);
    build_preview();
}

void SandBoxP::select_name(int index) {
    if (index < 1 || index > get_name_count()) return;
    name_index = int16_t(index);
    for (int i = 1; i <= get_name_count(); ++i)
        i == index ? name_list[size_t(i) - 1]->set_down() : name_list[size_t(i) - 1]->set_up();
    company_name_box.set_text(firm_name_of(*name_list[size_t(index) - 1]));
    copy_bounded(company_name, sizeof company_name, company_name_box.get_text());
}

void SandBoxP::step_name(int direction) {
    const int count = get_name_count();
    if (!count) return;
    int index = name_index + direction;
    if (index < 1) index = count;
    if (index > count) index = 1;
    select_name(index);
    name_scroll_bar.set_position(name_index);
}

void SandBoxP::set_player_name(const char* name) {
    player_name_box.set_text(name);
    copy_bounded(player_name, sizeof player_name, player_name_box.get_text());
}

void SandBoxP::set_company_name(const char* name) {
    company_name_box.set_text(name);
    copy_bounded(company_name, sizeof company_name, company_name_box.get_text());
}

// --- Input ---

int SandBoxP::on_detect(uint8_t taken) {
    if (mouse.right_held && mouse.tracks[1].press_x >= preview_x1 &&
        mouse.tracks[1].press_x <= screen_w() - 1 && mouse.tracks[1].press_y >= preview_y1 &&
        mouse.tracks[1].press_y <= screen_h() - 1)
        rotate_preview();
    if (taken) return 0;
    if (page == 1) return detect_chef_page();
    if (page == 2) return detect_buttons();
    return 0;
}

int SandBoxP::kill_focus_on_outside_press(TextBox& box) {
    if (!box.has_focus()) return 0;
    const bool right = mouse.any_press(1) != 0;
    const bool left_outside =
        mouse.any_press(0) && !mouse.press_in_area(box.x1, box.y1, box.x2, box.get_bottom(), 0);
    if (right || left_outside) box.kill_focus();
    return 0;
}

int SandBoxP::detect_chef_page() {
    if (back_to_title_button.detect(0, 0, 0, 0, 0, 0)) {
        hide();
        main_menu.prepare();
        main_menu.show();
        return 1;
    }
    if (next_page_button.detect(0, 0, 0, 0, 0, 0)) {
        go_to_page(2);
        return 1;
    }
    if (player_name_box.detect(1)) {
        copy_bounded(player_name, sizeof player_name, player_name_box.get_text());
        return 1;
    }
    if (french_button.detect(0, 0, 0, 0, 0, 0)) {
        choose_cuisine(french);
        return 1;
    }
    if (italian_button.detect(0, 0, 0, 0, 0, 0)) {
        choose_cuisine(italian);
        return 1;
    }
    if (american_button.detect(0, 0, 0, 0, 0, 0)) {
        choose_cuisine(steak);
        return 1;
    }
    if (previous_character_button.detect(0, 0, 0, 0, 0, 0)) {
        step_character(-1);
        return 1;
    }
    if (next_character_button.detect(0, 0, 0, 0, 0, 0)) {
        step_character(1);
        return 1;
    }
    return kill_focus_on_outside_press(player_name_box);
}

int SandBoxP::detect_buttons() {
    if (dropdown_open) return detect_dropdown();
    if (mouse.click_in_area(8, 141, 208, 157, 0) &&
        !mouse.in_area(previous_name_button.x1, previous_name_button.y1, previous_name_button.x2,
                       previous_name_button.y2) &&
        !mouse.in_area(next_name_button.x1, next_name_button.y1, next_name_button.x2, next_name_button.y2)) {
        if (!name_list.empty()) dropdown_open = dropdown_open ? 0 : 1;
        return 1;
    }
    if (start_button.detect(0, 0, 0, 0, 0, 0)) {
        press_start();
        return 1;
    }
    if (back_to_chef_button.detect(0, 0, 0, 0, 0, 0)) {
        go_to_page(1);
        return 1;
    }
    if (capital_up_button.detect(0, 0, 0, 0, 0, 0)) {
        change_capital(1);
        return 1;
    }
    if (capital_down_button.detect(0, 0, 0, 0, 0, 0)) {
        change_capital(-1);
        return 1;
    }
    if (next_name_button.detect(0, 0, 0, 0, 0, 0)) {
        step_name(1);
        return 1;
    }
    if (previous_name_button.detect(0, 0, 0, 0, 0, 0)) {
        step_name(-1);
        return 1;
    }
    for (Button* b : {&music_button, &seafood_button, &steak_button})
        if (b->is_visible() && b->detect(0, 0, 0, 0, 0, 0)) {
            choose_theme(uint8_t(b->get_user_value()));
            return 1;
        }
    if (company_name_box.detect(1)) {
        copy_bounded(company_name, sizeof company_name, company_name_box.get_text());
        return 1;
    }
    kill_focus_on_outside_press(company_name_box);
    for (int i = 0; i < colour_count; ++i)
        if (colour_buttons[i].detect(0, 0, 0, 0, 0, 0)) {
            choose_colour(i);
            return 1;
        }
    for (size_t i = 0; i < city_list.size(); ++i) {
        Button& b = *city_list[i];
        const bool was_down = b.is_down();
        if (b.detect(0, 0, 0, 0, 0, 0)) {
            // The click flipped the entry already; put it back and flip it once.
            was_down ? b.set_down() : b.set_up();
            click_city_entry(int(i) + 1);
            return 1;
        }
    }
    return 0;
}

int SandBoxP::detect_dropdown() {
    if (name_scroll_bar.detect()) return 1;
    if (mouse.any_press(1) || (mouse.any_press(0) && !mouse.press_in_area(8, 141, 208, 329, 0))) {
        dropdown_open = 0;
        return 1;
    }
    const int first = name_scroll_bar.get_position();
    for (int i = first; i <= std::min(first + dropdown_rows - 1, get_name_count()); ++i)
        if (name_list[size_t(i) - 1]->detect(0, 0, 0, 0, 0, 0)) {
            select_name(i);
            dropdown_open = 0;
            return 1;
        }
    return 0;
}

bool SandBoxP::press_start() {
    if (!has_visible_char(player_name) || !has_visible_char(company_name)) return false;
    game.begin_busy();
    progress.start(3);
    if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(2);
    sound_man.stop_all(1, 1);
    game.deinit_ingame_data();
    game.init_ingame_data();
    start_game();
    hide();
    sys.set_view_mode(view_modes::city, true);
    city_view.apply_camera_setting(true);
    progress.finish();
    game.end_busy();
    return true;
}

// --- Drawing ---

void SandBoxP::set_help_items() {
    if (page == 1) {
        help.set_item(name_box_x1, name_box_y, name_box_x2, 133, "SandPNam");
    } else {
        help.set_item(name_box_x1, name_box_y, name_box_x2, 133, "SandCNam");
        help.set_item(int16_t(previous_name_button.x1 + 2), 141, int16_t(next_name_button.x2 - 2), 157,
                      "SandSCNa");
    }
}

int SandBoxP::on_draw(uint8_t layer) {
    if (!panel_texture) panel_texture = texture_array.get_texture("SandBoxP", Texture::kind_2d);
    if (!gradient_texture) gradient_texture = texture_array.get_texture("gradient", Texture::kind_2d);
    set_help_items();
    const int16_t w = screen_w(), h = screen_h();
    if (layer & 1) {
        view_2d.draw_texture(0, 30, gradient_texture, white(), 0, 0, 0, -1, -1, -1, -1, 0, int16_t(w - 1),
                             int16_t(h - 30));
        view_2d.draw_image(0, 30, "top1px", images, white(), 0, 0, 0, -1, -1, -1, -1, 0, int16_t(w - 1));
        view_2d.draw_image(8, 38, "title", images, white());
        view_2d.draw_image(0, 61, "side", images, white());
        view_2d.draw_image(528, 61, "side1px", images, white(), 0, 0, 0, -1, -1, -1, -1, 0, int16_t(w - 17));
        view_2d.draw_image(int16_t(w - 17), 61, "side1pxE", images, white());
        view_2d.draw_image(0, 445, "sideb1px", images, white(), 0, 0, 0, -1, -1, -1, -1, 0, -1,
                           int16_t(h - 32));
        view_2d.draw_image(0, int16_t(h - 32), "sidebot", images, white());
    }
    if (layer & 2) {
        view_2d.draw_quad(0, 0, int16_t(w - 1), 30, black(), nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
        view_2d.draw_quad(0, int16_t(h - 30), int16_t(w - 1), int16_t(h - 1), black(), nullptr, 0, 0, 0, -1,
                          -1, -1, -1, 0);
    }
    if (page == 1)
        draw_chef_page(layer);
    else
        draw_restaurant_page(layer);
    return 1;
}

void SandBoxP::draw_chef_page(uint8_t layer) {
    if (layer & 1) {
        view_2d.draw_image(0, 141, "separat", images, white());
        view_2d.draw_image(0, 276, "separat", images, white());
        view_2d.draw_image(8, 69, "titleT1", images, white());
        view_2d.draw_image(8, 116, "textbox", images, white());
        view_2d.draw_image(33, 306, "chefCoun", images, white());
    }
    if (layer & 4) {
        default_font->draw_text(8, 96, txt_sandb.sandb_sandboxp_1(), white());
        default_font->draw_text(8, 156, txt_sandb.sandb_sandboxp_2(), white());
        default_font->draw_text(8, 281, txt_sandb.sandb_sandboxp_3(), white());
        default_font->draw_text_wrapped(8, 336, 198, 416, txt_sandb.sandb_sandboxp_4(), white());
        if (back_to_title_button.is_visible())
            default_font->draw_text(back_to_title_button.x2 + 3, back_to_title_button.y1 + 7,
                                    txt_sandb.sandb_sandboxp_5(), white());
        if (next_page_button.is_visible())
            default_font->draw_text_right(next_page_button.x1 - 3, next_page_button.y1 + 7,
                                          txt_sandb.sandb_sandboxp_6(), white());
        if (!character_list.empty())
            font_verdana.draw_text_centered(
                33, 306, 73, 322, txt_sandb.sandb_sandboxp_14(character_index, get_character_count()),
                black());
    }
    if (get_character_count() <= 1) {
        previous_character_button.hide();
        next_character_button.hide();
    } else {
        previous_character_button.show();
        next_character_button.show();
    }
    for (Button* b : {&previous_character_button, &next_character_button, &french_button, &italian_button,
                      &american_button})
        b->draw(layer);
    if (layer & 4) {
        struct Label {
            const Button* b;
            const char* text;
        };
        for (const Label& l : {Label{&french_button, txt_sandb.sandb_sandboxp_23()},
                               Label{&italian_button, txt_sandb.sandb_sandboxp_25()},
                               Label{&american_button, txt_sandb.sandb_sandboxp_24()}}) {
            const bool lit = l.b->is_down() || mouse.in_area(l.b->x1, l.b->y1, l.b->x2, l.b->y2);
            font_verdana.draw_text_centered(l.b->x1 + 35, l.b->y1, l.b->x2 - 3, l.b->y2, l.text,
                                            lit ? white() : Color().set(153, 153, 204, 255));
        }
    }
    back_to_title_button.draw(layer);
    next_page_button.draw(layer);
    player_name_box.draw(1, 1, layer);
}

void SandBoxP::draw_restaurant_page(uint8_t layer) {
    if (layer & 1) {
        for (int16_t y : {166, 241, 296}) view_2d.draw_image(0, y, "separat", images, white());
        view_2d.draw_image(8, 69, "titleT2", images, white());
        view_2d.draw_image(8, 141, "textbox", images, white());
        view_2d.draw_image(8, 116, "textbox", images, white());
        view_2d.draw_image(8, 270, "dollarSi", images, white());
        view_2d.draw_image(25, 271, "capitalB", images, white());
    }
    if (layer & 4) {
        default_font->draw_text(8, 96, txt_sandb.sandb_sandboxp_7(), white());
        default_font->draw_text(8, 176, txt_sandb.sandb_sandboxp_8(), white());
        default_font->draw_text(8, 251, txt_sandb.sandb_sandboxp_9(), white());
        default_font->draw_text(8, 311, txt_sandb.sandb_sandboxp_10(), white());
        if (back_to_chef_button.is_visible())
            default_font->draw_text(back_to_chef_button.x2 + 3, back_to_chef_button.y1 + 7,
                                    txt_sandb.sandb_sandboxp_11(), white());
        if (start_button.is_visible())
            default_font->draw_text_right(start_button.x1 - 3, start_button.y1 + 7,
                                          txt_sandb.sandb_sandboxp_12(), white());
        if (name_index >= 1 && name_index <= get_name_count())
            default_font->draw_text_centered(previous_name_button.x1 + 2, 141, next_name_button.x2 - 2, 157,
                                             firm_name_of(*name_list[size_t(name_index) - 1]), black());
        font_verdana.draw_text_right(122, 273, Misc::format_number(capital, 1), black());
    }
    start_button.draw(layer);
    back_to_chef_button.draw(layer);
    for (size_t i = 0; i < city_list.size(); ++i) {
        const int16_t y = int16_t(331 + 21 * i);
        city_list[i]->move(8, y, 208, int16_t(y + 20), 0);
        city_list[i]->draw(layer);
    }
    for (Button& b : colour_buttons) b.draw(layer);
    capital_up_button.draw(layer);
    capital_down_button.draw(layer);
    if (get_name_count() <= 1) {
        previous_name_button.hide();
        next_name_button.hide();
    } else {
        previous_name_button.show();
        next_name_button.show();
    }
    previous_name_button.draw(layer);
    next_name_button.draw(layer);
    company_name_box.draw(1, 1, layer);
}

void SandBoxP::draw_arrows(uint8_t layer) {
    if (!is_visible() || !(layer & 1)) return;
    const int d = int(std::lround(std::cos(double(Misc::get_time()) / 70.0) * 3.0));
    if (page == 1) {
        const Button* down = french_button.is_down()     ? &french_button
                             : italian_button.is_down()  ? &italian_button
                             : american_button.is_down() ? &american_button
                                                         : nullptr;
        if (down) view_2d.draw_image(int16_t(25 + d), int16_t(down->y1 - 10 - d), "arrow", images, white());
    } else {
        const Button* last = nullptr;
        for (const Button& b : colour_buttons)
            if (b.is_down()) last = &b;
        if (last) view_2d.draw_image(int16_t(last->x1 - 10 + d), int16_t(186 - d), "arrow", images, white());
    }
}

void SandBoxP::draw_selection(uint8_t layer) {
    if (!is_visible() || page != 2) return;
    for (Button* b : {&music_button, &seafood_button, &steak_button}) b->hide();
    if (kind == steak || kind == music || kind == seafood) {
        if (layer & 1)
            view_2d.draw_image(int16_t(screen_w() - 112), int16_t(screen_h() - 158), "am_selec", images,
                               white());
        for (Button* b : {&music_button, &seafood_button, &steak_button}) b->show();
    }
    for (Button* b : {&music_button, &seafood_button, &steak_button}) b->draw(layer);
}

void SandBoxP::draw_dropdown(uint8_t layer) {
    if (!is_visible() || !dropdown_open) return;
    const int first = name_scroll_bar.get_position();
    if (layer & 1) {
        view_2d.draw_image(8, 149, "sndropT", images, white());
        view_2d.draw_image(8, 157, "sndropT1", images, white());
        view_2d.draw_image(8, 173, "sndrop1p", images, white(), 0, 0, 0, -1, -1, -1, -1, 0, -1, 320);
        view_2d.draw_image(8, 321, "sndropB", images, white());
        for (int i = 1; i <= dropdown_rows; ++i)
            view_2d.draw_image(12, int16_t(162 + 16 * (i - 1)),
                               (i + first) % 2 == 0 ? "rr-ntag1" : "rr-ntag2", images, white());
    }
    for (int i = first, k = 0; i <= std::min(first + dropdown_rows - 1, get_name_count()); ++i, ++k) {
        Button& b = *name_list[size_t(i) - 1];
        b.move(12, int16_t(162 + 16 * k), 188, int16_t(177 + 16 * k), 0);
        b.show();
        b.draw(layer);
    }
    name_scroll_bar.draw(layer);
}

int SandBoxP::draw_city_entry(Button* b, uint8_t layer) {
    const SandBoxP& s = sand_box_panel;
    if (layer & 1) {
        view_2d.draw_image(b->x1, int16_t(b->y1 + 2), "check_u", s.images, white());
        if (b->is_down()) view_2d.draw_image(b->x1, int16_t(b->y1 + 2), "check_d", s.images, white());
    }
    const int n = b->get_user_value();
    if (n < 1 || n > city_res.count()) return 1;
    const CityRecord* city = city_res.get(n);
    const CountryRecord* country =
        city->country >= 1 && city->country <= country_res.count() ? country_res.get(city->country) : nullptr;
    char title[128];
    copy_bounded(title, sizeof title,
                 txt_sandb.sandb_sandboxp_15(city->display_name, country ? country->name : ""));
    if (layer & 4) font_verdana.draw_text_box(b->x1 + 18, b->y1, b->x2, b->y2, title, white());
    help.set_item_text(b->x1, b->y1, b->x2, b->y2, title,
                       b->is_down() ? txt_help2.help2_sandbox_2(city->display_name)
                                    : txt_help2.help2_sandbox_1(city->display_name));
    return 1;
}

int SandBoxP::draw_name_entry(Button* b, uint8_t layer) {
    const SandBoxP& s = sand_box_panel;
    if (layer & 1) {
        if (b->is_down())
            view_2d.draw_image(b->x1, b->y1, "rr-ntagD", s.images, white());
        else if (mouse.in_area(b->x1, b->y1, b->x2, b->y2))
            view_2d.draw_image(b->x1, b->y1, "rr-ntagO", s.images, white());
    }
    if (layer & 4)
        default_font->draw_text_centered(b->x1 + 2, b->y1, b->x2 - 2, b->y2, firm_name_of(*b), black());
    return 1;
}

int SandBoxP::draw_theme_button(Button* b, uint8_t layer) {
    const SandBoxP& s = sand_box_panel;
    const int32_t theme = b->get_user_value();
    const char* stem = theme == steak ? "steak_" : theme == music ? "music_" : "seafod_";
    const bool over = mouse.in_area(b->x1, b->y1, b->x2, b->y2) != 0;
    if (layer & 1) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%s", stem, b->is_down() || over ? "h" : "u");
        view_2d.draw_image(int16_t(b->x2 - 40), b->y1, name, s.images, white());
        if (b->is_down()) {
            const int d = int(std::lround(std::sin(double(Misc::get_time()) / 80.0) * 3.0));
            view_2d.draw_image(int16_t(b->x2 + d - 50), int16_t(b->y1 + d - 10), "arrRD", s.images, white());
        }
    }
    if (layer & 4) {
        const char* label = theme == steak   ? txt_sandb.sandb_sandboxp_18()
                            : theme == music ? txt_sandb.sandb_sandboxp_16()
                                             : txt_sandb.sandb_sandboxp_17();
        const Color c = b->is_down() ? white() : over ? Color().set(204, 204, 255, 255) : black();
        font_verdana.draw_text_centered(b->x1, b->y1, b->x2 - 42, b->y2, label, c);
    }
    return 1;
}

int SandBoxP::draw_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    const SandBoxP& s = sand_box_panel;
    view_2d.draw_image(bar->x1, bar->y1, "vback_tp", s.images, white(), 0, 0, 0, -1, -1, -1, -1, 0, bar->x2);
    view_2d.draw_image(bar->x1, int16_t(bar->y1 + 5), "vback_ct", s.images, white(), 0, 0, 0, -1, -1, -1, -1,
                       0, bar->x2, int16_t(bar->y2 - 5));
    view_2d.draw_image(bar->x1, int16_t(bar->y2 - 4), "vback_bt", s.images, white(), 0, 0, 0, -1, -1, -1, -1,
                       0, bar->x2);
    const int16_t start = bar->get_thumb_start(), end = bar->get_thumb_end();
    const char* state = bar->is_dragging() ? "dn" : mouse.in_area(bar->x1, start, bar->x2, end) ? "hl" : "up";
    char name[16];
    std::snprintf(name, sizeof name, "vb_tp_%s", state);
    view_2d.draw_image(int16_t(bar->x1 - 1), int16_t(start - 1), name, s.images, white());
    std::snprintf(name, sizeof name, "vb_ct_%s", state);
    view_2d.draw_image(int16_t(bar->x1 - 1), int16_t(start + 8), name, s.images, white(), 0, 0, 0, -1, -1, -1,
                       -1, 0, -1, int16_t(end - 6));
    std::snprintf(name, sizeof name, "vb_bt_%s", state);
    view_2d.draw_image(int16_t(bar->x1 - 1), int16_t(end - 5), name, s.images, white());
    return 1;
}
