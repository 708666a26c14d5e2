#include "city/buildings/BuildingTextureName.h"

#include <cstring>
#include <initializer_list>

bool is_building_texture_name(const char* text) {
    char upper[401];
    size_t n = 0;
    for (; text && text[n] && n < sizeof upper - 1; ++n)
        upper[n] = text[n] >= 'a' && text[n] <= 'z' ? char(text[n] - 32) : text[n];
    upper[n] = 0;
    if (std::strstr(upper, "-NE")) return true;
    if (std::strncmp(upper, "BDM", 3) == 0) return true;
    for (const char* part :
         {"WALL", "SHOP", "RES", "BALCONY WINDOW", "RTBEFOREE3", "LA_HOUSE", "AUDITORIUM-EXT"})
        if (std::strstr(upper, part)) return true;
    return false;
}
