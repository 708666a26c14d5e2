#include "unit/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "city/OccupierArray.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "engine/model/AnimDef.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/goods/InventoryArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "platform/system/ByteOrder.h"
#include "shell/sound/ActionNames.h"
#include "system/Sys.h"
#include "unit/StoryCharacters.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int path_start_capacity = 10;

// The slot of the unit among the item's users, else its first use point.
int use_point_of(const Item* item, int16_t unit) {
    const int slot = item ? item->find_user_slot(unit) : 0;
    return slot ? slot : 1;
}

}  // namespace

// People mark the cells they stand on: OPEN and the doorway become taken
// (mode 2) and free again (mode 1); walls, items and stairs stay as they are.
void mark_unit_cells(int16_t floor_id, int x1, int y1, int x2, int y2, int mode) {
    Floor* f = floor_array.get(floor_id);
    if (!f) return;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const uint8_t* k = f->get_cell_ptr(x, y);
            if (!k) continue;
            uint8_t to = *k;
            if (mode == 2 && *k == cell::OPEN) to = cell::BLOCKED_UNIT;
            if (mode == 2 && *k == cell::DOOR_FRAME) to = cell::UNIT_ON_FRAME;
            if (mode == 1 && *k == cell::BLOCKED_UNIT) to = cell::OPEN;
            if (mode == 1 && *k == cell::UNIT_ON_FRAME) to = cell::DOOR_FRAME;
            if (to != *k) f->set_cell_kind(x, y, x, y, to);
        }
}

Unit::Unit() = default;

Unit::~Unit() {
    release();
}

// --- Set-up and release ---

void Unit::setup(int16_t unit_type, int16_t floor, int x, int y, const UnitLook& unit_look, int32_t record,
                 int32_t arg) {
    type = unit_type;
    set_position(floor, x, y);
    look = unit_look;
    control_flags |= flag_free_standing;
    setup_from_record(record, arg);
    saved_anim_action_id = -1;
    saved_anim_first = -1;
    saved_anim_count = 255;
    spare_action_id = idle_action_override = talk_action_override = -1;
    story_character_id = -1;
    complete_look();
    choose_animation_set();
    // The intro morph of the body actor.
    start_intro_morphs();
    if (const Firm* firm = get_firm())
        if (const Item* door = item_array.get(firm->get_door())) direction = uint8_t(door->facing * 32 + 128);
    resize_path_buffer(path_start_capacity);
    hold_story_item(true);
    idle_since = sys.now;
    set_action(UnitAction{});
    model_state = 255;
}

void Unit::release() {
    delete_item_link(temp_item1_id, 1);
    delete_item_link(temp_item2_id, 1);
    // Only its own cooking step would take the board or pot away again.
    delete_item_link(product_item_id, 0);
    if (path_capacity) {
        resize_path_buffer(0);
        path_index = path_length = 0;
    }
    release_cell();
    release_group(true, -10, 1);
    release_group(false, -10, 1);
    release_actors();
    for (const int32_t id : {seat_item_id, work_item_id, product_item_id})
        if (Item* item = item_array.get(id); item && item->find_user_slot(int16_t(unit_number)))
            item->remove_user(int16_t(unit_number));
    free_morphs();
    model_state = 0;
}

// --- The stored block ---

void Unit::pack_block(uint8_t out[block_size]) const {
    std::memset(out, 0, block_size);
    const auto at = [out](int offset) { return out + offset - block_first; };
    const auto i16 = [&](int offset, int v) { le::put_u16(at(offset), uint16_t(v)); };
    const auto i32 = [&](int offset, int64_t v) { le::put_u32(at(offset), uint32_t(v)); };
    const auto f32 = [&](int offset, float v) { le::put_f32(at(offset), v); };
    i16(4, unit_number);
    i16(6, type);
    i16(8, story_character_id);
    i16(10, floor_id);
    i16(12, room_id);
    *at(14) = model_state;
    *at(15) = control_flags;
    look.pack(at(16));
    // 35: the animation set's pointer slot stays 0.
    i32(39, actor_id);
    i32(43, actor2_id);
    for (int i = 0; i < 2 * bone_entries; ++i) i16(47 + 2 * i, bone_table[i]);
    *at(91) = bone_table_ready;
    *at(92) = move_again;
    task.pack(at(93));
    previous_task.pack(at(112));
    for (int i = 0; i < task_stack_size; ++i) task_stack[i].pack(at(131 + UnitTask::block_size * i));
    *at(188) = uint8_t(task_stack_depth);
    *at(189) = task_push_tag;
    i32(191, seat_item_id);
    i32(195, door_item_id);
    i32(199, work_item_id);
    i32(203, product_item_id);
    for (int i = 0; i < carried_slots; ++i) {
        carried_group1[i].pack(at(207 + CarriedSlot::block_size * i));
        carried_group2[i].pack(at(295 + CarriedSlot::block_size * i));
    }
    i32(383, temp_item1_id);
    i32(387, temp_item2_id);
    i16(391, partner_unit_id);
    script_saved_destination.pack(at(393));
    f32(407, pos_x);
    f32(411, pos_y);
    f32(415, pos_z);
    // 431 and 437: the morph entries' and weights' pointer slots stay 0.
    i16(435, morph_count);
    i16(441, spare_action_id);
    i16(443, idle_action_override);
    i16(445, talk_action_override);
    i16(447, reserved_x);
    i16(449, reserved_y);
    *at(451) = direction;
    for (int i = 0; i < 3; ++i) {
        f32(452 + 4 * i, head_rot[i]);
        f32(464 + 4 * i, head_target[i]);
    }
    action.pack(at(476));
    i16(486, anim_action_id);
    i16(488, anim_first);
    *at(490) = anim_count;
    i16(491, saved_anim_action_id);
    i16(493, saved_anim_first);
    *at(495) = saved_anim_count;
    i32(496, action_start_time);
    destination.pack(at(500));
    pending_destination.pack(at(514));
    *at(528) = skip_notify;
    *at(529) = wanted_facing;
    *at(530) = wait_count;
    for (int i = 0; i < used_item_count; ++i) used_items[i].pack(at(531 + UsedItem::block_size * i));
    i32(571, action_clock);
    i32(575, idle_since);
    *at(579) = seat_kind;
    *at(580) = walk_style;
    *at(581) = idle_style;
    *at(582) = path_retry_count;
    i32(583, wait_duration);
    // 587: the path buffer's slot is 1 when a buffer follows the block.
    i32(587, path_capacity ? 1 : 0);
    i16(591, path_capacity);
    i32(593, path_index);
    i32(597, path_length);
    i32(601, walk_distance);
    for (int i = 0; i < 2 * waypoint_max; ++i) i16(605 + 2 * i, waypoints[i]);
    *at(617) = uint8_t(waypoint_count);
}

void Unit::unpack_block(const uint8_t in[block_size]) {
    const auto at = [in](int offset) { return in + offset - block_first; };
    const auto i16 = [&](int offset) { return le::get_i16(at(offset)); };
    const auto i32 = [&](int offset) { return le::get_i32(at(offset)); };
    const auto u32 = [&](int offset) { return le::get_u32(at(offset)); };
    const auto f32 = [&](int offset) { return le::get_f32(at(offset)); };
    unit_number = i16(4);
    type = i16(6);
    story_character_id = i16(8);
    floor_id = i16(10);
    room_id = i16(12);
    model_state = *at(14);
    control_flags = *at(15);
    look.unpack(at(16));
    actor_id = i32(39);
    actor2_id = i32(43);
    for (int i = 0; i < 2 * bone_entries; ++i) bone_table[i] = i16(47 + 2 * i);
    bone_table_ready = *at(91);
    move_again = *at(92);
    task.unpack(at(93));
    previous_task.unpack(at(112));
    for (int i = 0; i < task_stack_size; ++i) task_stack[i].unpack(at(131 + UnitTask::block_size * i));
    task_stack_depth = int8_t(std::clamp<int>(int8_t(*at(188)), 0, task_stack_size));
    task_push_tag = *at(189);
    seat_item_id = i32(191);
    door_item_id = i32(195);
    work_item_id = i32(199);
    product_item_id = i32(203);
    for (int i = 0; i < carried_slots; ++i) {
        carried_group1[i].unpack(at(207 + CarriedSlot::block_size * i));
        carried_group2[i].unpack(at(295 + CarriedSlot::block_size * i));
    }
    temp_item1_id = i32(383);
    temp_item2_id = i32(387);
    partner_unit_id = i16(391);
    script_saved_destination.unpack(at(393));
    pos_x = f32(407);
    pos_y = f32(411);
    pos_z = f32(415);
    morph_count = std::max<int16_t>(0, i16(435));
    morph_entries.clear();  // read_morphs brings them
    spare_action_id = i16(441);
    idle_action_override = i16(443);
    talk_action_override = i16(445);
    reserved_x = i16(447);
    reserved_y = i16(449);
    direction = *at(451);
    for (int i = 0; i < 3; ++i) {
        head_rot[i] = f32(452 + 4 * i);
        head_target[i] = f32(464 + 4 * i);
    }
    action.unpack(at(476));
    anim_action_id = i16(486);
    anim_first = i16(488);
    anim_count = *at(490);
    saved_anim_action_id = i16(491);
    saved_anim_first = i16(493);
    saved_anim_count = *at(495);
    action_start_time = u32(496);
    destination.unpack(at(500));
    pending_destination.unpack(at(514));
    skip_notify = *at(528);
    wanted_facing = *at(529);
    wait_count = *at(530);
    for (int i = 0; i < used_item_count; ++i) used_items[i].unpack(at(531 + UsedItem::block_size * i));
    action_clock = u32(571);
    idle_since = u32(575);
    seat_kind = *at(579);
    walk_style = *at(580);
    idle_style = *at(581);
    path_retry_count = *at(582);
    wait_duration = u32(583);
    path_capacity = std::max<int16_t>(0, i16(591));
    path_index = i32(593);
    path_length = i32(597);
    walk_distance = i32(601);
    for (int i = 0; i < 2 * waypoint_max; ++i) waypoints[i] = i16(605 + 2 * i);
    waypoint_count = int8_t(std::clamp<int>(int8_t(*at(617)), 0, waypoint_max));
    resize_path_buffer(path_capacity);
}

void Unit::resize_path_buffer(int16_t n) {
    if (n <= 0) {
        if (path_nodes) mem.del(path_nodes, __FILE__, __LINE__);
        path_nodes = nullptr;
        path_capacity = 0;
        return;
    }
    path_nodes =
        static_cast<PathNode*>(mem.resize(path_nodes, uint32_t(n) * sizeof(PathNode), "pfind", __LINE__));
    std::memset(path_nodes, 0, size_t(n) * sizeof(PathNode));
    path_capacity = n;
}

namespace {

int64_t bytes_left(File& f) {
    const int64_t size = f.size(), at = f.tell();
    return size > at && at >= 0 ? size - at : 0;
}

}  // namespace

bool Unit::write_file(File& file) const {
    uint8_t block[block_size];
    pack_block(block);
    // The morph slot is 1 when the entries follow.
    const int morphs = std::min<int>(std::max<int16_t>(morph_count, 0), int(morph_entries.size()));
    le::put_u32(block + (431 - block_first), morphs ? 1 : 0);
    le::put_u16(block + (435 - block_first), uint16_t(morphs));
    if (!file.write(block, block_size)) return false;
    if (path_capacity > 0) {
        std::vector<uint8_t> path(size_t(path_capacity) * 4);
        for (int i = 0; i < path_capacity; ++i) {
            le::put_u16(&path[size_t(i) * 4], uint16_t(path_nodes[i].x));
            le::put_u16(&path[size_t(i) * 4 + 2], uint16_t(path_nodes[i].y));
        }
        if (!file.write(path.data(), uint32_t(path.size()))) return false;
    }
    if (morphs) {
        uint8_t size[4];
        le::put_u32(size, uint32_t(morphs * UnitMorphEntry::block_size));
        std::vector<uint8_t> entries(size_t(morphs) * UnitMorphEntry::block_size);
        for (int n = 0; n < morphs; ++n)
            morph_entries[size_t(n)].pack(&entries[size_t(n) * UnitMorphEntry::block_size]);
        if (!file.write(size, 4) || !file.write(entries.data(), uint32_t(entries.size()))) return false;
    }
    return inventory.write(file) != 0;
}

bool Unit::read_file(File& file) {
    uint8_t block[block_size];
    if (!file.read_strict(block, block_size)) return false;
    // The path's capacity sizes a buffer: it must fit the bytes left.
    const int16_t capacity = le::get_i16(block + (591 - block_first));
    if (capacity < 0 || int64_t{capacity} * 4 > bytes_left(file)) return false;
    const bool has_morphs = le::get_u32(block + (431 - block_first)) != 0;
    unpack_block(block);
    if (capacity > 0) {
        std::vector<uint8_t> path(size_t(capacity) * 4);
        if (!file.read_strict(path.data(), uint32_t(path.size()))) return false;
        for (int i = 0; i < capacity; ++i)
            path_nodes[i] = {le::get_i16(&path[size_t(i) * 4]), le::get_i16(&path[size_t(i) * 4 + 2])};
    }
    morph_entries.clear();
    morph_count = 0;
    if (has_morphs) {
        uint8_t size[4];
        if (!file.read_strict(size, 4)) return false;
        const int64_t n = le::get_i32(size);
        // Whole entries, no more than the file holds and the count can name.
        if (n < 0 || n % UnitMorphEntry::block_size != 0 || n > bytes_left(file) ||
            n / UnitMorphEntry::block_size > INT16_MAX)
            return false;
        std::vector<uint8_t> entries(static_cast<size_t>(n));
        uint8_t none = 0;
        if (!file.read_strict(n > 0 ? entries.data() : &none, uint32_t(n))) return false;
        for (int64_t at = 0; at < n; at += UnitMorphEntry::block_size)
            morph_entries.emplace_back().unpack(&entries[size_t(at)]);
        morph_count = int16_t(morph_entries.size());
    }
    if (!inventory.read_keeping_position(&file)) return false;
    repair_after_load();
    return true;
}

void Unit::repair_after_load() {
    look.repair_models();
    choose_animation_set();
    if (get_story_character_id() == 0) find_current_action();
    actor_id = actor2_id = 0;
}

void Unit::choose_animation_set() {
    anim_set = int16_t(look.animation_set());
}

void Unit::find_current_action() {
    const AnimationSet* set =
        anim_set >= 1 && anim_set <= animation_res.count() ? animation_res.get_set(anim_set) : nullptr;
    AnimDef* def = set ? set->definition : nullptr;
    const char* clip_name = action_names::name(action_names::unit, anim_action_id);
    if (!def || !clip_name) return;
    // The look-up ends the program for an action the set lacks: ask first.
    bool found = def->find_clip(clip_name) != 0;
    for (int n = 1; !found && n <= def->get_linked_count(); ++n)
        if (const AnimDef* linked = def->get_linked_def(n)) found = linked->find_clip(clip_name) != 0;
    if (!found) return;
    int first = 0, count = 0;
    def->find_action(&first, &count, anim_action_id, 6, nullptr);
    anim_first = int16_t(first);
    anim_count = uint8_t(count);
}

// --- Place ---

Floor* Unit::get_floor() const {
    return floor_array.get(floor_id);
}

Firm* Unit::get_firm() const {
    return occupier_array.get_firm(firm_occupier);
}

void Unit::set_position(int16_t floor, int x, int y) {
    if ((control_flags & flag_holds_cell) && floor == floor_id && reserved_x == x * cell_size &&
        reserved_y == y * cell_size)
        return;
    release_cell();
    floor_id = floor;
    pos_x = float(x * cell_size);
    pos_y = float(y * cell_size);
    occupy_cell(x * cell_size, y * cell_size);
    pos_z = 0;
    const Floor* f = get_floor();
    const Firm* firm = f ? f->get_firm() : nullptr;
    firm_occupier = firm ? firm->id : 0;
}

void Unit::update_floor_location() {
    const Floor* f = get_floor();
    room_id = f ? f->find_room_at(get_loc_x(), get_loc_y()) : 0;
}

bool Unit::move_to_floor(int16_t floor, int x, int y) {
    Floor* to = floor_array.get(floor);
    if (!to) return false;
    if (x == -1 || y == -1) {
        x = get_loc_x();
        y = get_loc_y();
    }
    Floor* from = get_floor();
    const bool crosses = (from ? from->get_firm() : nullptr) != to->get_firm();
    int16_t cx = int16_t(x), cy = int16_t(y);
    if (!to->is_area_free(x, y, x + 1, y + 1, 0)) {
        const int room = to->find_room_at(x, y);
        if (!to->get_best_passable_floor_location(x, y, cx, cy, room, 10, 0) &&
            !to->find_random_free_spot(cx, cy, room))
            return false;
    }
    const int16_t old_floor = floor_id;
    set_position(floor, cx, cy);
    if (floor != old_floor) {
        const bool listed = crosses && type >= type_customer && type <= type_receptionist;
        if (const int n = from ? from->find_unit(int16_t(unit_number)) : 0) from->detach_unit(n, listed);
        to->attach_unit(int16_t(unit_number), listed);
    }
    update_floor_location();
    return true;
}

bool Unit::move_to_firm_floor(int16_t n, int x, int y) {
    const Firm* firm = get_firm();
    const int16_t floor = firm ? firm->get_floor_id(n) : 0;
    return floor && move_to_floor(floor, x, y);
}

bool Unit::is_idle() const {
    return !destination.holds_order() && !pending_destination.holds_order() && is_standing_action();
}

void Unit::set_item_user(int32_t item_id, bool add, int slot) {
    Item* item = item_array.get(item_id);
    if (!item) return;
    if (add)
        item->add_user(int16_t(unit_number), slot);
    else
        item->remove_user(int16_t(unit_number));
}

bool Unit::is_item_in_use(int32_t item_id) const {
    Item* item = item_array.get(item_id);
    return item && item->is_in_use();
}

bool Unit::is_using_stairs() const {
    const int32_t a = action.id;
    return (destination.order == 10 || destination.order == 12) && a != 0 && a != 10 && a != 16 && a != 18;
}

void Unit::claim_cell(int x, int y) {
    if (control_flags & flag_holds_cell) return;
    occupy_cell(x * cell_size, y * cell_size);
}

void Unit::occupy_cell(int px, int py) {
    if (control_flags & flag_holds_cell) {
        if (reserved_x == px && reserved_y == py) return;
        release_cell();
    }
    reserved_x = int16_t(px);
    reserved_y = int16_t(py);
    mark_unit_cells(floor_id, px >> 4, py >> 4, (px >> 4) + 1, (py >> 4) + 1, 2);
    control_flags |= flag_holds_cell;
}

void Unit::release_cell() {
    if (!(control_flags & flag_holds_cell)) return;
    mark_unit_cells(floor_id, reserved_x >> 4, reserved_y >> 4, (reserved_x >> 4) + 1, (reserved_y >> 4) + 1,
                    1);
    reserved_x = reserved_y = -1;
    control_flags &= uint8_t(~flag_holds_cell);
}

bool Unit::claim_use_point() {
    ItemPlacement p;
    const Floor* f = get_floor();
    if (!f || !f->get_item_placement_at(destination.x, destination.y, 0, &p)) return true;
    int16_t x = 0, y = 0;
    uint8_t dir = 0;
    if (!p.get_use_point(use_point_of(p.item, int16_t(unit_number)), 2, 2, &x, &y, &dir, destination.order,
                         unit_number))
        return true;
    if (!f->is_area_free(x, y, x + 1, y + 1, 0)) return false;
    claim_cell(x, y);
    return true;
}

bool Unit::check_sit_side(const ItemUse& use) const {
    ItemPlacement p;
    int16_t x = 0, y = 0;
    uint8_t dir = 0;
    const Item* item = item_array.get(use.item_id);
    if (use.kind == ItemUse::kind_seat && item_array.get_placement(use.item_id, &p) &&
        p.get_use_point(use.point, 2, 2, &x, &y, &dir, 0, unit_number)) {
        const Floor* f = floor_array.get(item->floor_id);
        if (f && f->is_area_free(x, y, x + 1, y + 1, 0)) return false;
        if (item->floor_id != floor_id) return true;
        return get_loc_x() != x || get_loc_y() != y;
    }
    err.msg("Can't check sit-side!!");
    return false;
}

void Unit::turn_around() {
    const int c = compass();
    if (c % 2 == 0) direction = uint8_t(((c + 4) & 7) * 32);
}

// --- Facing and head turn ---

bool Unit::is_same_spot(const Unit& other) const {
    return other.pos_x == pos_x && other.pos_y == pos_y;
}

bool Unit::start_turn_to_unit(int16_t other_id) {
    const Unit* o = unit_array.get(other_id);
    if (!o || o == this || o->floor_id != floor_id || is_same_spot(*o)) return false;
    float d = std::atan2(o->pos_x - pos_x, pos_y - o->pos_y) - float(direction) * pi / 128;
    while (d > pi) d -= 2 * pi;
    while (d <= -pi) d += 2 * pi;
    const float degrees = std::clamp(d * 180 / pi, -45.0f, 45.0f);
    head_target[0] = degrees * pi / 180;
    return true;
}

void Unit::face_unit(int16_t other_id) {
    const Unit* o = unit_array.get(other_id);
    if (!o || o == this || o->floor_id != floor_id || is_same_spot(*o)) return;
    const float bearing = std::atan2(o->pos_x - pos_x, pos_y - o->pos_y);
    direction = uint8_t(int(std::lround(bearing * 128 / pi)) & 0xFF);
}

// --- Carried goods ---

int16_t Unit::get_inventory_id(int n) const {
    if (n < 1 || n > get_inventory_count()) return 0;
    int16_t id;
    std::memcpy(&id, inventory.get(n), sizeof id);
    return id;
}

InventoryItem* Unit::get_inventory_item(int n) const {
    return inventory_array.get(get_inventory_id(n));
}

int16_t Unit::add_inventory_item(int16_t kind, int16_t ref, float quantity, int16_t quality,
                                 float unit_price) {
    if (get_inventory_count() >= max_inventory) return 0;
    for (int n = get_inventory_count(); n >= 1; --n) {
        InventoryItem* g = get_inventory_item(n);
        if (!g || g->kind != kind || g->quality != quality || g->owner != unit_number) continue;
        const bool same = (kind == InventoryItem::kind_item && g->item_number == ref) ||
                          (kind == InventoryItem::kind_ingredient && g->ingredient == ref);
        if (!same) continue;
        // Two empty quantities keep the price they had.
        if (const float total = quantity + g->quantity; total != 0)
            g->price = (g->quantity * g->price + quantity * unit_price) / total;
        g->quantity += quantity;
        return g->id;
    }
    const int16_t id = inventory_array.create(kind, ref, quantity, quality, unit_price, int16_t(unit_number));
    if (id) inventory.add(&id);
    return id;
}

void Unit::remove_inventory_item(int n) {
    const int16_t id = get_inventory_id(n);
    if (!id) return;
    if (const Firm* firm = as_staff() ? get_firm() : nullptr)
        if (FoodMenu* menu = firm->get_food_menu())
            for (int d = menu->get_dish_count(); d >= 1; --d)
                if (FoodMenuDish* dish = menu->get_dish(d)) dish->remove_inventory_item(int16_t(unit_number));
    inventory_array.remove(id);
    inventory.remove(n);
}

bool Unit::has_inventory_quantity(int n, float q) const {
    const InventoryItem* g = get_inventory_item(n);
    return g && g->quantity >= q;
}

void Unit::use_inventory_quantity(int n, float q) {
    inventory_array.use_quantity(get_inventory_id(n), q);
}

void Unit::delete_item_link(int32_t& item_id, uint8_t flag) {
    if (const Item* item = item_array.get(item_id)) {
        if (Floor* f = floor_array.get(item->floor_id))
            f->remove_item_by_id(item_id, 0, flag);
        else
            item_array.delete_item(item_id);
    }
    item_id = 0;
}

// --- Story characters and gender ---

int16_t Unit::get_story_character_id() {
    if (story_character_id >= 0) return story_character_id;
    int16_t id = 0;
    if (has_own_model() && look.unique_model <= model_res.unique_count())
        id = find_story_character_anywhere(model_res.get_unique_model(look.unique_model)->model_name);
    story_character_id = id;
    return id;
}

uint8_t Unit::get_gender() const {
    return body_type_to_gender(look.body_type);
}

int32_t Unit::get_int_value() {
    const UnitCustomer* c = as_customer();
    return c ? c->visitor_id : 0;
}

bool Unit::can_talk() {
    if (!(control_flags & flag_seated) || action.id != 30 || is_script_controlled() ||
        has_pending_destination())
        return false;
    const UnitCustomer* c = as_customer();
    return !c || c->state < UnitCustomer::state_leaving;
}

bool Unit::is_walking_to_destination() const {
    const int32_t a = action.id;
    return (a == 10 || a == 323 || a == 379 || a == 383) && destination.order >= 2;
}
