#include "interior/Floor.h"

#include <algorithm>
#include <cstring>

#include "city/OccupierArray.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/GroupArray.h"
#include "game/tables/GamePlayValue.h"
#include "interior/FloorArray.h"
#include "interior/InteriorHooks.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"

namespace {

constexpr int random_tries = 100;

void order(int& a, int& b) {
    if (a > b) std::swap(a, b);
}

}  // namespace

void Floor::load_constants() {
    write_off_rate = game_play_value::real("ITEM$$$$", "writeOff");
}

void Floor::pack(uint8_t* out) const {
    le::put_u16(out + id_at, uint16_t(id));
    le::put_u16(out + storey_at, uint16_t(storey));
    le::put_u16(out + occupier_at, uint16_t(occupier_id));
    out[kind_at] = kind;
    le::put_u32(out + grid_slot_at, get_width() > 0 && get_height() > 0 ? 1 : 0);
    le::put_u16(out + width_at, uint16_t(get_width()));
    le::put_u16(out + height_at, uint16_t(get_height()));
    le::put_u32(out + solid_count_at, uint32_t(solid_count));
    for (int i = 0; i < 4; ++i) le::put_u16(out + box_at + 2 * i, uint16_t(box[i]));
    le::put_u16(out + floor_texture_at, uint16_t(floor_texture));
    le::put_u16(out + wall_texture_at, uint16_t(wall_texture));
    le::put_u32(out + last_refusal_at, uint32_t(last_refusal));
    le::put_u16(out + laid_out_at, uint16_t(laid_out));
    out[item_change_at] = item_change_count;
    for (int i = 0; i < 16; ++i) le::put_f32(out + matrix_at + 4 * i, matrix[i]);
    std::memset(out + sector_at, 0, 4);
}

bool Floor::unpack(const uint8_t* in, int floor_texture_count, int wall_texture_count) {
    const bool has_grid = le::get_u32(in + grid_slot_at) != 0;
    const int16_t grid_width = le::get_i16(in + width_at), grid_height = le::get_i16(in + height_at);
    if (has_grid &&
        (grid_width < 0 || grid_height < 0 || grid_width > max_grid_side || grid_height > max_grid_side))
        return false;
    id = le::get_i16(in + id_at);
    storey = le::get_i16(in + storey_at);
    occupier_id = le::get_i16(in + occupier_at);
    kind = in[kind_at];
    resize_grid(0, 0, cell::AIR);
    if (has_grid) resize_grid(grid_width, grid_height, cell::AIR);
    solid_count = le::get_i32(in + solid_count_at);
    for (int i = 0; i < 4; ++i) box[i] = le::get_i16(in + box_at + 2 * i);
    floor_texture = le::get_i16(in + floor_texture_at);
    wall_texture = le::get_i16(in + wall_texture_at);
    if (floor_texture > floor_texture_count) floor_texture = 1;
    if (wall_texture > wall_texture_count) wall_texture = 1;
    last_refusal = le::get_i32(in + last_refusal_at);
    laid_out = le::get_i16(in + laid_out_at);
    item_change_count = in[item_change_at];
    for (int i = 0; i < 16; ++i) matrix[i] = le::get_f32(in + matrix_at + 4 * i);
    sector = nullptr;
    return true;
}

DynArray& Floor::get_list(int i) {
    switch (i) {
        case 0:
            return rooms.array();
        case 1:
            return own_items.array();
        case 2:
            return units.array();
        case 3:
            return placed_rooms.array();
        case 4:
            return items.array();
        default:
            return spare.array();
    }
}

void Floor::create_grid(int grid_width, int grid_height) {
    resize_grid(grid_width, grid_height, cell::OPEN);
    count_solid_cells();
    interior_hooks::refresh_views(refresh_cells);
}

void Floor::count_solid_cells() {
    solid_count = 0;
    int x1 = get_width(), y1 = get_height(), x2 = -1, y2 = -1;
    for (int y = 0; y < get_height(); ++y)
        for (int x = 0; x < get_width(); ++x) {
            if (get_kind(x, y) == cell::AIR) continue;
            ++solid_count;
            x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        }
    if (solid_count == 0) x1 = y1 = 0;
    box[0] = int16_t(x1), box[1] = int16_t(y1), box[2] = int16_t(x2), box[3] = int16_t(y2);
}

void Floor::set_cell_kind(int x1, int y1, int x2, int y2, uint8_t new_kind) {
    if (new_kind >= cell::kind_count) return;
    order(x1, x2);
    order(y1, y2);
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, get_width() - 1), y2 = std::min(y2, get_height() - 1);
    bool class_changed = false, air_changed = false;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            uint8_t* c = get_cell_ptr(x, y);
            if (*c == new_kind) continue;
            class_changed |= cell::class_of(*c) != cell::class_of(new_kind);
            air_changed |= (*c == cell::AIR) != (new_kind == cell::AIR);
            *c = new_kind;
        }
    if (air_changed) count_solid_cells();
    if (class_changed) interior_hooks::refresh_views(refresh_cells);
}

Firm* Floor::get_firm() const {
    if (kind == kind_place) return nullptr;
    return occupier_array.get_firm(occupier_id);
}

void Floor::transform_box(const float low[3], const float high[3], float out_low[3],
                          float out_high[3]) const {
    for (int i = 0; i < 8; ++i) {
        const float v[3] = {i & 1 ? high[0] : low[0], i & 2 ? high[1] : low[1], i & 4 ? high[2] : low[2]};
        for (int axis = 0; axis < 3; ++axis) {
            const float w =
                v[0] * matrix[axis] + v[1] * matrix[4 + axis] + v[2] * matrix[8 + axis] + matrix[12 + axis];
            out_low[axis] = i == 0 ? w : std::min(out_low[axis], w);
            out_high[axis] = i == 0 ? w : std::max(out_high[axis], w);
        }
    }
}

Room* Floor::get_room(int n) const {
    return room_array.get(rooms.get(n));
}

Unit* Floor::get_unit(int n) const {
    return unit_array.get(units.get(n));
}

int16_t Floor::find_room_at(int x, int y) const {
    for (int n = rooms.size(); n >= 1; --n) {
        const Room* room = get_room(n);
        if (room && room->contains(x, y)) return room->id;
    }
    return 0;
}

bool Floor::is_area_free(int x1, int y1, int x2, int y2, int flag) const {
    order(x1, x2);
    order(y1, y2);
    if (!contains(x1, y1) || !contains(x2, y2)) return false;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const uint8_t k = get_kind(x, y);
            if (!cell::is_passable(k) || (flag == 1 && k == cell::DOOR_FRAME)) return false;
        }
    return true;
}

bool Floor::block_fits_room(int x, int y, int room) const {
    if (room < 0) return true;
    if (room == 0) return find_room_at(x, y) == 0 && find_room_at(x + 1, y + 1) == 0;
    const Room* r = room_array.get(room);
    return r && r->holds_block(x, y);
}

bool Floor::get_best_passable_floor_location(int x, int y, int16_t& out_x, int16_t& out_y, int room,
                                             int rings, int flag) const {
    for (int r = 0; r <= rings; ++r)
        for (int cy = y - r; cy <= y + r; ++cy) {
            // Rows inside the ring hold only its two end cells.
            const int step = cy == y - r || cy == y + r ? 1 : std::max(2 * r, 1);
            for (int cx = x - r; cx <= x + r; cx += step) {
                if (!is_area_free(cx, cy, cx + 1, cy + 1, flag) || !block_fits_room(cx, cy, room)) continue;
                out_x = int16_t(cx);
                out_y = int16_t(cy);
                return true;
            }
        }
    return false;
}

bool Floor::find_random_free_spot(int16_t& out_x, int16_t& out_y, int room) const {
    int x1 = box[0], y1 = box[1], x2 = box[2], y2 = box[3];
    if (room > 0) {
        const Room* r = room_array.get(room);
        if (!r) return false;
        x1 = r->x1 + 1, y1 = r->y1 + 1, x2 = r->x2 - 1, y2 = r->y2 - 1;
    }
    // Top-left cells of the blocks inside the area.
    if (x2 - 1 < x1 || y2 - 1 < y1) return false;
    const auto take = [&](int cx, int cy) {
        if (!is_area_free(cx, cy, cx + 1, cy + 1, 1) || !block_fits_room(cx, cy, room)) return false;
        out_x = int16_t(cx);
        out_y = int16_t(cy);
        return true;
    };
    for (int i = 0; i < random_tries; ++i)
        if (take(misc.random_range(x1, x2 - 1), misc.random_range(y1, y2 - 1))) return true;
    for (int cy = y1; cy < y2; ++cy)
        for (int cx = x1; cx < x2; ++cx)
            if (take(cx, cy)) return true;
    return false;
}

int16_t Floor::add_unit(int16_t unit_type, int16_t x, int16_t y, const UnitLook& look, int32_t record,
                        int32_t arg) {
    if (!contains(x, y)) return 0;
    const int16_t unit_id = unit_array.add_unit(unit_type);
    Unit* unit = unit_array.get(unit_id);
    if (!unit) return 0;
    unit->setup(unit_type, id, x, y, look, record, arg);
    attach_unit(unit_id, unit_type >= 1 && unit_type <= 11 && get_firm());
    return unit_id;
}

void Floor::attach_unit(int16_t unit_id, bool also_firm) {
    units.add(unit_id);
    if (Firm* firm = also_firm ? get_firm() : nullptr) firm->add_staff_id(unit_id);
}

void Floor::detach_unit(int n, bool also_firm) {
    const int16_t unit_id = units.get(n);
    if (!unit_id) return;
    units.remove_at(n);
    if (Firm* firm = also_firm ? get_firm() : nullptr) firm->remove_staff_id(unit_id);
}

void Floor::remove_unit(int n) {
    const int16_t unit_id = units.get(n);
    if (!unit_id) return;
    detach_unit(n, get_firm() != nullptr);
    unit_array.delete_unit(unit_id);
}

int Floor::find_unit(int16_t unit_id) const {
    return unit_id ? units.find_last(unit_id) : 0;
}

int16_t Floor::add_avatar_for_chef(int16_t chef_id, int16_t x, int16_t y, int facing) {
    constexpr int16_t avatar = 12, unique_avatar = 13;
    const Unit* chef = unit_array.get(chef_id);
    if (!chef) return 0;
    const int16_t unit_id = add_unit(chef->has_own_model() ? unique_avatar : avatar, x, y, chef->look, 0, 0);
    Unit* unit = unit_array.get(unit_id);
    if (!unit) return 0;
    unit->direction = uint8_t((facing & 7) * 32);
    if (UnitPlayer* player = unit->as_player()) {
        player->partner_chef_id = chef_id;
        player->set_name(chef->name.c_str());
    }
    return unit_id;
}

int16_t Floor::add_room(int16_t room_kind, int x1, int y1, int x2, int y2, int charge) {
    if (room_kind < 1 || room_kind > room_res.count()) return 0;
    order(x1, x2);
    order(y1, y2);
    if (!contains(x1, y1) || !contains(x2, y2) || x2 - x1 < 2 || y2 - y1 < 2) return 0;
    const int16_t room_id = room_array.add_room();
    Room* room = room_array.get(room_id);
    room->floor_id = id;
    room->kind = room_kind;
    room->floor_texture = floor_texture;
    room->wall_texture = wall_texture;
    room->x1 = int16_t(x1), room->y1 = int16_t(y1), room->x2 = int16_t(x2), room->y2 = int16_t(y2);
    rooms.add(room_id);
    build_room_walls(*room);
    if (Firm* firm = get_firm()) firm->add_room_id(room_id);
    if (charge) book_purchase(float(room_res.get(room_kind)->price));
    interior_hooks::refresh_views(refresh_cells | refresh_rooms);
    return room_id;
}

void Floor::build_room_walls(const Room& room) {
    for (int y = room.y1; y <= room.y2; ++y)
        for (int x = room.x1; x <= room.x2; ++x)
            if (room.is_border_cell(x, y) && get_kind(x, y) == cell::OPEN)
                *get_cell_ptr(x, y) = cell::WALL_CAN_SHARE;
}

Floor* Floor::find_storey(int s) const {
    if (kind != kind_floor || s < 1) return nullptr;
    for (int n = 1; n <= floor_array.size(); ++n) {
        Floor* f = floor_array.get(n);
        if (f && f->kind == kind_floor && f->occupier_id == occupier_id && f->storey == s) return f;
    }
    return nullptr;
}

void Floor::book_purchase(float price) const {
    Firm* firm = get_firm();
    if (!firm) return;
    firm->money().transfer_between_accounts(3, 0, price, 0);
    if (Group* group = group_array.get(firm->get_group_id()))
        group->transfer_between_accounts(3, 0, price, 0);
    if (Franchise* franchise = firm->get_franchise()) franchise->transfer_between_accounts(3, 0, price, 0);
}

void Floor::book_sale(float value) const {
    Firm* firm = get_firm();
    if (!firm) return;
    const float write_off = value * get_write_off_rate();
    MoneyBook* books[] = {&firm->money(), group_array.get(firm->get_group_id()), firm->get_franchise()};
    for (MoneyBook* book : books) {
        if (!book) continue;
        book->transfer_between_accounts(0, 3, value, 0);
        if (write_off != 0) book->add_expense(8, write_off, 0);
    }
}

bool Floor::is_wall_of_other_room(int x, int y, int16_t room_id) const {
    for (int n = 1; n <= rooms.size(); ++n) {
        const Room* other = get_room(n);
        if (other && other->id != room_id && other->contains(x, y)) return true;
    }
    return false;
}

void Floor::remove_room_cells(const Room& room) {
    for (int y = room.y1; y <= room.y2; ++y)
        for (int x = room.x1; x <= room.x2; ++x) {
            uint8_t* c = get_cell_ptr(x, y);
            if (!c || !room.is_border_cell(x, y)) continue;
            const bool wall = *c == cell::WALL_CAN_SHARE && !is_wall_of_other_room(x, y, room.id);
            if (wall || *c == cell::DOOR || *c == cell::DOOR_FRAME) *c = cell::OPEN;
        }
}

void Floor::remove_room_unbooked(int n) {
    Room* room = get_room(n);
    const int16_t room_id = rooms.get(n);
    rooms.remove_at(n);
    if (Firm* firm = get_firm()) firm->remove_room_id(room_id);
    if (!room) return;
    remove_room_cells(*room);
    // The views free their room sectors by the rooms they find: this one's
    // goes while they still find it, or it stays in the scene for good.
    if (room->sector) interior_hooks::refresh_views(refresh_rooms);
    room_array.remove(room_id);
}

void Floor::clear() {
    // Units first: on their way out they still find their tables, seats,
    // orders and restaurant.
    for (int n = units.size(); n >= 1; --n) remove_unit(n);
    for (int n = placed_rooms.size(); n >= 1; n = std::min(n - 1, placed_rooms.size()))
        remove_placed_room(n, 0);
    const bool had_rooms = rooms.size() > 0;
    for (int n = rooms.size(); n >= 1; --n) remove_room(n, false);
    // A food lift item takes its companions along, so the list may shrink
    // by more than one.
    for (int n = items.size(); n >= 1; n = std::min(n - 1, items.size())) remove_item(n, 0);
    if (had_rooms) interior_hooks::refresh_views(refresh_cells | refresh_rooms);
}
