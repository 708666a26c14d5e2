// Turns the records of a city map's sections into the city's objects as the
// loader reads them, advancing the loading screen on the way.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "city/mapfile/CityMapRecords.h"

class City;
class CityFile;
struct DecorInfo;

namespace citymap {

// Loading-screen text of a section's layout; null when it makes no steps.
const char* step_text(int s, int layout);
// 0 north, 2 east, 4 south or 6 west.
bool is_facing(uint8_t direction);

// Steps the loading screen: once per tenth of `count` elements, then up to
// eleven steps in all after the last.
class Stepper {
  public:
    Stepper(const char* text, int64_t count, const char* closing_text = nullptr);
    void tick();
    void finish();

  private:
    const char* text;
    const char* closing_text;
    int64_t stride;
    int64_t counter = 0;
    int steps = 0;
};

class MapBuilder {
  public:
    MapBuilder(CityFile& file, City* city, int32_t flags) : file(file), city(city), flags(flags) {}

    // Creates the objects of section s from its records in `map`; `whole` is
    // false when the section ended early (no closing steps then).
    void apply(int s, CityMap& map, bool whole);
    // One warning for the records left out.
    void finish();

  private:
    bool selected(int s) const { return (flags & section_flag(s)) != 0; }
    // The cell rectangle lies inside the map.
    bool on_map(int x, int y, int size_x, int size_y) const;
    void apply_terrain(const CityMap& m, bool whole);
    void apply_land_texture(const CityMap& m, bool whole);
    void apply_roads(const CityMap& m, bool whole);
    void apply_decors(CityMap& m, bool whole);
    void apply_water(const CityMap& m, bool whole);
    void apply_street_lights(const CityMap& m, bool whole);
    void apply_city_boxes(const CityMap& m, bool whole);
    void apply_empty_spaces(const CityMap& m, bool whole);
    // CityFileOccupiers.cpp: dummy buildings and firms, walker emitters and
    // place buildings.
    void apply_dummy_buildings(CityMap& m, bool whole);
    void apply_dummy_firms(CityMap& m, bool whole);
    void apply_walker_emitters(const CityMap& m, bool whole);
    void apply_place_buildings(CityMap& m, bool whole);
    void apply_planes(const CityMap& m);
    // The footprint of a building-table record at its site lies on the map.
    bool building_on_map(int16_t building_type, int x, int y, uint8_t direction) const;
    // The site of a version-18 record: one facing east or south moved a cell
    // back, then a rectangle one cell wider and deeper than the footprint
    // tested free.
    bool version18_site(int16_t building_type, uint8_t direction, int16_t& x, int16_t& y) const;
    // Versions 15 to 18: a dummy firm takes a site held by dummy buildings of
    // its own building type.
    void clear_dummy_buildings_at(int16_t x, int16_t y, int16_t building_type) const;
    void add_emitter(float x, float y, int32_t weight, uint8_t kind) const;
    // Clears a file name that leaves the data folders.
    void confine(char* name);
    DecorInfo* find_decor_model(int layout, const DecorRecord& r);
    DecorInfo* ask_decor_model(int layout, const DecorRecord& r);

    struct Replacement {
        std::string folder, name, chosen_folder, chosen_name;
    };

    CityFile& file;
    City* city;
    int32_t flags;
    int dropped = 0;
    int refused = 0;                        // occupiers the full occupier array took no more of
    int cleared = 0;                        // names outside the data folders
    std::vector<Replacement> replacements;  // answers of the player, one decorations section
};

}  // namespace citymap
