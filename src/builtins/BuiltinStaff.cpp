// The built-ins that hire, hide and name staff members and shape chefs'
// recipe experience and staff values.
#include <algorithm>
#include <vector>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "script/ScriptCalls.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitPlayer.h"
#include "unit/people/UnitStaff.h"

namespace {

namespace args = builtin_args;
using builtin_ids::marks_both;
using builtin_ids::marks_owner;

constexpr uint8_t no_marks = 0;

UnitStaff* staff_arg(ScriptFunctionCall& call, int k, uint8_t owner_kind, void* owner) {
    Unit* unit = builtin_ids::find_unit(args::read_int(call, k), owner_kind, owner, no_marks);
    return unit ? unit->as_staff() : nullptr;
}

UnitChef* chef_by_names(ScriptFunctionCall& call) {
    Unit* unit = builtin_ids::find_staff(args::read_text(call, 1), args::read_text(call, 2), true);
    return unit ? unit->as_chef() : nullptr;
}

int staff_record_of_names(const std::string& first, const std::string& last) {
    const int first_record = unit_name_res.find_name(first.c_str());
    const int last_record = unit_name_res.find_name(last.c_str());
    if (!first_record || !last_record) return 0;
    return staff_res.find_by_names(first_record, last_record);
}

UnitLook look_of(const StaffRecord& rec) {
    UnitLook look;
    look.body_type = rec.kind == StaffRes::chef ? 1 : rec.gender == 'M' ? 5 : rec.gender == 'F' ? 9 : 0;
    if (rec.head == 0) {
        look.unique_model = rec.model;
    } else {
        look.head = rec.head;
        look.body = rec.model;
    }
    return look;
}

// The recipes of the record's specialities the game lacks, each with its
// needed ingredients at quality 60.
void add_missing_speciality_recipes(const StaffRecord& rec) {
    for (int i = StaffRecord::speciality_slots - 1; i >= 0; --i) {
        const int16_t record = rec.specialities[i].recipe;
        if (record < 1 || record > recipe_res.get_recipe_count()) continue;
        if (!recipe_array.find_recipe(record)) recipe_array.add_recipe(record, 1, 0);
    }
}

void add_staff(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    args::set_int(call, 0);
    Firm* firm = builtin_ids::find_firm(args::read_text(call, 1), owner_kind, owner);
    const int record = staff_record_of_names(args::read_text(call, 2), args::read_text(call, 3));
    if (!firm || !record) return;
    const StaffRecord rec = *staff_res.get_staff_info(record);
    int16_t x = -1, y = -1, floor_id = 0, room = 0;
    if (!firm->find_unit_location(rec.kind, x, y, floor_id, room)) return;
    Floor* floor = floor_array.get(floor_id);
    const int16_t unit_id = floor ? floor->add_unit(rec.kind, x, y, look_of(rec), rec.number, 0) : 0;
    Unit* unit = unit_array.get(unit_id);
    if (!unit) return;
    if (rec.kind == StaffRes::chef && args::read_int(call, 4))
        if (UnitChef* chef = unit->as_chef()) chef->set_main_character(1);
    add_missing_speciality_recipes(rec);
    args::set_int(call, unit_id);
}

void del_staff(ScriptFunctionCall& call, uint8_t, void*) {
    Unit* unit = builtin_ids::find_staff(args::read_text(call, 1), args::read_text(call, 2));
    if (!unit) return;
    unit->interrupt_action(0);
    if (Floor* floor = unit->get_floor())
        if (const int n = floor->find_unit(int16_t(unit->unit_number))) floor->remove_unit(n);
}

void hide_staff(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    UnitStaff* staff = staff_arg(call, 1, owner_kind, owner);
    Firm* firm = staff ? staff->get_firm() : nullptr;
    if (!firm) return;
    if (Floor* extra = firm->get_extra_floor(); extra && staff->floor_id != extra->id) {
        staff->interrupt_action(0);
        staff->move_to_floor(extra->id, -1, -1);
    }
    staff->control_flags |= Unit::flag_hidden_staff;
    if (!staff->as_chef()) return;
    if (FoodMenu* menu = firm->get_food_menu())
        for (int n = menu->get_dish_count(); n >= 1; --n)
            menu->get_dish(n)->remove_inventory_item(int16_t(staff->unit_number));
}

void unhide_staff(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    UnitStaff* staff = staff_arg(call, 1, owner_kind, owner);
    if (!staff) return;
    if (Firm* firm = staff->get_firm(); firm && firm->is_not_closed()) {
        int16_t x = -1, y = -1, floor_id = 0, room = 0;
        if (firm->find_unit_location(staff->type, x, y, floor_id, room)) staff->move_to_floor(floor_id, x, y);
    }
    staff->control_flags &= uint8_t(~Unit::flag_hidden_staff);
}

void set_chef_main_character_flag(ScriptFunctionCall& call, uint8_t, void*) {
    if (UnitChef* chef = chef_by_names(call)) chef->set_main_character(args::read_int(call, 3) != 0);
}

void set_chef_recipe_course_skill(ScriptFunctionCall& call, uint8_t, void*) {
    UnitChef* chef = chef_by_names(call);
    const int16_t record = int16_t(builtin_ids::find_recipe_code(args::read_text(call, 3)));
    if (!chef || !record) return;
    if (const int16_t n = chef->find_recipe_experience(record)) chef->remove_recipe_experience(n);
    chef->add_recipe_experience(record, float(args::read_int(call, 4)));
}

void add_chef_recipe_course_skill_randomly(ScriptFunctionCall& call, uint8_t, void*) {
    UnitChef* chef = chef_by_names(call);
    if (!chef) return;
    std::vector<int16_t> unknown;
    for (int n = recipe_array.size(); n >= 1; --n) {
        const Recipe* recipe = recipe_array.get(n);
        if (!recipe || chef->find_recipe_experience(recipe->record)) continue;
        if (std::find(unknown.begin(), unknown.end(), recipe->record) == unknown.end())
            unknown.push_back(recipe->record);
    }
    const int count = args::read_int(call, 3), low = args::read_int(call, 4), high = args::read_int(call, 5);
    for (int i = 0; i < count && !unknown.empty(); ++i) {
        const size_t pick = size_t(misc.random_range(1, int(unknown.size())) - 1);
        chef->add_recipe_experience(unknown[pick], float(misc.random_range(low, high)));
        unknown.erase(unknown.begin() + ptrdiff_t(pick));
    }
}

void set_staff_reputation(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (UnitStaff* staff = staff_arg(call, 1, owner_kind, owner))
        staff->set_reputation(args::read_byte(call, 2));
}

void get_staff_reputation(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitStaff* staff = staff_arg(call, 1, owner_kind, owner);
    args::set_int(call, staff ? staff->get_reputation() : 0);
}

void set_staff_salary(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (UnitStaff* staff = staff_arg(call, 1, owner_kind, owner)) staff->salary = args::read_int(call, 2);
}

void set_staff_morale(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    UnitStaff* staff = staff_arg(call, 1, owner_kind, owner);
    if (!staff) return;
    const float value = float(args::read_int(call, 2));
    staff->set_current_morale(value);
    staff->set_target_morale(value);
}

void add_firm_recipe_course_skill(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Firm* firm = builtin_ids::find_firm(args::read_text(call, 1), owner_kind, owner);
    if (!firm) return;
    const int16_t record = args::read_int16(call, 2);
    const float value = float(args::read_int(call, 3));
    for (int n = firm->get_staff_count(); n >= 1; --n)
        if (Unit* unit = firm->get_staff(n); unit && unit->as_chef())
            unit->as_chef()->add_recipe_experience(record, value);
}

void get_main_character_recno(ScriptFunctionCall& call, uint8_t, void*) {
    int32_t found = 0;
    for (int n = unit_array.size(); n >= 1 && !found; --n)
        if (UnitChef* chef = unit_array.get(n) ? unit_array.get(n)->as_chef() : nullptr;
            chef && chef->get_main_character())
            found = chef->unit_number;
    args::set_int(call, found);
}

void get_staff_recno(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    int32_t found = 0;
    if (args::count(call) == 1) {
        Unit* unit = builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner, marks_both);
        const UnitPlayer* player = unit ? unit->as_player() : nullptr;
        if (const UnitChef* chef = player ? player->get_partner_chef() : nullptr) found = chef->unit_number;
    } else if (args::count(call) == 2) {
        if (const Unit* unit = builtin_ids::find_staff(args::read_text(call, 1), args::read_text(call, 2)))
            found = unit->unit_number;
    }
    args::set_int(call, found);
}

void get_unit_name(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* unit = builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner, marks_both);
    if (!unit) return;
    if (const UnitPlayer* player = unit->as_player())
        args::set_text(call, player->get_name());
    else if (const UnitCustomer* customer = unit->as_customer())
        args::set_text(call, customer->get_name());
    else if (const UnitStaff* staff = unit->as_staff())
        args::set_text(call, staff->get_staff_name());
}

void set_unit_delete(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* unit = builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner, marks_owner);
    if (!unit) return;
    unit->interrupt_action(1);
    unit->mark_for_deletion();
}

}  // namespace

namespace builtin_index {

void register_staff() {
    register_body("add_staff", add_staff);
    register_body("del_staff", del_staff);
    register_body("hide_staff", hide_staff);
    register_body("unhide_staff", unhide_staff);
    register_body("set_chef_main_character_flag", set_chef_main_character_flag);
    register_body("set_chef_recipe_course_skill", set_chef_recipe_course_skill);
    register_body("add_chef_recipe_course_skill_randomly", add_chef_recipe_course_skill_randomly);
    register_body("set_staff_reputation", set_staff_reputation);
    register_body("get_staff_reputation", get_staff_reputation);
    register_body("set_staff_salary", set_staff_salary);
    register_body("set_staff_morale", set_staff_morale);
    register_body("add_firm_recipe_course_skill", add_firm_recipe_course_skill);
    register_body("get_main_character_recno", get_main_character_recno);
    register_body("get_staff_recno", get_staff_recno);
    register_body("get_unit_name", get_unit_name);
    register_body("set_unit_delete", set_unit_delete);
}

}  // namespace builtin_index
