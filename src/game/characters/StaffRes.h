// The people the player can hire: the predefined staff of table "STAFF",
// then the hiring candidates the table generates per city, each a random
// person with attributes drawn from the game parameters of its kind.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct StaffSpeciality {
    int16_t recipe;  // recipe_res record, 0 for an empty slot
    float level;     // 0 to 100
};

struct StaffRecord {
    static constexpr int speciality_slots = 15;
    static constexpr int name_size = 32;

    int16_t number;
    int16_t kind;        // unit kind (unit_res record); 2 is a chef
    int16_t unit_id;     // the unit holding the person, 0 when not hired
    int16_t head;        // head model, 0 for a person drawn as one unique model
    int16_t model;       // body when there is a head, else the unique model
    int16_t first_name;  // unit_name_res records
    int16_t last_name;
    char name[name_size];  // shown name
    uint8_t listed;
    int8_t age;
    char gender;     // 'M' male, any other letter female
    int32_t salary;  // -1 for the player's own starting chef
    int16_t skill;
    int16_t special;  // non-zero: a special chef
    int16_t reputation;
    int16_t inst;
    StaffSpeciality specialities[speciality_slots];
    float listing_time;  // game-clock minute a candidate was listed
    uint8_t offered;
    int16_t city;  // a candidate's city-table record

    int16_t get_unit_id() const { return unit_id; }
    bool is_available() const { return unit_id == 0 && offered != 0; }
    bool can_list() const { return true; }
};

// Where the staff table finds and draws people: the character model and
// name tables. The base finds nothing and draws no one; the staff table
// uses the character tables' own (`character_people`), tests a fixed cast.
class StaffPeople {
  public:
    virtual ~StaffPeople() = default;
    // "STAFF" columns to records; 0 when none.
    virtual int find_head(const char* name);
    virtual int find_body(const char* name);
    virtual int find_unique_model(const char* name);
    virtual int find_name(const char* key);
    // A name record's shown text; "" for none.
    virtual const char* get_name_text(int name_record);
    // The story character (1 to 13) of a unique model, 0 for none.
    virtual int get_story_character(int unique_model);
    // Draws the person of a candidate whose kind and city are set: head,
    // model, name records, shown name and gender (for a chef only that of a
    // player-made combination). False when the kind has no body to draw.
    virtual bool draw_person(StaffRecord& rec);
};

class StaffRes : public ResTable {
  public:
    static constexpr int record_chars = 264;
    static constexpr int speciality_at = 99, speciality_width = 11;
    static constexpr int chef = 2, captain = 5, waiter = 7, porter = 9, receptionist = 11;
    // The kinds of candidates, in the order a refresh serves them.
    static constexpr int candidate_kinds[5] = {chef, captain, waiter, porter, receptionist};

    StaffRes();
    ~StaffRes() { deinit(); }

    int32_t get_table_count() const { return table_count; }
    int32_t get_record_count() const { return records.count(); }
    float get_last_refresh() const { return last_refresh; }
    // Record n, 1-based; a number outside the table is fatal.
    StaffRecord* get_staff_info(int32_t n) const { return records.get(n); }
    bool is_generated(int32_t n) const { return n > table_count; }
    // Keeps the first n records or appends zero-filled ones up to n.
    void set_record_count(int32_t n) {
        if (n < records.count()) records.shrink(n);
        while (records.count() < n) records.add();
    }

    // The first record with both name records; 0 when none.
    int find_by_names(int first, int last) const;
    // 0 when the pair is reserved, else 1.
    int is_name_free(int first, int last) const;
    // The record's skill in recipe class c and type t: 0 without a
    // speciality there, else from their count and average level, 0 to 100.
    float get_category_skill(const StaffRecord& rec, int c, int t) const;
    // Whether RECIPE record r is of class c and type t.
    static bool is_recipe_of(int16_t r, int c, int t);
    // The skill of n recipes of a class and type whose levels add up to
    // sum: n x "CATSFCC" + their mean x "CATSASC", 0 to 100; 0 for none.
    static float category_skill_of(int n, float sum);

    // Offers each city with a restaurant of the player the wanted number of
    // candidates of each kind and renews those listed too long. Every
    // caller forces it.
    void refresh(bool force);
    // The player's own starting chef drawn as unique model u, with main
    // recipe class r; its record number.
    int add_own_chef(int unique_model, int recipe_class, const char* name);
    // Drops the generated records and frees every person (a new game).
    void reset();

    // Null restores the game's own.
    void set_people(StaffPeople* p);
    StaffPeople& get_people() const { return *people; }

    void read_record(const TableRow& row, StaffRecord& out, int32_t n) const;

  protected:
    void load() override;
    void free_records() override;

  private:
    struct ReservedName {
        int16_t first, last;
    };

    void build_reserved_names();
    bool offers_candidates(int city_number) const;
    int count_offered(int kind, int city) const;
    void add_candidates(int kind, int city, int n);
    void withdraw_candidates(int kind, int city, int n);
    // Draws a new person into generated record n, keeping its number, kind,
    // city and offer; false (the record unchanged) when none can be drawn.
    bool renew(int32_t n);
    bool generate_staff(StaffRecord& rec);
    bool generate_chef(StaffRecord& rec);
    // The attributes of a chef drawn already; the player's own (`own`) is
    // paid nothing and keeps its special mark.
    void make_chef_attributes(StaffRecord& rec, int recipe_class, bool own);
    void make_specialities(StaffRecord& rec, int main_class, int count);
    float listing_time(float listed_minutes) const;

    int32_t table_count = 0;
    ResRecords<StaffRecord> records;
    float last_refresh = 0;
    ResRecords<ReservedName> reserved;
    StaffPeople* people;
};

extern StaffRes staff_res;
