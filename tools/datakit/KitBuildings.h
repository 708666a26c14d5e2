// The kit's buildings as exterior upgrades that come with every site (stars
// 0): the building with its door and sign for the restaurants of each kind
// on the map's 2 x 2 sites, and a house for
// the other buildings of one cell ("FORSALE"). KitUpgrades.cpp adds their
// rows to "FUPGRADE"; KitBuildings.cpp writes their models and those of the
// place buildings and the town's houses.
#pragma once
#include <string>
#include <vector>

namespace kit {

struct BuildingUpgrade {
    std::string code, model, name, kind, place, size_x, size_y, description;
};

const std::vector<BuildingUpgrade>& building_upgrades();

// The houses that KitCityMaps.cpp puts on the map as decorations (models
// under MODEL\EXTERIOR\DECOR\), each in the middle of its cell with its
// front turned by `angle` (radians) from y - 1.
struct TownHouse {
    const char* model;
    int cell_x, cell_y;
    float angle;
};
const std::vector<TownHouse>& town_houses();

}  // namespace kit
