// The restaurant's storeys: its floors and extra floor, furnishing from a
// template, where new units start, and the figures its items give (counts,
// seats, decoration, comfort and music, upkeep).
#include <algorithm>
#include <iterator>

#include "firm/Firm.h"
#include "firm/FirmFile.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"

namespace {

constexpr int cells_per_city_cell = 16;
constexpr int16_t kitchen_room = 1;
constexpr int unit_chef = 2, unit_kitchen_porter = 9;

}  // namespace

Floor* Firm::get_floor(int n) const {
    return floor_array.get(get_floor_id(n));
}

void Firm::create_floors() {
    // The site is in city axes: a building facing east or west lies turned.
    const bool turned = rotation == 2 || rotation == 6;
    const int16_t width = int16_t(cells_per_city_cell * (turned ? get_site_size_y() : get_site_size_x()));
    const int16_t height = int16_t(cells_per_city_cell * (turned ? get_site_size_x() : get_site_size_y()));
    for (int16_t storey = 1; storey <= get_firm_storeys(); ++storey)
        add_once(floor_ids, floor_array.create_floor(Occupier::id, storey, width, height));
}

Floor* Firm::get_extra_floor() {
    if (Floor* extra = floor_array.get(record.get<int16_t>(FirmBlock::extra_floor))) return extra;
    const Floor* first = get_floor(1);
    if (!first) return nullptr;
    const int16_t id = floor_array.create_floor(Occupier::id, 0, first->get_width(), first->get_height());
    record.set(FirmBlock::extra_floor, id);
    return floor_array.get(id);
}

void Firm::apply_firm_file(int n) {
    FirmFile file;
    if (!file.load(n, get_firm_storeys())) return;
    int refused = 0;
    for (const FirmFileRoom& r : file.rooms) {
        Floor* floor = get_floor(r.storey);
        if (!floor || !floor->add_room(r.room_type, r.x1, r.y1, r.x2, r.y2, 0)) ++refused;
    }
    // Templates are the game's own data: no placement check, only what the
    // floor itself refuses is left out.
    for (const FirmFileItem& i : file.items) {
        Floor* floor = get_floor(i.storey);
        if (!floor || !floor->add_item(i.item, i.facing, i.x, i.y, 0, 0)) ++refused;
    }
    set_start_locations(file);
    file.report_skipped(refused);
}

namespace {

// The entrance door of a restaurant kind (steak house, French, music,
// seafood, Italian); the French one for any other kind.
const char* door_of_kind(uint8_t kind) {
    static const char* const doors[] = {"sh_autodoor", "L_door", "MU_door", "sf_autodoor", "IT_door"};
    return kind < std::size(doors) ? doors[kind] : doors[1];
}

}  // namespace

void Firm::add_default_door() {
    Floor* floor = get_floor(get_first_storey());
    const int record = item_res.find_item(door_of_kind(get_restaurant_kind()));
    if (!floor || record < 1) return;
    // Row 0 is the front in the floor's own axes; facing 0 looks out.
    const int width = item_res.get_item(record)->get_size_x(0);
    floor->add_item(int16_t(record), 0, (floor->get_width() - width) / 2, 0, 0, 0);
}

namespace {

struct Spot {
    const Floor* floor;
    int16_t x, y, room;
};

// The first room of the kind on the floor, 0 none.
int16_t first_room_of_kind(const Floor& floor, int16_t kind) {
    for (int n = 1; n <= floor.get_room_count(); ++n)
        if (const Room* room = floor.get_room(n); room && room->kind == kind) return room->id;
    return 0;
}

// A free spot of the room (-1 any) on the floor.
bool free_spot(const Floor* floor, int16_t room, Spot& out) {
    int16_t x = 0, y = 0;
    if (!floor || !floor->find_random_free_spot(x, y, room)) return false;
    out = {floor, x, y, room > 0 ? room : floor->find_room_at(x, y)};
    return true;
}

}  // namespace

bool Firm::find_unit_location(int unit_type, int16_t& x, int16_t& y, int16_t& floor_id, int16_t& room) const {
    Spot spot{};
    int16_t storey = 0, sx = 0, sy = 0;
    const Floor* start = get_start_location(unit_type, storey, sx, sy) ? get_floor(storey) : nullptr;
    bool found = start && start->contains(sx, sy);
    if (found) spot = {start, sx, sy, start->find_room_at(sx, sy)};
    if (!found && (unit_type == unit_chef || unit_type == unit_kitchen_porter)) {
        // The first kitchen only: when it is full the unit starts anywhere
        // on the first storey.
        for (int n = 1; n <= get_floor_count(); ++n) {
            const Floor* f = get_floor(n);
            if (const int16_t kitchen = f ? first_room_of_kind(*f, kitchen_room) : 0) {
                found = free_spot(f, kitchen, spot);
                break;
            }
        }
    }
    if (!found) found = free_spot(get_floor(get_first_storey()), -1, spot);
    if (!found) return false;
    x = spot.x;
    y = spot.y;
    floor_id = spot.floor->id;
    room = spot.room;
    return true;
}

namespace {

// Calls `use` with every item of the restaurant's storeys.
template <class Use>
void for_each_item(const Firm& firm, Use use) {
    for (int n = 1; n <= firm.get_floor_count(); ++n)
        if (const Floor* floor = firm.get_floor(n))
            for (int i = 1; i <= floor->get_item_count(); ++i)
                if (const Item* item = item_array.get(floor->get_item(i))) use(*item);
}

// The item's ITEM record, null for one outside the table.
const ItemInfo* info_of(const Item& item) {
    return item.item_number >= 1 && item.item_number <= item_res.count() ? item_res.get_item(item.item_number)
                                                                         : nullptr;
}

constexpr int16_t seat_class = 2;
constexpr int16_t seat_types[] = {4, 5, 7};  // booth sides and chairs

}  // namespace

int Firm::count_items(int item_class, int item_type) const {
    int count = 0;
    for_each_item(*this, [&](const Item& item) {
        count +=
            (!item_class || item.item_class == item_class) && (!item_type || item.item_type == item_type);
    });
    return count;
}

int Firm::count_seats() const {
    int count = 0;
    for (const int16_t type : seat_types) count += count_items(seat_class, type);
    return count;
}

void Firm::compute_item_ratings(int8_t& decoration, int8_t& comfort, int8_t& music) const {
    int sums[3] = {}, counts[3] = {};
    for_each_item(*this, [&](const Item& item) {
        if (const ItemInfo* info = info_of(item))
            for (int k = 0; k < 3; ++k)
                if (info->rating[k]) sums[k] += info->rating[k], ++counts[k];
    });
    int8_t* out[3] = {&decoration, &comfort, &music};
    for (int k = 0; k < 3; ++k) *out[k] = int8_t(counts[k] ? std::clamp(sums[k] / counts[k], 0, 100) : 0);
}

float Firm::get_item_upkeep() const {
    float total = 0;
    for_each_item(*this, [&](const Item& item) {
        if (const ItemInfo* info = info_of(item)) total += info->price * float(info->upkeep) / 100.0f;
    });
    return total;
}

// The storeys and the extra floor go emptied, units first, while every
// array they reach still exists; a floor that is no longer the
// restaurant's is left alone.
void Firm::delete_floors() {
    const auto delete_own = [this](int16_t id) {
        if (const Floor* floor = floor_array.get(id); floor && floor->occupier_id == Occupier::id)
            floor_array.delete_floor(id);
    };
    for (int n = get_floor_count(); n >= 1; --n) delete_own(get_floor_id(n));
    floor_ids.clear();
    delete_own(record.get<int16_t>(FirmBlock::extra_floor));
    record.set<int16_t>(FirmBlock::extra_floor, 0);
}

// Removing the last lift item has normally deleted the lift already.
void Firm::delete_food_lift() {
    const int16_t id = get_food_lift_id();
    if (const FoodLift* lift = food_lift_array.get(id); lift && lift->firm_id == Occupier::id)
        food_lift_array.delete_lift(id);
    food_lift_ids.clear();
}
