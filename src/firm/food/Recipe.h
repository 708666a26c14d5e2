// A recipe the company knows: a recipe-table record with the company's own
// ingredient choices (numbers in `ingredient_array`, kept sorted by
// ingredient), price, copy number, exclusivity, contest wins and popularity.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/memory/DynArray.h"

class Ingredient;

class Recipe {
  public:
    // The saved block: its fields at these offsets.
    static constexpr int block_size = 323;
    static constexpr int name_at = 0, number_at = 61, price_at = 63, description_at = 67, record_at = 268,
                         copy_at = 270, exclusivity_at = 272, text_count_at = 276, seen_at = 278,
                         texts_at = 279, popularity_at = 319;
    static constexpr int name_size = 61, description_size = 201, max_texts = 10;
    static_assert(popularity_at + 4 == block_size && texts_at + 4 * max_texts == popularity_at);

    char name[name_size] = {};  // the shown name, then " " and the copy number above 1
    int16_t number = 0;         // own record number in `recipe_array`
    float price = 0;
    char description[description_size] = {};
    int16_t record = 0;  // RECIPE record, 0 for an empty recipe
    int16_t copy_number = 0;
    int32_t exclusivity = 0;  // 0 none, 1 the restaurant's, 2 the company's
    uint8_t seen = 0;         // 0 while new

    Recipe();
    ~Recipe();
    Recipe(const Recipe&) = delete;
    Recipe& operator=(const Recipe&) = delete;

    // Updates the choice of that ingredient, or adds one keeping the list
    // sorted by ingredient number.
    void add_ingredients(int16_t ingredient, int32_t quality, float amount, uint8_t chosen, int16_t supplier);
    int get_ingredient_count() const { return ingredients.size(); }
    // Choice n (1-based); null outside.
    Ingredient* get_ingredient(int n) const;
    // The 1-based index of the ingredient's choice, 0 when none.
    int find_ingredient(int ingredient) const;
    // Whether the recipe has the ingredient as a choice that is chosen.
    bool has_chosen(int ingredient) const;
    // Deletes every choice from `ingredient_array` and empties the list.
    void delete_ingredients();

    // The second-unit cost of the chosen choices.
    float get_ingredient_cost() const;
    // The mean quality of the chosen choices, a needed entry weighing 2 and
    // an optional one 1; 0 without chosen choices. An ingredient the chef
    // (a unit number, or 0) carries counts with the carried goods' quality.
    float get_ingredient_quality(int16_t chef) const;
    // The same mean where only the chef's carried ingredients count (any
    // other choice 0).
    float get_ingredient_quality_alt(int16_t chef) const;
    // q = (base quality + ingredient quality) / 2, the chef's carried goods
    // counted in mode 1; with a live chef 0.6 q + 0.4 times its cooking
    // quality for the recipe. Truncated within 0 to 100.
    int16_t get_food_rating(int16_t chef, int mode, int flag) const;
    // 0 to 5 stars in half steps.
    float get_star_rating(int16_t chef, int with_chef, int mode) const;

    // From the record's last entry to its first: the first optional
    // ingredient not chosen, 0 when none.
    int16_t find_missing_optional_ingredient() const;
    // The missing optional ingredients (at most `at_most`, last entry first)
    // as "_name_" joined by ", ", the last two by " " + "MISC" 1 + " ";
    // the text (of `size` bytes) is rebuilt from empty. The count.
    int16_t get_missing_optional_ingredient_names(char* text, int16_t at_most, size_t size) const;

    // Contest wins, newest first (1-based); null when none.
    const char* get_contest_win(int n) const;
    // Inserts at the front; the oldest beyond ten goes.
    void add_contest_win(const char* text);
    int16_t get_contest_win_count() const { return text_count; }
    // A saved game's texts, newest first (at most ten are kept).
    void restore_contest_wins(const std::vector<std::string>& newest_first);
    // The ingredient choices by number, for the list's array dump.
    const DynArray& get_ingredient_list() const { return ingredients; }
    DynArray& get_ingredient_list() { return ingredients; }

    float get_popularity() const { return popularity; }
    void set_popularity(float value) { popularity = value > 100.0f ? 100.0f : value; }
    float get_price() const { return price; }
    void set_price(float value) { price = value; }
    void set_seen(uint8_t value) { seen = value; }
    // Called by the recipe book after each ingredient change; nothing to do.
    void update() {}

    // The block's fields; the text slots are written as 0. `unpack` refuses
    // (false, recipe unchanged) a text count above ten; it clears the texts,
    // which the saved game's texts then replace.
    void pack(uint8_t* out) const;
    bool unpack(const uint8_t* in);

  private:
    bool entry_is_optional(int ingredient) const;
    float weighted_quality(int16_t chef, bool carried_only) const;
    void free_texts();

    int16_t text_count = 0;
    char* texts[max_texts] = {};
    float popularity = 0;
    DynArray ingredients{4, 6};  // int32 `ingredient_array` numbers
};
