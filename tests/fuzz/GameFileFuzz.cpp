// Arbitrary bytes as a saved game: verified and loaded as it stands.
#include "ScratchFuzz.h"

#include "save/GameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("gamefile");
    fuzz::put_file("SAVE/GAME1.SAV", data, size);
    try {
        GameFile f("SAVE\\GAME1.SAV");
        int verified = f.verify();
        if (f.load(0) != verified) __builtin_trap();
    } catch (const FatalReport&) {
    }
    return 0;
}
