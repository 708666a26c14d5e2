// The columns of the food and upgrade tables of the standard data set.
#pragma once
#include "game/tables/TableColumns.h"

namespace food_columns {

inline constexpr TableColumn ingredient[] = {
    {"CODE", 'C', 8, 0},    {"NAME", 'C', 24, 0}, {"PRICE", 'N', 8, 2}, {"SECRET", 'L', 1, 0},
    {"GRADED", 'C', 1, 0},  {"PLATE", 'C', 1, 0}, {"UNIT1", 'C', 4, 0}, {"QTY1", 'N', 9, 3},
    {"UNIT2", 'C', 4, 0},   {"QTY2", 'N', 9, 3},  {"QTY3", 'N', 9, 3},  {"MODEL", 'C', 20, 0},
    {"PREVIEW", 'C', 8, 0},
};

inline constexpr TableColumn ingredient_unit[] = {{"CODE", 'C', 4, 0}, {"NAME", 'C', 10, 0}};

inline constexpr TableColumn recipe[] = {
    {"CODE", 'C', 8, 0},    {"ENGNAME", 'C', 60, 0}, {"NAME", 'C', 60, 0},   {"DESCR", 'C', 200, 0},
    {"TYPE", 'C', 8, 0},    {"CLASS1", 'C', 8, 0},   {"CLASS2", 'C', 8, 0},  {"CLASS3", 'C', 8, 0},
    {"BASEQ", 'N', 3, 0},   {"PRICE", 'N', 8, 2},    {"STEP1", 'C', 8, 0},   {"STEP2", 'C', 8, 0},
    {"STEP3", 'C', 8, 0},   {"STEP4", 'C', 8, 0},    {"STEP5", 'C', 8, 0},   {"STEPT1", 'N', 3, 0},
    {"STEPT2", 'N', 3, 0},  {"STEPT3", 'N', 3, 0},   {"STEPT4", 'N', 3, 0},  {"STEPT5", 'N', 3, 0},
    {"EAT", 'C', 8, 0},     {"EATT", 'N', 3, 0},     {"EQUIP1", 'C', 20, 0}, {"EQUIP2", 'C', 20, 0},
    {"EQUIP3", 'C', 20, 0}, {"EQUIP4", 'C', 20, 0},  {"APPL0", 'C', 20, 0},  {"APPL1", 'C', 20, 0},
    {"APPL2", 'C', 20, 0},  {"MODEL", 'C', 20, 0},   {"DISHPIC", 'C', 8, 0}, {"START", 'L', 1, 0},
    {"AVAIL", 'N', 1, 0},
};

inline constexpr TableColumn recipe_ingredient[] = {
    {"RECIPE", 'C', 8, 0}, {"INGRED", 'C', 8, 0}, {"AMOUNT", 'N', 9, 3}, {"OPTIONAL", 'L', 1, 0}};

// "SETREQIR": record n holds the set menus' quota of course kind n.
inline constexpr TableColumn set_quota[] = {{"MAXNUM", 'N', 2, 0}};

inline constexpr TableColumn upgrade[] = {
    {"CODE", 'C', 12, 0}, {"MODEL", 'C', 20, 0},   {"NAME", 'C', 32, 0},  {"KIND", 'C', 16, 0},
    {"PLACE", 'C', 2, 0}, {"STARS", 'N', 1, 0},    {"PRICE", 'N', 10, 2}, {"SIZEX", 'N', 1, 0},
    {"SIZEY", 'N', 1, 0}, {"REPLACE", 'C', 12, 0}, {"REL1", 'C', 12, 0},  {"REL2", 'C', 12, 0},
    {"REL3", 'C', 12, 0}, {"REL4", 'C', 12, 0},    {"REL5", 'C', 12, 0},  {"DESCR", 'C', 200, 0},
};

}  // namespace food_columns
