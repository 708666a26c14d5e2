// The sections of a city map file as plain records, one struct per section
// in the fields of its newest layout; the readers of older layouts fill what
// theirs lacks with the fixed values of that layout. Nothing here is copied
// to or from a file as a whole: CityMapLayouts.cpp moves every field on its
// own, little-endian.
#pragma once
#include <cstdint>
#include <vector>

#include "city/City.h"
#include "city/decor/Decor.h"

namespace citymap {

// Sections in file order; the load flag of section s is 1 << s.
enum Section : int {
    terrain,
    land_texture,
    roads,
    decors,
    water,
    street_lights,
    city_boxes,
    dummy_buildings,
    dummy_firms,
    empty_spaces,
    walker_emitters,
    place_buildings,
    boundary_planes,
    section_count
};

constexpr int32_t section_flag(int s) {
    return int32_t(1) << s;
}

// The section's name in "Damaged city map" reports.
const char* section_name(int s);

// Newest version read and the one written.
constexpr int newest_version = 33;
// Layout of each section by version (0: the section is absent).
extern const uint8_t version_layouts[newest_version + 1][section_count];

// Text fields: bytes as held in memory, the terminator within the field.
struct LandTexRef {
    static constexpr int bytes = 33 + 4 * 2;
    // The palette's count is one byte and 255 reads as a count in old readers.
    static constexpr int max_palette = 254;
    char name[33] = {};
    int16_t values[4] = {};
};
static_assert(LandTexRef::bytes == 41);

// Layouts 1 to 4: references per element; layout 5: a palette numbered from
// 1 and palette numbers per vertex.
struct LandTexElement {
    LandTexRef base;
    LandTexRef overlay;
    uint8_t overlay_alpha = 0;
};
struct LandTexIndexed {
    static constexpr int bytes = 3;
    uint8_t base = 0;
    uint8_t overlay = 0;
    uint8_t overlay_alpha = 0;
};
constexpr int land_tex_element_bytes[6] = {
    0, 33 + 2 + 2, 33 + 2 + 2, LandTexRef::bytes, 2 * LandTexRef::bytes + 1, LandTexIndexed::bytes};
static_assert(land_tex_element_bytes[1] == 37 && land_tex_element_bytes[3] == 41 &&
              land_tex_element_bytes[4] == 83);

struct RoadRecord {
    static constexpr int key_size = 9;
    int32_t code = 0;
    int16_t x = 0, y = 0;
    char name_key[key_size] = {};
    int16_t bridge_flag = 0;
    float heights[4] = {};
};
constexpr int road_record_bytes[4] = {0, 4 + 2 + 2, 4 + 2 + 2 + 2, 4 + 2 + 2 + 9 + 2};
constexpr int bridge_heights_bytes = 4 * 4;
static_assert(road_record_bytes[1] == 8 && road_record_bytes[2] == 10 && road_record_bytes[3] == 19);
static_assert(road_record_bytes[3] + bridge_heights_bytes == 35);

struct DecorRecord {
    static constexpr int folder_size = 261, name_size = 41, shadow_size = 9;
    static constexpr int placement_bytes = 5 * 4;
    static constexpr int replacement_bytes = 2 * DecorTextureEntry::name_size;
    char folder[folder_size] = {};
    char name[name_size] = {};
    char shadow_name[shadow_size] = {};
    float shadow_width = 0, shadow_length = 0;
    float position[3] = {};
    float angle = 0;
    float scale = 0;
    std::vector<DecorTextureEntry> replacements;
};
// Fixed part of a record by layout (layouts 5 and 6 include the count).
constexpr int decor_record_bytes[7] = {0,
                                       2 + 20,
                                       21 + DecorRecord::placement_bytes,
                                       51 + 31 + DecorRecord::placement_bytes,
                                       261 + 41 + DecorRecord::placement_bytes,
                                       261 + 41 + DecorRecord::placement_bytes + 2,
                                       261 + 41 + 9 + 4 + 4 + DecorRecord::placement_bytes + 2};
static_assert(decor_record_bytes[1] == 22 && decor_record_bytes[2] == 41 && decor_record_bytes[3] == 102 &&
              decor_record_bytes[4] == 322 && decor_record_bytes[5] == 324 && decor_record_bytes[6] == 341);
static_assert(DecorRecord::replacement_bytes == 66);

struct WaterRecord {
    float box[6] = {};  // x1, y1, z, x2, y2, z2
    int32_t columns = 0, rows = 0;
};
constexpr int water_record_bytes[3] = {0, 24 + 4 + 4 + 4 + 201 + 4 + 4 + 4, 24 + 4 + 4};
static_assert(water_record_bytes[1] == 249 && water_record_bytes[2] == 32);

struct StreetLightRecord {
    static constexpr int type_size = 33;
    float position[3] = {};
    float heading = 0;
    char type_name[type_size] = {};
};
constexpr int street_light_record_bytes[3] = {0, 3 * 4, 4 * 4 + 33};
static_assert(street_light_record_bytes[1] == 12 && street_light_record_bytes[2] == 49);

struct CityBoxRecord {
    static constexpr int bytes = 6 * 4;
    float box[6] = {};  // min x, y, z, max x, y, z
};
static_assert(CityBoxRecord::bytes == 24);

struct DummyBuildingRecord {
    static constexpr int model_size = 33, key_size = 9;
    int16_t x = 0, y = 0;
    uint8_t direction = 0;
    char model[model_size] = {};
    int16_t storeys = 0;
    float cost = 0;
    int16_t sale_type = 1;
    int16_t view = 0;
    char name_key[key_size] = {};
    int32_t walker_weight = 0;  // layouts 1 and 2 place an emitter with it
};
constexpr int dummy_building_record_bytes[6] = {0,
                                                2 + 2 + 1 + 33 + 2 + 2 + 4 + 4,
                                                2 + 2 + 1 + 33 + 2 + 2 + 4 + 4 + 2 + 9,
                                                2 + 2 + 1 + 33 + 2 + 2 + 4 + 2 + 9,
                                                2 + 2 + 1 + 33 + 2 + 4 + 2 + 9,
                                                2 + 2 + 1 + 33 + 2 + 4 + 2 + 2 + 9};
static_assert(dummy_building_record_bytes[1] == 50 && dummy_building_record_bytes[2] == 61 &&
              dummy_building_record_bytes[3] == 57 && dummy_building_record_bytes[4] == 55 &&
              dummy_building_record_bytes[5] == 57);

struct DummyFirmRecord {
    static constexpr int model_size = 33, name_size = 33, key_size = 9, layout_size = 261, script_size = 17;
    int16_t x = 0, y = 0;
    uint8_t direction = 0;
    char model[model_size] = {};
    int16_t storeys = 0;
    int16_t company = 0;
    int16_t view = 0;
    uint8_t restaurant_kind = 1;
    uint8_t cuisine = 2;
    uint8_t price_range = 1;
    uint8_t build_type = 2;
    char restaurant_name[name_size] = {};  // layouts 6 to 9
    char firm_name_key[key_size] = {};     // layout 2
    char layout_file[layout_size] = {};
    char ai_script[script_size] = {};
};
constexpr int dummy_firm_head_bytes = 2 + 2 + 1 + 33;
constexpr int dummy_firm_record_bytes[10] = {0,
                                             dummy_firm_head_bytes + 2 + 2 + 2,
                                             dummy_firm_head_bytes + 2 + 2 + 2 + 9,
                                             dummy_firm_head_bytes + 2 + 2 + 65,
                                             dummy_firm_head_bytes + 2 + 2 + 65 + 261,
                                             dummy_firm_head_bytes + 2 + 2 + 2 + 65 + 261,
                                             dummy_firm_head_bytes + 2 + 2 + 2 + 33 + 261,
                                             dummy_firm_head_bytes + 2 + 2 + 2 + 3 + 33 + 261,
                                             dummy_firm_head_bytes + 2 + 2 + 2 + 3 + 33 + 261 + 17,
                                             dummy_firm_head_bytes + 2 + 2 + 2 + 4 + 33 + 261 + 17};
static_assert(dummy_firm_record_bytes[1] == 44 && dummy_firm_record_bytes[2] == 53 &&
              dummy_firm_record_bytes[3] == 107 && dummy_firm_record_bytes[4] == 368 &&
              dummy_firm_record_bytes[5] == 370 && dummy_firm_record_bytes[6] == 338 &&
              dummy_firm_record_bytes[7] == 341 && dummy_firm_record_bytes[8] == 358 &&
              dummy_firm_record_bytes[9] == 359);

struct EmptySpaceRecord {
    int16_t x = 0, y = 0;
    uint8_t sale_type = 1;
    uint8_t size_x = 0, size_y = 0;
    uint8_t direction = 0;
    int16_t view = 0;
};
constexpr int empty_space_record_bytes[3] = {0, 2 + 2 + 1 + 1 + 1 + 1, 2 + 2 + 1 + 1 + 1 + 1 + 2};
static_assert(empty_space_record_bytes[1] == 8 && empty_space_record_bytes[2] == 10);

struct WalkerEmitterRecord {
    float x = 0, y = 0;
    int32_t weight = 0;
    char letter = 0;   // layout 2
    uint8_t kind = 4;  // 1 commercial, 2 factory, 3 shopping, 4 residential, 5 tourist
};
constexpr int walker_emitter_record_bytes[3] = {0, 4 + 4 + 4, 4 + 4 + 4 + 1};
static_assert(walker_emitter_record_bytes[1] == 12 && walker_emitter_record_bytes[2] == 13);
// The kind of a letter ("c", "f", "s", "r", "t"; any other residential) and back.
uint8_t emitter_kind_of(char letter);
char emitter_letter_of(uint8_t kind);

struct PlaceBuildingRecord {
    static constexpr int name_size = 33, script_size = 261;
    int16_t x = 0, y = 0;
    uint8_t direction = 0;
    uint8_t access_type = 0;  // layout 4
    char place_name[name_size] = {};
    uint8_t place_flag = 0;
    char script[script_size] = {};
    uint8_t display_flag = 0;  // layouts 3 and 4
    char display_name[name_size] = {};
    uint8_t contest_flag = 0;  // layouts 2 to 4
    char contest_script[script_size] = {};
};
constexpr int place_building_head_bytes[5] = {0, 2 + 2 + 1 + 33 + 1, 2 + 2 + 1 + 33 + 1, 2 + 2 + 1 + 33 + 1,
                                              2 + 2 + 1 + 1 + 33 + 1};
static_assert(place_building_head_bytes[1] == 39 && place_building_head_bytes[4] == 40);

constexpr int boundary_plane_bytes = 4 * 4;
static_assert(boundary_plane_bytes == 16);

// One file's sections, records in file order.
struct CityMap {
    int16_t width = 0, height = 0;
    uint8_t layouts[section_count] = {};
    std::vector<float> heights;  // grid order: x from width down, then y from height down
    std::vector<LandTexRef> palette;
    std::vector<LandTexElement> land_refs;     // layouts 1 to 4
    std::vector<LandTexIndexed> land_indexed;  // layout 5
    std::vector<RoadRecord> roads;
    std::vector<DecorRecord> decors;
    std::vector<WaterRecord> water;
    std::vector<StreetLightRecord> street_lights;
    std::vector<CityBoxRecord> city_boxes;
    std::vector<DummyBuildingRecord> dummy_buildings;
    std::vector<DummyFirmRecord> dummy_firms;
    std::vector<EmptySpaceRecord> empty_spaces;
    std::vector<WalkerEmitterRecord> walker_emitters;
    std::vector<PlaceBuildingRecord> place_buildings;
    std::vector<BoundaryPlane> planes;
};

}  // namespace citymap
