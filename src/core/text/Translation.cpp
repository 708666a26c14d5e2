#include "core/text/Translation.h"

#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const translate_file = "RESOURCE\\TRANSLAT.RES";

// 0x80 to 0xFF of code page 850 in code page 1252; 0x3F: left unchanged.
const uint8_t high_map[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xC1, 0xC2, 0xC0, 0xA9, 0x3F, 0x3F, 0x3F, 0x3F, 0xA2, 0xA5, 0x3F,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xE3, 0xC3, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x27, 0xCD, 0xCE, 0xCF, 0x3F, 0x3F, 0x3F, 0x3F, 0xA6, 0xCC, 0x3F,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xDE, 0xFE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0x3F, 0xB4,
    0xB7, 0xB1, 0x3D, 0xBE, 0xB6, 0xA7, 0xF7, 0x3F, 0xB0, 0xA8, 0x3F, 0xB9, 0xB3, 0xB2, 0x3F, 0x3F,
};

}  // namespace

void Translate::load() {
    if (!Misc::file_exists(translate_file)) return;
    File f;
    f.open(translate_file);
    int32_t size = f.size();
    char* bytes = static_cast<char*>(mem_add_zeroed(uint32_t(size > 0 ? size : 0) + 1));
    if (size > 0) f.read(bytes, uint32_t(size));
    f.close();
    load_image(bytes, size > 0 ? size : 0);
    mem_del(bytes);
}

// Records are "from|to~" and the rest of the line. A record without a bar,
// or the last one without its tilde, ends at the image's end; only records
// with a to text become entries.
void Translate::load_image(const char* bytes, int32_t size) {
    deinit();
    if (!bytes || size < 0) size = 0;
    image = static_cast<char*>(mem_add_zeroed(uint32_t(size) + 1));  // kept terminated
    if (size > 0) std::memcpy(image, bytes, size_t(size));
    int32_t bars = 0;
    for (int32_t i = 0; i < size; ++i) bars += image[i] == '|';
    entries =
        static_cast<TranslateEntry*>(mem_add_zeroed(uint32_t(sizeof(TranslateEntry)) * uint32_t(bars + 1)));
    int32_t filled = 0;
    TranslateEntry current{image, nullptr};
    for (int32_t i = 0; i < size && filled < bars; ++i) {
        if (image[i] == '|') {
            image[i] = 0;
            current.to = image + i + 1;
        } else if (image[i] == '~') {
            image[i] = 0;
            if (current.to) entries[filled++] = current;
            while (i < size && image[i] != '\r' && image[i] != 0x1A) ++i;
            if (i < size && image[i] == '\r') ++i;
            if (i < size && image[i] == '\n') ++i;
            // The walk goes on behind the next record's first byte.
            current = {image + i, nullptr};
        }
    }
    if (filled < bars && current.to) entries[filled++] = current;  // last record without its tilde
    count = filled;
    std::sort(entries, entries + count, [](const TranslateEntry& a, const TranslateEntry& b) {
        return std::strcmp(a.from, b.from) < 0;
    });
    std::memset(first_index, 0, sizeof first_index);
    int highest = 0;
    for (int32_t i = 0; i < count; ++i) {
        int c = uint8_t(entries[i].from[0]);
        if (c > highest) {
            highest = c;
            first_index[c] = int16_t(i + 1);
        }
    }
    loaded = 1;
}

void Translate::deinit() {
    if (image) mem_del(image);
    if (entries) mem_del(entries);
    image = nullptr;
    entries = nullptr;
    count = 0;
    loaded = 0;
    std::memset(first_index, 0, sizeof first_index);
}

const char* Translate::lookup(const char* text) const {
    if (!loaded || !text) return text;
    int first = first_index[uint8_t(text[0])];
    if (!first) return text;
    for (int32_t i = first - 1; i < count; ++i) {
        if (entries[i].from[0] != text[0]) break;
        if (std::strcmp(entries[i].from, text) == 0) return entries[i].to;
    }
    return text;
}

void Translate::map_high_chars(char* buffer, int length, uint8_t apply) {
    if (!apply) return;
    for (int i = 0; i < length && buffer[i]; ++i) {
        uint8_t c = uint8_t(buffer[i]);
        if (c >= 0x80 && high_map[c - 0x80] != 0x3F) buffer[i] = char(high_map[c - 0x80]);
    }
}
