#include "interior/InteriorTables.h"

ItemRes item_res;
PlaceRes place_res;
