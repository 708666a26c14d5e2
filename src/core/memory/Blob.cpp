#include "core/memory/Blob.h"

#include <cstring>

#include "core/memory/Mem.h"

Blob::Blob(int32_t n) {
    if (n <= 0) return;
    data = static_cast<uint8_t*>(mem_add(uint32_t(n)));
    size = n;
}

Blob::Blob(const Blob& other) : Blob(other.size) {
    if (size > 0) std::memcpy(data, other.data, size_t(size));
}

Blob::~Blob() {
    clear();
}

void Blob::clear() {
    if (data) mem_del(data);
    data = nullptr;
    size = 0;
}

int32_t Blob::resize(int32_t n) {
    if (n < 0) n = 0;
    data = static_cast<uint8_t*>(mem_resize(data, uint32_t(n)));
    size = data ? n : 0;
    return n;
}

Blob& Blob::operator=(const Blob& other) {
    if (this == &other) return *this;
    resize(other.size);
    if (size > 0) std::memcpy(data, other.data, size_t(size));
    return *this;
}
