// A restaurant's food menu: its dishes (the company's recipes with prices),
// drinks (beverages with prices), two set menus, the discount and the three
// cover styles, with the monthly histories of what was sold. Each fixed part
// packs to and unpacks from its saved bytes; the run-time links between set
// entries, dishes, drinks and orders are pointers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Firm;
class FoodMenuDish;
class FoodMenuDrink;

inline constexpr int menu_history_size = 120;
inline constexpr int menu_current = menu_history_size - 1;

// The cost of pouring a drink of the beverage record: its price x "RESTATT"
// "DRINKCST" percent (40 when that is 0); 0 for a missing record.
float get_drink_cost(int16_t beverage);

// An entry of a set menu: a recipe (course kinds 1 to 5) or a beverage (6
// and 7), linked to its dish or drink of the same menu.
struct MenuSetEntry {
    static constexpr size_t size = 12;
    static constexpr int16_t first_drink_kind = 6, last_kind = 7;

    int16_t id = 0;
    int16_t course_kind = 0;
    FoodMenuDrink* drink = nullptr;
    FoodMenuDish* dish = nullptr;

    bool is_drink() const { return course_kind >= first_drink_kind; }
    // The link slots are written as 1 when set, else 0; unpacked links are null.
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

class MenuSet {
  public:
    static constexpr size_t size = 844;
    static constexpr size_t price_at = 0, sold_at = 4, quality_at = 244, prices_at = 364;
    static_assert(prices_at + 4 * menu_history_size == size);

    float get_price() const { return price; }
    void set_price(float value) { price = value < 0 ? 0 : value; }
    int get_entry_count() const { return int(entries.size()); }
    // Entry n (from 1), null outside.
    MenuSetEntry* get_entry(int n) {
        return n >= 1 && n <= get_entry_count() ? &entries[size_t(n) - 1] : nullptr;
    }
    // The last entry of the id and course kind, 0 when none.
    int find_entry(int16_t id, int16_t course_kind) const;
    int count_kind(int16_t course_kind) const;
    void add_entry(const MenuSetEntry& entry) { entries.push_back(entry); }
    void remove_entry(int n);
    // The beverages' pouring cost and the ingredient cost of the dishes
    // whose recipe exists.
    float get_cost() const;
    // The menu prices of its linked dishes and drinks.
    float get_price_total() const;
    // A sale of the set this month.
    void add_sale();
    void shift_month();

    int16_t get_sold(int entry) const { return in_history(entry) ? sold[entry] : 0; }
    int8_t get_quality(int entry) const { return in_history(entry) ? quality[entry] : 0; }
    float get_price_history(int entry) const { return in_history(entry) ? prices[entry] : 0; }

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

  private:
    static bool in_history(int entry) { return entry >= 0 && entry < menu_history_size; }

    float price = 0;
    int16_t sold[menu_history_size] = {};
    int8_t quality[menu_history_size] = {};
    float prices[menu_history_size] = {};
    std::vector<MenuSetEntry> entries;
};

class FoodMenuDish {
  public:
    static constexpr size_t size = 1108;
    static constexpr size_t kind_at = 0, recipe_at = 1, menu_at = 3, price_at = 5, description_at = 9,
                            chef_at = 260, rank_at = 262, served_at = 264, sold_at = 268, quality_at = 508,
                            prices_at = 628;
    static constexpr int description_size = 251;
    static constexpr int max_inventory = 100;
    static_assert(description_at + description_size == chef_at);
    static_assert(prices_at + 4 * menu_history_size == size);

    uint8_t kind = 0;
    int16_t recipe_id = 0;  // in `recipe_array`
    int16_t menu_id = 0;
    float price = 0;
    char description[description_size] = {};
    int16_t chef = 0;  // the cooking chef's unit, 0 none
    int16_t rank = 0;  // 1 the most served of its menu
    int32_t times_served = 0;
    int16_t sold[menu_history_size] = {};
    int8_t quality[menu_history_size] = {};  // the month's mean rating
    float prices[menu_history_size] = {};

    void set_price(float value) { price = value < 0 ? 0 : value; }
    // At most 250 characters; null empties it.
    void set_description(const char* text);

    // Carried items (`inventory_array` ids) linked to the dish, 1-based.
    int get_inventory_count() const { return int(inventory.size()); }
    int16_t get_inventory_item(int n) const {
        return n >= 1 && n <= get_inventory_count() ? inventory[size_t(n) - 1] : 0;
    }
    void remove_inventory_at(int n);
    // False when 100 are linked.
    bool add_inventory_item(int16_t inventory_id);
    // Unlinks the unit's items and those whose record is gone.
    void remove_inventory_item(int16_t unit);

    // A serving rated 0 to 100: counted, the month's quality the mean of its
    // servings, the menu's ranks recomputed.
    void add_serving(int16_t rating);
    void shift_month();

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

  private:
    std::vector<int16_t> inventory;
};

class FoodMenuDrink {
  public:
    static constexpr size_t size = 728;
    static constexpr size_t beverage_at = 0, menu_at = 2, price_at = 4, sold_at = 8, prices_at = 248;
    static_assert(prices_at + 4 * menu_history_size == size);

    int16_t beverage = 0;  // `beverage_res` record
    int16_t menu_id = 0;
    float price = 0;
    int16_t sold[menu_history_size] = {};
    float prices[menu_history_size] = {};

    void set_price(float value) { price = value < 0 ? 0 : value; }
    void add_serving() { ++sold[menu_current]; }
    void shift_month();

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

class FoodMenu {
  public:
    static constexpr size_t head_size = 12;
    static constexpr int set_count = 2;

    FoodMenu();
    ~FoodMenu();
    FoodMenu(const FoodMenu&) = delete;
    FoodMenu& operator=(const FoodMenu&) = delete;

    int16_t id = 0;
    int16_t firm_id = 0;   // the restaurant's occupier id
    int16_t discount = 0;  // percent
    int16_t background_style = 0, title_style = 1, text_style = 1;

    Firm* get_firm() const;
    int16_t get_discount() const { return discount; }
    // What a customer pays for a menu price: less the discount, to the cent.
    float get_sale_price(float price) const;

    int get_dish_count() const { return int(dishes.size()); }
    int get_drink_count() const { return int(drinks.size()); }
    // Dish or drink n (from 1), null outside.
    FoodMenuDish* get_dish(int n) const {
        return n >= 1 && n <= get_dish_count() ? dishes[size_t(n) - 1].get() : nullptr;
    }
    FoodMenuDrink* get_drink(int n) const {
        return n >= 1 && n <= get_drink_count() ? drinks[size_t(n) - 1].get() : nullptr;
    }
    // The position of the recipe's dish or the beverage's drink, 0 none.
    int find_dish(int16_t recipe_id) const;
    int find_drink(int16_t beverage) const;
    int has_recipe(int16_t recipe_id) const { return find_dish(recipe_id); }
    // The position of that very dish or drink, 0 when it is not listed.
    int find_dish(const FoodMenuDish* dish) const;
    int find_drink(const FoodMenuDrink* drink) const;
    bool is_empty() const;
    // Set 1 or 2, null for another.
    MenuSet* get_set(int n) { return n >= 1 && n <= set_count ? &sets[n - 1] : nullptr; }

    // Adds the recipe's dish, or replaces the price, kind and description of
    // the one there (its chef stays); then the menu rating. `chef` is the
    // new dish's cooking chef.
    void add_dish(int16_t recipe_id, float price, uint8_t kind, const char* description, int16_t chef);
    void add_drink(int16_t beverage, float price);
    // Puts the recipe (dish flag set) or beverage into set 1 or 2, adding
    // the dish at the recipe's or the drink at the beverage's price when
    // the menu lacks it. 1 when it is in the set, 0 when the set's quota of
    // its course kind is full or the recipe or beverage does not exist.
    int add_set_entry(int set, int16_t id, int dish_flag);
    // With franchise flag 0 the same goes from every other menu of the
    // restaurant's franchise. A removed dish or drink leaves the sets and
    // its orders' links are cleared.
    void remove_dish(int n, int franchise_flag);
    void remove_drink(int n, int franchise_flag);
    void remove_set_entry(int set, int16_t id, int16_t course_kind, int franchise_flag);
    // Every member of the franchise takes this menu's discount, styles,
    // dishes, drinks, set entries and set prices; nothing is removed there.
    void apply_to_franchise();

    // Rank = 1 + the dishes of this menu served more often.
    void update_ranks();
    void shift_month();
    // Clears the links of the orders that name the dish or the drink.
    static void unlink_orders(const FoodMenuDish* dish, const FoodMenuDrink* drink);
    // The same for every dish and drink of the menu.
    void unlink_all_orders() const;

    // A saved game's dish or drink, appended as it stands.
    FoodMenuDish* add_loaded_dish();
    FoodMenuDrink* add_loaded_drink();

    void pack_head(uint8_t* out) const;
    void unpack_head(const uint8_t* in);

    // The course kind of a recipe (its table record's course type) or of a
    // beverage (6 or 7); 0 when it does not exist.
    static int16_t get_recipe_kind(int16_t recipe_id);
    static int16_t get_beverage_kind(int16_t beverage);

  private:
    // The other menus of the restaurant's franchise.
    std::vector<FoodMenu*> get_franchise_menus(bool with_own) const;

    MenuSet sets[set_count];
    std::vector<std::unique_ptr<FoodMenuDish>> dishes;
    std::vector<std::unique_ptr<FoodMenuDrink>> drinks;
};
