// The city view's scene, room sectors, upgrade actors and the screen points
// it turns into restaurant floor and wall cells.
#include <cstring>

#include "city/City.h"
#include "city/buildings/Building.h"
#include "engine/math/Intersect.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorList.h"
#include "firm/Firm.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/InteriorHooks.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "system/Sys.h"
#include "vecmath/VecMath.h"
#include "view/city/CityView.h"

namespace {

Matrix inverse_of(const float m[16]) {
    Matrix out;
    std::memcpy(&out, m, sizeof out);
    matrix_inverse(out);
    return out;
}

int wrap8(int v) {
    return ((v % 8) + 8) % 8;
}

bool is_wall_kind(uint8_t kind) {
    return (kind >= cell::WALL_CAN_SHARE && kind <= cell::DOOR_FRAME) || kind == cell::UNIT_ON_FRAME;
}

// One scan of wall planes across one axis (0: planes x = c, 1: y = c).
struct WallScan {
    const Segment& segment;
    const Floor& floor;
    Matrix to_floor;
    float base;
    int building_facing;

    // The first wall cell the planes from the near footprint edge to the far
    // one meet; t of the hit, or a value above 1 for none.
    float scan(int axis, float low, float high, int* out_x, int* out_y, int* out_side) const {
        const float from = axis ? segment.start.y : segment.start.x;
        const float to = axis ? segment.end.y : segment.end.x;
        if (from == to) return 2;
        const int side = to > from ? 1 : -1;
        *out_side = side;
        const float first = side > 0 ? low : high;
        const int steps = int((high - low) / 16);
        for (int k = 0; k <= steps; ++k) {
            const float c = first + float(16 * side * k);
            float t = 0;
            const int crossed =
                axis ? segment_fraction_y(&t, &segment, c) : segment_fraction_x(&t, &segment, c);
            if (crossed != 1 || t < 0 || t > 1) continue;
            Vector3 p;
            line_point_at(&p, &segment, t);
            if (p.z < base || p.z > base + 160) continue;
            Matrix m = to_floor;
            point_transform(p, m);
            int x = int(p.x / 16), y = int(p.y / 16);
            adjust(axis, side, &x, &y);
            if (!floor.contains(x, y) || !is_wall_kind(floor.get_kind(x, y))) continue;
            *out_x = x;
            *out_y = y;
            return t;
        }
        return 2;
    }

    void adjust(int axis, int side, int* x, int* y) const {
        const int f = building_facing;
        if (axis == 1) {
            if (f == 0 && side < 0) --*y;
            if (f == 2 && side < 0) --*x;
            if (f == 4 && side > 0) --*y;
            if (f == 6 && side > 0) --*x;
        } else {
            if (f == 0 && side < 0) --*x;
            if (f == 2 && side > 0) --*y;
            if (f == 4 && side > 0) --*x;
            if (f == 6 && side < 0) --*y;
        }
    }
};

class ViewInteriorHooks : public InteriorHooks {
  public:
    void set_hint(const char* text, int rating) override { city_view.set_hint(text, int8_t(rating)); }
    // Changed cells rebuild the storey's meshes; changed rooms their sectors too.
    void refresh_views(int flags) override {
        if (flags & 9) city_view.refresh_view_data((flags & 8) | 1);
    }
    void drop_actor(int32_t actor) override { city_view.clear_actor_link(actor); }
    void drop_owned_actor(int32_t actor, const void* owner) override {
        city_view.clear_owned_actor_link(actor, owner);
    }
    bool actor_is_live(int32_t actor) override { return BaseView::actor_list.get(actor) != nullptr; }
};

ViewInteriorHooks view_interior_hooks;

}  // namespace

void CityView::install_interior_hooks() {
    interior_hooks::install(&view_interior_hooks);
}

void CityView::deinit() {
    deactivate(false);
    interior_hooks::install(nullptr);
}

bool CityView::hides_interior_actor(const Actor* actor) const {
    const int kind = actor->get_owner_kind();
    return hide_interior_actors && sys.view_mode == view_modes::city && get_firm() && kind >= 14 &&
           kind <= 32 && kind != 15 && kind != 29;
}

Scene* CityView::get_scene() {
    City* city = get_city();
    return city ? city->scene : nullptr;
}

SceneSector* CityView::get_room_sector(int16_t room_id) {
    if (const Room* room = room_id ? room_array.get(room_id) : nullptr; room && room->sector)
        return static_cast<SceneSector*>(room->sector);
    const Floor* floor = get_floor();
    return floor ? static_cast<SceneSector*>(floor->sector) : nullptr;
}

void CityView::purge_building_actors() {
    Building* b = get_building();
    if (!b || !b->upgrade_actors) return;
    for (int i = b->get_upgrade_count(); i >= 1; --i) {
        const int number = b->upgrade_actors[i - 1] & 0xFFFF;
        if (!number || !actor_list.get(number)) continue;
        b->upgrade_actors[i - 1] = 0;
        clear_actor_link(number);
    }
}

bool CityView::screen_to_floor_cell(int sx, int sy, int* out_x, int* out_y, int floor_number, Firm* firm) {
    if (!firm) firm = get_firm();
    const Floor* floor = firm ? firm->get_floor(floor_number) : nullptr;
    if (!floor) return false;
    const float base = floor->get_base_height();
    Vector3 p{0, 0, base};
    if (!screen_to_ground(sx, sy, &p.x, &p.y, base)) return false;
    Matrix to_floor = inverse_of(floor->matrix);
    point_transform(p, to_floor);
    *out_x = int(p.x / 16);
    *out_y = int(p.y / 16);
    return true;
}

bool CityView::screen_to_wall_cell(int sx, int sy, int* out_x, int* out_y, int* out_facing, int item_class,
                                   int floor_number, Firm* firm) {
    if (!firm) firm = get_firm();
    const Floor* floor = firm ? firm->get_floor(floor_number) : nullptr;
    Segment s;
    if (!floor || !screen_ray(sx, sy, &s)) return false;
    const float footprint[4] = {float(firm->cell_x) * 256, float(firm->cell_y) * 256,
                                float(firm->get_x2() + 1) * 256, float(firm->get_y2() + 1) * 256};
    return find_wall_cell(s, *floor, firm->rotation, footprint, item_class, out_x, out_y, out_facing);
}

bool CityView::find_wall_cell(const Segment& s, const Floor& floor, int building_facing,
                              const float footprint[4], int item_class, int* out_x, int* out_y,
                              int* out_facing) {
    const WallScan scan{s, floor, inverse_of(floor.matrix), floor.get_base_height(), building_facing};
    float best = 2;
    int x = 0, y = 0, side = 0;
    if (float t = scan.scan(1, footprint[1], footprint[3], &x, &y, &side); t < best) {
        best = t;
        *out_x = x;
        *out_y = y;
        *out_facing = wrap8((side > 0 ? 8 : 12) - building_facing);
    }
    if (float t = scan.scan(0, footprint[0], footprint[2], &x, &y, &side); t < best) {
        best = t;
        *out_x = x;
        *out_y = y;
        *out_facing = wrap8(2 - (side > 0 ? 4 : 0) - building_facing);
    }
    if (best > 1) return false;
    if (item_class == 5) {
        const int cx = *out_x, cy = *out_y;
        switch (*out_facing) {
            case 0:
                if (floor.find_room_at(cx, cy - 1)) *out_facing = 4;
                break;
            case 2:
                if (floor.find_room_at(cx + 1, cy)) *out_facing = 6;
                break;
            case 4:
                if (floor.find_room_at(cx, cy + 1)) *out_facing = 0;
                break;
            case 6:
                if (floor.find_room_at(cx - 1, cy)) *out_facing = 2;
                break;
            default:
                break;
        }
    }
    return true;
}
