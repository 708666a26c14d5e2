// The city view, as the shell's loop, frame step and tick use it.
#pragma once
#include <cstdint>

#include "game/TickStep.h"
#include "game/calendar/GameClock.h"
#include "view/BaseView.h"

class Actor;
class Building;
class City;
class Decor;
class Floor;
class Scene;
class SceneSector;
class Firm;
class Place;

// The camera flight into a place building.
struct CameraFlight {
    uint8_t pending = 0;
    uint8_t started = 0;
    uint32_t start_time = 0;
    Place* target = nullptr;  // the place of the target building
    uint8_t registration_pending = 0;
};

// The camera values the flight lowers (distance) and hands to a transition.
struct CitySetting {
    float distance = 0;
};

class CityView : public BaseView {
  public:
    // The shown city's scene; the shown restaurant floor (none until the
    // view selects rooms); a room's sector, or the floor's when the room has
    // none (null: the city scene itself).
    Scene* get_scene() override;
    Floor* get_floor() override { return shown_floor; }
    SceneSector* get_room_sector(int16_t room_id) override;
    // Drops and forgets the selected building's upgrade actors, last first;
    // the actor passes make them again.
    void purge_building_actors();
    // Interior culling: with `hide_interior_actors` set, in the city view
    // mode with a restaurant selected, the city's own actors (kinds 14 to
    // 32 but the previews 15 and 29) are not drawn.
    bool hides_interior_actor(const Actor* actor) const;
    // What the interior asks of the view: an item's actor dropped, or
    // whether an actor number is live.
    void install_interior_hooks();
    Building* get_building() const { return selected_building; }
    // The cell of the restaurant's floor (the selected restaurant when
    // null) under the screen point.
    bool screen_to_floor_cell(int sx, int sy, int* out_x, int* out_y, int floor_number, Firm* firm);
    // The nearest wall cell under the screen point: walls across y, then
    // across x, each scan stopping at its first wall; out the facing a wall
    // item takes there (a room door, class 5, turns towards a room).
    bool screen_to_wall_cell(int sx, int sy, int* out_x, int* out_y, int* out_facing, int item_class,
                             int floor_number, Firm* firm);
    // The wall scan of a ray over the floor of a building of that facing
    // whose footprint spans the world rectangle (x1, y1, x2, y2).
    static bool find_wall_cell(const Segment& ray, const Floor& floor, int building_facing,
                               const float footprint[4], int item_class, int* out_x, int* out_y,
                               int* out_facing);

    // Installs the view's interior hooks; deinit takes them back.
    void init() { install_interior_hooks(); }
    void deinit();
    // The 2D passes: for now the dialogue box.
    void render();
    // Once a frame before drawing: steps the fade-in of the shown city's
    // restaurants and builds its missing water meshes.
    void pre_render();
    // The city model's processing, the restaurants' step, then the message
    // scheduler.
    void process();
    // Gives a restaurant's floor and room sector lights its light level;
    // restaurants have no sector lights yet.
    void set_firm_light_intensity(const Firm&) {}
    // While the dialogue box holds dialogues it takes the frame's input and
    // the view takes none.
    void detect();
    // Entering the city view enables the message scheduler and the game
    // events, starts the water system and refreshes the hiring candidates;
    // a mode update disables the scheduler, clears the events and ends the
    // water system.
    void activate();
    void update_mode(int mode);
    // Hides every shown screen; with the flags also the restaurant panel,
    // the mini map and the dialogue box.
    void close_interfaces(bool restaurant_panel, bool mini_map, bool dialog);

    // Keeps the game clock, the system object's game time and the speed while
    // a place is shown; restore puts them back and tells whether it did.
    void save_clock();
    bool restore_clock();

    // Shows the city of that id (its scene in the main 3D view).
    void set_city(int16_t id);
    // The shown city; null when its id is 0 or names no live city.
    City* get_city() const;

    // Gives a city decoration without a live actor its actor in the city's
    // scene: the model at the decoration's position, turned by its angle,
    // scaled, with its texture replacements. Nothing when the actor exists,
    // the model cannot be loaded or the city has no scene.
    void setup_decor_actor(Decor* decor);

    Firm* get_firm() const { return firm_under_selection; }
    bool is_camera_moving() const { return camera_moving != 0; }
    // View data the flags select: refresh_firms after a restaurant is added.
    static constexpr int refresh_firms = 16;
    // Rebuilds the selected view data; the panels that show it come with
    // the city view.
    void refresh_view_data(int flags) { (void)flags; }
    // Starts a transition from the current camera setting to the target.
    void start_camera_transition(const CitySetting& target);

    uint8_t camera_control = 0;
    uint8_t camera_moving = 0;
    CameraFlight flight;
    CitySetting camera;
    CitySetting transition_target;
    uint8_t transition_started = 0;
    Firm* firm_under_selection = nullptr;
    Firm* selected_firm = nullptr;
    Building* selected_building = nullptr;
    Floor* shown_floor = nullptr;
    uint8_t hide_interior_actors = 0;
    uint32_t last_music_time = 0;
    int city_mode = 0;
    int16_t city_id = 0;  // the city shown
    // The city model's processing and the input detection, as steps of the frame.
    TickStep process_step;
    TickStep detect_step;

  private:
    uint8_t clock_saved = 0;
    GameClock saved_clock;
    uint32_t saved_game_time = 0;
    int16_t saved_speed = 0;
};

extern CityView city_view;
