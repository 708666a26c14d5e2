// The street-light types: the table "SLIGHT" of the standard data set, one
// record per type with its glow sprite's placement and size, and the type's
// model MODEL\EXTERIOR\SLIGHT\<name>.SMO, loaded with the table.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

class ActorDef;

struct StreetLightInfo {
    int16_t id;
    char name[33];  // also the model file's name and the glow texture's stem
    uint8_t flicker;
    float glow_offset_x;  // in the lamp's own frame: along its heading
    float glow_offset_y;  // across it
    float glow_offset_z;  // above the lamp's position
    float glow_width;
    float glow_height;
    int32_t glow_mode;  // a Billboard orientation mode
    ActorDef* model;    // owned

    void load_model();
    void free_model();
};

// The glow mode a table text names ("xyz", "xyOnZ", "yzOnZ" in any case);
// any other text gives 0.
int32_t street_light_glow_mode(const char* text);

class StreetLightRes : public ResTableOf<StreetLightInfo> {
  public:
    static constexpr const char* table_name = "SLIGHT";
    static constexpr const char* model_folder = "MODEL\\EXTERIOR\\SLIGHT\\";
    // Characters of a row the reader needs.
    static constexpr int row_chars = 78;

    constexpr StreetLightRes() : ResTableOf("street_light_res") {}
    ~StreetLightRes() { deinit(); }

    // The first record whose name equals `name` in any case, else 0.
    int find(const char* name) const;

  protected:
    void load() override;
    void release(StreetLightInfo& info) override { info.free_model(); }
};

extern StreetLightRes street_light_res;
