#include "unit/people/UnitStaff.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "game/PopRank.h"
#include "game/calendar/GameClock.h"
#include "game/characters/StaffRes.h"
#include "game/tables/StaffConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitChef.h"

namespace {

constexpr int16_t type_assistant_chef = 3;
constexpr int16_t room_kitchen = 1, stairs_class = 14;

// A unit offset's place in the staff block.
constexpr int at(int unit_offset) {
    return unit_offset - UnitStaff::block_at;
}

// Into 0..100; anything not a number becomes 0.
float clamp_percent(float v) {
    if (!(v >= 0.0f)) return 0.0f;
    return v > 100.0f ? 100.0f : v;
}

bool is_room_kitchen(int16_t room_id) {
    const Room* room = room_array.get(room_id);
    return room && room->kind == room_kitchen;
}

}  // namespace

UnitStaff::~UnitStaff() {
    StaffRecord* rec = get_record();
    if (rec && rec->unit_id == unit_number) rec->unit_id = 0;
}

StaffRecord* UnitStaff::get_record() const {
    if (staff_record < 1 || staff_record > staff_res.get_record_count()) return nullptr;
    return staff_res.get_staff_info(staff_record);
}

void UnitStaff::setup_from_record(int32_t record, int32_t) {
    if (record < 1 || record > staff_res.get_record_count()) return;
    StaffRecord* rec = staff_res.get_staff_info(record);
    staff_record = int16_t(record);
    rec->unit_id = int16_t(unit_number);
    age = rec->age;
    salary = rec->salary;
    const int k = misc.random_range(0, staff_start_morale_off);
    const int s = misc.random(2) ? 1 : -1;
    target_morale = morale = float(staff_start_morale + k * s);
    morale_factor = misc.random_float(staff_morale_rate_low, staff_morale_rate_high);
    skill = float(rec->skill);
    reputation = uint8_t(rec->reputation);
    record_value = rec->inst;
    record_date = game_clock.today;
    idle_style = uint8_t(misc.random_range(1, 3));
}

void UnitStaff::pack(uint8_t out[block_size]) const {
    le::put_u16(out + at(staff_record_at), uint16_t(staff_record));
    le::put_u32(out + at(record_date_at), uint32_t(record_date));
    out[at(age_at)] = uint8_t(age);
    le::put_u32(out + at(salary_at), uint32_t(salary));
    le::put_f32(out + at(morale_factor_at), morale_factor);
    le::put_f32(out + at(skill_at), skill);
    le::put_u16(out + at(record_value_at), uint16_t(record_value));
    out[at(unused_at)] = 0;
    le::put_u32(out + at(last_mood_update_at), last_mood_update);
    le::put_f32(out + at(morale_at), morale);
    le::put_f32(out + at(target_morale_at), target_morale);
    out[at(reputation_at)] = reputation;
    le::put_f32(out + at(accrued_wage_at), accrued_wage);
}

void UnitStaff::unpack(const uint8_t in[block_size]) {
    staff_record = le::get_i16(in + at(staff_record_at));
    record_date = le::get_i32(in + at(record_date_at));
    age = int8_t(in[at(age_at)]);
    salary = le::get_i32(in + at(salary_at));
    morale_factor = le::get_f32(in + at(morale_factor_at));
    skill = le::get_f32(in + at(skill_at));
    record_value = le::get_i16(in + at(record_value_at));
    last_mood_update = le::get_u32(in + at(last_mood_update_at));
    morale = le::get_f32(in + at(morale_at));
    target_morale = le::get_f32(in + at(target_morale_at));
    reputation = in[at(reputation_at)];
    accrued_wage = le::get_f32(in + at(accrued_wage_at));
}

const char* UnitStaff::get_staff_name() const {
    const StaffRecord* rec = get_record();
    return rec ? rec->name : "";
}

char UnitStaff::get_staff_gender() const {
    const StaffRecord* rec = get_record();
    return rec ? rec->gender : 0;
}

int8_t UnitStaff::get_age(bool current) const {
    if (!current) return age;
    const int years = Date::get_year(game_clock.today) - Date::get_year(record_date);
    return int8_t(std::clamp(age + years, int(age), std::max(int(age), 99)));
}

float UnitStaff::get_current_morale(bool bounded) const {
    if (!bounded) return morale;
    const float low = float(std::clamp<int32_t>(salary / 100, 0, 100));
    return std::clamp(morale, low, 100.0f);
}

void UnitStaff::set_reputation(int v) {
    reputation = uint8_t(std::clamp(v, 0, 100));
    // The ranking lists the chefs' records that have no unique model.
    const StaffRecord* rec = get_record();
    if (as_chef() && rec && rec->kind == StaffRes::chef && rec->head != 0) pop_rank.mark_chefs_unsorted();
}

void UnitStaff::apply_salary_change(int32_t new_salary) {
    if (new_salary == salary) return;
    if (new_salary == 0) {
        target_morale = 0;
        return;
    }
    const float delta = float(new_salary) - float(salary);
    const float rate = delta > 0 ? staff_salary_rise_coef : staff_salary_cut_coef;
    const float x = delta * rate * morale_factor;
    morale += x;
    target_morale += x;
}

void UnitStaff::add_morale_bonus(float v) {
    target_morale += std::clamp(v * staff_morale_bonus_rate, -staff_morale_bonus_max, staff_morale_bonus_max);
}

void UnitStaff::apply_working_hours() {
    const Firm* firm = get_firm();
    if (!firm) return;
    const float hours = firm->get_open_hours();
    if (hours > float(staff_work_time))
        target_morale +=
            limit_target_change((hours - float(staff_work_time)) * float(staff_work_coef) * morale_factor);
}

float UnitStaff::limit_target_change(float delta) const {
    if (delta > 0 && target_morale + delta > 100.0f) return std::max(0.0f, 100.0f - target_morale);
    if (delta < 0 && target_morale + delta < 0.0f) return std::min(0.0f, -target_morale);
    return delta;
}

int16_t UnitStaff::get_efficiency(int16_t value) const {
    const float e =
        (get_current_morale(true) / float(staff_staff_s2) + float(staff_staff_s1)) * float(value) / 100.0f;
    // Truncated; a zero divisor gives no number or an infinite one.
    return int16_t(clamp_percent(e));
}

int16_t UnitStaff::get_work_room() const {
    if (type != type_chef && type != type_assistant_chef && type != type_kitchen_porter) return 0;
    const Firm* firm = get_firm();
    if (!firm) return 0;
    if (const Floor* floor = floor_array.get(floor_id)) {
        const int16_t current = floor->find_room_at(get_loc_x(), get_loc_y());
        if (is_room_kitchen(current)) return current;
    }
    std::vector<int16_t> kitchens;
    for (int n = firm->get_room_count(); n >= 1; --n)
        if (is_room_kitchen(firm->get_room_id(n))) kitchens.push_back(firm->get_room_id(n));
    if (kitchens.empty()) return 0;
    return kitchens[size_t(misc.random(int(kitchens.size())))];
}

void UnitStaff::update_mood() {
    const Firm* firm = get_firm();
    if (!firm || firm->is_closed()) return;
    if (game_clock.minutes_since(float(last_mood_update)) < staff_morale_interval) return;
    last_mood_update = uint32_t(game_clock.minute);
    if (salary > 0) accrued_wage += float(salary) * staff_morale_interval / 60.0f / 11.0f;
    if (firm->get_closing_state() != Firm::state_open) return;
    const StaffRecord* rec = get_record();
    if (as_chef() && rec && rec->special != 0) return;
    const float d = morale - target_morale;
    if (d > 0)
        drift_morale(staff_morale_fall_speed * staff_morale_interval);
    else if (d < 0)
        drift_morale(staff_morale_rise_speed * staff_morale_interval);
    const float bounded = get_current_morale(true);
    if (bounded > float(staff_skill_morale))
        skill += (bounded - float(staff_skill_morale)) * staff_morale_interval / staff_skill_morale_div;
    skill = clamp_percent(skill);
}

// Moves morale by the step towards its target, stopping on it.
void UnitStaff::drift_morale(float step) {
    const float d = morale - target_morale;
    if (std::abs(d) <= step)
        morale = target_morale;
    else
        morale += d > 0 ? -step : step;
}

void UnitStaff::process() {
    if (const int16_t variant = get_idle_variant(anim_action_id); variant >= 0) replace_anim_action(variant);
}

int16_t UnitStaff::get_idle_variant(int16_t shown_action) const {
    if (idle_style < 1 || idle_style > 3) return -1;
    return shown_action == 16 || shown_action == 0 ? int16_t(idle_style) : -1;
}

// --- Shared task steps ---

int16_t UnitStaff::storey_of_floor(int16_t floor_id) {
    const Floor* f = floor_array.get(floor_id);
    return f ? f->storey : 0;
}

ItemTable* UnitStaff::table_of(int32_t item_id) {
    Item* i = item_array.get(item_id);
    return i ? i->as_table_base() : nullptr;
}

const Item* UnitStaff::staircase_of(const Floor& floor) {
    for (int n = floor.get_item_count(); n >= 1; --n)
        if (const Item* item = item_array.get(floor.get_item(n)); item && item->item_class == stairs_class)
            return item;
    return nullptr;
}
