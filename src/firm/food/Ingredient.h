// An ingredient choice of a company recipe: which ingredient, how much, of
// what quality or from which supplier, and whether the recipe uses it.
#pragma once
#include <cstdint>

struct SupplierItem;

class Ingredient {
  public:
    // The saved block: its fields at these offsets.
    static constexpr int block_size = 17;
    static constexpr int ingredient_at = 0, number_at = 2, quality_at = 6, amount_at = 10, supplier_at = 14,
                         chosen_at = 16;
    static_assert(chosen_at + 1 == block_size);

    int16_t ingredient = 0;  // INGRED record
    int32_t number = 0;      // own record number in `ingredient_array`
    int32_t quality = 0;     // 0 to 100, used when no supplier is set
    float amount = 0;
    int16_t supplier = 0;  // supplier-table record, 0 none
    uint8_t chosen = 0;

    // The supplier item's quality when a supplier selling the ingredient is
    // set, else the own quality.
    int32_t get_quality() const;
    // Kind 1 prices the amount in the ingredient's own unit, kind 2 in its
    // second unit: the supplier's price (for kind 2 times own-unit amount /
    // second-unit amount) x amount, or without a supplier the base price x
    // amount x quality / 100 x 5 / 3; rounded to cents, halves away from 0.
    float get_cost(int kind) const;

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

  private:
    // The supplier's price-list item for the ingredient; null when none.
    const SupplierItem* supplier_item() const;
};
