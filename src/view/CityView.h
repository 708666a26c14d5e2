// The city view, as the shell's loop, frame step and tick use it.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "game/TickStep.h"
#include "game/calendar/GameClock.h"
#include "view/BaseView.h"

class Actor;
class ActorDef;
class Building;
class Car;
class Item;
struct LandTextureCache;
class PlaceBui;
class Road;
class StreetLight;
class Texture;
class TrafficLight;
class City;
class Decor;
class Floor;
class Scene;
class SceneSector;
class Firm;
class Place;
class Occupier;
class Room;

// The camera flight into a place building.
struct CameraFlight {
    uint8_t pending = 0;
    uint8_t started = 0;
    uint32_t start_time = 0;
    Place* target = nullptr;  // the place of the target building
    uint8_t registration_pending = 0;
};

class CityView : public BaseView {
  public:
    // The shown city's scene; a room's sector, or the shown floor's when
    // the room has none (null: the city scene itself).
    Scene* get_scene() override;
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
    Building* get_building() const;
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

    CityView();
    // The camera idle at the default setting ("DEF_CAM"), in the main 3D
    // view with the game clip planes; the view's interior hooks installed
    // (deinit takes them back). Answers, and keeps in hide_interior_actors,
    // whether the processor runs below 1000 MHz.
    int init();
    // Deactivates the view and drops what init set up.
    void deinit();
    // The 2D passes: for now the dialogue box.
    void render();
    // Once a frame before drawing: steps the fade-in of the shown city's
    // restaurants and builds its missing water meshes.
    void pre_render();
    // The city model's processing, the restaurants' step, then the message
    // scheduler.
    void process();
    // The scene the drawing passes prepare (CityViewScene.cpp): the city's
    // scene sectors, the shown floor's sectors and interior lights, land and
    // road meshes, the selected restaurant's floor meshes, the actor passes.
    void build_scene_sectors(City& city);
    void build_floor_sectors(Firm& firm, Floor& floor);
    void build_city_meshes(City& city);
    void build_floor_meshes(Firm& firm);
    void update_actors();
    // Gives the restaurant's floor and room sector lights its light level.
    void set_firm_light_intensity(const Firm& firm);

    // ---- Scene sectors (CitySectors.cpp) ----
    // The edge of a grid block in cells; the land meshes use the same blocks.
    static constexpr int16_t city_sector_size = 14;
    // The group of a sector lit by its own lights only.
    static constexpr uint8_t own_light_group = 1;
    // The grid of blocks over the terrain, once per city (the scene's
    // sectors, row by row); returns the city.
    City* build_city_sector_grid(City& city);
    // Empties and removes the grid and the grown sectors.
    void free_city_sectors(City& city);
    // The grid block of a point, kept inside the city; null without a grid.
    static SceneSector* get_grid_sector(const City& city, float x, float y);
    // The sector an actor belongs in: the grid block under it, or a grown
    // sector that holds, takes in or is made around its bounding cube.
    SceneSector* find_city_sector(City& city, Actor* actor, bool use_grid);
    // Every floor's and every room's sector, their actors released first.
    void free_floor_sectors();

    // ---- Land and road meshes (CityMeshes.cpp) ----
    // build_city_meshes: per grid block one mesh of blended land, road
    // pieces and restaurant ground; nothing while the first block has one.
    // Every grid block's mesh dropped, for the next frame to rebuild.
    static void drop_city_meshes(City& city);
    // The corner textures of a cell, base and overlay per corner (corners
    // (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)); only out[0] = 0 when
    // a road that is no bridge, or a restaurant, stands on the cell.
    static void get_cell_land(const City& city, int x, int y, uint8_t out[8]);
    void build_sector_land(SceneSector* sector, const City& city, int x0, int y0, int x1, int y1,
                           Texture* blend, LandTextureCache& cache);
    void build_land_cell(SceneSector* sector, const City& city, int x, int y, const Vector3 normals[4],
                         Texture* blend, LandTextureCache& cache);
    void build_road_piece(SceneSector* sector, const City& city, Road& road);
    void add_water_layer(City& city);

    // ---- Actor passes (CityActorPasses.cpp) ----
    void update_firm_item_actors();
    void update_decor_actors();
    void update_street_light_actors();
    void update_traffic_light_actors();
    void update_building_upgrade_actors();
    void update_place_building_actors();
    void update_unit_actors();
    void update_car_actors();
    void update_walker_actors();
    Actor* create_door_actor(ActorDef* model, Item* item, Firm* firm);
    Actor* create_street_light_actor(ActorDef* model, StreetLight* light, int part);
    Actor* create_traffic_light_actor(ActorDef* model, TrafficLight* light);
    Actor* create_building_upgrade_actor(ActorDef* model, Building* building, int storey);
    Actor* create_place_building_actor(ActorDef* model, PlaceBui* place);
    Actor* create_car_actor(ActorDef* model, Car* car, int part);
    static constexpr int kind_car_body = 16;
    // Whether a car or walker (index from 0 of count) is updated this
    // frame: every frame when seen in the last one, else one frame in
    // count / 20, staggered by index.
    static bool stagger_due(int index, int count, uint32_t frame, bool seen_last_frame);
    // The storey an upgrade of that position code (1 bottom, 2 middle,
    // 3 top) stands on in a building of that many storeys.
    static int upgrade_storey(int position_code, int storeys);

    // ---- Actor hooks (CityActorHooks.cpp) ----
    // What the car pass reads of a car: where it stands, and of its body
    // (part 0) or present signal light 1 to 9 the slot keeping the actor
    // number, with a light's offset in the car's space, colour and size;
    // false for a part the car lacks.
    struct CarPart {
        int32_t* actor = nullptr;
        Vector3 offset{0, 0, 0};
        Color colour;
        float width = 0, height = 0;
    };
    static Vector3 car_position(const Car& car);
    static bool get_car_part(Car& car, int part, CarPart* out);
    void update_car_actor(Actor* actor, Car* car);
    void update_window_lights(Actor* actor, Decor* decor, Building* building, int upgrade, PlaceBui* place);
    // While the dialogue box holds dialogues it takes the frame's input and
    // the view takes none; the camera steps first.
    void detect();
    // The camera's part of the input step: the running transition, the
    // followed unit, then (while the view takes input and no front-end
    // screen is up) the mouse camera; zoom and scroll not while following.
    void detect_camera(bool text_focus);
    // Entering the city view: the city's scene with its fog, the water, the
    // message scheduler, the game events, the economy, the decorations'
    // actors, the hiring candidates and the music; nothing while active.
    void activate();
    // Leaving it: the mode back to its class's base, following ended, the
    // scene actors dropped, the systems activate started ended, the city's
    // lights removed. Without force nothing unless active.
    void deactivate(bool force);
    bool is_active() const { return active != 0; }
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
    City* get_city() const override;
    // The shown restaurant floor; null in the city exterior.
    Floor* get_floor() const override;
    // Selects a building or restaurant (its city shown first), no storey
    // shown; the storey number is not used.
    void select_occupier(int16_t occupier, int16_t storey);
    // Shows storey n (from 1) of the restaurant of that occupier, in mode 1;
    // another restaurant, or a room selected, leaves no room selected.
    void enter_firm_floor(int16_t occupier, int16_t storey);
    // Selects a room; 0 for a deleted one.
    void set_room(int16_t id);
    // The selected occupier and room; null when the id is 0 or deleted.
    Occupier* get_occupier() const;
    Room* get_room() const;

    // Camera moves (CityViewCamera.cpp); immediate sets the camera at once,
    // else a transition with the default timing runs.
    void apply_camera_setting(bool immediate);
    void move_camera_to(float x, float y, bool immediate);
    void view_whole_city(bool immediate);
    // Looks at the occupier's building from its facing; with search, the
    // first of the footprint's points and headings that the limits keep.
    // Nothing for a building of an odd facing.
    void camera_go_to_occupier(int16_t occupier, bool immediate, bool search);
    // Ends following unless keep; 1.
    int release_camera_follow(bool keep);
    // Pitch, distance and where the target (and eye) may go: inside the
    // shown restaurant's footprint or the city's boundary planes; nothing in
    // the editor modes.
    void limit_camera_setting(CameraSetting& setting) override;
    // Mode 10 and above.
    bool is_editor_mode() const { return is_editor(city_mode); }
    static bool is_editor(int mode) { return mode >= 10; }
    // Leaves the present mode and enters the new one: the clip planes of the
    // class (editor or game), the tool's preview state released, the
    // cursor shape; the present mode again changes nothing.
    void set_mode(int mode);

    // Gives a city decoration without a live actor its actor in the city's
    // scene: the model at the decoration's position, turned by its angle,
    // scaled, with its texture replacements. Nothing when the actor exists,
    // the model cannot be loaded or the city has no scene.
    void setup_decor_actor(Decor* decor);
    // Every decoration of the city.
    void setup_decor_actors(const City& city);

    // The selected restaurant; its occupier kept in last_occupier_id.
    Firm* get_firm() const;
    // View data the flags select: refresh_firms after a restaurant is added.
    static constexpr int refresh_firms = 16;
    // Rebuilds the selected view data: 8 the floor and room sectors, 0x10
    // the city's land and road meshes, 0x80 the city's sectors; the panels
    // that show it come with the city view.
    void refresh_view_data(int flags);

    uint8_t camera_control = 0;
    // 1: the view takes mouse camera control and world input.
    uint8_t input_enabled = 1;
    CameraFlight flight;
    CameraSetting default_camera;
    Firm* firm_under_selection = nullptr;
    Firm* selected_firm = nullptr;
    // The restaurant selected before the last enter_firm_floor.
    Firm* previous_firm = nullptr;
    int16_t occupier_id = 0;  // the building or restaurant selected, 0 none
    int16_t room_id = 0;      // the room selected, 0 none
    mutable int16_t last_occupier_id = 0;
    Building* selected_building = nullptr;
    uint8_t hide_interior_actors = 0;
    uint32_t last_music_time = 0;
    int city_mode = 0;
    int previous_mode = 0;
    // Storey walls: 2 walls and tops, 0 ground only; kept while editing a room.
    int8_t bar_display_mode = 2;
    int8_t saved_bar_display_mode = 2;
    // Cleared while the terrain tools run.
    uint8_t edit_display = 1;
    uint8_t item_tint_flag = 0;
    uint8_t active = 0;
    uint32_t activation_time = 0;
    // The processor's clock; a short sample unless a test sets its own.
    static int (*cpu_mhz)();
    int16_t city_id = 0;   // the city shown
    int16_t floor_id = 0;  // the restaurant floor shown, 0 none
    // The city model's processing and the input detection, as steps of the frame.
    TickStep process_step;
    TickStep detect_step;

  protected:
    bool follow_to_floor(const Unit& unit) override;

  private:
    // The setting limited, then shown.
    void apply_camera(CameraSetting setting, bool immediate);
    // At once, or by a transition from the present setting.
    void show_camera(const CameraSetting& setting, bool immediate);
    uint8_t clock_saved = 0;
    GameClock saved_clock;
    uint32_t saved_game_time = 0;
    int16_t saved_speed = 0;
};

extern CityView city_view;
