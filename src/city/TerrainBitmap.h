// A greyscale picture of terrain heights: an uncompressed Windows bitmap of
// 8, 16, 24 or 32 bits a pixel, rows padded to 4 bytes and stored bottom
// row first. A pixel's value is its first byte (blue); an 8-bit picture's
// value is taken through its palette when it has one.
#pragma once
#include <cstddef>
#include <cstdint>

class City;

class TerrainBitmap {
  public:
    // Sides above this are refused (a city has at most 1024 cells a side).
    static constexpr int max_side = 8192;

    enum Status : uint8_t {
        ok = 0,
        not_a_bitmap,    // too short for its two headers, or no "BM"
        bad_header,      // info header under 40 bytes, a side not 1..max_side, or top-down rows
        bad_depth,       // under 8 bits a pixel, or compressed
        pixels_missing,  // the rows do not fit in the file
    };

    // Checks the bytes, which must outlive the bitmap. On a failure it
    // holds nothing.
    Status parse(const uint8_t* data, size_t size);
    static const char* describe(Status status);

    int get_width() const { return width; }
    int get_height() const { return height; }
    // The value of pixel x of stored row y (row 0 the bottom of the picture);
    // 0 outside the picture.
    uint8_t value_at(int x, int y) const;
    // Sets the height of every vertex of the city that the picture covers
    // (vertex (x, y) from pixel x of stored row y) to z0 + (z255 - z0) x
    // value / 255; vertices past the picture keep theirs.
    void apply(City& city, float z0, float z255) const;

  private:
    const uint8_t* pixels = nullptr;
    const uint8_t* palette = nullptr;  // 4 bytes an entry, blue first
    int palette_count = 0;
    int width = 0, height = 0;
    int pixel_bytes = 0;
    size_t row_bytes = 0;
};
