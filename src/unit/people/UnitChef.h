// A cook of a restaurant's kitchen: it takes the restaurant's food orders
// (task 8), works through the dish's or drink's cooking steps at the
// kitchen's stations (task 9) and leaves the order ready for the waiters.
// It keeps its experience of recipes, its contest titles and the player
// and special flags that screens, offers and contests read. Its 133-byte
// block (unit offsets 686 to 818) follows the staff block; the experience
// entries and titles follow the block in a saved game.
#pragma once
#include <string>
#include <vector>

#include "unit/people/UnitStaff.h"

class FoodOrder;

// A chef's experience of one recipe: 6 bytes when stored.
struct RecipeExperience {
    static constexpr int block_size = 6;
    static constexpr float max_experience = 100;
    int16_t recipe = 0;  // RECIPE record
    float experience = 0;

    void save_to(uint8_t out[block_size]) const;
    void load_from(const uint8_t in[block_size]);
};

class UnitChef : public UnitStaff {
  public:
    static constexpr int max_titles = 10;
    // The chef block; offsets are the unit's. Bytes 739 to 818 stay zero.
    static constexpr int block_at = 686, block_size = 133;
    static constexpr int cooking_order_at = 686, cooking_stamp_at = 688, main_character_at = 694,
                         special_flag_at = 696, title_count_at = 697, titles_at = 699;
    static_assert(titles_at + 4 * max_titles <= block_at + block_size);

    UnitChef() = default;
    // Lets go of the order it cooks.
    ~UnitChef() override;

    UnitChef* as_chef() override { return this; }
    // The class's record after its base's (Unit.h).
    bool write_file(File& file) const override;
    bool read_file(File& file) override;
    int can_work() const override { return 1; }
    int get_task_count() const override { return 2; }
    void select_default_task() override;
    void set_default_task() override;
    // Chefs keep the unique models' variants.
    void process() override { Unit::process(); }
    // Hiring; then the staff record's specialities become experience.
    void setup_from_record(int32_t record, int32_t arg) override;

    // The block, field by field; a title's slot is written 1.
    void pack_chef(uint8_t out[block_size]) const;
    void unpack_chef(const uint8_t in[block_size]);
    // What follows the block: the entry count (2 bytes), the 6-byte entries,
    // then each title newest first as a 2-byte length and its bytes.
    void pack_lists(std::vector<uint8_t>& out) const;
    // False (nothing changed) when the bytes run short or a count is out of
    // range; `at` moves past what was read.
    bool unpack_lists(const uint8_t* data, size_t size, size_t& at);

    // --- Flags ---
    // A unique chef: the special digit of its staff record or its own flag.
    bool is_special_chef() const;
    uint8_t get_special_flag() const { return special_flag; }
    void set_special_flag(uint8_t v) { special_flag = v; }
    uint8_t get_main_character() const { return main_character; }
    void set_main_character(uint8_t v) { main_character = v; }
    // The player's own chef: the main character or its own special flag.
    bool is_player_chef() const { return main_character != 0 || special_flag != 0; }

    // --- Experience and skill ---
    int16_t get_experience_count() const { return int16_t(experience.size()); }
    // Entry n (1-based), null outside.
    RecipeExperience* get_recipe_experience(int n);
    // The entry of a RECIPE record (1-based), 0 none.
    int16_t find_recipe_experience(int16_t recipe) const;
    // Adds to the recipe's entry (made at 0 when missing), kept in 0..100.
    void add_recipe_experience(int16_t recipe, float amount);
    void remove_recipe_experience(int n);
    // The chef's skill in a cuisine (1-3) and course (1-5), 0..100: the
    // count of its recipes of that kind and their mean experience weighed
    // by the staff table's rule; 0 with none.
    float get_category_skill(int16_t cuisine, int16_t course) const;
    // The recipe's experience, else half the best category skill of the
    // recipe's classes and course.
    float get_recipe_skill(int16_t recipe) const;
    // 0..100: the recipe skill as the chef's morale lets it work.
    int16_t get_cooking_quality(int16_t recipe, int flag) const;
    int can_list_recipe(int) const { return 1; }

    // --- Titles, newest first ---
    void add_title(const char* text);
    const char* get_title(int n) const;
    int16_t get_title_count() const { return int16_t(titles.size()); }
    // A contest's reward: reputation and a limited change of the target morale.
    void apply_contest_result(int16_t fame_bonus, float experience_gain);

    // --- Orders ---
    // The order it cooks while that still has the noted stamp (and, with
    // check, is sound); null otherwise.
    FoodOrder* get_cooking_order(bool check) const;
    int16_t get_cooking_order_id() const { return cooking_order; }
    // The first of its restaurant's orders that this chef may take (see
    // the cpp), null when none.
    FoodOrder* find_order_to_cook() const;
    // Takes the order: cook, state 1, kitchen, the cooking minute and its
    // cost booked; noted with its stamp.
    void take_order(FoodOrder& order);
    // The noted order back to waiting when it is still this chef's.
    void release_order();
    // The order's state 2 with the ready minute, when still its own.
    void finish_order_cooked();
    // For a dish order, the ITEM record of its recipe's appliance in that
    // variant; for a drink order, the beverage's model item; 0 otherwise.
    static int16_t dish_appliance_item(int16_t order_id, int16_t variant);
    static int16_t drink_appliance_item(int16_t order_id);

  protected:
    const TaskTable* task_table() const override;

  private:
    friend struct ChefSteps;

    int16_t cooking_order = 0;  // food_order_array record, 0 none
    float cooking_stamp = 0;    // the order's creation stamp
    uint8_t main_character = 0;
    uint8_t special_flag = 0;
    std::vector<RecipeExperience> experience;
    std::vector<std::string> titles;
};
