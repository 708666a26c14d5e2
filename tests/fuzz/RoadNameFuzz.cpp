// Arbitrary bytes as the street-name table RESOURCE\ROADNAME.DBF: loaded,
// every entry read and looked up by its own key.
#include "DataFuzz.h"

#include "city/roads/RoadNameRes.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    const char* path = fuzz::scratch_file("roadname", data, size);
    static RoadNameRes names;
    volatile uint32_t sink = 0;
    try {
        names.source = path;
        names.init();
        for (int32_t n = 1; n <= names.count(); ++n) {
            const RoadName* e = names.get(n);
            sink = sink + uint32_t(names.find(e->key)) + uint32_t(std::strlen(e->name));
        }
    } catch (const FatalReport&) {
    }
    return 0;
}
