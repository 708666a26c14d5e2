// The place tables (RESOURCE\PLACE.DBF: name, footprint size x and y; and
// RESOURCE\PLACENAM.DBF: key, shown name, entry cell and facing): the two
// story scenes and a contest hall.
#include "Kit.h"

#include "writers/DataWriters.h"

#include <string>

namespace {

void write_data(const std::string& out) {
    kit::make_dirs(out + "/RESOURCE");
    writers::DbfWriter places;
    places.field("NAME", 'C', 32).field("SIZEX", 'N', 2).field("SIZEY", 'N', 2);
    places.row({"Intro", "2", "2"}).row({"Ending", "2", "2"}).row({"ContestHall", "3", "2"});
    writers::save(out + "/RESOURCE/PLACE.DBF", places.bytes());

    // "\x82" is code page 850's e acute: the hall shows as "Caf\xE9 Arena".
    writers::DbfWriter names;
    names.field("KEY", 'C', 32).field("NAME", 'C', 64).field("ENTRYX", 'N', 4).field("ENTRYY", 'N', 4);
    names.field("FACING", 'C', 1);
    names.row({"Intro", "The Beginning", "10", "12", "4"})
        .row({"Ending", "The End", "10", "12", "4"})
        .row({"ContestHall", "Caf\x82 Arena", "24", "3", "0"});
    writers::save(out + "/RESOURCE/PLACENAM.DBF", names.bytes());
}

kit::Registration reg("places", 120, write_data, nullptr);

}  // namespace
