// The plot tools: the drag-to-facing map, the type clamped, the dummies'
// values (a new dummy restaurant gets no name record and the editor's
// build type), an empty plot's tolerance of 5 on the click against 0 in the
// preview and its sale type by the modifiers, overlapping plots deleted and
// marked by one click, the marks' colours and their end with the mode.
#include "EditorToolFixture.h"
#include "city/Occupier.h"
#include "game/world/BuildingRes.h"
#include "platform/system/Path.h"
#include "support/ScratchFolder.h"
#include "writers/GameTables.h"

namespace {

using namespace editor_test;

constexpr int road_row = 8;
constexpr uint32_t blue = 0x960000FFu, green = 0x9600FF00u, white = 0x96FFFFFFu, purple = 0x969B00FFu;
constexpr uint32_t edge_white = 0x88FFFFFFu, edge_black = 0x96000000u;
constexpr uint32_t valid = 0x8800FF00u, invalid = 0x88FF0000u;

class PlotToolsTest : public EditorToolFixture {
  protected:
    void SetUp() override {
        folder.write("RESOURCE/BUILDING.DBF", writers::building_table()
                                                  .row({"WIDE", "2", "0", "0", "3", "2"})
                                                  .row({"SMALL", "1", "0", "0", "1", "1"})
                                                  .bytes());
        plat::forget_path_cache();
        building_res.init();
        EditorToolFixture::SetUp();
        // A road along one row: sites beside it can be built on.
        for (int x = 0; x < city_side; ++x)
            occupier_array.add_road(view.city_id, int16_t(x), road_row, 0x280010);
    }
    void TearDown() override {
        EditorToolFixture::TearDown();
        building_res.deinit();
    }
    // A quick click (press and release 50 ms apart) on a cell.
    void quick_click(int cx, int cy, uint16_t modifiers = 0) {
        test_support::FakeClock::now += 1000;
        mouse.event_modifiers = modifiers;
        press(cx, cy);
        test_support::FakeClock::now += 50;
        release(cx, cy);
        mouse.event_modifiers = 0;
    }
    Occupier* last_of(uint8_t kind) const {
        for (int n = occupier_array.size(); n >= 1; --n)
            if (Occupier* o = occupier_array.get(n); o && o->kind == kind) return o;
        return nullptr;
    }
    int count_of(uint8_t kind) const {
        int n = 0;
        for (int i = 1; i <= occupier_array.size(); ++i)
            if (Occupier* o = occupier_array.get(i); o && o->kind == kind) ++n;
        return n;
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
};

TEST_F(PlotToolsTest, ADragSetsTheFacingByItsQuarterAndADiagonalKeepsIt) {
    view.set_mode(31);
    struct Case {
        const char* what;
        int dx, dy, before, after;
    } cases[] = {
        {"right", 40, 3, 0, 6},  {"down", -3, 40, 0, 4},     {"left", -40, 2, 0, 2},
        {"up", 1, -40, 4, 0},    {"diagonal", 30, 30, 2, 2}, {"other diagonal", 30, -30, 4, 4},
        {"no move", 0, 0, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.edit_dummy_facing = int8_t(c.before);
        move_to(4, 4);
        event(InputEventType::LeftPress, 0, 1);
        run();
        mouse.x += c.dx, mouse.y += c.dy;
        mouse.is_mouse_event = 0;
        run();
        EXPECT_EQ(view.edit_dummy_facing, c.after);
        test_support::FakeClock::now += 1000;  // a slow release places nothing
        event(InputEventType::LeftRelease, 0, 1);
        run();
    }
    EXPECT_EQ(count_of(OCCUPIER_DUMMY_BUILDING), 0);
}

TEST_F(PlotToolsTest, DummiesArePlacedBesideARoadWithTheEditorsValues) {
    view.set_mode(31);
    view.edit_dummy_building = 0;
    view.edit_dummy_a = 4, view.edit_dummy_b = 1500, view.edit_dummy_c = 2;
    quick_click(3, road_row - 2);
    EXPECT_EQ(view.edit_dummy_building, 1) << "a type of 0 becomes 1";
    const DummyBuilding* b = last_of(OCCUPIER_DUMMY_BUILDING)->as_dummy_building();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->cell_x, 3);
    EXPECT_EQ(b->cell_y, road_row - 2);
    EXPECT_EQ(b->get_x2(), 5) << "3 x 2 at facing 0";
    EXPECT_EQ(b->building_type, 1);
    EXPECT_EQ(b->storeys, 4);
    EXPECT_FLOAT_EQ(b->building_cost, 1500);
    EXPECT_EQ(b->sale_type, 2);
    EXPECT_EQ(b->building_name_id, 0);

    quick_click(10, 2);
    EXPECT_EQ(count_of(OCCUPIER_DUMMY_BUILDING), 1) << "no road beside: refused";
    quick_click(4, road_row - 3);
    EXPECT_EQ(count_of(OCCUPIER_DUMMY_BUILDING), 1) << "an occupied cell: refused";
    quick_click(3, road_row - 1);
    EXPECT_EQ(count_of(OCCUPIER_DUMMY_BUILDING), 1) << "over the road: refused";

    view.set_mode(34);
    view.edit_firm_building = 9;
    view.edit_firm_e = 1, view.edit_firm_ai = 2, view.edit_firm_f = 3, view.edit_firm_g = 1,
    view.edit_firm_h = 0;
    view.edit_firm_pct = 70, view.edit_firm_i = 1;
    quick_click(12, road_row + 1);
    EXPECT_EQ(view.edit_firm_building, 2) << "beyond the table: the last record";
    const DummyFirm* f = last_of(OCCUPIER_DUMMY_FIRM)->as_dummy_firm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->building_type, 2);
    EXPECT_EQ(f->storeys, 1);
    EXPECT_EQ(f->group_id, 2);
    EXPECT_EQ(f->restaurant_kind, 3);
    EXPECT_EQ(f->cuisine, 1);
    EXPECT_EQ(f->price_range, 0);
    EXPECT_EQ(f->view_value, 70);
    EXPECT_EQ(f->restaurant_name_id, 0) << "no name record until the naming command gives one";
    EXPECT_EQ(f->build_type, 1) << "the build type the editor keeps";
}

TEST_F(PlotToolsTest, TheDummyPreviewShowsTheFootprintAndItsFrontEdge) {
    view.set_mode(31);
    view.edit_dummy_building = 1;
    view.edit_dummy_facing = 2;
    move_to(3, road_row - 3);
    run();
    // Facing 2 turns 3 x 2 into 2 x 3; its front edge is the column x2.
    bool footprint = false, edge = false;
    for (const Quad& q : quads()) {
        if (q.colour == valid && q.x1 == 3 * cell && q.x2 == 5 * cell && q.y1 == (road_row - 3) * cell &&
            q.y2 == road_row * cell)
            footprint = true;
        if (q.colour == edge_white && q.x1 == 4 * cell && q.x2 == 5 * cell) edge = true;
    }
    EXPECT_TRUE(footprint);
    EXPECT_TRUE(edge);
    move_to(3, road_row - 1);
    run();
    bool refused = false;
    for (const Quad& q : quads()) refused = refused || q.colour == invalid;
    EXPECT_TRUE(refused) << "over the road";
}

TEST_F(PlotToolsTest, AnEmptyPlotClickAllowsFiveUnitsOutOfLevelThePreviewNone) {
    view.set_mode(37);
    view.edit_plot_w = 2, view.edit_plot_h = 2;
    city->get_vertex(4, road_row - 1)->height = 3;  // a corner of the footprint
    move_to(3, road_row - 2);
    run();
    EXPECT_EQ(quads_over(3, road_row - 2, 4, road_row - 1, invalid), 1) << "the preview: tolerance 0";
    quick_click(3, road_row - 2);
    ASSERT_EQ(count_of(OCCUPIER_EMPTY_SPACE), 1) << "the click: tolerance 5";
    EXPECT_EQ(last_of(OCCUPIER_EMPTY_SPACE)->as_empty_space()->sale_type, 3) << "no modifier: for sale";

    city->get_vertex(10, road_row - 1)->height = 6;
    quick_click(9, road_row - 2);
    EXPECT_EQ(count_of(OCCUPIER_EMPTY_SPACE), 1) << "6 units out of level";

    quick_click(12, road_row + 1, Mouse::mod_left_ctrl);
    ASSERT_EQ(count_of(OCCUPIER_EMPTY_SPACE), 2);
    EXPECT_EQ(last_of(OCCUPIER_EMPTY_SPACE)->as_empty_space()->sale_type, 1) << "Ctrl: neither";
    move_to(0, 0);
    run();
    EXPECT_EQ(quads_over(12, road_row + 1, 13, road_row + 2, purple), 1);
    EXPECT_EQ(quads_over(3, road_row - 2, 4, road_row - 1, white), 1);
    EXPECT_EQ(quads_over(3, road_row - 2, 4, road_row - 2, edge_black), 1) << "facing 0: the row y1";
}

TEST_F(PlotToolsTest, OneClickDeletesOrMarksEveryOverlappingPlotOfTheCell) {
    // Map data may overlap plots; the tools take all of them at the cell.
    const int16_t a = occupier_array.add_empty_space(view.city_id, 2, 2, 3, 3, 0, 0);
    const int16_t b = occupier_array.add_empty_space(view.city_id, 3, 3, 2, 2, 0, 0);
    const int16_t c = occupier_array.add_empty_space(view.city_id, 10, 2, 2, 2, 0, 0);
    auto mark = [](int16_t id) { return int(occupier_array.get(id)->as_empty_space()->editor_selected); };

    view.set_mode(38);
    press(3, 3);
    EXPECT_EQ(mark(a) + mark(b), 0) << "a plain press marks nothing";
    for (uint16_t m : {uint16_t(Mouse::mod_left_ctrl | Mouse::mod_left_shift),
                       uint16_t(Mouse::mod_left_alt | Mouse::mod_right_ctrl)}) {
        mouse.event_modifiers = m;
        press(3, 3);
    }
    EXPECT_EQ(mark(a) + mark(b), 0) << "Ctrl with Shift or Alt marks nothing";
    mouse.event_modifiers = Mouse::mod_right_ctrl;
    press(4, 4);
    mouse.event_modifiers = 0;
    EXPECT_EQ(mark(a), 1);
    EXPECT_EQ(mark(b), 1);
    EXPECT_EQ(mark(c), 0);
    move_to(0, 0);
    run();
    EXPECT_EQ(quads_over(2, 2, 4, 4, green), 1);
    EXPECT_EQ(quads_over(10, 2, 11, 3, white), 1) << "unmarked empty plots show white";
    view.set_mode(37);
    EXPECT_EQ(mark(a) + mark(b), 0) << "leaving the mark mode takes the marks off";

    // Shift + right press removes both plots of the cell.
    move_to(4, 4);
    mouse.event_modifiers = Mouse::mod_left_shift;
    event(InputEventType::RightPress, 1, 1);
    run();
    mouse.event_modifiers = 0;
    EXPECT_TRUE(occupier_array.is_deleted(a));
    EXPECT_TRUE(occupier_array.is_deleted(b));
    EXPECT_FALSE(occupier_array.is_deleted(c));
}

TEST_F(PlotToolsTest, ADoubleClickDeletesEveryDummyOfTheCellAndOnlyOfTheModesKind) {
    const int16_t a = occupier_array.add_dummy_building(view.city_id, 2, 2, 0, 1, 2, 0, 3, 0, 0);
    const int16_t b = occupier_array.add_dummy_building(view.city_id, 3, 2, 0, 2, 2, 0, 3, 0, 0);
    const int16_t f = occupier_array.add_dummy_firm(view.city_id, 3, 3, 0, 1, 2, 1, 1, 2, 1, 0, 0, 2);
    view.set_mode(32);
    press(3, 2);
    EXPECT_FALSE(occupier_array.is_deleted(a)) << "a single click deletes nothing";
    EXPECT_EQ(quads_over(2, 2, 4, 3, blue), 1);
    double_click(3, 2);
    EXPECT_TRUE(occupier_array.is_deleted(a));
    EXPECT_TRUE(occupier_array.is_deleted(b));
    EXPECT_FALSE(occupier_array.is_deleted(f));
    view.set_mode(35);
    double_click(4, 3);
    EXPECT_TRUE(occupier_array.is_deleted(f));
}

}  // namespace
