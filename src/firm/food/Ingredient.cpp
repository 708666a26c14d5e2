#include "firm/food/Ingredient.h"

#include <bit>
#include <cmath>

#include "firm/FirmTables.h"
#include "game/world/SupplRes.h"
#include "platform/system/ByteOrder.h"

const SupplierItem* Ingredient::supplier_item() const {
    if (supplier < 1 || supplier > supplier_res.count()) return nullptr;
    const Supplier& s = *supplier_res.get_supplier(supplier);
    const int n = s.find_item(ingredient);
    return n ? s.get_item(n) : nullptr;
}

int32_t Ingredient::get_quality() const {
    const SupplierItem* item = supplier_item();
    return item ? item->quality : quality;
}

float Ingredient::get_cost(int kind) const {
    const IngredientInfo* info =
        ingredient >= 1 && ingredient <= ingred_res.count() ? ingred_res.get_ingredient(ingredient) : nullptr;
    double cost;
    if (const SupplierItem* item = supplier_item()) {
        double price = item->price;
        if (kind == 2 && info && info->second_amount != 0.0f)
            price = price * info->unit_amount / info->second_amount;
        cost = price * amount;
    } else {
        cost = double(info ? info->base_price : 0.0f) * amount * quality / 100.0 * 5.0 / 3.0;
    }
    // Prices are decimal texts held as floats: a half cent that the float
    // holds a hair below half still rounds up.
    return float(std::round(cost * 100.0 * (1.0 + 1e-6)) / 100.0);
}

void Ingredient::pack(uint8_t* out) const {
    le::put_u16(out + ingredient_at, uint16_t(ingredient));
    le::put_u32(out + number_at, uint32_t(number));
    le::put_u32(out + quality_at, uint32_t(quality));
    le::put_u32(out + amount_at, std::bit_cast<uint32_t>(amount));
    le::put_u16(out + supplier_at, uint16_t(supplier));
    out[chosen_at] = chosen;
}

void Ingredient::unpack(const uint8_t* in) {
    ingredient = le::get_i16(in + ingredient_at);
    number = le::get_i32(in + number_at);
    quality = le::get_i32(in + quality_at);
    amount = std::bit_cast<float>(le::get_u32(in + amount_at));
    supplier = le::get_i16(in + supplier_at);
    chosen = in[chosen_at];
}
