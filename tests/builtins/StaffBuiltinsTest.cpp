// The staff built-ins run from scripts in the kit's restaurant
// "VARLEN32", named "La Cosa Nostra", with the kit's staff, recipe and
// name tables: hiring with looks, start spots and the speciality recipes,
// hiding, chefs' experience, staff values and the unit look-ups; the
// restaurant built-in `add_firm`; and the kit's staff and company script.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "builtins/KitPeople.h"
#include "builtins/ScriptRun.h"
#include "firm/FirmArray.h"
#include "firm/FirmNRes.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Ingredient.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/CountryRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "interior/goods/InventoryItem.h"
#include "script/DialogSystem.h"
#include "script/DlgRes.h"
#include "script/ScriptFile.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "support/SampleData.h"
#include "unit/KitRestaurantFixture.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"
#include "unit/people/UnitStaff.h"
#include "unit/streets/VisitorArray.h"

namespace {

class StaffBuiltins : public kit_test::KitRestaurantFixture, public builtins_test::ScriptRun {
  protected:
    void SetUp() override {
        KitRestaurantFixture::SetUp();
        if (!ready) return;
        builtins_test::copy_kit_people({"SCRIPT"});
        for (ResTable* t : tables()) t->init();
        firm = furnished("VARLEN32", 1);
        ASSERT_NE(firm, nullptr);
        firm->set_name_record(int16_t(restaurant_name_res.find_name("La Cosa Nostra")));
        firm->set_open_state(1);
        install_builtins();
    }
    void TearDown() override {
        if (ready) {
            remove_builtins();
            unit_array.clear();
            recipe_array.delete_all();
            ingredient_array.delete_all();
            auto all = tables();
            for (auto t = all.rbegin(); t != all.rend(); ++t) (*t)->deinit();
        }
        KitRestaurantFixture::TearDown();
    }
    // In loading order: the staff table reads the character tables.
    static std::vector<ResTable*> tables() {
        return {&unit_res,     &country_res,   &ingred_res, &recipe_res, &model_head_body_res,
                &model_res,    &unit_name_res, &staff_res,  &city_res,   &restaurant_name_res,
                &firm_name_res};
    }

    static int staff_record(const char* first, const char* last) {
        return staff_res.find_by_names(unit_name_res.find_name(first), unit_name_res.find_name(last));
    }
    // Hires by script into La Cosa Nostra; the unit, null when none.
    Unit* hire(const char* first, const char* last, int main_character = 0) {
        run(std::string("INT u u = FUNC(\"add_staff\", \"La Cosa Nostra\", \"") + first + "\", \"" + last +
            "\", " + std::to_string(main_character) + ")");
        return unit_array.get(integer("u"));
    }
    static int16_t recipe(const char* code) { return int16_t(recipe_res.find_recipe(code)); }
    static int16_t ingredient(const char* code) { return int16_t(ingred_res.find_ingredient(code)); }
    static float experience(UnitChef& chef, int16_t record) {
        const int16_t n = chef.find_recipe_experience(record);
        return n ? chef.get_recipe_experience(n)->experience : -1;
    }

    Firm* firm = nullptr;
};

// Armand's specialities: F4_1, F3_1, F5_1, F4_2. The game has F4_1 already.
TEST_F(StaffBuiltins, HiringAChefAddsTheSpecialitiesTheGameLacks) {
    if (!ready) return;
    const int16_t own = recipe_array.add_recipe(recipe("F4_1"), 0, 0);
    recipe_array.get(own)->add_ingredients(ingredient("TOMATO"), 80, 2, 1, 0);
    Unit* unit = hire("Armand", "LeBoeuf", 1);
    ASSERT_NE(unit, nullptr);
    const StaffRecord& rec = *staff_res.get_staff_info(staff_record("Armand", "LeBoeuf"));
    EXPECT_EQ(unit->staff_record, rec.number);
    EXPECT_EQ(unit->get_firm(), firm);
    ASSERT_NE(unit->as_chef(), nullptr);
    EXPECT_EQ(unit->as_chef()->get_main_character(), 1);
    EXPECT_EQ(unit->look.body_type, 1) << "a chef";
    EXPECT_EQ(unit->look.unique_model, rec.model) << "no head: a unique model";
    EXPECT_EQ(unit->look.head, 0);

    EXPECT_EQ(recipe_array.size(), 4);
    const Recipe& kept = *recipe_array.get(own);
    EXPECT_EQ(kept.get_ingredient_count(), 1) << "a recipe the game has is left alone";
    EXPECT_EQ(kept.get_ingredient(1)->quality, 80);
    for (const char* code : {"F3_1", "F5_1", "F4_2"}) {
        const Recipe* added = recipe_array.get(recipe_array.find_recipe(recipe(code)));
        ASSERT_NE(added, nullptr) << code;
        const RecipeRecord& table = *recipe_res.get_recipe(added->record);
        int needed = 0;
        for (int i = 0; i < table.ingredient_count; ++i) needed += table.ingredients[i].optional ? 0 : 1;
        EXPECT_EQ(added->get_ingredient_count(), needed) << code << ": the needed ingredients only";
        for (int n = 1; n <= added->get_ingredient_count(); ++n)
            EXPECT_EQ(added->get_ingredient(n)->quality, 60) << code;
    }
    run("INT m m = FUNC(\"get_main_character_recno\")");
    EXPECT_EQ(integer("m"), unit->unit_number);
}

TEST_F(StaffBuiltins, LooksAndTheMainCharacterFlagByKindAndGender) {
    if (!ready) return;
    struct Row {
        const char* first;
        const char* last;
        int main_character;
        int16_t body_type;
        bool chef, flag;
    } rows[] = {
        {"Pierre", "Dupont", 1, 5, false, false},  // a man who is no chef: hired without a flag
        {"Amelie", "Rossi", 0, 9, false, false},
        {"Mario", "Corleone", 0, 1, true, false},
    };
    for (const Row& r : rows) {
        Unit* unit = hire(r.first, r.last, r.main_character);
        ASSERT_NE(unit, nullptr) << r.first;
        const StaffRecord& rec = *staff_res.get_staff_info(unit->staff_record);
        EXPECT_EQ(unit->look.body_type, r.body_type) << r.first;
        EXPECT_EQ(unit->look.head, rec.head) << r.first;
        EXPECT_EQ(unit->look.body, rec.model) << r.first;
        EXPECT_EQ(unit->as_chef() != nullptr, r.chef) << r.first;
        if (unit->as_chef()) {
            EXPECT_EQ(unit->as_chef()->get_main_character() != 0, r.flag) << r.first;
        }
    }
    run("INT m m = 7 m = FUNC(\"get_main_character_recno\")");
    EXPECT_EQ(integer("m"), 0) << "no chef carries the flag";
}

TEST_F(StaffBuiltins, HiringNeedsAKnownPersonAndARestaurant) {
    if (!ready) return;
    Unit* guest = unit_array.add(Unit::kind_none, false);
    struct Row {
        const char* call;
        bool in_customer_script;
        bool hired;
    } rows[] = {
        {"FUNC(\"add_staff\", \"La Cosa Nostra\", \"Armand\", \"Corleone\", 0)", false, false},
        {"FUNC(\"add_staff\", \"Nowhere\", \"Mario\", \"Corleone\", 0)", false, false},
        {"FUNC(\"add_staff\", \"\", \"Mario\", \"Corleone\", 0)", false, false},  // no owner restaurant
        {"FUNC(\"add_staff\", \"\", \"Mario\", \"Corleone\", 0)", true, true},    // the customer's
    };
    for (const Row& r : rows) {
        guest->firm_occupier = firm->id;
        run(std::string("INT u u = 9 u = ") + r.call, r.in_customer_script ? guest : nullptr);
        Unit* unit = unit_array.get(integer("u"));
        EXPECT_EQ(unit != nullptr && unit != guest, r.hired) << r.call;
        if (r.hired) {
            EXPECT_EQ(unit->get_firm(), firm) << r.call;
        } else {
            EXPECT_EQ(integer("u"), 0) << r.call;
        }
    }
}

TEST_F(StaffBuiltins, HideAndUnhideByTheRestaurantsState) {
    if (!ready) return;
    Unit* chef = hire("Mario", "Corleone");
    ASSERT_NE(chef, nullptr);
    const int16_t storey_floor = chef->floor_id;
    const int16_t extra = firm->get_extra_floor()->id;
    const std::string id = std::to_string(chef->unit_number);
    run("FUNC(\"hide_staff\", " + id + ")");
    EXPECT_EQ(chef->floor_id, extra);
    EXPECT_TRUE(chef->control_flags & Unit::flag_hidden_staff);
    run("FUNC(\"unhide_staff\", " + id + ")");
    EXPECT_EQ(chef->floor_id, storey_floor) << "open: back at its start spot";
    EXPECT_FALSE(chef->control_flags & Unit::flag_hidden_staff);

    firm->set_closing_state(Firm::state_closed);
    run("FUNC(\"hide_staff\", " + id + ") FUNC(\"unhide_staff\", " + id + ")");
    EXPECT_EQ(chef->floor_id, extra) << "closed: it stays on the extra floor";
    EXPECT_FALSE(chef->control_flags & Unit::flag_hidden_staff);
}

TEST_F(StaffBuiltins, ChefsRecipeExperience) {
    if (!ready) return;
    UnitChef* chef = hire("Mario", "Corleone")->as_chef();
    UnitChef* other = hire("Armand", "LeBoeuf")->as_chef();
    ASSERT_NE(chef, nullptr);
    ASSERT_NE(other, nullptr);
    const int16_t i4 = recipe("I4_1");
    if (const int16_t n = chef->find_recipe_experience(i4)) chef->remove_recipe_experience(n);
    chef->add_recipe_experience(i4, 80);
    ASSERT_FLOAT_EQ(experience(*chef, i4), 80);
    run("FUNC(\"set_chef_recipe_course_skill\", \"Mario\", \"Corleone\", \"I4_1\", 30)\n"
        "FUNC(\"set_chef_recipe_course_skill\", \"Mario\", \"Corleone\", \"NOSUCH\", 30)");
    EXPECT_FLOAT_EQ(experience(*chef, i4), 30);
    EXPECT_EQ(chef->find_recipe_experience(0), 0) << "an unknown code adds nothing";

    // Every recipe of the game the chef does not know, once each, in min..max.
    for (const char* code : {"I4_1", "I2_1", "F1_1", "A1_1", "A1_1"})
        recipe_array.add_recipe(recipe(code), 0, 0);
    std::set<int16_t> known;
    for (int n = 1; n <= chef->get_experience_count(); ++n)
        known.insert(chef->get_recipe_experience(n)->recipe);
    std::set<int16_t> unknown;
    for (int n = 1; n <= recipe_array.size(); ++n)
        if (const Recipe* r = recipe_array.get(n); r && !known.count(r->record)) unknown.insert(r->record);
    ASSERT_FALSE(unknown.empty());
    const int before = chef->get_experience_count();
    run("FUNC(\"add_chef_recipe_course_skill_randomly\", \"Mario\", \"Corleone\", 50, 10, 20)");
    EXPECT_EQ(chef->get_experience_count(), before + int(unknown.size()));
    EXPECT_FLOAT_EQ(experience(*chef, i4), 30) << "a known recipe is left";
    for (int16_t record : unknown) {
        EXPECT_GE(experience(*chef, record), 10) << record;
        EXPECT_LE(experience(*chef, record), 20) << record;
    }

    // Every chef of the restaurant, added to what it has.
    const float armand_before = experience(*other, i4);
    run("FUNC(\"add_firm_recipe_course_skill\", \"La Cosa Nostra\", " + std::to_string(i4) + ", 5)");
    EXPECT_FLOAT_EQ(experience(*chef, i4), 35);
    EXPECT_FLOAT_EQ(experience(*other, i4), std::max(armand_before, 0.0f) + 5);
}

TEST_F(StaffBuiltins, StaffValues) {
    if (!ready) return;
    UnitStaff* staff = hire("Pierre", "Dupont")->as_staff();
    ASSERT_NE(staff, nullptr);
    const std::string id = std::to_string(staff->unit_number);
    struct Row {
        int reputation, read;
    } rows[] = {{40, 40}, {150, 100}, {300, 44}, {0, 0}};  // clamped; the low byte of the value
    for (const Row& r : rows) {
        run("FUNC(\"set_staff_reputation\", " + id + ", " + std::to_string(r.reputation) +
            ") INT r r = FUNC(\"get_staff_reputation\", " + id + ")");
        EXPECT_EQ(integer("r"), r.read) << r.reputation;
    }
    run("FUNC(\"set_staff_salary\", " + id + ", 3100) FUNC(\"set_staff_morale\", " + id + ", 65)");
    EXPECT_EQ(staff->salary, 3100);
    EXPECT_FLOAT_EQ(staff->get_current_morale(false), 65);
    EXPECT_FLOAT_EQ(staff->get_target_morale(), 65);
}

TEST_F(StaffBuiltins, UnitsOfStaffNamesAndDeletion) {
    if (!ready) return;
    Unit* mario = hire("Mario", "Corleone");
    Unit* pierre = hire("Pierre", "Dupont");
    ASSERT_NE(mario, nullptr);
    ASSERT_NE(pierre, nullptr);
    UnitPlayer* player = unit_array.get(unit_array.add_unit(Unit::type_avatar))->as_player();
    ASSERT_NE(player, nullptr);
    player->partner_chef_id = int16_t(mario->unit_number);
    Unit* plain = unit_array.add(Unit::kind_none, false);
    run("INT two two = FUNC(\"get_staff_recno\", \"Pierre\", \"Dupont\")\n"
        "INT gone gone = 9 gone = FUNC(\"get_staff_recno\", \"Jack\", \"Smith\")\n"
        "INT one one = FUNC(\"get_staff_recno\", 0)\n"
        "INT other other = 9 other = FUNC(\"get_staff_recno\", " +
            std::to_string(pierre->unit_number) +
            ")\n"
            "INT none none = 9 none = FUNC(\"get_staff_recno\")\n"
            "INT three three = 9 three = FUNC(\"get_staff_recno\", \"Pierre\", \"Dupont\", 1)\n"
            "STRING name name = FUNC(\"get_unit_name\", " +
            std::to_string(mario->unit_number) +
            ")\n"
            "STRING left left = \"as it was\" left = FUNC(\"get_unit_name\", " +
            std::to_string(plain->unit_number) + ")",
        player, 1);
    EXPECT_EQ(integer("two"), pierre->unit_number);
    EXPECT_EQ(integer("gone"), 0) << "a person no unit holds";
    EXPECT_EQ(integer("one"), mario->unit_number) << "the player character's partner chef";
    EXPECT_EQ(integer("other"), 0) << "not the player's character";
    EXPECT_EQ(integer("none"), 0);
    EXPECT_EQ(integer("three"), 0);
    EXPECT_EQ(text("name"), staff_res.get_staff_info(mario->staff_record)->name);
    EXPECT_EQ(text("left"), "as it was");
    // The dialogue box names a staff member the same way.
    const std::string mario_name = text("name");
    run("DIALOG(\"add_dialog\", " + std::to_string(mario->unit_number) + ", \"Chef here.\")");
    ASSERT_NE(dialog_system.get_dialog(1), nullptr);
    EXPECT_EQ(dialog_system.get_dialog(1)->speaker, mario_name);
    dialog_system.clear();

    run("FUNC(\"set_unit_delete\", 0)", plain);
    EXPECT_TRUE(plain->control_flags & Unit::flag_marked);
    const int32_t pierre_id = pierre->unit_number;
    run("FUNC(\"del_staff\", \"Pierre\", \"Dupont\") FUNC(\"del_staff\", \"Jack\", \"Smith\")");
    EXPECT_TRUE(unit_array.is_deleted(pierre_id));
    EXPECT_FALSE(unit_array.is_deleted(mario->unit_number));
}

TEST_F(StaffBuiltins, AddFirmPlacesARestaurantUnlessTheCompanyIsTwo) {
    if (!ready) return;
    city->city_res_id = int16_t(city_res.find_city("Paris"));
    const int firms = firm_array.size();
    run("INT a a = 9 a = FUNC(\"add_firm\", \"Paris\", 8, 2, 0, \"REST32\", 2, 1, 2, \"FRENCH_HIGH_PRICE\", "
        "\"FRENCH\", \"Chez Armand\", 0, \"VARLEN32.FRM\", 0)");
    EXPECT_EQ(integer("a"), 9) << "company 2: no value";
    EXPECT_EQ(firm_array.size(), firms);
    run("INT a a = FUNC(\"add_firm\", \"Paris\", 8, 2, 0, \"REST32\", 2, 1, 1, \"FRENCH_HIGH_PRICE\", "
        "\"FRENCH\", \"Chez Armand\", 0, \"VARLEN32.FRM\", 0)");
    ASSERT_EQ(firm_array.size(), firms + 1);
    Occupier* o = occupier_array.get(int16_t(integer("a")));
    ASSERT_NE(o, nullptr);
    Firm* added = o->as_firm();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->get_name_record(), restaurant_name_res.find_name("Chez Armand"));
    uint8_t cuisine = 0, price = 0;
    Firm::get_price_class_from_name("FRENCH_HIGH_PRICE", cuisine, price);
    EXPECT_EQ(added->get_cuisine(), cuisine);
    EXPECT_EQ(added->get_restaurant_kind(), Firm::get_kind_from_name("FRENCH"));
    EXPECT_GT(added->get_floor_count(), 0);
    // With no occupier id left: nothing added, 0 and a message.
    while (!occupier_array.is_full()) ASSERT_NE(occupier_array.add_empty_space(0, 0, 0, 1, 1, 0, 0), 0);
    testing::internal::CaptureStderr();
    run("INT a a = 9 a = FUNC(\"add_firm\", \"Paris\", 20, 2, 0, \"REST32\", 2, 1, 1, \"FRENCH_HIGH_PRICE\", "
        "\"FRENCH\", \"Chez Armand\", 0, \"VARLEN32.FRM\", 0)");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(integer("a"), 0);
    EXPECT_EQ(firm_array.size(), firms + 1);
    EXPECT_NE(said.find("\"add_firm\": The cities hold 32767 occupiers"), std::string::npos) << said;
}

// The kit's game script sets the company up, hires the predefined chefs by
// name into La Cosa Nostra and sends a special customer there, whose own
// script compiles with its texts.
TEST_F(StaffBuiltins, TheKitsStaffScriptHiresTheChefsAndSetsUpTheCompany) {
    if (!ready) return;
    city->city_res_id = int16_t(city_res.find_city("Paris"));
    DlgRes* texts = nullptr;
    std::unique_ptr<ScriptStatementCompile> hire(
        compile_script_file("SCRIPT\\RPG\\STAFF\\HireChefs.txt", texts));
    ASSERT_NE(hire, nullptr);
    delete texts;
    hire->run(4, nullptr);

    const Group& company = *group_array.get(1);
    EXPECT_FLOAT_EQ(company.get_cash(), 50000);
    EXPECT_STREQ(company.get_name(), "Zelmora Dining");
    EXPECT_EQ(company.get_supplier_count(), 1);
    const Recipe* made = recipe_array.get(hire->find_variable("recipe")->get_value().integer);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->record, recipe("F2_1"));
    EXPECT_EQ(made->get_ingredient(made->find_ingredient(ingredient("TOMATO")))->quality, 80);

    Unit* armand = unit_array.get(hire->find_variable("armand")->get_value().integer);
    Unit* mario = unit_array.get(hire->find_variable("mario")->get_value().integer);
    ASSERT_NE(armand, nullptr);
    ASSERT_NE(mario, nullptr);
    EXPECT_EQ(armand->get_firm(), firm);
    EXPECT_EQ(mario->get_firm(), firm);
    EXPECT_EQ(armand->as_chef()->get_main_character(), 1);
    EXPECT_FLOAT_EQ(experience(*mario->as_chef(), recipe("I4_1")), 90);
    ASSERT_EQ(armand->get_inventory_count(), 1);
    EXPECT_FLOAT_EQ(armand->get_inventory_item(1)->quantity, 4);

    const Visitor& guest = *visitor_array.get(visitor_array.size());
    EXPECT_EQ(guest.name, "Madame Gourmet");
    EXPECT_EQ(guest.restaurant, firm->id);
    EXPECT_EQ(guest.script, "STAFF\\Gourmet.txt");
    EXPECT_NE(guest.look.head, 0);
    std::unique_ptr<ScriptStatementCompile> own(
        compile_script_file("SCRIPT\\RPG\\STAFF\\Gourmet.txt", texts));
    EXPECT_NE(own, nullptr);
    ASSERT_NE(texts, nullptr) << "its extracted texts";
    delete texts;
}

}  // namespace
