#include "firm/FirmTables.h"

RecipRes recipe_res;
IngreRes ingred_res;
FUpgrRes firm_upgrade_item_res;
