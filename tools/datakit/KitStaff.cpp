// The staff and recipe tables of the standard data set: the predefined
// people ("STAFF": two chefs, one drawn as a unique character, and one
// person of every other kind) and the recipes ("RECIPE") with their classes
// ("RECIPCLS", with "MIXEDCAS" after the three cuisines), at least one
// recipe of every class 1 to 3 and course type ("RECIPTYP", the tables' kit)
// 1 to 5, each with every column, and the set menus' quotas ("SETREQIR").
#include <string>
#include <vector>

#include "Kit.h"
#include "KitLessons.h"
#include "writers/FoodTables.h"
#include "writers/ModelWriters.h"
#include "writers/StaffTables.h"

namespace {

using writers::Bytes;

const char* const class_codes[] = {"AMERICAN", "FRENCH", "ITALIAN"};
const char* const type_codes[] = {"BREAKFST", "APPETIZR", "SOUP", "MAIN", "DESSERT"};
const char* const mixed_code = "M4_1";

// "A1" is the first American breakfast; the soups and main dishes have a
// second recipe that belongs to two classes.
std::string recipe_code(int c, int t, int k) {
    return std::string(1, class_codes[c][0]) + std::to_string(t + 1) + "_" + std::to_string(k);
}

// Every recipe is chopped, fried and plated (the stations of item types 15
// and 14 in the kit's kitchens) and eaten the first way; its dish model and
// dish item are named by its code. Main dishes have no standard price, so
// that the company prices them by their ingredients.
writers::RecipeRow recipe_row(int c, int t, int k) {
    writers::RecipeRow r;
    r.code = recipe_code(c, t, k);
    r.name = std::string(class_codes[c]) + " " + type_codes[t] + (k == 2 ? " II" : "");
    r.type = type_codes[t];
    r.classes = {class_codes[c]};
    if (k == 2) r.classes.push_back(class_codes[(c + 1) % 3]);
    r.description = "The kit's " + r.name + ".";
    r.base_quality = std::to_string(40 + 5 * t + 3 * k);
    r.price = t == 3 ? "0" : std::to_string(4 + t) + ".50";
    r.steps = {{"CHOP", "3"}, {"FRY", "0"}, {"PLATE", "2"}};
    r.eat = "EAT1";
    r.eat_time = "20";
    r.equipment = {"Kitchen Station"};
    // The French appetizer names the grill twice.
    if (c == 1 && t == 1) r.equipment = {"Grill", "Kitchen Station", "Grill"};
    r.appliances = {"STOVE01"};
    r.model = r.code;
    r.dish_picture = r.code;
    r.start = k == 1 && t >= 2 ? "T" : "F";
    r.available = k == 1 ? "1" : "0";
    return r;
}

// "M4_1", a main dish of all three cuisines, after the others.
writers::RecipeRow mixed_row() {
    writers::RecipeRow r = recipe_row(0, 3, 1);
    r.code = r.model = r.dish_picture = mixed_code;
    r.name = "Mixed MAIN";
    r.classes = {class_codes[0], class_codes[1], class_codes[2]};
    r.description = "The kit's dish of every cuisine.";
    r.start = "F";
    r.available = "0";
    return r;
}

Bytes make_recipes() {
    std::vector<writers::RecipeRow> rows;
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < 5; ++t) {
            rows.push_back(recipe_row(c, t, 1));
            if (t == 2 || t == 3) rows.push_back(recipe_row(c, t, 2));
        }
    rows.push_back(mixed_row());
    kit_lessons::add_recipes(rows, mixed_row());
    return writers::recipe_table(rows).bytes();
}

// Tomatoes in everything, beef in main dishes, sugar in desserts; herbs, and
// milk for breakfasts and desserts, are optional.
Bytes make_recipe_ingredients() {
    writers::DbfWriter w = writers::recipe_ingredient_table();
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < 5; ++t)
            for (int k = 1; k <= (t == 2 || t == 3 ? 2 : 1); ++k) {
                const std::string code = recipe_code(c, t, k);
                w.row({code, "TOMATO", "2", "F"});
                if (t == 3) w.row({code, "BEEF", "200", "F"});
                if (t == 4) w.row({code, "SUGAR", "50", "F"});
                if (t == 0 || t == 4) w.row({code, "MILK", "100", "T"});
                w.row({code, "HERBS", "1", "T"});
            }
    w.row({mixed_code, "TOMATO", "2", "F"});
    w.row({mixed_code, "BEEF", "200", "F"});
    kit_lessons::add_recipe_ingredients(w);
    return w.bytes();
}

// Each recipe's dish in its three levels of detail.
void write_dish_models(const std::string& out) {
    const std::string dir = out + "/MODEL/INTERIOR/RECIPE";
    kit::make_dirs(dir);
    const auto model = writers::table_smo();
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < 5; ++t)
            for (int k = 1; k <= (t == 2 || t == 3 ? 2 : 1); ++k)
                for (const char* level : {"-H", "-M", "-L"})
                    kit::write_bytes(dir + "/" + recipe_code(c, t, k) + level + ".SMO", model.data(),
                                     model.size());
    std::vector<std::string> others = kit_lessons::recipe_codes();
    others.insert(others.begin(), mixed_code);
    for (const std::string& code : others)
        for (const char* level : {"-H", "-M", "-L"})
            kit::write_bytes(dir + "/" + code + level + ".SMO", model.data(), model.size());
}

Bytes make_recipe_classes() {
    return writers::code_name_table({{"AMERICAN", "American"},
                                     {"FRENCH", "French"},
                                     {"ITALIAN", "Italian"},
                                     {"MIXEDCAS", "Mixed"}})
        .bytes();
}

Bytes make_staff() {
    writers::StaffRow armand{"CHEF", "", "ARMAND", "Armand", "LeBoeuf"};
    armand.age = 42;
    armand.salary = 4000;
    armand.skill = 90;
    armand.special = 1;
    armand.reputation = 80;
    armand.specialities = {{"F4_1", 95}, {"F3_1", 90}, {"F5_1", 85}, {"F4_2", 80}};
    writers::StaffRow mario{"CHEF", "HEAD_CHEF", "BODY_CHEF", "Mario", "Corleone"};
    mario.age = 35;
    mario.salary = 2500;
    mario.skill = 70;
    mario.specialities = {{"I4_1", 80}, {"I2_1", 70}};
    // A second chef drawn as a character of her own, with no flag of the
    // main character: the contest's entrant list offers her beside Armand.
    writers::StaffRow giulia{"CHEF", "", "CHEF_003", "Giulia", "Corleone"};
    giulia.gender = 'F';
    giulia.age = 38;
    giulia.salary = 3000;
    giulia.skill = 75;
    giulia.reputation = 40;
    giulia.specialities = {{"F3_1", 70}, {"I4_1", 60}};
    writers::StaffRow captain{"CAPTAIN", "HEAD_M", "BODY_SUIT", "Pierre", "Dupont"};
    writers::StaffRow waiter{"WAITER", "HEAD_F", "BODY_WAITER_F", "Amelie", "Rossi"};
    waiter.gender = 'F';
    writers::StaffRow porter{"PORTER", "HEAD_M", "BODY_PORTER", "Jack", "Smith"};
    writers::StaffRow receptionist{"RECEPT", "HEAD_F", "BODY_RECEPT", "Mary", "Brown"};
    receptionist.gender = 'F';
    return writers::staff_table({armand, mario, captain, waiter, porter, receptionist, giulia}).bytes();
}

kit::SetTable staff_table("STD", "STAFF", make_staff);
kit::SetTable recipe_table("STD", "RECIPE", make_recipes);
kit::SetTable recipe_class_table("STD", "RECIPCLS", make_recipe_classes);
kit::SetTable recipe_ingredient_table("STD", "RECIPING", make_recipe_ingredients);
// The set menus' quotas of course kinds 1 to 5 (dishes), 6 and 7 (drinks).
kit::SetTable set_quota_table("STD", "SETREQIR", [] {
    return writers::set_quota_table({1, 1, 1, 1, 1, 2, 2}).bytes();
});
kit::Registration dish_models("dish models", 150, write_dish_models, nullptr);

}  // namespace
