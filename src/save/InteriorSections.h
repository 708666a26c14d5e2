// The interiors in a saved game: items of every kind (1.12), floors and
// places with their grids, lists, areas and contests (1.16), rooms (2.5),
// placed item sets (2.6), food lifts (2.14) and bought exterior upgrades
// (2.16). Each returns 1 on success and 0 at the first failed write, read
// or check (SaveCodec's convention), reads into empty arrays and gives back
// every record number, empty record and free list as written.
#pragma once

class File;
class Floor;
class Place;

namespace save_sections {

// Kinded by the int16 ITEM record; each kind reads itself (Item::load_from).
int save_items(File& f);
int load_items(File& f);
// Kinded by a byte: 1 a floor, 2 a place. A loaded place has a new scene
// when it had one, its script marked for loading again and no curves (its
// script makes them again).
int save_floors(File& f);
int load_floors(File& f);
int save_floor(File& f, const Floor& floor);
int load_floor(File& f, Floor& floor);
int save_place(File& f, const Place& place);
int load_place(File& f, Place& place);
int save_rooms(File& f);
int load_rooms(File& f);
int save_placed_rooms(File& f);
int load_placed_rooms(File& f);
int save_food_lifts(File& f);
int load_food_lifts(File& f);
int save_firm_upgrades(File& f);
int load_firm_upgrades(File& f);

}  // namespace save_sections
