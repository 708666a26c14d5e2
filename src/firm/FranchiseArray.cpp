#include "firm/FranchiseArray.h"

FranchiseArray franchise_array;

void FranchiseArray::process_new_day(int) {
    day_step.mark();
}
