// The street names (RESOURCE\ROADNAME.DBF): a key of 8 characters and a name
// of 64. The kit's city map names its roads by these keys.
#include "Kit.h"

#include "writers/DataWriters.h"

#include <string>

namespace {

writers::DbfWriter road_name_columns(int key_width = 8, int name_width = 64) {
    writers::DbfWriter w;
    w.field("KEY", 'C', key_width).field("NAME", 'C', name_width);
    return w;
}

// Names are in code page 850 like the other tables: \x82 is an e acute.
writers::Bytes road_names() {
    return road_name_columns()
        .row({"MAIN", "Main Street"})
        .row({"HARBOUR1", "Harbour   Road"})
        .row({"ELM", "Elm Tree Avenue between the Old Market and the New Harbour Quays"})
        .row({"QUAI",
              "Quai de l'\x82"
              "cluse"})
        .row({"OLDTOWN", "Old Town Lane"})
        .row({"PARK", "Park Lane"})
        .bytes();
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/RESOURCE");
    writers::save(out + "/RESOURCE/ROADNAME.DBF", road_names());
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    writers::save(dir + "/kit.dbf", road_names());
    writers::save(dir + "/empty.dbf", road_name_columns().bytes());
    writers::save(dir + "/narrow.dbf", road_name_columns(6, 20).row({"MAIN", "Main Street"}).bytes());
    writers::DbfWriter one;
    one.field("KEY", 'C', 8).row({"MAIN"});
    writers::save(dir + "/one_field.dbf", one.bytes());
    writers::DbfWriter numeric;
    numeric.field("KEY", 'N', 8).field("NAME", 'C', 64).row({"12", "Twelve"});
    writers::save(dir + "/numeric_key.dbf", numeric.bytes(false));
}

kit::Registration reg("RoadNameFuzz", 120, write_data, write_seeds);

}  // namespace
