// The items a unit holds: two groups of four slots (the left hand, an
// attachment or the head on the left, the right hand on the right), each
// item a real item of the item array made when taken and deleted when put
// down, fading in and out on the unit's frames.
#include <algorithm>
#include <cstdlib>

#include "engine/model/Actor.h"
#include "engine/scene/TransformNode.h"
#include "firm/Firm.h"
#include "game/characters/ModelRes.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "unit/Unit.h"
#include "view/BaseView.h"
#include "view/city/CityView.h"

namespace {

constexpr int32_t code_right = 0, code_left = 1, code_attachment = 2, code_head = 3;
constexpr int8_t fade_at_once = 10;
constexpr int16_t story_item_type = 69;

bool is_watched(const Unit& u) {
    const Firm* firm = u.get_firm();
    return !firm || firm->get_process_mode() == 1;
}

bool is_carriable(int record) {
    const ItemTypeInfo* type = item_res.get_type_of_item(record);
    return type && (type->flags & ItemTypeInfo::can_be_carried);
}

// The held actor that shows the item for this unit, null when none lives.
Actor* held_actor_of(const Unit& u, const Item* item) {
    Actor* a = item ? BaseView::actor_list.get(item->actor_id) : nullptr;
    if (!a || a->get_owner() != &u) return nullptr;
    const int kind = a->get_owner_kind();
    return kind == BaseView::kind_held_item1 || kind == BaseView::kind_held_item2 ? a : nullptr;
}

}  // namespace

int32_t Unit::hand_code_of(char letter) {
    switch (letter) {
        case 'r':
            return code_right;
        case 'l':
            return code_left;
        case 'h':
            return code_head;
        default:
            return code_attachment;
    }
}

int32_t Unit::attach_item(int16_t record, int32_t hand_code, int8_t fade, const float* offset, int8_t keep) {
    if (record < 1 || record > item_res.get_count() || !is_carriable(record)) return 0;
    if (fade <= 0) fade = 1;
    if (fade > fade_at_once) fade = fade_at_once;
    const bool left = is_left_code(hand_code);
    const int used = left ? count_items_group1() : count_items_group2();
    if (used >= carried_slots) return 0;
    Item* item = ItemArray::create_item(record);
    if (!item) return 0;
    item->floor_id = floor_id;
    const int32_t id = item_array.enter(item);
    CarriedSlot& slot = get_group(left)[used];
    slot = CarriedSlot{};
    slot.item_id = id;
    slot.fade = fade;
    slot.hand_code = hand_code;
    slot.keep = keep;
    if (offset) std::copy(offset, offset + 3, slot.offset);
    carried_fade_rest[left ? 0 : 1][used] = 0;
    item->flags |= Item::flag_carried;
    if (fade != fade_at_once && is_watched(*this)) item->fade = 0;
    return id;
}

int32_t Unit::attach_item_of_type(int16_t item_type, char letter, int8_t fade, const float* offset,
                                  int8_t keep) {
    const int record = item_res.pick_item_of_type(item_type);
    return record ? attach_item(int16_t(record), hand_code_of(letter), fade, offset, keep) : 0;
}

int32_t Unit::attach_item_by_name(const char* item_name, char letter, int8_t fade, const float* offset,
                                  int8_t keep) {
    const int record = item_name ? item_res.find_item(item_name) : 0;
    return record ? attach_item(int16_t(record), hand_code_of(letter), fade, offset, keep) : 0;
}

int32_t Unit::attach_effect_item(int16_t item_type, int8_t fade, const float* offset, int8_t keep) {
    release_tray_items(0, -10, 1);
    const int record = item_res.pick_item_of_type(item_type);
    if (!record) return 0;
    float raised[3] = {0, 0, 0};
    const int16_t story = get_story_character_id();
    const UniqueModel* own = has_own_model() && look.unique_model <= model_res.unique_count()
                                 ? model_res.get_unique_model(look.unique_model)
                                 : nullptr;
    if (story == 10 || story == 11 || (own && own->unit_kind == 2)) {
        if (offset) std::copy(offset, offset + 3, raised);
        raised[2] += 16;
    }
    return attach_item(int16_t(record), code_attachment, fade, raised, keep);
}

void Unit::release_carried_item(int32_t item_id, bool left, int8_t fade, int8_t force) {
    int8_t f = int8_t(-std::abs(int(fade)));
    if (f < -10) f = -10;
    if (f == 0) f = -1;
    CarriedSlot* group = get_group(left);
    int i = carried_slots - 1;
    while (i >= 0 && group[i].item_id != item_id) --i;
    if (i < 0 || item_id == 0) return;
    if (group[i].keep && !force) return;
    Item* item = item_array.get(item_id);
    if (f == -10 || !is_watched(*this)) {
        if (Actor* a = held_actor_of(*this, item)) {
            if (TransformNode* node = a->get_node()) node->detach();
            city_view.clear_actor_link(item->actor_id);
        }
        if (item) {
            item->actor_id = 0;
            item_array.delete_item(item_id);
        }
        group[i].item_id = 0;
        compact_item_group(left);
    } else {
        group[i].fade = f;
        if (item) item->flags |= Item::flag_closed;
    }
}

void Unit::release_group(bool left, int8_t fade, int8_t force) {
    CarriedSlot* group = get_group(left);
    for (int i = carried_slots - 1; i >= 0; --i)
        if (group[i].item_id)
            release_carried_item(group[i].item_id, is_left_code(group[i].hand_code), fade, force);
}

void Unit::release_hand(char letter, int8_t fade, int8_t force) {
    release_group(letter == 'l', fade, force);
}

void Unit::release_group_items_of_type(int16_t item_type, bool left, int8_t fade, int8_t force) {
    CarriedSlot* group = get_group(left);
    for (int i = carried_slots - 1; i >= 0; --i) {
        const Item* item = item_array.get(group[i].item_id);
        if (item && item->item_type == item_type) release_carried_item(group[i].item_id, left, fade, force);
    }
}

void Unit::release_items_of_type(int16_t item_type, char letter, int8_t fade, int8_t force) {
    release_group_items_of_type(item_type, letter == 'l', fade, force);
}

void Unit::release_tray_items(int32_t item_id, int8_t fade, int8_t force) {
    for (int i = carried_slots - 1; i >= 0; --i) {
        const CarriedSlot& s = carried_group1[i];
        if (s.item_id && s.hand_code == code_attachment && (item_id == 0 || s.item_id == item_id))
            release_carried_item(s.item_id, true, fade, force);
    }
}

void Unit::drop_carried_items(int8_t fade, int8_t force) {
    if (count_items_group2()) release_group(false, fade, force);
    if (count_items_group1()) release_group(true, fade, force);
}

bool Unit::find_carried_item_of_type(int16_t item_type, int32_t& item_id, char& letter) {
    for (const bool left : {true, false}) {
        const CarriedSlot* group = get_group(left);
        for (int i = carried_slots - 1; i >= 0; --i) {
            const Item* item = item_array.get(group[i].item_id);
            if (!item || item->item_type != item_type) continue;
            item_id = group[i].item_id;
            letter = left ? 'l' : 'r';
            return true;
        }
    }
    item_id = 0;
    letter = 0;
    return false;
}

void Unit::hold_story_item(bool hold) {
    if (type == type_avatar || get_story_character_id() != 1) return;
    int32_t id = 0;
    char letter = 0;
    const bool holds = find_carried_item_of_type(story_item_type, id, letter);
    if (hold && !holds)
        attach_item_of_type(story_item_type, 'l', fade_at_once, nullptr, 0);
    else if (!hold && holds)
        release_items_of_type(story_item_type, 'l', fade_at_once, 0);
}

void Unit::compact_item_group(bool left) {
    CarriedSlot* group = get_group(left);
    float* rest = carried_fade_rest[left ? 0 : 1];
    int kept = 0;
    for (int i = 0; i < carried_slots; ++i)
        if (group[i].item_id && item_array.get(group[i].item_id)) {
            rest[kept] = rest[i];
            group[kept++] = group[i];
        }
    for (int i = kept; i < carried_slots; ++i) {
        group[i] = CarriedSlot{};
        rest[i] = 0;
    }
}

int Unit::count_items_group1() {
    compact_item_group(true);
    int n = 0;
    while (n < carried_slots && carried_group1[n].item_id) ++n;
    return n;
}

int Unit::count_items_group2() {
    compact_item_group(false);
    int n = 0;
    while (n < carried_slots && carried_group2[n].item_id) ++n;
    return n;
}

Actor* Unit::get_carried_actor(bool left, int n) const {
    if (n < 0 || n >= carried_slots) return nullptr;
    const CarriedSlot* group = left ? carried_group1 : carried_group2;
    return held_actor_of(*this, item_array.get(group[n].item_id));
}

int Unit::find_carried_slot_of_actor(bool left, int32_t actor) const {
    const CarriedSlot* group = left ? carried_group1 : carried_group2;
    for (int i = carried_slots - 1; i >= 0; --i) {
        const Item* item = actor ? item_array.get(group[i].item_id) : nullptr;
        if (item && item->actor_id == actor) return i;
    }
    return -1;
}
