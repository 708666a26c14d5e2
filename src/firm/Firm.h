// A restaurant: its company, city and opening hours, the ids of the game
// messages about it and its count of customer opinions. The rest of the
// restaurant (floors, staff, accounts, statistics) comes with its subsystem.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "city/Occupier.h"

class Firm : public Occupier {
  public:
    static constexpr int8_t state_closed = 2;

    Firm* as_firm() override { return this; }
    // No footprint until a restaurant stands on a building of the table.
    int8_t get_size_x() const override { return 0; }
    int8_t get_size_y() const override { return 0; }

    const char* get_name() const { return name.c_str(); }
    void set_name(const char* text) { name = text ? text : ""; }
    // The restaurant's company is an AI company.
    bool is_ai_firm() const;
    bool is_not_closed() const { return opening_state == 0 || opening_state == 3; }
    int get_opinion_count() const { return opinion_count; }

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

    int16_t name_record = 0;
    int16_t company = 0;  // 1 is the player's
    int8_t opening_state = 0;
    float opening_time = 0;  // minutes of the day
    float closing_time = 0;
    uint8_t rating = 0;
    int32_t opinion_count = 0;

  private:
    std::string name;
    std::vector<int16_t> messages;
};
