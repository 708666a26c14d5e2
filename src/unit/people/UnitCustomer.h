// A restaurant's guest, made for one visitor of a walker's party at the
// door: greeted at a desk, seated at its party's table, it orders through a
// captain (or alone), eats and drinks what the waiters bring, rates it,
// pays and leaves by the door, handing its visitor back to a walker. Its
// 325-byte block (unit offsets 647 to 971) and its list of placed orders
// follow the unit's own bytes in a saved game. Tasks 1 to 7
// (UnitCustomerTasks.cpp); food, orders and money (UnitCustomerFood.cpp).
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"
#include "unit/Unit.h"

class DlgRes;
class FoodMenu;
class FoodMenuDish;
class FoodMenuDrink;
class FoodOrder;
class ItemTable;
class ScriptStatementCompile;
struct Visitor;

// One food of the customer's meal: a dish (kinds 1 to 5, the course) or a
// drink (6 cold, 7 hot). 14 bytes when stored.
struct CustomerFoodSlot {
    static constexpr int block_size = 14;
    // Slot states.
    static constexpr int32_t ordered = 1, eaten = 2, not_ordered = 3;

    int16_t item = 0;  // a recipe_array id for a dish, a beverage record for a drink
    int8_t kind = 0;
    float price = 0;
    int16_t food_order = 0;  // food_order_array record, 0 none
    int32_t state = 0;
    int8_t rating = -1;  // 0..100, -1 none

    bool is_dish() const { return kind >= 1 && kind <= 5; }
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

class UnitCustomer : public Unit {
  public:
    // The state byte.
    static constexpr uint8_t state_starting = 0, state_waiting = 1, state_eating = 2, state_eaten = 4,
                             state_leaving = 8;
    // Progress bits.
    static constexpr uint8_t progress_greeted = 0x01, progress_paid = 0x02, progress_restroom = 0x04,
                             progress_no_script = 0x08;
    static constexpr int max_slots = 14, max_opinions = 10, max_party = 4;
    // Task steps others read: waiting at the desk (the receptionist), to
    // order and for the bill (the captain).
    static constexpr int32_t step_start = 1, step_to_desk = 2, step_at_desk = 5, step_find_seat = 6,
                             step_wait_order = 7, step_placing = 8, step_wait_food = 9, step_eating = 10,
                             step_wait_bill = 11, step_paying = 12, step_done = 13, step_stand_up = 14,
                             step_to_door_storey = 15, step_to_door = 16, step_exit = 17, step_enter = 18,
                             step_talk = 19, step_restroom_up = 20, step_toilet = 21, step_sink = 22,
                             step_back_to_seat = 23;

    // The customer block, after the unit's own bytes; offsets are the
    // unit's (`block_at` is the block's first byte).
    static constexpr int block_at = 647, block_size = 325;
    static constexpr int script_at = 647, script_texts_at = 651, first_name_at = 655, last_name_at = 657,
                         state_at = 659, menu_set_at = 660, arrival_time_at = 661, wanted_recipe_at = 665,
                         selected_count_at = 667, slots_at = 669, offered_recipe_at = 865,
                         offered_price_at = 867, total_meal_cost_at = 871, satisfaction_at = 875,
                         return_road_at = 879, table_item_id_at = 881, wait_stamp_at = 885,
                         seated_stamp_at = 889, consider_stamp_at = 893, order_wait_stage_at = 897,
                         food_wait_stage_at = 898, attract_count_at = 899, offer_choice_at = 900,
                         progress_at = 901, opinion_count_at = 903, opinions_at = 905, bill_at = 925,
                         party_buffer_at = 946, party_count_at = 950, visitor_id_at = 958;
    static_assert(slots_at + max_slots * CustomerFoodSlot::block_size == offered_recipe_at);
    static_assert(opinions_at + 2 * max_opinions == bill_at);
    static_assert(visitor_id_at + 4 + 10 == block_at + block_size);

    UnitCustomer() = default;
    // Its opinions go, its open orders are dropped, its table is handed on
    // and a visitor without a walker goes home.
    ~UnitCustomer() override;
    UnitCustomer(const UnitCustomer&) = delete;
    UnitCustomer& operator=(const UnitCustomer&) = delete;

    UnitCustomer* as_customer() override { return this; }
    int get_task_count() const override { return 7; }
    // The record is the visitor id: names, the wanted recipe of the
    // restaurant's cuisine, the arrival minute and a walking style.
    void setup_from_record(int32_t record, int32_t arg) override;
    // The visitor's event script of SCRIPT\RPG\, loaded once (a missing or
    // refused one is not tried again), runs a step each frame.
    void update_mood() override;
    // Owner kind of a customer running its script.
    static constexpr uint8_t script_owner_kind = 2;
    // Unless led by a script or busy: a meal while the restaurant admits
    // guests, else leaving; nothing outside a restaurant.
    void select_default_task() override;
    // Only while the customer stands idle, and not while a script leads it
    // without a task.
    void process_task() override;
    // The unit's bytes, the block and the list of placed orders.
    bool write_file(File& file) const override;
    bool read_file(File& file) override;
    void pack(uint8_t out[block_size]) const;
    void unpack(const uint8_t in[block_size]);

    // --- Identity and links ---
    Visitor* get_visitor() const;
    bool is_special_customer() const;
    // The request number its visitor came with, 0 none.
    int16_t get_request() const;
    // The visitor's name, else "first last" of the name records; empty
    // when it has neither. A per-call buffer of 64 characters.
    const char* get_name() const;
    void set_return_road(int16_t road) { return_road = road; }
    // Budget and quality expectation 0..100 from the visitor.
    int16_t get_budget_level() const;
    int16_t get_quality_expectation() const;
    // Budget level times value B of the restaurant's city; 0 outside one.
    float get_cash_on_hand() const;
    bool is_seated() const { return table_item_id != 0; }
    ItemTable* get_table() const;
    // The party's customers in slot order, itself included (itself alone
    // without a party); the count.
    int collect_party();
    int16_t get_party_member(int n) const { return n >= 1 && n <= party_count ? party[n - 1] : 0; }

    // --- Satisfaction and food ---
    float calc_satisfaction();
    float get_satisfaction() const { return satisfaction; }
    CustomerFoodSlot* get_slot(int n) { return n >= 1 && n <= max_slots ? &slots[n - 1] : nullptr; }
    const CustomerFoodSlot* get_slot(int n) const {
        return n >= 1 && n <= max_slots ? &slots[n - 1] : nullptr;
    }
    bool is_dish_slot(int n) const { return get_slot(n) && get_slot(n)->is_dish(); }
    float get_total_meal_cost() const { return total_meal_cost; }
    // The slot's order while it is sound and this customer's, else null.
    FoodOrder* get_slot_food_order(int n) const;
    // The first slot still ordered, 0 none; its order; its price.
    int get_current_slot() const;
    FoodOrder* get_current_food_order() const;
    float get_current_order_price() const;
    bool got_wanted_recipe() const;
    bool has_eaten() const;
    int16_t get_wanted_recipe() const { return wanted_recipe; }
    int16_t get_average_rating(uint8_t unused = 0) const;
    int16_t get_wanted_recipe_rating() const;
    // Of the eaten dishes from the last: the first whose recipe is of no
    // "MIXEDCAS" class and lacks an optional ingredient; its recipe_array
    // id, 0 when none.
    int16_t find_recipe_missing_optional() const;
    // The eaten dish rated highest above 0 (the last of equal ratings in
    // slot order); its recipe_array id, 0 when none.
    int16_t find_best_rated_recipe() const;
    int get_food_order_count() const { return food_orders.size(); }
    int16_t get_food_order_id(int n) const;

    // An offer of a dish: non-zero while the customer may take one.
    int can_take_offer(int unused = 0) const;
    // 0 taken, 1 impossible, 2 enough chosen already, 3 has the wanted
    // recipe, 4 refuses offers, 5 too dear for its quality.
    int offer_food(int16_t recipe_id, float price, int16_t chef);

    // Chooses the meal and places its orders; the slots filled.
    int choose_food();
    // One more drink of the menu that the cash left pays for, in the next
    // slot, ordered (a set menu's price grows by it); false when none.
    bool order_another_drink();
    // The rating of the slot's dish for this customer, 0..100.
    int16_t rate_slot(int n) const;
    // The slot's eating order ended: eaten, rated, booked.
    void finish_slot(int n);
    // Every open order dropped, its slot not ordered.
    void cancel_orders();
    // What the eaten slots cost (a set menu its price); 0 with none eaten.
    float calc_bill() const;
    // The bill paid and booked.
    void pay_bill();

    // --- The captain's entry points (only seated idle, in steps 7 and 11) ---
    bool begin_order(int16_t captain);
    bool begin_payment(int16_t captain);

    // --- Opinions the customer holds (ids of opinion_array) ---
    int get_opinion_count() const { return opinion_count; }
    int16_t get_opinion_id(int n) const { return n >= 1 && n <= opinion_count ? opinions[n - 1] : 0; }
    // False when ten are held.
    bool add_opinion_id(int16_t id);
    void remove_opinion_id(int16_t id);

    // --- Drinks on the table ---
    void take_drink();
    void put_down_drink();

    // --- Leaving ---
    // The exit cell by the entrance door; false without a door.
    bool find_exit_cell(int16_t& x, int16_t& y, int32_t& door) const;
    // The visit recorded, the visitor handed to a walker (or sent home),
    // the unit marked for deletion.
    void hand_off();
    // Hands the table to another party member seated there, or frees it,
    // and leaves the seat.
    void hand_table_on();

    // --- Fields (the block's, by unit offset) ---
    int16_t first_name = 0;  // unit_name_res records, 0 none
    int16_t last_name = 0;
    uint8_t state = state_starting;
    uint8_t menu_set = 0;  // 1 or 2 a set menu, 0 single foods
    float arrival_time = 0;
    int16_t wanted_recipe = 0;  // RECIPE record
    int16_t selected_count = 0;
    CustomerFoodSlot slots[max_slots];
    int16_t offered_recipe = 0;  // recipe_array id of an accepted offer
    float offered_price = 0;
    float total_meal_cost = 0;
    float satisfaction = 0;
    int16_t return_road = 0;
    int32_t table_item_id = 0;
    uint32_t wait_stamp = 0;  // game minute stamps
    uint32_t seated_stamp = 0;
    uint32_t consider_stamp = 0;
    uint8_t order_wait_stage = 0;
    uint8_t food_wait_stage = 0;
    uint8_t attract_count = 0;
    int8_t offer_choice = -1;  // -1 not drawn, 0 open to offers, 1 refuses
    uint8_t progress = 0;
    int16_t opinion_count = 0;
    int16_t opinions[max_opinions] = {};
    float bill = 0;
    int16_t party_count = 0;
    int16_t party[max_party] = {};
    int32_t visitor_id = 0;  // its visitor in visitor_array, 0 none

  protected:
    const TaskTable* task_table() const override;

  private:
    void free_script();
    FoodMenuDrink* pick_drink(FoodMenu& menu, float left) const;
    // The slot's order placed; the slot ordered, or not ordered when refused.
    void place_slot_order(Firm& firm, int n, FoodMenuDish* dish, FoodMenuDrink* drink);

    ScriptStatementCompile* script = nullptr;
    DlgRes* script_texts = nullptr;
    DynArray food_orders{2, 20, 20};  // int16 food_order_array ids, in order placed
};

// "STARTING" 0 .. "LEAVING" 4, any case; -1 for other text. The state byte
// of id n is 0 for 0, else 1 << (n - 1).
int get_customer_state_id(const char* text);
uint8_t customer_state_of_id(int id);
