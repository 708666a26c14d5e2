// The people inside restaurants and places (section 2.4): each unit's type
// and then its class's record, through the unit factory. Returns 1 on
// success and 0 at the first failed write, read or check (SaveCodec's
// convention); reads into an empty unit array.
#pragma once

class File;

namespace save_sections {

// A unit whose type has no class cannot be saved.
int save_units(File& f);
// A type outside 1 to 13 or without a class, a record that does not read
// or a unit id other than its record number fails the load.
int load_units(File& f);

}  // namespace save_sections
