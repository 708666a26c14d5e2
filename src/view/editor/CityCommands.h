// The city editor's commands on the shown city: terrain, land textures and
// city map files, roads, the properties of city objects, curves, city
// boxes, boundary planes and actor visibility. Each takes its menu item
// (selector and prompt) and reports through `city_edit_menu`.
#pragma once
#include <cstdint>
#include <string>

class EditMenuItem;

// ---- Roads (RoadCommands.cpp) ----
// Selector 1, 2 or 4: the road palette of that piece size.
void open_road_palette(EditMenuItem* item);
// The network checked from one position later each use; a fault is shown
// and the camera moves to its road.
void check_roads(EditMenuItem* item);
void fix_roads(EditMenuItem* item);
void delete_all_roads(EditMenuItem* item);
void name_selected_roads(EditMenuItem* item);
// The palette cell's piece code at (px, py) from the palette's corner; 0
// on a border or outside the cells. Size 1, 2 or 4.
int32_t road_palette_code(int size, int px, int py);
// Where the next road check starts (kept for the whole run).
int16_t& road_check_start();

// ---- Curves (CurveCommands.cpp): one set for the city view, one for the
// place view; each acts on the curves of the shown city or place, visited
// from the last to the first. ----
void select_all_curve_points(EditMenuItem* item);
void unselect_all_curve_points(EditMenuItem* item);
void toggle_curve_points(EditMenuItem* item);
void reverse_all_curves(EditMenuItem* item);
void delete_selected_curves(EditMenuItem* item);
void delete_all_curves(EditMenuItem* item);
// Each selected joint of two Bezier curves moves onto the line between its
// neighbouring control points.
void join_bezier_curves(EditMenuItem* item);
void start_curve_drawing(EditMenuItem* item);
void start_curve_editing(EditMenuItem* item);
void set_curve_drag_plane(EditMenuItem* item);
void set_curve_snap(EditMenuItem* item);
void discard_curve_points(EditMenuItem* item);
void place_select_all_curve_points(EditMenuItem* item);
void place_unselect_all_curve_points(EditMenuItem* item);
void place_toggle_curve_points(EditMenuItem* item);
void place_reverse_all_curves(EditMenuItem* item);
void place_delete_selected_curves(EditMenuItem* item);
void place_delete_all_curves(EditMenuItem* item);
void place_join_bezier_curves(EditMenuItem* item);
void place_start_curve_drawing(EditMenuItem* item);
void place_start_curve_editing(EditMenuItem* item);
void place_set_curve_drag_plane(EditMenuItem* item);
void place_set_curve_snap(EditMenuItem* item);
void place_discard_curve_points(EditMenuItem* item);

// ---- City boxes, boundary planes, actor kinds (BoxCommands.cpp) ----
void delete_selected_city_boxes(EditMenuItem* item);
void delete_all_city_boxes(EditMenuItem* item);
// A plane through the ground point under the screen's centre, facing the
// view direction; it becomes the selected one.
void add_boundary_plane(EditMenuItem* item);
void delete_boundary_plane(EditMenuItem* item);
// Selector 2, 6, 13, 14, 16, 26, 28, 30 or 32: that group of actor kinds
// hidden or shown by the state of its first kind.
void toggle_actor_kinds(EditMenuItem* item);

// ---- Terrain, land textures, city files (TerrainCommands.cpp) ----
// Selector 0: into the shown city; else into a new city of the picture's
// size less one. A bad bitmap is refused with a message and changes nothing.
void load_terrain_from_bitmap(EditMenuItem* item);
void new_city(EditMenuItem* item);
void remove_all_water(EditMenuItem* item);
void toggle_water(EditMenuItem* item);
void open_land_texture_palette(EditMenuItem* item);
void fill_land_texture_by_height(EditMenuItem* item);
// Selector -1: into a new city of the map's size; else the map's parts the
// selector's load flags name into the shown city. Only a listed map loads.
void load_city_file(EditMenuItem* item);
void save_city_file(EditMenuItem* item);
void view_whole_city(EditMenuItem* item);
void reapply_camera(EditMenuItem* item);
// The listed map whose file name ends the chosen path (case ignored, at a
// folder boundary), the last listed first; null when none.
class CityFile;
CityFile* find_listed_city_file(const char* chosen);

// ---- City object properties (PropertyCommands.cpp) ----
// Each stores its value in the city view's member and, where it says so,
// gives it to every selected object of its kind in the shown city (the
// occupiers from the last to the first). A question cancelled keeps the
// member, which the selected objects still receive.
void choose_dummy_building(EditMenuItem* item);
void set_dummy_storeys(EditMenuItem* item);
void set_dummy_cost(EditMenuItem* item);
void set_dummy_view_rating(EditMenuItem* item);
void set_dummy_sale_type(EditMenuItem* item);
void name_dummy_buildings(EditMenuItem* item);
void choose_dummy_firm_building(EditMenuItem* item);
void set_firm_storeys(EditMenuItem* item);
void name_dummy_firm(EditMenuItem* item);
void set_firm_restaurant_type(EditMenuItem* item);
void set_firm_theme(EditMenuItem* item);
void set_firm_cuisine(EditMenuItem* item);
void set_firm_price_range(EditMenuItem* item);
void set_firm_build_type(EditMenuItem* item);
void set_firm_view_rating(EditMenuItem* item);
void open_firm_layout(EditMenuItem* item);
void choose_firm_script(EditMenuItem* item);
void clear_firm_script(EditMenuItem* item);
void set_lot_sale_type(EditMenuItem* item);
// Selector 1, 2 or 3: plots of 3 x 3, 3 x 4 or 4 x 4; the size shown.
void set_plot_size(EditMenuItem* item);
void set_lot_view_rating(EditMenuItem* item);
void set_emitter_kind(EditMenuItem* item);
void set_emitter_value(EditMenuItem* item);
void choose_place_building(EditMenuItem* item);
void set_place_script_kind(EditMenuItem* item);
void set_place_access_type(EditMenuItem* item);
void set_street_light_angle(EditMenuItem* item);

// ---- The scene editor (SceneCommands.cpp) and its files (SceneFiles.cpp):
// they act on the place the place view shows and report through
// `place_edit_menu`. ----
// What the place view's placing modes put down: a pick of the item, item
// set, unique model, or head and body lists (each name listed once; the
// model lists filtered by the place view's mode).
void choose_item(EditMenuItem* item);
void choose_item_set(EditMenuItem* item);
void choose_unique_model(EditMenuItem* item);
void choose_head_and_body(EditMenuItem* item);
// The floor's size asked (a width of 0 or less stops at once); new_floor
// also empties the place and the dialogues; clear_floor_map opens every
// cell inside a border of walls.
void resize_floor(EditMenuItem* item);
void new_floor(EditMenuItem* item);
void clear_floor_map(EditMenuItem* item);
// The scene's lights: the selected one (`edit_light`) or all deleted;
// selector 1-7 of edit_light_value: pos_x, pos_y, pos_z, h_dir, v_dir,
// radius, brightness.
void delete_selected_light(EditMenuItem* item);
void delete_all_lights(EditMenuItem* item);
void edit_light_value(EditMenuItem* item);
void colour_light(EditMenuItem* item);
// The place's script, a character's (`edit_unit`) script and name; a
// cancelled dialog or question changes nothing.
void load_place_script(EditMenuItem* item);
void assign_unit_script(EditMenuItem* item);
void name_unit(EditMenuItem* item);
// The camera turned in one second to look back over its eye.
void turn_camera_round(EditMenuItem* item);
// The scene as a script's init block, the floor map (.flm) and one camera
// line, each written to a temporary file renamed over the chosen one when
// complete. Selector of save_camera_line: 0 or less the present camera,
// above 0 the stored camera pair.
void save_scene_script(EditMenuItem* item);
void save_floor_map(EditMenuItem* item);
void save_camera_line(EditMenuItem* item);

// ---- Decorations (DecorCommands.cpp): selector 0 the city view's shown
// city, any other the place view's shown place (the shadow palette: 1). ----
void choose_decor_model(EditMenuItem* item);
// The answer in degrees becomes the preview's turn in radians.
void set_decor_angle(EditMenuItem* item);
void set_decor_height(EditMenuItem* item);
void delete_all_decor(EditMenuItem* item);
void delete_selected_decor(EditMenuItem* item);
void unselect_all_decor(EditMenuItem* item);
void replace_decor_model(EditMenuItem* item);
// Only when every selected decoration uses one model.
void set_decor_texture(EditMenuItem* item);
void set_shadow_width(EditMenuItem* item);
void set_shadow_height(EditMenuItem* item);
void remove_shadow(EditMenuItem* item);
void open_shadow_palette(EditMenuItem* item);
void load_particle_script(EditMenuItem* item);
// The shadow record under the point (px, py) of the half-size palette, the
// last that holds it; 0 for none.
int16_t shadow_palette_record(int px, int py);

// ---- Merging (MergeDecor.cpp) ----
// Selector below 3 the shown city, else the shown place; even: the first
// free "MODEL\EXTERIOR\DECOR\%07ds.SMO", odd: a save dialog. The selected
// decorations become one model file and one decoration of it, only once
// the file is written whole.
void save_decor_as_model(EditMenuItem* item);
// prefix + i printed with `digits` digits + suffix for the first i from 0
// to limit naming no file; empty when all exist.
std::string first_free_name(const char* prefix, int digits, const char* suffix, int64_t limit);

// ---- Building meshes (MeshCommands.cpp): the city view's edit_mesh ----
void set_mesh_tool(EditMenuItem* item);
// An unreadable file is told and changes nothing.
void open_building_mesh(EditMenuItem* item);
// Selector 0: a chosen name; 1: a chosen name, then placed; 2: the first
// free "%08d.BDM", then placed. A failed write keeps the editing.
void save_building_mesh(EditMenuItem* item);
// Selector -1 toggle, 0 none, 1 all.
void select_faces(EditMenuItem* item);
void rotate_selected_faces(EditMenuItem* item);
// Selector 0 every face, else the selected ones.
void delete_faces(EditMenuItem* item);
void toggle_faces_behind(EditMenuItem* item);
void toggle_45_faces(EditMenuItem* item);
void choose_face_texture(EditMenuItem* item);
void colour_selected_faces(EditMenuItem* item);
// The 128-pixel column of the full texture under x = px of the half-size palette.
int face_palette_tile(int px);
