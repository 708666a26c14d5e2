// The building and interior design screens.
#pragma once
#include "screens/Screen.h"

extern Screen interior_panel, building_resturant_rename_panel, building_resturant_building_detail_panel,
    building_resturant_independent_panel, building_resturant_franchise_panel, upgrade_exterior_panel,
    item_detail_panel;
