// The building names of "RESOURCE\BUILDNAM.DBF", found by their code.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct BuildingNameRecord {
    int16_t number;
    char code[8];  // at most 7 characters
    char name[48];
};

class BuildingNameRes : public ResTableOf<BuildingNameRecord> {
  public:
    static constexpr const char* file_name = "RESOURCE\\BUILDNAM.DBF";
    static constexpr int record_chars = 56;

    BuildingNameRes() : ResTableOf("building_name_res") {}
    ~BuildingNameRes() { deinit(); }

    // The name of the code, compared exactly; 0 when none.
    int find_name(const char* code) const;

    static void read_record(const TableRow& row, BuildingNameRecord& out, int32_t n);

  protected:
    void load() override;
};

extern BuildingNameRes building_name_res;
