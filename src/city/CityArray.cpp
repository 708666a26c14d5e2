#include "city/CityArray.h"

#include <cstring>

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

int32_t City::get_decor_id(int n) const {
    const void* entry = decor_ids.get(n);
    int32_t id = 0;
    if (entry) std::memcpy(&id, entry, sizeof id);
    return id;
}
