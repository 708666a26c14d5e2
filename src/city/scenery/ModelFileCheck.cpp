#include "city/scenery/ModelFileCheck.h"

#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"

bool is_model_file_whole(const char* folder, const char* name) {
    const std::string path = std::string(folder) + name + ".SMO";
    if (!Misc::file_exists(path.c_str())) return true;
    const char* why = nullptr;
    File f;
    if (!f.open(path.c_str(), 0)) {
        why = "it cannot be read";
    } else {
        Plane mesh(1, 0);
        if (!mesh.read_plain(f))
            why = "its mesh does not read to the end";
        else if (mesh.get_primitive_count() == 0)
            why = "it holds no triangle";
    }
    if (!why) return true;
    err.msg("Damaged model file %s (%s); it is not used.", path.c_str(), why);
    return false;
}
