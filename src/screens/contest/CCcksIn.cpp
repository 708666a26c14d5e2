// The cooks screen's life: its buttons, show and hide for each round, the
// per-tick step, the message box, the owner-drawn buttons, and what the
// contest's rounds ask of the screens.
#include "screens/contest/CCcksIn.h"

#include <cmath>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/model/Actor.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookCont.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/contest/ContestScreens.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/report/ReportLook.h"
#include "screens/staff/Cust4Sel.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"

using report_look::black;
using report_look::white;

namespace {

CCMGameFrame* const (&games)[5] = cc_mini_games::all;

int16_t w() {
    return int16_t(display_mode.width);
}
int16_t h() {
    return int16_t(display_mode.height);
}

void add_cooking_time(uint32_t frame_ms) {
    cook_cont_cs_panel.cook_time += float(frame_ms);
}

}  // namespace

CCcksIn::~CCcksIn() {
    free_entrant_buttons();
}

int CCcksIn::init() {
    cs_images = &cook_cont_cs_res;
    face_images = &chef_face_small_res;
    portrait_images = &chef_portrait_res;
    cook_texture = face_texture = portrait_texture = nullptr;
    const int16_t sw = w(), sh = h();
    go_button.create_rect(int16_t((sw - 103) / 2), int16_t(sh - 60), int16_t((sw - 103) / 2 + 105),
                          int16_t(sh - 20), draw_go, 1, 0, 0, 1, 1);
    quit_button.create_rect(int16_t(sw - 50), int16_t(sh - 20), int16_t(sw - 1), int16_t(sh - 1), draw_quit,
                            1, 0, 0, 1, 1);
    quit_button.set_help_key("CCQuit");
    recipe_button.create_rect(8, 204, 40, 236, draw_side_button, 0, 0, 0, 1, 1);
    recipe_button.set_help_key("CCRecipe");
    recipe_button.set_user_value(0);
    ingredient_button.create_rect(8, 256, 40, 288, draw_side_button, 0, 0, 0, 1, 1);
    ingredient_button.set_tooltip(txt_new.new_cccksin_1(), txt_new.new_cccksin_2());
    ingredient_button.set_user_value(1);
    left_arrow.create(55, 214, cs_images, "ArLeUp", "ArLeDn", "ArLeHl", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    left_arrow.set_help_key("ccScLeft");
    right_arrow.create(75, 214, cs_images, "ArRiUp", "ArRiDn", "ArRiHl", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    right_arrow.set_help_key("ccScRigh");
    minigame_button.create(int16_t(sw - 45), 388, cs_images, "minig_up", "minig_dn", "minig_hl", "minig_ds",
                           1, 0, 0, 1, 1, 0, 0, 0);
    const int16_t yb = box_button_y(box_none);
    ok_button.create(int16_t((sw - box_width) / 2 + 245), yb, cs_images, "OKU", "okD", "OKH", nullptr, 1, 0,
                     0, 1, 0, 0, 0, 0);
    cancel_button.create(int16_t((sw - box_width) / 2 + 275), yb, cs_images, "cancelU", "cancelD", "cancelH",
                         nullptr, 1, 0, 0, 1, 0, 0, 0, 0);
    pick_scroll_bar.init(int16_t(sw - 20), 194, int16_t(sw - 10), 354, pick_rows, draw_pick_scroll_bar, 0, 1,
                         1);
    pick_scroll_bar.set_range(1, 1, 1);
    hide_time = 0;
    cook_time = 0;
    free_entrant_buttons();
    preview.init(camera_pitch, camera_distance);
    preview.set_viewport(preview_x1, preview_y1, preview_x2, preview_y2);
    CameraSetting c = preview.get_camera();
    c.target = {0, 0, camera_z};
    c.heading = 0;
    preview.set_camera(c);
    dish_actor = plate_actor = nullptr;
    dish_number = plate_number = 0;
    preview_ready = 1;
    contest_screens::install();
    UnitPlayer::cooking_time_hook = add_cooking_time;
    return 1;
}

int CCcksIn::deinit() {
    if (preview_ready) clear_preview();
    preview.deinit();
    preview_ready = 0;
    empty_lists();
    cs_images = face_images = portrait_images = nullptr;
    release_textures();
    for (Button* b : {&go_button, &quit_button, &recipe_button, &ingredient_button, &left_arrow, &right_arrow,
                      &minigame_button, &ok_button, &cancel_button})
        b->deinit();
    pick_scroll_bar.deinit();
    free_entrant_buttons();
    contest_screens::remove();
    if (UnitPlayer::cooking_time_hook == add_cooking_time) UnitPlayer::cooking_time_hook = nullptr;
    return 1;
}

void CCcksIn::release_textures() {
    for (Texture** t : {&cook_texture, &face_texture, &portrait_texture}) release(*t);
}

void CCcksIn::free_entrant_buttons() {
    for (auto& b : entrant_buttons) b->deinit();
    entrant_buttons.clear();
}

void CCcksIn::create_entrant_buttons() {
    free_entrant_buttons();
    CookCont* cc = get_contest_of_place();
    const int count = cc ? cc->get_competitor_count() : 0;
    for (int n = count; n >= 1; --n) {
        auto b = std::make_unique<Button>();
        const int16_t x = int16_t(w() - 40 - 40 * (count - n));
        b->create_rect(x, 385, int16_t(x + 32), 417, draw_entrant, 0, 0, 0, 1, 1);
        b->set_help_key("CCIngred");
        b->set_user_value(n);
        entrant_buttons.push_back(std::move(b));
    }
}

void CCcksIn::empty_lists() {
    pick_list.clear();
    recipe_list.clear();
}

// -- Show, hide, process --

void CCcksIn::show() {
    Screen::show();
    box_kind = box_none;
    minigame_points = 0;
    last_minigame = 0;
    ok_button.hide();
    cancel_button.hide();
    create_entrant_buttons();
    CookCont* cc = get_contest_of_place();
    if (cc) cc->selected_entrant = 1;
    for (auto& b : entrant_buttons) {
        if (cc && b->get_user_value() == cc->selected_entrant)
            b->set_down();
        else
            b->set_up();
    }
    UnitChef* chef = cc ? cc->get_competitor_staff(cc->selected_entrant) : nullptr;
    build_pick_list(chef ? int16_t(chef->unit_number) : 0);
    build_recipe_list();
    recipe_index = 0;
    setup_preview_lights();
    if (live_recipe()) build_plate_preview(live_recipe_record());
}

void CCcksIn::hide() {
    Panel::hide();
    hide_time = sys.now;
    clear_preview();
    free_entrant_buttons();
    empty_lists();
    place_view.camera_follow_unit(0, CookCont::follow_distance, CookCont::follow_pitch);
}

void CCcksIn::process() {
    Screen::process();
    if (!is_shown()) {
        if (release_due(is_shown(), hide_time)) release_textures();
    } else if (live_recipe()) {
        // Shown once: a show clears the drawn mark the button's clicks need.
        if (!go_button.is_visible()) go_button.show();
    } else {
        go_button.hide();
    }
    if (dish_actor && plate_actor) {
        const float r = dish_actor->get_rotation_z() - dish_turn;
        dish_actor->set_rotation_z(r);
        plate_actor->set_rotation_z(r);
        touch_preview_models();
    }
    if (recipe_menu_interface.get_flag())
        recipe_button.set_down();
    else
        recipe_button.set_up();
    if (chef_assignment_panel.is_shown())
        ingredient_button.set_down();
    else
        ingredient_button.set_up();
}

// -- The contest --

CookCont* CCcksIn::get_contest_of_place() {
    Place* place = place_view.get_place();
    return place ? &place->cook_cont : nullptr;
}

const CookContDef* CCcksIn::get_contest_def() {
    CookCont* cc = get_contest_of_place();
    return cc ? cc->get_def() : nullptr;
}

bool CCcksIn::is_minigame_shown() {
    for (const CCMGameFrame* g : games)
        if (g->is_shown()) return true;
    return false;
}

int CCcksIn::offered_games() {
    return game.scenario >= fourth_game_scenario ? 4 : 3;
}

bool CCcksIn::are_minigames_used_up() {
    for (int i = 0; i < offered_games(); ++i)
        if (games[i]->play_count < plays_per_game) return false;
    return true;
}

int CCcksIn::choose_minigame() const {
    const int n = offered_games();
    int g = misc.random_range(1, n);
    if (g != last_minigame) return g;
    bool other_left = false;
    for (int j = 1; j <= n; ++j)
        if (j != g && games[j - 1]->play_count < plays_per_game) other_left = true;
    if (!other_left) return g;
    while (g == last_minigame || games[g - 1]->play_count >= plays_per_game) g = misc.random_range(1, n);
    return g;
}

int16_t CCcksIn::live_recipe() {
    CookCont* cc = get_contest_of_place();
    const int16_t r = cc ? cc->chosen_recipe : 0;
    return r >= 1 && r <= recipe_array.size() && !recipe_array.is_deleted(r) ? r : 0;
}

int16_t CCcksIn::live_recipe_record() {
    const int16_t r = live_recipe();
    return r ? recipe_array.get(r)->record : 0;
}

// -- The message box --

int CCcksIn::box_height(int kind) {
    return kind == box_time_up ? time_up_box_height : quit_box_height;
}

int16_t CCcksIn::box_button_y(int kind) {
    const int bh = box_height(kind);
    return int16_t((h() - bh) / 2 + bh - 45);
}

void CCcksIn::show_message_box(int kind) {
    box_kind = int8_t(kind);
    const int16_t x = int16_t((w() - box_width) / 2), y = box_button_y(kind);
    if (kind == box_quit) {
        ok_button.move(int16_t(x + 245), y, -1, -1, 0);
        ok_button.show();
        cancel_button.move(int16_t(x + 275), y, -1, -1, 0);
        cancel_button.show();
    } else if (kind == box_time_up) {
        ok_button.move(int16_t(x + 275), y, -1, -1, 0);
        ok_button.show();
        cancel_button.hide();
    }
}

void CCcksIn::draw_message_box(uint8_t layer) {
    if (!is_shown() || box_kind == box_none) return;
    const int bh = box_height(box_kind);
    const int16_t x = int16_t((w() - box_width) / 2), t = int16_t((h() - bh) / 2), b = int16_t(t + bh);
    if (layer & 1) {
        view_2d.draw_nine_part_frame(x, t, int16_t(x + box_width), int16_t(b - 50), "top", cs_images, white);
        view_2d.draw_image(x, int16_t(b - 49), "panel_10", cs_images, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                           int16_t(b - 24));
        view_2d.draw_image(int16_t(x + 16), int16_t(b - 49), "panel_11", cs_images, white, 0, 0, 0, -1, -1,
                           -1, -1, 0, int16_t(x + 296), int16_t(b - 24));
        view_2d.draw_image(int16_t(x + 297), int16_t(b - 49), "panel_12", cs_images, white, 0, 0, 0, -1, -1,
                           -1, -1, 0, -1, int16_t(b - 24));
        view_2d.draw_image(x, int16_t(b - 24), "panel_13", cs_images, white);
        view_2d.draw_image(int16_t(x + 16), int16_t(b - 24), "panel_14", cs_images, white, 0, 0, 0, -1, -1,
                           -1, -1, 0, int16_t(x + 296));
        view_2d.draw_image(int16_t(x + 297), int16_t(b - 24), "panel_15", cs_images, white);
    }
    if (layer & 4) {
        if (box_kind == box_quit) {
            font_verdana.draw_text_box(x + 15, t + 20, x + 300, b - 60, txt_ckcont.ckcont_cccksin_16(), black,
                                       0, 0, 1, 2, 0, 1.0f, 1.0f, 2);
        } else {
            font_verdana.draw_text_box(x + 15, t + 20, x + 300, t + 100, txt_ckcont.ckcont_minigame_8(),
                                       black, 0, 0, 1, 2, 0, 1.0f, 1.0f, 2);
            font_verdana.draw_text_box(x + 15, t + 101, x + 300, b - 60, txt_ckcont.ckcont_minigame_9(),
                                       black, 0, 0, 1, 2, 0, 1.0f, 1.0f, 2);
        }
    }
    ok_button.draw(layer);
    cancel_button.draw(layer);
}

// -- Owner-drawn buttons --

int CCcksIn::draw_go(Button* b, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const ImageSet* set = cook_cont_cs_panel.cs_images;
    const int bob = live_recipe() ? int(Misc::round(std::cos(float(Misc::get_time()) / 100.0f) * 3.0f)) : 0;
    view_2d.draw_image(b->x1, int16_t(b->y1 + bob + 2), "go", set, white);
    const char* label = b->is_down() ? "goD" : mouse.in_area(b->x1, b->y1, b->x2, b->y2) ? "goH" : "goU";
    view_2d.draw_image(int16_t(b->x1 + 66), b->y1, label, set, white);
    return 1;
}

int CCcksIn::draw_quit(Button* b, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const ImageSet* set = cook_cont_cs_panel.cs_images;
    view_2d.draw_image(b->x1, int16_t(b->y1 + 3), "quit", set, white);
    const char* label = b->is_down()                                ? "quitD"
                        : mouse.in_area(b->x1, b->y1, b->x2, b->y2) ? "quitH"
                                                                    : "quitU";
    view_2d.draw_image(int16_t(b->x1 + 30), b->y1, label, set, white);
    return 1;
}

int CCcksIn::draw_side_button(Button* b, uint8_t layer) {
    if (!(layer & 1)) return 1;
    const ImageSet* set = cook_cont_cs_panel.cs_images;
    const int16_t d = b->is_down() ? 1 : 0;
    view_2d.draw_image(b->x1, b->y1, "picbox", set, white);
    view_2d.draw_image(b->x1, int16_t(b->y1 + d), b->get_user_value() == 0 ? "recipe" : "ingred", set, white);
    view_2d.draw_image(int16_t(b->x1 + 25), int16_t(b->y1 + d - 2), b->is_down() ? "arrR" : "arrL", set,
                       white);
    return 1;
}

int CCcksIn::draw_entrant(Button* b, uint8_t layer) {
    if (!(layer & 1)) return 0;
    CookCont* cc = get_contest_of_place();
    UnitChef* chef = cc ? cc->get_competitor_staff(b->get_user_value()) : nullptr;
    char name[32];
    if (chef && Cust4Sel::portrait_name(*chef, name, sizeof name))
        view_2d.draw_image(b->x1, b->y1, name, cook_cont_cs_panel.face_images, white);
    if (b->is_down()) {
        const int s = int(Misc::round(std::sin(float(Misc::get_time()) / 80.0f) * 3.0f));
        view_2d.draw_image(int16_t(b->x1 + s - 10), int16_t(b->y1 + s - 10), "arrRD",
                           cook_cont_cs_panel.cs_images, white);
    }
    return 1;
}
