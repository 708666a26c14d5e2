// The game object: its start and shutdown around the system object's main
// loop, the busy state around long work, and its per-frame steps.
#pragma once
#include <cstdint>

#include "game/TickStep.h"

class Game {
  public:
    void run();
    void init();
    void deinit();
    int load_resources();
    void free_resources();
    // RESOURCE\GAMEPLAY.RES and the constants copied from it.
    void load_game_play();
    void free_game_play();
    void new_game();
    void deinit_ingame_data();

    void begin_busy();
    void end_busy();

    void process_script();
    void process_animations();
    void free_scene_actors();
    void load_test_scene();
    void count_win();
    // The game's month step (goal-score history and goal check), from the
    // clock's month step.
    void month_step();

    uint8_t busy = 0;
    uint8_t game_over = 0;
    uint8_t loaded = 0;
    uint16_t reload_count = 0;
    uint8_t initialised = 0;
    uint8_t resources_loaded = 0;
    uint8_t ingame_data = 0;
    int8_t result = 0;     // 0 while the game runs, -1 once the scenario is lost
    int16_t scenario = 0;  // scenario number, 0 in free play

    TickStep script_step;
    TickStep animation_step;
    TickStep goal_month_step;

  private:
    int kept_shape = 0;
    uint8_t kept_hidden = 0;
    uint8_t own_game_play_res = 0;
};

extern Game game;
