// The land-level bitmap of a city, "CITY\<city name>_LV.BMP": a 24- or
// 32-bit Windows bitmap with one pixel per map cell, mirrored in x (cell
// (x, y) is image row y from the top, column width - 1 - x). Four colours
// mark dearer or cheaper land; every other colour is level 1.0.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class LandLevelMap {
  public:
    enum Status : uint8_t {
        ok = 0,
        not_a_bitmap,    // too short for its headers, or no "BM"
        bad_depth,       // neither 24 nor 32 bits a pixel, or compressed
        wrong_size,      // not as wide and high as the city
        pixels_missing,  // the pixel rows do not fit in the file
    };

    // Checks an image in memory for a city of width x height cells; the
    // bytes must outlive the map. On any failure the map holds nothing.
    Status parse(const uint8_t* data, size_t size, int city_width, int city_height);
    // Level of cell (x, y); 1.0 outside the map or when nothing is held.
    float level_at(int x, int y) const;
    // Level of a pixel colour.
    static float level_of(uint8_t red, uint8_t green, uint8_t blue);
    static const char* describe(Status status);

    // "CITY\<name>_LV.BMP".
    static std::string file_name(const char* city_name);
    // The average level of the inclusive cell rectangle, summed from the
    // highest row and column down, over the city's bitmap; 1.0 when the
    // city has none. A bitmap the city cannot use gives 1.0 and one warning
    // naming it, once a run.
    static float footprint_factor(int16_t city_id, int x1, int y1, int x2, int y2);

  private:
    const uint8_t* pixels = nullptr;  // first stored (bottom) row
    int width = 0, height = 0;
    int pixel_bytes = 0;
    size_t row_bytes = 0;
};
