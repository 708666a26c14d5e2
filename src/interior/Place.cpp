#include "interior/Place.h"

#include <algorithm>
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/scene/Scene.h"
#include "game/tables/GamePlayValue.h"
#include "interior/FloorArray.h"
#include "interior/InteriorHooks.h"
#include "platform/system/ByteOrder.h"
#include "script/DlgRes.h"
#include "script/ScriptFile.h"
#include "script/ScriptStatementCompile.h"
#include "view/CurveArray.h"

namespace {

constexpr char rpg_folder[] = "SCRIPT\\RPG\\";
constexpr char floor_map_magic[4] = {'F', 'l', 'r', 'M'};
constexpr char cell_letters[cell::kind_count + 1] = "AOUISsWwLDdTu";
constexpr int floor_map_header = 8, longest_run = 255, refresh_cell_views = 1;
// A floor map gives the place its grid, up to this many cells a side.
constexpr int16_t largest_floor_map_side = 1024;

char letter_of(uint8_t kind) {
    return kind < cell::kind_count ? cell_letters[kind] : 'A';
}

uint8_t kind_of(uint8_t letter) {
    const char* at = letter ? std::strchr(cell_letters, letter) : nullptr;
    return at ? uint8_t(at - cell_letters) : cell::AIR;
}

}  // namespace

void Place::load_constants() {
    max_area = game_play_value::integer("PLACE", "maxArea");
    Floor::load_constants();
}

void Place::free_constants() {
    max_area = 0;
    Floor::free_constants();
}

Place::~Place() {
    free_script();
    delete_scene();
}

void Place::init(int16_t floor, int16_t occupier, int16_t cells_x, int16_t cells_y) {
    id = floor;
    occupier_id = occupier;
    kind = kind_place;
    storey = 1;
    floor_texture = wall_texture = 1;
    for (int i = 0; i < 16; ++i) matrix[i] = i % 5 == 0 ? 1.0f : 0.0f;
    create_grid(cells_x, cells_y);
    areas.assign(size_t(std::max<int32_t>(max_area, 0)), RectList());
    cook_cont.set_place_id(floor);
}

Occupier* Place::get_building() const {
    return occupier_array.get(occupier_id);
}

Scene* Place::create_scene() {
    if (scene) return scene;
    scene = new Scene;
    scene->init();
    const Vector3 low{-scene_half_width, -scene_half_width, -scene_half_height};
    const Vector3 high{scene_half_width, scene_half_width, scene_half_height};
    scene->clear(&low, &high);
    return scene;
}

void Place::delete_scene() {
    lights.clear();
    delete scene;
    scene = nullptr;
}

RectList* Place::get_area(int n) {
    return n >= 1 && n <= int(areas.size()) ? &areas[size_t(n - 1)] : nullptr;
}

std::string Place::get_script_path() const {
    char path[script_name_size + sizeof rpg_folder];
    if (!rpg_script_path(path, int(sizeof path), script_name)) return {};
    std::string out = path;
    if (!out.empty() && out.find('.', out.rfind('\\')) == std::string::npos) out += ".TXT";
    return out;
}

bool Place::load_floor_map(const char* name) {
    char path[script_name_size + sizeof rpg_folder];
    if (!name || !name[0] || !rpg_script_path(path, int(sizeof path), name)) {
        err.msg("Error: The input file, \"%.60s\", is not a valid Floor Map file.", name ? name : "");
        return false;
    }
    // A missing file reads as no bytes, which no floor map is.
    const std::vector<uint8_t> bytes = File::read_whole(path);
    return read_floor_map(bytes.data(), bytes.size(), path);
}

bool Place::load_script() {
    free_script();
    const std::string path = get_script_path();
    if (path.empty()) {
        if (script_name[0])
            err.msg("The script \"%.60s\" of place %d is no file of SCRIPT\\RPG\\; it is not used.",
                    script_name, id);
        return false;
    }
    script = compile_script_file(path, dialog_texts);
    // The compiler names a script that does not compile; a missing one is named here.
    if (!script && !Misc::file_exists(path.c_str()))
        err.msg("The script \"%.60s\" of place %d is missing; it is not used.", path.c_str(), id);
    return script != nullptr;
}

void Place::free_script() {
    delete script;
    script = nullptr;
    delete dialog_texts;
    dialog_texts = nullptr;
}

void Place::process_script() {
    if (script_flag) {
        free_script();
        script_flag = 0;
    }
    if (!script && script_name[0] && !script_failed && !load_script()) script_failed = 1;
    if (script) script->run(script_owner_kind, this);
}

void Place::clear() {
    Floor::clear();
    for (int n = curve_ids.size(); n >= 1; --n) {
        const int16_t curve = curve_ids.get(n);
        curve_array.delete_curve(curve);
        // A curve the array no longer had leaves its entry behind.
        if (curve_ids.get(n) == curve) curve_ids.remove_at(n);
    }
    if (scene)
        for (Light* light : lights)
            if (light) scene->remove_light(light);
    lights.clear();
    for (int n = decor_ids.size(); n >= 1; --n) {
        const int32_t decor = decor_ids.get(n);
        decor_array.remove_decor(decor);
        if (decor_ids.get(n) == decor) decor_ids.remove_at(n);
    }
    player_unit = 0;
}

Place* Place::get_sub_place(int n) const {
    Floor* f = floor_array.get(sub_places.get(n));
    return f ? f->as_place() : nullptr;
}

Place* Place::add_sub_place(int16_t width, int16_t height) {
    Place* sub = floor_array.get(floor_array.create_place(occupier_id, width, height))->as_place();
    sub->parent_id = id;
    sub_places.add(sub->id);
    return sub;
}

int Place::add_light() {
    Light* light = create_scene()->add_light();
    if (!light) return 0;
    lights.push_back(light);
    return int(lights.size());
}

Light* Place::get_light(int handle) const {
    return handle >= 1 && handle <= int(lights.size()) ? lights[size_t(handle - 1)] : nullptr;
}

bool Place::remove_light(int handle) {
    Light* light = get_light(handle);
    if (!light) return false;
    if (scene) scene->remove_light(light);
    lights[size_t(handle - 1)] = nullptr;
    return true;
}

Place* Place::find_by_name_record(int16_t record) {
    if (record == 0) return nullptr;
    for (int n = city_array.size(); n >= 1; --n) {
        const City* c = city_array.get(n);
        if (!c) continue;
        for (int b = c->get_place_building_count(); b >= 1; --b) {
            const PlaceBui* building = c->get_place_building(b);
            Place* p = building ? building->get_place() : nullptr;
            if (p && p->name_record == record) return p;
        }
    }
    return nullptr;
}

std::vector<uint8_t> Place::floor_map_bytes() const {
    std::vector<uint8_t> out(floor_map_magic, floor_map_magic + 4);
    le::append_u16(out, uint16_t(get_width()));
    le::append_u16(out, uint16_t(get_height()));
    uint8_t previous = 255;
    int count = 0;
    for (int x = 0; x < get_width(); ++x)
        for (int y = 0; y < get_height(); ++y) {
            const uint8_t k = get_kind(x, y);
            if (k == previous && count > 0 && count < longest_run) {
                ++count;
                continue;
            }
            if (count > 0) {
                out.push_back(uint8_t(letter_of(previous)));
                out.push_back(uint8_t(count));
            }
            previous = k;
            count = 1;
        }
    if (count > 0) {
        out.push_back(uint8_t(letter_of(previous)));
        out.push_back(uint8_t(count));
    }
    return out;
}

void Place::write_floor_map(File& file) const {
    const std::vector<uint8_t> bytes = floor_map_bytes();
    file.write(bytes.data(), uint32_t(bytes.size()));
}

bool Place::read_floor_map(const uint8_t* data, size_t size, const char* name) {
    const int16_t w = size >= floor_map_header ? le::get_i16(data + 4) : 0;
    const int16_t h = size >= floor_map_header ? le::get_i16(data + 6) : 0;
    if (size < floor_map_header || std::memcmp(data, floor_map_magic, 4) != 0 || w < 1 || h < 1 ||
        w > largest_floor_map_side || h > largest_floor_map_side) {
        err.msg("Error: The input file, \"%s\", is not a valid Floor Map file.", name ? name : "");
        return false;
    }
    create_grid(w, h);
    const int64_t cells = int64_t(w) * h;
    int64_t at = 0;
    for (size_t i = floor_map_header; i + 1 < size && at < cells; i += 2) {
        const uint8_t k = kind_of(data[i]);
        for (int n = data[i + 1]; n > 0 && at < cells; --n, ++at) *get_cell_ptr(int(at / h), int(at % h)) = k;
    }
    count_solid_cells();
    interior_hooks::refresh_views(refresh_cell_views);
    return true;
}

bool Place::read_floor_map(File& file) {
    const int32_t size = file.size();
    std::vector<uint8_t> bytes(size_t(std::max(size, 0)));
    if (size > 0 && !file.read(bytes.data(), uint32_t(size))) return false;
    return read_floor_map(bytes.data(), bytes.size(), file.get_name());
}

void Place::pack(uint8_t* out) const {
    std::memset(out, 0, block_size);
    le::put_u32(out + scene_at, scene ? 1 : 0);
    std::memcpy(out + script_name_at, script_name, script_name_size);
    le::put_u32(out + areas_at, areas.empty() ? 0 : 1);
    le::put_u32(out + contest_at, 1);
    le::put_u16(out + name_record_at, uint16_t(name_record));
    le::put_u16(out + place_record_at, uint16_t(place_record));
    le::put_u16(out + parent_at, uint16_t(parent_id));
    le::put_u16(out + player_unit_at, uint16_t(player_unit));
    out[open_at] = open_flag;
    out[script_flag_at] = script_flag;
}

void Place::unpack(const uint8_t* in) {
    free_script();
    delete_scene();
    std::memcpy(script_name, in + script_name_at, script_name_size);
    script_name[script_name_size - 1] = 0;
    name_record = le::get_i16(in + name_record_at);
    place_record = le::get_i16(in + place_record_at);
    parent_id = le::get_i16(in + parent_at);
    player_unit = le::get_i16(in + player_unit_at);
    open_flag = in[open_at];
    // Areas come with every laid-out place, empty until they are read.
    areas.assign(le::get_u32(in + areas_at) ? size_t(std::max<int32_t>(max_area, 0)) : 0, RectList());
    script_flag = 1;
    script_failed = 0;
    if (le::get_u32(in + scene_at)) create_scene();
}
