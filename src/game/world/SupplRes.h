// The suppliers restaurants buy their ingredients from ("SUPPLIER"), sorted
// by code, each with its price list ("SUPPINGR"). The supplier "ZZSUPER" is
// the supermarket every restaurant can fall back on.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct SupplierItem {
    int16_t number;  // in the supplier's list
    int16_t supplier;
    int16_t ingredient;
    float price;  // the list's factor times the ingredient's base price
    int16_t quality;
    char text[25];
};

struct Supplier {
    int16_t number;  // after sorting
    char code[9];
    char name[41];
    int16_t city;
    int16_t value_1;
    int16_t value_2;
    uint8_t hidden;  // the suppliers' report leaves out its price list
    SupplierItem* items;
    int16_t item_count;

    SupplierItem* get_item(int32_t n) const;
    // The highest item number with the ingredient; 0 when none.
    int find_item(int ingredient) const;
};

class SupplRes : public ResTableOf<Supplier> {
  public:
    static constexpr const char* supermarket_code = "ZZSUPER";

    constexpr SupplRes() : ResTableOf("supplier_res") {}

    Supplier* get_supplier(int32_t n) const { return get(n); }
    // Supplier number by code, exact and case-sensitive; -1 when none.
    int find_supplier(const char* code) const;
    // For quality exactly 100: the text of the supermarket's highest-numbered
    // item of the ingredient with quality 100; null otherwise or when none.
    const char* get_supermarket_item(int ingredient, float quality) const;

  protected:
    void load() override;
    void release(Supplier& supplier) override;

  private:
    void load_price_lists();
};

extern SupplRes supplier_res;
