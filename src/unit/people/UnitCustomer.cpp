// The customer's block, identity, money, party, opinions, drinks on the
// table and leaving by the door.
#include "unit/people/UnitCustomer.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CityRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/world/BeverageRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "platform/system/ByteOrder.h"
#include "script/DialogSystem.h"
#include "script/DlgRes.h"
#include "script/ScriptFile.h"
#include "script/ScriptHooks.h"
#include "script/ScriptStatementCompile.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/people/UnitServer.h"
#include "unit/streets/VisitorArray.h"

namespace {

constexpr int at(int unit_offset) {
    return unit_offset - UnitCustomer::block_at;
}

// A random record of the name table that is not reserved, of the kind
// (first names of the gender, or last names); 0 when none.
int16_t random_name(bool first, uint8_t gender) {
    int n = 0, pick = 0;
    for (int32_t r = 1; r <= unit_name_res.count(); ++r) {
        const UnitNameRecord* rec = unit_name_res.get_record(r);
        if (rec->reserved || (rec->first_name == 'Y') != first || (first && rec->gender != gender)) continue;
        if (misc.random(++n) == 0) pick = int(r);
    }
    return int16_t(pick);
}

// A RECIPE record of the cuisine, at random; any record when none has it.
int16_t random_recipe_of(int cuisine) {
    int n = 0, pick = 0;
    for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r) {
        const RecipeRecord* rec = recipe_res.get_recipe(r);
        if (std::find(rec->classes, rec->classes + RecipeRecord::class_slots, cuisine) ==
            rec->classes + RecipeRecord::class_slots)
            continue;
        if (misc.random(++n) == 0) pick = int(r);
    }
    if (!pick && recipe_res.get_recipe_count() > 0)
        pick = 1 + misc.random(int(recipe_res.get_recipe_count()));
    return int16_t(pick);
}

}  // namespace

// --- Food slots and the block ---

void CustomerFoodSlot::pack(uint8_t* out) const {
    le::put_u16(out, uint16_t(item));
    out[2] = uint8_t(kind);
    le::put_f32(out + 3, price);
    le::put_u16(out + 7, uint16_t(food_order));
    le::put_u32(out + 9, uint32_t(state));
    out[13] = uint8_t(rating);
}

void CustomerFoodSlot::unpack(const uint8_t* in) {
    item = le::get_i16(in);
    kind = int8_t(in[2]);
    price = le::get_f32(in + 3);
    food_order = le::get_i16(in + 7);
    state = le::get_i32(in + 9);
    rating = int8_t(in[13]);
}

void UnitCustomer::pack(uint8_t out[block_size]) const {
    std::memset(out, 0, block_size);
    le::put_u16(out + at(first_name_at), uint16_t(first_name));
    le::put_u16(out + at(last_name_at), uint16_t(last_name));
    out[at(state_at)] = state;
    out[at(menu_set_at)] = menu_set;
    le::put_f32(out + at(arrival_time_at), arrival_time);
    le::put_u16(out + at(wanted_recipe_at), uint16_t(wanted_recipe));
    le::put_u16(out + at(selected_count_at), uint16_t(selected_count));
    for (int i = 0; i < max_slots; ++i) slots[i].pack(out + at(slots_at) + i * CustomerFoodSlot::block_size);
    le::put_u16(out + at(offered_recipe_at), uint16_t(offered_recipe));
    le::put_f32(out + at(offered_price_at), offered_price);
    le::put_f32(out + at(total_meal_cost_at), total_meal_cost);
    le::put_f32(out + at(satisfaction_at), satisfaction);
    le::put_u16(out + at(return_road_at), uint16_t(return_road));
    le::put_u32(out + at(table_item_id_at), uint32_t(table_item_id));
    le::put_u32(out + at(wait_stamp_at), wait_stamp);
    le::put_u32(out + at(seated_stamp_at), seated_stamp);
    le::put_u32(out + at(consider_stamp_at), consider_stamp);
    out[at(order_wait_stage_at)] = order_wait_stage;
    out[at(food_wait_stage_at)] = food_wait_stage;
    out[at(attract_count_at)] = attract_count;
    out[at(offer_choice_at)] = uint8_t(offer_choice);
    out[at(progress_at)] = progress;
    le::put_u16(out + at(opinion_count_at), uint16_t(opinion_count));
    for (int i = 0; i < max_opinions; ++i) le::put_u16(out + at(opinions_at) + 2 * i, uint16_t(opinions[i]));
    le::put_f32(out + at(bill_at), bill);
    le::put_u32(out + at(party_buffer_at), party_count > 0 ? 1 : 0);
    le::put_u16(out + at(party_count_at), uint16_t(party_count));
    le::put_u32(out + at(visitor_id_at), uint32_t(visitor_id));
}

void UnitCustomer::unpack(const uint8_t in[block_size]) {
    first_name = le::get_i16(in + at(first_name_at));
    last_name = le::get_i16(in + at(last_name_at));
    state = in[at(state_at)];
    menu_set = in[at(menu_set_at)];
    arrival_time = le::get_f32(in + at(arrival_time_at));
    wanted_recipe = le::get_i16(in + at(wanted_recipe_at));
    selected_count = std::clamp<int16_t>(le::get_i16(in + at(selected_count_at)), 0, max_slots);
    for (int i = 0; i < max_slots; ++i) slots[i].unpack(in + at(slots_at) + i * CustomerFoodSlot::block_size);
    offered_recipe = le::get_i16(in + at(offered_recipe_at));
    offered_price = le::get_f32(in + at(offered_price_at));
    total_meal_cost = le::get_f32(in + at(total_meal_cost_at));
    satisfaction = le::get_f32(in + at(satisfaction_at));
    return_road = le::get_i16(in + at(return_road_at));
    table_item_id = le::get_i32(in + at(table_item_id_at));
    wait_stamp = le::get_u32(in + at(wait_stamp_at));
    seated_stamp = le::get_u32(in + at(seated_stamp_at));
    consider_stamp = le::get_u32(in + at(consider_stamp_at));
    order_wait_stage = in[at(order_wait_stage_at)];
    food_wait_stage = in[at(food_wait_stage_at)];
    attract_count = in[at(attract_count_at)];
    offer_choice = int8_t(in[at(offer_choice_at)]);
    progress = in[at(progress_at)];
    opinion_count = std::clamp<int16_t>(le::get_i16(in + at(opinion_count_at)), 0, max_opinions);
    for (int i = 0; i < max_opinions; ++i) opinions[i] = le::get_i16(in + at(opinions_at) + 2 * i);
    bill = le::get_f32(in + at(bill_at));
    // The party list is collected again when needed.
    party_count = 0;
    visitor_id = le::get_i32(in + at(visitor_id_at));
}

// --- Set-up, identity and links ---

void UnitCustomer::setup_from_record(int32_t record, int32_t) {
    visitor_id = record;
    const Visitor* v = get_visitor();
    if (!v || v->name.empty()) {
        const uint8_t gender = v ? v->gender : 1;
        first_name = random_name(true, gender);
        last_name = random_name(false, gender);
    }
    const int16_t favourite = v ? v->favourite_recipe : 0;
    const Firm* firm = get_firm();
    wanted_recipe = favourite >= 1 && favourite <= recipe_res.get_recipe_count()
                        ? favourite
                        : random_recipe_of(firm ? firm->get_cuisine() : 0);
    state = state_starting;
    arrival_time = game_clock.minute;
    offer_choice = -1;
    wait_stamp = game_clock.get_minute_stamp();
    walk_style = uint8_t(misc.random(5));
}

Visitor* UnitCustomer::get_visitor() const {
    return visitor_array.get(visitor_id);
}

bool UnitCustomer::is_special_customer() const {
    return get_request() != 0;
}

int16_t UnitCustomer::get_request() const {
    const Visitor* v = get_visitor();
    return v ? v->special_id : 0;
}

const char* UnitCustomer::get_name() const {
    static char text[64];
    text[0] = 0;
    if (const Visitor* v = get_visitor(); v && !v->name.empty()) {
        std::snprintf(text, sizeof text, "%s", v->name.c_str());
        return text;
    }
    if (!first_name && !last_name) return text;
    const UnitNameRecord* f = unit_name_res.get_record(first_name);
    const UnitNameRecord* l = unit_name_res.get_record(last_name);
    std::snprintf(text, sizeof text, "%s %s", f ? f->display_name : "", l ? l->display_name : "");
    return text;
}

int16_t UnitCustomer::get_budget_level() const {
    const Visitor* v = get_visitor();
    return v ? v->expectation1 : 0;
}

int16_t UnitCustomer::get_quality_expectation() const {
    const Visitor* v = get_visitor();
    return v ? v->expectation2 : 0;
}

float UnitCustomer::get_cash_on_hand() const {
    const Firm* firm = get_firm();
    const City* city = firm ? city_array.get(firm->city_id) : nullptr;
    const CityRecord* rec = city ? city_res.get(city->city_res_id) : nullptr;
    return rec ? float(get_budget_level()) * float(rec->value_b) : 0.0f;
}

ItemTable* UnitCustomer::get_table() const {
    Item* t = item_array.get(table_item_id);
    return t ? t->as_table_base() : nullptr;
}

int UnitCustomer::collect_party() {
    party_count = 0;
    const Visitor* v = get_visitor();
    if (v && v->in_party) {
        for (int k = 0; k < v->party.count && k < VisitorParty::max_members; ++k) {
            const Visitor* m = visitor_array.get(v->party.members[k]);
            Unit* u = m ? unit_array.get(m->customer_unit) : nullptr;
            if (u && u->as_customer()) party[party_count++] = int16_t(u->unit_number);
        }
    }
    if (party_count == 0) party[party_count++] = int16_t(unit_number);
    return party_count;
}

// --- The visitor's script ---

void UnitCustomer::update_mood() {
    const Visitor* v = script ? nullptr : get_visitor();
    if (v && v->has_script() && !(progress & progress_no_script)) {
        char path[300];
        if (rpg_script_path(path, int(sizeof path), v->script.c_str()) && path[0])
            script = compile_script_file(path, script_texts);
        if (!script) progress |= progress_no_script;
    }
    if (script) script->run(script_owner_kind, this);
}

void UnitCustomer::free_script() {
    // A line the script left waiting for the player would stay for good
    // and take every click: it goes with the script.
    dialog_system.release_owner(this);
    if (ScriptHooks* hooks = get_script_hooks()) hooks->release_dialogue_lines(this);
    delete script;
    script = nullptr;
    delete script_texts;
    script_texts = nullptr;
}

// --- Opinions ---

bool UnitCustomer::add_opinion_id(int16_t id) {
    if (opinion_count >= max_opinions || !id) return false;
    opinions[opinion_count++] = id;
    return true;
}

void UnitCustomer::remove_opinion_id(int16_t id) {
    int16_t* end = std::remove(opinions, opinions + opinion_count, id);
    std::fill(end, opinions + max_opinions, int16_t(0));
    opinion_count = int16_t(end - opinions);
}

// --- Drinks on the table ---

void UnitCustomer::take_drink() {
    ItemTable* t = get_table();
    if (!t) return;
    if (t->get_attached_item5()) {
        t->remove_attached_item(5);
        attach_item_of_type(75, 'r', 10, nullptr, 0);
        return;
    }
    t->remove_attached_item(7);
    const BeverageRecord* b = find_beverage_record(t->drink_id);
    if (!b) return;
    if (const int held = beverage_res.find_beverage_model(*b, 1))
        attach_item(int16_t(held), 0, 10, nullptr, 0);
    if (b->serving == BeverageRecord::serving_cup)
        if (const int piece = beverage_res.find_beverage_model(*b, 3))
            t->place_attached_item(8, int16_t(piece));
}

void UnitCustomer::put_down_drink() {
    ItemTable* t = get_table();
    if (!t) return;
    const int16_t pieces = int16_t((t->get_attached_item5() ? 1 : 0) + (t->get_attached_item7() ? 1 : 0));
    if (pieces) {
        const Floor* f = floor_array.get(t->floor_id);
        if (Firm* firm = f ? f->get_firm() : nullptr) firm->change_dirty_dish_count(pieces);
    }
    t->remove_attached_item(5);
    t->remove_attached_item(7);
    release_hand('r', 10, 1);
    const BeverageRecord* b = find_beverage_record(t->drink_id);
    if (!b) {
        if (const int record = item_res.pick_item_of_type(119); record > 0)
            t->place_attached_item(5, int16_t(record));
        return;
    }
    const int variant = b->serving == BeverageRecord::serving_bottle ? 2 : 0;
    if (const int model = beverage_res.find_beverage_model(*b, variant))
        t->place_attached_item(7, int16_t(model));
}

// --- Leaving ---

bool UnitCustomer::find_exit_cell(int16_t& x, int16_t& y, int32_t& door) const {
    const Firm* firm = get_firm();
    const Item* d = firm ? item_array.get(firm->get_door()) : nullptr;
    const Floor* f = d ? floor_array.get(d->floor_id) : nullptr;
    if (!f) return false;
    door = d->id;
    ItemPlacement p;
    if (item_array.get_placement(d->id, &p) && p.get_use_point(1, 2, 2, &x, &y, nullptr)) return true;
    return f->get_best_passable_floor_location(d->x1, d->y1, x, y, -1, 10, 0);
}

void UnitCustomer::hand_table_on() {
    if (ItemTable* t = get_table(); t && t->customer == unit_number) {
        t->customer = 0;
        collect_party();
        for (int n = 1; n <= party_count; ++n) {
            const Unit* u = unit_array.get(party[n - 1]);
            const UnitCustomer* c = u ? const_cast<Unit*>(u)->as_customer() : nullptr;
            if (c && c != this && c->table_item_id == table_item_id) {
                t->customer = party[n - 1];
                break;
            }
        }
    }
    if (seat_item_id) set_item_user(seat_item_id, false, 0);
    seat_item_id = 0;
}

void UnitCustomer::hand_off() {
    const int service = std::clamp(100 - 25 * (order_wait_stage + food_wait_stage), 0, 100);
    Firm* firm = get_firm();
    if (firm) firm->add_customer_score(calc_satisfaction(), float(get_average_rating(0)), float(service));
    if (Visitor* v = get_visitor()) {
        v->customer_unit = 0;
        if (!firm || !firm->release_party(visitor_id, return_road)) visitor_array.send_home(visitor_id);
    }
    mark_for_deletion();
}

UnitCustomer::~UnitCustomer() {
    free_script();
    for (int n = opinion_count; n >= 1; --n) opinion_array.remove(opinions[n - 1]);
    opinion_count = 0;
    cancel_orders();
    hand_table_on();
    if (Visitor* v = get_visitor(); v && v->customer_unit == unit_number) {
        v->customer_unit = 0;
        if (!v->walker) visitor_array.send_home(visitor_id);
    }
}

// --- State names ---

int get_customer_state_id(const char* text) {
    static const char* const names[] = {"STARTING", "WAITING", "EATING", "EATEN", "LEAVING"};
    for (int i = 0; text && i < 5; ++i)
        if (strcasecmp(text, names[i]) == 0) return i;
    return -1;
}

uint8_t customer_state_of_id(int id) {
    return id <= 0 ? 0 : uint8_t(1 << (id - 1));
}
