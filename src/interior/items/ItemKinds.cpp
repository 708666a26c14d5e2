#include "interior/items/ItemKinds.h"

#include <algorithm>
#include <cstring>

#include "core/memory/File.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/AnimDef.h"
#include "engine/model/NameCompare.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/tables/UnitConstants.h"
#include "game/world/TextureRes.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemTv.h"
#include "platform/system/ByteOrder.h"

// Each kind's body follows its base's.
#define ZM_ITEM_SAVE_LOAD(Kind, Base)                                       \
    int Kind::save_to(File& f) const {                                      \
        uint8_t own[own_size + 1];                                          \
        pack_own(own);                                                      \
        return Base::save_to(f) && f.write(own, own_size) ? 1 : 0;          \
    }                                                                       \
    int Kind::load_from(File& f) {                                          \
        uint8_t own[own_size + 1] = {};                                     \
        if (!Base::load_from(f) || !f.read_strict(own, own_size)) return 0; \
        unpack_own(own);                                                    \
        return 1;                                                           \
    }

ZM_ITEM_SAVE_LOAD(ItemClass18, Item)
void ItemClass18::pack_own(uint8_t* out) const {
    le::put_u32(out, uint32_t(table_id));
}
void ItemClass18::unpack_own(const uint8_t* in) {
    table_id = le::get_i32(in);
}

ZM_ITEM_SAVE_LOAD(ItemClass1, ItemClass18)
void ItemClass1::pack_own(uint8_t*) const {}
void ItemClass1::unpack_own(const uint8_t*) {}

ZM_ITEM_SAVE_LOAD(ItemClass7, ItemClass18)
void ItemClass7::pack_own(uint8_t* out) const {
    std::memcpy(out, kept, sizeof kept);
}
void ItemClass7::unpack_own(const uint8_t* in) {
    std::memcpy(kept, in, sizeof kept);
}

ZM_ITEM_SAVE_LOAD(ItemClass2Type6, Item)
void ItemClass2Type6::pack_own(uint8_t* out) const {
    le::put_f32(out, seat_offset_x);
    le::put_f32(out + 4, seat_offset_y);
    le::put_f32(out + 8, seat_angle);
}
void ItemClass2Type6::unpack_own(const uint8_t* in) {
    seat_offset_x = le::get_f32(in);
    seat_offset_y = le::get_f32(in + 4);
    seat_angle = le::get_f32(in + 8);
}

ZM_ITEM_SAVE_LOAD(ItemTable, ItemClass2Type6)
void ItemTable::pack_own(uint8_t* out) const {
    le::put_u32(out, uint32_t(linked_table_id));
    le::put_u16(out + 4, uint16_t(customer));
    le::put_u16(out + 6, uint16_t(attendant));
    le::put_u16(out + 8, uint16_t(waiter));
    for (int i = 0; i < slot_count; ++i) le::put_u32(out + 10 + 4 * i, uint32_t(attached[i]));
    le::put_u16(out + 42, uint16_t(drink_id));
}
void ItemTable::unpack_own(const uint8_t* in) {
    linked_table_id = le::get_i32(in);
    customer = le::get_i16(in + 4);
    attendant = le::get_i16(in + 6);
    waiter = le::get_i16(in + 8);
    for (int i = 0; i < slot_count; ++i) attached[i] = le::get_i32(in + 10 + 4 * i);
    drink_id = le::get_i16(in + 42);
}

Item* ItemTable::get_attached_item(int slot) const {
    return item_array.get(get_attached_id(slot));
}

void ItemTable::remove_attached_item(int slot) {
    if (slot < 1 || slot > slot_count) return;
    item_array.delete_item(attached[slot - 1]);
    attached[slot - 1] = 0;
}

int32_t ItemTable::place_attached_item(int slot, int16_t record, int flag) {
    (void)flag;
    if (slot < 1 || slot > slot_count) return 0;
    Item* piece = ItemArray::create_item(record);
    if (!piece) return 0;
    piece->floor_id = floor_id;
    piece->room_id = room_id;
    piece->facing = facing;
    piece->x1 = x1, piece->y1 = y1, piece->x2 = x2, piece->y2 = y2;
    piece->parent_item_id = id;
    if (ItemClass18* a = piece->as_table_attachment()) a->table_id = id;
    remove_attached_item(slot);
    attached[slot - 1] = item_array.enter(piece);
    return attached[slot - 1];
}

ZM_ITEM_SAVE_LOAD(ItemRoomDoor, Item)
void ItemRoomDoor::pack_own(uint8_t* out) const {
    le::put_u16(out, uint16_t(passers));
}
void ItemRoomDoor::unpack_own(const uint8_t* in) {
    passers = le::get_i16(in);
}

ZM_ITEM_SAVE_LOAD(ItemTv, Item)
void ItemTv::pack_own(uint8_t* out) const {
    out[0] = picture;
}
void ItemTv::unpack_own(const uint8_t* in) {
    picture = in[0];
}

ZM_ITEM_SAVE_LOAD(ItemFoodLift, Item)
void ItemFoodLift::pack_own(uint8_t* out) const {
    le::put_u16(out, uint16_t(lift_id));
}
void ItemFoodLift::unpack_own(const uint8_t* in) {
    lift_id = le::get_i16(in);
}

void ItemFoodLift::update_wall(Plane* mesh, int16_t wall_texture) const {
    const TextureRecord* record = mesh && wall_texture >= 1 && wall_texture <= wall_texture_res.count()
                                      ? wall_texture_res.get(wall_texture)
                                      : nullptr;
    if (!record) return;
    Texture* texture = nullptr;
    bool changed = false;
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        Material& m = *mesh->get_material(i);
        if (!m.textures[0] || compare_names_no_case(m.textures[0]->name, wall_texture_name) != 0) continue;
        if (!texture && !(texture = texture_array.get_texture(record->name, Texture::kind_2d))) return;
        m.set_texture(0, texture);
        changed = true;
    }
    if (texture) texture->release();
    if (changed) mesh->set_changed(Plane::all_changed);
}

ZM_ITEM_SAVE_LOAD(ItemLight, Item)
void ItemLight::pack_own(uint8_t* out) const {
    le::put_f32(out, radius);
    le::put_f32(out + 4, intensity);
    le::put_u32(out + 8, 0);
}
void ItemLight::unpack_own(const uint8_t* in) {
    radius = le::get_f32(in);
    intensity = le::get_f32(in + 4);
    light = nullptr;
}

void ItemLight::set_defaults() {
    radius = light_max_radius / (item_type == type_large ? 2.0f : 4.0f);
    intensity = 1.0f;
}

ItemDoor::ItemDoor() {
    refresh_closed_flag();
}

void ItemDoor::refresh_closed_flag() {
    if (state == closed)
        flags |= flag_closed;
    else
        flags &= uint8_t(~flag_closed);
}

int ItemDoor::save_to(File& f) const {
    uint8_t own[own_size];
    own[0] = state;
    le::put_u32(own + 1, uint32_t(door_value));
    return Item::save_to(f) && f.write(own, own_size) && waiting.array().write(f) ? 1 : 0;
}

int ItemDoor::load_from(File& f) {
    uint8_t own[own_size];
    if (!Item::load_from(f) || !f.read_strict(own, own_size) || own[0] > closing) return 0;
    // The dump's header is checked against the list and the bytes left.
    if (!waiting.array().read_keeping_position(&f)) return 0;
    state = own[0];
    door_value = le::get_i32(own + 1);
    return 1;
}

int32_t ItemDoor::get_waiting(int n) const {
    return waiting.get(n);
}

void ItemDoor::add_waiting(int32_t walker) {
    if (walker && !waiting.find_last(walker)) waiting.add(walker);
}

void ItemDoor::remove_waiting(int32_t walker) {
    while (waiting.remove_id(walker)) {
    }
}

void ItemDoor::set_state(State s, Actor* actor, uint32_t now) {
    static constexpr int32_t actions[4] = {action_idle, action_opening, action_opened, action_closing};
    state = s;
    door_value = int32_t(now);
    action = actions[s];
    refresh_closed_flag();
    if (actor) actor->set_action(action, now);
}

void ItemDoor::update_animation(Actor* actor, uint32_t now) {
    auto clip_done = [&] {
        const AnimDef* anim = actor ? actor->get_anim() : nullptr;
        const AnimClip* clip = anim ? anim->get_animation(actor->get_clip(), actor->get_linked()) : nullptr;
        return !clip || float(int32_t(now - actor->get_start_time())) >= clip->get_length();
    };
    switch (state) {
        case closed:
            if (waiting.size() > 0) set_state(opening, actor, now);
            break;
        case opening:
            if (clip_done()) set_state(open, actor, now);
            break;
        case open:
            if (waiting.size() == 0) set_state(closing, actor, now);
            break;
        default:
            if (clip_done()) set_state(closed, actor, now);
            break;
    }
}

ZM_ITEM_SAVE_LOAD(ItemClass12, Item)
void ItemClass12::pack_own(uint8_t* out) const {
    le::put_u32(out, marker_colour);
}
void ItemClass12::unpack_own(const uint8_t* in) {
    marker_colour = le::get_u32(in);
}

ZM_ITEM_SAVE_LOAD(ItemClass13, Item)
void ItemClass13::pack_own(uint8_t*) const {}
void ItemClass13::unpack_own(const uint8_t*) {}

ZM_ITEM_SAVE_LOAD(ItemClass14, Item)
void ItemClass14::pack_own(uint8_t*) const {}
void ItemClass14::unpack_own(const uint8_t*) {}

ZM_ITEM_SAVE_LOAD(ItemClass15, Item)
void ItemClass15::pack_own(uint8_t* out) const {
    std::memcpy(out, kept, sizeof kept);
}
void ItemClass15::unpack_own(const uint8_t* in) {
    std::memcpy(kept, in, sizeof kept);
}

ZM_ITEM_SAVE_LOAD(ItemClass19, Item)
void ItemClass19::pack_own(uint8_t* out) const {
    le::put_u32(out, uint32_t(actor_link));
    out[4] = mode;
    le::put_u32(out + 5, uint32_t(colour));
    for (int i = 0; i < 4; ++i) le::put_f32(out + 9 + 4 * i, minutes[i]);
    out[25] = extra;
    le::put_f32(out + 26, last_update);
}
void ItemClass19::unpack_own(const uint8_t* in) {
    actor_link = 0;  // run-time
    mode = in[4];
    colour = le::get_i32(in + 5);
    for (int i = 0; i < 4; ++i) minutes[i] = le::get_f32(in + 9 + 4 * i);
    extra = in[25];
    last_update = le::get_f32(in + 26);
}

static_assert(ItemTable::own_size == 4 + 3 * 2 + ItemTable::slot_count * 4 + 2);
static_assert(ItemClass19::own_size == 4 + 1 + 4 + 4 * 4 + 1 + 4);
static_assert(ItemLight::own_size == 3 * 4 && ItemClass2Type6::own_size == 3 * 4);
static_assert(ItemDoor::own_size == 1 + 4);
