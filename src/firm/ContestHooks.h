// What a contest asks of its screens: the cooks screen and the mini-games
// during a round, the score board after it, the result screen at the end.
// The contest screens install their answers while they are open; without
// them every hook does nothing and the model runs on alone.
#pragma once

#include <cstdint>

class ContestHooks {
  public:
    virtual ~ContestHooks() = default;

    // ---- The rounds.
    virtual bool is_cooks_screen_shown() { return false; }
    virtual void show_cooks_screen() {}
    virtual void hide_cooks_screen() {}
    // The cooks screen's box of the cooking's end with a game open.
    virtual void show_time_up_box() {}
    virtual int32_t get_minigame_points() { return 0; }
    // Hides the five mini-games; true when one of them was shown.
    virtual bool hide_minigames() { return false; }
    // The play counts of the first `games` mini-games back to 0 (the
    // contest's start clears all five, a round's cooking the four offered).
    virtual void reset_play_counts(int /*games*/) {}
    virtual void close_recipe_book() {}
    // The title menu, after a final that was not won.
    virtual void show_title() {}

    // ---- After each round and at the end.
    virtual bool is_score_board_shown() { return false; }
    virtual void show_score_board() {}
    virtual void show_result() {}
};

namespace contest_hooks {

// Null puts back the hooks that do nothing.
void install(ContestHooks* hooks);
ContestHooks& get();

}  // namespace contest_hooks
