// The business sections of the game body: ingredient choices (1.6), recipes
// (1.7), carried goods (1.8), food menus (1.10), food orders (1.11),
// franchises (1.18) and companies (2.2), each in the record array form with
// its own number checked. Every count and length is checked against the
// bytes left before anything is allocated.
#include <cstring>

#include "core/memory/File.h"
#include "interior/goods/InventoryArray.h"
#include "platform/system/ByteOrder.h"
#include "save/BusinessSections.h"
#include "save/SaveCodec.h"

namespace save_sections {

namespace {

using C = SaveCodec;

}  // namespace

// --- 1.8 carried goods ---

int save_inventory(File& f) {
    return C::write_records<int16_t>(
        f, inventory_array.records(), [](int n) { return inventory_array.is_deleted(n); },
        [&](int n) {
            uint8_t b[InventoryItem::block_size];
            inventory_array.get(n)->pack(b);
            return f.write(b, sizeof b);
        });
}

int load_inventory(File& f) {
    return C::read_records<int16_t>(f, inventory_array.records(), [&](int n) {
        uint8_t b[InventoryItem::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        InventoryItem* item = inventory_array.add_loaded();
        item->unpack(b);
        return item->id == n ? 1 : 0;
    });
}

}  // namespace save_sections
