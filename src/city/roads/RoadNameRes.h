// The street names of roads: RESOURCE\ROADNAME.DBF pairs a key of up to 8
// characters (what a city map stores) with the displayed name. A road keeps
// the 1-based number of its name; 0 or a number above the count is none.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct RoadName {
    int16_t number;
    char key[9];
    char name[65];
};

class RoadNameRes : public ResTableOf<RoadName> {
  public:
    static constexpr const char* file_name = "RESOURCE\\ROADNAME.DBF";
    static constexpr int key_width = 8;
    static constexpr int name_width = 64;

    constexpr RoadNameRes() : ResTableOf("road_name_res") {}
    ~RoadNameRes() { deinit(); }

    // The number of the first entry whose key equals `key` exactly, else 0.
    int16_t find(const char* key) const;
    // The file `init` reads; tests and tools point it elsewhere.
    const char* source = file_name;

  protected:
    void load() override;
};

extern RoadNameRes road_name_res;
