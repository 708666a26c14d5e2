// Arbitrary bytes as RESOURCE\STD.SET, its table "SHADOW" loaded as the
// shadow table, every record found again by name and by its aspect.
#include "ScratchFuzz.h"

#include "city/scenery/ShadowRes.h"
#include "core/data/GameSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("shadowres");
    fuzz::put_file("RESOURCE/STD.SET", data, size);
    static ShadowRes shadows;
    try {
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        shadows.init();
        for (int32_t n = 1; n <= shadows.count(); ++n) {
            const ShadowInfo* s = shadows.get(n);
            const int found = shadows.find_shadow(s->name);
            if (found < 1 || found > n) __builtin_trap();
            const int near = shadows.find_nearest(s->aspect_w, s->aspect_h, s->kind);
            if (near < 0 || near > shadows.count()) __builtin_trap();
            float uv[4];
            s->get_tex_coords(256, 0, uv);
        }
    } catch (const FatalReport&) {
    }
    shadows.deinit();
    game_set.deinit();
    return 0;
}
