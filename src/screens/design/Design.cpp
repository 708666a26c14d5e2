#include "screens/design/Design.h"

Screen interior_panel("interior_panel");
Screen building_resturant_rename_panel("building_resturant_rename_panel");
Screen building_resturant_building_detail_panel("building_resturant_building_detail_panel");
Screen building_resturant_independent_panel("building_resturant_independent_panel");
Screen building_resturant_franchise_panel("building_resturant_franchise_panel");
UgExtIn upgrade_exterior_panel("upgrade_exterior_panel");
IDetaiIn item_detail_panel("item_detail_panel");
