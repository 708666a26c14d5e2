// Arbitrary bytes as a skinned mesh stream (".AM1"), read as a main mesh and
// as a level mesh on its owner's frames, then posed: primitives name only
// vertices the mesh holds and influences only its frames.
#include "ScratchFuzz.h"

#include <cstdlib>

#include "engine/mesh/Plane.h"
#include "engine/model/Skin.h"
#include "vecmath/SkinVertex.h"

namespace {

void check(Plane& p, Skin& skin) {
    const uint16_t* idx = p.get_indices();
    for (int i = 0; i < p.get_primitive_count() * 3; ++i)
        if (idx[i] != Plane::no_index && idx[i] >= p.get_vertex_count()) std::abort();
    if (skin.get_vertex_count() != p.get_vertex_count()) std::abort();
    for (int v = 0; v < skin.get_vertex_count(); ++v) {
        const SkinVertex* sv = skin.get_vertex(v);
        for (int k = 0; k < sv->count && k < SkinVertex::max_influences; ++k)
            if (sv->influence[k].bone < 0 || sv->influence[k].bone >= p.get_frame_count()) std::abort();
    }
    skin.deform(&p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    // Texture names are looked up in an empty folder of its own.
    fuzz::enter_scratch("SkinStream");
    Plane mesh(1, 1);
    Skin skin;
    mesh.read_bytes(data, size, &skin, "FUZZ.AM1");
    check(mesh, skin);

    Plane owner(1, 1);
    owner.create(0, 0, 0, 2);  // the frame count of most seeds
    Plane* level = owner.set_lod(1, nullptr);
    Skin level_skin;
    level->read_bytes(data, size, &level_skin, "FUZZ#2.AM1");
    check(*level, level_skin);
    return 0;
}
