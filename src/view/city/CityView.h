// The city view, as the shell's loop, frame step and tick use it.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/values/Color.h"
#include "core/values/String.h"
#include "game/TickStep.h"
#include "game/calendar/GameClock.h"
#include "view/BaseView.h"

class Actor;
class ActorDef;
class Curve;
struct CurvePoint;
class Panel;
class Building;
class Car;
class Walker;
struct UnitLook;
class Item;
struct LandTextureCache;
class PlaceBui;
class Road;
class StreetLight;
class Texture;
class TrafficLight;
class City;
class Decor;
struct DecorInfo;
class Floor;
class Scene;
class SceneSector;
class Firm;
class Place;
class Plane;
class Occupier;
class PlaceBui;
class Room;
class WalkerEmitter;
class BuildingMesh;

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
    // One simulation step of the shown world: visitors, cities, restaurants,
    // cars, walkers, street and traffic lights, the day light, the water and
    // the message scheduler, in that order.
    void process();
    // The title menu, the sandbox set-up, the credits or the demo is up.
    static bool front_end_up();
    // Once a frame before drawing: the shown city's and floor's scene data
    // made where missing, the actor passes and the render order.
    void pre_render();
    // The frame: the scene (the 3D steps only while the view can render),
    // then every screen in the four 2D passes over layers 1, 2 and 4, the
    // screens' own 3D views between them, the help box, and the sound of
    // the view.
    void render();
    // The scene the drawing passes prepare (CityViewScene.cpp): the city's
    // scene sectors, the shown floor's sectors and interior lights, land and
    // road meshes, the selected restaurant's floor meshes, the actor passes.
    void build_scene_sectors(City& city);
    void build_floor_sectors(Firm& firm, Floor& floor);
    void build_city_meshes(City& city);
    void build_floor_meshes();
    // The shown storey's meshes (FloorMeshes.cpp): the ground outside rooms
    // and each room's, walls facing the four directions (0 towards y - 1, 2
    // towards x + 1, 4 towards y + 1, 6 towards x - 1) in strips over runs of
    // like cells, and the wall tops merged into rectangles. Every storey's
    // and room's meshes dropped.
    void drop_floor_meshes();
    void build_ground();
    void build_storey_floor(Floor* floor);
    void build_room_floor(Room* room);
    // The floor texture record of the cell; 0 for no ground.
    static int get_floor_texture(const Floor* floor, int x, int y);
    void build_walls();
    void build_wall_side(Floor* floor, int direction);
    // 0 no wall face there; 1 the plain wall texture; 2 its "-s" variant.
    static int get_wall_face(const Floor* floor, int x, int y, int direction);
    void add_wall_strip(Floor* floor, int direction, int start_x, int start_y, int end_x, int end_y);
    void build_wall_tops();
    void add_wall_top_quads(Floor* floor, int material);
    // Tool markers for one frame (ViewOverlays.cpp): a flat rectangle; a
    // rectangle over cells of the storey (through its matrix) or, without
    // one, of city tiles, at the height (1 for 0); a triangle; a box with a
    // colour per face (sides y low, x high, y high, x low, top, bottom); the
    // terrain brush's beam; a box's edges; a sphere spinning with time.
    void draw_flat_rect(float x1, float y1, float x2, float y2, Color colour, float height,
                        const char* texture_name, int ua, int va, int ub, int vb);
    void draw_cell_mark(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Color colour, const Floor* floor,
                        int16_t height);
    void add_mark_triangle(const Vector3& a, const Vector3& b, const Vector3& c, Color colour);
    void add_mark_box(const BoundBox& box, const Color colours[6]);
    void add_mark_beam(float x, float y, float radius);
    void add_box_outline(const BoundBox& box, Color colour);
    void add_mark_sphere(float x, float y, float z, float radius, Color colour);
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
    // A walker's body (part 0) or head (part 1), in the body's sector.
    Actor* create_walker_actor(ActorDef* model, Walker* walker, int part);
    static constexpr int kind_car_body = 16;
    // What a walker's look shows: a unique model; else the street model of
    // a walking body, or the body's own; its head's model (none for a
    // unique model). Null when the look names nothing in the tables.
    static ActorDef* walker_body_model(const UnitLook& look);
    static ActorDef* walker_head_model(const UnitLook& look);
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
    // Actor update hooks (CityActorHooks.cpp), called as the engine updates
    // an actor of that owner kind. Windows: the day look from 7:00 and the
    // night look from 18:00, each window after its delay in minutes (-1
    // never); exactly one of decoration, building (with its upgrade number)
    // and place building is given.
    void update_window_lights(Actor* actor, Decor* decor, Building* building, int upgrade, PlaceBui* place);
    void building_part_hook(Actor*, Building*) {}
    // A car's body on the terrain, tilted by its slope, and its signal-light
    // billboards made and turned to the camera.
    void update_car_actor(Actor* actor, Car* car);
    // A car's actor: part 0 its body of that model (kind 16), parts 1 to 9
    // its signal-light billboards (kinds 17 to 25) in the body's sector.
    Actor* create_car_actor(ActorDef* model, Car* car, int part);
    // A walker's body on the terrain under it, turned by its heading.
    void update_walker_actor(Actor* actor, Walker* walker);
    // The night and day render flags of a window material.
    static constexpr int32_t window_night = 10;
    static constexpr int32_t window_day = 0x20010;

    // Entering the city view: the city's scene with its fog, the day light,
    // the water, the message scheduler, the game events, the economy, the
    // decorations' actors, the hiring candidates and the music; nothing
    // while active.
    void activate();
    // Leaving it: the mode back to its class's base, following ended, the
    // scene actors dropped, the systems activate started ended, the city's
    // lights removed. Without force nothing unless active.
    void deactivate(bool force);
    bool is_active() const { return active != 0; }
    // Closes the screens in a fixed order, stamping the hide time of those
    // that keep one, and the bars' lists and pop-up windows; with its flag
    // the restaurant panel (else it goes back to its list page), the mini
    // map, and the dialogues with the ingredient purchase and the recipe
    // book opened from it (which otherwise stays).
    void close_interfaces(bool restaurant_panel, bool mini_map, bool dialog);

    // Keeps the game clock and the system object's game time while a place
    // is shown, and the speed step in the bottom bar (0 while paused);
    // restore puts them back, the step through the bar, and tells whether
    // it did.
    void save_clock();
    bool restore_clock();

    // Shows the city of that id (its scene in the main 3D view); another
    // city gets the day light when it is set up, and its cars placed while
    // the game is paused.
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

    // ---- Input (CityViewInput.cpp) ----
    // Once a frame: the camera, the exclusive layers (pop-up window,
    // satisfaction drop-down, dialogue box, customer dialogues), the screens
    // in their order, the hot keys, the lesson's filters, then the tool of
    // the mode. A screen that takes the input stops the tool but in modes 7
    // and 9 (a room drag goes on over the screens).
    void detect();
    // The camera's part of the input step: the running transition, the
    // followed unit, then (while the view takes input and no front-end
    // screen is up) the mouse camera; zoom and scroll not while following.
    void detect_camera(bool text_focus);
    // The city view's keys; nothing while the shell holds presents.
    int process_hot_keys();
    // The keys of wins, cash, all upgrades and the goals' check (Shift+Alt,
    // Ctrl+Alt), after the others.
    void process_developer_keys();
    // Back to the shown restaurant's city, looking at it, following ended.
    void leave_interior();
    // Storey n of the selected restaurant, the camera held to its limits at once.
    void change_storey(int storey);
    // The item tools' cursor over the interface bars and the interior panel.
    void update_placement_cursor();
    // The tools of modes 0 to 9, and the editor's of modes 10 to 47; the
    // interior tools and the editor's tools fill them.
    void detect_city_mode();
    void detect_interior_mode();
    // The new item's id when a click placed one, else 0.
    int32_t detect_place_item();
    void detect_sell_item();
    void detect_move_item();
    // 1 on the frame a set was placed.
    int16_t detect_place_item_set();
    void detect_idle_mode() {}
    void detect_add_room();
    void detect_delete_room();
    void detect_edit_room();
    void detect_editor_tool() {}
    // The editor's tool modes (src/view/editor): each needs the shown city
    // but the idle mode, which takes no input.
    void detect_editor_idle() {}
    void detect_raise_terrain();
    void detect_level_terrain();
    void detect_paint_land();
    void detect_place_road();
    void detect_delete_road();
    void detect_select_road();
    void detect_place_bridge();
    void detect_draw_river();
    void detect_delete_river();
    // The editor's object tools (src/view/editor): decorations and street
    // lights (13 to 15, 24, 25), building-mesh faces (23), plots (31 to
    // 38), walker emitters (39, 40) and place buildings (41 to 45).
    void detect_place_decor();
    void detect_delete_decor();
    void detect_select_decor();
    void detect_place_street_light();
    void detect_delete_street_light();
    void detect_build_mesh();
    void detect_place_dummy_building();
    void detect_delete_dummy_building();
    void detect_mark_dummy_building();
    void detect_place_dummy_firm();
    void detect_delete_dummy_firm();
    void detect_mark_dummy_firm();
    void detect_edit_empty_space();
    void detect_mark_empty_space();
    void detect_edit_walker_emitter();
    void detect_mark_walker_emitter();
    void detect_place_place_building();
    void detect_assign_place_script();
    void detect_assign_place_name();
    void detect_set_place_access();
    void detect_convert_decor_to_place();
    // The editor's inspection, curve, city box and boundary plane tools
    // (26 to 30, 46, 47).
    void detect_inspect_emitter();
    void detect_draw_curve();
    void detect_edit_curve();
    void detect_draw_city_box();
    void detect_select_city_box();
    void detect_select_boundary_plane();
    void detect_show_normals();
    // The inspector's answer to a click on that actor (null: nothing): the
    // object selected unless it is a particle effect, its item's particle
    // script reported, the earlier selection dropped.
    void inspect_actor(Actor* picked);
    // Every curve of the city with its points shown (edit_curve_show) and
    // its selected points marked.
    void draw_city_curves(const City& city);
    // The building-mesh tool's preview actor and model dropped (rebuilt on
    // the next frame); leaving mode 23 also frees the face list.
    void drop_mesh_preview();
    void free_edit_mesh();
    // The road tool's preview of a piece of `code` with its corner cell at
    // (cx, cy): the "RoadBigO" tile on a quad at the highest corner height,
    // the scene's temporary mesh; false when the footprint leaves the map.
    bool show_road_preview(City& city, int cx, int cy, int32_t code);
    // The hover texts of the editor's occupier tools, at the mouse.
    void draw_dummy_firm_info(int16_t occupier_id);
    void draw_dummy_building_info(int16_t occupier_id, int name_index, int facing, int sale_type);
    void draw_empty_space_info(int16_t occupier_id, int facing, int sale_type);
    void draw_walker_emitter_info(const WalkerEmitter* emitter, int emitter_type);
    // The editor's settings at their defaults (init).
    void reset_editor_settings();
    // Whether the move tool carries an item or a set.
    bool carries_item() const { return moving_item || moving_set; }
    // The handler of each mode that has one, called with in_tool_dispatch set.
    using ToolHandler = void (*)(CityView&);
    static constexpr int tool_mode_count = 48;
    static ToolHandler tool_handlers[tool_mode_count];
    // The screens offered the input before the front-end screens (5) and
    // after the flight test (26), in their order.
    static Panel* first_screens[5];
    static Panel* world_screens[26];
    uint8_t in_tool_dispatch = 0;

    // Gives a city decoration without a live actor its actor in the city's
    // scene: the model at the decoration's position, turned by its angle,
    // scaled, with its texture replacements. Nothing when the actor exists,
    // the model cannot be loaded or the city has no scene.
    void setup_decor_actor(Decor* decor);
    // Every decoration of the city.
    void setup_decor_actors(const City& city);
    // A marked or highlighted actor's mesh shows red, half see-through:
    // every vertex and material colour, the triangles sorted again.
    static void highlight_mesh(Plane* mesh);

    // The selected restaurant; its occupier kept in last_occupier_id.
    Firm* get_firm() const;

    // ---- Frame passes, culling and selection by name (CityViewFrame.cpp) ----
    // What pre_render and render both make ready: the city's scene sectors,
    // the shown floor's sectors and lights, land, roads and water, the
    // selected restaurant's floor meshes.
    void prepare_scene();
    // The interior culling option set for a while (camera scripts), and put
    // back.
    void push_interior_culling(uint8_t value);
    void pop_interior_culling();
    // The live city of the city table's record of that name, shown; its id,
    // 0 for a null or unknown name.
    int16_t set_city_by_name(const char* name);
    // The storey of the last restaurant of that name, shown; nothing for a
    // null or unknown name.
    void enter_firm_by_name(const char* name, int16_t storey);
    uint8_t saved_hide_interior_actors = 0;

    // ---- Tool previews (CityViewTools.cpp) ----
    // What each mode makes on entering and drops on leaving; the interior
    // tools' own part is enter_item_tool and leave_item_tool.
    void leave_tool_mode(int mode);
    void enter_tool_mode(int mode);
    // The tools' starting values (init): item 3, set 1, room kind 1, no
    // preview, nothing carried.
    void reset_tools();
    // Interior tools: the item placed (item_id), the set placed (set_id),
    // the item or set carried (moving_item, moving_set), the room kind added.
    int16_t item_id = 3;
    int16_t set_id = 1;
    uint8_t moving_item = 0;
    uint8_t moving_set = 0;
    int16_t room_kind = 1;
    // Editor tools: the decoration preview and its model, the highlighted
    // decoration, the inspected actor and its effect, the curve points
    // clicked, the city box stage, the place building preview and kind.
    int32_t decor_preview = 0;
    DecorInfo* decor_preview_info = nullptr;
    Decor* edit_decor_selected = nullptr;
    int32_t edit_selected_actor = 0;
    int32_t edit_particle_actor = 0;
    int16_t edit_curve_count = 0;
    uint8_t edit_curve_show = 0;
    uint8_t edit_cbox_stage = 0;
    // The curve tools: the points clicked, the kind drawn (0 straight, 1
    // Bezier), the last picked point's number, the point grabbed and its
    // curve, the drop's snap (1 surface, 2 another curve's end) and the
    // drag plane (0 facing the camera, 1 horizontal, 2 x fixed, 3 y fixed).
    Vector3 edit_curve_points[4] = {};
    int8_t edit_curve_kind = 0;
    int8_t edit_curve_which = 0;
    CurvePoint* edit_curve_grab = nullptr;
    Curve* edit_curve_grab_curve = nullptr;
    int8_t edit_curve_snap = 0;
    int8_t edit_curve_axis = 1;
    // The city box tool's corners.
    Vector3 edit_cbox_from = {};
    float edit_cbox_to_x = 0, edit_cbox_to_y = 0, edit_cbox_to_z = 0;
    // The length of the normals drawn by mode 47.
    float edit_normal_length = 1.0f;
    int32_t place_building_preview = 0;
    int16_t edit_place_kind = 0;
    // Editor settings the commands set and the tools read.
    uint8_t edit_brush_round_a = 0, edit_brush_round_b = 0;
    float edit_brush_radius_a = 256.0f, edit_brush_radius_b = 256.0f;
    float edit_decor_step = 0, edit_decor_z = 0, edit_decor_angle = 0;
    int32_t edit_road_piece = 0;
    float edit_water_step = 256.0f, edit_water_z = -200.0f;
    uint8_t edit_land_texture = 1;
    float edit_land_fill_z = 0;
    uint8_t edit_land_value = 255;
    float edit_face_width = 256.0f, edit_face_height = 160.0f;
    float edit_light_angle = 0;
    int16_t edit_plane = 0;
    // The object tools' values: the street light placed and its preview;
    // the face list being built, its preview and the box being dragged; the
    // plots placed (types, storeys, facings, costs, sale types, restaurant
    // values, plot size); the place building's facing, script choice and
    // access type.
    int16_t edit_light_type = 1;
    int32_t edit_light_actor = 0;
    BuildingMesh* edit_mesh = nullptr;
    ActorDef* edit_mesh_model = nullptr;
    int32_t edit_mesh_actor = 0;
    uint8_t edit_mesh_stage = 0, edit_mesh_tool = 0, edit_mesh_show_back = 0, edit_mesh_45 = 0;
    float edit_mesh_from[3] = {}, edit_mesh_to[3] = {};
    int16_t edit_dummy_building = 0;
    int8_t edit_dummy_a = 2, edit_dummy_facing = 0;
    float edit_dummy_b = 0;
    int16_t edit_dummy_c = 3;
    int16_t edit_firm_building = 0;
    int8_t edit_firm_e = 2, edit_firm_facing = 0, edit_firm_ai = 1;
    int16_t edit_firm_pct = 0;
    int8_t edit_firm_f = 1, edit_firm_g = 2, edit_firm_h = 1, edit_firm_i = 2;
    int8_t edit_plot_w = 3, edit_plot_h = 3, edit_plot_facing = 0;
    int8_t edit_place_facing = 0;
    uint8_t edit_place_a = 0, edit_place_b = 0;
    // The property commands' values: dummy buildings' view rating, empty
    // plots' sale type and view rating, walker emitters' weight and kind.
    int16_t edit_dummy_d = 0;
    uint8_t edit_plot_sale_type = 0, edit_plot_view_rating = 0;
    int16_t edit_emitter_value = 100, edit_emitter_kind = 4;
    // The tools' own state: the level height taken, the bridge and river drags.
    float edit_level_z = 0;
    uint8_t edit_level_set = 0;
    int16_t edit_bridge_from_x = 0, edit_bridge_from_y = 0, edit_bridge_to_x = 0, edit_bridge_to_y = 0;
    uint8_t edit_bridge_drag = 0;
    float edit_water_from_x = 0, edit_water_from_y = 0, edit_water_to_x = 0, edit_water_to_y = 0;
    uint8_t edit_water_drag = 0;
    // View data the flags select: refresh_firms after a restaurant is added.
    static constexpr int refresh_firms = 16;
    // Drops the view data the flags select, rebuilt when next needed
    // (HintLine.cpp): 1 the storeys' meshes, 8 the floor and room sectors,
    // 0x10 the city's land and road meshes, 0x20 the water layer, 0x80 the
    // city's sectors. 0 without a city.
    int refresh_view_data(int flags);

    // The hint line: set only while the mode's input handler runs (hint
    // open), cleared after each draw unless the item detail window shows.
    void set_hint(const char* text, int8_t rating);
    void clear_hint() { hint_text.clear(); }
    bool can_show_hint() const;
    // The set text, else the mode's instruction, with its rating (-1 bad, 0
    // so-so, 1 good).
    String get_hint_text(int8_t* rating) const;
    int hint_bar_height(const char* text) const;
    // Draws when the layers hold 2 (bar and picture) and 4 (text).
    void draw_hint(int layers);
    String hint_text;
    int8_t hint_rating = 0;
    uint8_t hint_open = 0;

    // ---- Interior tools (ItemTools.cpp, SetTools.cpp, RoomTools.cpp,
    // SelectTools.cpp) ----
    // Rotation about z by k eighths of a turn (row vectors), exact at the
    // quarter turns.
    static Matrix facing_matrix(int k);
    // The facing a drag of (dx, dy) cells gives an item (2 towards +x, 4
    // towards +y, ...); the diagonals keep `facing`. A set turns half a
    // turn from it.
    static int drag_facing(int dx, int dy, int facing);
    static int set_drag_facing(int dx, int dy, int facing);
    // A companion's corner cell once the item under it (corner (x, y),
    // footprint w_big x h_big at its new facing) turned by rot from where
    // the companion stood (ox, oy) from its old corner; (w, h) the
    // companion's footprint at its new facing.
    static void turn_companion(int rot, int x, int y, int w_big, int h_big, int ox, int oy, int w, int h,
                               int* out_x, int* out_y);
    // A carried set's companion cell (its old cell ox, oy from the old
    // rectangle's low corner, the old rectangle sw x sh) once the set
    // turned by rot onto a rectangle with low corner (x1, y1).
    static void turn_set_companion(int rot, int x1, int y1, int sw, int sh, int ox, int oy, int* out_x,
                                   int* out_y);
    // 1 when this call loaded the arrow; 0 when it was there or is missing.
    int load_arrow();
    void free_arrow();
    // The loose 'O' items without parent standing on item n (its id) or on
    // placed set n (its id), last first; none for an item of type 20.
    struct Companion {
        int16_t x = 0, y = 0, item = 0, facing = 0, z = 0;
        int32_t preview = 0;  // actor number
    };
    std::vector<Companion> collect_items_on_item(int32_t item_id) const;
    std::vector<Companion> collect_items_on_set(int32_t placed_id) const;
    // Mode changes of the interior tools: the previews of modes 2 and 5
    // made on entering, the previews, arrow and move tool's carry dropped
    // on leaving, with the carried value's write-off charged; the room
    // drag (7) and selection (9) ended.
    void enter_item_tool(int mode);
    void leave_item_tool(int mode);
    // The tool's preview actor (tag kind 5), null when gone.
    Actor* get_preview(int32_t number) const;
    int32_t add_preview(int16_t item_number);
    void drop_preview(int32_t& number);
    void drop_set_previews();
    bool has_set_previews() const;
    void drop_companions();
    // The shown floor for a tool's frame; null without one, or when a right
    // click has just switched to mode 1.
    Floor* get_tool_floor();
    // The left button's drag in cells of the shown storey: the cell under
    // the mouse less the cell under the press; false off the storey.
    bool get_drag_cells(int* dx, int* dy);
    // The blink of a selected room's marks, 0 to 200.
    static int pulse(uint32_t time);

    int16_t cell_x = 0, cell_y = 0, facing = 0;
    int32_t item_preview = 0;  // actor numbers, 0 none
    int32_t arrow_actor = 0;
    ActorDef* arrow_def = nullptr;
    int8_t arrow_state = 0;  // 0 not loaded, 1 loaded, -1 missing
    float arrow_z = 0;
    std::vector<Companion> companions;  // carried along, any number
    int16_t origin_x = 0, origin_y = 0, origin_x2 = 0, origin_y2 = 0, origin_item = 0, origin_facing = 0;
    int16_t set_x = 0, set_y = 0, set_facing = 0;
    int32_t set_preview[8] = {};
    float moved_value = 0;
    int16_t move_firm = 0;
    uint8_t room_dragging = 0, room_drag_ok = 0;
    int16_t drag_start_x = 0, drag_end_x = 0, drag_start_y = 0, drag_end_y = 0;
    int16_t edit_xa = 0, edit_xb = 0, edit_ya = 0, edit_yb = 0;
    int8_t room_move_state = 0, room_move_facing = 0;
    // The room edit: a room selected, a corner being dragged, the room moving.
    int16_t room_selected = 0;
    int8_t corner_drag = 0;
    uint8_t room_moving = 0;
    int16_t press_x = 0, press_y = 0;

    uint8_t camera_control = 0;
    // Saves a camera-control mode; pop makes the last one saved the mode
    // (nothing when none is).
    void push_camera_control(uint8_t mode);
    void pop_camera_control();
    std::vector<uint8_t> saved_camera_control;
    // 1: the view takes mouse camera control and world input.
    uint8_t input_enabled = 1;
    // The bottom bar's page: 0 or 2.
    uint8_t bottom_bar_page = 0;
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
    // The first of each mesh's two wall materials while walls are built.
    std::vector<std::pair<const Plane*, int>> wall_material_pairs;
    uint8_t clock_saved = 0;
    GameClock saved_clock;
    uint32_t saved_game_time = 0;
};

extern CityView city_view;
