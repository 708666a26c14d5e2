// The cars that drive through the city: the rows of the data-set table
// "CAR", then one copy of them for each colour texture "CAR_GROUPED2" to
// "CAR_GROUPED9" the texture cache finds, each copy drawn in its colour.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

class ActorDef;

struct CarRecord {
    int16_t number;
    char model_name[33];  // under MODEL\EXTERIOR\CAR\ .
    // This record's weight and those of all earlier records: the city picks
    // the first record whose sum reaches a uniform draw.
    int32_t cumulative_weight;
    int16_t light_x[9];  // the light points in the model's space
    int16_t light_y[9];
    int16_t light_z[9];
    ActorDef* model;  // made on first use, kept until deinit
};

class CarRes : public ResTableOf<CarRecord> {
  public:
    static constexpr const char* model_folder = "MODEL\\EXTERIOR\\CAR\\";
    static constexpr const char* group_texture = "CAR_GROUPED";
    static constexpr int last_group = 9;

    constexpr CarRes() : ResTableOf("car_res") {}

    // The records read from "CAR"; the colour groups follow them.
    int32_t get_table_count() const { return table_count; }
    // The record's model (the static model of its name; a missing file ends
    // the program), made on first call; in a colour group above 1 every
    // material drawn with the texture "CAR_GROUPED" gets the group's.
    ActorDef* load_grouped_models(CarRecord& car);

  protected:
    void load() override;
    void release(CarRecord& car) override;

  private:
    void add_colour_groups();
    void colour_model(ActorDef* model, int group);

    int32_t table_count = 0;
};

extern CarRes car_res;
