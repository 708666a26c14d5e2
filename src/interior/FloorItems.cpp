// The item side of a floor: putting items and item sets down, taking them
// up with their money, the cells they keep, the restaurant's door, food
// lifts across storeys, seats linked to tables, and the finds.
#include <algorithm>
#include <cstdlib>

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorHooks.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"

namespace {

constexpr int16_t class_room_door = 5, class_entrance_door = 10, class_staircase = 14;
constexpr int16_t type_lift_ground = 60, type_lift_upper = 61;

char placement_letter(int record) {
    if (record < 1 || record > item_res.get_count()) return 0;
    const ItemTypeInfo* type = item_res.get_type_of_item(record);
    return type ? type->placement : 0;
}

uint8_t type_flags(int record) {
    if (record < 1 || record > item_res.get_count()) return 0;
    const ItemTypeInfo* type = item_res.get_type_of_item(record);
    return type ? type->flags : 0;
}

bool covers(const Item& item, int x, int y) {
    return x >= item.x1 && x <= item.x2 && y >= item.y1 && y <= item.y2;
}

// Cells between two rectangles along both axes.
int rectangle_distance(const Item& a, const Item& b) {
    const int dx = std::max({0, a.x1 - b.x2, b.x1 - a.x2});
    const int dy = std::max({0, a.y1 - b.y2, b.y1 - a.y2});
    return dx + dy;
}

const ItemInfo* info_of(const Item& item) {
    const int n = item.item_number;
    return n >= 1 && n <= item_res.get_count() ? item_res.get_item(n) : nullptr;
}

void drop_actors(const Item& item) {
    interior_hooks::drop_actor(item.actor_id);
    interior_hooks::drop_actor(item.actor2_id);
    interior_hooks::drop_actor(item.effect_actor_id);
}

bool is_table(Item& item) {
    return item.as_table_base() && !item.is_seat();
}

}  // namespace

Item* Floor::place_item(int16_t record, int facing, int x, int y) {
    if (record < 1 || record > item_res.get_count() || facing < 0 || facing > 6 || facing % 2) return nullptr;
    const ItemInfo* info = item_res.get_item(record);
    const int w = std::max<int>(1, info->get_size_x(facing)), h = std::max<int>(1, info->get_size_y(facing));
    if (!contains(x, y) || !contains(x + w - 1, y + h - 1)) return nullptr;
    Item* item = ItemArray::create_item(record);
    ItemPlacement placement;
    placement.item_class = item->item_class;
    placement.item_type = item->item_type;
    placement.item_number = record;
    placement.facing = uint8_t(facing);
    placement.x1 = int16_t(x), placement.y1 = int16_t(y);
    placement.x2 = int16_t(x + w - 1), placement.y2 = int16_t(y + h - 1);
    item->init(id, placement);
    item->room_id = find_room_at(x, y);
    const int32_t item_id = item_array.enter(item);
    items.add(item_id);
    if (Room* room = room_array.get(item->room_id))
        room->items.add(item_id);
    else
        own_items.add(item_id);
    mark_item_cells(*item, true);
    ++item_change_count;
    return item;
}

int32_t Floor::add_item(int16_t record, int facing, int x, int y, int charge, int) {
    const int32_t item_id = add_item_of_set(record, facing, x, y, charge, 0);
    if (Item* item = item_array.get(item_id)) link_seat_or_table(*item);
    return item_id;
}

int32_t Floor::add_item_of_set(int16_t record, int facing, int x, int y, int charge, int32_t placed_id) {
    Item* item = place_item(record, facing, x, y);
    if (!item) return 0;
    item->placed_room_id = placed_id;
    if (charge) book_purchase(item_res.get_item(record)->price);
    Firm* firm = get_firm();
    if (firm && item->as_food_lift()) join_food_lift(*item, *firm);
    if (firm && item->item_class == class_entrance_door && storey == 1 &&
        item_array.is_deleted(firm->get_door()))
        firm->set_door(item->id);
    return item->id;
}

void Floor::mark_item_cells(const Item& item, bool placing) {
    const char letter = placement_letter(item.item_number);
    if (letter == 'G') {
        for (int y = item.y1; y <= item.y2; ++y)
            for (int x = item.x1; x <= item.x2; ++x) {
                uint8_t* c = get_cell_ptr(x, y);
                if (!c) continue;
                if (placing && cell::class_of(*c) == cell::Class::ground)
                    *c = cell::BLOCKED_ITEM;
                else if (!placing)
                    restore_ground_cell(x, y, item.id);
            }
    }
    if (item.item_class == class_room_door) {
        for (int y = item.y1; y <= item.y2; ++y)
            for (int x = item.x1; x <= item.x2; ++x) {
                uint8_t* c = get_cell_ptr(x, y);
                if (c && placing && *c == cell::WALL_CAN_SHARE) *c = cell::DOOR_FRAME;
                // Someone standing in the doorway does not keep it open.
                if (c && !placing && (*c == cell::DOOR_FRAME || *c == cell::UNIT_ON_FRAME))
                    *c = cell::WALL_CAN_SHARE;
            }
        interior_hooks::refresh_views(refresh_cells);
    }
    Floor* above = item.item_class == class_staircase ? find_storey(storey + 1) : nullptr;
    if (above && placing) above->set_cell_kind(item.x1, item.y1, item.x2, item.y2, cell::STAIR);
    if (above && !placing) {
        bool changed = false;
        for (int y = item.y1; y <= item.y2; ++y)
            for (int x = item.x1; x <= item.x2; ++x)
                if (uint8_t* c = above->get_cell_ptr(x, y); c && *c == cell::STAIR)
                    *c = cell::OPEN, changed = true;
        if (changed) interior_hooks::refresh_views(refresh_cells);
    }
}

// A cell an item leaves stays taken while another ground item covers it.
void Floor::restore_ground_cell(int x, int y, int32_t leaving) {
    uint8_t* c = get_cell_ptr(x, y);
    if (!c || *c != cell::BLOCKED_ITEM) return;
    for (int n = 1; n <= items.size(); ++n) {
        const Item* other = item_array.get(items.get(n));
        if (other && other->id != leaving && covers(*other, x, y) &&
            placement_letter(other->item_number) == 'G')
            return;
    }
    *c = cell::OPEN;
}

void Floor::join_food_lift(Item& item, Firm& firm) {
    ItemFoodLift& lift_item = *item.as_food_lift();
    if (FoodLift* lift = food_lift_array.get(firm.get_food_lift_id())) {
        lift_item.lift_id = lift->id;
        lift->add_item_id(item.id);
        return;
    }
    const int16_t lift_id = food_lift_array.create_lift(occupier_id);
    firm.add_food_lift_id(lift_id);
    FoodLift* lift = food_lift_array.get(lift_id);
    lift_item.lift_id = lift_id;
    // One item a storey, in storey order; the others come free.
    for (int s = 1; s <= std::max<int>(firm.get_firm_storeys(), storey); ++s) {
        if (s == storey) {
            lift->add_item_id(item.id);
            continue;
        }
        Floor* other = find_storey(s);
        const int record = item_res.pick_item_of_type(s == 1 ? type_lift_ground : type_lift_upper);
        Item* companion = other ? other->place_item(int16_t(record), item.facing, item.x1, item.y1) : nullptr;
        if (!companion) continue;
        if (ItemFoodLift* f = companion->as_food_lift()) f->lift_id = lift_id;
        lift->add_item_id(companion->id);
    }
}

void Floor::link_seat_or_table(Item& item) {
    ItemTable* own = item.as_table_base();
    if (!own) return;
    if (item.is_seat()) {
        if (!own->linked_table_id) own->linked_table_id = find_table_near(item);
        return;
    }
    for (int n = 1; n <= items.size(); ++n) {
        Item* seat = item_array.get(items.get(n));
        ItemTable* t = seat && seat->is_seat() ? seat->as_table_base() : nullptr;
        if (t && !t->linked_table_id && rectangle_distance(*seat, item) <= 1) t->linked_table_id = item.id;
    }
}

int32_t Floor::find_table_near(const Item& seat) const {
    if (const PlacedRoom* set = placed_room_array.get(seat.placed_room_id))
        for (int i = 0; i < set->item_count && i < PlacedRoom::max_items; ++i)
            if (Item* member = item_array.get(set->items[i]); member && is_table(*member)) return member->id;
    int32_t best = 0;
    int best_distance = 2;
    for (int n = 1; n <= items.size(); ++n) {
        Item* table = item_array.get(items.get(n));
        if (!table || !is_table(*table)) continue;
        const int d = rectangle_distance(seat, *table);
        if (d < best_distance) best = table->id, best_distance = d;
    }
    return best;
}

void Floor::unlink_seats_of(int32_t table_id) {
    for (int n = 1; n <= items.size(); ++n) {
        Item* seat = item_array.get(items.get(n));
        ItemTable* t = seat && seat->is_seat() ? seat->as_table_base() : nullptr;
        if (t && t->linked_table_id == table_id) t->linked_table_id = 0;
    }
}

int32_t Floor::add_item_set(int16_t set_number, int facing, int x, int y, int charge, int) {
    int x1, y1, x2, y2;
    if (!get_set_rectangle(set_number, facing, x, y, x1, y1, x2, y2) || !contains(x1, y1) ||
        !contains(x2, y2))
        return 0;
    const ItemSet& set = *item_set_res.get_set(set_number);
    const int32_t placed_id = placed_room_array.add_record();
    int32_t members[PlacedRoom::max_items] = {};
    int count = 0;
    for (int i = 0; i < set.item_count && i < ItemSet::max_items; ++i) {
        const ItemSetEntry& e = set.items[i];
        if (e.item < 1 || e.item > item_res.get_count()) continue;
        const int mf = (facing + e.direction) % 8;
        const ItemInfo* info = item_res.get_item(e.item);
        int cx, cy;
        get_member_cell(*info, e, facing, x, y, cx, cy);
        if (const int32_t item_id = add_item_of_set(e.item, mf, cx, cy, charge, placed_id))
            members[count++] = item_id;
    }
    if (count == 0) {
        placed_room_array.remove(placed_id);
        return 0;
    }
    PlacedRoom& placed = *placed_room_array.get(placed_id);
    placed.set_class = set.set_class;
    placed.set_type = set.type;
    placed.set_record = set_number;
    placed.facing = uint8_t(facing);
    placed.x1 = int16_t(x1), placed.y1 = int16_t(y1), placed.x2 = int16_t(x2), placed.y2 = int16_t(y2);
    std::copy(members, members + count, placed.items);
    placed.item_count = int16_t(count);
    placed_rooms.add(placed_id);
    if (Room* room = room_array.get(find_room_at(x, y))) room->placed_rooms.add(placed_id);
    for (int i = 0; i < count; ++i)
        if (Item* member = item_array.get(members[i])) link_seat_or_table(*member);
    return placed_id;
}

float Floor::remove_item_by_id(int32_t item_id, int sale, int arg) {
    if (const int n = items.find_last(item_id)) return remove_item(n, sale, arg);
    Item* item = item_array.get(item_id);
    if (!item) return 0;
    // Listed by the floor it stands on: that floor takes it up.
    Floor* own = item->floor_id != id ? floor_array.get(item->floor_id) : nullptr;
    if (own && own->items.find_last(item_id)) return own->remove_item_by_id(item_id, sale, arg);
    drop_actors(*item);
    item_array.delete_item(item_id);
    return 0;
}

float Floor::remove_item(int n, int sale, int) {
    const int32_t item_id = items.get(n);
    Item* item = item_array.get(item_id);
    if (!item) {
        if (item_id) items.remove_at(n);
        return 0;
    }
    float value = 0;
    if (type_flags(item->item_number) & ItemTypeInfo::price_includes_top) {
        // The loose 'O' items standing on it go with it.
        std::vector<int32_t> tops;
        for (int k = 1; k <= items.size(); ++k) {
            const Item* top = item_array.get(items.get(k));
            if (top && top->id != item_id && covers(*item, top->x1, top->y1) &&
                placement_letter(top->item_number) == 'O')
                tops.push_back(top->id);
        }
        for (int32_t top : tops) value += take_item(top);
    }
    const ItemFoodLift* lift_item = item->as_food_lift();
    const int16_t lift_id = lift_item ? lift_item->lift_id : 0;
    value += take_item(item_id);
    // The lift's other items came free with it: they go unbooked.
    if (lift_id) remove_food_lift(lift_id, item_id);
    if (sale) book_sale(value);
    return value;
}

float Floor::remove_food_lift(int16_t lift_id, int32_t taken) {
    FoodLift* lift = food_lift_array.get(lift_id);
    if (!lift) return 0;
    std::vector<int32_t> ids;
    for (int n = 1; n <= lift->get_item_count(); ++n) ids.push_back(lift->get_item_id(n));
    float value = 0;
    for (int32_t item_id : ids) {
        const Item* item = item_array.get(item_id);
        if (item_id == taken || !item) continue;
        if (Floor* f = floor_array.get(item->floor_id)) value += f->take_item(item_id);
    }
    if (Firm* firm = occupier_array.get_firm(lift->firm_id)) firm->remove_food_lift_id(lift_id);
    food_lift_array.delete_lift(lift_id);
    return value;
}

float Floor::take_item(int32_t item_id) {
    Item* item = item_array.get(item_id);
    if (!item) return 0;
    items.remove_id(item_id);
    if (Room* room = room_array.get(item->room_id); !room || !room->items.remove_id(item_id))
        own_items.remove_id(item_id);
    mark_item_cells(*item, false);
    Firm* firm = get_firm();
    if (firm && firm->get_door() == item_id) firm->set_door(0);
    if (ItemTable* table = item->as_table_base()) {
        if (!item->is_seat()) unlink_seats_of(item_id);
        for (int slot = 1; slot <= ItemTable::slot_count; ++slot) {
            if (const Item* piece = item_array.get(table->get_attached_id(slot))) drop_actors(*piece);
            table->remove_attached_item(slot);
        }
    }
    leave_placed_room(*item);
    const ItemInfo* info = info_of(*item);
    const float price = info ? info->price : 0;
    drop_actors(*item);
    item_array.delete_item(item_id);
    ++item_change_count;
    return price;
}

// A member taken up alone leaves its set; the last one takes the set along.
void Floor::leave_placed_room(Item& item) {
    PlacedRoom* set = placed_room_array.get(item.placed_room_id);
    if (!set) return;
    int kept = 0;
    for (int i = 0; i < set->item_count && i < PlacedRoom::max_items; ++i)
        if (set->items[i] != item.id) set->items[kept++] = set->items[i];
    std::fill(set->items + kept, set->items + PlacedRoom::max_items, 0);
    set->item_count = int16_t(kept);
    if (kept > 0) return;
    const int32_t placed_id = set->id;
    placed_rooms.remove_id(placed_id);
    for (int n = 1; n <= rooms.size(); ++n)
        if (Room* room = get_room(n)) room->placed_rooms.remove_id(placed_id);
    placed_room_array.remove(placed_id);
}

float Floor::remove_placed_room(int n, int sale, int) {
    const int32_t placed_id = placed_rooms.get(n);
    const PlacedRoom* set = placed_room_array.get(placed_id);
    if (!set) {
        if (placed_id) placed_rooms.remove_at(n);
        return 0;
    }
    const std::vector<int32_t> members(
        set->items, set->items + std::clamp<int>(set->item_count, 0, PlacedRoom::max_items));
    float value = 0;
    for (int32_t member : members) value += remove_item_by_id(member, sale);
    // Members gone earlier left it behind: it goes now.
    if (placed_room_array.get(placed_id)) {
        placed_rooms.remove_id(placed_id);
        for (int k = 1; k <= rooms.size(); ++k)
            if (Room* room = get_room(k)) room->placed_rooms.remove_id(placed_id);
        placed_room_array.remove(placed_id);
    }
    return value;
}

float Floor::remove_room_item(int n, int16_t room_id, int sale, int arg) {
    const Room* room = room_array.get(room_id);
    return room ? remove_item_by_id(room->get_item(n), sale, arg) : 0;
}

int32_t Floor::find_item_at(int x, int y) const {
    for (int n = items.size(); n >= 1; --n)
        if (const Item* item = item_array.get(items.get(n)); item && covers(*item, x, y)) return item->id;
    return 0;
}

int32_t Floor::find_support_item_at(int x, int y) const {
    for (int n = items.size(); n >= 1; --n) {
        const Item* item = item_array.get(items.get(n));
        if (!item || !covers(*item, x, y) || placement_letter(item->item_number) == 'O') continue;
        if (const ItemInfo* info = info_of(*item); info && info->top_height > 0) return item->id;
    }
    return 0;
}

int32_t Floor::find_own_item_at(int x, int y, int on_top_only) const {
    for (int n = own_items.size(); n >= 1; --n) {
        const Item* item = item_array.get(own_items.get(n));
        if (item && covers(*item, x, y) && (!on_top_only || placement_letter(item->item_number) == 'O'))
            return item->id;
    }
    return 0;
}

bool Floor::get_item_placement_at(int x, int y, int flag, ItemPlacement* out) const {
    Item* found = nullptr;
    for (int n = items.size(); n >= 1 && !found; --n) {
        Item* item = item_array.get(items.get(n));
        if (item && covers(*item, x, y) && (flag || placement_letter(item->item_number) != 'O')) found = item;
    }
    if (!found && !flag) return get_item_placement_at(x, y, 1, out);
    if (!found) {
        out->clear();
        return false;
    }
    found->fill_placement(out);
    return true;
}
