// Arbitrary bytes as an item file, walked item by item from offset 0 in
// read-whole, own-buffer and shared-buffer mode, plus one item at an offset
// taken from the input's last bytes.
#include "DataFuzz.h"

#include "core/data/ResourceDb.h"
#include "core/memory/SharedBuffer.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static std::vector<uint8_t> shared(SharedBuffer::size);
    SharedBuffer::set(shared.data());
    const char* path = fuzz::scratch_file("resdb", data, size);
    volatile uint32_t sink = 0;
    for (auto [whole, shared_mode] : {std::pair{1, 0}, {0, 0}, {0, 1}}) {
        try {
            ResourceDb db;
            db.open(path, whole, shared_mode);
            int32_t offset = 0;
            for (int i = 0; i < 100 && offset < int32_t(size); ++i) {
                const uint8_t* p = db.read_by_offset(offset);
                int32_t n;
                std::memcpy(&n, data + offset, 4);  // only reached when the reader checked it
                sink = sink + fuzz::touch(p, n);
                offset += 4 + n;
            }
        } catch (const FatalReport&) {
        }
        try {
            ResourceDb db;
            db.open(path, whole, shared_mode);
            int32_t at = 0;
            if (size >= 4) std::memcpy(&at, data + size - 4, 4);
            sink = sink + fuzz::touch(db.read_by_offset(at), 1);
        } catch (const FatalReport&) {
        }
    }
    SharedBuffer::set(nullptr);
    return 0;
}
