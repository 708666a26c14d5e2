#include "save/GameFileArray.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

GameFileArray game_file_array;

GameFileArray::~GameFileArray() {
    clear();
}

void GameFileArray::init() {
    std::snprintf(folder, sizeof folder, "%s", "SAVE\\");
    if (!Misc::dir_exists("SAVE")) {
        ::mkdir(plat::resolve_path("SAVE").c_str(), 0777);
        plat::forget_path_cache();
    }
    scan(folder, 0);
}

void GameFileArray::clear() {
    for (GameFile* f : files) delete f;
    files.clear();
}

void GameFileArray::deinit() {
    clear();
    files.shrink_to_fit();
}

void GameFileArray::scan_pattern(const char* dir, const char* pattern) {
    std::vector<std::string> names = plat::list_matching(std::string(dir) + pattern);
    for (size_t i = names.size(); i-- > 0;) {
        const std::string& base = names[i];
        // A listed name stays inside the folder.
        if (base.find_first_of("/\\:") != std::string::npos || base == "." || base == "..") continue;
        const std::string path = std::string(dir) + base;
        if (path.size() > size_t(File::max_name)) continue;
        struct stat st;
        const std::string host = plat::resolve_path(path);
        // A file that cannot be opened is dropped from the list.
        if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(host.c_str(), R_OK) != 0)
            continue;
        File f;
        f.open(path.c_str(), 0, 1);
        const int n = add_file(&f);
        if (n <= 0) {
            remove(-n);
            set_error("");
        }
        f.close();
    }
}

void GameFileArray::scan(const char* dir, int relative) {
    if (relative) {
        // The listed folder again.
        const std::string listed = folder[0] ? folder : "SAVE\\";
        scan(listed.c_str(), 0);
        return;
    }
    const std::string f = dir ? dir : "";
    deinit();
    scan_pattern(f.c_str(), "*.SAV");
    scan_pattern(f.c_str(), "*.AUT");
    std::snprintf(folder, sizeof folder, "%s", f.c_str());
    sort();
}

int GameFileArray::add_file(File* file) {
    GameFile* g = new GameFile();
    int status = 1;
    if (file) {
        g->set_name(file->get_name());
        status = g->load_header(*file) ? 1 : -1;
    }
    files.push_back(g);
    g->number = int16_t(files.size());
    return int(files.size()) * status;
}

void GameFileArray::remove(int n) {
    if (n < 1 || n > size()) return;
    delete files[size_t(n) - 1];
    files.erase(files.begin() + (n - 1));
}

GameFile* GameFileArray::get(int n) const {
    return n >= 1 && n <= size() ? files[size_t(n) - 1] : nullptr;
}

GameFile* GameFileArray::find(const char* file_name) const {
    for (size_t i = files.size(); i-- > 0;)
        if (strcasecmp(files[i]->name, file_name) == 0) return files[i];
    return nullptr;
}

std::string GameFileArray::get_free_name(const char* prefix) const {
    char name[text_size];
    for (int i = 0; i < numbered_names; ++i) {
        const int length = std::snprintf(name, sizeof name, "%s%s%04d.SAV", folder, prefix ? prefix : "", i);
        if (length < 0 || size_t(length) >= sizeof name) return {};  // a prefix too long for a name
        if (!find(name)) return name;
    }
    return {};
}

void GameFileArray::set_error(const char* text) {
    std::snprintf(error, sizeof error, "%s", text ? text : "");
}

void GameFileArray::sort() {
    std::stable_sort(files.begin(), files.end(), [](const GameFile* a, const GameFile* b) {
        return a->header.get_utc() > b->header.get_utc();
    });
    for (size_t i = 0; i < files.size(); ++i) files[i]->number = int16_t(i + 1);
}

void GameFileArray::autosave() {
    const float time_scale = sys.time_scale;
    const int16_t speed = sys.speed, saved_speed = sys.saved_speed, speed_before_ff = sys.speed_before_ff;
    const uint8_t running = sys.running;
    const uint32_t ff_stamp = sys.ff_stamp, saved_ff_stamp = sys.saved_ff_stamp;
    sys.restore_speed(false);
    sys.running = 1;

    GameFile* g = find(GameFile::autosave_file);
    const bool listed = g != nullptr;
    if (!g) {
        g = get(add_file(nullptr));
        g->set_name(GameFile::autosave_file);
    }
    if (!g->save(txt_basic.basic_save_1())) {
        // The earlier automatic save, if any, is untouched; a new entry goes.
        if (!listed) remove(size());
        err.msg("%s", error);
    } else if (!listed && !g->save_screenshot(city_view.view)) {
        const std::string bmp = g->get_bmp_name();
        if (Misc::file_exists(bmp.c_str())) File::remove(bmp.c_str());
    }

    sys.time_scale = time_scale;
    sys.speed = speed;
    sys.saved_speed = saved_speed;
    sys.speed_before_ff = speed_before_ff;
    sys.running = running;
    sys.ff_stamp = ff_stamp;
    sys.saved_ff_stamp = saved_ff_stamp;
}
