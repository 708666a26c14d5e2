// The load and save tabs of the game options window: the saved games as
// rows, the selected game's picture and details, delete, load and save.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/text/DateText.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "save/GameImage.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/GameOpti.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int16_t row_x1 = 200, row_x2 = 487, row_y1 = 40, row_height = 24;

Color white() {
    return Color().set(255, 255, 255, 255);
}
Color black() {
    return Color().set(0, 0, 0, 255);
}

void delete_if_exists(const std::string& name) {
    if (Misc::file_exists(name.c_str())) std::remove(plat::resolve_path(name).c_str());
}

// A fixed-width text of a saved game's header, always terminated.
template <size_t N>
std::string bounded(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// The part of a name after its last "\".
const char* bare_name(const char* name) {
    const char* slash = std::strrchr(name, '\\');
    return slash ? slash + 1 : name;
}

}  // namespace

GameFile* GameOpti::get_selected_game() const {
    if (selected_row < 1 || selected_row > get_row_count()) return nullptr;
    const Row& r = *rows[size_t(selected_row - 1)];
    if (r.kind != row_game) return nullptr;
    return game_file_array.get(r.game);
}

bool GameOpti::selected_game_in_range() const {
    if (selected_row < 1 || selected_row > get_row_count()) return false;
    const Row& r = *rows[size_t(selected_row - 1)];
    const int32_t n = r.game;
    return r.kind == row_game && n >= 1 && n <= game_file_array.size();
}

uint8_t GameOpti::get_row_kind(int32_t r) const {
    return r >= 1 && r <= get_row_count() ? rows[size_t(r - 1)]->kind : 0;
}

int32_t GameOpti::get_row_game(int32_t r) const {
    return r >= 1 && r <= get_row_count() ? rows[size_t(r - 1)]->game : 0;
}

Button* GameOpti::get_row_button(int32_t r) const {
    return r >= 1 && r <= get_row_count() ? &rows[size_t(r - 1)]->button : nullptr;
}

void GameOpti::reset_file_selection() {
    delete_button.hide();
    selected_row = -1;
}

void GameOpti::build_file_list(int16_t n) {
    rows.clear();
    selected_row = -1;
    if (!created) return;
    auto add_row = [this](uint8_t kind, int32_t game) {
        auto row = std::make_unique<Row>();
        row->kind = kind;
        row->button.create(row_x1, row_y1, image_set, "fileOUT", "fileDOWN", "fileOVER", nullptr, 0, 0, 0, 1,
                           1, 0, 0, 0);
        row->button.move(row_x1, row_y1, row_x2, int16_t(row_y1 + row_height - 1), 0);
        row->button.set_user_value(game);
        row->game = game;
        rows.push_back(std::move(row));
        return rows.back().get();
    };
    if (tab == tab_save) add_row(row_new_save, 0);
    for (int i = 1; i <= game_file_array.size(); ++i) {
        const GameFile* g = game_file_array.get(i);
        if (!g || g->is_autosave()) continue;
        Row* row = add_row(row_game, i);
        if (i == n) {
            row->button.set_down();
            selected_row = get_row_count();
        }
    }
    list_bar.set_range(1, std::max<int32_t>(get_row_count(), 1), 1);
    if (n != 0 && selected_row >= 1)
        list_bar.set_position(std::min(selected_row, list_bar.get_last_position()));
    if (get_selected_game()) load_preview();
}

void GameOpti::release_preview() {
    if (preview) texture_array.release_texture_at_once(preview);
    preview = nullptr;
}

void GameOpti::load_preview() {
    GameFile* g = get_selected_game();
    release_preview();
    if (!g) return;
    // SAVE\ZM0003.BMP gives ZM0003, looked up in the saved-game folder only.
    std::string name = g->get_bmp_name();
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    const size_t slash = name.rfind('\\');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    preview = texture_array.get_texture_in_folder(
        game_file_array.get_folder()[0] ? game_file_array.get_folder() : "SAVE\\", name.c_str());
}

void GameOpti::delete_selected_game() {
    GameFile* g = get_selected_game();
    if (!g) return;
    const std::string name = g->name;
    delete_if_exists(name);
    delete_if_exists(g->get_bmp_name());
    if (std::strrchr(name.c_str(), '.')) delete_if_exists(g->get_sah_name());
    release_preview();
    game_file_array.scan(".\\", 1);
    reset_file_selection();
    build_file_list(0);
}

// Rows p to p + 12: the first whose button takes a click becomes the
// selected row; its number, or 0.
int GameOpti::click_row(bool* double_click) {
    *double_click = false;
    const int32_t p = list_bar.get_position();
    const int32_t last = std::min(p + visible_rows - 1, get_row_count());
    for (int32_t r = std::max<int32_t>(p, 1); r <= last; ++r) {
        Button& b = rows[size_t(r - 1)]->button;
        if (b.detect(0, 0, -1, 0, 1, 0) != 1) continue;
        if (Button* previous = get_row_button(selected_row)) previous->set_up();
        b.set_down();
        selected_row = r;
        *double_click = b.detect_double_click(0) != 0;
        return r;
    }
    return 0;
}

int GameOpti::detect_load_tab() {
    if (popup.detect() == PopUpWin::ok_clicked) {
        if (pending == pending_delete) {
            delete_selected_game();
        } else if (pending == pending_load && selected_game_in_range()) {
            load_game(*get_selected_game(), true);
        }
        return 1;
    }
    if (popup.is_open()) return 1;
    bool double_click;
    if (click_row(&double_click)) {
        delete_button.show();
        load_preview();
        if (!double_click) return 1;
        if (main_menu.is_shown()) {
            load_game(*get_selected_game(), false);
        } else {
            pending = pending_load;
            popup.set_message(txt_gameop.gameop_gmoptiin_33());
            popup.open();
        }
        return 1;
    }
    if (detect_ok_or_delete()) return 1;
    if (list_bar.detect() != 0) return 1;
    return press_inside();
}

int GameOpti::detect_ok_or_delete() {
    if (ok_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        if (selected_row < 1) {
            hide();
        } else if (tab == tab_load) {
            if (selected_game_in_range()) {
                if (main_menu.is_shown()) {
                    load_game(*get_selected_game(), false);
                } else {
                    pending = pending_load;
                    popup.set_message(txt_gameop.gameop_gmoptiin_33());
                    popup.open();
                }
            }
        } else {
            open_save_box();
        }
        return 1;
    }
    if (delete_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        if (selected_row >= 1 && get_selected_game()) {
            pending = pending_delete;
            popup.set_message(txt_gameop.gameop_gmoptiin_31());
            popup.open();
        }
        return 1;
    }
    return 0;
}

void GameOpti::open_save_box() {
    if (get_row_kind(selected_row) == row_new_save) {
        pending = pending_save_new;
        input_box.set_text("");
        input_box.open();
    } else if (GameFile* g = get_selected_game()) {
        pending = pending_save_over;
        input_box.set_text(bounded(g->header.description).c_str());
        input_box.open();
    }
}

int GameOpti::detect_save_tab() {
    if (popup.detect() == PopUpWin::ok_clicked) {
        if (pending == pending_delete) delete_selected_game();
        return 1;
    }
    if (input_box.detect() == InputBox::ok_clicked) {
        const std::string text = input_box.get_text();
        if (pending == pending_save_new) {
            const std::string name = game_file_array.get_free_name("ZM");
            if (name.empty()) {
                // Every numbered name is taken: nothing is overwritten, and the
                // window stays open for a delete.
                err.msg("%s", txt_error.error_id_15());
            } else {
                mouse_cursor.select_shape(8);
                GameFile* g = game_file_array.get(game_file_array.add_file(nullptr));
                g->set_name(name.c_str());
                save_game(*g, text.c_str());
            }
        } else if (pending == pending_save_over && selected_game_in_range()) {
            mouse_cursor.select_shape(8);
            save_game(*get_selected_game(), text.c_str());
        }
        return 1;
    }
    if (popup.is_open() || input_box.is_open()) return 1;
    bool double_click;
    if (click_row(&double_click)) {
        if (get_selected_game()) {
            delete_button.show();
            load_preview();
        } else {
            delete_button.hide();
        }
        if (double_click) open_save_box();
        return 1;
    }
    if (detect_ok_or_delete()) return 1;
    if (list_bar.detect() != 0) return 1;
    return press_inside();
}

void GameOpti::load_game(GameFile& g, bool confirmed) {
    // Checked before the game in play is touched: a bad file changes nothing.
    game_file_array.set_error("");
    if (!g.check_header()) {
        err.msg("%s", game_file_array.get_error());
        return;
    }
    game.begin_busy();
    progress.start(g.header.scenario != 0 ? 4 : 2);
    if (confirmed) {
        progress.step("LoadGame");
        progress.step("LoadGame");
    }
    const bool over_title = main_menu.is_shown();
    // The title shows its city at full detail; its hide puts the player's back.
    const int16_t title_distance = settings.draw_distance;
    if (over_title) {
        main_menu.hide();
        sound_man.play_music_event(2);
    } else {
        sound_man.play_music_event(1);
    }
    sound_man.stop_all(1, 1);
    if (!GameImage::load_over_game_in_play(g)) {
        // The game in play is back, and over the title so is the title.
        if (over_title) {
            settings.draw_distance = title_distance;
            main_menu.show();
            sound_man.play_music_event(3);
        }
        err.msg("%s", game_file_array.get_error());
    }
    game.loaded = 1;
    top_menu_bar.on_game_loaded();
    tutorial_panel.hide();
    hide();
    progress.finish();
    game.end_busy();
}

void GameOpti::save_game(GameFile& g, const char* description) {
    const std::string name = g.name;
    if (g.save(description)) {
        View3D* view = sys.view_mode == view_modes::city && city_view.view ? city_view.view : &main_view;
        if (!g.save_screenshot(view)) delete_if_exists(g.get_bmp_name());
    } else {
        // The save wrote temporary files only: an earlier save of this name is intact.
        err.msg("%s", game_file_array.get_error());
    }
    game_file_array.scan(".\\", 1);
    const GameFile* f = game_file_array.find(name.c_str());
    reset_file_selection();
    build_file_list(f ? f->number : 0);
    mouse_cursor.select_shape(1);
    hide();
}

// ---- drawing ------------------------------------------------------------------

void GameOpti::draw_file_tab(uint8_t layer) {
    const int16_t x = x1, y = y1;
    if (layer & 1)
        view_2d.draw_image(int16_t(x + 191), int16_t(y + 24), "BluLineV", image_set, white(), 0, 0, 0, -1, -1,
                           -1, -1, 0, -1, int16_t(y + 352));
    if (layer & 4)
        font_verdana.draw_text_centered(
            x + 15, y + 5, x + 145, y + 18,
            tab == tab_load ? txt_gameop.gameop_gmoptiin_43() : txt_gameop.gameop_gmoptiin_42(), white());
    if (GameFile* g = get_selected_game()) draw_game_info(*g, layer);
    draw_rows(layer);
    list_bar.set_position_and_draw(list_bar.get_position(), layer);
    delete_button.draw(layer);
    if (!(layer & 4)) return;
    for (uint8_t l : {uint8_t(1), uint8_t(2), uint8_t(4)}) popup.draw(l);
    if (tab == tab_save)
        for (uint8_t l : {uint8_t(1), uint8_t(2), uint8_t(4)}) input_box.draw(l);
}

void GameOpti::draw_game_info(GameFile& g, uint8_t layer) {
    const int16_t x = x1, y = y1;
    const GameFileHeader& h = g.header;
    if (layer & 2) {
        const uint32_t c = h.colour;
        view_2d.draw_quad(int16_t(x + 18), int16_t(y + 215), int16_t(x + 28), int16_t(y + 225),
                          Color().set(uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 255), nullptr, 0, 0, 0,
                          -1, -1, -1, -1, 0);
        view_2d.draw_frame(int16_t(x + 23), int16_t(y + 93), int16_t(x + 164), int16_t(y + 202), white(), 7,
                           nullptr, 0, 0, 0);
    }
    if (layer & 1) {
        if (preview)
            view_2d.draw_texture(int16_t(x + 30), int16_t(y + 100), preview, white(), 0, 0, 0, 0, 0, 127, 95);
        view_2d.draw_image(int16_t(x + 16), int16_t(y + 246), "CAMPAIGN", image_set, white());
        view_2d.draw_image(int16_t(x + 16), int16_t(y + 270), "GAMETIME", image_set, white());
        view_2d.draw_image(int16_t(x + 16), int16_t(y + 294), "SAVEDATE", image_set, white());
        view_2d.draw_image(int16_t(x + 16), int16_t(y + 318), "SAVEDATE", image_set, white());
    }
    if (!(layer & 4)) return;
    Font& f = font_verdana;
    f.draw_text_wrapped(x + 16, y + 40, x + 184, y + 88, bounded(h.description).c_str(), black());
    f.draw_text_wrapped(x + 36, y + 214, x + 188, y + 266, bounded(h.company).c_str(), black());
    const char* kind =
        h.scenario != 0 ? txt_gameop.gameop_gmoptiin_40(h.scenario) : txt_gameop.gameop_gmoptiin_41();
    f.draw_text_vcentered(x + 36, y + 246, y + 262, kind, white(), x + 188);
    // A damaged header's game time shows neither day nor time.
    const std::string day = h.has_game_time() ? DateText::date_str(h.day, 1, 0) : "";
    f.draw_text_vcentered(x + 36, y + 270, y + 286, day.c_str(), white(), x + 188);
    char time[32] = "";
    if (h.has_game_time()) format_time_of_day(h.minute, time, sizeof time);
    f.draw_text_vcentered(x + 36 + f.get_text_width(day.c_str()) + 10, y + 270, y + 286, time, white(),
                          x + 188);
    f.draw_text_vcentered(x + 36, y + 294, y + 310, bare_name(g.name), white(), x + 188);
    const uint64_t local = uint64_t(h.local_high) << 32 | h.local_low;
    char clock[32];
    DateText::time_str(clock, sizeof clock, Date::minutes_from_file_time(local), 0, 1);
    const std::string saved =
        std::string(DateText::date_str(Date::from_file_time(h.get_utc()), 0, 0)) + "  " + clock;
    f.draw_text_vcentered(x + 36, y + 318, y + 334, saved.c_str(), white(), x + 188);
}

void GameOpti::draw_rows(uint8_t layer) {
    const int32_t p = list_bar.get_position();
    const int32_t last = std::min(p + visible_rows - 1, get_row_count());
    for (int32_t r = std::max<int32_t>(p, 1); r <= last; ++r) {
        Row& row = *rows[size_t(r - 1)];
        Button& b = row.button;
        const int16_t top = int16_t(y1 + row_y1 + row_height * (r - p));
        b.move(int16_t(x1 + row_x1), top, int16_t(x1 + row_x2), int16_t(top + row_height - 1), 0);
        b.set_help_key(tab == tab_load ? "LoadFile" : row.kind == row_new_save ? "SaveNew" : "SaveFile");
        b.draw(tab == tab_load ? layer : 7);
        if (!(layer & 4)) continue;
        if (row.kind == row_new_save) {
            font_verdana.draw_text_vcentered(b.x1 + 30, b.y1, b.y2, txt_gameop.gameop_gmoptiin_32(),
                                             Color().set(255, 255, 51, 255), b.x2);
        } else if (const GameFile* g = game_file_array.get(row.game)) {
            font_verdana.draw_text_vcentered(b.x1 + 30, b.y1, b.y2, bounded(g->header.description).c_str(),
                                             white(), b.x2);
        }
    }
}

int GameOpti::draw_list_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    const ImageSet* set = game_option_menu.image_set;
    const char* suffix = bar->is_dragging()                                  ? "dn"
                         : mouse.in_area(bar->x1, bar->y1, bar->x2, bar->y2) ? "hl"
                                                                             : "up";
    const int16_t a = bar->x1, b = bar->y1, c = bar->x2, d = bar->y2;
    view_2d.draw_image(a, b, "vback_tp", set, white(), 0, 0, 0, -1, -1, -1, -1, 0, c, -1);
    view_2d.draw_image(a, int16_t(b + 5), "vback_ct", set, white(), 0, 0, 0, -1, -1, -1, -1, 0, c,
                       int16_t(d - 5));
    view_2d.draw_image(a, int16_t(d - 4), "vback_bt", set, white(), 0, 0, 0, -1, -1, -1, -1, 0, c, -1);
    const int16_t start = bar->get_thumb_start(), end = bar->get_thumb_end();
    const std::string tp = std::string("vb_tp_") + suffix, ct = std::string("vb_ct_") + suffix,
                      bt = std::string("vb_bt_") + suffix;
    if (end - start > 17) {
        view_2d.draw_image(int16_t(a - 1), start, tp.c_str(), set, white());
        view_2d.draw_image(int16_t(a - 1), int16_t(start + 9), ct.c_str(), set, white(), 0, 0, 0, -1, -1, -1,
                           -1, 0, -1, int16_t(end - 7));
        view_2d.draw_image(int16_t(a - 1), int16_t(end - 7), bt.c_str(), set, white());
        return 1;
    }
    int16_t centre = int16_t((start + end) / 2);
    if (centre - 9 < b)
        centre = int16_t(b + 9);
    else if (centre + 9 > d)
        centre = int16_t(d - 9);
    view_2d.draw_image(int16_t(a - 1), int16_t(centre - 9), tp.c_str(), set, white());
    view_2d.draw_image(int16_t(a - 1), centre, bt.c_str(), set, white());
    return 1;
}
