#include "screens/frontend/OpMenu.h"

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "save/GameFile.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/AppWindow.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int32_t key_esc = 27;

using report_look::rgba;

bool key_is(int32_t c) {
    return mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == c;
}

bool lesson_runs() {
    return tutorial.get_lesson() != 0;
}

void play_music(int event) {
    if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(event);
}

void stop_sounds() {
    if (SysGameHooks* hooks = sys.get_hooks()) hooks->stop_all_sounds(1, 1);
}

struct RowPictures {
    const char* up;
    const char* over;
};

RowPictures pictures_of(OpMenu::Row r) {
    switch (r) {
        case OpMenu::options:
            return {"optionU", "optionO"};
        case OpMenu::save:
            return {"saveU", "saveO"};
        case OpMenu::skip:
            return {"skipU", "skipO"};
        case OpMenu::load:
            return {"loadU", "loadO"};
        case OpMenu::restart:
            return {"restartU", "restartO"};
        case OpMenu::main_menu_row:
            return {"mainU", "mainO"};
        case OpMenu::quit:
            return {"winU", "winO"};
        default:
            return {"contU", "contO"};
    }
}

const char* label_of(OpMenu::Row r) {
    switch (r) {
        case OpMenu::options:
            return txt_gameop.gameop_opmenu_1();
        case OpMenu::save:
            return txt_gameop.gameop_opmenu_2();
        case OpMenu::skip:
            return txt_new2.new2_opmenu_1();
        case OpMenu::load:
            return txt_gameop.gameop_opmenu_3();
        case OpMenu::restart:
            return txt_gameop.gameop_opmenu_4();
        case OpMenu::main_menu_row:
            return txt_gameop.gameop_opmenu_5();
        case OpMenu::quit:
            return txt_gameop.gameop_opmenu_6();
        default:
            return txt_gameop.gameop_opmenu_7();
    }
}

// A pop-up of the asked size centred on the screen, closed, kept working
// over a tutorial lesson.
void make_popup(PopUpWin& p, int16_t w, int16_t h, bool ok, const char* message) {
    const int16_t x = int16_t((display_mode.width - w) / 2), y = int16_t((display_mode.height - h) / 2);
    p.init(x, y, w, h, 1, &font_verdana, ok ? 1 : 0, 200);
    p.set_message(message);
    p.close();
    p.over_tutorial = 1;
}

}  // namespace

void end_tutorial_lesson() {
    if (!lesson_runs()) return;
    tutorial_panel.hide();
    tutorial.set_finished();
    tutorial.clean_up_lesson();
    tutorial.stop();
}

int OpMenu::init() {
    image_set = &option_menu_res;
    texture = nullptr;
    Panel::hide();
    save_allowed = 0;
    restart_available = 1;
    content_offset = 0;
    paused_by_show = 0;
    hide_time = 0;
    make_popup(main_menu_confirm, 311, 150, true, txt_basic.basic_opmenu_1());
    make_popup(quit_confirm, 311, 150, true, txt_basic.basic_opmenu_2());
    make_popup(restart_confirm, 311, 150, true, txt_gameop.gameop_opmenu_8());
    make_popup(retry_choice, 200, 100, false, txt_winlos.winlos_winlosin_14());
    make_popup(skip_confirm, 311, 150, true, txt_new.new_opmenu_1());
    const int16_t x = int16_t((display_mode.width - 200) / 2), y = int16_t((display_mode.height - 100) / 2);
    retry_button.create(int16_t(x + 140), int16_t(y + 75), image_set, "retryU", "retryD", "retryO", nullptr,
                        1, 0, 0, 1, 1, 0, 0, 0);
    easier_button.create(int16_t(x + 95), int16_t(y + 75), image_set, "easierU", "easierD", "easierO",
                         nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    retry_button.set_help_key("TryAgain");
    easier_button.set_help_key("EasyGoal");
    return 1;
}

int OpMenu::deinit() {
    image_set = nullptr;
    release(texture);
    retry_button.deinit();
    easier_button.deinit();
    for (PopUpWin* p : popups) p->deinit();
    return 1;
}

void OpMenu::prepare() {
    if (!texture) texture = texture_array.get_texture("OPMENU", Texture::kind_2d);
}

void OpMenu::show() {
    Screen::show();
    if (sys.running) {
        paused_by_show = 1;
        sys.pause();
    } else {
        paused_by_show = 0;
    }
    if (lesson_runs()) tutorial_panel.minimise();
}

void OpMenu::hide() {
    for (PopUpWin* p : popups)
        if (p->is_open()) p->close();
    hide_time = sys.now;
    Panel::hide();
    if (paused_by_show) {
        paused_by_show = 0;
        sys.resume();
    }
    if (lesson_runs() && !game_option_menu.is_shown()) tutorial_panel.restore();
}

void OpMenu::process() {
    mark();
    if (is_visible()) return;
    if (release_due(is_shown(), hide_time)) {
        release(texture);
        images_loaded = 0;
    }
    if (game.scenario != 0)
        restart_available = Misc::file_exists(autosave_name) || game.scenario == 1 ? 1 : 0;
}

int OpMenu::get_row_count() const {
    return game.scenario != 0 ? 7 : 6;
}

int16_t OpMenu::get_base_y() const {
    return int16_t(game.scenario != 0 ? y1 + content_offset : y1 + 32);
}

int16_t OpMenu::get_box_height() const {
    return game.scenario != 0 ? scenario_height : free_game_height;
}

OpMenu::Row OpMenu::get_row(int i) const {
    const bool scenario = game.scenario != 0;
    if (i < 0 || i >= get_row_count()) return none;
    if (!scenario && i >= 3) ++i;
    switch (i) {
        case 0:
            return options;
        case 1:
            return !save_allowed && scenario && lesson_runs() ? skip : save;
        case 2:
            return load;
        case 3:
            return restart;
        case 4:
            return main_menu_row;
        case 5:
            return quit;
        default:
            return resume;
    }
}

bool OpMenu::row_enabled(Row r) const {
    if (r == save) return save_allowed != 0;
    if (r == restart) return restart_available != 0;
    return r != none;
}

bool OpMenu::any_popup_open() const {
    for (const PopUpWin* p : popups)
        if (p->is_open()) return true;
    return false;
}

void OpMenu::layout() {
    height = get_box_height();
}

bool OpMenu::row_hit(int i, Row r) const {
    const int top = row_top(i);
    if (mouse.single_click(x1 + 8, top, x1 + width - 24, top + 32, 0)) return true;
    if (r == options) return key_is('o') || key_is('O');
    if (r == save) return key_is('s') || key_is('S');
    if (r == load) return key_is('l') || key_is('L');
    return false;
}

void OpMenu::act(Row r) {
    switch (r) {
        case options:
        case save:
        case load:
            hide();
            city_view.close_interfaces(true, true, false);
            game_option_menu.select_tab(r == options ? 2 : r == save ? 1 : 0);
            game_option_menu.show();
            break;
        case skip:
            skip_confirm.open();
            break;
        case restart:
            restart_confirm.open();
            break;
        case main_menu_row:
            main_menu_confirm.open();
            break;
        case quit:
            quit_confirm.open();
            break;
        default:
            hide();
            break;
    }
}

int OpMenu::on_detect(uint8_t) {
    if (!is_visible()) return 0;
    layout();
    int taken = 0;
    if (retry_choice.is_open()) {
        if (retry_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            end_tutorial_lesson();
            win_lose_screen.retry();
            hide();
            taken = 1;
        } else if (easier_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            end_tutorial_lesson();
            win_lose_screen.easier_goal();
            hide();
            taken = 1;
        } else if (retry_choice.detect() == PopUpWin::cancel_clicked) {
            retry_choice.close();
            taken = 1;
        }
        if (!is_visible()) return taken;
    }
    if (const int r = restart_confirm.detect()) {
        if (r == PopUpWin::ok_clicked) {
            if (WinLosIn::has_adjustable_goal()) {
                restart_confirm.close();
                retry_choice.open();
            } else {
                end_tutorial_lesson();
                win_lose_screen.retry();
                hide();
            }
        }
        return 1;
    }
    if (const int r = main_menu_confirm.detect()) {
        if (r == PopUpWin::ok_clicked) quit_to_main_menu(1);
        return 1;
    }
    if (const int r = quit_confirm.detect()) {
        if (r == PopUpWin::ok_clicked) quit_program();
        return 1;
    }
    if (const int r = skip_confirm.detect()) {
        if (r == PopUpWin::ok_clicked) {
            end_tutorial_lesson();
            hide();
        }
        return 1;
    }
    if (key_is(key_esc)) {
        hide();
        return 1;
    }
    for (int i = 0; i < get_row_count(); ++i) {
        const Row r = get_row(i);
        if (!row_hit(i, r)) continue;
        if (any_popup_open()) return taken;
        if (!row_enabled(r)) continue;
        sound_man.play_sound("I_BUTTON");
        act(r);
        return 1;
    }
    return taken;
}

int OpMenu::on_draw(uint8_t layer) {
    if (!is_visible()) return 0;
    layout();
    width = drawn_width;
    const int16_t base = get_base_y(), w = width, h = height;
    const Color white = rgba(255, 255, 255, 255);
    if (layer & 1) {
        View2D& v = view_2d;
        const ImageSet* s = image_set;
        v.draw_image(x1, base, "ltc", s, white);
        v.draw_image(int16_t(x1 + w - 24), base, "rtc", s, white);
        v.draw_image(x1, int16_t(base + h - 24), "lbc", s, white);
        v.draw_image(int16_t(x1 + w - 24), int16_t(base + h - 24), "rbc", s, white);
        v.draw_image(int16_t(x1 + 16), base, "tc", s, white, 0, 0, 0, -1, -1, -1, -1, 0,
                     int16_t(x1 + w - 25));
        v.draw_image(int16_t(x1 + 16), int16_t(base + h - 24), "bc", s, white, 0, 0, 0, -1, -1, -1, -1, 0,
                     int16_t(x1 + w - 25));
        v.draw_image(x1, int16_t(base + 16), "l", s, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                     int16_t(base + h - 25));
        v.draw_image(int16_t(x1 + w - 24), int16_t(base + 16), "r", s, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                     int16_t(base + h - 25));
        v.draw_image(int16_t(x1 + 16), int16_t(base + 16), "c", s, white, 0, 0, 0, -1, -1, -1, -1, 0,
                     int16_t(x1 + w - 25), int16_t(base + h - 25));
        for (int i = 0; i < get_row_count(); ++i) {
            const Row r = get_row(i);
            const int16_t top = row_top(i);
            const RowPictures p = pictures_of(r);
            const bool enabled = row_enabled(r);
            if (enabled && mouse.in_area(x1 + 8, top, x1 + w - 24, top + 32)) {
                v.draw_image(int16_t(x1 + 8), top, "lo", s, white);
                v.draw_image(int16_t(x1 + 16), top, "ro", s, white, 0, 0, 0, -1, -1, -1, -1, 0,
                             int16_t(x1 + w - 17), int16_t(top + 31));
                v.draw_image(int16_t(x1 + 16), top, p.over, s, white);
                row_colours[i] = white;
            } else {
                v.draw_image(int16_t(x1 + 16), top, p.up, s, white);
                row_colours[i] = enabled ? rgba(0, 0, 0, 255) : rgba(128, 128, 128, 255);
            }
        }
    }
    if (layer & 4) {
        const bool skip_label = game.scenario != 0 && lesson_runs();
        for (int i = 0; i < get_row_count(); ++i) {
            Row r = get_row(i);
            if (i == 1) r = skip_label ? skip : save;
            font_verdana.draw_text(x1 + 50, base + 23 + 35 * i, label_of(r), row_colours[i]);
        }
    }
    return 1;
}

void OpMenu::draw_top(uint8_t layer) {
    for (PopUpWin* p : popups) p->draw(layer);
    if (retry_choice.is_open()) {
        retry_button.draw(layer);
        easier_button.draw(layer);
    }
}

void OpMenu::quit_program() {
    sys.quit = 1;
    mouse_cursor.select_shape(8);
    play_music(1);
    stop_sounds();
    progress.start(6);
    progress.step("QuitWin");
    progress.step("QuitWin");
}

void OpMenu::quit_to_main_menu(int with_progress) {
    if (with_progress) {
        game.begin_busy();
        mouse_cursor.select_shape(8);
        progress.start(7);
        progress.step("QuitMain");
        progress.step("QuitMain");
    }
    sys.restore_speed(false);
    hide();
    play_music(1);
    stop_sounds();
    game.deinit_ingame_data();
    game.new_game();
    main_menu.prepare();
    main_menu.show();
    tutorial_panel.hide();
    sys.set_view_mode(view_modes::city, true);
    city_view.apply_camera_setting(true);
    game.scenario = 0;
    if (with_progress) {
        progress.finish();
        game.end_busy();
    }
}
