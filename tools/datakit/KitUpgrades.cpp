// The exterior upgrades ("FUPGRADE"): those that come with the kit's
// restaurants and houses (stars 0) for their footprints, the AI restaurants'
// own of one and two storeys, bought ones in a chain, each replacing the one
// before and needing it, and those the AI scripts put up; and their models;
// then the buildings themselves (KitBuildings.cpp).
#include "Kit.h"
#include "KitBuildings.h"

#include "writers/FoodTables.h"
#include "writers/ModelWriters.h"

#include <string>

namespace {

struct Upgrade {
    const char *code, *model, *name, *kind, *place, *stars, *price, *size_x, *size_y, *replaces, *related,
        *description;
};

const Upgrade upgrades[] = {
    {"ST_DOOR32", "UPG_DOOR01", "Steak house entrance", "STEAK_HOUSE", "gf", "0", "0", "3", "2", "", "",
     "The entrance that comes with the building."},
    {"ST_AWNING32", "UPG_AWN01", "Awning", "STEAK_HOUSE", "gf", "1", "1200.00", "3", "2", "", "", ""},
    {"ST_AWNBIG32", "UPG_AWN02", "Large awning", "STEAK_HOUSE", "gf", "2", "2500.00", "3", "2", "ST_AWNING32",
     "ST_AWNING32", ""},
    {"FR_BALC22", "UPG_BALC01", "Balcony", "FRENCH", "ff", "0", "0", "2", "2", "", "", ""},
    {"AI1_SIGN32", "UPG_SIGN01", "Sign", "AI1", "gf", "0", "0", "3", "2", "", "", ""},
    {"AI2_SIGN32", "UPG_SIGN02", "Roof sign", "AI2", "rf", "0", "0", "3", "2", "", "", ""},
    {"SALE_SIGN22", "UPG_SALE01", "For sale sign", "FORSALE", "gf", "0", "0", "2", "2", "", "", ""},
    {"ST_AWNLUX32", "UPG_AWN03", "Luxury awning", "STEAK_HOUSE", "gf", "3", "4000.00", "3", "2",
     "ST_AWNBIG32", "ST_AWNBIG32", "Striped, with lamps."},
    {"FR_FLOWER22", "UPG_FLOW01", "Window flowers", "FRENCH", "ff", "1", "800.00", "2", "2", "", "FR_BALC22",
     ""},
    // Put up by the AI restaurants' scripts (the kit map's REST01 is 2 x 2).
    {"AI1_AWN22", "UPG_AWN01", "Awning", "AI1", "gf", "1", "900.00", "2", "2", "", "", ""},
    {"AI2_AWN22", "UPG_AWN02", "Awning", "AI2", "gf", "1", "1100.00", "2", "2", "", "", ""},
    {"AI2_LAMP22", "UPG_AWN03", "Lamps", "AI2", "gf", "2", "1500.00", "2", "2", "", "", ""},
    // The sandbox preview's fronts (4 x 4) of each kind; the French one is a
    // chain whose second replaces the first.
    {"ST_FRONT44", "UPG_DOOR01", "Steak house front", "STEAK_HOUSE", "gf", "0", "0", "4", "4", "", "", ""},
    {"FR_FRONT44", "UPG_BALC01", "Bistro front", "FRENCH", "gf", "0", "0", "4", "4", "", "", ""},
    {"FR_FRONTB44", "UPG_FLOW01", "Bistro front with flowers", "FRENCH", "gf", "0", "0", "4", "4", "FR_FRONT44",
     "FR_FRONT44", ""},
    {"FR_ROOF44", "UPG_SIGN02", "Bistro roof sign", "FRENCH", "rf", "0", "0", "4", "4", "", "", ""},
    {"MU_FRONT44", "UPG_SIGN01", "Music bar front", "MUSIC", "gf", "0", "0", "4", "4", "", "", ""},
    {"SF_FRONT44", "UPG_AWN02", "Seafood front", "SEAFOOD", "gf", "0", "0", "4", "4", "", "", ""},
    {"IT_FRONT44", "UPG_AWN03", "Trattoria front", "ITALIAN", "ff", "0", "0", "4", "4", "", "", ""},
};

writers::Bytes make_upgrades() {
    writers::DbfWriter w = writers::upgrade_table();
    for (const Upgrade& u : upgrades)
        w.row({u.code, u.model, u.name, u.kind, u.place, u.stars, u.price, u.size_x, u.size_y, u.replaces,
               u.related, "", "", "", "", u.description});
    for (const kit::BuildingUpgrade& b : kit::building_upgrades())
        w.row({b.code, b.model, b.name, b.kind, b.place, "0", "0", b.size_x, b.size_y, "", "", "", "", "", "",
               b.description});
    return w.bytes();
}

void write_models(const std::string& out) {
    const std::string dir = out + "/MODEL/EXTERIOR/UPGRADE";
    kit::make_dirs(dir);
    const auto model = writers::table_smo();
    for (const Upgrade& u : upgrades)
        kit::write_bytes(dir + "/" + u.model + ".SMO", model.data(), model.size());
}

kit::SetTable upgrade_table("STD", "FUPGRADE", make_upgrades);
kit::Registration models("upgrade models", 150, write_models, nullptr);

}  // namespace
