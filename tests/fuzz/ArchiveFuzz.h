// Arbitrary bytes as an indexed archive, opened in each of the three modes.
#pragma once
#include "DataFuzz.h"

#include "core/data/ResourceIdx.h"
#include "core/memory/SharedBuffer.h"

#include <vector>

namespace fuzz {

template <class Archive>
void run_archive(const char* kind, const uint8_t* data, size_t size) {
    refuse_by_exception();
    static std::vector<uint8_t> shared(SharedBuffer::size);
    SharedBuffer::set(shared.data());
    const char* path = scratch_file(kind, data, size);
    volatile uint32_t sink = 0;
    for (auto [whole, shared_mode] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
        try {
            Archive a(path, whole, shared_mode);
            int n = a.get_count();
            for (int i = 1; i <= n && i <= 200; ++i) {
                const auto* e = a.get_entry(i);
                sink = sink + uint32_t(a.find(e->name));
                sink = sink + touch(a.read_by_number(i), a.get_size(i));
                uint8_t small[16];
                sink = sink + uint32_t(a.read_into(e->name, small, sizeof small, i % 4));
            }
            sink = sink + touch(a.read_by_number(n + 1), 1) + uint32_t(a.find("HEADER"));
        } catch (const FatalReport&) {
        }
    }
    SharedBuffer::set(nullptr);
}

}  // namespace fuzz
