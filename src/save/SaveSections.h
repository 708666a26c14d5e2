// The sections of the game body built so far, each a save and load pair in
// the encodings of SaveCodec (1 success, 0 failure, no error text): the game
// clock (1.1), the system object's speeds, game time and random seeds (1.2),
// the economy (1.3), the game's own state (1.4, 1.5, 2.15, 2.17 to 2.20,
// 2.22); and the 17-byte ingredient body of section 1.6.
#pragma once

#include <cstdint>

class File;
class Game;
class Ingredient;
struct StaffRecord;

namespace save_sections {

int save_clock(File& f);
int load_clock(File& f);
// Fast-forward stamps restart at the load's frame time.
int save_sys(File& f);
int load_sys(File& f);
int save_economy(File& f);
int load_economy(File& f);
int save_ingredient(File& f, const Ingredient& ingredient);
int load_ingredient(File& f, Ingredient& ingredient);

// The game's own state (GameStateSections.cpp), in the sizes of the file.
constexpr int game_event_size = 4;
constexpr int game_block_size = 793;
constexpr int game_script_at = 515, game_script_size = 261;
constexpr int message_size = 30;
constexpr int award_size = 8;
constexpr int staff_row_size = 158;
constexpr int pop_rank_size = 15;
constexpr int tip_size = 9;
static_assert(game_script_at + game_script_size + 17 == game_block_size);

int save_message_sys(File& f);
// Flags stored as set are acted on by the scheduler's next step.
int load_message_sys(File& f);
// Events of a unit are dropped; the rest load in their stored order.
int save_game_events(File& f);
int load_game_events(File& f);
// The game object without the running program's own bytes (the flags at
// 0 to 3 and the busy cursor at 789 to 792 stay as they are on load), the
// goal lists, and the script name, confined to SCRIPT\RPG\; the script
// itself is loaded again by the next script step.
void pack_game(const Game& g, uint8_t out[game_block_size]);
int save_game(File& f);
int load_game(File& f);
// Every message loads unread, its posting time as stored.
int save_messages(File& f);
int load_messages(File& f);
int save_awards(File& f);
int load_awards(File& f);
// Rows of the loading table take only their unit ids; later rows come
// whole, their models repaired when the model tables are shorter.
void pack_staff_row(const StaffRecord& r, uint8_t out[staff_row_size]);
void unpack_staff_row(const uint8_t in[staff_row_size], StaffRecord& r);
void repair_staff_models(StaffRecord& r);
int save_staff(File& f);
int load_staff(File& f);
int save_pop_rank(File& f);
int load_pop_rank(File& f);
int save_tips(File& f);
int load_tips(File& f);

// The sections of body part 1 and part 2 in their order.
struct Section {
    const char* name;
    int (*save)(File& f);
    int (*load)(File& f);
};
extern const Section part1[];
extern const int part1_count;
extern const Section part2[];
extern const int part2_count;
// The sections of the game's own state alone, in body order.
extern const Section game_state[];
extern const int game_state_count;

}  // namespace save_sections
