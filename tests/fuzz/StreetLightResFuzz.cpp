// Arbitrary bytes as RESOURCE\STD.SET, its table "SLIGHT" loaded as the
// street-light table (the kit's two lamp models stand in the model folder),
// every record found again by name.
#include "ScratchFuzz.h"

#include "city/scenery/StreetLightRes.h"
#include "core/data/GameSet.h"
#include "writers/ModelWriters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("slightres");
    static const bool models = [] {
        for (const char* name : {"LAMP01", "LAMP02"}) {
            const writers::ModelBytes smo = writers::street_light_smo(name, 0xFF808080u);
            fuzz::put_file(std::string("MODEL/EXTERIOR/SLIGHT/") + name + ".SMO", smo.data(), smo.size());
        }
        return true;
    }();
    (void)models;
    fuzz::put_file("RESOURCE/STD.SET", data, size);
    static StreetLightRes lights;
    try {
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        lights.init();
        if (lights.count() < 1) __builtin_trap();
        for (int32_t n = 1; n <= lights.count(); ++n) {
            const StreetLightInfo* s = lights.get(n);
            if (!s->model || s->glow_mode < 0 || s->glow_mode > 2) __builtin_trap();
            const int found = lights.find(s->name);
            if (found < 1 || found > n) __builtin_trap();
        }
    } catch (const FatalReport&) {
    }
    lights.deinit();
    game_set.deinit();
    return 0;
}
