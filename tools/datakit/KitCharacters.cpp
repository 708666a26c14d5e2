// The character tables of the standard data set: animation sets
// ("ANIMATE") with their definitions in ANIM\, the character model tables
// ("M_CLASS", "M_TEX", "M_UNIQ", "M_BODY", "M_HEAD", whose models in
// MODEL\INTERIOR\UNIT\ KitPeople.cpp writes) with their textures in
// TEXTURE\, and the name, city and date
// tables ("COUNTRY", "NAME", "CITY", "CCNAME", "CCCOMNAM", "AD", "SDATE",
// RESOURCE\BUILDNAM.DBF, RESOURCE\RESTNAME.DBF). The customers' bodies walk
// the streets: one of each kind, the data set's (BODY_WOMAN with its "#2"
// street model), the player's body table's (TEXTURE\M_BODYx.DBF, with its
// "x" texture) and a player-made one (USERDATA\HEADBODY\HEADBODY.RES).
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "shell/sound/ActionNames.h"
#include "writers/DataWriters.h"
#include "writers/HeadBodyWriter.h"
#include "writers/ImageWriters.h"
#include "writers/ModelWriters.h"
#include "writers/PeopleWriters.h"

namespace {

using writers::Bytes;
using Row = std::vector<std::string>;

// Numbers of three characters each, as the city table keeps its figures.
std::string triples(const std::vector<int>& values) {
    std::string s;
    char cell[8];
    for (int v : values) {
        std::snprintf(cell, sizeof cell, "%3d", v);
        s += cell;
    }
    return s;
}

// Main definitions, with the linked definitions of their rows.
struct AnimRow {
    const char *kind, *file, *head_body, *resident, *base;
    std::vector<std::string> linked;
};
const AnimRow anim_rows[] = {
    {"UNIT", "COOK", "N", "Y", "", {}},
    {"UNIT", "PEOPLE", "N", "N", "COOK", {"PEOPLE_SIT", "PEOPLE_EAT"}},
    {"UNIT", "USERBODY", "Y", "N", "COOK", {}},
    {"GENERAL", "WALKER", "N", "N", "", {}},
    {"GENERAL", "INTRO", "N", "Y", "", {}},
    // The interior tools' facing arrow (MODEL\INTERIOR\ITEM\arrow2.AM1).
    {"GENERAL", "ARROW2", "N", "N", "", {}},
    // Player-made people on the streets.
    {"GENERAL", "WALKER2", "N", "N", "", {}},
    // Kept playing while the credits run.
    {"GENERAL", "SandBox2", "N", "N", "", {}},
    {"GENERAL", "MAESTRO", "N", "N", "", {}},
    // The food menu book's turning sheet (KitPageTurn.cpp writes its files).
    {"GENERAL", "PAGELR", "N", "N", "", {}},
    {"GENERAL", "PAGERL", "N", "N", "", {}},
};

Bytes make_animate() {
    writers::DbfWriter w;
    w.field("KIND", 'C', 8).field("FILE", 'C', 20).field("HEADBODY", 'C', 1).field("RESIDENT", 'C', 1);
    w.field("BASE", 'C', 20);
    for (int i = 1; i <= 25; ++i) w.field("LINK" + std::to_string(i), 'C', 20);
    for (const AnimRow& a : anim_rows) {
        Row r = {a.kind, a.file, a.head_body, a.resident, a.base};
        for (int i = 0; i < 25; ++i) r.push_back(size_t(i) < a.linked.size() ? a.linked[size_t(i)] : "");
        w.row(r);
    }
    return w.bytes();
}

// Classes 1 to 9 as the player-made people and the staff generator use them.
Bytes make_classes() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 20).field("GENDER", 'C', 1).field("VALUE2", 'C', 1).field("VALUE3", 'C', 1);
    w.field("ANIMSET", 'C', 20).field("ANIMSET2", 'C', 20);
    const Row rows[] = {
        {"CHEF", "M", "A", "1", "COOK", ""},
        {"MAN", "M", "A", "1", "PEOPLE", "USERBODY"},
        {"BOY", "M", "B", "1", "PEOPLE", ""},
        {"GIRL", "F", "B", "1", "PEOPLE", ""},
        {"STAFF_M", "M", "A", "2", "COOK", "USERBODY"},
        {"WOMAN", "F", "A", "1", "PEOPLE", "USERBODY"},
        {"OLDMAN", "M", "C", "1", "PEOPLE", ""},
        {"OLDWOMAN", "F", "C", "1", "PEOPLE", ""},
        {"STAFF_F", "F", "A", "2", "COOK", "USERBODY"},
    };
    for (const Row& r : rows) w.row(r);
    return w.bytes();
}

// The texture records' pictures but the guests' shirts, whose pictures are
// the people's (KitPeople.cpp).
struct Texture {
    const char* name;
    uint32_t colour;
};
const Texture character_textures[] = {
    {"SKIN01", 0xFFE0B090u}, {"TROUS01", 0xFF303030u}, {"FACE01", 0xFFD0A080u}};

Bytes make_textures() {
    writers::DbfWriter w;
    w.field("GROUP", 'C', 20).field("SLOT", 'C', 8).field("TEXTURE", 'C', 20).field("CODE", 'C', 3);
    w.row({"SKIN_LIGHT", "SKIN", "skin01", "a"})
        .row({"SHIRT", "U_BODY", "SHIRT01", "B"})
        .row({"TROUSERS", "L_BODY", "TROUS01", "C"})
        .row({"FACE", "HEAD_N", "FACE01", "D"})
        .row({"SHIRT", "U_BODY", "SHIRT02", "E"})
        .row({"SHIRT", "U_BODY", "SHIRT03", "F"})
        .row({"SHIRT", "U_BODY", "SHIRT04", "G"});
    return w.bytes();
}

Bytes make_uniques() {
    writers::DbfWriter w;
    w.field("CLASS", 'C', 20).field("UNIT", 'C', 8).field("MODEL", 'C', 20).field("IDLE", 'C', 1);
    w.field("HEAVY", 'C', 1).field("ACTION1", 'C', 20).field("ACTION2", 'C', 20).field("TIME", 'C', 4);
    w.field("ACTION3", 'C', 20);
    w.row({"CHEF", "STORY", "ARMAND", "P", "N", "Chef_Idle_N_A", "", "0", ""})
        .row({"STAFF_F", "STORY", "DELIA", "P", "N", "", "", "0", "Delia_Walk"})
        .row({"MAN", "STORY", "GUIDO", "P", "Y", "idle", "Guido_Eat_fk1", "8", ""})
        .row({"CHEF", "CHEF", "CHEF_003", "A", "N", "chef_003_Idle", "", "0", "Chef_Walk2"})
        // The sandbox's second chef and the player character offered after a win.
        .row({"CHEF", "CHEF", "BODY_CHEF", "A", "N", "", "", "0", ""})
        .row({"CHEF", "PLAYER", "BODY_SUIT", "A", "N", "", "", "0", ""})
        // Two more people of the credits.
        .row({"STAFF_M", "STORY", "MAESTRO", "P", "N", "", "", "0", ""})
        .row({"WOMAN", "STORY", "MIRABEL", "P", "N", "", "", "0", ""});
    return w.bytes();
}

writers::DbfWriter body_columns() {
    writers::DbfWriter w;
    w.field("CLASS", 'C', 20).field("UNIT", 'C', 8).field("MODEL", 'C', 20).field("DETAIL", 'C', 8);
    w.field("HASTEX", 'C', 1).field("TEX1", 'C', 20).field("TEX2", 'C', 20).field("TEX3", 'C', 20);
    return w;
}

// One body per staff kind and for customers, each in both genders' classes.
Bytes make_bodies() {
    writers::DbfWriter w = body_columns();
    const Row rows[] = {
        {"CHEF", "CHEF", "BODY_CHEF", "HIGH", "Y", "SKIN_LIGHT", "SHIRT", "TROUSERS"},
        {"STAFF_F", "CHEF", "BODY_CHEF_F", "MEDIUM", "N", "", "", ""},
        {"STAFF_M", "CAPTAIN", "BODY_SUIT", "HIGH", "Y", "SKIN_LIGHT", "SHIRT", "TROUSERS"},
        {"STAFF_F", "WAITER", "BODY_WAITER_F", "MEDIUM", "Y", "SKIN_LIGHT", "SHIRT", "TROUSERS"},
        {"STAFF_M", "WAITER", "BODY_WAITER", "MEDIUM", "N", "", "", ""},
        {"STAFF_M", "PORTER", "BODY_PORTER", "LOW", "N", "", "", ""},
        {"STAFF_F", "RECEPT", "BODY_RECEPT", "MEDIUM", "N", "", "", ""},
        {"MAN", "CUSTOMER", "BODY_MAN", "MEDIUM", "Y", "SKIN_LIGHT", "SHIRT", "TROUSERS"},
        {"WOMAN", "CUSTOMER", "BODY_WOMAN", "MEDIUM", "Y", "SKIN_LIGHT", "SHIRT", "TROUSERS"},
    };
    for (const Row& r : rows) w.row(r);
    return w.bytes();
}

Bytes make_heads() {
    writers::DbfWriter w;
    w.field("CLASS", 'C', 20).field("UNIT", 'C', 8).field("MODEL", 'C', 20).field("DETAIL", 'C', 20);
    w.field("HASTEX", 'C', 1).field("TEX", 'C', 20);
    const Row rows[] = {
        {"CHEF", "CHEF", "HEAD_CHEF", "HIGH", "Y", "FACE"},
        {"STAFF_F", "CHEF", "HEAD_CHEF_F", "HIGH", "N", ""},
        {"STAFF_M", "CAPTAIN", "HEAD_M", "MEDIUM", "Y", "FACE"},
        {"STAFF_M", "WAITER", "HEAD_M", "MEDIUM", "Y", "FACE"},
        {"STAFF_F", "WAITER", "HEAD_F", "MEDIUM", "N", ""},
        {"STAFF_M", "PORTER", "HEAD_M", "LOW", "N", ""},
        {"STAFF_F", "RECEPT", "HEAD_F", "MEDIUM", "N", ""},
        {"MAN", "CUSTOMER", "HEAD_M", "MEDIUM", "Y", "FACE"},
        {"WOMAN", "CUSTOMER", "HEAD_F", "MEDIUM", "N", ""},
    };
    for (const Row& r : rows) w.row(r);
    return w.bytes();
}

Bytes make_countries() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 20);
    w.row({"FR", "France"}).row({"IT", "Italy"}).row({"US", "United States"});
    return w.bytes();
}

// First and last names per country and gender for the staff generator
// (usage 'S'); "Armand" is the story's and reserved. Shown names are in code
// page 850, as the high-character map expects.
Bytes make_names() {
    writers::DbfWriter w;
    w.field("KEY", 'C', 15).field("SHOWN", 'C', 15).field("FIRST", 'C', 1).field("COUNTRY", 'C', 7);
    w.field("GENDER", 'C', 1).field("USAGE", 'C', 1).field("RESERVED", 'C', 1);
    const Row rows[] = {
        {"Armand", "Armand", "Y", "FR", "M", "S", "R"},
        {"Pierre", "Pierre", "Y", "FR", "M", "S", "N"},
        {"Renee",
         "Ren\x82"
         "e",
         "Y", "FR", "F", "S", "N"},
        {"Amelie", "Am\x82lie", "Y", "FR", "F", "S", "N"},
        {"LeBoeuf", "LeBoeuf", "N", "FR", "M", "S", "N"},
        {"Dupont", "Dupont", "N", "FR", "F", "S", "N"},
        {"Mario", "Mario", "Y", "IT", "M", "S", "N"},
        {"Giulia", "Giulia", "Y", "IT", "F", "S", "N"},
        {"Corleone", "Corleone", "N", "IT", "M", "S", "N"},
        {"Rossi", "Rossi", "N", "IT", "F", "S", "N"},
        {"Jack", "Jack", "Y", "US", "M", "S", "N"},
        {"Mary", "Mary", "Y", "US", "F", "S", "N"},
        {"Smith", "Smith", "N", "US", "M", "S", "N"},
        {"Brown", "Brown", "N", "US", "F", "S", "N"},
        {"Delia", "Delia", "Y", "FR", "F", "P", "Y"},
    };
    for (const Row& r : rows) w.row(r);
    return w.bytes();
}

Bytes make_cities() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 24).field("SHOWN", 'C', 24).field("NOTE", 'C', 48).field("COUNTRY", 'C', 8);
    w.field("A", 'C', 39).field("BASE", 'C', 8).field("B", 'C', 5).field("C", 'C', 3).field("RENT", 'C', 6);
    w.field("D", 'C', 6).field("E", 'C', 36).field("F", 'C', 21).field("G", 'C', 21).field("H", 'C', 21);
    w.field("I", 'C', 12).field("J", 'C', 12).field("K", 'C', 12).field("PEOPLE", 'C', 6);
    const std::vector<int> a = {10, 20, 30, 40, 50, 60, 70, 80, 90, 30, 20, 10, 75};
    const std::vector<int> e(12, 5), g(7, 10), h(7, 20), j(4, 1), k(4, 2);
    // PEOPLE, the city's population: the map's residential emitter, with 40
    // of its 150 weights, seats some 240 of Paris's 900 at a new game, and
    // at the busiest hour some 80 are out walking.
    // One row per city: the campaign's scenarios and scripts and the
    // sandbox's home cities name the same rows.
    w.row({"Paris", "Paris", "", "FR", triples(a), "  200000", "   40", "  3", "  1.25", triples({60, 40}),
           triples(e), triples({20, 20, 15, 15, 10, 10, 10}), triples(g), triples(h),
           triples({40, 30, 20, 10}), triples(j), triples(k), "   900"});
    w.row({"Rome", "Rome", "", "IT", triples(a), "  150000", "   30", "  2", "  0.90", triples({50, 50}),
           triples(e), triples({10, 20, 20, 20, 10, 10, 10}), triples(g), triples(h),
           triples({25, 25, 25, 25}), triples(j), triples(k), "   750"});
    w.row({"Los Angeles", "Los Angeles", "", "US", triples(a), "  180000", "   35", "  3", "  1.10",
           triples({55, 45}), triples(e), triples({15, 20, 15, 15, 15, 10, 10}), triples(g), triples(h),
           triples({30, 30, 20, 20}), triples(j), triples(k), "   600"});
    return w.bytes();
}

Bytes make_contests() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 100).field("NOTE", 'C', 200).field("AWARD", 'C', 1);
    w.row({"CC_PARIS", "Grand Prix de Paris", "", "T"})
        .row({"CC_ROMA", "Coppa di Roma", "", "m"})
        .row({"CC_LOCAL", "Local cook-off", "", "P"})
        .row({"CC_FINAL", "FINAL", "", "T"});
    return w.bytes();
}

Bytes make_competitors() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 100).field("MODEL", 'C', 20);
    w.row({"GUIDO", "Guido", "GUIDO"}).row({"CHEF003", "Chef Lamarre", "CHEF_003"});
    return w.bytes();
}

Bytes make_ads() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("SEP", 'C', 1).field("NAME", 'C', 32).field("NOTE", 'C', 67);
    w.field("VALUE1", 'C', 3).field("VALUE2", 'C', 3);
    w.row({"RADIO", "", "Radio spot", "", " 10", "  5"}).row({"PAPER", "", "Newspaper", "", "  4", " -2"});
    return w.bytes();
}

Bytes make_dates() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 32).field("YEAR", 'C', 4).field("MONTH", 'C', 2).field("DAY", 'C', 2);
    w.field("VALUE", 'C', 1);
    w.row({"New Year", "0", " 1", " 1", "1"}).row({"Bastille Day", "0", " 7", "14", "2"});
    return w.bytes();
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/ANIM");
    // People's sets have the body's clips; walkers and the intro the plain.
    // The bodies, heads and unique characters they move are the people's
    // (KitPeople.cpp).
    const auto am2 = writers::person_walker_am2();
    // Every clip a person's action asks for, so that no action of staff or
    // guests finds its set without one.
    std::vector<std::string> actions;
    for (int a = 0; a < action_names::unit_count; ++a)
        actions.push_back(action_names::name(action_names::unit, a));
    const auto people = writers::person_am2(actions);
    const auto am3 = writers::make_am3(writers::person_bones());
    // The facing arrow keeps the plain character's boxes and clips.
    const auto arrow_am2 = writers::character_am2();
    const auto arrow_am3 = writers::make_am3(writers::character_bones());
    for (const AnimRow& a : anim_rows) {
        std::vector<std::string> files = a.linked;
        files.push_back(a.file);
        const bool arrow = std::string(a.file) == "ARROW2";
        for (const std::string& f : files) {
            writers::save(out + "/ANIM/" + f + ".AM2", arrow                           ? arrow_am2
                                                       : std::string(a.kind) == "UNIT" ? people
                                                                                       : am2);
            writers::save(out + "/ANIM/" + f + ".AM3", arrow ? arrow_am3 : am3);
        }
    }
    kit::make_dirs(out + "/MODEL/INTERIOR/UNIT");
    writers::DbfWriter player_bodies = body_columns();
    player_bodies.row({"MAN", "CUSTOMER", "BODY_GUEST", "MEDIUM", "N", "", "", ""});
    kit::make_dirs(out + "/TEXTURE");
    writers::save(out + "/TEXTURE/M_BODYx.DBF", player_bodies.bytes());
    const std::string made = out + "/USERDATA/HEADBODY";
    kit::make_dirs(made);
    writers::save(made + "/HEADBODY.RES",
                  writers::make_head_body_file({{"GUESTBODY", "GUESTHEAD", "CUSTOMER", 'F', "Guest"}}));
    const std::string item = out + "/MODEL/INTERIOR/ITEM";
    kit::make_dirs(item);
    writers::save(item + "/arrow2.AM1", writers::character_am1());
    writers::save(item + "/arrow2.AM3", arrow_am3);
    for (const Texture& t : character_textures)
        writers::save(out + "/TEXTURE/" + t.name + ".TGA",
                      plat::make_tga(16, 16, std::vector<uint32_t>(256, t.colour), false));

    writers::DbfWriter buildings;
    buildings.field("CODE", 'C', 8).field("NAME", 'C', 48);
    buildings.row({"BLD001", "Corner house"}).row({"BLD002", "Old mill"}).row({"BLD003", "Glass tower"});
    writers::save(out + "/RESOURCE/BUILDNAM.DBF", buildings.bytes());
    // "\x85" is code page 850's a grave: the game shows "Treize \xE0 table".
    writers::DbfWriter restaurants;
    restaurants.field("NAME", 'C', 32).field("TEXT", 'C', 64);
    restaurants.row({"Treize \x85 table", "Thirteen at table"})
        .row({"La Cosa Nostra", "Our thing"})
        .row({"Chez Armand", "Armand's place"});
    writers::save(out + "/RESOURCE/RESTNAME.DBF", restaurants.bytes());
}

kit::SetTable animate("STD", "ANIMATE", make_animate);
kit::SetTable classes("STD", "M_CLASS", make_classes);
kit::SetTable textures("STD", "M_TEX", make_textures);
kit::SetTable uniques("STD", "M_UNIQ", make_uniques);
kit::SetTable bodies("STD", "M_BODY", make_bodies);
kit::SetTable heads("STD", "M_HEAD", make_heads);
kit::SetTable countries("STD", "COUNTRY", make_countries);
kit::SetTable names("STD", "NAME", make_names);
kit::SetTable cities("STD", "CITY", make_cities);
kit::SetTable contests("STD", "CCNAME", make_contests);
kit::SetTable competitors("STD", "CCCOMNAM", make_competitors);
kit::SetTable ads("STD", "AD", make_ads);
kit::SetTable dates("STD", "SDATE", make_dates);
kit::Registration reg("characters", 520, write_data, nullptr);

}  // namespace
