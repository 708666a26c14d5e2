// The columns of the staff and recipe tables ("STAFF", "RECIPE",
// "RECIPCLS"), shared by the kit and the tests so that neither drifts from
// the readers.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "writers/DataWriters.h"

namespace writers {

// One "STAFF" row: the person, then up to 15 (recipe code, level) pairs.
struct StaffRow {
    StaffRow(std::string kind, std::string head, std::string model, std::string first, std::string last)
        : kind(std::move(kind)),
          head(std::move(head)),
          model(std::move(model)),
          first(std::move(first)),
          last(std::move(last)) {}

    std::string kind, head, model, first, last;
    std::string listed = "Y";
    int age = 30;
    char gender = 'M';
    int salary = 1000, skill = 50, special = 0, reputation = 10, inst = 20;
    std::vector<std::pair<std::string, int>> specialities;
};

// UNIT C(8), HEAD C(20), MODEL C(20), FIRST C(15), LAST C(15), LISTED C(1),
// AGE C(3), GENDER C(1), SALARY C(6), SKILL C(3), SPECIAL C(1), REPUT C(3),
// INST C(3), then RECIPE1 C(8), LEVEL1 C(3) to RECIPE15, LEVEL15.
DbfWriter staff_table(const std::vector<StaffRow>& rows);

// One "RECIPE" row; classes are RECIPCLS codes, the type a RECIPTYP code;
// the shown name is the name unless given.
struct RecipeRow {
    RecipeRow() = default;
    RecipeRow(std::string code, std::string name, std::string type, std::vector<std::string> classes = {})
        : code(std::move(code)), name(std::move(name)), type(std::move(type)), classes(std::move(classes)) {}

    std::string code, name, type;
    std::vector<std::string> classes;
    std::string shown, description;
    std::string base_quality, price;
    std::vector<std::pair<std::string, std::string>> steps;  // name, time
    std::string eat, eat_time;
    std::vector<std::string> equipment;   // item type names
    std::vector<std::string> appliances;  // item codes by variant
    std::string model, dish_picture, start = "F", available;
};

// Every column of "RECIPE" (firm/FoodColumns.h).
DbfWriter recipe_table(const std::vector<RecipeRow>& rows);
// CODE C(8), NAME C(30): "RECIPCLS", and "RECIPTYP" alike.
DbfWriter code_name_table(const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace writers
