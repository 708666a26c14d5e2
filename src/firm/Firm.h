// A restaurant: a building (occupier kind 3) with its fixed record (company,
// storeys, kind, cuisine, price range, name, site, opening hours, ratings,
// money and statistics: `FirmBlock`) and its eight id lists (floors, people,
// rooms, active and finished food orders, opinions, food lift, messages).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "city/buildings/Building.h"
#include "firm/FirmBlock.h"
#include "firm/FirmFile.h"
#include "firm/money/MoneyBook.h"

class Floor;
class FoodMenu;
class FoodOrder;
class AiResScr;
class Unit;
struct Franchise;
struct FirmUpgradeRecord;

class Firm : public Building {
  public:
    // Closing states.
    static constexpr int32_t state_open = 0, state_closing = 1, state_closed = 2, state_opening = 3;
    // Restaurant kinds of AI companies' restaurants of one and two storeys.
    static constexpr uint8_t kind_ai_one_storey = 6, kind_ai_two_storeys = 7;
    static constexpr int name_size = 64;
    static constexpr uint8_t light_unset = 255;

    Firm();
    ~Firm() override { Firm::deinit(); }

    // Sets up the restaurant on its building. A restaurant of an AI company
    // gets the default upgrades of its play kind and shows at once (no
    // fade-in); it keeps the kind it is given.
    void init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
              int16_t firm_storey_count, int16_t company_id, int8_t cuisine_code, int8_t price, uint8_t kind,
              const char* name_text, int16_t franchise, int16_t firm_template, int16_t view);
    void deinit() override;
    Firm* as_firm() override { return this; }
    // The saved record (FirmSave.cpp): the building's, the block, the eight
    // lists and, with a script, its name; a load reads the script again
    // without applying it.
    static constexpr int list_count = 8;
    static constexpr int list_growth[list_count] = {2, 31, 20, 40, 20, 32, 1, 20};
    int save_to(File& file) override;
    int load_from(File& file) override;

    FirmBlock& block() { return record; }
    const FirmBlock& block() const { return record; }
    // The record's bytes, which the money book keeps its accounts,
    // histories, sums and asset entries in (at the record's offsets).
    uint8_t* money_bytes() { return record.data(); }
    MoneyBook& money() { return money_book; }
    const MoneyBook& money() const { return money_book; }

    // Identity.
    int16_t get_group_id() const { return record.get<int16_t>(FirmBlock::group_id); }
    int16_t get_firm_storeys() const { return record.get<int16_t>(FirmBlock::firm_storeys); }
    uint8_t get_restaurant_kind() const { return record.get<uint8_t>(FirmBlock::restaurant_kind); }
    // 1 American, 2 French, 3 Italian.
    uint8_t get_cuisine() const { return record.get<uint8_t>(FirmBlock::cuisine); }
    // 0 high, 1 medium, 2 low.
    uint8_t get_price_range() const { return record.get<uint8_t>(FirmBlock::price_range); }
    // Restaurant template number, 0 for none.
    int16_t get_firm_template() const { return record.get<int16_t>(FirmBlock::firm_template); }
    // The restaurant-name record the name came from, 0 when not from the table.
    int16_t get_name_record() const { return record.get<int16_t>(FirmBlock::name_record); }
    void set_name_record(int16_t n) { record.set(FirmBlock::name_record, n); }
    // The kind play works with: 6 (one storey) or 7 (two) for a restaurant
    // of an AI company, else its own kind. Maps and saves keep its own.
    uint8_t get_play_kind() const;
    // The restaurant's company is an AI company.
    bool is_ai_firm() const;

    // Never null; empty when it has no name.
    const char* get_name() const { return reinterpret_cast<const char*>(record.data() + FirmBlock::name); }
    // Takes at most 64 characters; the name is then not the table's.
    void set_name(const char* text);
    // Takes restaurant-name record n's name as its name.
    void set_name_from_table(int16_t n);
    // The name of the road on the side the restaurant faces; empty for none.
    const char* get_street_name() const;

    // The footprint the restaurant was set up on.
    int16_t get_site_x() const { return record.get<int16_t>(FirmBlock::site_x); }
    int16_t get_site_y() const { return record.get<int16_t>(FirmBlock::site_y); }
    uint8_t get_site_size_x() const { return record.get<uint8_t>(FirmBlock::site_size_x); }
    uint8_t get_site_size_y() const { return record.get<uint8_t>(FirmBlock::site_size_y); }
    void set_site(int16_t x, int16_t y, uint8_t size_x, uint8_t size_y);

    // The franchise, null for none or one that is gone.
    Franchise* get_franchise() const;
    int16_t get_franchise_id() const { return record.get<int16_t>(FirmBlock::franchise_id); }
    bool is_franchised() const { return get_franchise() != nullptr; }
    // Leaves its franchise, then joins that one (0 only leaves).
    void set_franchise(int16_t franchise);

    // Ratings.
    int8_t get_rating() const { return record.get<int8_t>(FirmBlock::rating); }
    void set_rating(int8_t value) { record.set(FirmBlock::rating, value); }
    int8_t get_ca_rating() const { return record.get<int8_t>(FirmBlock::ca_rating); }
    void set_ca_rating(int8_t value) { record.set(FirmBlock::ca_rating, value); }
    float get_satisfaction() const { return record.get<float>(FirmBlock::satisfaction); }
    void set_satisfaction(float value) { record.set(FirmBlock::satisfaction, value); }
    int16_t get_satisfaction_level() const { return record.get<int16_t>(FirmBlock::satisfaction_level); }
    void set_satisfaction_level(int16_t level) { record.set(FirmBlock::satisfaction_level, level); }
    int16_t get_seat_count() const { return record.get<int16_t>(FirmBlock::seat_count); }
    void set_seat_count(int16_t count) { record.set(FirmBlock::seat_count, count); }
    int16_t get_employee_count() const { return record.get<int16_t>(FirmBlock::employee_count); }
    void set_employee_count(int16_t count) { record.set(FirmBlock::employee_count, count); }

    // Monthly budgets; a franchise member's are its franchise's.
    float get_training_budget() const;
    float get_advertising_budget() const;
    void set_training_budget(float value) { record.set(FirmBlock::training_budget, value); }
    void set_advertising_budget(float value) { record.set(FirmBlock::advertising_budget, value); }

    // Opening hours and states. Open state 1 open, 0 shut down, -1 never
    // opened; closing state one of state_open .. state_opening.
    // 1 the restaurant takes a share of the customers, 0 not; no figure
    // reads it.
    uint8_t get_customer_share() const { return record.get<uint8_t>(FirmBlock::customer_share); }
    void set_customer_share(uint8_t v) { record.set(FirmBlock::customer_share, v); }
    int8_t get_open_state() const { return record.get<int8_t>(FirmBlock::open_state); }
    // The day number of the first opening.
    int32_t get_opening_date() const { return record.get<int32_t>(FirmBlock::opening_date); }
    // The first opening (from -1 to 1) is the opening date.
    void set_open_state(int8_t state);
    int32_t get_closing_state() const { return record.get<int32_t>(FirmBlock::closing_state); }
    int32_t get_int_value() const { return get_closing_state(); }
    void set_closing_state(int32_t state) { record.set(FirmBlock::closing_state, state); }
    bool is_closed() const {
        return get_closing_state() == state_closing || get_closing_state() == state_closed;
    }
    bool is_not_closed() const {
        return get_closing_state() == state_open || get_closing_state() == state_opening;
    }
    // Minutes of the day in force.
    float get_opening_time() const { return get_time(0); }
    float get_closing_time() const { return get_time(1); }
    float get_last_order_time() const { return get_time(2); }
    // Both the times in force and the chosen ones; the late window starts at
    // the last order.
    void set_times(float opening, float closing, float last_order);
    uint8_t get_light_state() const { return record.get<uint8_t>(FirmBlock::light_state); }
    float get_light_level() const { return record.get<float>(FirmBlock::light_level); }
    int16_t get_entrance_road() const { return record.get<int16_t>(FirmBlock::entrance_road); }
    // Lane 1 or 2 of the entrance road, -1 unset.
    int16_t get_entrance_lane(int n) const;
    // The entrance road: the road on the cell in front of the middle of the
    // side the restaurant faces (0 for none); its lanes: the two walker
    // paths of that road's piece, crossings left out, whose middles lie
    // nearest to the middle of that side (0-based in the piece, -1 unset).
    void set_up_entrance();

    // Storeys: floor n of the list is storey n, so the lowest is 1.
    int get_floor_count() const { return int(floor_ids.size()); }
    int16_t get_floor_id(int n) const { return entry(floor_ids, n); }
    // Null outside 1 .. the floor count.
    Floor* get_floor(int n) const;
    int get_first_storey() const { return 1; }
    // The floor off the storey list (staff out of sight): storey 0 with the
    // first floor's size, made on first use; null while there is no floor.
    Floor* get_extra_floor();
    // Furnishes the storeys from template n of `firm_file_array`, without
    // charge: its rooms and items where the floor takes them (one warning
    // names the file with the lines left out) and its start spots. Nothing
    // when the template cannot be read.
    void apply_firm_file(int n);
    // Where a new unit of the type starts: the template's spot; for chefs
    // (2) and kitchen porters (9) a free spot in the first kitchen from the
    // first storey up; else a free spot of the first storey. The floor's id
    // and the room there (0 none) with the cell; false, the outputs
    // untouched, when there is no floor or no free spot.
    bool find_unit_location(int unit_type, int16_t& x, int16_t& y, int16_t& floor, int16_t& room) const;

    // Links. Each list holds an id once; removing an unlisted id does nothing.
    int get_room_count() const { return int(room_ids.size()); }
    int16_t get_room_id(int n) const { return entry(room_ids, n); }
    void add_room_id(int16_t room_id) { add_once(room_ids, room_id); }
    void remove_room_id(int16_t room_id) { remove_from(room_ids, room_id); }
    // The restaurant's people (staff and customers), by unit number.
    int get_staff_count() const { return int(staff_ids.size()); }
    Unit* get_staff(int n) const;
    void add_staff_id(int16_t unit_id) { add_once(staff_ids, unit_id); }
    void remove_staff_id(int16_t unit_id) { remove_from(staff_ids, unit_id); }
    // The customers' opinions, by id in `opinion_array`; each one added
    // also counts for the month.
    int get_opinion_count() const { return int(opinion_ids.size()); }
    int16_t get_opinion_id(int n) const { return entry(opinion_ids, n); }
    void add_opinion_id(int16_t opinion_id);
    void remove_opinion_id(int16_t opinion_id) { remove_from(opinion_ids, opinion_id); }
    int16_t get_month_opinion_count() const { return record.get<int16_t>(FirmBlock::month_opinions); }
    // Food orders being served and those finished today.
    int get_food_order_count() const { return int(active_order_ids.size()); }
    int16_t get_food_order_id(int n) const { return entry(active_order_ids, n); }
    int get_finished_order_count() const { return int(finished_order_ids.size()); }
    int16_t get_finished_order_id(int n) const { return entry(finished_order_ids, n); }
    void add_food_order(int16_t order_id) { add_once(active_order_ids, order_id); }
    // Moves an active order to the finished ones; nothing for another id.
    void finish_food_order(int16_t order_id);
    // The food lift: at most one.
    int16_t get_food_lift_id() const { return entry(food_lift_ids, 1); }
    void add_food_lift_id(int16_t lift_id);
    void remove_food_lift_id(int16_t lift_id) { remove_from(food_lift_ids, lift_id); }
    // The entrance door's item id, 0 for none.
    int32_t get_door() const { return record.get<int32_t>(FirmBlock::door_id); }
    void set_door(int32_t item_id) { record.set(FirmBlock::door_id, item_id); }
    int16_t get_dirty_dish_count() const { return record.get<int16_t>(FirmBlock::dirty_dishes); }
    void change_dirty_dish_count(int16_t delta);

    // Menu and orders (FirmMenu.cpp).
    int16_t get_food_menu_id() const { return record.get<int16_t>(FirmBlock::food_menu_id); }
    // Null when it has none.
    FoodMenu* get_food_menu() const;
    // Active order n (1-based), null outside or when gone.
    FoodOrder* get_food_order(int n) const;
    // The menu's price level 0 to 200: the mean over the dishes whose recipe
    // exists of sale price / standard price x "RESTATT" "PRICERAT" (a dish
    // without a standard price adds nothing), with its history (as half)
    // and the franchise's and company's means, then the overall rating. An
    // AI restaurant keeps its own.
    void update_menu_rating();
    int16_t get_price_rating() const { return record.get<int16_t>(FirmBlock::price_rating); }
    // A finished slot of the restaurant's order: a dish rated 0 to 100 goes
    // to the dish and the city's recipe statistics, a drink to the drink;
    // an order whose link the menu cleared books nothing.
    void record_serving(int16_t order_id, int16_t rating);
    // The cost of the order a chef takes: the recipe's ingredients or the
    // drink; nothing for a recipe or beverage that is gone.
    void add_order_cost(int16_t order_id);
    // Expense accounts 1 and 2 on the restaurant, its franchise and the
    // player's company.
    void add_cooking_cost(float amount);
    void add_drink_cost(float amount);

  private:
    // The orders of the list deleted and the list emptied.
    void delete_orders(std::vector<int16_t>& list);
    // The menu, the active and the finished orders deleted.
    void delete_menu_and_orders();

  public:
    // Creates the game message and keeps its id; the id.
    int add_message(int definition, const char* text);
    int get_message_count() const { return int(message_ids.size()); }
    // The id of the restaurant's message n (1-based), 0 outside.
    int get_message(int n) const { return entry(message_ids, n); }
    bool has_new_message() const { return record.get<uint8_t>(FirmBlock::new_message) != 0; }
    void clear_new_message() { record.set<uint8_t>(FirmBlock::new_message, 0); }
    // Called after a message was added or removed (the message reader sets
    // it to rebuild its lists); null for none.
    static inline void (*messages_changed)() = nullptr;
    // Removes message n with its game event.
    void remove_message(int n);
    void remove_all_messages();

    // Items of a class (and type, 0 any) over the restaurant's floors; none
    // while it has no floors.
    int count_items(int item_class, int item_type) const;
    // Grade 1 to 3 by the footprint's area: under 12 cells 1 (3 x 3), under
    // 16 cells 2 (3 x 4, 4 x 3), else 3 (4 x 4).
    int get_grade() const;
    // Whether it may take one more unit of the type: the units of that type
    // among its people stay below the unit table's limit for its grade.
    bool has_room_for_staff(int16_t unit_type) const;

    // Where the template lets a new unit of the type start: its storey and
    // floor cell; false when the template gives none.
    bool get_start_location(int unit_type, int16_t& storey, int16_t& x, int16_t& y) const;
    // Keeps the first start spot per unit type of the template's lines.
    void set_start_locations(const FirmFile& file);
    // Reads the start spots from its template again (after a load); none
    // when it has no template or the file is gone.
    void read_start_locations();
    // Reads the restaurant's AI script "SCRIPT\FIRM\<name>.TXT" in place of
    // the one it had and, with the flag, applies it. The name is a bare file
    // name of at most 16 characters; any other is refused with a warning and
    // leaves no script.
    void load_script(const char* script_name, int flag);
    const char* get_ai_script_name() const { return ai_script_name; }
    // Null without a script.
    AiResScr* get_ai_script() const { return ai_script; }
    // Set by the first application of its AI script.
    bool is_script_applied() const { return record.get<uint8_t>(FirmBlock::script_applied) != 0; }
    void set_script_applied(bool flag) { record.set<uint8_t>(FirmBlock::script_applied, flag ? 1 : 0); }

    // The game parameters restaurants work with, read once with the game's.
    struct RatingConstants {
        static constexpr int level_count = 10;
        float food, service, environment, franchise_consistency;
        float five_star;  // -1 when the parameter is missing
        float decoration, comfort, music, view;
        float view_attraction, view_upgrades;
        float earliest_open, latest_close;  // minutes of the day
        float price_rating, drink_cost;
        float min_daily_demand, alcohol_licence, maintenance, max_training, max_advertising;
        float light_open, light_closed;
        int16_t min_score;
        int16_t level_points[level_count], ca_bonus[level_count];
        float demand_bonus[level_count];
    };
    static inline RatingConstants rating_constants{};
    static void load_rating_constants();
    // Points needed at a satisfaction level (0 to 9), 0 for another.
    static int16_t get_level_points(int level);

    static constexpr uint8_t kind_any = 255;
    // The restaurant kind of a kind name, case ignored: "ANY", an empty or
    // an unknown name give kind_any.
    static uint8_t get_kind_from_name(const char* name);
    // Cuisine ("AMERICAN_" 1, "FRENCH_" 2, "ITALIAN_" 3) and price range
    // ("HIGH_PRICE" 0, "MEDIUM_PRICE" 1, "LOW_PRICE" 2) of a class name, case
    // ignored; a part the name lacks gives 1.
    static void get_price_class_from_name(const char* name, uint8_t& cuisine, uint8_t& price_range);

    // --- Opening hours, the state step, processing modes and light (FirmHours.cpp) ---
    static constexpr int8_t mode_watched = 1, mode_background = 2;
    // Game minutes out of view before the background mode.
    static constexpr int32_t background_after = 5;
    static constexpr float light_step = 0.05f;
    // Inside the opening hours and before the late window, while open.
    bool admits_guests() const;
    bool is_open_for_customers() const { return get_closing_state() == state_open && admits_guests(); }
    // Open for business but past the last orders, or past closing time.
    bool is_past_last_order() const;
    bool is_past_closing_time() const;
    // Hours a day from opening to closing, across midnight.
    float get_open_hours() const;
    // One business step: the closing state, the processing mode, the light
    // and an occupancy sample.
    void process_state();
    // One frame of each of the restaurant's people, then the ones marked
    // for deletion leave (FirmSteps.cpp).
    void process_units();
    void set_in_view(bool flag);
    bool is_in_view() const { return record.get<uint8_t>(FirmBlock::in_view) != 0; }
    int8_t get_process_mode() const { return record.get<int8_t>(FirmBlock::process_mode); }
    // Staff processed a frame in the background mode.
    int16_t get_units_per_pass() const { return record.get<int16_t>(FirmBlock::units_per_pass); }
    // Stores the level and gives it to the floor and room lights.
    void set_light_level(float level);
    // Customers among the restaurant's people; those seated.
    int count_customers() const;
    int count_seated_customers() const;
    // The restaurant's people who are not customers.
    int count_staff() const;

    // --- Ratings, satisfaction, demand and occupancy (FirmRatings.cpp) ---
    // Stars 0..5 in half steps: mode 0 this month, 1 last month.
    float get_stars(int mode) const;
    int8_t get_environment_rating() const { return record.get<int8_t>(FirmBlock::environment_rating); }
    int8_t get_comfort_rating() const { return record.get<int8_t>(FirmBlock::comfort_rating); }
    int8_t get_decoration_rating() const { return record.get<int8_t>(FirmBlock::decoration_rating); }
    int8_t get_music_rating() const { return record.get<int8_t>(FirmBlock::music_rating); }
    int8_t get_view_rating() const { return record.get<int8_t>(FirmBlock::view_rating); }
    // The view rating with upgrades of this price-share sum: the view value
    // and the sum's share of a third of the kind's sum, weighted, 0..100.
    int8_t rate_view(float share_sum) const;
    float get_food_rating() const { return record.get<float>(FirmBlock::food_rating); }
    float get_service_rating() const { return record.get<float>(FirmBlock::service_rating); }
    float get_complaint_level() const { return record.get<float>(FirmBlock::complaint_level); }
    float get_satisfaction_rating() const { return record.get<float>(FirmBlock::satisfaction_rating); }
    uint8_t get_star_byte() const { return record.get<uint8_t>(FirmBlock::stars); }
    int16_t get_scenario_counter() const { return record.get<int16_t>(FirmBlock::scenario_counter); }
    // Decoration, comfort, music and view, their weighted environment, then
    // the overall rating.
    void update_environment_rating();
    // The month's service and food means and the complaint level.
    void update_service_rating();
    // Food, service, environment and franchise consistency weighted, less
    // the price and complaint penalties; 0..100.
    void update_overall_rating();
    int16_t get_satisfaction_points() const { return record.get<int16_t>(FirmBlock::satisfaction_points); }
    int16_t get_points_for_next_level() const { return get_level_points(get_satisfaction_level()); }
    bool is_max_satisfaction_level() const { return get_satisfaction_level() > 9; }
    bool can_raise_satisfaction_level() const;
    // Every level the points reach: its bonuses, its points paid, one up.
    void raise_satisfaction_level();
    float get_demand() const;
    float get_demand_value() const { return record.get<float>(FirmBlock::demand_value); }
    float get_demand_extra() const { return record.get<float>(FirmBlock::demand_extra); }
    // Visits owed by the street's demand, in parties (the visitor generator's).
    float get_visit_accumulator() const { return record.get<float>(FirmBlock::visit_accumulator); }
    void set_visit_accumulator(float parties) { record.set(FirmBlock::visit_accumulator, parties); }
    // Seats taken, 0..1.
    float get_occupancy() const;
    // A customer leaving: counted, its score averaged, its food and service
    // scores summed for the month, a satisfaction point for a good score.
    void add_customer_score(float score, float food_score, float service_score);
    // A walker for the visitor leaving at the entrance door (its world
    // centre, heading out of the restaurant) on the return road, else the
    // entrance road (FirmGuests.cpp); its id, 0 refused or without a door.
    int32_t release_party(int32_t visitor_id, int16_t return_road);
    // The world position of the entrance door's centre; false without a door.
    bool get_door_position(float& x, float& y) const;
    // A party turned in at the door: counted while the restaurant has a door.
    void add_arriving_party();
    int16_t get_arriving_parties() const { return record.get<int16_t>(FirmBlock::arriving_parties); }
    float get_accumulator(int n) const {
        return n >= 0 && n < int(FirmBlock::accumulator_count)
                   ? record.get<float>(FirmBlock::accumulators + 4 * size_t(n))
                   : 0.0f;
    }
    int32_t get_occupancy_samples() const { return record.get<int32_t>(FirmBlock::occupancy_samples); }

    // The fields a computer restaurant's script sets, with their histories.
    void set_ai_rating(float rating);
    void set_ai_food_rating(float value);
    void set_ai_service_rating(float value);
    void set_ai_price_rating(float value);
    void set_ai_environment(float environment, float comfort, float decoration, float music, float view);
    void set_ai_ca_rating(float value);
    void set_ai_complaint_level(float value);
    void set_ai_satisfaction(float rating, float satisfaction);
    void set_ai_seat_count(float seats);
    void set_ai_employee_count(float employees);
    void set_ai_counts(float customers, float dishes, float drinks);
    // Shares 0..1 from percent.
    void set_ai_occupancy(float percent);
    void set_ai_dish_share(float percent);
    void set_ai_spending(float average_spending, float average_profit, float customers_per_seat);

    // --- Money of the restaurant (FirmBooks.cpp) ---
    // A day-to-day amount on the restaurant, its franchise and, for the
    // player's, the company: account 0 as income, another as expense.
    void book_on_all(int account, float amount);
    // A customer's payment, with the set menu 1 or 2 it bought (0 none).
    void add_sale(float amount, int menu_set);
    bool has_drinks_licence() const { return record.get<uint8_t>(FirmBlock::drinks_licence) != 0; }
    void buy_drinks_licence();
    float get_salary_total() const;
    float get_upkeep_cost() const;
    float get_monthly_cost_estimate() const;
    float get_last_month_income() const { return money_book.get_last_month_sum(0); }
    float get_last_month_profit() const { return money_book.get_profit(-1); }

    // --- Day, month and year steps (FirmSteps.cpp) ---
    void process_new_day(int days);
    void process_new_month();
    void process_new_year() { money_book.close_year(); }
    // Daily customers from the city's demand: at the start and each month.
    void update_demand_value();

  private:
    // FirmHours.cpp
    int32_t next_closing_state() const;
    void update_process_mode();
    void step_light();
    void sample_occupancy();
    void send_script_customers_away();
    // FirmSteps.cpp: of the listed units, the staff a frame processes.
    std::vector<int16_t> staff_of_frame(const std::vector<int16_t>& ids);
    // FirmRatings.cpp
    int8_t compute_view_rating() const;
    // The table record of upgrade n, null when it is gone or unknown.
    const FirmUpgradeRecord* get_upgrade_record(int n) const;
    void set_accumulator(int n, float v) { record.set(FirmBlock::accumulators + 4 * size_t(n), v); }
    void add_accumulator(int n, float v) { set_accumulator(n, get_accumulator(n) + v); }
    // FirmBooks.cpp
    void count_set_sale(int menu_set);
    // FirmSteps.cpp
    void delete_finished_orders() { delete_orders(finished_order_ids); }
    void book_month_costs();
    void store_month_figures();

    float get_time(int n) const { return record.get<float>(FirmBlock::times + 4 * size_t(n)); }
    void set_time(int n, float t) { record.set(FirmBlock::times + 4 * size_t(n), t); }
    static int16_t entry(const std::vector<int16_t>& list, int n) {
        return n >= 1 && n <= int(list.size()) ? list[size_t(n) - 1] : 0;
    }
    static void add_once(std::vector<int16_t>& list, int16_t id);
    // FirmFloors.cpp
    // One floor per restaurant storey, 16 cells per footprint cell in the
    // building's own axes.
    void create_floors();
    // The entrance door of its kind, centred on row 0 of storey 1.
    void add_default_door();
    void delete_floors();
    void delete_food_lift();
    // Over the items of its storeys: the means of the ITEM records' nonzero
    // decoration, comfort and music ratings (0 without), the seats (class 2,
    // types 4, 5 and 7) and the monthly upkeep (price x upkeep percent).
    void compute_item_ratings(int8_t& decoration, int8_t& comfort, int8_t& music) const;
    int count_seats() const;
    float get_item_upkeep() const;
    void delete_ai_script();
    static void remove_from(std::vector<int16_t>& list, int16_t id);

    // List n (0 to 7) in the saved order.
    std::vector<int16_t>& saved_list(int n);

    FirmBlock record;
    MoneyBook money_book{firm_money_layout, record.data()};
    std::vector<int16_t> floor_ids, staff_ids, room_ids, active_order_ids, finished_order_ids, opinion_ids,
        food_lift_ids, message_ids;
    char ai_script_name[17] = {};
    AiResScr* ai_script = nullptr;
    // Run-time start spots by unit type, storey 0 for none.
    struct StartSpot {
        int16_t storey, x, y;
    };
    StartSpot start_spots[FirmFile::max_unit_type + 1] = {};
};

// True when the two inclusive cell rectangles overlap (touching edges do).
constexpr bool rects_overlap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
    return ax1 <= bx2 && bx1 <= ax2 && ay1 <= by2 && by1 <= ay2;
}
// Money to the nearest cent (`Misc::round_decimals`: halves towards zero).
float round_cents(float value);
