// The translation table RESOURCE\TRANSLAT.RES (records "from|to~"), and the
// map of code page 850's high characters into code page 1252.
#pragma once
#include <cstdint>

struct TranslateEntry {
    const char* from;
    const char* to;
};

class Translate {
  public:
    Translate() = default;
    ~Translate() { deinit(); }
    Translate(const Translate&) = delete;
    Translate& operator=(const Translate&) = delete;

    void load();
    // Builds the table from a file image (the file's bytes, copied).
    void load_image(const char* image, int32_t size);
    void deinit();
    const char* lookup(const char* text) const;
    int32_t get_count() const { return count; }
    bool is_loaded() const { return loaded != 0; }

    static void map_high_chars(char* buffer, int length, uint8_t apply);

  private:
    uint8_t loaded = 0;
    int32_t count = 0;
    char* image = nullptr;
    TranslateEntry* entries = nullptr;
    int16_t first_index[256] = {};
};
