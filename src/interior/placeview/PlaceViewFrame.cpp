// The place view's frame: the input chain, the tick's processing, the
// actors before drawing and the drawing passes.
#include <initializer_list>
#include <vector>

#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Help.h"
#include "ui/PopUpWin.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/Curve.h"
#include "view/CurveArray.h"
#include "view/LetterboxOverlay.h"
#include "view/editor/CityEditMenu.h"

namespace {

constexpr int key_esc = 27;
// The item type that is never drawn.
constexpr int16_t hidden_item_type = 108;
// Layers of the 2D passes: pictures, lines and rectangles, texts.
constexpr uint8_t pass_layers[] = {1, 2, 4};

// What the sound manager asks of the place view.
class PlaceSoundView : public SoundView {
  public:
    bool has_world() const override { return place_view.get_place() != nullptr; }
    bool get_camera(SoundCamera* camera, float* near_distance) const override {
        return place_view.get_sound_camera(camera, near_distance);
    }
    bool is_contest_active() const override { return Place::is_contest_active(place_view.get_main_place()); }
};

bool esc_pressed() {
    return mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == key_esc;
}

// Pass A: the screens over the hall, whose own 3D views follow them.
void draw_pass_a(uint8_t layer) {
    for (Panel* p : std::initializer_list<Panel*>{&cinematics_panel, &buy_ingredients_panel,
                                                  &cook_cont_reg_panel, &cook_cont_cs_panel,
                                                  &cook_cont_score_broad, &cook_cont_win_lose_panel})
        p->draw(layer);
}

// The recipe book opens over the cooks screen and the buy-ingredients
// panel: it has a batch of its own after their 3D views, under its own.
void draw_book_pass(uint8_t layer) {
    recipe_menu_interface.draw(layer);
}

// Over the book: the mini-games, opened while it may lie open, and the menu.
void draw_pass_a_top(uint8_t layer) {
    for (Panel* p :
         std::initializer_list<Panel*>{&cc_mini_game1_panel, &cc_mini_game2_panel, &cc_mini_game3_panel,
                                       &cc_mini_game4_panel, &cc_mini_game5_panel, &option_menu})
        p->draw(layer);
}

void draw_pass_b(uint8_t layer) {
    // Over the registration's turntable, drawn just before.
    cook_cont_reg_panel.draw_step2_skills(layer);
    recipe_menu_interface.draw_top(layer);
    chef_assignment_panel.draw(layer);
    rt_popup_window.draw(layer);
    second_popup_window.draw(layer);
    cook_cont_reg_panel.draw_refusal_box(layer);
    for (CCMGameFrame* g : std::initializer_list<CCMGameFrame*>{&cc_mini_game1_panel, &cc_mini_game2_panel,
                                                                &cc_mini_game3_panel, &cc_mini_game4_panel,
                                                                &cc_mini_game5_panel})
        g->draw_result_box(layer);
    game_option_menu.draw(layer);
    option_menu.draw_top(layer);
}

void draw_pass_c(uint8_t layer) {
    dialog_system.draw(layer);
    cook_cont_cs_panel.draw_message_box(layer);
}

void draw_pass_d(uint8_t layer) {
    tutorial_panel.draw(layer);
}

}  // namespace

// The screens offered the frame's input, in their order; each only while no
// earlier one took it.
Panel* PlaceView::input_screens[input_screen_count] = {
    &tutorial_panel,           &game_option_menu,      &option_menu,
    &cook_cont_reg_panel,      &cook_cont_cs_panel,    &cook_cont_score_broad,
    &cook_cont_win_lose_panel, &cc_mini_game1_panel,   &cc_mini_game2_panel,
    &cc_mini_game3_panel,      &cc_mini_game4_panel,   &cc_mini_game5_panel,
    &recipe_menu_interface,    &buy_ingredients_panel, &chef_assignment_panel,
};

void PlaceView::detect() {
    if (leave_pending) {
        leave_pending = 0;
        close_place();
        return;
    }
    update_camera();
    step_curve_flight();
    const bool following = camera_follow_unit(followed_unit_id, follow_distance, get_camera_setting().pitch);
    if (present_hold > 0) return;
    if (input_enabled && !flying) {
        process_mouse_rotate();
        if (!following) {
            process_mouse_zoom();
            process_mouse_scroll(false);
        }
    }
    if (rt_popup_window.is_open()) {
        rt_popup_window.detect();
        return;
    }
    // The editor's host first: nothing in the game.
    bool taken = place_edit_menu.detect();
    if (!taken)
        for (Panel* p : input_screens)
            if (p->detect(0)) {
                taken = true;
                break;
            }
    if (!taken && dialog_system.get_dialog_count() > 0) taken = dialog_system.detect(false);
    if (taken || !esc_pressed()) return;
    if (game_option_menu.is_shown()) {
        game_option_menu.restore_options();
        game_option_menu.hide();
    } else if (!option_menu.is_shown()) {
        option_menu.prepare();
        option_menu.show();
    } else {
        option_menu.hide();
    }
    // The handlers of the editor's modes do nothing.
}

void PlaceView::step_curve_flight() {
    if (!flying) return;
    const Curve* curve = curve_array.get(flight.curve_id);
    if (!curve) {
        flying = false;
        return;
    }
    const uint32_t elapsed = sys.now - flight.start;
    float t = float(elapsed) / float(flight.duration);
    if (t >= 1) t = 1;
    const bool reverse = flight.play_mode == flight_reverse;
    const Vector3 eye = curve->point_at(reverse ? 1 - t : t);
    Vector3 target = eye;
    if (flight.play_mode == flight_item) {
        const Item* item = item_array.get(flight.look_at);
        const Actor* actor = item ? actor_list.get(item->actor_id) : nullptr;
        if (actor) target = actor->get_position();
    } else if (flight.play_mode == flight_unit) {
        if (Unit* unit = unit_array.get(int16_t(flight.look_at))) unit_camera_point(*unit, 0, &target);
    } else {
        Vector3 along = curve->tangent_at(reverse ? 1 - t : t);
        if (reverse) along = {-along.x, -along.y, -along.z};
        target = {eye.x + along.x, eye.y + along.y, eye.z + along.z};
    }
    if (target.x == eye.x && target.y == eye.y && target.z == eye.z) target.x += 1;
    camera_look_from(target, eye, 0, 0, 0);
    if (t >= 1) flying = false;
}

bool PlaceView::script_move_camera(int16_t curve_id, int32_t duration, int32_t look_at, int32_t a4,
                                   const char* play_mode, int32_t a6) {
    static constexpr const char* modes[] = {"normal", "reverse", "item", "unit"};
    uint8_t m = 0;
    for (int i = 0; i < 4; ++i)
        if (play_mode && std::string_view(play_mode) == modes[i]) m = uint8_t(i + 1);
    if (!m || !curve_array.get(curve_id)) return false;
    flight.curve_id = curve_id;
    flight.play_mode = m;
    flight.start = sys.now;
    flight.duration = duration < 1 ? 1 : duration;
    flight.look_at = look_at;
    flight.a4 = a4;
    flight.a6 = a6;
    flying = true;
    step_curve_flight();
    return true;
}

void PlaceView::process() {
    Place* main = get_main_place();
    if (!main) return;
    main->process_script();
    // Only the place's script takes the player back to the city: a visit
    // whose named script cannot be read or compiled ends here, as the
    // script would end it.
    if (main->get_script_name()[0] && !main->has_script()) {
        close_place();
        return;
    }
    if (Place* shown = get_place(); shown && shown != main) shown->process_script();
    if (Place::is_contest_active(main)) main->cook_cont.process();
    Floor* floor = get_floor();
    if (!floor) return;
    // A unit's frame may change the list; the frame's units are those listed at its start.
    std::vector<int16_t> ids;
    for (int n = 1; n <= floor->get_unit_count(); ++n) ids.push_back(floor->get_unit_id(n));
    for (const int16_t id : ids)
        if (Unit* u = unit_array.get(id)) u->process_frame();
    for (const int16_t id : ids) {
        const Unit* u = unit_array.get(id);
        if (!u || !u->is_marked()) continue;
        if (const int n = floor->find_unit(id)) floor->remove_unit(n);
    }
    for (int n = 1; n <= floor->get_item_count(); ++n)
        if (Item* item = item_array.get(floor->get_item(n)))
            if (ItemDoor* door = item->as_door())
                door->update_animation(actor_list.get(item->actor_id), sys.game_time);
}

void PlaceView::make_decor_actor(Decor* decor) {
    if (!decor || !decor->info) return;
    if (const Actor* a = actor_list.get(decor->actor_id); a && a->get_owner() == decor) return;
    decor->actor_id = 0;
    Scene* scene = get_scene();
    ActorDef* model = decor->info->get_model();
    if (!scene || !model || !model->is_loaded()) return;
    const int number = actor_list.add(model, decor->info->share_mesh && decor->get_texture_count() == 0);
    Actor* actor = actor_list.get(number);
    actor->set_owner(Decor::actor_kind, decor);
    pose_decor_actor(actor, *decor);
    add_to_sector(actor, get_room_sector(0));
    decor->actor_id = number;
}

void PlaceView::pre_render() {
    Floor* floor = get_floor();
    Place* place = get_place();
    if (floor && place && place->get_scene()) {
        for (int n = 1; n <= floor->get_item_count(); ++n) {
            Item* item = item_array.get(floor->get_item(n));
            if (item && item->item_type != hidden_item_type) create_item_actors(item);
        }
        for (int n = 1; n <= floor->get_unit_count(); ++n)
            if (Unit* unit = floor->get_unit(n)) {
                create_unit_actors(unit);
                play_special_character_animation(*unit);
            }
        for (int n = 1; n <= place->get_decor_count(); ++n) make_decor_actor(place->get_decor(n));
        update_item_sounds();
        // The cell grid over the floor, made again each frame on the frame's
        // temporary mesh.
        if (grid_shown)
            if (Plane* plane = get_overlay_plane()) set_grid_texture(*floor, *plane);
    }
    if (View3D* v = get_view(); v->can_render()) v->update_render_order();
}

void PlaceView::render() {
    View3D* v = get_view();
    if (v->can_render()) v->render();
    if (Scene* scene = get_scene()) scene->free_temp_plane();
    draw_brightness_overlay(settings.brightness);
    for (uint8_t layer : pass_layers) draw_pass_a(layer);
    flush_2d();
    for (Screen* s :
         std::initializer_list<Screen*>{&cook_cont_cs_panel, &cook_cont_reg_panel, &buy_ingredients_panel})
        s->render_view();
    for (uint8_t layer : pass_layers) draw_book_pass(layer);
    flush_2d();
    recipe_menu_interface.render_view();
    for (uint8_t layer : pass_layers) draw_pass_a_top(layer);
    for (uint8_t layer : pass_layers) {
        draw_pass_b(layer);
        place_edit_menu.draw(layer);
    }
    flush_2d();
    recipe_menu_interface.render_ingredient_view();
    chef_assignment_panel.render_view();
    for (uint8_t layer : pass_layers) draw_pass_c(layer);
    for (uint8_t layer : pass_layers) draw_pass_d(layer);
    help.draw(7);
    flush_2d();
    sound_man.update_sound_placeview(PlaceSoundView());
}
