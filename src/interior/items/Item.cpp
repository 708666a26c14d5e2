#include "interior/items/Item.h"

#include <algorithm>
#include <cstring>

#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "platform/system/ByteOrder.h"
#include "system/Sys.h"

namespace {

// A plain blended material, as the device draws fading models.
constexpr int32_t render_mode_blend = 2, pass_blend = 2;

void set_alpha(uint32_t& colour, uint8_t alpha) {
    colour = (colour & 0x00FFFFFFu) | uint32_t(alpha) << 24;
}

}  // namespace

Item::Item() = default;

void Item::pack(uint8_t out[record_size]) const {
    le::put_u32(out, uint32_t(placed_room_id));
    le::put_u32(out + 4, uint32_t(id));
    le::put_u16(out + 8, uint16_t(floor_id));
    le::put_u16(out + 10, uint16_t(room_id));
    le::put_u16(out + 12, uint16_t(item_class));
    le::put_u16(out + 14, uint16_t(item_type));
    le::put_u16(out + 16, uint16_t(item_number));
    out[18] = facing;
    le::put_u16(out + 19, uint16_t(x1));
    le::put_u16(out + 21, uint16_t(y1));
    le::put_u16(out + 23, uint16_t(x2));
    le::put_u16(out + 25, uint16_t(y2));
    le::put_u32(out + 27, uint32_t(parent_item_id));
    out[31] = placed;
    out[32] = in_use;
    le::put_u32(out + 33, uint32_t(actor_id));
    le::put_u32(out + 37, uint32_t(actor2_id));
    for (int i = 0; i < 3; ++i) le::put_f32(out + 41 + 4 * i, effect_position[i]);
    le::put_u32(out + 53, uint32_t(action));
    le::put_f32(out + 57, ground_height);
    out[61] = fade;
    le::put_u32(out + 62, uint32_t(effect_actor_id));
    for (int i = 0; i < max_users; ++i) le::put_u16(out + 66 + 2 * i, uint16_t(users[i]));
    out[74] = removal;
    for (int i = 0; i < max_users; ++i) out[75 + i] = use_point_taken[i];
    out[79] = flags;
}

void Item::unpack(const uint8_t in[record_size]) {
    placed_room_id = le::get_i32(in);
    id = le::get_i32(in + 4);
    floor_id = le::get_i16(in + 8);
    room_id = le::get_i16(in + 10);
    item_class = le::get_i16(in + 12);
    item_type = le::get_i16(in + 14);
    item_number = le::get_i16(in + 16);
    facing = in[18];
    x1 = le::get_i16(in + 19);
    y1 = le::get_i16(in + 21);
    x2 = le::get_i16(in + 23);
    y2 = le::get_i16(in + 25);
    parent_item_id = le::get_i32(in + 27);
    placed = in[31];
    in_use = in[32];
    actor_id = le::get_i32(in + 33);
    actor2_id = le::get_i32(in + 37);
    for (int i = 0; i < 3; ++i) effect_position[i] = le::get_f32(in + 41 + 4 * i);
    action = le::get_i32(in + 53);
    ground_height = le::get_f32(in + 57);
    fade = in[61];
    effect_actor_id = le::get_i32(in + 62);
    for (int i = 0; i < max_users; ++i) users[i] = le::get_i16(in + 66 + 2 * i);
    removal = in[74];
    for (int i = 0; i < max_users; ++i) use_point_taken[i] = in[75 + i];
    flags = in[79];
}

int Item::save_to(File& f) const {
    uint8_t bytes[record_size];
    pack(bytes);
    return f.write(bytes, record_size);
}

int Item::load_from(File& f) {
    uint8_t bytes[record_size];
    if (!f.read_strict(bytes, record_size)) return 0;
    unpack(bytes);
    // The actors of the run that saved it are gone.
    actor_id = actor2_id = effect_actor_id = 0;
    return 1;
}

void Item::copy_base(const Item& other) {
    uint8_t bytes[record_size];
    other.pack(bytes);
    const int32_t own_id = id;
    unpack(bytes);
    id = own_id;
}

void Item::init(int16_t floor, const ItemPlacement& placement) {
    floor_id = floor;
    item_class = placement.item_class;
    item_type = placement.item_type;
    item_number = placement.item_number;
    facing = placement.facing;
    x1 = placement.x1;
    y1 = placement.y1;
    x2 = placement.x2;
    y2 = placement.y2;
}

void Item::fill_placement(ItemPlacement* out) {
    out->item = this;
    out->item_class = item_class;
    out->item_type = item_type;
    out->item_number = item_number;
    out->facing = facing;
    out->x1 = x1;
    out->y1 = y1;
    out->x2 = x2;
    out->y2 = y2;
}

int Item::find_user_slot(int16_t unit) const {
    if (unit == 0) return 0;
    for (int i = 0; i < max_users; ++i)
        if (users[i] == unit) return i + 1;
    return 0;
}

int Item::add_user(int16_t unit, int slot) {
    if (unit == 0) return 0;
    if (slot == -1) {
        int free[max_users], n = 0;
        for (int i = 0; i < max_users; ++i)
            if (users[i] == 0) free[n++] = i + 1;
        if (n == 0) return 0;
        slot = free[misc.random(n)];
    }
    if (slot < 1 || slot > max_users || users[slot - 1] != 0) return 0;
    users[slot - 1] = unit;
    return slot;
}

void Item::remove_user(int16_t unit) {
    if (const int slot = find_user_slot(unit)) users[slot - 1] = 0;
}

bool Item::is_marked_in_use() const {
    return in_use != 0 || std::any_of(std::begin(use_point_taken), std::end(use_point_taken),
                                      [](uint8_t taken) { return taken != 0; });
}

bool Item::is_in_use() {
    if (ItemFoodLift* f = as_food_lift()) {
        const FoodLift* lift = food_lift_array.get(f->lift_id);
        return lift && lift->is_in_use();
    }
    if (ItemRoomDoor* d = as_room_door()) return d->passers > 0;
    return is_marked_in_use();
}

void Item::step_fade() {
    step_fade(sys.frame_ms, sys.speed, sys.is_fast_forward());
}

void Item::step_fade(uint32_t frame_ms, int speed, bool fast_forward) {
    const bool out = is_fading_out();
    if (fast_forward) {
        fade = out ? 0 : fade_shown;
        return;
    }
    const int step = std::max(1, int(float(frame_ms) * 0.255f * float(std::max(1, speed))));
    if (out)
        fade = uint8_t(std::max(0, fade - step));
    else if (fade >= fade_almost_shown)
        fade = fade_shown;
    else
        fade = uint8_t(std::min(int(fade_almost_shown), fade + step));
}

void Item::update_materials(Plane* mesh, const Plane* model) {
    if (!mesh) return;
    bool changed = false;
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        Material& m = *mesh->get_material(i);
        const Material before = m;
        if (fade < fade_shown) {
            m.render_mode = render_mode_blend;
            m.pass = pass_blend;
            set_alpha(m.diffuse, fade);
        } else if (const Material* own = model && model != mesh ? model->get_material(i) : nullptr) {
            m.render_mode = own->render_mode;
            m.pass = own->pass;
            m.diffuse = own->diffuse;
        }
        changed = changed || !m.equals(before);
    }
    if (changed) mesh->set_changed(Plane::all_changed);
}

void Item::update_extra_actor(Actor* main, Actor* second) {
    if (main && second) second->set_matrix(main->get_world_matrix());
}

void Item::update_emitter(Actor* main, Actor* effect) {
    if (!main || !effect || item_number < 1 || item_number > item_res.get_count()) return;
    const float* a = item_res.get_item(item_number)->particle_anchor;
    const Matrix w = main->get_world_matrix();
    for (int c = 0; c < 3; ++c)
        effect_position[c] = a[0] * w.m[0][c] + a[1] * w.m[1][c] + a[2] * w.m[2][c] + w.m[3][c];
    effect->set_position_xyz(effect_position[0], effect_position[1], effect_position[2]);
}

void Item::update_special_effect(Actor* main, Actor* effect) {
    if (item_type == 84 || item_type == 85) update_emitter(main, effect);
}

void Item::set_marker_colour(uint32_t colour, Plane* mesh) {
    auto* marker = dynamic_cast<ItemClass12*>(this);
    if (!marker || marker->marker_colour == colour) return;
    marker->marker_colour = colour;
    if (!mesh) return;
    for (int i = 0; i < mesh->get_material_count(); ++i) mesh->get_material(i)->diffuse = colour;
    mesh->set_changed(Plane::all_changed);
}

bool Item::is_seat() const {
    return item_class == 2 && (item_type == 4 || item_type == 5 || item_type == 7);
}

ItemTable* Item::get_table() {
    ItemTable* table = as_table_base();
    if (!table || !is_seat()) return table;
    Item* linked = item_array.get(table->linked_table_id);
    ItemTable* t = linked ? linked->as_table_base() : nullptr;
    return t && !linked->is_seat() ? t : nullptr;
}
