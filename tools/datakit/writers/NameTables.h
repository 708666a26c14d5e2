// The columns of the firm-name, place, place-name and item-type tables,
// shared by the kit, the tests and the fuzz seeds.
#pragma once

#include "writers/DataWriters.h"

namespace writers {

DbfWriter firm_name_table();   // KEY, NAME
DbfWriter place_table();       // NAME, SIZEX, SIZEY
DbfWriter place_name_table();  // KEY, NAME, ENTRYX, ENTRYY, FACING
DbfWriter item_type_table();   // CLASS, NAME, DESCR

}  // namespace writers
