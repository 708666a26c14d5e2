// The script of a restaurant run by the computer: "SCRIPT\FIRM\<name>.TXT",
// a section script of 27 keywords (ratings, counts, money, shares, exterior
// upgrades, opening hours) that `apply` copies into its restaurant, the
// restaurant's franchise and its company.
#pragma once
#include <cstdint>
#include <vector>

#include "script/ScriptBase.h"

class Firm;

// What the keywords set, each held to its range as it is read.
struct AiResValues {
    int8_t firm_rating = 0;     // FIRMRAT 0..100
    int8_t food_rating = 0;     // FOODRAT 0..100
    int8_t service_rating = 0;  // SERVRAT 0..100
    int16_t price_rating = 0;   // PRICERAT 0..200
    int8_t environment_rating = 0, comfort_rating = 0, decoration_rating = 0, music_rating = 0,
           view_rating = 0;            // ENVRAT COMFRAT DECORRAT MUSICRAT VIEWRAT 0..100
    int8_t ca_value = 0;               // CA 0..100
    int8_t compen_value = 0;           // COMPEN 0..100
    int8_t satisfaction_rating = 0;    // SATISRAT 0..100
    int16_t seat_count = 0;            // SEATCO
    float satisfaction = 0;            // SATIS 0..100
    int16_t employee_count = 0;        // EMPLOCO
    float last_revenue = 0;            // LREVENUE
    float last_expense = 0;            // LEXPENSE
    int16_t customer_count = 0;        // CUSTCO
    int16_t recipe_count = 0;          // RECIPCO
    int16_t drink_count = 0;           // DRINKCO
    float average_seat_occupancy = 0;  // AVGSEATO 0..100 (per cent)
    float percour_value = 0;           // PERCOUR 0..100 (per cent)
    float average_spending = 0;        // AVGSPEND
    float average_profit = 0;          // AVGPROFI
    float opening_time = 0;            // OPENT, minutes of the day
    float closing_time = 0;            // CLOSET, minutes of the day
    bool operator==(const AiResValues&) const = default;
};

class AiResScr : public ScriptBase {
  public:
    static constexpr int name_size = 17;
    static constexpr int keyword_count = 27;
    static constexpr const char* folder = "SCRIPT\\FIRM\\";

    // The keyword's name, case ignored; a name that is none does nothing.
    // Integers and reals read as their text's leading number, 0 for none.
    void handle_section(const char* section, const char* rest, int length) override;
    // Keeps a name of at most 16 characters; a longer one leaves it empty.
    void set_name(const char* name) override;

    // Copies the values into the restaurant and books its revenue and
    // expense there, in its franchise and in its AI company; the upgrades
    // only at the restaurant's first application.
    void apply(Firm& firm) const;

    const char* get_name() const { return name; }
    const AiResValues& values() const { return value; }
    // Firm-upgrade record numbers in script order.
    const std::vector<int16_t>& get_upgrades() const { return upgrades; }
    int get_upgrade_count() const { return int(upgrades.size()); }

  private:
    char name[name_size] = {};
    AiResValues value;
    std::vector<int16_t> upgrades;
};
