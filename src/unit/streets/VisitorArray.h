// The visitor groups of the game (1-based): each visitor's target
// restaurant (which the month step clears), its name, look, expectations,
// the customer unit it is inside a restaurant and the walker it walks as,
// and the party it goes out with.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/memory/OwnedStore.h"
#include "game/TickStep.h"
#include "unit/UnitRecords.h"

struct RandCustEntry;

// The leader (slot 0) and up to three companions who go out together.
struct VisitorParty {
    static constexpr int max_members = 4;
    // The stored party: the count, then each member's role byte and id.
    static constexpr int block_size = 27;
    // Roles.
    static constexpr uint8_t role_leader = 1, role_partner = 2, role_companion = 7;

    int32_t count = 0;
    uint8_t roles[max_members] = {};
    int32_t members[max_members] = {};  // visitor ids
    uint8_t relation = 0;

    void pack(uint8_t out[block_size]) const;
    // False for a count outside 0 to 4.
    bool unpack(const uint8_t in[block_size]);
};

// The visitor parameters of "GVISITOR" (percent chances), read once.
struct VisitorParams {
    int32_t will_go = 0;                              // "will/go": may enter any open restaurant it passes
    int32_t single_adult = 50;                        // "single/a": a residential party's leader is an adult
    int32_t friends_adult = 40, friends_senior = 30;  // "2fri/a", "2fri/s" elsewhere
    bool loaded = false;
};

// What the hours and the game parameters say of the street population.
struct VisitorHours {
    int8_t weights[24] = {};    // "GENERATE" "C0000" to "C2300"
    int16_t day_total = 0;      // their sum, kept once not 0
    float visit_interval = 60;  // "GVISITOR" "GVISINT", game minutes between visit runs
    float visit_factor = 1;     // "GENERATE" "GVISMOD"
    float pop_ratio = 1;        // "WALKER" "POPRATIO"
};

// The class index of a "LOCAL_..." or "TOURIST_..." name, case ignored; -1
// for any other text.
int get_visitor_class_id(const char* text);
// 0 for "LOCAL", 1 for "TOURIST", case ignored; -1 otherwise.
int get_visitor_origin_id(const char* text);

struct Visitor {
    static constexpr size_t max_name = 32, max_script = 260;
    // The stored record, without the party that follows it in a party.
    static constexpr int block_size = 355;
    static constexpr int party_slot_at = 324;
    static constexpr uint8_t origin_local = 0, origin_tourist = 1;
    static constexpr uint8_t chef_join_type = 6;  // a special customer who asks to join the staff

    int32_t id = 0;             // position in visitor_array, 0 while the record is empty
    int16_t customer_unit = 0;  // its customer unit inside a restaurant, 0 on the street
    int32_t walker = 0;         // its walker while walking, 0 otherwise
    int16_t city = 0;
    int16_t home_emitter = 0;     // walker emitter it belongs to
    int16_t current_emitter = 0;  // emitter whose waiting list holds it, 0 while out
    uint8_t gender = 1;           // 1 male, 2 female
    int16_t age = 30;             // 0..99
    uint8_t visitor_class = 0;    // index among the classes of its origin
    uint8_t origin = origin_local;
    uint8_t will_go = 0;         // may enter any open restaurant it passes
    uint8_t script_visitor = 0;  // made by a script; never a special customer
    uint8_t scripted = 0;
    int16_t special_id = 0;  // the special customer it plays, 0 none
    int16_t restaurant = 0;  // occupier number of the target restaurant, 0 for none
    uint8_t expectation3 = 0;
    uint8_t expectation2 = 0;      // 0..100: the quality it expects
    int16_t expectation1 = 0;      // 0..100: its budget, and the level of its look
    int16_t favourite_recipe = 0;  // RECIPE record, 0 none
    uint8_t party_member = 0;      // 1 for a companion
    uint8_t in_party = 0;
    VisitorParty party;  // held while in a party
    std::string name;
    std::string script;  // event-script file name
    UnitLook look;       // its members' own look when it names a head or a body

    bool has_script() const { return !script.empty(); }
    // Seated in a restaurant or walking: a party member that may still join
    // the others.
    static bool is_out(const Visitor& v) { return v.customer_unit || v.walker; }
    // The stored record's 355 bytes; a party member marks its party there.
    void pack(uint8_t out[block_size]) const;
    void unpack(const uint8_t in[block_size]);
    // Over 32 characters: unchanged.
    void set_name(const std::string& text);
    // Over 260 characters: unchanged; else stored and marked scripted (an
    // empty text too).
    void set_script(const std::string& text);
    // The city, the will-go draw, no party, and an age and gender (a third
    // children, a third adults).
    void init(int16_t city_id);
    // Gender as given (0: either with equal chance); the age by the child
    // and adult percentages, the rest seniors.
    void set_age_gender(int child_percent, int adult_percent, uint8_t fixed_gender = 0);
    // 1 child (under 16), 2 adult (16 to 49), 3 senior.
    int get_age_group() const;
    // A class drawn by the weights of its city's record for its origin;
    // unchanged when none is drawn.
    void choose_class();
    // Body type 2 or 6 by gender; a head and body of player-made people
    // when both are, else now and then a player-made combination of a
    // customer of its gender allowed in this game, else a head and a body
    // of the tables at the level of its budget, none the same as another
    // member's. With reset, the old look goes first.
    void choose_look(bool reset);
    // From the restaurant's menu rating and rating by one of three rules;
    // all 0 without a restaurant.
    void set_expectations(int16_t firm_id);
    // For a visitor in a party, its first member that is no companion; null
    // when alone.
    Visitor* get_leader();
    // Out of its emitter's waiting list; with form_party, a party of
    // companions from the same list. Its walker id, 0 when no walker could
    // start (everyone is back on the list then, the party undone).
    int32_t send_out(bool form_party);
    // Up to n companions from the end of the current emitter's list, each
    // sent out alone.
    void add_companions(int n);
    // Nothing in a party or without one; with keep_type6 a "CHEF_JOIN"
    // entry stays; else the entry goes back to the pool and the script name
    // is emptied.
    void drop_special(bool keep_type6 = false);
    // Bound for an open target outside a tutorial lesson, by the "GVISITOR"
    // "script" chance (the scenario's own when it has one) and while its
    // restaurant seats fewer than "script/f" special customers: a pool entry
    // with its script "<TYPE>_<n>.TXT", and the name and look of the staff
    // record the entry names. A party gets no "CHEF_JOIN".
    void choose_special();
    // Back on the emitter's waiting list; a leader unlinks its party; the
    // walker link goes.
    void return_to_emitter(int16_t emitter_id);

  private:
    bool is_player_made_look() const;
    void take_special_person(const RandCustEntry& e);
};

// Visitors by id (record number, from 1): an emptied number is the next one
// given out, so the numbers in use stay near the visitors alive.
class VisitorArray {
  public:
    static constexpr int growth = 100;

    // Null for an empty record or outside.
    Visitor* get(int n) const { return store.get(n); }
    // Record numbers, empty ones included.
    int size() const { return store.size(); }
    int get_used_count() const { return store.get_used_count(); }
    bool is_deleted(int n) const { return store.is_deleted(n); }
    // The records by number for the saved-game section: an empty number
    // holds a null pointer; a loaded record is made by add_loaded.
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    Visitor* add_loaded(int32_t* number) { return store.create(number); }
    // The new visitor group's id: the most recently emptied number, else the
    // next one.
    int add_visitor() {
        int32_t n = 0;
        Visitor* v = store.create(&n);
        v->id = n;
        return n;
    }
    // A new visitor of the city, initialised; its id.
    int add_visitor(int16_t city_id) {
        const int id = add_visitor();
        get(id)->init(city_id);
        return id;
    }
    // "GVISITOR" "will/go", "single/a", "2fri/a", "2fri/s" on first use;
    // a missing key keeps its default.
    const VisitorParams& get_params();
    // Destroys the visitor and empties its record for a later addition; its
    // city's list no longer names it.
    void remove_visitor(int n);
    // A visitor without a walker goes home: its special customer dropped,
    // back at its home emitter, or removed when that emitter is gone.
    void send_home(int32_t visitor_id);
    void clear_restaurant_links() {
        for (int n = 1; n <= size(); ++n)
            if (Visitor* v = get(n)) v->restaurant = 0;
    }
    // The hourly weights and the interval, factor and ratio; a missing key
    // keeps its default.
    void load_params();
    // The sum of the hourly weights, computed while it is 0.
    int16_t get_day_total();
    // The leader of a new group for the restaurant (0: none): type 0 single,
    // 1 couple, 2 to 4 that many; -1 any of them; 0 above 4.
    int32_t create_group(int16_t city_id, int type, int16_t restaurant);
    // A lone visitor made by an event script for the restaurant: origin,
    // class, age, gender, name and script (their limits hold), marked a
    // script visitor. Look type 1 takes unique model a; 2, 5, 6 and 9 are
    // the body type with head a and body b. Those five also take c as the
    // look's last field and send the visitor on its way; any other look
    // type leaves the look and the visitor at home. Its id.
    int32_t add_script_visitor(int16_t city_id, uint8_t origin, uint8_t visitor_class, int16_t age,
                               uint8_t gender, const std::string& name, const std::string& script,
                               int16_t restaurant, int16_t look_type, int16_t a, int16_t b, int16_t c);
    // Keeps each populated city's walkers near the hour's share of its
    // people: sends parties out of the emitters or calls walkers back.
    void control_population(int hour);
    // New groups heading for the player's restaurants by their demand.
    void generate_visits(int hour);
    // Every visitor removed, the last record first.
    void clear() {
        store.clear();
        params.loaded = false;
        population_stamp = 0;
        visit_stamp = -1;
    }
    // One frame's step: the timers below. No restaurant visits while a
    // front-end screen (title menu, sandbox set-up, credits, demo) is up.
    void process(bool front_end_shown = false) {
        process_step.mark();
        run_timers(front_end_shown);
    }
    // Population control at most once in "GVISINTR" game minutes (read
    // again whenever the game parameters change), then restaurant visits at
    // most once in "GVISINT".
    void run_timers(bool front_end_shown = false);
    TickStep process_step;
    VisitorHours hours;
    float population_stamp = 0;  // the clock's minute of the last run
    float visit_stamp = -1;      // -1 until the first call

  private:
    OwnedStore<Visitor> store{"visitora", growth};
    struct {
        uint32_t generation = 0;  // game_play_res's when read; 0 never
        float minutes = 10;
    } population_interval;
    VisitorParams params;
};

extern VisitorArray visitor_array;
