// The firm names of the standard data set ("FIRMNAME") and the place and
// place-name tables (RESOURCE\PLACE.DBF, RESOURCE\PLACENAM.DBF: the intro
// and ending scenes and the contest hall); the places' models are
// KitBuildings.cpp's.
#include "Kit.h"

#include "writers/NameTables.h"

#include <string>

namespace {

using writers::Bytes;

Bytes firm_names() {
    return writers::firm_name_table()
        .row({"F", "Maison Zelmora"})
        .row({"I", "Trattoria Zelmora"})
        .row({"AM", "Zelmora Diner"})
        .row({"F", "Le Second Zelmora"})
        .row({"GROUP1", "Zelmora Dining"})
        .row({"GROUP2", "Vantor Restaurants"})
        // The sandbox's company names: the kind's letters from the third
        // character (two French, one Italian, the American kinds).
        .row({"01F", "Bistro Lumiere"})
        .row({"02F", "Chez Zelmora"})
        .row({"01I", "Osteria del Ponte"})
        .row({"01AM", "Rock Diner"})
        .row({"01AS", "Harbour Fish House"})
        .row({"01AH", "Prime Steak House"})
        .row({"02AH", "Ranch Grill"})
        // Proposals of the naming panel, of each kind; "Chez Armand" stands
        // in the kit's city already.
        .row({"F", "Chez Armand"})
        .row({"F", "Le Petit Zinc"})
        .row({"I", "Da Lucia"})
        .row({"AS", "Blue Anchor"})
        .row({"AH", "Longhorn Grill"})
        .row({"AM", "Jukebox Corner"})
        .bytes();
}

Bytes places() {
    return writers::place_table()
        .row({"INTRO_HALL", "6", "4"})
        .row({"ARENA", "8", "8"})
        .row({"ENDING_HALL", "6", "4"})
        .row({"CONTEST_HALL", "8", "6"})
        .bytes();
}

Bytes place_names() {
    // "\x82" is code page 850's e acute.
    return writers::place_name_table()
        .row({"Intro", "Intro", "3", "2", "4"})
        .row({"Arena", "Ar\x82na", "10", "12", "0"})
        .row({"Ending", "Ending", "66", "67", "4"})
        .row({"ContestHall", "Cooking contest hall", "87", "85", "0"})
        .row({"Market", "Market", "3", "2", "4"})
        .bytes();
}

void write_data(const std::string& out) {
    writers::save(out + "/RESOURCE/PLACE.DBF", places());
    writers::save(out + "/RESOURCE/PLACENAM.DBF", place_names());
}

// The table fuzz target reads each of them as every table.
void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    writers::save(dir + "/firmname.dbf", firm_names());
    writers::save(dir + "/place.dbf", places());
    writers::save(dir + "/placenam.dbf", place_names());
}

kit::Registration reg("name tables", 150, write_data, nullptr);
kit::Registration seeds("TablePatternFuzz", 150, nullptr, write_seeds);
kit::SetTable firm_name_table("STD", "FIRMNAME", firm_names);

}  // namespace
