// Arbitrary bytes as RESOURCE\HELP.RES, loaded as the help table.
#include "ScratchFuzz.h"

#include "ui/Help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("help");
    fuzz::put_file("RESOURCE/HELP.RES", data, size);
    try {
        help.load("HELP.RES");
        if (help.is_loaded() && help.get_size() != size) __builtin_trap();
    } catch (const FatalReport&) {
    }
    help.free();
    return 0;
}
