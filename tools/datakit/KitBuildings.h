// The kit's buildings as exterior upgrades that come with every site (stars
// 0): the building with its door and sign for the restaurants of each kind
// on the map's 2 x 2 sites, and a house for
// the other buildings of one cell ("FORSALE"). KitUpgrades.cpp adds their
// rows to "FUPGRADE"; KitBuildings.cpp writes their models and those of the
// place buildings.
#pragma once
#include <string>
#include <vector>

namespace kit {

struct BuildingUpgrade {
    std::string code, model, name, kind, place, size_x, size_y, description;
};

const std::vector<BuildingUpgrade>& building_upgrades();

}  // namespace kit
