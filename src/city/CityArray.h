// The cities of the game by id (record number, from 1); it owns them. A
// removed city's id is taken again by the next city.
#pragma once
#include <cstdint>

#include "city/City.h"
#include "core/memory/DynArrayB.h"

class CityFile;

class CityArray {
  public:
    CityArray() = default;
    ~CityArray() { deinit(); }
    CityArray(const CityArray&) = delete;
    CityArray& operator=(const CityArray&) = delete;

    City* get(int id) const { return static_cast<City*>(store.get_ptr(id)); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // For the saved game: the records by id (null for an empty one), and a
    // constructed city with nothing in it entered under the next id.
    const DynArrayB& records() const { return store; }
    DynArrayB& records() { return store; }
    City* add_loaded();
    // A new city initialised to the size, loaded from the map file when one
    // is given; then mode 1 realises the map's placeholders and mode 2 adds
    // the initial population. Its id, or 0 when the map has no usable size
    // (no city is made then).
    int16_t add_city(int16_t width = 0, int16_t height = 0, int16_t city_res_id = 1,
                     CityFile* city_file = nullptr, int8_t mode = 0);
    int16_t add_city_default(int16_t width, int16_t height, int8_t mode) {
        return add_city(width, height, 1, nullptr, mode);
    }
    // The city of CITY record `city_res_id` from its listed map "<name>.MAP";
    // 0 when the map is not listed.
    int16_t find_city_map(int16_t city_res_id, int8_t mode);
    // The city of the listed map of that file name; 0 when it is not listed.
    int16_t add_city_by_map(const char* map_name, int8_t mode);
    // The same as the city of CITY record `city_res_id`.
    int16_t add_city_by_map(const char* map_name, int8_t mode, int16_t city_res_id);
    // Removes the city's occupiers, then the city.
    void remove_city(int16_t city_id);
    void init() {}
    // The city view's per-step call; the cities have nothing to step yet.
    void process() {}
    // Deinitialises and deletes every city; the occupiers are their array's.
    void deinit();

  private:
    // The listed map whose file name (after its folder) is `name`, the last
    // listed of equal names; null when none.
    static CityFile* find_listed_map(const char* name);
    void destroy(int id);

    DynArrayB store{int(sizeof(City*)), 10, 0};
};

extern CityArray city_array;
