// A water surface: a flat rectangle of a city at height z, cut into a grid
// of cells, drawn with two drifting texture layers of one texture. `WaterDesc`
// is what a surface is made from.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "core/values/String.h"

class SceneSector;

struct WaterBox {
    float x1, y1, z, x2, y2, z2;
};
static_assert(sizeof(WaterBox) == 24);

struct WaterDesc {
    WaterBox box{};
    int32_t columns = 0;  // cells along x
    int32_t rows = 0;     // cells along y
    uint8_t build_now = 0;
    Color colour;
    String texture;
    int32_t blend_mode = 0;
    int32_t stage_mode = 0;
    int32_t transparency = 0;  // 1 opaque, 2 translucent

    // The look every map and editor surface gets.
    static WaterDesc river(const WaterBox& box, int32_t columns, int32_t rows);
};

struct Water {
    // The saved record (WaterArray.cpp); the sector is written as a flag and
    // read as none.
    static constexpr int block_size = 459;
    static constexpr int texture_at = 40, id_at = 455;
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

    SceneSector* sector = nullptr;  // holds the mesh in the city's scene; null without one
    WaterBox box{};
    int32_t columns = 0;
    int32_t rows = 0;
    Color colour;
    String texture;
    int32_t blend_mode = 0;
    int32_t stage_mode = 0;
    int32_t transparency = 0;
    int16_t city_id = 0;
    int32_t id = 0;  // record number in water_array
};
