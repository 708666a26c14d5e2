// Arbitrary bytes as an ".MDA" morph: read, its targets selected and mixed,
// then applied to a small skinned mesh that the morph was not made for.
#include "DataFuzz.h"

#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/model/Morph.h"
#include "engine/model/Skin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    try {
        Morph m;
        if (!m.read_bytes(data, size, "face", "FUZZ.MDA")) return 0;
        Plane mesh(1, 1);
        mesh.create(3, 0, 0, 2);
        Skin skin;
        skin.add_vertices(3);
        D3DVECTOR offset{0, 0, 0}, normal{0, 0, 1};
        skin.add_bone(0, 0, offset, normal, 1);
        skin.add_bone(1, 1, offset, normal, 1);
        skin.add_bone(2, 7, offset, normal, 1);  // a frame the mesh lacks
        if (m.get_target_count() > 0) m.select_target(m.get_target(m.get_target_count()).name);
        m.select_target("nothing");
        std::vector<float> w(size_t(m.get_target_count()) + 1, 0.5f);
        m.set_weights(w.data(), int(w.size()));
        m.apply(&mesh, &skin);
        m.set_weights_timed(w.data(), int(w.size()) - 1, -10, 100);
        m.apply(&mesh, &skin);
        m.apply(&mesh, nullptr);
    } catch (const FatalReport&) {
    }
    return 0;
}
