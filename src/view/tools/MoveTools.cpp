// The item move (mode 4) and sell (mode 3) tools: an item, with the small
// items on it, or a whole placed set taken up, carried and put down or back;
// an item, a room door or a set sold.
#include <cstdint>

#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "view/city/CityView.h"
#include "view/tools/ToolMarks.h"

using namespace tool_marks;

namespace {

constexpr int16_t type_without_companions = 20;

// The item under the mouse that the player may pick: a child stands for its
// parent.
Item* pick_item(CityView& view) {
    Plane* mesh = view.pick_actor(mouse.x, mouse.y, nullptr, ~0u, ~uint64_t(0));
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    if (!a ||
        (a->get_owner_kind() != BaseView::kind_item && a->get_owner_kind() != BaseView::kind_item_effect))
        return nullptr;
    Item* item = static_cast<Item*>(a->get_owner());
    if (!item || (item->flags & Item::flag_closed)) return nullptr;
    if (item->parent_item_id)
        if (Item* parent = item_array.get(item->parent_item_id)) item = parent;
    return item;
}

int can_move(Floor& floor, const Item& item) {
    return item.placed_room_id ? floor.can_take_placed_room(item.placed_room_id)
                               : floor.can_take_item(item.id);
}

int can_sell(Floor& floor, const Item& item) {
    if (item.item_class == 5) {
        const Room* room = room_array.get(item.room_id);
        return room ? room->can_remove_item(item.id) : floor.can_take_item(item.id);
    }
    return can_move(floor, item);
}

bool is_companion(const Item& item) {
    return !item.parent_item_id && placement_of(item.item_number) == 'O';
}

bool corner_within(const Item& item, int x1, int y1, int x2, int y2) {
    return item.x1 >= x1 && item.x1 <= x2 && item.y1 >= y1 && item.y1 <= y2;
}

CityView::Companion companion_of(const Item& item, float z) {
    CityView::Companion c;
    c.x = item.x1, c.y = item.y1, c.item = item.item_number, c.facing = item.facing, c.z = int16_t(z);
    return c;
}

int placed_index(const Floor& floor, int32_t placed_id) {
    for (int n = floor.get_placed_room_count(); n >= 1; --n)
        if (floor.get_placed_room(n) == placed_id) return n;
    return 0;
}

}  // namespace

namespace {

// The loose 'O' items without a parent whose corner cell lies in the
// rectangle, last first; `skip` not among them.
std::vector<int32_t> items_on(const Floor& floor, int x1, int y1, int x2, int y2, int32_t skip) {
    std::vector<int32_t> out;
    for (int n = floor.get_item_count(); n >= 1; --n) {
        const Item* item = item_array.get(floor.get_item(n));
        if (item && item->id != skip && !item->placed_room_id && is_companion(*item) &&
            corner_within(*item, x1, y1, x2, y2))
            out.push_back(item->id);
    }
    return out;
}

std::vector<int32_t> items_on_item(const Item& carried) {
    const Floor* floor = floor_array.get(carried.floor_id);
    if (!floor || carried.item_type == type_without_companions) return {};
    return items_on(*floor, carried.x1, carried.y1, carried.x2, carried.y2, carried.id);
}

std::vector<int32_t> items_on_set(const Floor& floor, const PlacedRoom& set) {
    return items_on(floor, set.x1, set.y1, set.x2, set.y2, 0);
}

}  // namespace

std::vector<CityView::Companion> CityView::collect_items_on_item(int32_t item_id) const {
    std::vector<Companion> out;
    if (const Item* carried = item_array.get(item_id)) {
        const float z = top_height_of(item_id);
        for (int32_t id : items_on_item(*carried)) out.push_back(companion_of(*item_array.get(id), z));
    }
    return out;
}

std::vector<CityView::Companion> CityView::collect_items_on_set(int32_t placed_id) const {
    std::vector<Companion> out;
    const PlacedRoom* set = placed_room_array.get(placed_id);
    const Floor* floor = get_floor();
    if (!set || !floor) return out;
    for (int32_t id : items_on_set(*floor, *set)) {
        const Item& item = *item_array.get(id);
        out.push_back(companion_of(item, top_height_of(floor->find_support_item_at(item.x1, item.y1))));
    }
    return out;
}

void CityView::detect_move_item() {
    Floor* floor = get_floor();
    Firm* firm = floor ? floor->get_firm() : nullptr;
    if (!firm) return;
    move_firm = firm->id;

    if (!carries_item()) {
        if (mouse.any_click(1)) {
            set_mode(1);
            return;
        }
        Item* item = pick_item(*this);
        if (!item) return;
        const int movable = can_move(*floor, *item);
        if (!mouse.any_click(0)) return;
        set_room(item->room_id);
        if (!movable) return;
        if (const PlacedRoom* set = placed_room_array.get(item->placed_room_id)) {
            const int32_t placed_id = set->id;
            moving_set = 1;
            set_x = origin_x = set->x1, set_y = origin_y = set->y1;
            origin_x2 = set->x2, origin_y2 = set->y2;
            set_id = origin_item = set->set_record;
            set_facing = origin_facing = set->facing;
            drop_set_previews();
            drop_companions();
            if (const ItemSet* record = item_set_res.get_set(set->set_record))
                for (int i = 0; i < record->item_count && i < ItemSet::max_items; ++i)
                    set_preview[i] = add_preview(record->items[i].item);
            // The companions, found before the set goes; those it does not
            // take along are taken up too, so none stays behind.
            const std::vector<int32_t> companion_ids = items_on_set(*floor, *set);
            companions = collect_items_on_set(placed_id);
            for (Companion& c : companions) c.preview = add_preview(c.item);
            moved_value += floor->remove_placed_room(placed_index(*floor, placed_id), 1);
            for (int32_t id : companion_ids)
                if (item_array.get(id)) moved_value += floor->remove_item_by_id(id, 1);
        } else {
            moving_item = 1;
            cell_x = origin_x = item->x1, cell_y = origin_y = item->y1;
            item_id = origin_item = item->item_number;
            facing = origin_facing = item->facing;
            drop_companions();
            std::vector<int32_t> companion_ids;
            if (placement_of(item->item_number) != 'O') {
                companion_ids = items_on_item(*item);
                companions = collect_items_on_item(item->id);
            }
            for (Companion& c : companions) c.preview = add_preview(c.item);
            drop_preview(item_preview);
            item_preview = add_preview(item->item_number);
            const int32_t carried = item->id;
            for (int32_t id : companion_ids)
                if (item_array.get(id)) moved_value += floor->remove_item_by_id(id, 1);
            moved_value += floor->remove_item_by_id(carried, 1);
        }
        update_placement_cursor();
        return;
    }

    if (mouse.any_click(1)) {
        mouse_cursor.set_shape(2);
        if (moving_item) {
            // The check of the item's own placement code, so a wall or
            // ceiling item can go back too.
            if (floor->check_placement_of(origin_item, origin_facing, origin_x, origin_y) &&
                floor->add_item(origin_item, origin_facing, origin_x, origin_y, 1, 0)) {
                for (const Companion& c : companions) floor->add_item(c.item, c.facing, c.x, c.y, 1, 0);
                drop_companions();
                moved_value = 0;
                moving_item = 0;
                drop_preview(item_preview);
            }
        } else {
            static const int corner[8][2] = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 1}};
            const int* c = corner[origin_facing & 7];
            const int x = c[0] ? origin_x2 : origin_x, y = c[1] ? origin_y2 : origin_y;
            if (floor->check_item_set_placement(origin_item, origin_facing, x, y) &&
                floor->add_item_set(origin_item, origin_facing, x, y, 1, 0)) {
                moved_value = 0;
                moving_set = 0;
                for (const Companion& k : companions) floor->add_item(k.item, k.facing, k.x, k.y, 1, 0);
                drop_companions();
                drop_set_previews();
            }
        }
        set_room(0);
        return;
    }

    if (moving_item) {
        if (detect_place_item()) {
            drop_preview(item_preview);
            moved_value = 0;
            moving_item = 0;
            mouse_cursor.set_shape(2);
        }
    } else if (detect_place_item_set()) {
        drop_set_previews();
        moved_value = 0;
        moving_set = 0;
        drop_companions();
        mouse_cursor.set_shape(2);
    }
}

void CityView::detect_sell_item() {
    Floor* floor = get_tool_floor();
    if (!floor) return;
    Item* item = pick_item(*this);
    if (!item) return;
    const int sellable = can_sell(*floor, *item);
    if (!double_click_in_view(*this)) return;
    set_room(item->room_id);
    if (!sellable) return;
    if (item->item_class == 5 && room_array.get(item->room_id)) {
        const Room& room = *room_array.get(item->room_id);
        int n = room.items.size();
        while (n >= 1 && room.get_item(n) != item->id) --n;
        floor->remove_room_item(n, room.id, 1);
    } else if (item->placed_room_id) {
        floor->remove_placed_room(placed_index(*floor, item->placed_room_id), 1);
    } else {
        floor->remove_item_by_id(item->id, 1);
    }
    play("I_DELITM");
}
