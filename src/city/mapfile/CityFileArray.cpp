#include "city/mapfile/CityFileArray.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/memory/Dir.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"

CityFileArray city_file_array;

void CityFileArray::scan() {
    deinit();
    Dir dir;
    dir.read("CITY\\*.MAP", false);
    for (int n = dir.size(); n >= 1; --n) {
        const std::string path = std::string("CITY\\") + dir.get(n)->name;
        // A folder named like a map is no map.
        if (Misc::dir_exists(path.c_str())) continue;
        File file;
        file.open(path.c_str(), 1, 0);
        add_file(&file);
        file.close();
    }
}

int16_t CityFileArray::add_file(File* file) {
    CityFile* entry = new (mem.add(sizeof(CityFile), "CityFilA", __LINE__)) CityFile();
    if (file) {
        std::snprintf(entry->file_name, sizeof entry->file_name, "%s", file->get_name());
        entry->init_from_file(*file);
    } else {
        entry->init();
    }
    files.add(&entry);
    entry->record_number = int16_t(files.get_cur_pos());
    return entry->record_number;
}

void CityFileArray::remove_file(int16_t n) {
    CityFile* entry = get(n);
    if (!entry) return;
    entry->deinit();
    entry->~CityFile();
    mem.del(entry, "CityFilA", __LINE__);
    files.remove(n);
    for (int k = n; k <= files.size(); ++k) get(k)->record_number = int16_t(k);
}

void CityFileArray::deinit() {
    for (int n = files.size(); n >= 1; --n) {
        CityFile* entry = get(n);
        entry->deinit();
        entry->~CityFile();
        mem.del(entry, "CityFilA", __LINE__);
    }
    files.clear(true);
}
