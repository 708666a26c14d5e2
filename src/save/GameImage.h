// The game in play written to memory with the section writers, so a load
// whose body fails can put the running game back.
#pragma once
#include <cstdint>
#include <vector>

class GameFile;

class GameImage {
  public:
    // 1 when the body was written.
    int keep();
    // Reads the kept body into the (emptied) model; 1 on success.
    int restore();
    // Loads `file` in place of the game in play, in the view mode of none;
    // a body that fails to read brings the game in play back with its view
    // modes. 1 loaded; 0 failed with the last error text of
    // `game_file_array` kept. The caller checks the header first.
    static int load_over_game_in_play(GameFile& file);

  private:
    std::vector<uint8_t> body;
    int kept = 0;
};
