// The cities of table "CITY": the map and picture base name, the shown
// name, the country and the figures a city is set up with.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct CityRecord {
    int16_t number;
    int16_t country;
    char name[24];  // base name of "%s.MAP" and "CITY\%s_LV.BMP"; at most 23 characters
    char display_name[24];
    // A[12]: market size in percent of the base value; A[9] to A[11]: demand
    // percentages applied with D[1].
    uint8_t values_a[13];
    int32_t base_value;
    int32_t value_b;  // a customer's budget per count of the visitor group
    int16_t value_c;
    float rent_index;  // multiplies the land price of the city's buildings
    uint8_t values_d[2];
    uint8_t values_e[12];
    uint8_t values_f[7];  // percent shares of the seven local visitor classes
    uint8_t values_g[7];
    uint8_t values_h[7];
    uint8_t values_i[4];  // percent shares of the four tourist classes
    uint8_t values_j[4];
    uint8_t values_k[4];
    // The people living in the city, the visitors a new game seats at its
    // emitters: a column of six digits after K, 0 when a table lacks it.
    int32_t population;
};

class CityRes : public ResTableOf<CityRecord> {
  public:
    // Rows end after K; the population column after them is optional.
    static constexpr int record_chars = 306, population_at = 306, population_chars = 6;

    CityRes() : ResTableOf("city_res") {}
    ~CityRes() { deinit(); }

    // The city of that (map) name, compared exactly; 0 when none.
    int find_city(const char* name) const;
    // The first city whose name, case ignored, begins the text; 0 when none.
    int find_city_prefix(const char* text) const;

    // Reads the country column through `country_res`.
    static void read_record(const TableRow& row, CityRecord& out, int32_t n);

  protected:
    void load() override;
};

extern CityRes city_res;
