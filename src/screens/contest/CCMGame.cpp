// The frame the five mini-games share: life cycle, help page, modal box,
// countdown bar, result box and the points a win reports.
#include "screens/contest/CCMGame.h"

#include <cstring>

#include "core/memory/Err.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookCont.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/tables/GamePlayValue.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/CCcksIn.h"
#include "screens/ingame/TutorIn.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitStaff.h"

namespace {

using report_look::rgba;

const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);

}  // namespace

CCMGameFrame::~CCMGameFrame() {
    deinit();
}

// ---- Life cycle ----

int16_t CCMGameFrame::panel_x() const {
    return int16_t((display_mode.width - panel_width) / 2);
}

int16_t CCMGameFrame::panel_y() const {
    return int16_t((display_mode.height - look.height) / 2);
}

int16_t CCMGameFrame::box_x() const {
    return int16_t((display_mode.width - box_width) / 2);
}

int16_t CCMGameFrame::box_y() const {
    const int h = state == help_page ? look.help_height : look.result_height;
    return int16_t((display_mode.height - h) / 2);
}

int CCMGameFrame::init() {
    x1 = panel_x();
    y1 = panel_y();
    x2 = int16_t(x1 + panel_width - 1);
    y2 = int16_t(y1 + look.height - 1);
    width = panel_width;
    height = look.height;
    image_set = look.set;
    const int16_t row = int16_t(y1 + look.button_row);
    help_button.create(int16_t(x1 + 15), row, image_set, "help_Up", "help_Dn", "help_Hl", "help_Ds", 0, 0, 0,
                       1, 1, 0, 0, 0);
    help_button.set_help_key("MGHELP");
    exit_button.create(int16_t(x1 + 238), row, image_set, "exit_Up", "exit_Dn", "exit_Hl", "exit_Ds", 1, 0, 0,
                       1, 1, 0, 0, 0);
    exit_button.set_help_key("MGQUIT");
    ok_button.create(0, 0, image_set, "OKU", "okD", "OKH", nullptr, 1, 0, 0, 1, 0, 0, 0, 0);
    check_box.create_rect(0, 0, 244, 8, draw_owned, 0, 0, 0, 1, 0);
    init_play();
    hide_time = 0;
    play_count = 0;
    state = playing;
    return 1;
}

int CCMGameFrame::deinit() {
    image_set = nullptr;
    release_texture();
    deinit_play();
    for (Button* b : {&help_button, &exit_button, &ok_button, &check_box}) b->deinit();
    return 1;
}

void CCMGameFrame::release_texture() {
    release(game_texture);
    images_loaded = 0;
}

uint32_t CCMGameFrame::now() const {
    return Misc::get_time();
}

uint32_t CCMGameFrame::play_time() const {
    return now() - start_time - paused_time;
}

std::string CCMGameFrame::level_suffix() const {
    return play_count < 9 ? std::to_string(play_count < 0 ? 0 : play_count) : "9";
}

float CCMGameFrame::read_real(const char* key, const std::string& suffix) const {
    return game_play_value::real(look.category, (key + suffix).c_str());
}

int32_t CCMGameFrame::read_integer(const char* key, const std::string& suffix) const {
    return game_play_value::integer(look.category, (key + suffix).c_str());
}

bool CCMGameFrame::help_flag() const {
    if (look.help_bit < 0) return settings.minigame5_help != 0;
    return (settings.minigame_help >> look.help_bit) & 1;
}

void CCMGameFrame::set_help_flag(bool on) {
    if (look.help_bit < 0) {
        settings.minigame5_help = on ? 1 : 0;
        return;
    }
    const uint8_t bit = uint8_t(1u << look.help_bit);
    settings.minigame_help = uint8_t(on ? settings.minigame_help | bit : settings.minigame_help & ~bit);
}

void CCMGameFrame::show() {
    Screen::show();
    state = playing;
    ok_button.hide();
    check_box.hide();
    const std::string suffix = level_suffix();
    const std::string timer = "TIMER" + suffix;
    const int32_t limit = read_integer("TIMER", suffix);
    // The time-out and the bar divide by it.
    if (limit <= 0)
        err.run("The game parameter [%s] of category {%s} must be above 0.", timer.c_str(), look.category);
    time_limit = uint32_t(limit);
    start_play(suffix);
    paused_time = elapsed = 0;
    bar_length = bar_full;
    if (help_flag()) {
        state = help_page;
        ok_button.show();
        check_box.show();
        check_box.set_up();
        help_time = now();
    }
    start_time = now();
}

void CCMGameFrame::hide() {
    Panel::hide();
    hide_time = sys.now;
    ++play_count;
    if (tutorial.get_lesson() != 0) {
        tutorial_panel.mini_game_closed = 1;
        tutorial_panel.restore();
    }
}

void CCMGameFrame::process() {
    mark();
    if (!is_visible()) {
        if (release_due(is_shown(), hide_time)) release_texture();
        return;
    }
    tick_play();
}

std::string CCMGameFrame::join_help(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty() && !p.empty() && out.back() != '\n' && out.back() != ' ' && p.front() != '\n' &&
            p.front() != ' ')
            out += ' ';
        out += p;
    }
    return out;
}

// ---- Results ----

CookCont* CCMGameFrame::get_contest() const {
    Place* place = place_view.get_place();
    return place ? &place->cook_cont : nullptr;
}

const CookContDef* CCMGameFrame::get_contest_def() const {
    CookCont* contest = get_contest();
    return contest ? contest->get_def() : nullptr;
}

const char* CCMGameFrame::chef_name() const {
    const CookCont* contest = get_contest();
    if (!contest) return "";
    const int16_t unit_id = contest->get_competitor(contest->selected_entrant);
    Unit* unit = unit_id > 0 && !unit_array.is_deleted(unit_id) ? unit_array.get(unit_id) : nullptr;
    const UnitStaff* staff = unit ? unit->as_staff() : nullptr;
    return staff ? staff->get_staff_name() : "";
}

void CCMGameFrame::settle(int points, const char* win_sound) {
    if (points <= 0) {
        lose();
        return;
    }
    CookCont* contest = get_contest();
    if (contest && contest->is_final()) points /= 2;
    score = int16_t(points);
    cook_cont_cs_panel.minigame_points += score;
    state = won;
    ok_button.show();
    if (win_sound) sound_man.play_sound(win_sound);
}

void CCMGameFrame::lose(int8_t how) {
    state = how;
    score = 0;
    ok_button.show();
    sound_man.play_sound("SWS20");
}

// ---- Input ----

int CCMGameFrame::on_detect(uint8_t flag) {
    if (flag) return 0;
    if (state != playing) return detect_box();
    if (controls_first() && detect_play()) return 1;
    if (detect_controls()) return 1;
    if (!controls_first() && detect_play()) return 1;
    return 0;
}

int CCMGameFrame::detect_box() {
    if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        if (state == help_page) {
            state = playing;
            set_help_flag(!check_box.is_down());
            settings.write();
            ok_button.hide();
            check_box.hide();
            paused_time += now() - help_time;
            help_closed();
        } else {
            state = playing;
            ok_button.hide();
            hide();
        }
    } else {
        check_box.detect(0, 0, -1, 0, 0, 0);
    }
    // The box is modal.
    return 1;
}

void CCMGameFrame::open_help() {
    state = help_page;
    ok_button.show();
    check_box.show();
    if (help_flag())
        check_box.set_up();
    else
        check_box.set_down();
    help_time = now();
}

int CCMGameFrame::detect_controls() {
    if (help_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        open_help();
        return 1;
    }
    if (exit_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    return 0;
}

// ---- Drawing ----

int CCMGameFrame::on_draw(uint8_t layer) {
    if (!image_set) return 0;
    if (!game_texture) game_texture = texture_array.get_texture(look.texture, Texture::kind_2d);
    draw_frame(layer);
    draw_play(layer);
    draw_timer_bar(layer);
    draw_controls(layer);
    if (state == help_page)
        help_button.set_down();
    else
        help_button.set_up();
    help_button.draw(layer);
    exit_button.draw(layer);
    return 1;
}

void CCMGameFrame::draw_frame(uint8_t layer) {
    if (!(layer & 1)) return;
    view_2d.draw_image(x1, y1, "BackTop", image_set, white);
    view_2d.draw_image(x1, int16_t(y1 + 312), "Back1px", image_set, rgba(255, 255, 255, 0), 0, 0, 0, -1, -1,
                       -1, -1, 0, -1, int16_t(y2 - 28));
    view_2d.draw_image(x1, int16_t(y2 - 27), "BackBot", image_set, white);
}

int CCMGameFrame::get_digit() const {
    if (bar_held() && state == timed_out) return 0;
    return elapsed <= time_limit ? int((time_limit - elapsed) / 1000 + 1) : 0;
}

void CCMGameFrame::draw_timer_bar(uint8_t layer) {
    if (state == playing) elapsed = play_time();
    const int length = time_limit ? int(float(bar_full) * (1.0f - float(elapsed) / float(time_limit))) : 0;
    bar_length = int16_t(length < 0 ? 0 : length > bar_full ? bar_full : length);
    int fade = int(255.0f * (1.0f - float(elapsed % 1000) / 1000.0f));
    if (bar_held() && length <= 0) fade = 255;
    if (!(layer & 1)) return;
    const int16_t x = x1, t = int16_t(y1 + look.bar_row);
    view_2d.draw_image(int16_t(x + 53), t, "BarLeft", image_set, white);
    view_2d.draw_image(int16_t(x + 55), t, "BarMid", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(x + 53 + bar_length), -1);
    view_2d.draw_image(int16_t(x + 51 + bar_length), t, "BarRig", image_set, white);
    view_2d.draw_image(int16_t(x + 44 + bar_length), int16_t(t - 7), "BarRigL", image_set, white);
    const std::string digit = "Num" + std::to_string(get_digit());
    view_2d.draw_image(int16_t(x + 123), int16_t(t - 15), digit.c_str(), image_set, rgba(255, 255, 255, fade),
                       0, 2, 0);
}

void CCMGameFrame::draw_result_box(uint8_t layer) {
    if (!is_visible() || state == playing || !image_set) return;
    if (!game_texture && look.box_texture)
        game_texture = texture_array.get_texture(look.box_texture, Texture::kind_2d);
    const int16_t bx = box_x(), by = box_y();
    const int16_t bx2 = int16_t(bx + box_width),
                  by2 = int16_t(by + (state == help_page ? look.help_height : look.result_height));
    const int16_t ym = int16_t(by2 - 50);
    const ImageSet* s = image_set;
    if (layer & 1) {
        view_2d.draw_nine_part_frame(bx, by, bx2, ym, "top", s, white);
        view_2d.draw_image(bx, int16_t(ym + 1), "panel_10", s, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                           int16_t(by2 - 24));
        view_2d.draw_image(int16_t(bx + 16), int16_t(ym + 1), "panel_11", s, white, 0, 0, 0, -1, -1, -1, -1,
                           0, int16_t(bx2 - 24), int16_t(by2 - 24));
        view_2d.draw_image(int16_t(bx2 - 23), int16_t(ym + 1), "panel_12", s, white, 0, 0, 0, -1, -1, -1, -1,
                           0, -1, int16_t(by2 - 24));
        view_2d.draw_image(bx, int16_t(by2 - 24), "panel_13", s, white);
        view_2d.draw_image(int16_t(bx + 16), int16_t(by2 - 24), "panel_14", s, white, 0, 0, 0, -1, -1, -1, -1,
                           0, int16_t(bx2 - 24), -1);
        view_2d.draw_image(int16_t(bx2 - 23), int16_t(by2 - 24), "panel_15", s, white);
        if (state != help_page) {
            view_2d.draw_nine_part_frame(int16_t(bx + 15), int16_t(by + 25), int16_t(bx + 135),
                                         int16_t(by + 145), "bg", s, white);
            if (state == won)
                view_2d.draw_image(int16_t(bx + 30), int16_t(by + 35), "IC_Win", s, white);
            else
                view_2d.draw_image(int16_t(bx + 25), int16_t(by + 35), "IC_Lose", s, white);
        }
    }
    if (layer & 4) {
        if (state == won) {
            font_verdana.draw_text_centered(bx + 140, by + 25, bx + 280, by + 50,
                                            txt_ckcont.ckcont_minigame_4(), black);
            font_verdana.draw_text_centered(bx + 140, by + 51, bx + 280, by2 - 55,
                                            win_text(chef_name(), score), black);
        } else if (state == help_page) {
            const std::string text = help_text();
            font_verdana.draw_text_wrapped(bx + 15, by + 25, bx + 280, ym - 5, text.c_str(), black);
        } else {
            font_verdana.draw_text_centered(bx + 140, by + 25, bx + 280, by2 - 55, loss_text(), black);
        }
    }
    ok_button.move(int16_t(bx2 - 45), int16_t(by2 - 45), -1, -1, 0);
    ok_button.draw(layer);
    check_box.move(int16_t(bx + 15), int16_t(by2 - 35), int16_t(ok_button.x1 - 5), -1, 0);
    check_box.draw(layer);
}

int CCMGameFrame::draw_checkbox(Button& button, uint8_t layer) {
    if (layer & 1) {
        view_2d.draw_image(button.x1, button.y1, "checkbox", image_set, white);
        if (button.is_down())
            view_2d.draw_image(int16_t(button.x1 - 1), int16_t(button.y1 - 1), "check", image_set, white);
    }
    if (layer & 4)
        font_verdana.draw_text_vcentered(button.x1 + 10, ok_button.y1, ok_button.y2,
                                         txt_ckcont.ckcont_minigame_30(), white, button.x2);
    return 1;
}

void CCMGameFrame::draw_stop_button(const Button& button, uint8_t layer) const {
    if (!(layer & 1)) return;
    const int16_t x = int16_t(button.x1 - 14), y = int16_t(button.y1 - 14);
    if (button.is_down())
        view_2d.draw_image(x, y, "ButtonDn", image_set, white);
    else if (mouse.in_area(button.x1, button.y1, button.x2, button.y2))
        view_2d.draw_image(x, y, "ButtonHL", image_set, white);
}

int CCMGameFrame::draw_owned(Button* button, uint8_t layer) {
    for (CCMGameFrame* g : cc_mini_games::all)
        if (button == &g->check_box) return g->draw_checkbox(*button, layer);
    if (button == &cc_mini_game1_panel.stop_button) {
        cc_mini_game1_panel.draw_stop_button(*button, layer);
        return 1;
    }
    if (button == &cc_mini_game2_panel.stop_button) {
        cc_mini_game2_panel.draw_stop_button(*button, layer);
        return 1;
    }
    for (CCMGameTiles* g :
         {static_cast<CCMGameTiles*>(&cc_mini_game3_panel), static_cast<CCMGameTiles*>(&cc_mini_game4_panel)})
        for (Button& tile : g->tiles)
            if (button == &tile) return g->draw_tile(tile, layer);
    return 1;
}

// ---- Game 5: the frame alone ----

CCMGame5::CCMGame5(const char* screen_name)
    : CCMGameFrame(screen_name, Look{390, 340, &cook_cont_minigame5_res, "CCMGame4", "CCMGame5", "GAME5", -1,
                                     34, 200, 270}) {}

const char* CCMGame5::win_text(const char* chef, int points) const {
    return txt_ckcont.ckcont_minigame_3(chef, points);
}

const char* CCMGame5::loss_text() const {
    return txt_ckcont.ckcont_minigame_7();
}

std::string CCMGame5::help_text() const {
    return join_help(
        {txt_ckcont.ckcont_game5_1(), txt_ckcont.ckcont_game5_2(), "\n", txt_ckcont.ckcont_game5_3()});
}

CCMGameFrame* const cc_mini_games::all[5] = {&cc_mini_game1_panel, &cc_mini_game2_panel, &cc_mini_game3_panel,
                                             &cc_mini_game4_panel, &cc_mini_game5_panel};
