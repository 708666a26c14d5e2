// What the tutorial lessons need of the kit's standard tables: their
// recipes ("CREPESMA", "SPICYMAR", "MIXEDCAS") with ingredients, and the
// items they ask for (a food processor, the mirrors and flower stands that
// furnish dining rooms and toilets), each appended after the tables' own
// rows so that those keep their record numbers.
#pragma once
#include <string>
#include <vector>

#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/StaffTables.h"

namespace kit_lessons {

// The lessons' recipes, made like `like` (its steps, equipment and dish
// picture); each has a dish model and a dish item of its own code, the name
// a click on a served dish finds the recipe by.
void add_recipes(std::vector<writers::RecipeRow>& rows, const writers::RecipeRow& like);
std::vector<std::string> recipe_codes();
void add_recipe_ingredients(writers::DbfWriter& table);

using ItemMaker = writers::ItemRow (*)(const char* code, const char* name, const char* item_class,
                                       const char* type, const char* price, int size_x, int size_y);
void add_items(std::vector<writers::ItemRow>& rows, ItemMaker item);

}  // namespace kit_lessons
