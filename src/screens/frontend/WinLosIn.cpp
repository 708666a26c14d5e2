#include "screens/frontend/WinLosIn.h"

#include <cstdio>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/calendar/GameClock.h"
#include "screens/ListBarLook.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;

void play_music(int event) {
    if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(event);
}

int draw_bar(ScrollBar* bar, uint8_t) {
    return list_bar_look::paint(*bar, win_lose_screen.image_set);
}

bool report_up() {
    return end_of_month_report.is_shown();
}

void centre_popup(PopUpWin& p, int16_t w, int16_t h, bool with_cancel, bool with_ok) {
    const int16_t x = int16_t((display_mode.width - w) / 2), y = int16_t((display_mode.height - h) / 2);
    p.init(x, y, w, h, with_cancel ? 1 : 0, &font_verdana, with_ok ? 1 : 0, 200);
}

}  // namespace

void split_tens_units(int number, int* tens, int* units) {
    if (number < 10) {
        *tens = 0;
        *units = number;
        return;
    }
    *tens = int(float(number) / 10.0f);
    *units = number - 10 * *tens;
}

float time_gauge_fraction(int32_t today, int32_t start, int32_t deadline) {
    if (deadline == start) return 1.0f;
    const float f = float(today - start) / float(deadline - start);
    return f < 0.0f ? 0.0f : f > 1.0f ? 1.0f : f;
}

int WinLosIn::init() {
    for (int i = 0; i < 10; ++i) std::snprintf(digit_names[i], sizeof digit_names[i], "%d", i);
    music_started = 1;
    hide_time = 0;
    texture = nullptr;
    image_set = &win_lose_screen_res;
    level_texts[0] = txt_basic.basic_report_143();
    level_texts[1] = txt_basic.basic_report_144();
    level_texts[2] = txt_basic.basic_report_145();
    centre_popup(month_box, 576, 380, false, true);
    month_box.close();
    centre_popup(retry_choice, 200, 100, true, false);
    retry_choice.set_message(txt_winlos.winlos_winlosin_14());
    retry_choice.close();
    const int16_t rx = int16_t((display_mode.width - 200) / 2), ry = int16_t((display_mode.height - 100) / 2);
    retry_button.create(int16_t(rx + 140), int16_t(ry + 75), image_set, "retryU", "retryD", "retryO", nullptr,
                        1, 0, 0, 1, 1, 0, 0, 0);
    easier_button.create(int16_t(rx + 95), int16_t(ry + 75), image_set, "easierU", "easierD", "easierO",
                         nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    quit_button.create(int16_t(x2 - 45), int16_t(y2 - 75), image_set, "cont_up", "cont_dn", "cont_hl",
                       nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    again_button.create(int16_t(x2 - 201), int16_t(y2 - 75), image_set, "again_up", "again_dn", "again_hl",
                        nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    next_button.create(int16_t(x2 - 45), int16_t(y2 - 75), image_set, "nextU", "nextD", "nextO", nullptr, 1,
                       0, 0, 1, 1, 0, 0, 0);
    retry_button.set_help_key("TryAgain");
    easier_button.set_help_key("EasyGoal");
    quit_button.set_help_key("QuitMain");
    again_button.set_help_key("Restart");
    list_offset = 0;
    build_scroll_bars();
    return 1;
}

int WinLosIn::deinit() {
    music_started = 1;
    list1_bar.deinit();
    list2_bar.deinit();
    for (Button* b : {&retry_button, &easier_button, &quit_button, &again_button, &next_button}) b->deinit();
    month_box.deinit();
    retry_choice.deinit();
    image_set = nullptr;
    release(texture);
    return 1;
}

void WinLosIn::build_scroll_bars() {
    const int16_t cx = box_x(), cy = box_y(), off = list_offset;
    list1_bar.deinit();
    list1_bar.init(int16_t(cx + 523), int16_t(cy + 56 - off), int16_t(cx + 532), int16_t(cy + 120 - off),
                   rows_shown, draw_bar, 0, 1, 1);
    list1_bar.set_range(0, 1, 0);
    list2_bar.deinit();
    list2_bar.init(int16_t(cx + 523), int16_t(cy + 160 - off), int16_t(cx + 532), int16_t(cy + 224 - off),
                   rows_shown, draw_bar, 0, 1, 1);
    list2_bar.set_range(0, 1, 0);
}

void WinLosIn::set_list_ranges() {
    const int counts[2] = {game.goal_count, game.goal_count2};
    VScrollBar* bars[2] = {&list1_bar, &list2_bar};
    for (int i = 0; i < 2; ++i)
        bars[i]->set_range(0, counts[i] > rows_shown ? counts[i] - rows_shown + 1 : 1, 0);
}

bool WinLosIn::detect_scroll_bars() {
    if (list1_bar.detect()) return true;
    return list2_bar.detect() != 0;
}

void WinLosIn::show(int16_t r, int16_t mode) {
    if (is_visible()) return;
    if (!texture) texture = texture_array.get_texture("WINLOSIN", Texture::kind_2d);
    result = r;
    form = mode;
    if (mode == 2) {
        month_box.open();
        list_offset = 15;
    } else {
        list_offset = 0;
    }
    build_scroll_bars();
    set_list_ranges();
    scenario_shown = game.scenario;
    music_started = 0;
    Screen::show();
    game_clock.stop();
}

void WinLosIn::hide() {
    const bool was_shown = is_visible() != 0;
    hide_time = sys.now;
    top_menu_bar.show();
    bot_menu_bar.show();
    sys.resume();
    if (game.scenario != 0 || was_shown) game_clock.start();
    month_box.close();
    retry_choice.close();
    city_view.input_enabled = 1;
    Panel::hide();
    play_music(21);
    play_music(23);
    music_started = 1;
}

void WinLosIn::process() {
    mark();
    if (is_visible()) return;
    if (release_due(is_shown(), hide_time)) {
        release(texture);
        images_loaded = 0;
    }
}

int WinLosIn::on_draw(uint8_t layer) {
    if (!texture) texture = texture_array.get_texture("WinLosIn", Texture::kind_2d);
    if (report_up()) return 0;
    if (!music_started) {
        play_music(27);
        if (result == 1) play_music(20);
        if (result == -1) play_music(22);
        music_started = 1;
    }
    if (sys.speed != 0 && sys.view_mode == view_modes::city) sys.pause();
    if (form == 1) {
        top_menu_bar.hide();
        bot_menu_bar.hide();
    }
    city_view.close_interfaces(true, true, false);
    city_view.input_enabled = 0;

    const Color white = rgba(255, 255, 255, 255);
    if ((layer & 2) && form == 1) {
        view_2d.draw_quad(x1, y1, x2, int16_t(y1 + 23), rgba(0, 0, 0, 255), nullptr, 0, 0, 0, -1, -1, -1, -1,
                          0);
        view_2d.draw_quad(x1, int16_t(y2 - 39), x2, y2, rgba(0, 0, 0, 255), nullptr, 0, 0, 0, -1, -1, -1, -1,
                          0);
    }
    if (layer & 1) {
        if (form == 1) draw_mode_1_images();
        if (form == 2) month_box.draw(layer);
        const int16_t cx = box_x(), cy = box_y(), off = list_offset;
        view_2d.draw_nine_part_frame(cx, int16_t(cy - off), int16_t(cx + box_width),
                                     int16_t(cy + box_height - off), "midback", image_set, white);
        draw_goal_results();
    } else if (form == 2) {
        month_box.draw(layer);
    }
    if (layer & 4) {
        if (form == 1) draw_mode_1_texts();
        draw_goal_texts();
    }
    draw_buttons(layer);
    return 1;
}

void WinLosIn::draw_mode_1_images() {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t L = x1, T = y1, R = x2, B = y2, cy = box_y();
    View2D& v = view_2d;
    v.draw_nine_part_frame(L, int16_t(T + 24), int16_t(L + 296), int16_t(T + 63), "topback", image_set,
                           white);
    v.draw_nine_part_frame(int16_t(R - 296), int16_t(B - 79), R, int16_t(B - 40), "botback", image_set,
                           white);
    v.draw_image(int16_t((L + R - 520) / 2), int16_t(cy + 306), "scoreLst", image_set, white);
    v.draw_nine_part_frame(int16_t(L + 40), int16_t(B - 72), int16_t(L + 248), int16_t(B - 48), "scoreTo",
                           image_set, white);
    v.draw_image(int16_t(L + 3), int16_t(T + 24), "sc", image_set, white);
    int tens = 0, units = 0;
    split_tens_units(scenario_shown, &tens, &units);
    if (tens >= 0 && tens <= 9)
        v.draw_image(int16_t(L + 179), int16_t(T + 24), digit_names[tens], image_set, white);
    if (units >= 0 && units <= 9)
        v.draw_image(int16_t(L + 202), int16_t(T + 24), digit_names[units], image_set, white);
}

void WinLosIn::draw_list_rows(int list) {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t cx = box_x(), cy = box_y(), off = list_offset;
    const int base = list == 0 ? 56 : 160;
    const int count = list == 0 ? game.goal_count : game.goal_count2;
    const int first = (list == 0 ? list1_bar : list2_bar).get_position();
    const int rows = count > 4 ? count : 4;
    for (int i = 0; i < rows; ++i) {
        const int k = i - first;
        if (k < 0 || k >= rows_shown) continue;
        view_2d.draw_image(int16_t(cx + 8), int16_t(cy + base + 32 * k - off),
                           i % 2 == 0 ? "goalDa" : "goalLi", image_set, white);
    }
}

void WinLosIn::draw_goal_results() {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t cx = box_x(), cy = box_y(), off = list_offset;
    list1_bar.draw(7);
    list2_bar.draw(7);
    view_2d.draw_image(int16_t(cx + 8), int16_t(cy + 40 - off), "goalHead", image_set, white);
    if (form == 2) {
        view_2d.draw_image(int16_t(cx + 38), int16_t(cy + 229 - off), "guageBk", image_set, white);
        const int32_t start = game.scenario != 0 ? game.start_date : game_clock.start_day;
        const float f = time_gauge_fraction(game_clock.today, start, game.deadline);
        const int length = int(463.0f * f);
        if (length > 0) {
            view_2d.draw_image(int16_t(cx + 39), int16_t(cy + 231 - off), "guage", image_set, white, 0, 0, 0,
                               0, 0, int16_t(length - 1), -1, 0, int16_t(cx + 39 + length),
                               int16_t(cy + 239 - off));
        }
    }
    view_2d.draw_image(int16_t(cx + 32), int16_t(cy + 260 - off), "infoBar", image_set, white);
    draw_list_rows(0);
    view_2d.draw_image(int16_t(cx + 8), int16_t(cy + 144 - off), "goalHead", image_set, white);
    draw_list_rows(1);
    if (result == 1)
        view_2d.draw_image(int16_t((x1 + x2 - 389) / 2), int16_t(cy + 228), "congrats", image_set, white);
    if (result == -1)
        view_2d.draw_image(int16_t((x1 + x2 - 353) / 2), int16_t(cy + 228), "failed", image_set, white);
}

void WinLosIn::draw_mode_1_texts() {
    const Color white = rgba(255, 255, 255, 255), black = rgba(0, 0, 0, 255);
    const int16_t L = x1, R = x2, B = y2, cx = box_x(), cy = box_y();
    Font& f = font_verdana;
    f.draw_text(cx + 8, cy + 22, txt_basic.basic_winlosin_1(), white);
    f.draw_text(L + 40, B - 88, txt_basic.basic_report_91(), black);
    f.draw_text_right(L + 240, B - 68, Misc::format_number(int32_t(game.get_goal_score(0, 1, 1)), 1), black);
    const int bx = (L + R - 520) / 2;
    if (result == 1) {
        f.draw_text_centered(bx, cy + 306, bx + 520, cy + 322, txt_basic.basic_winlosin_9(), black);
        f.draw_text(R - 256, B - 68, txt_basic.basic_winlosin_8(), black);
        f.draw_text_right(R - 50, B - 68, txt_basic.basic_winlosin_7(), black);
    } else if (result == -1) {
        f.draw_text_centered(bx, cy + 306, bx + 520, cy + 322, txt_basic.basic_winlosin_2(), black);
        if (retry_possible()) f.draw_text_right(R - 206, B - 66, txt_basic.basic_winlosin_5(), black);
        f.draw_text_right(R - 50, B - 66, txt_basic.basic_winlosin_6(), black);
    }
}

void WinLosIn::draw_buttons(uint8_t layer) {
    if (result == 1) {
        for (Button* b : {&retry_button, &easier_button, &quit_button, &again_button}) b->disable();
        next_button.enable();
        next_button.draw(7);
    } else if (result == -1) {
        if (retry_possible()) {
            again_button.enable();
            again_button.draw(layer);
        } else {
            again_button.disable();
        }
        quit_button.enable();
        quit_button.draw(layer);
        next_button.disable();
    } else {
        for (Button* b : {&retry_button, &easier_button, &quit_button, &again_button, &next_button})
            b->disable();
    }
}

void WinLosIn::draw_top(uint8_t layer) {
    if (!is_visible() || result != -1) return;
    if (retry_choice.is_open()) {
        retry_choice.draw(layer);
        retry_button.enable();
        easier_button.enable();
        retry_button.draw(layer);
        easier_button.draw(layer);
    } else {
        retry_button.disable();
        easier_button.disable();
    }
}

int WinLosIn::on_detect(uint8_t) {
    if (report_up()) return 0;
    if (retry_choice.is_open()) {
        if (retry_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            if (retry()) hide();
            return 1;
        }
        if (easier_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            if (easier_goal()) hide();
            return 1;
        }
        return retry_choice.detect() == PopUpWin::cancel_clicked ? 1 : 0;
    }
    if (again_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        if (has_adjustable_goal())
            retry_choice.open();
        else if (retry())
            hide();
        return 1;
    }
    if (next_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        next_scenario();
        return 1;
    }
    if (quit_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        quit_to_main_menu();
        return 1;
    }
    if (detect_scroll_bars()) return 1;
    if (month_box.is_open()) {
        if (month_box.detect() == PopUpWin::ok_clicked) hide();
        return 1;
    }
    return 0;
}
