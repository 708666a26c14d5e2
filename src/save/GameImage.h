// The game in play written to memory with the section writers, so a load
// whose body fails can put the running game back.
#pragma once
#include <string>

class GameImage {
  public:
    GameImage();
    ~GameImage();
    GameImage(const GameImage&) = delete;
    GameImage& operator=(const GameImage&) = delete;

    // 1 when the body was written.
    int keep();
    // Reads the kept body into the (emptied) model; 1 on success.
    int restore();

  private:
    int fd = -1;
    std::string name;
    int kept = 0;
};
