// Arbitrary bytes as RESOURCE\INTERFAC.SET, its table "LFLARE" loaded as an
// image set and every entry looked up by name.
#include "ScratchFuzz.h"

#include "core/data/GameSet.h"
#include "ui/ImageSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("imageset");
    fuzz::put_file("RESOURCE/INTERFAC.SET", data, size);
    ImageSet set;
    try {
        game_set.init();
        set.load("LFLARE");
        for (int i = 1; i <= set.get_count(); ++i)
            if (set.find(set.get_entry(i)->name) == nullptr) __builtin_trap();
    } catch (const FatalReport&) {
    }
    set.free();
    game_set.deinit();
    return 0;
}
