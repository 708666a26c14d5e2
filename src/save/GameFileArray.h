// The list of saved games of the folder "SAVE\", newest first: free numbered
// names for new saves, the automatic save and the last error text that every
// save and load reports into.
#pragma once
#include <string>
#include <vector>

class File;
class GameFile;

class GameFileArray {
  public:
    static constexpr int text_size = 261;
    static constexpr int numbered_names = 10000;

    ~GameFileArray();
    // Makes the folder "SAVE\" when it is missing and lists it.
    void init();
    void deinit();
    // (".\", 1) rescans the listed folder; (folder, 0) lists that folder:
    // its "*.SAV" then its "*.AUT" files, unreadable ones dropped.
    void scan(const char* folder, int relative);
    // A new entry: +n its record number, -n when the open file's header
    // failed to read; without a file the caller names and saves it.
    int add_file(File* file);
    void remove(int n);
    GameFile* get(int n) const;
    // The last entry of that name, compared without regard to case.
    GameFile* find(const char* file_name) const;
    // The lowest free "<folder><prefix>%04d.SAV" that the list does not hold;
    // empty when all 10,000 are taken.
    std::string get_free_name(const char* prefix) const;
    void set_error(const char* text);
    const char* get_error() const { return error; }
    // Writes "SAVE\ZMAUTO.SAV" at speed 1 with the system fields put back.
    void autosave();
    int size() const { return int(files.size()); }
    const char* get_folder() const { return folder; }
    // Empties the list without touching the folder or the error text.
    void clear();

  private:
    void scan_pattern(const char* folder, const char* pattern);
    void sort();

    std::vector<GameFile*> files;
    char folder[text_size] = {};
    char error[text_size] = {};
};

extern GameFileArray game_file_array;
