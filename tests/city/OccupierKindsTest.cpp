// The placeholder kinds, the place building and the casts of every kind
// with a building part; the saved form of the placeholders and plots.
#include "BuildingFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "city/buildings/PlaceBui.h"
#include "core/memory/File.h"
#include "interior/InteriorTables.h"
#include "platform/system/ByteOrder.h"
#include "writers/NameTables.h"

namespace {

using namespace building_test;

class OccupierKindsTest : public BuildingFixture {};

std::string casts(Occupier& o) {
    std::string out;
    if (o.as_building_base()) out += "base ";
    if (o.as_place_building()) out += "place ";
    if (o.as_building()) out += "building ";
    if (o.as_firm()) out += "firm ";
    if (o.as_road()) out += "road ";
    if (o.as_bridge()) out += "bridge ";
    if (o.as_empty_space()) out += "empty ";
    if (o.as_dummy_building()) out += "dummy_building ";
    if (o.as_dummy_firm()) out += "dummy_firm ";
    return out;
}

TEST_F(OccupierKindsTest, EachKindAnswersItsOwnCasts) {
    Firm firm;
    Building building;
    PlaceBui place;
    DummyBuilding dummy_building;
    DummyFirm dummy_firm;
    EmptySpace plot;
    EXPECT_EQ(casts(firm), "base building firm ");
    EXPECT_EQ(casts(building), "base building ");
    EXPECT_EQ(casts(place), "base place ");
    EXPECT_EQ(casts(dummy_building), "dummy_building ");
    EXPECT_EQ(casts(dummy_firm), "dummy_firm ");
    EXPECT_EQ(casts(plot), "empty ");
}

TEST_F(OccupierKindsTest, PlaceholdersAndPlaceBuildingsTakeTheirTablesSizesByFacing) {
    folder->write("RESOURCE/PLACE.DBF", writers::place_table().row({"HALL", "3", "4"}).bytes());
    place_res.init();
    const int16_t hall = int16_t(place_res.find_place("hall"));
    const struct {
        uint8_t facing;
        int8_t x, y;
    } cases[] = {{0, 3, 4}, {2, 4, 3}, {4, 3, 4}, {6, 4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.facing));
        DummyBuilding b;
        b.init(city_id, 2, 3, c.facing, tall_3x4, 2, 1500.0f, 3, 4, 60);
        EXPECT_EQ(b.get_size_x(), c.x);
        EXPECT_EQ(b.get_size_y(), c.y);
        EXPECT_EQ(b.get_x2(), 2 + c.x - 1);
        DummyFirm f;
        f.init(city_id, 2, 3, c.facing, tall_3x4, 2, 1, 4, 3, 0, 60, 7, 2);
        EXPECT_EQ(f.get_size_x(), c.x);
        EXPECT_EQ(f.get_size_y(), c.y);
        PlaceBui p;
        p.init(city_id, 2, 3, c.facing, hall);
        EXPECT_EQ(p.place_type, hall);
        EXPECT_EQ(p.get_size_x(), c.x);
        EXPECT_EQ(p.get_size_y(), c.y);
    }
    PlaceBui stray;
    stray.init(city_id, 0, 0, 0, 9);
    EXPECT_EQ(stray.get_size_x(), 0) << "a type outside the place table";
    place_res.deinit();
}

TEST_F(OccupierKindsTest, DummyFirmKeepsSixteenCharactersOfItsScriptName) {
    DummyFirm f;
    f.init(city_id, 1, 1, 0, rest_3x2, 1, 2, 1, 2, 1, 50, 0, 2);
    EXPECT_STREQ(f.layout_file, "");
    EXPECT_STREQ(f.ai_script, "");
    EXPECT_EQ(f.editor_selected, 0);
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {{"AiFirm01", "AiFirm01"},
                 {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
                 {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
                 {"", ""},
                 {nullptr, ""}};
    for (const auto& c : cases) {
        f.set_name(c.text);
        EXPECT_STREQ(f.ai_script, c.kept) << (c.text ? c.text : "null");
    }
}

// Writes the occupier with save_to and returns the file's bytes.
test_support::Bytes saved(Occupier& o, const char* name) {
    File file;
    file.create(name);
    EXPECT_EQ(o.save_to(file), 1);
    file.close();
    return test_support::read_file(name);
}

TEST_F(OccupierKindsTest, PlaceholdersAndPlotsSaveTheirFieldsPackedAfterTheHead) {
    DummyBuilding b;
    b.init(city_id, -2, 7, 6, tall_3x4, 3, 1234.5f, 2, 9, 75);
    b.id = 12;
    b.kind = OCCUPIER_DUMMY_BUILDING;
    const test_support::Bytes bb = saved(b, "b.sav");
    ASSERT_EQ(bb.size(), size_t(Occupier::saved_head_bytes + DummyBuilding::saved_bytes));
    EXPECT_EQ(le::get_i16(bb.data()), 12);
    EXPECT_EQ(bb[2], OCCUPIER_DUMMY_BUILDING);
    EXPECT_EQ(le::get_i16(bb.data() + 5), -2);
    EXPECT_EQ(le::get_i16(bb.data() + 9), tall_3x4);
    EXPECT_EQ(bb[11], 6);
    float cost;
    std::memcpy(&cost, bb.data() + 14, 4);
    EXPECT_EQ(cost, 1234.5f);
    EXPECT_EQ(le::get_i16(bb.data() + 22), 75);

    DummyFirm f;
    f.init(city_id, 4, 5, 2, rest_3x2, 2, 2, 3, 3, 2, 40, 6, 1);
    std::strcpy(f.layout_file, "FIRM\\SANDBOX01.FRM");
    f.set_name("AiFirm01");
    f.id = 7;
    f.kind = OCCUPIER_DUMMY_FIRM;
    const test_support::Bytes fb = saved(f, "f.sav");
    ASSERT_EQ(fb.size(), size_t(Occupier::saved_head_bytes + DummyFirm::saved_bytes));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fb.data() + 9 + 9)), "FIRM\\SANDBOX01.FRM");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fb.data() + 9 + 276)), "AiFirm01");
    EXPECT_EQ(fb[9 + 293], 0);

    EmptySpace plot;
    plot.init(city_id, 3, 2, 3, 2, 2, 0);
    EXPECT_EQ(saved(plot, "e.sav").size(), size_t(Occupier::saved_head_bytes + EmptySpace::saved_bytes));

    // Read back into fresh objects.
    DummyBuilding b2;
    DummyFirm f2;
    EmptySpace plot2;
    {
        File in;
        in.open("b.sav");
        ASSERT_EQ(b2.load_from(in), 1);
        in.close();
        in.open("f.sav");
        ASSERT_EQ(f2.load_from(in), 1);
        in.close();
        in.open("e.sav");
        ASSERT_EQ(plot2.load_from(in), 1);
    }
    EXPECT_EQ(b2.id, 12);
    EXPECT_EQ(b2.cell_x, -2);
    EXPECT_EQ(b2.rotation, 6);
    EXPECT_EQ(b2.storeys, 3);
    EXPECT_EQ(b2.building_cost, 1234.5f);
    EXPECT_EQ(b2.sale_type, 2);
    EXPECT_EQ(b2.building_name_id, 9);
    EXPECT_EQ(b2.view_value, 75);
    EXPECT_EQ(f2.id, 7);
    EXPECT_EQ(f2.group_id, 2);
    EXPECT_EQ(f2.restaurant_kind, 3);
    EXPECT_EQ(f2.cuisine, 3);
    EXPECT_EQ(f2.price_range, 2);
    EXPECT_EQ(f2.view_value, 40);
    EXPECT_EQ(f2.restaurant_name_id, 6);
    EXPECT_EQ(f2.build_type, 1);
    EXPECT_STREQ(f2.layout_file, "FIRM\\SANDBOX01.FRM");
    EXPECT_STREQ(f2.ai_script, "AiFirm01");
    EXPECT_EQ(plot2.get_size_x(), 2);
    EXPECT_EQ(plot2.get_size_y(), 3);
    EXPECT_EQ(plot2.sale_type, 1);
    EXPECT_FLOAT_EQ(plot2.level_factor, 1.0f);
}

TEST_F(OccupierKindsTest, UnterminatedTextsInASavedDummyFirmAreCutAtTheirField) {
    test_support::Bytes bytes(Occupier::saved_head_bytes + DummyFirm::saved_bytes, 'A');
    test_support::write_file("bad.sav", bytes);
    DummyFirm f;
    File in;
    in.open("bad.sav");
    ASSERT_EQ(f.load_from(in), 1);
    EXPECT_EQ(std::strlen(f.layout_file), size_t(DummyFirm::layout_file_size - 1));
    EXPECT_EQ(std::strlen(f.ai_script), size_t(DummyFirm::ai_script_size - 1));
}

}  // namespace
