#include "engine/display/RemapTables.h"

#include <cstring>
#include <initializer_list>

#include "core/memory/Mem.h"

void RemapTables::create(const uint8_t* rgb768, const uint8_t* bytes256, const uint16_t* pixels16,
                         const uint32_t* values32) {
    if (!rgb768) return;
    free();
    palette = static_cast<uint8_t*>(mem_add(768));
    std::memcpy(palette, rgb768, 768);
    if (bytes256) {
        table8 = static_cast<uint8_t*>(mem_add(256));
        std::memcpy(table8, bytes256, 256);
    }
    if (pixels16) {
        table16 = static_cast<uint16_t*>(mem_add(256 * 2));
        std::memcpy(table16, pixels16, 256 * 2);
    }
    if (values32) {
        table32 = static_cast<uint32_t*>(mem_add(256 * 4));
        std::memcpy(table32, values32, 256 * 4);
    }
}

void RemapTables::make_argb(bool transparent_last) {
    if (!palette) return;
    if (!table32) table32 = static_cast<uint32_t*>(mem_add(256 * 4));
    for (int i = 0; i < 256; ++i)
        table32[i] = 0xFF000000u | uint32_t(palette[i * 3]) << 16 | uint32_t(palette[i * 3 + 1]) << 8 |
                     palette[i * 3 + 2];
    if (transparent_last) table32[255] &= 0x00FFFFFFu;
}

void RemapTables::free() {
    for (void* p : {static_cast<void*>(palette), static_cast<void*>(table8), static_cast<void*>(table16),
                    static_cast<void*>(table32)})
        if (p) mem_del(p);
    palette = table8 = nullptr;
    table16 = nullptr;
    table32 = nullptr;
}
