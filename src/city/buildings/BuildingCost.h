// The tuning values of the land, building and maintenance prices. Each
// price keeps the values it read on first use for the rest of the run; the
// four land-value values of "BUILDING" are read afresh by every building's
// set-up.
#pragma once

namespace building_cost {

void read_land_value_params();
// Forgets every value kept so far: the next use reads the parameter table
// again (a new table loaded, tests).
void forget_params();

}  // namespace building_cost
