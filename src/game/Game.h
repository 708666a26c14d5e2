// The game object: the fixed order in which the game brings up and takes
// down every data table, screen and in-game array around the system object's
// main loop, the values of the game in progress, the busy cursor around long
// work, the keep-alive list of animations and the loading screen's redraw
// outside the main loop.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"
#include "game/TickStep.h"

class AnimDef;
class DlgRes;
class EndCond;
class ScriptStatement;
struct Scenario;
class View2D;
class View3D;

class Game {
  public:
    static constexpr int goal_history_months = 120;
    static constexpr int script_name_size = 269;
    // The only kind of the keep-alive list.
    static constexpr int animation_list_kind = 1;

    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The whole life of the game after the system object started; 1.
    int run();
    void init();
    void deinit();

    int load_resources();
    void free_resources();
    void load_resources_interface();
    void free_resources_interface();
    // RESOURCE\GAMEPLAY.RES and the constants copied from it.
    void load_game_play();
    void free_game_play();

    // A new game's length in months (both ends included) and its goal: the
    // total goal score, scaled by the difficulty.
    static constexpr int min_duration = 12, max_duration = 60;
    static constexpr float new_game_score_goal = 1997;
    // The in-game data, the clock on 2002-01-01, the deadline and the goal,
    // the two companies, the cities under the loading screen, the player's
    // recipes, the first visitors and cars.
    void new_game();
    // The cities of a new game: "MAINMENU" "numCity" cities of the map that
    // "MAINMENU" "mapName1" to "mapName5" names (one picked at random), with
    // their placeholders realised; the first is shown in the city view, its
    // restaurants rated 100 with every exterior upgrade that fits them.
    void create_cities();
    // The player's company (record 1, type 1) and the rival AI company (type
    // 3), named by the "GROUP_P" and "GROUP_AI" texts.
    void create_groups();
    // The player's restaurants open for business. The bottom bar's open
    // button is not built, so every start opens them.
    void open_player_restaurants();
    // The player's recipes: every recipe-table record available at the
    // start or with a dish model of the high level.
    void load_recipe_models();
    // For each residential emitter, its share of the city's people as
    // visitors waiting there.
    void create_initial_visitors();
    // Each city's "CAR" "PreCount" cars, at most 5000 tries a city.
    void create_initial_cars();
    // Scenario `scenario` of the scenario table made ready: clock, deadline,
    // script, cities, places, restaurants, recipes, views, goals, special
    // customers, the company's rate, speed 1 and the staff candidates.
    void setup_scenario();
    // The same from that record.
    void setup_scenario(const Scenario& record);
    // Called last by every start; nothing yet.
    void post_new_game() {}
    void init_ingame_data();
    void deinit_ingame_data();

    void begin_busy();
    void end_busy();
    // Draws the loading screen outside the main loop: renders the 2D layer
    // (or only empties it) and the 3D view, then presents. Either may be null.
    static void refresh_screen(View2D* layer, View3D* view);

    void play_animation(int kind, AnimDef* def);
    void process_animations();
    void stop_animation(int kind, AnimDef* def, bool free_data);
    int get_animation_count() const { return keep_alive.size(); }

    // The game's event script: SCRIPT\RPG\ + the script name, loaded on the
    // first processed frame after a name was set, one step a frame in the
    // city view. A name above 260 characters is refused.
    static constexpr uint8_t script_owner_kind = 4;
    static constexpr int max_script_name = 260;
    void set_script_name(const char* name);
    void load_script();
    void free_script();
    void process_script();
    void free_scene_actors();
    void load_test_scene();
    void count_win();
    // Frees both goal lists and the game's event script.
    void free_goals_and_script();

    // --- Goals (GameGoals.cpp) ---
    // A goal list holds at most this many conditions (its count is a byte).
    static constexpr int max_goals = 127;
    // Appends a condition to the winning conditions (list 0) or the second
    // list (1), its threshold and value scaled by the difficulty; false,
    // nothing added, when the list is full or the list number is another.
    bool add_end_condition(int type, int list, float threshold, int32_t value, float bonus,
                           int16_t restaurant);
    // 1 higher is better (types 1 to 22 but 21), 2 lower is better (21), else 0.
    static int get_goal_class(int type);
    // Destroys both goal lists.
    void free_lists();
    // Report goal g (0 the sum of 1 to 5: ratings, star chefs, revenue,
    // profit, the bonus of met conditions), weighted by the "REPOGOAL"
    // factors; only goal 1 reads `months_back`.
    float get_goal_score(int goal, int weighted, int months_back);
    // The game's month step, from the clock's: the goal-score history
    // shifts and takes this month's score, the goals are checked, free play
    // renews its special customers.
    void month_step();
    // Mode 0 the monthly check, a positive mode forces a win, -1 a loss.
    void update_goals(int mode);
    // Reads "REPOGOAL" and "GAME" "DIFFREDU" again; the goals read them on
    // first use otherwise.
    static void load_goal_constants();

    // The game object's values (the saved block: see the save subsystem).
    uint8_t initialised = 0;
    uint8_t resources_loaded = 0;
    uint8_t interface_loaded = 0;
    uint8_t ingame_data = 0;
    int8_t result = 0;  // 0 while the game runs, -1 once the scenario is lost
    int16_t script_value = 0;
    EndCond* goal_list = nullptr;
    int8_t goal_count = 0;
    EndCond* goal_list2 = nullptr;
    int8_t goal_count2 = 0;
    int32_t duration = 0;    // months
    int32_t deadline = 0;    // day number
    int32_t start_date = 0;  // day number
    int16_t difficulty = 0;
    int16_t scenario = 0;  // 1-based scenario record, 0 free play
    int16_t stage = 0;     // the last tutorial lesson offered
    float goal_score_history[goal_history_months] = {};
    char script_name[script_name_size] = {};
    ScriptStatement* script = nullptr;
    DlgRes* dialog_texts = nullptr;
    uint8_t reload_script = 0;
    float bonus_base = 0;
    uint8_t busy = 0;
    uint8_t saved_cursor_visible = 0;
    int16_t saved_cursor_shape = 0;

    // The shell's own flags around the game in progress.
    uint8_t game_over = 0;
    uint8_t loaded = 0;
    uint16_t reload_count = 0;

    TickStep script_step;
    TickStep animation_step;
    TickStep goal_month_step;

  private:
    // The keep-alive list: pointers to animation definitions.
    DynArray keep_alive;
    uint8_t own_game_play_res = 0;
    // The script name was refused or its file is missing: not tried again
    // until the script is freed.
    uint8_t script_refused = 0;
    // Set when a load begins: a fatal report in its middle ends the program
    // through free_resources, which must then free what was loaded so far
    // while the engine is still up (not leave it to the static destructors).
    uint8_t resources_begun = 0;
    uint8_t interface_begun = 0;
};

extern Game game;

// A rating of 0..100 as 0..5 stars in half steps; `half` is 1 when the
// stars end in a half.
float rating_to_stars(float rating, uint8_t* half);
