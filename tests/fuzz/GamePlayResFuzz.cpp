// The game parameter parser on any text: every category and key it stores
// must be found again by the lookups.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"

namespace {
[[noreturn]] void refuse(const char* text) {
    throw FatalReport{text};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    err.set_exit_hook(refuse);
    GamePlayRes table;
    try {
        table.parse_text(reinterpret_cast<const char*>(data), uint32_t(size));
        table.parse_text(reinterpret_cast<const char*>(data), uint32_t(size));
        for (int c = 1; c <= table.category_count; ++c) {
            GamePlayCategory* category = table.get_category(c);
            if (table.find_category(category->name) != category) std::abort();
            for (int k = 1; k <= category->entry_count; ++k) {
                GamePlayEntry* e = category->get_key(k);
                GamePlayEntry* found = category->find_key(e->key);
                if (!found || std::strcmp(found->key, e->key) != 0) std::abort();
                if (std::strlen(e->value) > 255) std::abort();
            }
        }
    } catch (const FatalReport&) {
    }
    return 0;
}
