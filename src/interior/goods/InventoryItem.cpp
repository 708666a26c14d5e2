#include "interior/goods/InventoryItem.h"

#include "platform/system/ByteOrder.h"

void InventoryItem::pack(uint8_t* out) const {
    le::put_u16(out + item_number_at, uint16_t(item_number));
    le::put_u16(out + ingredient_at, uint16_t(ingredient));
    le::put_u16(out + kind_at, uint16_t(kind));
    le::put_f32(out + quantity_at, quantity);
    le::put_u16(out + quality_at, uint16_t(quality));
    le::put_f32(out + price_at, price);
    le::put_u16(out + id_at, uint16_t(id));
    le::put_u16(out + owner_at, uint16_t(owner));
}

void InventoryItem::unpack(const uint8_t* in) {
    item_number = le::get_i16(in + item_number_at);
    ingredient = le::get_i16(in + ingredient_at);
    kind = le::get_i16(in + kind_at);
    quantity = le::get_f32(in + quantity_at);
    quality = le::get_i16(in + quality_at);
    price = le::get_f32(in + price_at);
    id = le::get_i16(in + id_at);
    owner = le::get_i16(in + owner_at);
}
