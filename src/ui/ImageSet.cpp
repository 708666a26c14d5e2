#include "ui/ImageSet.h"

#include <algorithm>
#include <cstring>

#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"

namespace {

// Character fields of a table record, in order.
enum : int {
    at_name = 0,
    at_texture = 8,
    at_x1 = 40,
    at_y1 = 44,
    at_x2 = 48,
    at_y2 = 52,
    at_rotation = 56,
    at_width = 57,
    at_height = 61,
    record_length = 65,
};

const char* const tag = "ImageSet";

// Letters A-Z equal a-z; other bytes of the code page compare as they are.
bool equal_without_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x = uint8_t(x + 32);
        if (y >= 'A' && y <= 'Z') y = uint8_t(y + 32);
        if (x != y) return false;
        if (!x) return true;
    }
}

int16_t number(const char* f, int length) {
    return int16_t(std::clamp(misc.get_field_int(f, length), int32_t(-32768), int32_t(32767)));
}

// The set's number, found once and looked up again should the list change.
int interface_set() {
    static int number = 0;
    const GameSet::SetInfo* info = game_set.get_set(number);
    if (!info || std::strcmp(info->name, ImageSet::set_name) != 0)
        number = game_set.find_set(ImageSet::set_name);
    return number;
}

void read_entry(ImageEntry* e, const char* f) {
    Misc::get_field_trimmed(e->name, f + at_name, 8);
    Misc::get_field_trimmed(e->texture_file, f + at_texture, 32);
    e->x1 = number(f + at_x1, 4);
    e->y1 = number(f + at_y1, 4);
    e->x2 = number(f + at_x2, 4);
    e->y2 = number(f + at_y2, 4);
    e->rotation = number(f + at_rotation, 1);
    e->width = number(f + at_width, 4);
    e->height = number(f + at_height, 4);
}

}  // namespace

void ImageSet::load(const char* table_name) {
    if (loaded) free();
    read_table(table_name);
    loaded = 1;
}

void ImageSet::free() {
    if (entries) mem_del(entries);
    entries = nullptr;
    count = 0;
    loaded = 0;
}

const ImageEntry* ImageSet::find(const char* name) const {
    if (!name) return nullptr;
    for (int32_t i = 0; i < count; ++i)
        if (equal_without_case(entries[i].name, name)) return &entries[i];
    return nullptr;
}

void ImageSet::read_table(const char* table_name) {
    int own = interface_set();
    int previous = game_set.is_set_open() ? game_set.get_current_set() : 0;
    if (previous != own) {
        if (previous) game_set.close_set();
        game_set.open_set(own);
    }
    Database* table = game_set.open_table(table_name);
    int32_t n = table->get_rec_count();
    if (n > 0 && table->get_rec_length() < record_length) {
        err.msg("The image table %s has records of %d bytes, fewer than %d; it holds no pictures.",
                table_name, int(table->get_rec_length()), int(record_length));
        n = 0;
    }
    if (n > 0) {
        entries = static_cast<ImageEntry*>(mem.add_zeroed(uint32_t(n) * sizeof(ImageEntry), tag, __LINE__));
        for (int32_t i = 1; i <= n; ++i)
            if (const uint8_t* f = table->read(i))
                read_entry(&entries[count++], reinterpret_cast<const char*>(f));
    }
    table->close();
    if (previous && previous != own) {
        game_set.close_set();
        game_set.open_set(previous);
    }
}
