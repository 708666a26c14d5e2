#include "unit/UnitArray.h"

#include "unit/UnitChef.h"

UnitArray unit_array;

Unit* UnitArray::add(int8_t kind, bool special_chef) {
    std::unique_ptr<Unit> u =
        kind == Unit::kind_chef ? std::make_unique<UnitChef>() : std::make_unique<Unit>();
    u->kind = kind;
    u->special_chef = special_chef ? 1 : 0;
    return add(std::move(u));
}

Unit* UnitArray::add(std::unique_ptr<Unit> unit) {
    unit->unit_number = size() + 1;
    units.push_back(std::move(unit));
    return units.back().get();
}

void UnitArray::remove(int n) {
    if (get(n)) units[size_t(n) - 1].reset();
}

int UnitArray::find_special_chef() const {
    for (int n = 1; n <= size(); ++n) {
        if (is_deleted(n)) continue;
        const Unit* u = get(n);
        if (u->kind == Unit::kind_chef && u->special_chef) return n;
    }
    return 0;
}
