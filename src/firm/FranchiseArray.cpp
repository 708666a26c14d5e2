#include "firm/FranchiseArray.h"

#include "city/OccupierArray.h"
#include "firm/Firm.h"

FranchiseArray franchise_array;

void FranchiseArray::process_new_day(int) {
    day_step.mark();
}

int16_t FranchiseArray::create_franchise(int16_t firm_id, int16_t group_id) {
    auto f = std::make_unique<Franchise>();
    f->id = int16_t(size() + 1);
    f->group_id = group_id;
    f->firm_ids.push_back(firm_id);
    franchises.push_back(std::move(f));
    const int16_t id = int16_t(size());
    if (Occupier* o = occupier_array.get(firm_id))
        if (Firm* founder = o->as_firm()) founder->set_franchise(id);
    return id;
}
