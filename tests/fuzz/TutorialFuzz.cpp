// Arbitrary bytes as a lesson's step file: every step text stays within its
// 1500 bytes, the step count within a signed byte, and the shown step is one
// of the steps read.
#include "ScratchFuzz.h"

#include <cstdlib>
#include <cstring>

#include "core/text/FileTxt.h"
#include "game/Tutorial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static bool ready = [] {
        fuzz::enter_scratch("tutorial");
        return true;
    }();
    (void)ready;
    fuzz::put_file("TUTORIAL/tut01.res", data, size);
    try {
        Tutorial t;
        FileTxt file("TUTORIAL\\tut01.res");
        t.read_steps(file, "TUTORIAL\\tut01.res");
        if (t.get_step_count() < 0 || t.get_step_count() > Tutorial::max_steps) std::abort();
        const TutorialStep* step = t.get_step();
        if (!step || std::memchr(step->text, 0, sizeof step->text) == nullptr) std::abort();
        for (int n = 0; n < t.get_step_count(); ++n) t.next_step();
        if (t.get_step_count() > 0 && t.get_step_no() != t.get_step_count() - 1) std::abort();
        if (std::memchr(t.get_step()->text, 0, sizeof step->text) == nullptr) std::abort();
    } catch (const FatalReport&) {
    }
    return 0;
}
