// The restaurant and city buildings of "RESOURCE\BUILDING.DBF".
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct BuildingRecord {
    char model_name[33];
    uint8_t storeys;
    int16_t floor_width;  // the interior floor grid, in cells
    int16_t floor_depth;
    uint8_t footprint_width;  // on the city map, in cells
    uint8_t footprint_depth;
    int16_t number;
};

class BuildingRes : public ResTableOf<BuildingRecord> {
  public:
    static constexpr const char* file_name = "RESOURCE\\BUILDING.DBF";

    constexpr BuildingRes() : ResTableOf("building_res") {}

    // The highest record number whose model name equals the name, case
    // ignored; 0 when none.
    int find_building(const char* name) const;

  protected:
    void load() override;
};

extern BuildingRes building_res;
