// Arbitrary bytes as a packed stream: counted, expanded into a buffer of
// exactly that size, and what expands must pack and expand back unchanged.
#include "DataFuzz.h"

#include "core/data/Lzw.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static Lzw lzw;
    std::vector<uint8_t> packed(data, data + size);
    int32_t n = lzw.expand(packed.data(), int32_t(packed.size()), nullptr);
    if (n < 0 || n > (1 << 24)) return 0;
    std::vector<uint8_t> out(size_t(n) + 1);
    if (lzw.expand(packed.data(), int32_t(packed.size()), out.data(), n) != n) std::abort();
    int32_t bits = lzw.get_compressed_size(out.data(), n);
    std::vector<uint8_t> again(size_t((bits + 7) / 8) + 7);
    if (lzw.compress(out.data(), n, again.data()) != bits) std::abort();
    std::vector<uint8_t> back(size_t(n) + 1);
    if (lzw.expand(again.data(), (bits + 7) / 8, back.data(), n) != n) std::abort();
    if (n && std::memcmp(back.data(), out.data(), size_t(n)) != 0) std::abort();
    return 0;
}
