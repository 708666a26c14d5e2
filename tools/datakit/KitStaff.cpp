// The staff and recipe tables of the standard data set: the predefined
// people ("STAFF": two chefs, one drawn as a unique character, and one
// person of every other kind) and the recipes ("RECIPE") with their classes
// ("RECIPCLS"), at least one recipe of every class 1 to 3 and course type
// ("RECIPTYP", the tables' kit) 1 to 5.
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/StaffTables.h"

namespace {

using writers::Bytes;

const char* const class_codes[] = {"AMERICAN", "FRENCH", "ITALIAN"};
const char* const type_codes[] = {"BREAKFST", "APPETIZR", "SOUP", "MAIN", "DESSERT"};

// "A1" is the first American breakfast; the soups and main dishes have a
// second recipe that belongs to two classes.
std::string recipe_code(int c, int t, int k) {
    return std::string(1, class_codes[c][0]) + std::to_string(t + 1) + "_" + std::to_string(k);
}

Bytes make_recipes() {
    std::vector<writers::RecipeRow> rows;
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < 5; ++t) {
            rows.push_back({recipe_code(c, t, 1),
                            std::string(class_codes[c]) + " " + type_codes[t],
                            type_codes[t],
                            {class_codes[c]}});
            if (t == 2 || t == 3)
                rows.push_back({recipe_code(c, t, 2),
                                std::string(class_codes[c]) + " " + type_codes[t] + " II",
                                type_codes[t],
                                {class_codes[c], class_codes[(c + 1) % 3]}});
        }
    return writers::recipe_table(rows).bytes();
}

Bytes make_recipe_classes() {
    return writers::code_name_table({{"AMERICAN", "American"}, {"FRENCH", "French"}, {"ITALIAN", "Italian"}})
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
    writers::StaffRow captain{"CAPTAIN", "HEAD_M", "BODY_SUIT", "Pierre", "Dupont"};
    writers::StaffRow waiter{"WAITER", "HEAD_F", "BODY_WAITER_F", "Amelie", "Rossi"};
    waiter.gender = 'F';
    writers::StaffRow porter{"PORTER", "HEAD_M", "BODY_PORTER", "Jack", "Smith"};
    writers::StaffRow receptionist{"RECEPT", "HEAD_F", "BODY_RECEPT", "Mary", "Brown"};
    receptionist.gender = 'F';
    return writers::staff_table({armand, mario, captain, waiter, porter, receptionist}).bytes();
}

kit::SetTable staff_table("STD", "STAFF", make_staff);
kit::SetTable recipe_table("STD", "RECIPE", make_recipes);
kit::SetTable recipe_class_table("STD", "RECIPCLS", make_recipe_classes);

}  // namespace
