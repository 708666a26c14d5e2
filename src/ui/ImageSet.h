// The catalogue of one screen's named pictures: for each its texture file,
// source rectangle in that texture, quarter-turn rotation and nominal size,
// read from a table of the "INTERFAC" data set. It holds no pixels.
#pragma once
#include <cstdint>

struct ImageEntry {
    char name[9];
    char texture_file[33];
    // Inclusive texels; -1 stands for the texture's edge.
    int16_t x1, y1, x2, y2;
    int16_t rotation;
    int16_t width, height;
};
static_assert(sizeof(ImageEntry) == 56, "ImageEntry is packed");

class ImageSet {
  public:
    static constexpr const char* set_name = "INTERFAC";

    ImageSet() = default;
    ~ImageSet() { free(); }
    ImageSet(const ImageSet&) = delete;
    ImageSet& operator=(const ImageSet&) = delete;

    void load(const char* table_name);
    void free();
    // The first entry of that name, compared without case; null when none.
    const ImageEntry* find(const char* name) const;
    // Entry n, 1-based.
    const ImageEntry* get_entry(int n) const { return entries + (n - 1); }

    bool is_loaded() const { return loaded != 0; }
    int32_t get_count() const { return count; }

  private:
    void read_table(const char* table_name);

    uint8_t loaded = 0;
    int32_t count = 0;
    ImageEntry* entries = nullptr;
};
