#include "firm/FirmTables.h"

RecipRes recipe_res;
IngredRes ingred_res;
FUpgrRes firm_upgrade_item_res;
