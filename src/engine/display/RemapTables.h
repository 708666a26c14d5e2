// Colour tables of one palette for the blitters: the palette triples, a
// byte table, 16-bit pixels and 32-bit values (each optional, Mem blocks).
#pragma once
#include <cstdint>

class RemapTables {
  public:
    RemapTables(uint8_t* palette_block = nullptr, uint8_t* byte_block = nullptr,
                uint16_t* table16_block = nullptr, uint32_t* table32_block = nullptr)
        : palette(palette_block), table8(byte_block), table16(table16_block), table32(table32_block) {}
    ~RemapTables() { free(); }
    RemapTables(const RemapTables&) = delete;
    RemapTables& operator=(const RemapTables&) = delete;

    // Copies what is given; the tables only when a palette is given.
    void create(const uint8_t* rgb768, const uint8_t* bytes256, const uint16_t* pixels16,
                const uint32_t* values32);
    // 0xFF000000 | r << 16 | g << 8 | b of each entry; entry 255 gets alpha 0
    // when `transparent_last` is set.
    void make_argb(bool transparent_last);
    void free();

    uint8_t* palette;
    uint8_t* table8;
    uint16_t* table16;
    uint32_t* table32;
};
