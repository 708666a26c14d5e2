// The exterior upgrades ("FUPGRADE"): those that come with the kit's
// restaurants and houses (stars 0) for their footprints, the AI restaurants'
// own of one and two storeys, and bought ones, one replacing another.
#include "Kit.h"

#include "writers/DataWriters.h"

#include <string>

namespace {

writers::Bytes make_upgrades() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 12).field("MODEL", 'C', 20).field("NAME", 'C', 32).field("KIND", 'C', 16);
    w.field("PLACE", 'C', 2).field("STARS", 'N', 1).field("PRICE", 'N', 10).field("SIZEX", 'N', 1);
    w.field("SIZEY", 'N', 1).field("REPLACE", 'C', 12).field("REL1", 'C', 12).field("DESCR", 'C', 200);
    w.row({"ST_DOOR32", "UPG_DOOR01", "Steak house entrance", "STEAK_HOUSE", "gf", "0", "0", "3", "2", "", "",
           "The entrance that comes with the building."})
        .row(
            {"ST_AWNING32", "UPG_AWN01", "Awning", "STEAK_HOUSE", "gf", "1", "1200.00", "3", "2", "", "", ""})
        .row({"ST_AWNBIG32", "UPG_AWN02", "Large awning", "STEAK_HOUSE", "gf", "2", "2500.00", "3", "2",
              "ST_AWNING32", "ST_AWNING32", ""})
        .row({"FR_BALC22", "UPG_BALC01", "Balcony", "FRENCH", "ff", "0", "0", "2", "2", "", "", ""})
        .row({"AI1_SIGN32", "UPG_SIGN01", "Sign", "AI1", "gf", "0", "0", "3", "2", "", "", ""})
        .row({"AI2_SIGN32", "UPG_SIGN02", "Roof sign", "AI2", "rf", "0", "0", "3", "2", "", "", ""})
        .row({"SALE_SIGN22", "UPG_SALE01", "For sale sign", "FORSALE", "gf", "0", "0", "2", "2", "", "", ""});
    return w.bytes();
}

kit::SetTable upgrade_table("STD", "FUPGRADE", make_upgrades);

}  // namespace
