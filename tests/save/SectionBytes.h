// A section written to memory, and read back from bytes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/memory/File.h"

namespace savetest {

inline std::vector<uint8_t> write(const std::function<int(File&)>& save) {
    File f;
    f.create_memory(1);
    EXPECT_EQ(save(f), 1);
    return f.take_memory();
}

// 1 when the section reads and takes all of its bytes.
inline int read(const std::function<int(File&)>& load, std::vector<uint8_t> bytes) {
    const size_t size = bytes.size();
    File f;
    f.open_memory(std::move(bytes), 1);
    return load(f) && size_t(f.tell()) == size ? 1 : 0;
}

}  // namespace savetest
