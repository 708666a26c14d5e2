// The place view's life cycle: init and deinit, entering and leaving the
// view, which place it shows, closing it, and the base view's slots.
#include "interior/placeview/PlaceView.h"

#include <strings.h>

#include <initializer_list>

#include "city/decor/Decor.h"
#include "engine/model/Actor.h"
#include "engine/model/AnimDef.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "game/characters/AnimationRes.h"
#include "game/tables/CameraConstants.h"
#include "interior/FloorArray.h"
#include "interior/InteriorHooks.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "screens/contest/Contest.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "script/DialogSystem.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/LetterboxOverlay.h"

PlaceView place_view;

namespace {

// Unlike std::clamp, defined when the limits cross.
float clamp_to(float x, float lo, float hi) {
    return x < lo ? lo : x > hi ? hi : x;
}

// What the interior model asks of the place view while it is shown.
class PlaceInteriorHooks : public InteriorHooks {
  public:
    void refresh_views(int flags) override {
        if (flags & 1) place_view.refresh_view_data(1);
    }
    void drop_actor(int32_t actor) override { place_view.clear_actor_link(actor); }
    void drop_owned_actor(int32_t actor, const void* owner) override {
        place_view.clear_owned_actor_link(actor, owner);
    }
    bool actor_is_live(int32_t actor) override { return BaseView::actor_list.get(actor) != nullptr; }
};

PlaceInteriorHooks place_interior_hooks;

// The default look at a place: over its grid's centre from the south.
constexpr float default_pitch = 0.7f;
constexpr float default_distance = 900.0f;

}  // namespace

PlaceView::PlaceView() : BaseView(&main_view) {}

void PlaceView::init() {
    camera.init();
    load_city_clip_values();
    mode.set(0);
    grid_shown = 0;
    input_enabled = 1;
    leave_pending = 0;
    flying = false;
    camera_stored = false;
    edit = PlaceEditMembers{};
    set_place_edit_members(&edit);
}

void PlaceView::deinit() {
    set_place_edit_members(nullptr);
    character_animations.clear();
    flying = false;
    main_floor_id = shown_floor_id = 0;
}

Place* PlaceView::place_of(int16_t floor) const {
    Floor* f = floor ? floor_array.get(floor) : nullptr;
    return f ? f->as_place() : nullptr;
}

Place* PlaceView::get_place() const {
    return place_of(shown_floor_id);
}

Place* PlaceView::get_main_place() const {
    return place_of(main_floor_id);
}

Floor* PlaceView::get_floor() const {
    return shown_floor_id ? floor_array.get(shown_floor_id) : nullptr;
}

Scene* PlaceView::get_scene() {
    Place* place = get_place();
    return place ? place->get_scene() : nullptr;
}

SceneSector* PlaceView::get_room_sector(int16_t) {
    Scene* scene = get_scene();
    return scene ? scene->get_sector(1) : nullptr;
}

bool PlaceView::is_camera_moving() const {
    return flying || BaseView::is_camera_moving();
}

namespace {

bool place_key_is(const Place* place, const char* key) {
    if (!place || place->name_record < 1 || place->name_record > place_name_res.count()) return false;
    return strcasecmp(place_name_res.get(place->name_record)->key, key) == 0;
}

}  // namespace

bool PlaceView::is_intro_scene() const {
    return place_key_is(get_place(), "Intro");
}

bool PlaceView::is_ending_scene() const {
    return place_key_is(get_place(), "Ending");
}

void PlaceView::limit_camera_setting(CameraSetting& s) {
    const CameraLimitValues& v = camera_limit_values;
    s.projection_kind = 0;
    s.lens = v.perspective;
    s.scale = v.perspective;
    s.roll = 0;
    s.pitch = clamp_to(s.pitch, v.min_pitch[0], v.max_pitch[0]);
    if (!followed_unit_id) s.distance = clamp_to(s.distance, v.min_distance[0], v.max_distance[0]);
    if (const Floor* floor = get_floor()) {
        s.target.x = clamp_to(s.target.x, 0, float(floor->get_width()) * 16);
        s.target.y = clamp_to(s.target.y, 0, float(floor->get_height()) * 16);
    }
}

void PlaceView::set_default_camera(const Place& place) {
    CameraSetting s;
    s.target = {float(place.get_width()) * 8, float(place.get_height()) * 8, 0};
    s.heading = 0;
    s.pitch = default_pitch;
    s.distance = default_distance;
    limit_camera_setting(s);
    camera.end_transition();
    set_camera_setting(s);
}

void PlaceView::enter() {
    present_hold = 2;
    option_menu.use_place_view_layout();
    option_menu.forbid_save();
    // The city view's hooks come back when the place view is left.
    if (&interior_hooks::get() != &place_interior_hooks) hooks_before = &interior_hooks::get();
    interior_hooks::install(&place_interior_hooks);
    // The views share the main view's camera: the city's comes back on leave.
    if (!holds_camera_before) {
        camera_before = get_camera_setting();
        holds_camera_before = true;
    }
    mode.set(0);
    Place* place = get_place();
    if (!place) {
        leave_pending = 1;
        return;
    }
    get_view()->set_scene(place->create_scene());
    get_view()->set_near_far(city_clip_values.near_clip, city_clip_values.far_clip,
                             city_clip_values.far_clip);
    if (camera_stored) {
        CameraOrbit orbit;
        orbit.eye = stored_eye;
        orbit.target = stored_target;
        CameraSetting s;
        orbit.get_setting(&s);
        limit_camera_setting(s);
        camera.end_transition();
        set_camera_setting(s);
    } else {
        set_default_camera(*place);
    }
    Place* main = get_main_place();
    const bool contest = Place::is_contest_active(main ? main : place);
    mode.set(contest ? PlaceViewMode::contest : 0);
    // The place's music, except in the story scenes and during a contest
    // (their scripts and the contest choose their own).
    if (!is_intro_scene() && !is_ending_scene() && !contest) {
        sys.get_hooks()->play_music_event(5);
        last_music_time = sys.now;
    }
}

void PlaceView::play_special_character_animation(Unit& unit) {
    if (unit.get_story_character_id() == 0) return;
    const Actor* body = actor_list.get(unit.actor_id);
    AnimDef* def = body && body->get_owner() == &unit ? body->get_anim() : nullptr;
    if (!def) return;
    for (const std::string& name : character_animations)
        if (strcasecmp(name.c_str(), def->get_name()) == 0) return;
    character_animations.emplace_back(def->get_name());
    game.play_animation(Game::animation_list_kind, def);
}

void PlaceView::stop_special_character_animations() {
    for (const std::string& name : character_animations)
        if (AnimDef* def = animation_res.find_animation(name.c_str(), nullptr, nullptr))
            game.stop_animation(Game::animation_list_kind, def, false);
    character_animations.clear();
}

void PlaceView::leave() {
    CameraOrbit orbit;
    orbit.set_from_setting(get_camera_setting());
    stored_eye = orbit.eye;
    stored_target = orbit.target;
    camera_stored = true;
    if (holds_camera_before) {
        camera.end_transition();
        set_camera_setting(camera_before);
        holds_camera_before = false;
    }
    flying = false;
    followed_unit_id = 0;
    drop_actors();
    option_menu.use_city_view_layout();
    option_menu.allow_save();
    if (&interior_hooks::get() == &place_interior_hooks) interior_hooks::install(hooks_before);
    hooks_before = nullptr;
}

void PlaceView::drop_item_actors(Item* item, const void* holder) {
    if (!item) return;
    clear_owned_actor_link(item->effect_actor_id, item);
    clear_owned_actor_link(item->actor2_id, item);
    clear_owned_actor_link(item->actor_id, holder ? holder : item);
}

void PlaceView::drop_actors() {
    Floor* floor = get_floor();
    if (!floor) return;
    for (int n = 1; n <= floor->get_item_count(); ++n)
        drop_item_actors(item_array.get(floor->get_item(n)), nullptr);
    for (int n = 1; n <= floor->get_unit_count(); ++n)
        if (Unit* unit = floor->get_unit(n)) {
            for (const bool left : {true, false})
                for (int i = 0; i < Unit::carried_slots; ++i)
                    drop_item_actors(item_array.get(unit->get_group(left)[i].item_id), unit);
            if (unit->actor2_id) clear_actor_link(unit->actor2_id);
            if (unit->actor_id) clear_actor_link(unit->actor_id);
        }
    if (Place* place = floor->as_place())
        for (int n = 1; n <= place->get_decor_count(); ++n)
            if (Decor* decor = place->get_decor(n); decor && decor->actor_id)
                clear_actor_link(decor->actor_id);
}

void PlaceView::open_place(int16_t floor_id) {
    Place* place = place_of(floor_id);
    main_floor_id = shown_floor_id = place ? floor_id : 0;
    flying = false;
    camera_stored = false;
    if (!place) return;
    place->create_scene();
    mode.set(Place::is_contest_active(place) ? PlaceViewMode::contest : 0);
}

void PlaceView::open_place_by_name(const char* name) {
    if (!name) return;
    if (const Place* place = Place::find_by_name_record(int16_t(place_name_res.find_name(name))))
        open_place(place->id);
}

void PlaceView::close_place() {
    const bool ending = is_ending_scene();
    close_contest_screens();
    sys.set_view_mode(view_modes::city, true);
    if (ending) {
        main_menu.hide();
        credits_screen.show();
    }
}

void PlaceView::close_contest_screens() {
    for (Screen* s : std::initializer_list<Screen*>{
             &cook_cont_reg_panel, &cook_cont_cs_panel, &cook_cont_score_broad, &cook_cont_win_lose_panel,
             &cc_mini_game1_panel, &cc_mini_game2_panel, &cc_mini_game3_panel, &cc_mini_game4_panel,
             &cc_mini_game5_panel, &buy_ingredients_panel})
        s->hide();
    cinematics_panel.stop();
    dialog_system.clear();
    rt_popup_window.close();
    second_popup_window.close();
}

void PlaceView::clear_place() {
    drop_actors();
    if (Place* place = get_place()) place->clear();
}

void PlaceView::refresh_view_data(int flags) {
    if (!(flags & 1)) return;
    // The item actors are placed again by the next pre-render.
    if (Floor* floor = get_floor())
        for (int n = 1; n <= floor->get_item_count(); ++n)
            if (Item* item = item_array.get(floor->get_item(n))) item->placed = 0;
}
