// Arbitrary bytes as SCRIPT\RPG\RandCust.txt: entries numbered in order with
// types 1 to 7, and a pool whose entries are all available, taken and given
// back without repeats.
#include "DataFuzz.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "unit/streets/RandCust.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    try {
        RandCust pool;
        pool.parse(reinterpret_cast<const char*>(data), std::min<size_t>(size, 1 << 20));
        for (int n = 1; n <= pool.get_entry_count(); ++n) {
            const RandCustEntry* e = pool.get_entry(n);
            if (e->number != n || e->type < 1 || e->type > RandCust::type_count) std::abort();
        }
        for (int scenario = 0; scenario <= 2; ++scenario) {
            pool.prepare(scenario);
            if (pool.get_pool_size() > pool.get_entry_count()) std::abort();
            std::set<int16_t> taken;
            for (int16_t n; (n = pool.take_entry()) != 0;)
                if (!taken.insert(n).second || pool.get_entry(n)->state != RandCustEntry::taken) std::abort();
            for (int16_t n : taken) pool.return_entry(n);
        }
    } catch (const FatalReport&) {
    }
    return 0;
}
