// The cooking contest of a place: its definition script's name (empty: the
// place holds no contest), its state and stage, the round values, the score
// table of the entrants and the lists of the player's competitors and the
// round's chosen ingredients. The play itself comes with the contest screens.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "interior/IdList.h"

class CookContDef;
class Place;
class UnitChef;

// A script file name of SCRIPT\RPG\: a name that does not start with the
// folder gets it in front. False (out emptied) for a name that would leave
// the folder (a drive, "..", a leading "\") or not fit `size` - 1
// characters; an empty name gives an empty path.
bool rpg_script_path(char* out, int size, const char* name);

class CookCont {
  public:
    static constexpr int script_name_size = 261;
    static constexpr int max_rounds = 5;
    // The saved record (the score table and the lists follow it).
    static constexpr int block_size = 310;
    static constexpr int def_at = 261, place_id_at = 265, state_at = 267, chosen_recipe_at = 268,
                         selected_entrant_at = 270, followed_unit_at = 272, step_at = 274, round_at = 276,
                         bonus_at = 277, round_recipes_at = 279, step_time_at = 289, waiting_at = 293,
                         done_at = 294, contestant_at = 295, closing_step_at = 297, stage_at = 298,
                         images_at = 302;
    static_assert(images_at + 8 == block_size);

    // The state (offset 267): set up, hall introduction, hall ready, started.
    static constexpr uint8_t state_none = 0, state_set_up = 1, state_ready = 4, state_started = 5;
    // The stage of a round (offset 298).
    static constexpr int32_t stage_choosing = 2, stage_cooking = 3, stage_judged = 4, stage_over = 5;

    // One row of the entrant table: the team (-1 the player's, else the
    // rival team's index from 0) and its points of each round.
    struct Entrant {
        int8_t team = 0;
        std::vector<int32_t> points;
        int32_t total() const;
    };

    CookCont() = default;
    ~CookCont();
    CookCont(const CookCont&) = delete;
    CookCont& operator=(const CookCont&) = delete;

    const char* get_script_name() const { return script_name; }
    // Sets the contest up again for the definition script: the definition
    // is dropped, the score table and both lists emptied, every value but
    // the place id cleared; the state becomes 1 with a name, 0 without.
    // The name is kept as given, a bare name or one holding the folder;
    // `get_def` opens it in SCRIPT\RPG\. A name that would leave the folder
    // is refused with a message and leaves no contest. Null empties it.
    void set_script_name(const char* name);
    // The definition, read from the script on first use; null without a
    // name or when the file cannot be read (then tried again next time).
    const CookContDef* get_def();
    // True when the definition is the final ("FINAL" of the contest names).
    bool is_final();

    // The floor id of the contest's place, and that place.
    void set_place_id(int16_t floor_id) { place_id = floor_id; }
    int16_t get_place_id() const { return place_id; }
    Place* get_place() const;

    uint8_t get_state() const { return state; }
    int32_t get_stage() const { return stage; }
    // While the player's team cooks.
    bool is_playing() const { return stage == stage_cooking; }
    // One step of the contest while the place view shows its place: the
    // hall's introduction before the start, then the rounds and the closing.
    void process();

    // The contest persons: the avatars on the hall floor but the place's
    // own player unit, in the floor's order (the player's team, then the
    // rivals by team and member, as the contest made them). Person k has
    // the k-th item of each point kind ("CCSTATION", "CCPOINT2",
    // "CCPOINT3", "CCPRESENT") on the hall floor in item-id order: its use
    // cell and direction. Without one: the hall's centre cell and -1.
    void get_station_point(int16_t unit_id, int16_t& x, int16_t& y, int& direction) const;
    void get_second_point(int16_t unit_id, int16_t& x, int16_t& y) const;
    void get_third_point(int16_t unit_id, int16_t& x, int16_t& y) const;
    void get_presentation_point(int16_t unit_id, int16_t& x, int16_t& y, int& direction) const;
    // The free item of the type on the hall floor (not in use, no users)
    // nearest the person's station (the first of equals, last listed
    // first); 0 for none.
    int32_t get_work_item(int16_t unit_id, int16_t item_type) const;
    // The RECIPE record a rival member cooks this round; 0 for none.
    int16_t get_entry_recipe(int8_t team, int16_t member);
    // The round's recipe, which the player's team cooks.
    int16_t get_contest_recipe() const { return chosen_recipe; }
    int16_t get_current_contestant() const { return current_contestant; }
    bool is_waiting() const { return waiting != 0; }
    bool is_done() const { return done != 0; }
    void set_done() { done = 1; }
    // The team of the entrant table's last row; 0 for an empty table.
    int8_t get_last_entry_team() const { return entrants.empty() ? 0 : entrants.back().team; }

    // The player's team: unit ids of its chefs, entries from 1.
    int get_competitor_count() const { return competitors.size(); }
    int16_t get_competitor(int n) const { return competitors.get(n); }
    void add_competitor(int16_t unit_id) { competitors.add(unit_id); }
    void remove_competitor(int n) { competitors.remove_at(n); }
    int get_chosen_ingredient_count() const { return chosen_ingredients.size(); }

    const std::vector<Entrant>& get_entrants() const { return entrants; }
    // The score table as a saved game gives it.
    void set_entrants(std::vector<Entrant> rows) { entrants = std::move(rows); }
    // The two lists, for their array dumps in saved games.
    IdList<int16_t>& get_competitor_list() { return competitors; }
    const IdList<int16_t>& get_competitor_list() const { return competitors; }
    IdList<int16_t>& get_chosen_ingredient_list() { return chosen_ingredients; }
    const IdList<int16_t>& get_chosen_ingredient_list() const { return chosen_ingredients; }
    // A row for the team with `rounds` points of 0.
    void add_entrant(int8_t team, int rounds);
    void set_points(int row, int round, int32_t points);

    // The 310 bytes; the definition and image slots are written 0.
    void pack(uint8_t* out) const;
    // Reads the bytes; the definition is dropped and read again on use.
    void unpack(const uint8_t* in);

    char script_name[script_name_size] = {};
    int16_t chosen_recipe = 0;
    int16_t selected_entrant = 0;
    int16_t followed_unit = 0;
    int16_t step = 0;
    int8_t round = 0;
    int16_t score = 0;  // the round's bonus points, added to the player's
    int16_t round_recipes[max_rounds] = {};
    int32_t step_time = 0;
    uint8_t waiting = 0;
    uint8_t done = 0;
    int16_t current_contestant = 0;
    uint8_t closing_step = 0;
    int32_t stage = 0;  // of the round being played

    // ---- Registration and the start (CookContSetup.cpp).
    // The hall's camera introduction runs (2), then has run (3); the hall is
    // ready once the camera rests (4).
    static constexpr uint8_t state_intro = 2, state_intro_over = 3;
    // A team holds at most this many chefs, whatever the definition says.
    static constexpr int max_team_size = 3;
    // What `check_chef` answers.
    static constexpr int chef_team_full = 0, chef_fits = 1, chef_unfit = 2;
    // The account the fee and the prizes are booked on.
    static constexpr int contest_account = 10;
    // The contest step of a person standing at its station.
    static constexpr int32_t person_idle_step = 91;

    // The registration sets 1 when it opens the hall.
    void set_state(uint8_t value) { state = value; }
    // The definition's team size, held to 3; 0 without a definition.
    int get_team_size();
    // The chef of the player's team member n (from 1); null when gone.
    UnitChef* get_competitor_staff(int n) const;
    // Table numbers from 1 to their table's size.
    static bool is_valid_recipe(int n);
    static bool is_valid_class(int n);
    static bool is_valid_type(int n);
    static bool is_valid_ingredient(int n);
    // 0 when the team is full; 2 when the chef fails a skill requirement
    // (no recorded experience of a required recipe or less than the value,
    // or a category skill below it); 1 otherwise. A requirement naming no
    // valid recipe and no valid class and type is left out.
    int check_chef(int16_t unit_id);
    // The player's company may enter with one of the chefs (unit ids): a
    // master contest asks for the three national wins, the cash must cover
    // the fee (not while a lesson runs), every round's valid recipe must be
    // the company's with the round's least number of known ingredients, and
    // one chef (in the final one with the main-character flag) must pass
    // `check_chef`.
    bool can_register(const std::vector<int16_t>& entrants);
    // State 5: the fee booked as minus income, round 1 in stage 2, one
    // entrant row per team (the player's first), the mini-games' play
    // counts 0, the contest persons at their stations, step 13.
    void start();

    // ---- The rounds up to their scoring (CookContRounds.cpp).

    // The rounds reach the cooks screen and the mini-games through
    // `contest_hooks` (firm/ContestHooks.h).

    // The follow camera of the cooks, and the hall's overview setting.
    static constexpr float follow_distance = 200.0f, follow_pitch = 0.376f;
    static constexpr float overview_x = 1410.07f, overview_y = 1436.85f, overview_z = 123.15f,
                           overview_heading = -3.13965f, overview_pitch = 0.1912f,
                           overview_distance = 880.26f;
    static constexpr uint32_t step_wait_ms = 2000;
    // Contest steps of the persons: idle, cooking, standing by, presenting.
    static constexpr int32_t person_cooking = 93, person_standing_by = 94, person_presenting = 96;
    // The final's highest rating without a supermarket ingredient.
    static constexpr int32_t final_cap = 92;

    // The place view's camera on its way to the hall overview.
    void move_camera_to_overview();
    // The chosen recipe holds at least the round's minimum of its listed
    // ingredients, chosen; false without a live recipe.
    bool has_required_ingredients();
    // The member index of the rival team's cook this round: the first
    // member with an entry for the round; 0 in the final and without one.
    int16_t get_team_cook(int8_t team);
    // The RECIPE record a rival member shows: in the final its current
    // entry's, else its entry of this round; 0 for none.
    int16_t get_rival_dish(int8_t team, int16_t member);
    // The points of the player's dish as the round scores it: the entrant
    // chef's food rating of the chosen recipe (capped in the final without
    // a supermarket ingredient), the bonus and the games' points.
    int32_t rate_player_dish(int32_t minigame_points);
    // Go: the persons start cooking or stand by; stage 3.
    void start_cooking();
    // The round scored and judged: stage 4, step 20.
    void finish_round();
    // Ends the contest (flag 1 with its result): the hall emptied and left,
    // the next script of the place set up.
    void finish(int flag);

    // ---- The score board, the closing and the result (CookContClosing.cpp).
    // The closing's sub-steps of step 22: the award camera, the music and
    // the team's poses, the wait for the poses, the result screen shown.
    static constexpr uint8_t closing_camera = 0, closing_poses = 1, closing_wait = 2, closing_shown = 3;
    // Step 21's board, step 22's closing and its result screen.
    static constexpr int16_t step_round_end = 20, step_board = 21, step_closing = 22, step_next_round = 13;

    // The entrant table's row of the player's team (0 first); the row count
    // when the team has none.
    int get_player_row() const;
    // The board's Next before the last round: the hall's plates go, the
    // round's recipe, entrant, ingredients and bonus are cleared, and the
    // next round starts choosing at step 13.
    void next_round();
    // Gives the player's company and team what their place earned: the
    // award of places 1 to 3, the place's prize (money, ingredients,
    // recipes, fame, experience and skill) and, for the winner, the dish
    // ranking and the contest's title. Prize recipes and ingredients that
    // name no record of their tables are left out.
    void apply_result();
    // The award of a place from 1: the definition's award name and the digit.
    std::string get_award_name(int place);

  private:
    // The steps of `process`: states 1 to 4; steps 13 to 19; steps 20 to 22.
    void process_setup();
    void add_contest_persons();
    void process_round();
    bool are_persons_idle() const;
    template <typename F>
    void for_each_person(F f) const;
    void process_closing();
    void end_round_camera();
    void start_closing_poses();
    bool closing_poses_played() const;

    void drop_def();
    void reset();
    // Person k's point of the kind, false without one.
    bool get_point(const char* kind, int16_t unit_id, int16_t& x, int16_t& y, int& direction) const;
    int find_person(int16_t unit_id) const;

    CookContDef* def = nullptr;
    int16_t place_id = 0;
    uint8_t state = state_none;
    std::vector<Entrant> entrants;
    IdList<int16_t> competitors{10};
    IdList<int16_t> chosen_ingredients{10};
};
