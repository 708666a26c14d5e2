#include "save/InteriorSections.h"

#include <cstring>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "firm/FirmUpgradeArray.h"
#include "game/world/TextureRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomArray.h"
#include "platform/system/ByteOrder.h"
#include "save/BusinessSections.h"
#include "save/SaveCodec.h"

namespace save_sections {

namespace {

using C = SaveCodec;

// A chunk's length word.
constexpr int64_t word = 2;

constexpr int food_lift_size = 4;
constexpr int firm_upgrade_size = 6;

int save_lists(File& f, const DynArray* const* lists, int count) {
    for (int i = 0; i < count; ++i)
        if (!lists[i]->write(f)) return 0;
    return 1;
}

// Each dump's header is checked against its list and the bytes left.
int load_lists(File& f, DynArray* const* lists, int count) {
    for (int i = 0; i < count; ++i)
        if (!C::read_dump(f, *lists[i])) return 0;
    return 1;
}

}  // namespace

// --- 1.12 items ---

int save_items(File& f) {
    // An item of no ITEM record could not be read back: the save fails.
    return C::write_kinded_records<int32_t, int16_t>(
        f, item_array.records(), [](int n) { return item_array.is_deleted(n); },
        [](int n) { return item_array.get(n)->item_number; },
        [&](int n) {
            const Item* item = item_array.get(n);
            return item->item_number >= 1 && item->item_number <= item_res.get_count() ? item->save_to(f) : 0;
        });
}

int load_items(File& f) {
    return C::read_kinded_records<int32_t, int16_t>(f, item_array.records(), [&](int n, int record) {
        // Null for a record outside the ITEM table.
        Item* item = ItemArray::create_item(record);
        if (!item) return 0;
        if (!item->load_from(f)) {
            delete item;
            return 0;
        }
        return item_array.add_loaded(item) == n && item->id == n ? 1 : 0;
    });
}

// --- 1.16 floors and places ---

int save_floor(File& f, const Floor& floor) {
    uint8_t b[Floor::block_size];
    floor.pack(b);
    if (!f.write(b, sizeof b)) return 0;
    if (le::get_u32(b + Floor::grid_slot_at) &&
        !f.write(floor.get_cell_ptr(0, 0), uint32_t(floor.get_width()) * uint32_t(floor.get_height())))
        return 0;
    const DynArray* lists[Floor::list_count];
    for (int i = 0; i < Floor::list_count; ++i) lists[i] = &floor.get_list(i);
    return save_lists(f, lists, Floor::list_count);
}

int load_floor(File& f, Floor& floor) {
    uint8_t b[Floor::block_size];
    if (!C::read_chunk(f, b, sizeof b)) return 0;
    const bool grid = le::get_u32(b + Floor::grid_slot_at) != 0;
    const int64_t w = le::get_i16(b + Floor::width_at), h = le::get_i16(b + Floor::height_at);
    if (grid && (w < 0 || h < 0 || w > Floor::max_grid_side || h > Floor::max_grid_side ||
                 word + w * h > C::bytes_left(f)))
        return 0;
    // Textures the tables no longer have become 1; the run-time value goes.
    if (!floor.unpack(b, floor_texture_res.count(), wall_texture_res.count())) return 0;
    if (grid) {
        uint8_t none = 0;
        uint8_t* cells = floor.get_cell_ptr(0, 0);
        if (!C::read_chunk(f, cells ? cells : &none, cells ? uint32_t(w * h) : 0)) return 0;
    }
    DynArray* lists[Floor::list_count];
    for (int i = 0; i < Floor::list_count; ++i) lists[i] = &floor.get_list(i);
    return load_lists(f, lists, Floor::list_count);
}

int save_place(File& f, const Place& place) {
    if (!save_floor(f, place)) return 0;
    uint8_t b[Place::block_size];
    place.pack(b);
    if (!f.write(b, sizeof b)) return 0;
    const DynArray* lists[Place::list_count];
    for (int i = 0; i < Place::list_count; ++i) lists[i] = &place.get_place_list(i);
    if (!save_lists(f, lists, Place::list_count)) return 0;
    // A place without areas (none laid out) writes none.
    if (le::get_u32(b + Place::areas_at)) {
        const RectList none;
        for (int n = 1; n <= Place::get_max_area(); ++n) {
            const RectList* area = const_cast<Place&>(place).get_area(n);
            if (!(area ? *area : none).write(f)) return 0;
        }
    }
    return save_cook_cont(f, place.cook_cont);
}

int load_place(File& f, Place& place) {
    if (!load_floor(f, place)) return 0;
    uint8_t b[Place::block_size];
    if (!C::read_chunk(f, b, sizeof b)) return 0;
    if (!std::memchr(b + Place::script_name_at, 0, Place::script_name_size)) return 0;
    // A new scene when it had one, the script marked for loading, as many
    // empty areas as the game has when it had areas.
    place.unpack(b);
    if (place.script_name[0] && place.get_script_path().empty()) {
        err.msg(
            "The saved place's script \"%.40s\" is no file name of SCRIPT\\RPG; the place runs without it.",
            place.script_name);
        place.script_name[0] = 0;
    }
    DynArray* lists[Place::list_count];
    for (int i = 0; i < Place::list_count; ++i) lists[i] = &place.get_place_list(i);
    if (!load_lists(f, lists, Place::list_count)) return 0;
    // No section keeps the curves: the place script makes them again.
    place.forget_curves();
    for (int n = 1; n <= place.get_area_count(); ++n)
        if (!place.get_area(n)->read(f)) return 0;
    if (!load_cook_cont(f, place.cook_cont)) return 0;
    place.cook_cont.set_place_id(place.id);
    return 1;
}

int save_floors(File& f) {
    return C::write_kinded_records<int16_t, uint8_t>(
        f, floor_array.records(), [](int n) { return floor_array.is_deleted(n); },
        [](int n) { return floor_array.get(n)->as_place() ? Floor::kind_place : Floor::kind_floor; },
        [&](int n) {
            Floor* floor = floor_array.get(n);
            const Place* place = floor->as_place();
            return place ? save_place(f, *place) : save_floor(f, *floor);
        });
}

int load_floors(File& f) {
    return C::read_kinded_records<int16_t, uint8_t>(f, floor_array.records(), [&](int n, int kind) {
        Floor* floor = floor_array.add_loaded(uint8_t(kind));
        if (!floor) return 0;
        Place* place = floor->as_place();
        if (!(place ? load_place(f, *place) : load_floor(f, *floor))) return 0;
        return floor->id == n ? 1 : 0;
    });
}

// --- 2.5 rooms, 2.6 placed item sets ---

int save_rooms(File& f) {
    return C::write_records<int16_t>(
        f, room_array.records(), [](int n) { return room_array.is_deleted(n); },
        [&](int n) {
            const Room* room = room_array.get(n);
            uint8_t b[Room::block_size];
            room->pack(b);
            return f.write(b, sizeof b) && room->items.array().write(f) && room->placed_rooms.array().write(f)
                       ? 1
                       : 0;
        });
}

int load_rooms(File& f) {
    return C::read_records<int16_t>(f, room_array.records(), [&](int n) {
        Room* room = room_array.add_loaded();
        uint8_t b[Room::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        // Textures the tables no longer have become 1; the run-time link goes.
        room->unpack(b, floor_texture_res.count(), wall_texture_res.count());
        if (!C::read_dump(f, room->items.array()) || !C::read_dump(f, room->placed_rooms.array())) return 0;
        return room->id == n ? 1 : 0;
    });
}

int save_placed_rooms(File& f) {
    return C::write_records<int32_t>(
        f, placed_room_array.records(), [](int n) { return placed_room_array.is_deleted(n); },
        [&](int n) {
            uint8_t b[PlacedRoom::block_size];
            placed_room_array.get(n)->pack(b);
            return f.write(b, sizeof b);
        });
}

int load_placed_rooms(File& f) {
    return C::read_records<int32_t>(f, placed_room_array.records(), [&](int n) {
        uint8_t b[PlacedRoom::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        const int16_t items = le::get_i16(b + PlacedRoom::item_count_at);
        if (le::get_i32(b + PlacedRoom::id_at) != n || items < 0 || items > PlacedRoom::max_items) return 0;
        // Appended as the empty records before it were: its number is n.
        if (placed_room_array.add_record() != n) return 0;
        placed_room_array.get(n)->unpack(b);
        return 1;
    });
}

// --- 2.14 food lifts ---

int save_food_lifts(File& f) {
    return C::write_records<int16_t>(
        f, food_lift_array.records(), [](int n) { return food_lift_array.is_deleted(n); },
        [&](int n) {
            const FoodLift* lift = food_lift_array.get(n);
            uint8_t b[food_lift_size];
            le::put_u16(b, uint16_t(lift->id));
            le::put_u16(b + 2, uint16_t(lift->firm_id));
            return f.write(b, sizeof b) && lift->get_item_list().write(f) ? 1 : 0;
        });
}

int load_food_lifts(File& f) {
    return C::read_records<int16_t>(f, food_lift_array.records(), [&](int n) {
        uint8_t b[food_lift_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        auto* lift = new FoodLift();
        lift->id = le::get_i16(b);
        lift->firm_id = le::get_i16(b + 2);
        if (!C::read_dump(f, lift->get_item_list())) {
            delete lift;
            return 0;
        }
        return food_lift_array.add_loaded(lift) == n && lift->id == n ? 1 : 0;
    });
}

// --- 2.16 bought upgrades ---

int save_firm_upgrades(File& f) {
    return C::write_records<int16_t>(
        f, firm_upgrade_array.records(), [](int n) { return firm_upgrade_array.is_deleted(n); },
        [&](int n) {
            const FirmUpgrade* u = firm_upgrade_array.get(n);
            uint8_t b[firm_upgrade_size];
            le::put_u16(b, uint16_t(u->id));
            le::put_u16(b + 2, uint16_t(u->record));
            le::put_u16(b + 4, uint16_t(u->building_id));
            return f.write(b, sizeof b);
        });
}

int load_firm_upgrades(File& f) {
    return C::read_records<int16_t>(f, firm_upgrade_array.records(), [&](int n) {
        uint8_t b[firm_upgrade_size];
        if (!C::read_chunk(f, b, sizeof b) || le::get_i16(b) != n) return 0;
        int32_t number = 0;
        FirmUpgrade* u = firm_upgrade_array.add_loaded(&number);
        u->id = le::get_i16(b);
        u->record = le::get_i16(b + 2);
        u->building_id = le::get_i16(b + 4);
        return number == n ? 1 : 0;
    });
}

}  // namespace save_sections
