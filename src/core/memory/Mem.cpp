#include "core/memory/Mem.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "core/memory/Err.h"
#include "core/values/Crc8.h"

namespace {

constexpr uint32_t guard = 0x12345678;
constexpr uint32_t tail_guard = 0x87654321;

}  // namespace

// Every byte before `checksum` is covered by it; the checksum directly
// follows them, so the CRC-8 of the covered bytes and the checksum is 0.
struct Mem::Header {
    uint32_t front;
    int32_t line;
    Header* next;
    Header* prev;
    const char* file;
    uint32_t size;
    uint32_t reserved;
    uint8_t address;
    uint8_t checksum;
    uint8_t complement;
    uint8_t type;
    uint32_t back;
};

static_assert(sizeof(Mem::Header) == Mem::header_size);
static_assert(Mem::header_size % 16 == 0);
static_assert(offsetof(Mem::Header, back) + 4 == Mem::header_size);

namespace {

using Header = Mem::Header;
constexpr uint32_t covered = offsetof(Header, checksum);

uint8_t* data_of(Header* h) {
    return reinterpret_cast<uint8_t*>(h) + Mem::header_size;
}

Header* header_of(const void* p) {
    return reinterpret_cast<Header*>(const_cast<uint8_t*>(static_cast<const uint8_t*>(p)) - Mem::header_size);
}

// Covered bytes behind each link.
constexpr uint32_t after_next = covered - uint32_t(offsetof(Header, next) + sizeof(Header*));
constexpr uint32_t after_prev = covered - uint32_t(offsetof(Header, prev) + sizeof(Header*));

// Points a link of a header elsewhere. Its checksum moves by the change of
// the link's bytes alone: the same value as a new one over the whole header
// when the header was sound, and a header damaged before stays detectable
// instead of being sealed as it is.
template <uint32_t after>
[[gnu::always_inline]] inline void relink(Header* h, Header*& link, Header* to) {
    Header* const from = link;
    link = to;
    h->checksum = static_cast<uint8_t>(crc8_change<sizeof to, after>(h->checksum, &from, &to));
    h->complement = h->checksum ^ 0xFF;
}

// The CRC-8 of the covered bytes of a header holding these fields, taken
// from the values themselves (a header just written is not read back).
uint8_t checksum_of(uint32_t front, int32_t line, const Header* next, const Header* prev, const char* file,
                    uint32_t size, uint32_t reserved, uint8_t address) {
    static_assert(offsetof(Header, line) == 4 && offsetof(Header, next) == 8 &&
                  offsetof(Header, prev) == 16 && offsetof(Header, file) == 24 &&
                  offsetof(Header, size) == 32 && offsetof(Header, reserved) == 36 &&
                  offsetof(Header, address) == 40 && covered == 41);
    const auto word = [&](auto at) -> uint64_t {
        switch (at) {
            case 0:
                return front | uint64_t{uint32_t(line)} << 32;
            case 8:
                return reinterpret_cast<uintptr_t>(next);
            case 16:
                return reinterpret_cast<uintptr_t>(prev);
            case 24:
                return reinterpret_cast<uintptr_t>(file);
            case 32:
                return size | uint64_t{reserved} << 32;
            default:
                return address;
        }
    };
    return static_cast<uint8_t>(crc8_words<covered>(word));
}

uint8_t address_byte(const Header* h) {
    return static_cast<uint8_t>(reinterpret_cast<uintptr_t>(h));
}

// The CRC-8 of the covered bytes and the checksum is 0 exactly when the
// checksum is the CRC-8 of the covered bytes.
[[gnu::always_inline]] inline bool header_valid(const Header* h) {
    return h->front == guard && h->back == guard && h->address == address_byte(h) &&
           h->complement == (h->checksum ^ 0xFF) &&
           checksum_of(guard, h->line, h->next, h->prev, h->file, h->size, h->reserved, h->address) ==
               h->checksum;
}

bool tail_valid(Header* h) {
    uint32_t tail;
    std::memcpy(&tail, data_of(h) + h->size, sizeof tail);
    return tail == tail_guard;
}

void write_tail(Header* h) {
    std::memcpy(data_of(h) + h->size, &tail_guard, sizeof tail_guard);
}

// Fills the header at h, sealed.
void write_header(Header* h, uint32_t size, const char* file, int line, int type, Header* prev,
                  Header* next) {
    const uint8_t checksum = checksum_of(guard, line, next, prev, file, size, 0, address_byte(h));
    h->front = guard;
    h->line = line;
    h->next = next;
    h->prev = prev;
    h->file = file;
    h->size = size;
    h->reserved = 0;
    h->address = address_byte(h);
    h->checksum = checksum;
    h->complement = checksum ^ 0xFF;
    h->type = static_cast<uint8_t>(type);
    h->back = guard;
}

// Fills n bytes at p: from 16 to 128 with 16-byte stores, the last ones
// overlapping the first, without a call; other counts by memset.
[[gnu::always_inline]] inline void fill(uint8_t* p, uint8_t value, size_t n) {
    if (n < 16 || n > 128) {
        std::memset(p, value, n);
        return;
    }
    uint8_t run[16];
    std::memset(run, value, sizeof run);
    const auto put = [&](size_t at) { std::memcpy(p + at, run, sizeof run); };
    put(0);
    put(n - 16);
    if (n > 32) {
        put(16);
        put(n - 32);
    }
    if (n > 64) {
        put(32);
        put(48);
        put(n - 48);
        put(n - 64);
    }
}

Header* system_alloc(uint32_t size) {
    void* raw = std::malloc(size_t{size} + Mem::header_size + Mem::tail_size);
    if (!raw) err.mem();
    return static_cast<Header*>(raw);
}

void system_free(Header* h) {
    fill(reinterpret_cast<uint8_t*>(h), 0xFF, size_t{h->size} + Mem::header_size + Mem::tail_size);
    // Keeps the compiler from dropping the fill as a store before free.
    asm volatile("" : : "r"(h) : "memory");
    std::free(h);
}

}  // namespace

void* Mem::add_filled(uint32_t size, const char* file, int line, int type, uint8_t value) {
    Header* h = system_alloc(size);
    write_header(h, size, file, line, type, newest, nullptr);
    fill(data_of(h), value, size);
    write_tail(h);
    if (newest) {
        if (newest->next) err.mem();
        relink<after_next>(newest, newest->next, h);
    } else {
        if (oldest) err.mem();
        oldest = h;
    }
    newest = h;
    ++count;
    return data_of(h);
}

void* Mem::add(uint32_t size, const char* file, int line, int type) {
    return add_filled(size, file, line, type, 0xEE);
}

void* Mem::add_zeroed(uint32_t size, const char* file, int line, int type) {
    return add_filled(size, file, line, type, 0x00);
}

void* Mem::resize(void* p, uint32_t size, const char* file, int line, int type) {
    if (!p && size == 0) return nullptr;
    if (size == 0) {
        del(p, file, line);
        return nullptr;
    }
    if (!p) return add(size, file, line, 0);

    Header* old = header_of(p);
    if (!header_valid(old))
        err.run("Mem::resize - Memory Underwritten, File name:%s, line no.:%d\n", file, line);
    if (!tail_valid(old))
        err.run("Mem::resize - Memory Overwritten, File name:%s, line no.:%d\n", file, line);
    if (size == old->size) return p;

    Header* prev = old->prev;
    Header* next = old->next;
    Header* h = system_alloc(size);
    write_header(h, size, file, line, type, prev, next);
    std::memcpy(data_of(h), p, size < old->size ? size : old->size);
    write_tail(h);

    const char* lost = "Mem::resize - Original memory pointer not found.\nFile name : %s, line no. : %d \n";
    if (prev) {
        if (!header_valid(prev) || prev->next != old) err.run(lost, file, line);
        relink<after_next>(prev, prev->next, h);
    } else {
        if (oldest != old) err.run(lost, file, line);
        oldest = h;
    }
    if (next) {
        if (!header_valid(next) || next->prev != old) err.run(lost, file, line);
        relink<after_prev>(next, next->prev, h);
    } else {
        if (newest != old) err.run(lost, file, line);
        newest = h;
    }
    system_free(old);
    return data_of(h);
}

void* Mem::resize_keep(void* p, uint32_t keep, uint32_t size, const char* file, int line) {
    if (size == 0 && !p) return nullptr;
    if (size == 0) {
        del(p, file, line);
        return nullptr;
    }
    if (!p) return add(size, file, line, 0);
    if (keep >= size) return resize(p, size, file, line, 0);

    void* saved = std::malloc(keep ? keep : 1);
    if (!saved) err.mem();
    std::memcpy(saved, p, keep);
    void* moved = resize(p, size, file, line, 0);
    if (moved != p) std::memcpy(moved, saved, keep);
    std::free(saved);
    return moved;
}

void Mem::del(void* p, const char* file, int line) {
    const char* lost = "Mem::del - Free value not found, File name:%s, line no.:%d\n";
    if (!p) err.run(lost, file, line);
    Header* h = header_of(p);
    if (!header_valid(h)) err.run("Mem::del - Memory Underwritten, File name:%s, line no.:%d\n", file, line);
    if (!tail_valid(h)) err.run("Mem::del - Memory Overwritten, File name:%s, line no.:%d\n", file, line);

    if (Header* prev = h->prev) {
        if (!header_valid(prev) || prev->next != h) err.run(lost, file, line);
        relink<after_next>(prev, prev->next, h->next);
    } else {
        oldest = h->next;
    }
    if (Header* next = h->next) {
        if (!header_valid(next) || next->prev != h) err.run(lost, file, line);
        relink<after_prev>(next, next->prev, h->prev);
    } else {
        newest = h->prev;
    }
    --count;
    system_free(h);
}

uint32_t Mem::get_mem_size(const void* p) {
    if (!p) err.run("Error: Mem::get_mem_size().");
    Header* h = header_of(p);
    if (!header_valid(h) || !tail_valid(h)) err.run("Error: Mem::get_mem_size().");
    return h->size;
}

const void* Mem::get_oldest() const {
    return oldest ? data_of(oldest) : nullptr;
}
const void* Mem::get_newest() const {
    return newest ? data_of(newest) : nullptr;
}

const void* Mem::get_next(const void* p) {
    Header* next = header_of(p)->next;
    return next ? data_of(next) : nullptr;
}

const char* Mem::get_file(const void* p) {
    return header_of(p)->file;
}
int Mem::get_line(const void* p) {
    return header_of(p)->line;
}
