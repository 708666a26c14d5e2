// A saved game. For now it holds what the shell keeps of the game speed and
// clock, then the game clock's 69 bytes; the rest of the game state joins it
// with the saved-game subsystem.
#pragma once
#include <cstdint>
#include <string>

class GameFile {
  public:
    static constexpr char magic[4] = {'Z', 'M', 'S', 'G'};
    // Magic, three 16-bit speeds, two stamps, the running flag, the game
    // time and two reserved zero bytes.
    static constexpr uint32_t record_size = 4 + 3 * 2 + 2 * 4 + 1 + 4 + 2;
    static constexpr uint32_t clock_offset = record_size;
    static constexpr uint32_t file_size = record_size + 69;

    explicit GameFile(std::string name = {}) : file_name(std::move(name)) {}

    // 1 on success; on failure get_error() holds the text.
    int load(int flag);
    // 1 when the file can be read as a saved game, without changing anything.
    int verify();
    // Written to a temporary file that replaces the old one only when whole.
    int save(const char* description);
    int save_screenshot();
    std::string get_bmp_name() const;
    const char* get_error() const { return error.c_str(); }

    std::string file_name;
    std::string description;

  private:
    int read_record(uint8_t (&bytes)[file_size]);
    std::string error;
};
