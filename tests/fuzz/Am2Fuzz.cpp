// Arbitrary bytes as an ".AM2" animation in ANIM\ beside the kit's character
// skeleton: loaded (tracks made parent-relative), then sampled onto a mesh,
// its clips and actions looked up.
#include "ScratchFuzz.h"

#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "writers/ModelWriters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static bool once = [] {
        fuzz::enter_scratch("Am2Fuzz");
        bone_name_table.build_standard();
        auto am3 = writers::make_am3(writers::character_bones());
        fuzz::put_file("ANIM/FUZZ.AM3", am3.data(), am3.size());
        return true;
    }();
    (void)once;
    fuzz::put_file("ANIM/FUZZ.AM2", data, size);
    try {
        AnimDef header;
        header.load("ANIM\\", "FUZZ", true);
        header.find_clip("idle");
        AnimDef def;
        def.load("ANIM\\", "FUZZ", false);
        Plane mesh(1, 0);
        mesh.create(0, 0, 0, 8);
        for (int clip = 1; clip <= def.get_clip_count() && clip <= 4; ++clip)
            for (float t : {-5.0f, 0.0f, 333.0f, 1e9f}) def.apply_clip(&mesh, clip, 0, t, clip % 2 == 0, nullptr);
        int clip = 0, linked = 0;
        def.find_action(&clip, &linked, 10, 26, nullptr);
    } catch (const FatalReport&) {
    }
    if (bone_name_table.size() > 5000) bone_name_table.build_standard();
    return 0;
}
