// The exterior upgrades ("FUPGRADE"): those that come with the kit's
// restaurants and houses (stars 0) for their footprints, the AI restaurants'
// own of one and two storeys, bought ones in a chain, each replacing the one
// before and needing it, those the AI scripts put up and those the upgrade
// screen offers; and their models;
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
    {"FR_FRONTB44", "UPG_FLOW01", "Bistro front with flowers", "FRENCH", "gf", "0", "0", "4", "4",
     "FR_FRONT44", "FR_FRONT44", ""},
    {"FR_ROOF44", "UPG_SIGN02", "Bistro roof sign", "FRENCH", "rf", "0", "0", "4", "4", "", "", ""},
    {"MU_FRONT44", "UPG_SIGN01", "Music bar front", "MUSIC", "gf", "0", "0", "4", "4", "", "", ""},
    {"SF_FRONT44", "UPG_AWN02", "Seafood front", "SEAFOOD", "gf", "0", "0", "4", "4", "", "", ""},
    {"IT_FRONT44", "UPG_AWN03", "Trattoria front", "ITALIAN", "ff", "0", "0", "4", "4", "", "", ""},
};

// What the upgrade screen offers the kit's restaurants: Chez Armand (French,
// 2 x 2, one storey) an awning chain, lamps that planters need, benches,
// flags and a roof sign chain; 3 x 2 and 3 x 3 ones of other kinds. Each
// model is two boxes of its own colour before the front (y - 1) or, for
// the roof, on it.
struct ScreenUpgrade {
    Upgrade u;
    uint32_t colour;
    float low[2][3], high[2][3];
};

const ScreenUpgrade screen_upgrades[] = {
    {{"FR_AWN22", "UPG_FRAWN1", "Bistro awning", "FRENCH", "gf", "1", "1500.00", "2", "2", "", "", ""},
     0xFFC03030,
     {{0, -336, 140}, {220, 4, 12}},
     {{0, -296, 152}, {220, 40, 4}}},
    {{"FR_AWNB22", "UPG_FRAWN2", "Grand bistro awning", "FRENCH", "gf", "2", "2800.00", "2", "2", "FR_AWN22",
      "FR_AWN22", "Wider, in the bistro's colours."},
     0xFFE06020,
     {{0, -372, 138}, {250, 4, 16}},
     {{0, -314, 156}, {250, 58, 5}}},
    {{"FR_LAMP22", "UPG_FRLAMP", "Gas lamps", "FRENCH", "gf", "1", "900.00", "2", "2", "", "",
      "A lamp beside the door."},
     0xFFE0D040,
     {{-230, -290, 70}, {6, 6, 70}},
     {{-230, -290, 148}, {16, 16, 8}}},
    {{"FR_PLANT22", "UPG_FRPLNT", "Planters", "FRENCH", "gf", "1", "600.00", "2", "2", "", "FR_LAMP22", ""},
     0xFF30A040,
     {{170, -292, 20}, {50, 22, 20}},
     {{170, -292, 56}, {40, 16, 16}}},
    {{"FR_BENCH22", "UPG_FRBNCH", "Terrace benches", "FRENCH", "gf", "2", "1200.00", "2", "2", "", "", ""},
     0xFF806040,
     {{-80, -300, 22}, {70, 18, 4}},
     {{-80, -316, 40}, {70, 3, 18}}},
    {{"FR_FLAG22", "UPG_FRFLAG", "Roof flags", "FRENCH", "rf", "1", "700.00", "2", "2", "", "", ""},
     0xFF20C0C0,
     {{200, -200, 60}, {3, 3, 60}},
     {{226, -200, 104}, {26, 2, 16}}},
    {{"FR_SIGN22", "UPG_FRSIGN", "Roof sign", "FRENCH", "rf", "2", "2000.00", "2", "2", "", "", ""},
     0xFF3060D0,
     {{0, -230, 3}, {120, 4, 3}},
     {{0, -230, 44}, {140, 8, 38}}},
    {{"FR_SIGNL22", "UPG_FRSGNL", "Lit roof sign", "FRENCH", "rf", "3", "3500.00", "2", "2", "FR_SIGN22",
      "FR_SIGN22", ""},
     0xFF8040E0,
     {{0, -246, 98}, {150, 4, 4}},
     {{0, -230, 50}, {160, 10, 46}}},
    {{"IT_AWN32", "UPG_ITAWN", "Trattoria awning", "ITALIAN", "gf", "1", "1300.00", "3", "2", "", "", ""},
     0xFF40B060,
     {{0, -336, 140}, {340, 4, 12}},
     {{0, -296, 152}, {340, 40, 4}}},
    {{"MU_LIGHT32", "UPG_MULITE", "Stage lights", "MUSIC", "gf", "1", "1000.00", "3", "2", "", "", ""},
     0xFFB040B0,
     {{0, -280, 150}, {300, 6, 4}},
     {{0, -290, 140}, {20, 20, 10}}},
    {{"SF_SIGN33", "UPG_SFSIGN", "Harbour sign", "SEAFOOD", "rf", "2", "2200.00", "3", "3", "", "", ""},
     0xFF2090B0,
     {{0, -360, 3}, {160, 4, 3}},
     {{0, -360, 44}, {180, 8, 38}}},
};

void add_row(writers::DbfWriter& w, const Upgrade& u) {
    w.row({u.code, u.model, u.name, u.kind, u.place, u.stars, u.price, u.size_x, u.size_y, u.replaces,
           u.related, "", "", "", "", u.description});
}

writers::Bytes make_upgrades() {
    writers::DbfWriter w = writers::upgrade_table();
    for (const Upgrade& u : upgrades) add_row(w, u);
    for (const ScreenUpgrade& s : screen_upgrades) add_row(w, s.u);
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
    for (const ScreenUpgrade& s : screen_upgrades) {
        const auto m = writers::two_box_model(s.u.model, s.colour, s.low, s.high);
        kit::write_bytes(dir + "/" + s.u.model + ".SMO", m.data(), m.size());
    }
}

kit::SetTable upgrade_table("STD", "FUPGRADE", make_upgrades);
kit::Registration models("upgrade models", 150, write_models, nullptr);

}  // namespace
