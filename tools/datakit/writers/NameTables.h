// The columns of the firm-name, place, place-name and item-type tables,
// shared by the kit, the tests and the fuzz seeds.
#pragma once

#include <string>
#include <vector>

#include "writers/DataWriters.h"

namespace writers {

using Values = std::vector<std::string>;

DbfWriter firm_name_table();   // KEY, NAME
DbfWriter place_table();       // NAME, SIZEX, SIZEY
DbfWriter place_name_table();  // KEY, NAME, ENTRYX, ENTRYY, FACING
DbfWriter item_class_table();  // CODE, NAME
// CLASS, NAME, DESCR, PLACE (letter), FLAG1..7 (Y/N), PLACE1..5, SNAP
DbfWriter item_type_table();
Values item_type_row(const std::string& item_class, const std::string& name, const std::string& description,
                     char placement, const std::string& flags, const std::vector<std::string>& placements,
                     const std::string& snap = "N");

}  // namespace writers
