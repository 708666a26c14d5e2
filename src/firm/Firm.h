// A restaurant: a building (occupier kind 3) with its company, kind, cuisine,
// price range, the site it was set up on, its opening hours, the ids of the
// game messages about it and its count of customer opinions. The rest of the
// restaurant (floors, staff, accounts, statistics) comes with its subsystem.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "city/buildings/Building.h"

class Unit;

class Firm : public Building {
  public:
    static constexpr int8_t state_closed = 2;
    // Restaurant kinds of AI companies' restaurants of one and two storeys.
    static constexpr uint8_t kind_ai_one_storey = 6, kind_ai_two_storeys = 7;
    static constexpr int name_size = 64;

    Firm() = default;
    ~Firm() override { Firm::deinit(); }

    // Sets up the restaurant on its building. A restaurant of an AI company
    // gets the default upgrades of its play kind and shows at once (no
    // fade-in); it keeps the kind it is given.
    void init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
              int16_t firm_storey_count, int16_t company_id, int8_t cuisine_code, int8_t price, uint8_t kind,
              const char* name_text, int16_t franchise, int16_t firm_template, int16_t view);
    void deinit() override;
    Firm* as_firm() override { return this; }

    // The footprint the restaurant was set up on.
    int16_t get_site_x() const { return site_x; }
    int16_t get_site_y() const { return site_y; }
    uint8_t get_site_size_x() const { return site_size_x; }
    uint8_t get_site_size_y() const { return site_size_y; }
    int8_t get_rating() const { return rating; }
    void set_franchise(int16_t franchise) { franchise_id = franchise; }

    // The kind play works with: 6 (one storey) or 7 (two) for a restaurant
    // of an AI company, else its own kind. Maps and saves keep its own.
    uint8_t get_play_kind() const;

    const char* get_name() const { return name.c_str(); }
    void set_name(const char* text) { name = text ? text : ""; }
    // The restaurant's company is an AI company.
    bool is_ai_firm() const;
    bool is_not_closed() const { return opening_state == 0 || opening_state == 3; }
    int get_opinion_count() const { return int(opinion_ids.size()); }

    // Creates the game message and keeps its id; the id.
    int add_message(int definition, const char* text);
    int get_message_count() const { return int(messages.size()); }
    // The id of the restaurant's message n (1-based), 0 outside.
    int get_message(int n) const;
    // Removes message n with its game event.
    void remove_message(int n);
    void remove_all_messages();

    // The earliest opening and latest closing hour of restaurants, in
    // minutes: "RESTATT" "EOPEN" and "LCLOSE".
    static void load_rating_constants();
    static inline float earliest_open = 0;
    static inline float latest_close = 0;

    static constexpr uint8_t kind_any = 255;
    // The restaurant kind of a kind name, case ignored: "ANY", an empty or
    // an unknown name give kind_any.
    static uint8_t get_kind_from_name(const char* name);

    int16_t name_record = 0;   // restaurant-name record, 0 when not from the table
    int16_t company = 0;       // 1 is the player's
    int16_t firm_storeys = 0;  // storeys the restaurant occupies
    uint8_t restaurant_kind = 0;
    int8_t cuisine = 0;      // 1 American, 2 French, 3 Italian
    int8_t price_range = 0;  // 0 high, 1 medium, 2 low
    int16_t franchise_id = 0;
    int16_t firm_template = 0;  // restaurant template number, 0 for none
    int16_t site_x = 0;
    int16_t site_y = 0;
    uint8_t site_size_x = 0;
    uint8_t site_size_y = 0;
    int8_t opening_state = 0;
    float opening_time = 0;  // minutes of the day
    float closing_time = 0;
    int8_t rating = 0;  // the stored overall rating

    // The customers' opinions of the restaurant, by id in `opinion_array`.
    int16_t get_opinion_id(int n) const;
    void add_opinion_id(int16_t opinion_id) { opinion_ids.push_back(opinion_id); }
    // Takes the last entry of that id out of the list.
    void remove_opinion_id(int16_t opinion_id);
    // The restaurant's staff: the units whose restaurant it is, in unit order.
    int get_staff_count() const;
    Unit* get_staff(int n) const;
    int8_t get_ca_rating() const { return ca_rating; }
    // Items of a class (and type, 0 any) over the restaurant's floors; none
    // while it has no floors.
    int count_items(int item_class, int item_type) const;
    // Takes restaurant-name record n's name as its name.
    void set_name_from_table(int16_t n);
    // Keeps the name of the restaurant's AI script (a bare file name of at
    // most 16 characters; any other is refused with a warning); the script
    // itself is read with the AI restaurants' scripts.
    void load_script(const char* script_name, int flag);
    const char* get_ai_script_name() const { return ai_script_name; }

    int8_t ca_rating = 0;  // the CA rating

  private:
    std::vector<int16_t> opinion_ids;
    char ai_script_name[17] = {};
    std::string name;
    std::vector<int16_t> messages;
};
