// The services the place's scripts build it with. Each acts on the shown
// place and does nothing without one.
#include <strings.h>

#include <cmath>
#include <cstring>
#include <string>

#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/values/Rect.h"
#include "engine/device/Light.h"
#include "engine/view/View3D.h"
#include "firm/CookCont.h"
#include "game/characters/ModelRes.h"
#include "game/world/ItemSetRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "platform/system/Path.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRecords.h"
#include "unit/people/UnitPlayer.h"
#include "view/CurveArray.h"

namespace {

constexpr const char* cell_kind_names[] = {
    "AIR",           "OPEN",        "BLOCKED_UNIT", "BLOCKED_ITEM", "WALL_CAN_SHARE", "WALL_NOT_SHARE",
    "WINDOW_ARCH",   "WINDOW_RECT", "LOBBY_DOOR",   "DOOR",         "DOOR_FRAME",     "STAIR",
    "UNIT_ON_FRAME",
};
constexpr const char* light_kind_names[] = {"AMBIENT", "DIRECTIONAL", "SPOT", "POINT"};
constexpr const char* model_folder = "MODEL\\";

// Removes the place's placed set of that id with its members, unbooked;
// false when the place lists none (0 names none).
bool remove_placed_set(Place& place, int32_t placed_id) {
    if (!placed_id) return false;
    for (int n = place.get_placed_room_count(); n >= 1; --n)
        if (place.get_placed_room(n) == placed_id) {
            place.remove_placed_room(n, 0, 0);
            return true;
        }
    return false;
}

uint8_t to_colour_byte(float v) {
    return uint8_t(int32_t(v));
}

}  // namespace

uint8_t PlaceView::find_cell_kind(const char* name) {
    if (!name) return 0;
    for (size_t k = 0; k < std::size(cell_kind_names); ++k)
        if (strcasecmp(name, cell_kind_names[k]) == 0) return uint8_t(k);
    return 0;
}

int PlaceView::facing_of_letter(const char* letter) {
    switch (letter ? letter[0] : 0) {
        case 'N':
            return 0;
        case 'E':
            return 2;
        case 'S':
            return 4;
        case 'W':
            return 6;
        default:
            return -1;
    }
}

void PlaceView::script_load_floor_map(const char* name) {
    Place* place = get_place();
    if (!place) return;
    if (place->load_floor_map(name)) refresh_view_data(1);
}

void PlaceView::set_cell_kind_by_name(int x1, int y1, int x2, int y2, const char* kind_name) {
    if (Place* place = get_place()) place->set_cell_kind(x1, y1, x2, y2, find_cell_kind(kind_name));
}

int32_t PlaceView::script_add_item(const char* item_name, const char* facing_letter, int x, int y) {
    Place* place = get_place();
    const int facing = facing_of_letter(facing_letter);
    if (!place || facing < 0 || !item_name) return 0;
    const int record = item_res.find_item(item_name);
    return record ? place->add_item(int16_t(record), facing, x, y, 0, 0) : 0;
}

void PlaceView::script_delete_item(int32_t item_id) {
    Place* place = get_place();
    const Item* item = place ? item_array.get(item_id) : nullptr;
    if (!item) return;
    if (!remove_placed_set(*place, item->placed_room_id)) place->remove_item_by_id(item_id, 0, 0);
}

int32_t PlaceView::script_add_item_set(const char* set_name, const char* facing_letter, int x, int y) {
    Place* place = get_place();
    const int facing = facing_of_letter(facing_letter);
    if (!place || facing < 0 || !set_name) return 0;
    const int set = item_set_res.find_set(set_name);
    return set ? place->add_item_set(int16_t(set), facing, x, y, 0, 0) : 0;
}

void PlaceView::script_delete_item_set(int32_t placed_id) {
    if (Place* place = get_place()) remove_placed_set(*place, placed_id);
}

int16_t PlaceView::script_add_unit(const char* class_name, const char* head_or_model, const char* body_name,
                                   int x, int y, int direction, const char* script, const char* name) {
    Place* place = get_place();
    if (!place) return 0;
    const int model_class = model_res.find_class(class_name ? class_name : "");
    UnitLook look;
    int16_t type = 12;
    // The body type is the model's class, as a saved scene names it again.
    int16_t body_type = 0;
    if (body_name && body_name[0]) {
        look.head = int16_t(model_res.find_head(head_or_model ? head_or_model : "", model_class));
        look.body = int16_t(model_res.find_body(body_name, model_class));
        if (look.body) body_type = model_res.get_body(look.body)->model_class;
    } else {
        type = 13;
        look.unique_model =
            int16_t(model_res.find_unique_model(head_or_model ? head_or_model : "", model_class));
        if (look.unique_model) body_type = model_res.get_unique_model(look.unique_model)->model_class;
    }
    look.body_type = body_type >= 1 ? body_type : 1;
    const int16_t id = place->add_unit(type, int16_t(x), int16_t(y), look, 0, 0);
    Unit* unit = unit_array.get(id);
    if (!unit) return 0;
    unit->set_direction(uint8_t((direction & 7) * 32));
    if (UnitPlayer* player = unit->as_player()) {
        player->partner_chef_id = 0;
        if (script && script[0]) player->load_script(script);
        player->set_name(name);
    }
    return id;
}

void PlaceView::script_delete_unit(int16_t unit_id) {
    Place* place = get_place();
    if (!place || !unit_array.get(unit_id)) return;
    // Every entry leaves the list; the unit itself is deleted once.
    while (const int n = place->find_unit(unit_id)) {
        if (Unit* unit = unit_array.get(unit_id)) {
            if (unit->actor2_id) clear_actor_link(unit->actor2_id);
            if (unit->actor_id) clear_actor_link(unit->actor_id);
        }
        place->detach_unit(n, false);
    }
    unit_array.delete_unit(unit_id);
    if (place->player_unit == unit_id) place->player_unit = 0;
}

int32_t PlaceView::script_add_light(const char* kind_name, const Vector3& position, float angle1,
                                    float angle2, float range, float attenuation, const Vector3& colour) {
    Place* place = get_place();
    if (!place) return 0;
    int kind = 0;
    for (size_t k = 0; k < std::size(light_kind_names); ++k)
        if (kind_name && strcasecmp(kind_name, light_kind_names[k]) == 0) kind = int(k);
    const int handle = place->add_light();
    Light* light = place->get_light(handle);
    if (!light) return 0;
    light->create(kind);
    Light::Settings& s = light->settings;
    s.position = position;
    s.angle1 = angle1;
    s.angle2 = angle2;
    s.range = range;
    s.attenuation[0] = attenuation;
    s.colour.red = to_colour_byte(colour.x);
    s.colour.green = to_colour_byte(colour.y);
    s.colour.blue = to_colour_byte(colour.z);
    light->set_changed();
    return handle;
}

bool PlaceView::script_delete_light(int32_t handle) {
    Place* place = get_place();
    return place && place->remove_light(handle);
}

int16_t PlaceView::script_add_curve(const Vector3& from, const Vector3& to) {
    return get_place() ? curve_array.add_line(from, to, 0, shown_floor_id) : 0;
}

int16_t PlaceView::script_add_curve_points(const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                           const Vector3& p4) {
    return get_place() ? curve_array.add_bezier(p1, p2, p3, p4, 0, shown_floor_id) : 0;
}

void PlaceView::script_delete_curve(int16_t curve_id) {
    if (!get_place() || !curve_array.get(curve_id)) return;
    if (flying && flight.curve_id == curve_id) flying = false;
    curve_array.delete_curve(curve_id);
}

int32_t PlaceView::script_add_decor(const char* folder, const char* model_name, const Vector3& position,
                                    float angle) {
    Place* place = get_place();
    if (!place || !model_name || !model_name[0]) return 0;
    // A script's folder stays among the model folders.
    if (folder && folder[0] &&
        (strncasecmp(folder, model_folder, std::strlen(model_folder)) != 0 ||
         !plat::is_confined_path(folder)))
        return 0;
    DecorInfo* info = decor_info_array.look_up(model_name, folder ? folder : "");
    if (!info) return 0;
    const int32_t id = decor_array.add_decor(0, shown_floor_id, info);
    Decor* decor = decor_array.get(id);
    if (!decor) return 0;
    decor->position[0] = position.x;
    decor->position[1] = position.y;
    decor->position[2] = position.z;
    decor->angle = angle;
    return id;
}

int16_t PlaceView::create_subplace() {
    Place* main = get_main_place();
    if (!main) return 0;
    Place* sub = main->add_sub_place(sub_place_size, sub_place_size);
    return sub ? sub->id : 0;
}

void PlaceView::goto_subplace(int16_t floor_id) {
    const int16_t target = floor_id == -1 ? main_floor_id : floor_id;
    Place* place = place_of(target);
    if (!place || target == shown_floor_id) return;
    drop_actors();
    shown_floor_id = target;
    get_view()->set_scene(place->create_scene());
}

void PlaceView::set_place_script_name(const char* name, int16_t floor) {
    Place* place = floor == -1 ? get_main_place() : floor == 0 ? get_place() : place_of(floor);
    if (!place) return;
    const std::string file = std::string(name ? name : "") + ".TXT";
    // A name that would leave SCRIPT\RPG\ changes nothing.
    char path[Place::script_name_size + 16];
    if (!rpg_script_path(path, int(sizeof path), file.c_str())) return;
    place->set_script_name(file.c_str());
    place->free_script();
}

void PlaceView::script_add_area(int area, int x1, int y1, int x2, int y2) {
    Place* place = get_place();
    RectList* list = place ? place->get_area(area) : nullptr;
    if (!list) return;
    Rect r;
    r.set(x1, y1, x2, y2);
    list->add(r);
}

void PlaceView::script_delete_area(int area, int x1, int y1, int x2, int y2) {
    Place* place = get_place();
    RectList* list = place ? place->get_area(area) : nullptr;
    if (!list) return;
    Rect r;
    r.set(x1, y1, x2, y2);
    list->subtract(r);
}

bool PlaceView::is_unit_in_area(int16_t unit_id, int area) const {
    Place* place = get_place();
    const RectList* list = place ? place->get_area(area) : nullptr;
    const Unit* unit = unit_array.get(unit_id);
    if (!list || !unit) return false;
    const int x = int(std::floor(unit->pos_x / 16)), y = int(std::floor(unit->pos_y / 16));
    for (int n = 1; n <= list->size(); ++n) {
        const Rect* r = list->get(n);
        if (x >= r->x1 && x <= r->x2 && y >= r->y1 && y <= r->y2) return true;
    }
    return false;
}

int16_t PlaceView::set_player_chef(int16_t chef, int16_t x, int16_t y, int facing, const char* name) {
    Place* place = get_place();
    if (!place) return 0;
    if (place->player_unit)
        if (const int n = place->find_unit(place->player_unit)) {
            if (Unit* old = unit_array.get(place->player_unit)) {
                if (old->actor2_id) clear_actor_link(old->actor2_id);
                if (old->actor_id) clear_actor_link(old->actor_id);
            }
            place->remove_unit(n);
        }
    place->player_unit = 0;
    const int16_t unit_id = place->add_avatar_for_chef(chef, x, y, facing);
    if (!unit_id) return 0;
    if (UnitPlayer* player = unit_array.get(unit_id)->as_player(); player && name && name[0])
        player->set_name(name);
    place->player_unit = unit_id;
    return unit_id;
}
