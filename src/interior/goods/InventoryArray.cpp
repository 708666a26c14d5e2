#include "interior/goods/InventoryArray.h"

int16_t InventoryArray::create(int16_t kind, int16_t ref, float quantity, int16_t quality, float price,
                               int16_t owner) {
    InventoryItem* good = goods.create();
    good->id = int16_t(goods.get_last_id());
    good->kind = kind;
    if (kind == InventoryItem::kind_ingredient)
        good->ingredient = ref;
    else
        good->item_number = ref;
    good->quantity = quantity;
    good->quality = quality;
    good->price = price;
    good->owner = owner;
    return good->id;
}

void InventoryArray::use_quantity(int16_t id, float q) {
    InventoryItem* good = get(id);
    if (!good) return;
    good->quantity -= q;
    if (good->quantity < 0) good->quantity = 0;
}
