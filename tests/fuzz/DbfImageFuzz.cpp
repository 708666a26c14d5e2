// Arbitrary bytes as a dBASE table held in memory (a data set's entry).
#include "DataFuzz.h"

#include "core/data/Database.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    std::vector<uint8_t> image(data, data + size);  // exactly the input's bytes
    volatile uint32_t sink = 0;
    try {
        Database t;
        t.open_memory(image.data(), int32_t(image.size()), 1, "fuzz");
        int32_t n = t.get_rec_count();
        for (int32_t i = -1; i <= n + 1 && i < 5000; ++i)
            sink = sink + fuzz::touch(t.read(i), t.get_rec_length()) + uint32_t(t.get_deletion_byte(i));
        sink = sink + uint32_t(t.get_field_type("NAME") + t.get_field_count());
    } catch (const FatalReport&) {
    }
    return 0;
}
