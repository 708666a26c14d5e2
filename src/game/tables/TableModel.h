// The static model a table record names by a column: folder + name + suffix
// + ".SMO", made by the model table's loader. A name that leaves the data
// folders or a file that is missing gives null and one line on stderr.
#pragma once
#include <cstdint>

#include "game/tables/CachedModel.h"

class ActorDef;

namespace table_model {

ActorDef* load(const char* folder, const char* name, const char* suffix = "");
void free(ActorDef* model);

// The record's cached model, loaded on first use unless an earlier attempt
// found it missing (`missing` then stays set until the table reloads).
ActorDef* get(CachedModel<ActorDef>& cache, uint8_t& missing, const char* folder, const char* name,
              const char* suffix = "");

// The release check of a cached model unused for `hold` ms; 1 when freed.
int release_check(CachedModel<ActorDef>& cache, uint32_t hold);

}  // namespace table_model
