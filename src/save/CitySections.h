// The cities in a saved game: the cities with their cell maps, vertex
// grids, id lists and recipe statistics (1.13), water (1.17), the
// restaurants' list (2.1), every occupier kinded by a byte (2.3), street
// lights (2.7), traffic lights (2.8), decorations (2.9), the city view
// (2.10) and the city boxes (2.11). Each returns 1 on success and 0 at the
// first failed write, read or check (SaveCodec's convention), reads into
// empty arrays and gives back every record number, empty record and free
// list as written. Loads register nothing: the lists come with their own
// sections.
#pragma once
#include <cstdint>

class City;
class File;

namespace save_sections {

constexpr int city_head_size = 77;
// Cities larger than this on a side are refused (the game makes empty
// cities of 0 x 0 too).
constexpr int max_city_side = 1024;

// One city body: the head, the cell map and grid when it has them, the id
// lists and the recipe statistics. A load keeps no run-time buffers, makes
// a new scene when one was saved and empties the curve list (no section
// keeps curves; those made later get fresh numbers).
int save_city(File& f, const City& city);
int load_city(File& f, City& city);
int save_cities(File& f);
int load_cities(File& f);
int save_water(File& f);
int load_water(File& f);
// The ids of the restaurants; the processing cursor stays as it is.
int save_firm_ids(File& f);
int load_firm_ids(File& f);
int save_occupiers(File& f);
int load_occupiers(File& f);
int save_street_lights(File& f);
int load_street_lights(File& f);
// A light's cycle step and count of others must lie inside its cycle.
int save_traffic_lights(File& f);
int load_traffic_lights(File& f);
// Each decoration finds its model again and takes one reference on it.
int save_decors(File& f);
int load_decors(File& f);
// The camera (a flight's destination while one runs), the city, restaurant,
// floor and room shown (ids naming nothing live become 0), the wall mode,
// then mode 1 inside a restaurant's floor, else 0.
int save_city_view(File& f);
int load_city_view(File& f);
int save_city_boxes(File& f);
int load_city_boxes(File& f);

// Empties every array the city sections read into (the decoration models
// too), unlinking nothing, as a load expects them.
void empty_city_arrays();

}  // namespace save_sections
