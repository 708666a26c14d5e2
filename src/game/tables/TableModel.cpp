#include "game/tables/TableModel.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/values/Misc.h"
#include "game/characters/ModelRes.h"
#include "platform/system/Path.h"
#include "system/Sys.h"

namespace table_model {

ActorDef* load(const char* folder, const char* name, const char* suffix) {
    if (!name[0]) return nullptr;
    const std::string base = std::string(name) + suffix;
    const std::string path = std::string(folder) + base + ".SMO";
    if (std::strpbrk(base.c_str(), "\\/*?") || !plat::is_confined_path(path) ||
        !Misc::file_exists(path.c_str())) {
        std::fprintf(stderr, "Cannot find model %s\n", path.c_str());
        return nullptr;
    }
    return model_res.get_loader().load_static(folder, base.c_str());
}

void free(ActorDef* model) {
    model_res.get_loader().free_model(model);
}

ActorDef* get(CachedModel<ActorDef>& cache, uint8_t& missing, const char* folder, const char* name,
              const char* suffix) {
    if (missing) return nullptr;
    ActorDef* model = cache.get(sys.now, [&] { return load(folder, name, suffix); });
    if (!model) {
        missing = 1;
        cache.release(free);
    }
    return model;
}

int release_check(CachedModel<ActorDef>& cache, uint32_t hold) {
    return cache.release_check(sys.now, hold, free);
}

}  // namespace table_model
