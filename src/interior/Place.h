// A place: a floor that is an arena or a story scene inside a place
// building, with its 3D scene, its event script, its areas ("PLACE"
// "maxArea" cell sets), its curves, decorations and sub-places, the lights
// its scripts add, its cooking contest and its floor maps.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "city/decor/DecorArray.h"
#include "core/values/RectList.h"
#include "firm/CookCont.h"
#include "interior/Floor.h"
#include "interior/IdList.h"

class DlgRes;
class File;
class Light;
class Occupier;
class Scene;
class ScriptStatementCompile;

class Place : public Floor {
  public:
    // The number of areas of every place ("PLACE" "maxArea"), with the
    // floors' constants.
    static void load_constants();
    static void free_constants();
    static int32_t get_max_area() { return max_area; }

    static constexpr int script_name_size = 261;
    // The saved block.
    static constexpr int block_size = 291;
    static constexpr int scene_at = 0, script_name_at = 4, script_at = 265, texts_at = 269, areas_at = 273,
                         contest_at = 277, name_record_at = 281, place_record_at = 283, parent_at = 285,
                         player_unit_at = 287, open_at = 289, script_flag_at = 290;
    static_assert(script_flag_at + 1 == block_size);
    // The scene's bounds.
    static constexpr float scene_half_width = 50000, scene_half_height = 3000;
    // Owner kind of a place running its script.
    static constexpr uint8_t script_owner_kind = 3;

    Place() = default;
    ~Place() override;

    // True while the place's contest names a script; false without a place.
    static bool is_contest_active(const Place* place) {
        return place && place->cook_cont.get_script_name()[0] != '\0';
    }
    Place* as_place() override { return this; }
    // The place of a place-name record: the cities from the last and their
    // place buildings from the last, skipping buildings without a place.
    static Place* find_by_name_record(int16_t record);

    // The place's floor number (its contest's too), its building's occupier
    // id and its grid of floor cells; kind place, storey 1, the identity
    // matrix, textures 1 and the empty areas.
    void init(int16_t floor, int16_t occupier, int16_t cells_x, int16_t cells_y);
    // The occupier of the place's building; null when gone.
    Occupier* get_building() const;

    // The 3D scene, made once (bounds +-50000 across, +-3000 up).
    Scene* create_scene();
    Scene* get_scene() const { return scene; }

    // Area n (from 1); null outside 1..maxArea.
    RectList* get_area(int n);
    int get_area_count() const { return int(areas.size()); }

    // Keeps at most script_name_size - 1 characters (null empties it) and
    // has the script loaded at the next step.
    void set_script_name(const char* name) {
        std::snprintf(script_name, sizeof script_name, "%s", name ? name : "");
        script_flag = 1;
        script_failed = 0;
    }
    const char* get_script_name() const { return script_name; }
    // The script's file: the name in SCRIPT\RPG\ (a name holding the folder
    // is taken as it is), with ".TXT" added to a name without extension;
    // empty for no name or one that would leave the folder.
    std::string get_script_path() const;
    // Compiles the script and loads its extracted texts
    // ("SCRIPT\EXTRACTED\" + base name + "_extracted.res") when present;
    // false (nothing loaded) when the file is missing (named in a warning)
    // or does not compile.
    bool load_script();
    void free_script();
    bool has_script() const { return script != nullptr; }
    const DlgRes* get_dialog_texts() const { return dialog_texts; }
    // One script step: a set flag frees the script (and clears the flag),
    // a named script not loaded is loaded, then one run as owner kind 3. A
    // script that failed to load is not tried again until it is named again.
    void process_script();

    // Removes every unit, item, room, placed set, curve, light and
    // decoration of the place, books nothing; the player unit becomes 0.
    // Cells, areas, sub-places and the contest stay.
    void clear();

    // The curve list: ids in curve_array, entries from 1.
    int get_curve_count() const { return curve_ids.size(); }
    int16_t get_curve_id(int n) const { return curve_ids.get(n); }
    void add_curve_id(int16_t id) { curve_ids.add(id); }
    void remove_curve_entry(int n) { curve_ids.remove_at(n); }
    int find_curve(int16_t id) const { return curve_ids.find_last(id); }

    // The decoration list: ids in decor_array, entries from 1.
    int get_decor_count() const { return decor_ids.size(); }
    int32_t get_decor_id(int n) const { return decor_ids.get(n); }
    Decor* get_decor(int n) const { return decor_array.get(get_decor_id(n)); }
    void add_decor(int32_t id) { decor_ids.add(id); }
    void remove_decor_entry(int n) { decor_ids.remove_at(n); }

    // Sub-places: floor ids of the places that belong to this one.
    // Its curves are made again by its script: a loaded list is emptied.
    void forget_curves() { curve_ids.clear(); }
    // The curve, decoration and sub-place lists in their saved order.
    static constexpr int list_count = 3;
    DynArray& get_place_list(int i) {
        return i == 0 ? curve_ids.array() : i == 1 ? decor_ids.array() : sub_places.array();
    }
    const DynArray& get_place_list(int i) const { return const_cast<Place*>(this)->get_place_list(i); }

    int get_sub_place_count() const { return sub_places.size(); }
    int16_t get_sub_place_id(int n) const { return sub_places.get(n); }
    Place* get_sub_place(int n) const;
    // A new place of the same building, listed here, its parent this one.
    Place* add_sub_place(int16_t width, int16_t height);

    // The lights the scripts add, in the place's scene (made when needed).
    // A handle is the light's 1-based index in the place's table.
    int add_light();
    // Null for a handle outside the table or of a removed light.
    Light* get_light(int handle) const;
    // Takes the light out of the scene; its handle names no light after
    // (the others keep theirs). False for a handle that names none.
    bool remove_light(int handle);
    int get_light_count() const { return int(lights.size()); }

    // The floor map: "FlrM", width, height (int16), then runs of (letter,
    // count 1..255) column by column. Kinds outside the table write 'A'.
    std::vector<uint8_t> floor_map_bytes() const;
    void write_floor_map(File& file) const;
    // Sets the grid from floor-map bytes; unknown letters read as AIR and
    // cells past width x height are ignored. A bad magic or a size outside
    // 1 .. the place's size shows the error naming `name` and changes
    // nothing (false).
    bool read_floor_map(const uint8_t* data, size_t size, const char* name);
    bool read_floor_map(File& file);
    // The floor map of SCRIPT\RPG\ a script names; a name that would leave
    // the folder or a file that cannot be opened is refused as not valid.
    bool load_floor_map(const char* name);

    // The 291 bytes; the run-time slots are written 1 when set, else 0.
    void pack(uint8_t* out) const;
    // Reads the bytes; the run-time slots start empty, a set scene slot
    // makes a new scene, the script is loaded at the next step.
    void unpack(const uint8_t* in);

    char script_name[script_name_size] = {};  // as given: a name in SCRIPT\RPG\ or a path there
    uint8_t script_flag = 0;                  // 1: load the script at the next step
    int32_t place_number = 0;
    int16_t name_record = 0;   // its record in the place-name table, 0 none
    int16_t place_record = 0;  // its record in the place table
    int16_t parent_id = 0;     // a sub-place's main place
    int16_t player_unit = 0;   // the unit number scripts name by -1
    uint8_t open_flag = 0;     // scripts and the sandbox start open places
    CookCont cook_cont;        // every place has one; no script name, no contest

  private:
    void delete_scene();

    static inline int32_t max_area = 0;
    Scene* scene = nullptr;
    uint8_t script_failed = 0;
    ScriptStatementCompile* script = nullptr;
    DlgRes* dialog_texts = nullptr;
    std::vector<RectList> areas;
    std::vector<Light*> lights;  // in the scene, which owns them
    IdList<int16_t> curve_ids{5};
    IdList<int32_t> decor_ids{20};
    IdList<int16_t> sub_places{5};
};
