// The road commands through a scripted host: the palette cells with their
// borders and shared codes, a click closing the palette, the check that
// moves on one position each use and starts over once, the repair on a
// sound network, deleting every road only on Yes, and street names given
// to the selected roads.
#include "EditorToolFixture.h"
#include "ScriptedHost.h"
#include "city/Occupier.h"
#include "city/roads/Road.h"
#include "city/roads/RoadNameRes.h"
#include "support/ScratchFolder.h"
#include "view/editor/CityCommands.h"
#include "writers/DataWriters.h"

namespace {

using namespace editor_test;

class RoadCommandsTest : public EditorToolFixture {
  protected:
    RoadCommandsTest() : EditorToolFixture(city_view) {}
    void SetUp() override {
        EditorToolFixture::SetUp();
        city_edit_menu.set_host(&host);
        road_check_start() = 0;
    }
    void TearDown() override {
        city_edit_menu.set_host(nullptr);
        road_check_start() = 0;
        EditorToolFixture::TearDown();
    }
    static EditMenuItem item(int32_t selector) {
        return EditMenuItem("", "", "", selector, "", nullptr, nullptr);
    }
    // A left click (press and release) at the screen point, offered to the palette.
    int click_palette(int x, int y) {
        mouse.x = x, mouse.y = y;
        event(InputEventType::LeftPress, 0, 1);
        event(InputEventType::LeftRelease, 0, 1);
        return host.handler ? host.handler() : -1;
    }
    ScriptedHost host;
};

TEST_F(RoadCommandsTest, PaletteCellsAndTheirBorders) {
    struct Case {
        int size, px, py;
        int32_t code;
    } cases[] = {
        {1, 1, 1, 0x00280010},
        {1, 46, 46, 0x00280010},
        {1, 47, 10, 0},
        {1, 48, 10, 0},
        {1, 49, 10, 0x00810010},
        {1, 0, 10, 0},
        {1, 97, 145, 0x00A10010},
        {1, 145, 49, 0},
        {2, 1, 1, 0x00800125},
        {2, 1, 200, 0},
        {2, 862, 382, 0x0000002C},
        {2, 700, 50, 0},
        {4, 577, 142, 0x0000004F},
        {4, 577, 145, 0},
        {4, 1, 574, 0x0000414A},
        {3, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(road_palette_code(c.size, c.px, c.py), c.code) << c.size << " at " << c.px << ", " << c.py;

    // The 2 x 2 palette's repeated codes.
    const auto count = [](int32_t code) {
        int n = 0;
        for (int y = 0; y < 440; ++y)
            for (int x = 0; x < 870; ++x)
                if (road_palette_code(2, x, y) == code) ++n;
        return n / (94 * 94);
    };
    EXPECT_EQ(count(0x2F), 4);
    EXPECT_EQ(count(0x25), 2);
    EXPECT_EQ(count(0x2A), 2);
}

TEST_F(RoadCommandsTest, AClickPicksThePieceOrNothingAndClosesThePalette) {
    const struct {
        int32_t selector;
        const char* name;
    } palettes[] = {{1, "_ROAD1X1"}, {2, "_ROAD2X2"}, {4, "_ROAD4X4"}};
    for (const auto& p : palettes) {
        auto menu_item = item(p.selector);
        open_road_palette(&menu_item);
        EXPECT_EQ(host.palette, p.name);
    }
    host.palette = "none";
    auto other = item(3);
    open_road_palette(&other);
    EXPECT_EQ(host.palette, "none");

    auto one = item(1);
    open_road_palette(&one);
    view.edit_road_piece = 42;
    // No click yet: the input is not taken and the palette stays.
    mouse.is_mouse_event = 0;
    EXPECT_EQ(host.handler(), 0);
    EXPECT_EQ(host.palette, "_ROAD1X1");

    EXPECT_EQ(click_palette(40 + 47, 40 + 10), 1) << "a border pixel";
    EXPECT_EQ(host.palette, "");
    EXPECT_EQ(view.edit_road_piece, 42);
    EXPECT_NE(view.city_mode, 16);

    open_road_palette(&one);
    EXPECT_EQ(click_palette(40 + 50, 40 + 50), 1);
    EXPECT_EQ(view.edit_road_piece, 0x00840010);
    EXPECT_EQ(view.city_mode, 16);
    EXPECT_EQ(host.palette, "");
}

TEST_F(RoadCommandsTest, EachCheckStartsOnePositionLaterAndStartsOverOnce) {
    auto menu_item = item(0);
    check_roads(&menu_item);
    EXPECT_EQ(host.messages.back(), "Road system is ok.");
    EXPECT_EQ(road_check_start(), 1);

    // One fault only, at position 0: a north side on the top row.
    occupier_array.add_road(view.city_id, 3, 0, 0x11);
    road_check_start() = 0;
    host.messages.clear();
    for (int use = 0; use < 3; ++use) {
        check_roads(&menu_item);
        EXPECT_EQ(road_check_start(), 1) << "use " << use;
    }
    EXPECT_EQ(host.messages, std::vector<std::string>(3, "Error #3: Road not properly connected."));
}

TEST_F(RoadCommandsTest, RepairOnASoundNetworkChangesNothing) {
    occupier_array.add_road(view.city_id, 2, 0, 0x24);
    occupier_array.add_road(view.city_id, 2, 2, 0x21);
    auto menu_item = item(0);
    fix_roads(&menu_item);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Nothing is modified."});
    EXPECT_EQ(refreshed(), none);
}

TEST_F(RoadCommandsTest, AllRoadsGoOnlyOnYes) {
    auto menu_item = item(0);
    delete_all_roads(&menu_item);
    EXPECT_TRUE(host.questions.empty()) << "no road, no question";

    for (int x = 0; x < 3; ++x) occupier_array.add_road(view.city_id, int16_t(x), 5, 0x1A);
    host.yes_no = {0};
    delete_all_roads(&menu_item);
    EXPECT_EQ(city->get_road_count(), 3);
    EXPECT_EQ(refreshed(), none);
    host.yes_no = {1};
    delete_all_roads(&menu_item);
    EXPECT_EQ(host.questions.back(), "Do you want to delete all the roads in the city?");
    EXPECT_EQ(city->get_road_count(), 0);
    EXPECT_EQ(occupier_at(1, 5), nullptr);
    EXPECT_EQ(refreshed(), ground_only);
}

TEST_F(RoadCommandsTest, SelectedRoadsTakeTheChosenName) {
    test_support::ScratchFolder dir;
    writers::DbfWriter names;
    names.field("KEY", 'C', 8).field("NAME", 'C', 64).row({"MAIN", "Main Street"}).row({"HILL", "Hill Road"});
    dir.write("ROADNAME.DBF", names.bytes());
    const std::string path = dir.path("ROADNAME.DBF");
    road_name_res.source = path.c_str();
    road_name_res.init();

    const int16_t a = occupier_array.add_road(view.city_id, 1, 1, 0x1A);
    const int16_t b = occupier_array.add_road(view.city_id, 2, 1, 0x1A);
    occupier_array.get(b)->as_road()->editor_mark = 1;
    auto menu_item = item(0);
    for (int answer : {0, 3, 2}) {
        host.names = {answer};
        name_selected_roads(&menu_item);
    }
    ASSERT_EQ(host.lists.size(), 3u);
    EXPECT_EQ(host.list_titles[0], "(O:o) Choose Road Name (o:O)");
    EXPECT_EQ(host.lists[0], (std::vector<std::string>{"Main Street", "Hill Road"}));
    EXPECT_EQ(occupier_array.get(a)->as_road()->road_name_id, 0);
    EXPECT_EQ(occupier_array.get(b)->as_road()->road_name_id, 2);

    road_name_res.deinit();
    road_name_res.source = RoadNameRes::file_name;
}

}  // namespace
