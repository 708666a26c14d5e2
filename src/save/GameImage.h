// The game in play written to memory with the section writers, so a load
// whose body fails can put the running game back.
#pragma once
#include <cstdint>
#include <vector>

class GameImage {
  public:
    // 1 when the body was written.
    int keep();
    // Reads the kept body into the (emptied) model; 1 on success.
    int restore();

  private:
    std::vector<uint8_t> body;
    int kept = 0;
};
