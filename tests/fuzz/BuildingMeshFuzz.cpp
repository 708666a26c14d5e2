// Arbitrary bytes as a building mesh file, read and then built: every
// triangle the build makes names vertices and a material the mesh holds.
#include "ScratchFuzz.h"

#include <cstdlib>

#include "city/buildings/BuildingMesh.h"
#include "core/memory/File.h"
#include "engine/mesh/Plane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("BuildingMesh");
    fuzz::put_file("FUZZ.BDM", data, size);
    BuildingMesh mesh;
    {
        File file;
        file.open("FUZZ.BDM", 1, 0);
        if (!mesh.read(file)) return 0;
    }
    Plane plane(1, 0);
    plane.create(0, 0, 0, 1);
    mesh.build(plane);
    const uint16_t* idx = plane.get_indices();
    for (int i = 0; i < plane.get_primitive_count() * 3; ++i)
        if (idx[i] >= plane.get_vertex_count()) std::abort();
    for (int i = 0; i < plane.get_primitive_count(); ++i)
        if (plane.get_primitive_materials()[i] >= plane.get_material_count()) std::abort();
    BoundBox box;
    mesh.get_bounds(&box);
    if (mesh.get_face(1)) mesh.split_face(1, box.max);
    return 0;
}
