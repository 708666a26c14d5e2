// The item table with its classes and types: every column where the row puts
// it, the rows naming unknown codes, the finds, the pick among the last
// ten, sizes by facing, the placement test, an empty table, and the models:
// loaded by code, logged once when missing, released by the per-tick step.
#include <gtest/gtest.h>

#include "CountingLoader.h"

#include <cstring>
#include <string>
#include <vector>

#include "city/scenery/ShadowRes.h"
#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/TextureFixture.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "writers/GameTables.h"
#include "writers/ModelWriters.h"
#include "writers/NameTables.h"

namespace {

using test_support::Bytes;

Bytes rooms() {
    return writers::room_table().row({"KITCHEN", "Kitchen"}).row({"DINING", "Dining"}).bytes();
}

Bytes classes() {
    return writers::item_class_table().row({"FURNITURE", "Furniture"}).row({"LIGHT", "Lights"}).bytes();
}

Bytes shadows() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 8).field("TEXT", 'C', 32);
    w.field("LEFT", 'N', 4).field("TOP", 'N', 4).field("RIGHT", 'N', 4).field("BOTTOM", 'N', 4);
    w.field("SPARE", 'N', 1).field("ASPW", 'N', 4).field("ASPH", 'N', 4);
    return w.row({"64x64c", "Round"}).row({"128x64r", "Oblong"}).bytes();
}

// Type 1 "Table" (furniture, ground, any room), type 2 "Lamp" (lights,
// ceiling, kitchen only).
Bytes types() {
    return writers::item_type_table()
        .row(writers::item_type_row("FURNITURE", "Table", "Tables", 'G', "YNYYNNY", {"ANY"}))
        .row(writers::item_type_row("light", "Lamp", "Lamps", 'C', "NNNNNNN", {"KITCHEN"}))
        .bytes();
}

writers::ItemRow item(const std::string& code, const std::string& type, const std::string& kind = "ANY") {
    writers::ItemRow r;
    r.code = code;
    r.name = code;
    r.item_class = "FURNITURE";
    r.type = type;
    r.kind = kind;
    return r;
}

Bytes items(const std::vector<writers::ItemRow>& rows) {
    writers::DbfWriter w = writers::item_table();
    for (const auto& r : rows) w.row(writers::item_row(r));
    return w.bytes();
}

void open_tables(const test_support::ScratchFolder& dir, const Bytes& item_classes, const Bytes& item_types,
                 const Bytes& item_rows) {
    dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard",
                                                         {{"ROOM", rooms()},
                                                          {"SHADOW", shadows()},
                                                          {"ITEMCLAS", item_classes},
                                                          {"ITEMTYPE", item_types},
                                                          {"ITEM", item_rows}}));
    game_set.deinit();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    room_res.init();
    shadow_res.init();
    item_res.init();
}

void close_tables() {
    item_res.set_loader(nullptr);
    item_res.deinit();
    shadow_res.deinit();
    room_res.deinit();
    game_set.deinit();
}

class ItemTables : public ::testing::Test {
  protected:
    void TearDown() override { close_tables(); }
    void open(const std::vector<writers::ItemRow>& rows, const Bytes& item_types = types()) {
        open_tables(dir, classes(), item_types, items(rows));
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(ItemTables, ReadsEveryColumnWhereTheRowPutsIt) {
    writers::ItemRow r = item("LAMP01", "lamp", "ITALIAN");
    r.name = "Caf\x82 lamp";  // code page 850's e acute
    r.item_class = "Light";
    r.rating[0] = "12";
    r.rating[1] = "34";
    r.rating[2] = "56";
    r.price = "1234.50";
    r.upkeep = "7";
    r.size_x = "3";
    r.size_y = "2";
    r.top_height = "40";
    r.mount_height = "120";
    r.points = "2";
    r.spots[0][0] = "-1";
    r.spots[0][1] = "2";
    r.spots[3][0] = "5";
    r.spots[3][1] = "-6";
    r.particle = "SMOKE";
    r.particle_alpha = "128";
    r.anchor[0] = "1.5";
    r.anchor[2] = "-30.0";
    r.light_range = "250.0";
    r.light_offset[1] = "4.5";
    r.light_colour[0] = "255";
    r.light_colour[1] = "128";
    r.light_colour[2] = "7";
    r.shadow = "128X64R";
    r.shadow_offset[0] = "3";
    r.shadow_offset[1] = "-4";
    r.sound = "HUM";
    r.description = "A lamp that hangs over the cooks.";
    writers::ItemRow bare = item("BARE01", "NO SUCH TYPE", "");
    bare.item_class = "";
    bare.points = "9";
    bare.particle = "..\\SMOKE";
    open({r, bare});
    ASSERT_EQ(item_res.get_count(), 2);

    const ItemInfo& lamp = *item_res.get_item(1);
    EXPECT_EQ(lamp.number, 1);
    EXPECT_STREQ(lamp.code, "LAMP01");
    EXPECT_STREQ(lamp.name, "Caf\xE9 lamp") << "shown through the high-character map";
    EXPECT_EQ(lamp.item_class, 2) << "class by code, case ignored";
    EXPECT_EQ(lamp.item_type, 2) << "type by name, case ignored";
    EXPECT_EQ(lamp.restaurant_kind, 4);
    EXPECT_EQ(lamp.rating[0], 12);
    EXPECT_EQ(lamp.rating[1], 34);
    EXPECT_EQ(lamp.rating[2], 56);
    EXPECT_FLOAT_EQ(lamp.price, 1234.5f);
    EXPECT_EQ(lamp.upkeep, 7);
    EXPECT_EQ(lamp.size_x, 3);
    EXPECT_EQ(lamp.size_y, 2);
    EXPECT_EQ(lamp.top_height, 40);
    EXPECT_EQ(lamp.mount_height, 120);
    EXPECT_EQ(lamp.use_point_count, 2);
    EXPECT_EQ(lamp.use_spots[0][0], -1);
    EXPECT_EQ(lamp.use_spots[0][1], 2);
    EXPECT_EQ(lamp.use_spots[1][0], 0);
    EXPECT_EQ(lamp.use_spots[3][0], 5);
    EXPECT_EQ(lamp.use_spots[3][1], -6);
    EXPECT_STREQ(lamp.particle_script, "SMOKE");
    EXPECT_EQ(lamp.particle_alpha, 128);
    EXPECT_FLOAT_EQ(lamp.particle_anchor[0], 1.5f);
    EXPECT_FLOAT_EQ(lamp.particle_anchor[1], 0);
    EXPECT_FLOAT_EQ(lamp.particle_anchor[2], -30.0f);
    EXPECT_FLOAT_EQ(lamp.light_range, 250.0f);
    EXPECT_FLOAT_EQ(lamp.light_offset[1], 4.5f);
    EXPECT_EQ(lamp.light_colour[0], 255);
    EXPECT_EQ(lamp.light_colour[1], 128);
    EXPECT_EQ(lamp.light_colour[2], 7);
    EXPECT_EQ(lamp.shadow, 2) << "shadow by name, case ignored";
    EXPECT_EQ(lamp.shadow_offset[0], 3);
    EXPECT_EQ(lamp.shadow_offset[1], -4);
    EXPECT_STREQ(lamp.sound_name, "HUM");
    EXPECT_STREQ(lamp.description, "A lamp that hangs over the cooks.");

    const ItemInfo& b = *item_res.get_item(2);
    EXPECT_EQ(b.item_class, 0);
    EXPECT_EQ(b.item_type, 0) << "an unknown type is none";
    EXPECT_EQ(b.restaurant_kind, 255) << "a blank kind is any";
    EXPECT_EQ(b.use_point_count, 0) << "more than four use points is none";
    EXPECT_STREQ(b.particle_script, "") << "an effect name must stay in its folder";
    EXPECT_STREQ(b.description, "");
    EXPECT_EQ(item_res.get_type_of_item(2), nullptr);
}

TEST_F(ItemTables, TypeColumnsAndPlacementCodeTexts) {
    struct Case {
        const char* text;
        int16_t code;
    };
    const Case codes[] = {{"ANY", -1}, {"FLOOR", -2}, {"GROUND", -3}, {"KITCHEN", 1}, {"DINING", 2}, {"", 0}};
    writers::DbfWriter w = writers::item_type_table();
    for (const Case& c : codes)
        w.row(writers::item_type_row("FURNITURE", std::string("T ") + c.text, "", 'W', "NYNYNNY",
                                     {"", c.text}, "Y"));
    open({}, w.bytes());
    ASSERT_EQ(item_res.get_item_type_count(), int(std::size(codes)));
    for (int n = 1; n <= item_res.get_item_type_count(); ++n) {
        const ItemTypeInfo& t = *item_res.get_item_type(n);
        EXPECT_EQ(t.placement_codes[1], codes[n - 1].code) << codes[n - 1].text;
        EXPECT_EQ(t.placement_codes[0], 0) << "a blank text is none";
        EXPECT_EQ(t.number, n);
        EXPECT_EQ(t.item_class, 1);
        EXPECT_EQ(t.placement, 'W');
        EXPECT_EQ(t.flags, ItemTypeInfo::can_be_carried | ItemTypeInfo::has_detail_panel |
                               ItemTypeInfo::in_interior_bar);
        EXPECT_EQ(t.wall_snap, 1);
    }
    const ItemTypeInfo& table = *item_res.get_item_type(1);
    EXPECT_STREQ(table.name, "T ANY");
}

TEST_F(ItemTables, TypeRowsNamingUnknownCodesKeepTheirNumbersWithOneWarning) {
    Bytes t = writers::item_type_table()
                  .row(writers::item_type_row("FURNITURE", "Table", "", 'G', "", {"ANY"}))
                  .row(writers::item_type_row("NOCLASS", "Ghost", "", 'G', "", {"ANY"}))
                  .row(writers::item_type_row("LIGHT", "Lamp", "", 'C', "", {"KITCHEN"}))
                  .row(writers::item_type_row("LIGHT", "Odd lamp", "", 'C', "", {"any"}))
                  .row(writers::item_type_row("", "Loose", "", 'G', "", {"CELLAR"}))
                  .row(writers::item_type_row("", "Plain", "", 'G', "", {}))
                  .bytes();
    testing::internal::CaptureStderr();
    open({item("LAMP01", "Lamp"), item("GHOST01", "Ghost")}, t);
    const std::string out = testing::internal::GetCapturedStderr();
    // Type numbers are rows: dropping a row would renumber every type after it.
    ASSERT_EQ(item_res.get_item_type_count(), 6);
    const char* const names[] = {"Table", "Ghost", "Lamp", "Odd lamp", "Loose", "Plain"};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_STREQ(item_res.get_item_type(n)->name, names[n - 1]);
        EXPECT_EQ(item_res.get_item_type(n)->number, n);
    }
    EXPECT_EQ(item_res.get_item_type(2)->item_class, 0) << "an unknown class reads as none";
    EXPECT_EQ(item_res.get_item_type(5)->placement_codes[0], 0) << "an unknown room reads as none";
    EXPECT_NE(item_res.get_item_type(3)->placement_codes[0], 0) << "a known room";
    EXPECT_EQ(item_res.get_item(1)->item_type, 3) << "items find the type at its row";
    EXPECT_EQ(item_res.get_item(2)->item_type, 2);
    size_t warnings = 0;
    for (size_t at = out.find("ITEMTYPE"); at != std::string::npos; at = out.find("ITEMTYPE", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u) << out;
    EXPECT_NE(out.find("3 rows"), std::string::npos) << out;
}

TEST_F(ItemTables, FindRules) {
    open({item("TABLE01", "Table"), item("lamp01", "Lamp"), item("LAMP01", "Table"), item("LAMP01", "Lamp")});
    struct Case {
        const char* name;
        int item;
    };
    for (const Case& c :
         {Case{"table01", 1}, Case{"LAMP01", 2}, Case{"Lamp01", 2}, Case{"LAMP0", 0}, Case{"", 0}})
        EXPECT_EQ(item_res.find_item(c.name), c.item) << c.name;
    struct ByType {
        int type;
        const char* name;
        int item;
    };
    for (const ByType& c : {ByType{1, "LAMP01", 3}, ByType{2, "LAMP01", 2}, ByType{2, "table01", 0},
                            ByType{1, "table01", 1}, ByType{0, "TABLE01", 0}})
        EXPECT_EQ(item_res.find_item_by_type_and_name(c.type, c.name, 0, 0), c.item)
            << c.type << " " << c.name;
    EXPECT_EQ(item_res.find_item_type("LAMP"), 2);
    EXPECT_EQ(item_res.find_item_type("Lam"), 0);
    EXPECT_EQ(item_res.find_class("furniture"), 1);
    EXPECT_EQ(item_res.find_class("CHAIRS"), 0);
    EXPECT_EQ(item_res.get_type_of_item(3), item_res.get_item_type(1));
    EXPECT_EQ(item_res.get_item_type_record(2), item_res.get_item_type(2));
    EXPECT_EQ(item_res.get_item_class(4), item_res.get_item_type(2));
    EXPECT_STREQ(item_res.get_class(2)->name, "Lights");
}

TEST_F(ItemTables, PickOfATypeIsOneOfItsLastTenOnASeededStream) {
    // Fifteen tables (items 1, 3, ..., 29) between lamps; then three lamps only.
    std::vector<writers::ItemRow> rows;
    for (int i = 0; i < 15; ++i) {
        rows.push_back(item("T" + std::to_string(i), "Table"));
        rows.push_back(item("L" + std::to_string(i), i < 3 ? "Lamp" : "Nothing"));
    }
    open(rows);
    misc.set_seed(12345);
    std::vector<int> first;
    std::vector<int> seen(31, 0);
    for (int draw = 0; draw < 400; ++draw) {
        const int n = item_res.pick_item_of_type(1, nullptr, nullptr);
        ASSERT_GE(n, 11) << "only the last ten tables";
        ASSERT_LE(n, 29);
        ASSERT_EQ(item_res.get_item(n)->item_type, 1);
        ++seen[n];
        if (draw < 20) first.push_back(n);
    }
    for (int n = 11; n <= 29; n += 2) EXPECT_GT(seen[n], 0) << "every one of the ten comes up: " << n;
    misc.set_seed(12345);
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(item_res.pick_item_of_type(1, nullptr, nullptr), first[size_t(draw)])
            << "same seed, same picks";
    for (int draw = 0; draw < 50; ++draw) {
        const int n = item_res.pick_item_of_type(2, nullptr, nullptr);
        EXPECT_TRUE(n == 2 || n == 4 || n == 6) << n;
    }
    EXPECT_EQ(item_res.pick_item_of_type(69, nullptr, nullptr), 0) << "no item of the type";
}

TEST_F(ItemTables, SizesByFacingAndWhereAnItemFits) {
    writers::ItemRow table = item("TABLE01", "Table");
    table.size_x = "3";
    table.size_y = "2";
    open({table, item("LAMP01", "Lamp", "FRENCH"), item("NONE01", "")});
    const ItemInfo& t = *item_res.get_item(1);
    const int sizes[][3] = {{0, 3, 2}, {2, 2, 3}, {4, 3, 2}, {6, 2, 3}};
    for (const auto& s : sizes) {
        EXPECT_EQ(t.get_size_x(s[0]), s[1]) << "facing " << s[0];
        EXPECT_EQ(t.get_size_y(s[0]), s[2]) << "facing " << s[0];
    }
    struct Fit {
        int item, room, kind;
        bool fits;
    };
    const Fit cases[] = {
        {1, 1, 3, true},     // any room, an item of any kind
        {1, -2, 255, true},  // open floor
        {2, 1, 1, true},     // the lamp's room and kind
        {2, 1, 255, true},   // any kind asked
        {2, 1, 4, false},    // another kind
        {2, 2, 1, false},    // another room
        {2, -1, 1, false},   // "ANY" asked of a kitchen-only type
        {3, 1, 255, false},  // no type
    };
    for (const Fit& c : cases)
        EXPECT_EQ(item_res.get_item(c.item)->fits(c.room, c.kind), c.fits)
            << "item " << c.item << " room " << c.room << " kind " << c.kind;
}

TEST_F(ItemTables, TablesOfNoRecords) {
    open_tables(dir, writers::item_class_table().bytes(), writers::item_type_table().bytes(), items({}));
    EXPECT_TRUE(item_res.is_loaded());
    EXPECT_EQ(item_res.get_count(), 0);
    EXPECT_EQ(item_res.get_item_type_count(), 0);
    EXPECT_EQ(item_res.get_class_count(), 0);
    EXPECT_EQ(item_res.find_item("TABLE01"), 0);
    EXPECT_EQ(item_res.find_item_type("Table"), 0);
    EXPECT_EQ(item_res.find_item_by_type_and_name(1, "TABLE01"), 0);
    EXPECT_EQ(item_res.pick_item_of_type(1), 0);
    for (int tick = 0; tick < 3; ++tick) item_res.process();
    item_res.deinit();
    EXPECT_FALSE(item_res.is_loaded());
}

class ItemModels : public ItemTables {
  protected:
    void SetUp() override {
        ItemTables::SetUp();
        item_res.set_loader(&loader);
    }
    // n tables, each with a model file (the loader does not read it).
    void open_with_models(int n) {
        std::vector<writers::ItemRow> rows;
        for (int i = 1; i <= n; ++i) {
            rows.push_back(item("T" + std::to_string(i), "Table"));
            dir.write("MODEL/INTERIOR/ITEM/T" + std::to_string(i) + ".SMO", {0});
        }
        open(rows);
        item_res.set_loader(&loader);
    }
    uint32_t saved_now = sys.now;
    void TearDown() override {
        sys.now = saved_now;
        ItemTables::TearDown();
    }
    interior_test::CountingLoader loader;
};

TEST_F(ItemModels, LoadedOnceByCodeFromTheItemFolder) {
    open_with_models(2);
    ActorDef* def = item_res.get_item(2)->get_model();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(item_res.get_item(2)->get_model(), def);
    ASSERT_EQ(loader.loads.size(), 1u);
    EXPECT_EQ(loader.loads[0], "MODEL\\INTERIOR\\ITEM\\T2.SMO");
    item_res.deinit();
    EXPECT_EQ(loader.freed, 1) << "deinit frees the loaded model";
}

TEST_F(ItemModels, MissingModelsAreLoggedOncePerRecord) {
    open({item("GONE01", "Table"), item("GONE02", "Table"), item("..\\UP", "Table")});
    dir.write("MODEL/INTERIOR/UP.SMO", {0});
    dir.write_text("ItemErrs.txt", "An earlier run\r\n");
    for (int ask = 0; ask < 3; ++ask)
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(item_res.get_item(n)->get_model(), nullptr);
    EXPECT_TRUE(loader.loads.empty()) << "nothing is loaded, also not from outside the folder";
    const Bytes log = dir.read("ItemErrs.txt");
    EXPECT_EQ(std::string(log.begin(), log.end()),
              "An earlier run\r\nCannot find Item : GONE01\r\nCannot find Item : GONE02\r\n"
              "Cannot find Item : ..\\UP\r\n")
        << "appended, a line a record";
    float low = 1, high = 1;
    item_res.get_item(1)->get_z_range(&low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
}

TEST_F(ItemModels, ReleasedOnceUnusedKeptWhileTouchedAcrossTheWrap) {
    open_with_models(3);
    sys.now = 0xFFFFFFFFu - 10000;  // the 32-bit timer wraps 10 s in
    for (int n : {1, 2, 3}) ASSERT_NE(item_res.get_item(n)->get_model(), nullptr);
    const uint32_t start = sys.now;
    for (uint32_t t = 20; t <= 40000; t += 20) {
        sys.now = start + t;
        item_res.get_item(2)->touch();
        item_res.process();
        const bool due = t >= ItemRes::hold_time;  // each tick looks at all three
        ASSERT_EQ(item_res.get_item(1)->cache.is_loaded(), !due) << t;
    }
    EXPECT_TRUE(item_res.get_item(2)->cache.is_loaded()) << "touched every frame";
    EXPECT_FALSE(item_res.get_item(3)->cache.is_loaded());
    EXPECT_EQ(loader.freed, 2);
}

TEST_F(ItemModels, EachTickLooksAtFiftyRecords) {
    open_with_models(120);
    sys.now = 1000;
    for (int n = 1; n <= 120; ++n) item_res.get_item(n)->get_model();
    sys.now += ItemRes::hold_time;
    const int freed_after[] = {50, 100, 120, 120};
    for (int freed : freed_after) {
        item_res.process();
        EXPECT_EQ(loader.freed, freed);
    }
}

// The real loader on the kit's table model, with the recording device.
class ItemModelFiles : public TextureFixture {
  protected:
    void TearDown() override {
        close_tables();
        TextureFixture::TearDown();
    }
};

TEST_F(ItemModelFiles, ZRangeOfTheMainMesh) {
    dir.write("MODEL/INTERIOR/ITEM/TABLE01.SMO", writers::table_smo());
    writers::ItemRow table = item("TABLE01", "Table");
    open_tables(dir, classes(), types(), items({table}));
    ItemInfo& t = *item_res.get_item(1);
    float low = -1, high = -1;
    t.get_z_range(&low, &high);
    ASSERT_TRUE(t.cache.is_loaded());
    // The kit's table stands z up: its leg from the floor, its top 35 up.
    EXPECT_FLOAT_EQ(low, 0);
    EXPECT_FLOAT_EQ(high, 35);
    EXPECT_FALSE(dir.exists("ItemErrs.txt"));
}

}  // namespace
