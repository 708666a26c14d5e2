#include "interior/InteriorTables.h"

#include "firm/Firm.h"

#include <strings.h>
#include <cstring>

ItemRes item_res;

void ItemRes::load() {
    // Columns: CODE C(20), NAME C(64), CLASS C(20), TYPE C(32), KIND C(16),
    // RATE1..3 N(3), PRICE N(10,2), then the sizes, heights, use spots,
    // effects, light, shadow, sound and description.
    records.load_from_set("ITEM", 171, [](const TableRow& row, ItemInfo& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.code, 0, 20);
        row.text(rec.name, 20, 64);
        rec.restaurant_kind = uint8_t(row.reference(136, 16, Firm::get_kind_from_name));
        rec.price = row.real(161, 10);
    });
}

int ItemRes::find_item(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (strcasecmp(get(n)->code, name) == 0) return n;
    return 0;
}
