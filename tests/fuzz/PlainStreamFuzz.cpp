// Arbitrary bytes as a plain mesh stream (".SMO"); every primitive kept must
// name vertices the mesh holds, in the main mesh and its levels.
#include "ScratchFuzz.h"

#include <cstdlib>

#include "engine/mesh/Plane.h"

namespace {

void check(const Plane& p) {
    const uint16_t* idx = p.get_indices();
    for (int i = 0; i < p.get_primitive_count() * 3; ++i)
        if (idx[i] != Plane::no_index && idx[i] >= p.get_vertex_count()) std::abort();
    for (int i = 0; i < p.get_primitive_count(); ++i)
        if (p.get_primitive_materials()[i] >= p.get_material_count()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    // Texture names are looked up in an empty folder of its own.
    fuzz::enter_scratch("PlainStream");
    Plane mesh(1, 1);
    mesh.read_plain_bytes(data, size, "FUZZ.SMO");
    check(mesh);
    for (int level = 1; level <= Plane::max_levels; ++level) {
        int at = level;
        if (const Plane* lod = mesh.get_lod(&at, false)) check(*lod);
    }
    return 0;
}
