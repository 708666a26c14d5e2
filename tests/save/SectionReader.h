// Reads the parts of a written section in order: chunks, plain values and
// array dumps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/system/ByteOrder.h"

namespace savetest {

struct SectionReader {
    using Bytes = std::vector<uint8_t>;
    const Bytes& b;
    size_t at = 0;
    // A chunk: its length word and the body.
    Bytes chunk() {
        const size_t n = le::get_u16(&b[at]);
        Bytes out(b.begin() + long(at + 2), b.begin() + long(at + 2 + n));
        at += 2 + n;
        return out;
    }
    int32_t plain_long() {
        const int32_t v = le::get_i32(&b[at]);
        at += 4;
        return v;
    }
    // An array dump: its header and, with records, their chunk (returned).
    Bytes dump() {
        const Bytes header = chunk();
        const int32_t count = le::get_i32(&header[12]);
        return count > 0 ? chunk() : Bytes{};
    }
    bool done() const { return at == b.size(); }
};

}  // namespace savetest
