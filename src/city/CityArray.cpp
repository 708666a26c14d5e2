#include "city/CityArray.h"

#include <algorithm>

CityArray city_array;

void City::remove_firm(Firm* f) {
    firms.erase(std::remove(firms.begin(), firms.end(), f), firms.end());
}

int CityArray::add_city() {
    cities.push_back(std::make_unique<City>());
    cities.back()->city_id = int16_t(cities.size());
    return size();
}
