#include "save/GameFileArray.h"

#include <strings.h>
#include <sys/stat.h>

#include <string>

#include "core/memory/Dir.h"
#include "core/values/Misc.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"

GameFileArray game_file_array;

GameFileArray::~GameFileArray() {
    clear();
}

void GameFileArray::init() {
    if (!Misc::dir_exists("SAVE")) ::mkdir(plat::resolve_path("SAVE").c_str(), 0777);
    scan("", 0);
}

void GameFileArray::clear() {
    for (GameFile* f : files) delete f;
    files.clear();
}

GameFile* GameFileArray::find(const char* file_name) const {
    for (GameFile* f : files)
        if (strcasecmp(f->file_name.c_str(), file_name) == 0) return f;
    return nullptr;
}

int GameFileArray::add_file(const char* file_name) {
    files.push_back(new GameFile(file_name ? file_name : ""));
    return int(files.size());
}

void GameFileArray::scan(const char* folder, int) {
    clear();
    std::string base = folder ? folder : "";
    if (base == ".\\" || base == "./" || base == ".") base.clear();
    Dir dir;
    dir.read((base + "SAVE\\*.SAV").c_str(), true);
    for (int n = 1; n <= dir.size(); ++n) add_file((base + "SAVE\\" + dir.get(n)->name).c_str());
}

GameFile* GameFileArray::get(int n) const {
    return n >= 1 && n <= size() ? files[size_t(n) - 1] : nullptr;
}

int GameFileArray::get_number(const GameFile* file) const {
    for (int n = 1; n <= size(); ++n)
        if (files[size_t(n) - 1] == file) return n;
    return 0;
}
