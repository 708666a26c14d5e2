// Arbitrary bytes as RESOURCE\HELP.RES, loaded as the help table.
#include "ScratchFuzz.h"

#include <cstring>

#include "ui/Help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("help");
    fuzz::put_file("RESOURCE/HELP.RES", data, size);
    try {
        help.load("HELP.RES");
        if (help.get_entry_count() > Help::max_entries) __builtin_trap();
        for (int i = 0; i < help.get_entry_count(); ++i) {
            const HelpEntry* e = help.get_entry(i);
            if (std::strlen(e->key) > 8 || std::strlen(e->title) > 60) __builtin_trap();
            if (int(std::strlen(e->text)) != e->text_length) __builtin_trap();
            if (e->key[0] && help.find(e->key) == nullptr) __builtin_trap();
        }
    } catch (const FatalReport&) {
    }
    help.free();
    return 0;
}
