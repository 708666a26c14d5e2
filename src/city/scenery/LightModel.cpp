#include "city/scenery/LightModel.h"

#include "core/memory/Err.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"

bool is_light_model_usable(const ActorDef& model, const char* folder, const char* name) {
    // A model whose mesh does not read was named by its loader.
    if (!model.is_loaded()) return false;
    if (model.get_main_mesh()->get_primitive_count() > 0) return true;
    err.msg("Damaged model file %s%s.SMO (it holds no triangle); it is not used.", folder, name);
    return false;
}
