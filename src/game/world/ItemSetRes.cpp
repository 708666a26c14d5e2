#include "game/world/ItemSetRes.h"

#include "core/memory/Mem.h"
#include "firm/Firm.h"
#include "game/tables/PlacementCode.h"
#include "interior/InteriorTables.h"

#include <strings.h>
#include <cstring>

ItemSetRes item_set_res;

namespace {

// Columns of "SET": CLASS C(32), TYPE C(32), CODE C(31), NAME C(32),
// (64 unused), KIND C(16), (6 unused), SIZE1 N(2), SIZE2 N(2), then eight
// groups ITEMn C(20), Xn N(2), Yn N(2), Hn N(2), DIRn C(1), and DESCR C(128).
constexpr int set_row_length = 561;
constexpr int items_at = 217;
constexpr int item_group = 27;

uint8_t direction_of(char letter) {
    switch (letter) {
        case 'E':
            return 2;
        case 'S':
            return 4;
        case 'W':
            return 6;
        default:
            return 0;
    }
}

// A copy of the text in its own tracked block; null for an empty text.
char* copy_text(const char* text) {
    const size_t n = std::strlen(text);
    if (n == 0) return nullptr;
    char* block = static_cast<char*>(mem_add(uint32_t(n + 1)));
    std::memcpy(block, text, n + 1);
    return block;
}

}  // namespace

bool ItemSetType::allows_item_kind(int placement) const {
    for (int16_t code : placement_codes)
        if (code == placement::any || code == placement) return true;
    return false;
}

bool ItemSet::allows(int placement, int kind) const {
    const ItemSetType* t = type ? item_set_res.get_type(type) : nullptr;
    if (!t || !t->allows_item_kind(placement)) return false;
    return restaurant_kind == -1 || restaurant_kind == kind || kind == -1;
}

int ItemSet::get_size_x(int direction) const {
    return direction != 0 && direction != 4 ? size_2 : size_1;
}

int ItemSet::get_size_y(int direction) const {
    return direction != 0 && direction != 4 ? size_1 : size_2;
}

float ItemSet::get_total_value() const {
    float total = 0;
    for (int i = 0; i < item_count; ++i)
        if (items[i].item >= 1 && items[i].item <= item_res.get_count())
            total += item_res.get_item(items[i].item)->price;
    return total;
}

void ItemSetRes::load() {
    // Classes: CODE C(32), NAME C(32).
    classes.load_from_set("SETCLASS", 64, [](const TableRow& row, ItemSetClass& rec, int32_t n) {
        std::memset(&rec, 0, sizeof rec);
        rec.number = int16_t(n);
        row.text(rec.code, 0, 32);
        row.text(rec.name, 32, 32);
    });
    // Types: CLASS C(32), CODE C(32), NAME C(32), (64 unused), LETTER C(1),
    // PLACE1..5 C(8).
    types.load_from_set("SETTYPE", 201, [this](const TableRow& row, ItemSetType& rec, int32_t n) {
        std::memset(&rec, 0, sizeof rec);
        rec.number = int16_t(n);
        rec.set_class = int16_t(row.reference(0, 32, [this](const char* c) { return find_class(c); }));
        rec.letter = row.letter(160);
        row.text(rec.code, 32, 32);
        row.text(rec.name, 64, 32);
        // Another text repeats the code before it in the row.
        int16_t last = 0;
        for (int j = 0; j < 5; ++j) {
            const int16_t code = int16_t(row.reference(161 + 8 * j, 8, placement::code_of_word));
            if (code != 0) last = code;
            rec.placement_codes[j] = last;
        }
    });
    sets.load_from_set("SET", set_row_length, [this](const TableRow& row, ItemSet& rec, int32_t n) {
        std::memset(&rec, 0, sizeof rec);
        rec.number = int16_t(n);
        rec.type = int16_t(row.reference(32, 32, [this](const char* c) { return find_type(c); }));
        rec.set_class = int16_t(row.reference(0, 32, [this](const char* c) { return find_class(c); }));
        row.text(rec.code, 64, 31);
        row.text(rec.name, 95, 32);
        rec.restaurant_kind = int8_t(row.reference(191, 16, Firm::get_kind_from_name));
        rec.size_1 = int16_t(row.integer(213, 2));
        rec.size_2 = int16_t(row.integer(215, 2));
        for (int j = 0; j < ItemSet::max_items; ++j) {
            const int at = items_at + item_group * j;
            char item[21];
            row.text(item, at, 20);
            if (!item[0]) break;
            ItemSetEntry& e = rec.items[rec.item_count++];
            e.item = int16_t(item_res.find_item(item));
            e.x = int16_t(row.integer(at + 20, 2));
            e.y = int16_t(row.integer(at + 22, 2));
            e.height = int16_t(row.integer(at + 24, 2));
            e.direction = direction_of(row.letter(at + 26));
        }
        char description[129];
        row.text(description, 433, 128);
        rec.description = copy_text(description);
    });
}

void ItemSetRes::free_records() {
    for (int32_t n = 1; n <= sets.count(); ++n)
        if (sets.get(n)->description) mem_del(sets.get(n)->description);
    classes.free();
    types.free();
    sets.free();
}

int ItemSetRes::find_class(const char* code) const {
    for (int32_t n = 1; n <= classes.count(); ++n)
        if (strcasecmp(classes.get(n)->code, code) == 0) return n;
    return 0;
}

int ItemSetRes::find_type(const char* code) const {
    for (int32_t n = 1; n <= types.count(); ++n)
        if (strcasecmp(types.get(n)->code, code) == 0) return n;
    return 0;
}

int ItemSetRes::find_set(const char* code) const {
    for (int32_t n = 1; n <= sets.count(); ++n)
        if (strcasecmp(sets.get(n)->code, code) == 0) return n;
    return 0;
}
