// The place view: the second 3D view beside the city view. It shows one
// place (an arena or a story scene), runs its script, people, doors and
// cooking contest each tick, draws the contest and story screens over it and
// hands them the frame's input. Scripts build the place through its script
// services (PlaceViewScript.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math3D.h"
#include "view/BaseView.h"
#include "view/editor/EditorSettings.h"

class InteriorHooks;
class Item;
class Panel;
class Place;
class Scene;
class SceneSector;
class Unit;

// The place view's mode byte: 2 the cooking-contest arena, 6-11 unit
// placing and 19, 20 curves in the editor (their handlers do nothing).
class PlaceViewMode {
  public:
    static constexpr uint8_t contest = 2;
    uint8_t get() const { return value; }
    bool is_contest() const { return value == contest; }
    void set(uint8_t mode) { value = mode; }

  private:
    uint8_t value = 0;
};

class PlaceView : public BaseView {
  public:
    // Play modes of a camera flight along a curve.
    enum FlightMode : uint8_t { flight_normal = 1, flight_reverse = 2, flight_item = 3, flight_unit = 4 };
    // The cells of a sub-place.
    static constexpr int16_t sub_place_size = 50;

    // It draws through the engine's main view, as the city view does.
    PlaceView();

    // ---- The base view's slots ----
    Scene* get_scene() override;
    Floor* get_floor() const override;
    // The scene's single sector; null when it has none (actors go to the scene).
    SceneSector* get_room_sector(int16_t room_id) override;
    // Pitch and distance within the restaurant limits of "MOUSELIM", the
    // target within the place's grid.
    void limit_camera_setting(CameraSetting& setting) override;

    // ---- Life cycle (PlaceView.cpp) ----
    // The camera, the game clip planes ("CITYV_3D"), the editor defaults and
    // the interior hooks.
    void init();
    void deinit();
    // Holds the next two presents and forbids saving; with a place to show,
    // its scene, the stored or a default camera, mode 2 for an active contest
    // and the place's music. With none, the next detect leaves again.
    void enter();
    // Keeps the camera, stops following, drops the shown floor's actors and
    // allows saving again.
    void leave();
    // Shows that place (its main and shown floor); the view mode stays.
    void open_place(int16_t floor_id);
    // The first place of that place-name key among the cities' place
    // buildings, both searched from the last; nothing when none.
    void open_place_by_name(const char* name);
    // Back to the city view, closing the contest screens; after the ending
    // scene the credits follow.
    void close_place();
    void close_contest_screens();
    // Drops the shown place's actors and empties it (cells and areas stay).
    void clear_place();
    // Flag 1: the item actors and the grid overlay are made again.
    void refresh_view_data(int flags);
    // The view's mode byte (2 the contest arena; the editor's modes need
    // nothing prepared, their handlers do nothing).
    void set_mode(uint8_t new_mode) { mode.set(new_mode); }

    // The shown floor as a place, the main place; null when none.
    Place* get_place() const;
    Place* get_main_place() const;
    // The shown place's place-name key is "Intro", respectively "Ending"
    // (case ignored).
    bool is_intro_scene() const;
    bool is_ending_scene() const;
    // A curve flight or a camera transition runs.
    bool is_camera_moving() const;
    // Keeps the animation of a story character shown here in the game's
    // list of playing animations, once for each definition, until stopped.
    void play_special_character_animation(Unit& unit);
    // Stops every animation the view started for story characters; the
    // animation table releases them once they are no longer used. The city
    // view calls it when it is left.
    void stop_special_character_animations();

    // ---- Per frame (PlaceViewFrame.cpp) ----
    // The screens offered the frame's input, in their order; each only while
    // no earlier one took it.
    static constexpr int input_screen_count = 15;
    static Panel* input_screens[input_screen_count];
    void detect();
    void process();
    void pre_render();
    void render();

    // ---- Script services (PlaceViewScript.cpp); they act on the shown place ----
    // SCRIPT\RPG\ + name as a floor map; a missing file changes nothing.
    void script_load_floor_map(const char* name);
    void set_cell_kind_by_name(int x1, int y1, int x2, int y2, const char* kind_name);
    // Kind 0-12 of a cell-kind name (case ignored), 0 for another name.
    static uint8_t find_cell_kind(const char* name);
    // Facing 0, 2, 4, 6 of the letters N, E, S, W; -1 for anything else.
    static int facing_of_letter(const char* letter);
    int32_t script_add_item(const char* item_name, const char* facing_letter, int x, int y);
    // A member of a placed set takes its whole set with it.
    void script_delete_item(int32_t item_id);
    int32_t script_add_item_set(const char* set_name, const char* facing_letter, int x, int y);
    void script_delete_item_set(int32_t placed_id);
    int16_t script_add_unit(const char* class_name, const char* head_or_model, const char* body_name, int x,
                            int y, int direction, const char* script, const char* name);
    void script_delete_unit(int16_t unit_id);
    // A light of kind "AMBIENT", "DIRECTIONAL", "SPOT" or "POINT" (another
    // name: 0); its handle, counted from 1, 0 without a place.
    int32_t script_add_light(const char* kind_name, const Vector3& position, float angle1, float angle2,
                             float range, float attenuation, const Vector3& colour);
    // False for a handle that names no light of the place (0 among them).
    bool script_delete_light(int32_t handle);
    int16_t script_add_curve(const Vector3& from, const Vector3& to);
    int16_t script_add_curve_points(const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                    const Vector3& p4);
    void script_delete_curve(int16_t curve_id);
    // The camera flies along the curve for `duration` ms; play mode
    // "normal", "reverse", "item" or "unit" (looking at item or unit
    // `look_at`); false for an unknown curve or mode.
    bool script_move_camera(int16_t curve_id, int32_t duration, int32_t look_at, int32_t a4,
                            const char* play_mode, int32_t a6);
    int32_t script_add_decor(const char* folder, const char* model_name, const Vector3& position,
                             float angle);
    int16_t create_subplace();
    // -1 the main place.
    void goto_subplace(int16_t floor_id);
    // floor -1 the main place, 0 the shown one, else that sub-place.
    void set_place_script_name(const char* name, int16_t floor);
    void script_add_area(int area, int x1, int y1, int x2, int y2);
    void script_delete_area(int area, int x1, int y1, int x2, int y2);
    bool is_unit_in_area(int16_t unit_id, int area) const;
    // Replaces the shown place's player unit by the chef's avatar at the
    // cell and facing, named `name`; its unit number, 0 when refused.
    int16_t set_player_chef(int16_t chef, int16_t x, int16_t y, int facing, const char* name);
    int16_t enter_player_unit(int16_t chef, int16_t x, int16_t y, int facing, const char* name) {
        return set_player_chef(chef, x, y, facing, name);
    }

    int16_t main_floor_id = 0;
    int16_t shown_floor_id = 0;
    PlaceViewMode mode;
    uint8_t grid_shown = 0;
    uint8_t input_enabled = 1;
    uint8_t leave_pending = 0;
    uint32_t last_music_time = 0;
    // The editor's selections, which its settings commands reach.
    PlaceEditMembers edit;

  private:
    struct CurveFlight {
        int16_t curve_id = 0;
        uint8_t play_mode = 0;
        uint32_t start = 0;
        int32_t duration = 0;
        int32_t look_at = 0;
        int32_t a4 = 0, a6 = 0;  // kept, unused
    };
    // Moves the camera along the running flight; ends it at its end.
    void step_curve_flight();
    // Drops every actor of the shown floor's items, units (with what they
    // carry) and decorations.
    void drop_actors();
    // The item's effect, its mirror and its own actor (owned by the unit
    // `holder` for a carried item, else by the item).
    void drop_item_actors(Item* item, const void* holder);
    void make_decor_actor(class Decor* decor);
    void set_default_camera(const Place& place);
    Place* place_of(int16_t floor) const;

    bool flying = false;
    CurveFlight flight;
    // The names of the definitions started for story characters, found
    // again in the animation table when they are stopped.
    std::vector<std::string> character_animations;
    InteriorHooks* hooks_before = nullptr;  // those installed before enter
    // The camera the view found when it was entered, given back when it is left.
    CameraSetting camera_before;
    bool holds_camera_before = false;
    bool camera_stored = false;
    Vector3 stored_target{0, 0, 0};
    Vector3 stored_eye{0, 0, 0};
};

extern PlaceView place_view;
