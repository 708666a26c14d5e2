// The land textures of the city terrain, from "RESOURCE\LAND_T.DBF": each a
// rectangle of a texture image tiled over the ground. Records are numbered
// in a byte.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct LandTexRecord {
    uint8_t number;
    char texture_name[33];
    int16_t value_1;
    int16_t value_2;
    int16_t left, top, right, bottom;  // the image area within the texture, in pixels
    int16_t repeat_x, repeat_y;        // terrain cells one repeat of the area covers
};

class LandTexRes : public ResTableOf<LandTexRecord> {
  public:
    static constexpr const char* file_name = "RESOURCE\\LAND_T.DBF";
    static constexpr int max_records = 254;

    constexpr LandTexRes() : ResTableOf("land_tex_res") {}

    // The first record of the name, case ignored; 0 when none.
    int find_texture(const char* name) const;
    // The record of the name and rectangle; unless exact only, the record of
    // the name whose rectangle differs least (summed absolute differences,
    // the earlier on a tie); 0 when none.
    int find_texture_variant(const char* name, int left, int top, int right, int bottom,
                             bool exact_only) const;

  protected:
    void load() override;
};

extern LandTexRes land_tex_res;
