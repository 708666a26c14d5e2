// The business of the game in a saved game: the record bodies that other
// sections store (a city's recipe statistics, a company's standing supply
// orders, a franchise, a place's cooking contest) and the sections of the
// ingredient choices (1.6), recipes (1.7), carried goods (1.8), food menus
// (1.10), food orders (1.11), franchises (1.18) and companies (2.2). Each
// returns 1 on success and 0 at the first failed write, read or check
// (SaveCodec's convention); stored addresses are read as 0/1 flags only.
#pragma once
#include <cstdint>

class CookCont;
class File;
class Franchise;
struct RecipeStat;
struct SupplyOrder;

namespace save_sections {

constexpr int recipe_stat_size = 17;
constexpr int score_head_size = 5, score_entry_size = 6;

int save_recipe_stat(File& f, const RecipeStat& stat);
int load_recipe_stat(File& f, RecipeStat& stat);
int save_supply_order(File& f, const SupplyOrder& order);
int load_supply_order(File& f, SupplyOrder& order);
// The 13660-byte block and the member list.
int save_franchise(File& f, const Franchise& franchise);
int load_franchise(File& f, Franchise& franchise);

// The 310 bytes, the score table and the two lists. The contest loads
// without its definition (read again on use) and without images; a script
// name outside SCRIPT\RPG\ leaves the place without a contest, with a
// message. The contest is one a place has just constructed.
int save_cook_cont(File& f, const CookCont& contest);
int load_cook_cont(File& f, CookCont& contest);
// The score table alone: a 5-byte head (entries flag, count), the entries,
// then the scores of each entry that has them.
int save_cook_cont_scores(File& f, const CookCont& contest);
int load_cook_cont_scores(File& f, CookCont& contest);

// The sections, in the record array form, with the own number of every
// record checked against its place.
// 1.6: int32 count, 17-byte choices (own number at 2).
int save_ingredients(File& f);
int load_ingredients(File& f);
// 1.7: int16 count, 323 bytes, the ingredient list, then the texts (at most
// ten, newest first) as counted texts.
int save_recipes(File& f);
int load_recipes(File& f);
// 1.8: int16 count, 20-byte items, own number at 16 checked.
int save_inventory(File& f);
int load_inventory(File& f);
// 1.10: each menu's head, dishes (with their carried-item lists, at most
// 100), drinks, then the second set before the first; set entries find
// their dish or drink again by number.
int save_food_menus(File& f);
int load_food_menus(File& f);
// 1.11: the 66-byte order, its sound flag, and for a sound order its dish's
// or drink's (menu, position); a pair that names nothing gives no link.
int save_food_orders(File& f);
int load_food_orders(File& f);
// 1.18: int32 count, franchise bodies, the id first.
int save_franchises(File& f);
int load_franchises(File& f);
// 2.2: int16 count, a type byte (1 the player's company, 3 a computer's),
// the 16612-byte block, its lists and standing orders, then the player's
// block and tables or the computer's empty chunk.
int save_groups(File& f);
int load_groups(File& f);

}  // namespace save_sections
