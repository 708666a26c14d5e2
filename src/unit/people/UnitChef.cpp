// The chef's block and lists, its experience and skills, its titles and the
// sharing out of the restaurant's orders among its chefs.
#include "unit/people/UnitChef.h"

#include <algorithm>
#include <cmath>

#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/StaffRes.h"
#include "game/world/BeverageRes.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"

namespace {

// A unit offset's place in the chef block.
constexpr int at(int unit_offset) {
    return unit_offset - UnitChef::block_at;
}

float clamp_experience(float v) {
    if (!(v >= 0.0f)) return 0.0f;
    return std::min(v, RecipeExperience::max_experience);
}

const RecipeRecord* recipe_record(int16_t recipe) {
    return recipe >= 1 && recipe <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(recipe) : nullptr;
}

}  // namespace

void RecipeExperience::save_to(uint8_t out[block_size]) const {
    le::put_u16(out, uint16_t(recipe));
    le::put_f32(out + 2, experience);
}

void RecipeExperience::load_from(const uint8_t in[block_size]) {
    recipe = le::get_i16(in);
    experience = le::get_f32(in + 2);
}

UnitChef::~UnitChef() {
    release_order();
}

void UnitChef::setup_from_record(int32_t record, int32_t arg) {
    UnitStaff::setup_from_record(record, arg);
    if (record < 1 || record > staff_res.get_record_count()) return;
    const StaffRecord* rec = staff_res.get_staff_info(record);
    for (const StaffSpeciality& s : rec->specialities)
        if (s.recipe) add_recipe_experience(s.recipe, s.level);
}

// --- The stored block ---

void UnitChef::pack_chef(uint8_t out[block_size]) const {
    std::fill(out, out + block_size, uint8_t(0));
    le::put_u16(out + at(cooking_order_at), uint16_t(cooking_order));
    le::put_f32(out + at(cooking_stamp_at), cooking_stamp);
    out[at(main_character_at)] = main_character;
    out[at(special_flag_at)] = special_flag;
    le::put_u16(out + at(title_count_at), uint16_t(titles.size()));
    for (size_t i = 0; i < titles.size(); ++i) le::put_u32(out + at(titles_at) + 4 * i, 1);
}

void UnitChef::unpack_chef(const uint8_t in[block_size]) {
    cooking_order = le::get_i16(in + at(cooking_order_at));
    cooking_stamp = le::get_f32(in + at(cooking_stamp_at));
    main_character = in[at(main_character_at)];
    special_flag = in[at(special_flag_at)];
    // The titles themselves follow with the lists.
    titles.assign(size_t(std::clamp<int16_t>(le::get_i16(in + at(title_count_at)), 0, max_titles)), {});
}

void UnitChef::pack_lists(std::vector<uint8_t>& out) const {
    uint8_t b[RecipeExperience::block_size];
    le::put_u16(b, uint16_t(experience.size()));
    out.insert(out.end(), b, b + 2);
    for (const RecipeExperience& e : experience) {
        e.save_to(b);
        out.insert(out.end(), b, b + RecipeExperience::block_size);
    }
    for (const std::string& t : titles) {
        le::put_u16(b, uint16_t(t.size()));
        out.insert(out.end(), b, b + 2);
        out.insert(out.end(), t.begin(), t.end());
    }
}

bool UnitChef::unpack_lists(const uint8_t* data, size_t size, size_t& pos) {
    size_t p = pos;
    if (size < p || size - p < 2) return false;
    const int16_t n = le::get_i16(data + p);
    p += 2;
    if (n < 0 || (size - p) / RecipeExperience::block_size < size_t(n)) return false;
    std::vector<RecipeExperience> list(static_cast<size_t>(n));
    for (RecipeExperience& e : list) {
        e.load_from(data + p);
        e.experience = clamp_experience(e.experience);
        p += RecipeExperience::block_size;
    }
    std::vector<std::string> texts(titles.size());
    for (std::string& t : texts) {
        if (size - p < 2) return false;
        const uint16_t len = le::get_u16(data + p);
        p += 2;
        if (size - p < len) return false;
        t.assign(reinterpret_cast<const char*>(data + p), len);
        p += len;
    }
    experience = std::move(list);
    titles = std::move(texts);
    pos = p;
    return true;
}

// --- Flags, experience and skill ---

bool UnitChef::is_special_chef() const {
    if (special_flag) return true;
    if (staff_record < 1 || staff_record > staff_res.get_record_count()) return false;
    return staff_res.get_staff_info(staff_record)->special != 0;
}

RecipeExperience* UnitChef::get_recipe_experience(int n) {
    return n >= 1 && n <= get_experience_count() ? &experience[size_t(n) - 1] : nullptr;
}

int16_t UnitChef::find_recipe_experience(int16_t recipe) const {
    for (size_t i = 0; i < experience.size(); ++i)
        if (experience[i].recipe == recipe) return int16_t(i + 1);
    return 0;
}

void UnitChef::add_recipe_experience(int16_t recipe, float amount) {
    int16_t n = find_recipe_experience(recipe);
    if (!n) {
        experience.push_back({recipe, 0});
        n = get_experience_count();
    }
    RecipeExperience& e = experience[size_t(n) - 1];
    e.experience = clamp_experience(e.experience + amount);
}

void UnitChef::remove_recipe_experience(int n) {
    if (n >= 1 && n <= get_experience_count()) experience.erase(experience.begin() + (n - 1));
}

float UnitChef::get_category_skill(int16_t cuisine, int16_t course) const {
    int n = 0;
    float sum = 0;
    for (const RecipeExperience& e : experience)
        if (StaffRes::is_recipe_of(e.recipe, cuisine, course)) ++n, sum += e.experience;
    return StaffRes::category_skill_of(n, sum);
}

float UnitChef::get_recipe_skill(int16_t recipe) const {
    if (const int16_t n = find_recipe_experience(recipe)) return experience[size_t(n) - 1].experience;
    const RecipeRecord* r = recipe_record(recipe);
    if (!r) return 0;
    float best = 0;
    for (const int16_t c : r->classes)
        if (c) best = std::max(best, get_category_skill(c, r->type));
    return best / 2;
}

int16_t UnitChef::get_cooking_quality(int16_t recipe, int) const {
    return get_efficiency(int16_t(std::lround(get_recipe_skill(recipe))));
}

// --- Titles ---

void UnitChef::add_title(const char* text) {
    titles.insert(titles.begin(), text ? text : "");
    if (titles.size() > size_t(max_titles)) titles.pop_back();
}

const char* UnitChef::get_title(int n) const {
    return n >= 1 && n <= get_title_count() ? titles[size_t(n) - 1].c_str() : nullptr;
}

void UnitChef::apply_contest_result(int16_t fame_bonus, float experience_gain) {
    set_reputation(int(get_reputation()) + fame_bonus);
    set_target_morale(get_target_morale() + limit_target_change(experience_gain));
}

// --- Orders ---

FoodOrder* UnitChef::get_cooking_order(bool check) const {
    FoodOrder* order = cooking_order ? food_order_array.get(cooking_order) : nullptr;
    if (!order || !order->is_in_use() || order->get_stamp() != cooking_stamp) return nullptr;
    return check && order->check() != 0 ? nullptr : order;
}

// A dish's chef who cannot cook it here: gone, no chef, hidden or working
// in another restaurant.
static bool is_chef_absent(int16_t chef_id, int16_t firm) {
    Unit* u = unit_array.get(chef_id);
    return !u || !u->as_chef() || (u->control_flags & Unit::flag_hidden_staff) || u->firm_occupier != firm;
}

// Waiting, sound, uncooked orders of this restaurant whose dish has no chef
// of its own, this one or one who cannot cook it; the first of the
// restaurant's list. A hidden chef takes none.
FoodOrder* UnitChef::find_order_to_cook() const {
    const Firm* firm = get_firm();
    if (!firm || (control_flags & flag_hidden_staff)) return nullptr;
    for (int n = 1; n <= firm->get_food_order_count(); ++n) {
        FoodOrder* order = firm->get_food_order(n);
        if (!order || order->get_state() != FoodOrder::waiting || order->check() != 0 || order->get_cook() ||
            order->get_firm_id() != firm_occupier)
            continue;
        const FoodMenuDish* dish = order->get_dish();
        const int16_t assigned = dish ? dish->chef : 0;
        if (assigned && assigned != unit_number && !is_chef_absent(assigned, firm_occupier)) continue;
        return order;
    }
    return nullptr;
}

void UnitChef::take_order(FoodOrder& order) {
    // An order given back keeps its kitchen room: its cost is booked.
    const bool booked = order.get_kitchen_room() != 0;
    order.set_cook(int16_t(unit_number));
    order.set_state(FoodOrder::cooking);
    order.set_kitchen_room(get_work_room());
    order.set_cooking_minute(game_clock.minute);
    cooking_order = order.get_number();
    cooking_stamp = order.get_stamp();
    if (Firm* firm = get_firm(); firm && !booked) firm->add_order_cost(order.get_number());
}

void UnitChef::release_order() {
    if (FoodOrder* order = get_cooking_order(false);
        order && order->get_cook() == unit_number && order->get_state() == FoodOrder::cooking) {
        order->set_cook(0);
        order->set_state(FoodOrder::waiting);
    }
    cooking_order = 0;
}

void UnitChef::finish_order_cooked() {
    if (FoodOrder* order = get_cooking_order(true); order && order->get_cook() == unit_number) {
        order->set_state(FoodOrder::ready);
        order->set_ready_minute(game_clock.minute);
    }
    cooking_order = 0;
}

int16_t UnitChef::dish_appliance_item(int16_t order_id, int16_t variant) {
    const FoodOrder* order = food_order_array.get(order_id);
    if (!order || !order->get_dish() || !recipe_record(order->get_recipe_record())) return 0;
    return recipe_res.get_appliance_item(order->get_recipe_record(), variant);
}

int16_t UnitChef::drink_appliance_item(int16_t order_id) {
    const FoodOrder* order = food_order_array.get(order_id);
    const int16_t b = order && order->get_drink() ? order->get_beverage() : 0;
    if (b < 1 || b > beverage_res.count()) return 0;
    return int16_t(beverage_res.find_beverage_model(*beverage_res.get(b), 0));
}
