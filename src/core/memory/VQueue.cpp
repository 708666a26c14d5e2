#include "core/memory/VQueue.h"

#include "core/memory/Mem.h"

#include <cstring>
#include <utility>

// The source name of this file's blocks in the allocator's reports.
constexpr const char* source_tag = "vqueue";

VQueue::VQueue(int32_t initial) {
    if (initial > 0) {
        data = static_cast<uint8_t*>(mem.add(uint32_t(initial), source_tag, __LINE__));
        capacity = initial;
    }
}

VQueue::VQueue(const VQueue& other) : VQueue(other.capacity) {
    if (other.used) std::memcpy(data, other.data, size_t(other.used));
    used = other.used;
    position = other.position ? data + (other.position - other.data) : nullptr;
}

VQueue& VQueue::operator=(const VQueue& other) {
    if (this != &other) assign(other);
    return *this;
}

VQueue::~VQueue() {
    free();
}

void VQueue::clear() {
    data = nullptr;
    capacity = 0;
    used = 0;
    position = nullptr;
}

void VQueue::assign(const VQueue& other) {
    ensure_capacity(other.used);
    if (other.used) std::memcpy(data, other.data, size_t(other.used));
    used = other.used;
    position = other.position ? data + (other.position - other.data) : nullptr;
}

// Freed blocks are forgotten, so a second free or the destructor is harmless.
void VQueue::free() {
    if (data) mem.del(data, source_tag, __LINE__);
    clear();
}

void VQueue::ensure_capacity(int32_t n) {
    if (capacity >= n) return;
    int32_t grown = (n / 4096 + 1) * 4096;
    intptr_t at = position ? position - data : -1;
    data = static_cast<uint8_t*>(data ? mem.resize(data, uint32_t(grown), source_tag, __LINE__)
                                      : mem.add(uint32_t(grown), source_tag, __LINE__));
    capacity = grown;
    if (at >= 0) position = data + at;
}

uint8_t* VQueue::reserve(int32_t n) {
    ensure_capacity(used + n);
    uint8_t* r = data + used;
    used += n;
    return r;
}

void VQueue::append(const VQueue& other) {
    if (other.used <= 0) return;
    int32_t n = other.used;
    const uint8_t* src = other.data;
    if (&other == this) {
        ensure_capacity(used + n);
        src = data;
    }
    std::memmove(reserve(n), src, size_t(n));
}

int32_t VQueue::consume(int32_t n) {
    if (n > used) n = used;
    if (n <= 0) return 0;
    std::memmove(data, data + n, size_t(used - n));
    used -= n;
    if (position) position = position - data >= n ? position - n : data;
    return n;
}

void VQueue::rewind() {
    used = 0;
    position = data;
}

void VQueue::swap(VQueue& other) {
    std::swap(data, other.data);
    std::swap(capacity, other.capacity);
    std::swap(used, other.used);
    std::swap(position, other.position);
}
