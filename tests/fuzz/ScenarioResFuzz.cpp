// Arbitrary bytes as one scenario entry of RESOURCE\SCENARIO.RES, parsed
// directly and loaded through the archive as "SCENARIO1": every text stays
// within its field, the script name under the script folder, every list
// within the entry's lines.
#include "ScratchFuzz.h"

#include <cstdlib>
#include <cstring>

#include "game/ScenarioRes.h"
#include "writers/DataWriters.h"

namespace {

void check(const Scenario& s, size_t size) {
    if (std::memchr(s.name, 0, sizeof s.name) == nullptr) std::abort();
    if (std::memchr(s.script, 0, sizeof s.script) == nullptr) std::abort();
    if (s.script[0] && !plat::is_confined_path(s.script)) std::abort();
    if (s.description.size() > size + 1) std::abort();
    const size_t lines = size + 1;
    for (size_t n : {s.cities.size(), s.places.size(), s.restaurants.size(), s.recipes.size(), s.views.size(),
                     s.goals.size(), s.goals2.size()})
        if (n > lines) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static bool ready = [] {
        fuzz::enter_scratch("scenario");
        return true;
    }();
    (void)ready;
    {
        Scenario s;
        ScenarioRes::parse(reinterpret_cast<const char*>(data), size, s, "SCENARIO1");
        check(s, size);
    }
    const writers::Bytes archive = writers::make_reslx({{"SCENARIO1", writers::Bytes(data, data + size)}});
    fuzz::put_file("RESOURCE/SCENARIO.RES", archive.data(), archive.size());
    try {
        ScenarioRes res;
        res.init();
        if (res.get_count() != 1 || !res.get_scenario(1)) std::abort();
        check(*res.get_scenario(1), size);
        res.deinit();
    } catch (const FatalReport&) {
    }
    return 0;
}
