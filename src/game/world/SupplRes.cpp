#include "game/world/SupplRes.h"

#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "firm/FirmTables.h"
#include "game/characters/CityRes.h"
#include "game/tables/SortedCodes.h"

#include <cstring>

SupplRes supplier_res;

namespace {

// Columns of "SUPPINGR": SUPPLIER C(8), INGRED C(8), PRICE N(9,3),
// QUALITY N(7), TEXT C(24).
constexpr int item_row_length = 56;

}  // namespace

SupplierItem* Supplier::get_item(int32_t n) const {
    if (n < 1 || n > item_count) err.run("Supplier %s has no item %d (it holds %d).", code, n, item_count);
    return items + (n - 1);
}

int Supplier::find_item(int ingredient) const {
    for (int n = item_count; n >= 1; --n)
        if (items[n - 1].ingredient == ingredient) return n;
    return 0;
}

void SupplRes::load() {
    // Columns: CODE C(8), NAME C(40), (80 unused), CITY C(24), VALUE1 N(3),
    // VALUE2 N(3), HIDDEN C(1).
    records.load_from_set("SUPPLIER", 159, [](const TableRow& row, Supplier& rec, int32_t) {
        std::memset(&rec, 0, sizeof rec);
        row.text(rec.code, 0, 8);
        row.text(rec.name, 8, 40);
        rec.city = int16_t(row.reference(128, 24, [](const char* name) { return city_res.find_city(name); }));
        rec.value_1 = int16_t(row.integer(152, 3));
        rec.value_2 = int16_t(row.integer(155, 3));
        rec.hidden = row.letter(158) == 'T' ? 1 : 0;
    });
    if (count() > 0) sort_by_code(get(1), count());
    load_price_lists();
}

void SupplRes::load_price_lists() {
    // Read backwards: each list holds its rows in reverse table order.
    read_set_rows_backwards("SUPPINGR", item_row_length, [this](const TableRow& row, int32_t) {
        const int s = row.reference(0, 8, [this](const char* c) { return find_supplier(c); });
        if (s < 1) return;
        Supplier& supplier = *get(s);
        if (supplier.item_count == INT16_MAX) return;
        supplier.items = static_cast<SupplierItem*>(
            mem_resize(supplier.items, uint32_t(supplier.item_count + 1) * sizeof(SupplierItem)));
        SupplierItem& item = supplier.items[supplier.item_count++];
        std::memset(&item, 0, sizeof item);
        item.number = supplier.item_count;
        item.supplier = supplier.number;
        item.ingredient =
            int16_t(row.reference(8, 8, [](const char* c) { return ingred_res.find_ingredient(c); }));
        const float base = item.ingredient >= 1 && item.ingredient <= ingred_res.count()
                               ? ingred_res.get_ingredient(item.ingredient)->base_price
                               : 0.0f;
        item.price = row.real(16, 9) * base;
        item.quality = int16_t(row.integer(25, 7));
        row.text(item.text, 32, 24);
    });
}

void SupplRes::release(Supplier& supplier) {
    if (supplier.items) mem_del(supplier.items);
    supplier.items = nullptr;
    supplier.item_count = 0;
}

int SupplRes::find_supplier(const char* code) const {
    return find_by_code(*this, code);
}

const char* SupplRes::get_supermarket_item(int ingredient, float quality) const {
    if (quality != 100.0f) return nullptr;
    const int s = find_supplier(supermarket_code);
    if (s < 1) return nullptr;
    const Supplier& market = *get(s);
    for (int n = market.item_count; n >= 1; --n) {
        const SupplierItem& item = market.items[n - 1];
        if (item.ingredient == ingredient && item.quality == 100) return item.text;
    }
    return nullptr;
}
