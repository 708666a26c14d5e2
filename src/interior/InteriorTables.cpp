#include "interior/InteriorTables.h"

#include "firm/Firm.h"

#include <strings.h>
#include <cstring>

ItemRes item_res;
PlaceRes place_res;

void ItemRes::load() {
    // The types first: the items name theirs.
    types.load_from_set("ITEMTYPE", type_chars, [](const TableRow& row, ItemTypeInfo& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.name, 20, 32);
    });
    // Columns: CODE C(20), NAME C(64), CLASS C(20), TYPE C(32), KIND C(16),
    // RATE1..3 N(3), PRICE N(10,2), then the sizes, heights, use spots,
    // effects, light, shadow, sound and description.
    records.load_from_set("ITEM", 171, [this](const TableRow& row, ItemInfo& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.code, 0, 20);
        row.text(rec.name, 20, 64);
        rec.type = int16_t(row.reference(104, 32, [this](const char* type) { return find_item_type(type); }));
        rec.restaurant_kind = uint8_t(row.reference(136, 16, Firm::get_kind_from_name));
        rec.price = row.real(161, 10);
    });
}

void ItemRes::free_records() {
    ResTableOf::free_records();
    types.free();
}

int ItemRes::find_item(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (strcasecmp(get(n)->code, name) == 0) return n;
    return 0;
}

int ItemRes::find_item_type(const char* name) const {
    for (int32_t n = 1; n <= types.count(); ++n)
        if (strcasecmp(types.get(n)->name, name) == 0) return n;
    return 0;
}

void PlaceRes::read_record(const TableRow& row, PlaceRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.name, 0, 32);
    out.size_x = int8_t(row.integer(32, 2));
    out.size_y = int8_t(row.integer(34, 2));
}

void PlaceRes::load() {
    records.load_from_file(file_name, record_chars, read_record);
}

int PlaceRes::find_place(const char* name) const {
    for (int32_t n = count(); n >= 1; --n)
        if (strcasecmp(get(n)->name, name) == 0) return n;
    return 0;
}
