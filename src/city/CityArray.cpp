#include "city/CityArray.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "city/OccupierArray.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileArray.h"
#include "core/memory/Mem.h"
#include "game/characters/CityRes.h"

CityArray city_array;

int16_t CityArray::add_city(int16_t width, int16_t height, int16_t city_res_id, CityFile* city_file,
                            int8_t mode) {
    if (city_file && !city_file->check_city_size()) return 0;
    City* city = new (mem.add(sizeof(City), "CityA", __LINE__)) City();
    city->init(width, height, city_res_id);
    store.add(&city);
    city->id = int16_t(store.get_cur_pos());
    if (city_file) city_file->load(city, -1);
    // Mode 1 makes the map's placeholders real, mode 2 populates the city at
    // random; mode 0 leaves it as loaded.
    if (mode == 1) city->realize_dummies();
    if (mode == 2) city->create_initial_buildings();
    return city->id;
}

CityFile* CityArray::find_listed_map(const char* name) {
    for (int n = city_file_array.size(); n >= 1; --n) {
        CityFile* entry = city_file_array.get(n);
        const char* slash = std::strrchr(entry->file_name, '\\');
        if (strcasecmp(slash ? slash + 1 : entry->file_name, name) == 0) return entry;
    }
    return nullptr;
}

int16_t CityArray::find_city_map(int16_t city_res_id, int8_t mode) {
    const CityRecord* record = city_res.get(city_res_id);
    if (!record) return 0;
    char name[sizeof record->name + 8];
    std::snprintf(name, sizeof name, "%s.MAP", record->name);
    CityFile* entry = find_listed_map(name);
    return entry ? add_city(entry->width, entry->height, city_res_id, entry, mode) : 0;
}

int16_t CityArray::add_city_by_map(const char* map_name, int8_t mode) {
    CityFile* entry = find_listed_map(map_name);
    if (!entry) return 0;
    const int16_t city_res_id = int16_t(city_res.find_city_prefix(map_name));
    return add_city(entry->width, entry->height, city_res_id, entry, mode);
}

void CityArray::remove_city(int16_t city_id) {
    if (!get(city_id)) return;
    for (int id = occupier_array.size(); id >= 1; --id) {
        const Occupier* o = occupier_array.get(id);
        if (o && o->city_id == city_id) occupier_array.remove(id);
    }
    destroy(city_id);
}

void CityArray::destroy(int id) {
    City* city = get(id);
    city->deinit();
    city->~City();
    mem.del(city, "CityA", __LINE__);
    store.remove(id);
}

void CityArray::deinit() {
    for (int id = store.size(); id >= 1; --id)
        if (get(id)) destroy(id);
    store.clear();
}
