// The list of saved games: one entry per saved-game file.
#pragma once
#include <string>
#include <vector>

class GameFile;

class GameFileArray {
  public:
    ~GameFileArray();
    // Makes sure the SAVE folder exists and lists its saved games.
    void init();
    void deinit() { clear(); }
    // The entry of that file name, compared without regard to case; null when none.
    GameFile* find(const char* file_name) const;
    // A new entry with that file name (empty for none yet); its 1-based number.
    int add_file(const char* file_name);
    // Rebuilds the list from the "SAVE\*.SAV" files below the folder.
    void scan(const char* folder, int flag);
    GameFile* get(int n) const;
    int get_number(const GameFile* file) const;
    int size() const { return int(files.size()); }
    void clear();

  private:
    std::vector<GameFile*> files;
};

extern GameFileArray game_file_array;
