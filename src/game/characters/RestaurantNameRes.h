// The restaurant names of "RESOURCE\RESTNAME.DBF": a name and a text, both
// shown through the high-character map.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct RestaurantNameRecord {
    int16_t number;
    char name[33];
    char text[65];
};

class RestaurantNameRes : public ResTableOf<RestaurantNameRecord> {
  public:
    static constexpr const char* file_name = "RESOURCE\\RESTNAME.DBF";
    static constexpr int record_chars = 96;

    RestaurantNameRes() : ResTableOf("restaurant_name_res") {}
    ~RestaurantNameRes() { deinit(); }

    // The record of the name, compared exactly; 0 when none.
    int find_name(const char* name) const;

    static void read_record(const TableRow& row, RestaurantNameRecord& out, int32_t n);

  protected:
    void load() override;
};

extern RestaurantNameRes restaurant_name_res;
