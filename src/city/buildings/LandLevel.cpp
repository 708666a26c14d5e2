#include "city/buildings/LandLevel.h"

#include <set>

#include "city/BitmapHeader.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/Occupier.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "game/characters/CityRes.h"

namespace {

// Bitmaps already warned about this run.
std::set<std::string>& warned_files() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

LandLevelMap::Status LandLevelMap::parse(const uint8_t* data, size_t size, int city_width, int city_height) {
    *this = LandLevelMap();
    BitmapHeader head;
    if (!head.read(data, size)) return not_a_bitmap;
    const int32_t w = head.width, h = head.height;
    const uint16_t bits = head.bits;
    const uint32_t compression = head.compression;
    // 32-bit files of some writers carry bit masks (compression 3); their
    // bytes are still blue, green, red and alpha.
    if ((bits != 24 && bits != 32) || (compression != 0 && !(compression == 3 && bits == 32)))
        return bad_depth;
    if (w != city_width || h != city_height || w <= 0 || h <= 0) return wrong_size;
    const uint64_t row = head.rows_fit(size);
    if (!row) return pixels_missing;
    const uint32_t pixel_offset = head.pixel_offset;
    pixels = data + pixel_offset;
    width = w;
    height = h;
    pixel_bytes = bits / 8;
    row_bytes = size_t(row);
    return ok;
}

float LandLevelMap::level_at(int x, int y) const {
    if (!pixels || x < 0 || y < 0 || x >= width || y >= height) return 1.0f;
    // Rows are stored bottom first; columns run against the map's x.
    const uint8_t* p = pixels + size_t(height - 1 - y) * row_bytes + size_t(width - 1 - x) * pixel_bytes;
    return level_of(p[2], p[1], p[0]);
}

float LandLevelMap::level_of(uint8_t red, uint8_t green, uint8_t blue) {
    static constexpr struct {
        uint8_t r, g, b;
        float level;
    } colours[] = {{204, 255, 204, 0.8f}, {102, 153, 102, 1.25f}, {51, 102, 51, 1.5f}, {0, 51, 0, 2.0f}};
    for (const auto& c : colours)
        if (c.r == red && c.g == green && c.b == blue) return c.level;
    return 1.0f;
}

const char* LandLevelMap::describe(Status status) {
    switch (status) {
        case ok:
            return "read";
        case not_a_bitmap:
            return "not a bitmap";
        case bad_depth:
            return "not an uncompressed 24- or 32-bit bitmap";
        case wrong_size:
            return "not one pixel per cell of the city";
        case pixels_missing:
            return "its pixels do not fit in the file";
    }
    return "unreadable";
}

std::string LandLevelMap::file_name(const char* city_name) {
    return std::string("CITY\\") + city_name + "_LV.BMP";
}

float LandLevelMap::footprint_factor(int16_t city_id, int x1, int y1, int x2, int y2) {
    const City* city = city_array.get(city_id);
    if (!city || city->city_res_id < 1 || city->city_res_id > city_res.count()) return 1.0f;
    const std::string name = file_name(city_res.get(city->city_res_id)->name);
    if (!Misc::file_exists(name.c_str())) return 1.0f;
    const std::vector<uint8_t> bytes = File::read_whole(name.c_str());
    LandLevelMap map;
    const Status status = map.parse(bytes.data(), bytes.size(), city->width, city->height);
    if (status != ok) {
        if (warned_files().insert(name).second)
            err.msg("The land-level bitmap %s is %s; its land is priced at level 1.", name.c_str(),
                    describe(status));
        return 1.0f;
    }
    const int size_x = x2 - x1 + 1, size_y = y2 - y1 + 1;
    if (size_x <= 0 || size_y <= 0) return 1.0f;
    float sum = 0;
    for (int y = y2; y >= y1; --y)
        for (int x = x2; x >= x1; --x) sum += map.level_at(x, y);
    return float(sum / float(size_x)) / float(size_y);
}

float Occupier::get_level_factor() const {
    return LandLevelMap::footprint_factor(city_id, cell_x, cell_y, get_x2(), get_y2());
}
