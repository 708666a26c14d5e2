// The traffic-light types: the table "TLIGHT" of the standard data set, one
// model per type from MODEL\EXTERIOR\TLIGHT\, mirrored in x, whose lamp
// materials show the light texture.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

class ActorDef;
class Plane;

struct TrafficLightType {
    char name[33];
    int16_t number;   // 1-based record number
    ActorDef* model;  // null when the record's model could not be loaded
};

class TrafficLightRes : public ResTableOf<TrafficLightType> {
  public:
    static constexpr const char* table_name = "TLIGHT";
    static constexpr const char* model_folder = "MODEL\\EXTERIOR\\TLIGHT\\";
    static constexpr const char* light_texture = "Ttrafficlight01";
    // Characters of a row the reader needs.
    static constexpr int row_chars = 32;
    static constexpr int32_t model_stage_mode = 0x20010;

    constexpr TrafficLightRes() : ResTableOf("traffic_light_res") {}
    ~TrafficLightRes() { deinit(); }

    // Turns a loaded model's mesh into a light's: every material in stage
    // mode 0x20010, the lamps ("dummy01" to "dummy03") retextured with the
    // first light texture, then mirrored in x with the winding kept.
    static void prepare_mesh(Plane& mesh);
    // Negates x of every vertex (and of its normal) and swaps the last two
    // corners of every triangle.
    static void mirror_x(Plane& mesh);

  protected:
    void load() override;
    void release(TrafficLightType& t) override;

  private:
    void load_model(TrafficLightType& t);
};

extern TrafficLightRes traffic_light_res;
