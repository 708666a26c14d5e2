// Turns the records of a city map's sections into the city's objects as the
// loader reads them, advancing the loading screen on the way.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "city/CityMapRecords.h"

class City;
class CityFile;
struct DecorInfo;

namespace citymap {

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
    void apply_planes(const CityMap& m);
    // The steps of a section whose objects other arrays create; its records
    // stay, less those facing no side or standing off the map, with names
    // of files outside the data folders cleared.
    void step_records(int s, CityMap& m, bool whole);
    void check_kept(int s, CityMap& m);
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
    int cleared = 0;                        // names outside the data folders
    std::vector<Replacement> replacements;  // answers of the player, one decorations section
};

}  // namespace citymap
