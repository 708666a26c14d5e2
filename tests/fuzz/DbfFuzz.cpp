// Arbitrary bytes as a dBASE table file, read in cached and in read-all mode.
#include "DataFuzz.h"

#include "core/data/Database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    const char* path = fuzz::scratch_file("dbf", data, size);
    volatile uint32_t sink = 0;
    for (int read_all : {0, 1}) {
        try {
            Database t(path, read_all, 1);
            int32_t n = t.get_rec_count();
            for (int32_t i = 0; i <= n + 1 && i < 5000; ++i)
                sink = sink + fuzz::touch(t.read(i), t.get_rec_length()) + uint32_t(t.get_deletion_byte(i));
            for (int f = 0; f < t.get_field_count(); ++f) {
                const uint8_t* d = t.get_field(f);
                char name[12] = {};
                for (int k = 0; k < 11 && d[k]; ++k) name[k] = char(d[k]);
                sink = sink + uint32_t(t.get_field_type(name)) + uint32_t(t.get_field_length(name)) +
                       uint32_t(t.get_field_offset(name)) + uint32_t(t.get_field_decimals(name));
            }
        } catch (const FatalReport&) {
        }
    }
    return 0;
}
