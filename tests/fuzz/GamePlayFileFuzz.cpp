// The input as the plain-file form of RESOURCE\GAMEPLAY.RES: every category
// and key loaded is found again.
#include "DataFuzz.h"

#include <cstring>

#include "core/data/GamePlayRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    const char* path = fuzz::scratch_file("gameplay", data, size);
    GamePlayRes table;
    try {
        table.load_file(path);
        for (int c = 1; c <= table.category_count; ++c) {
            GamePlayCategory* category = table.get_category(c);
            if (table.find_category(category->name) != category) std::abort();
            for (int k = 1; k <= category->entry_count; ++k) {
                GamePlayEntry* e = category->get_key(k);
                if (table.find_key(category->name, e->key) == nullptr) std::abort();
            }
        }
    } catch (const FatalReport&) {
    }
    return 0;
}
