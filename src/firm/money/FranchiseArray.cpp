#include "firm/money/FranchiseArray.h"

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"

FranchiseArray franchise_array;

int16_t FranchiseArray::create_franchise(int16_t firm_id, int16_t group_id) {
    int16_t id = int16_t(size() + 1);
    if (!free_ids.empty()) {
        id = int16_t(free_ids.back());
        free_ids.pop_back();
        franchises[size_t(id) - 1] = std::make_unique<Franchise>();
    } else {
        franchises.push_back(std::make_unique<Franchise>());
    }
    franchises[size_t(id) - 1]->init(id, group_id, firm_id);
    if (Group* g = group_array.get(group_id)) g->set_franchise_count(int16_t(g->get_franchise_count() + 1));
    if (Occupier* o = occupier_array.get(firm_id))
        if (Firm* founder = o->as_firm()) founder->set_franchise(id);
    return id;
}

int FranchiseArray::add_loaded(std::unique_ptr<Franchise> franchise) {
    franchises.push_back(std::move(franchise));
    return size();
}

void FranchiseArray::process_new_day(int days) {
    day_step.mark();
    for (const auto& f : franchises)
        if (f) f->process_new_day(days);
}

void FranchiseArray::process_new_month() {
    month_step.mark();
    for (const auto& f : franchises)
        if (f) f->process_new_month();
}

void FranchiseArray::process_new_year() {
    year_step.mark();
    for (const auto& f : franchises)
        if (f) f->process_new_year();
}
