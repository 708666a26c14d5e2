// The item placement tool over the ground storey: the drag-to-facing maps,
// the 200 ms rule and the arrow looked for once, the marks by the checks
// with their hints, use spots, the clamp of the item number, and a click
// buying the item on the restaurant's, company's and franchise's books.
#include <gtest/gtest.h>

#include "ToolFixture.h"

namespace {

using namespace tool_test;

class ItemTools : public ToolFixture {
  protected:
    void start(int16_t record) {
        view.item_id = record;
        view.set_mode(2);
    }
    // One frame of the tool with the mouse over the cell and no event.
    int32_t frame_at(int x, int y) {
        move_to(x, y);
        return view.detect_place_item();
    }
};

TEST_F(ItemTools, ADragTurnsAnItemOneWayAndASetTheOther) {
    const struct {
        int dx, dy;
        int item, set;  // from facing 4 (set from 2)
    } cases[] = {
        {3, 0, 2, 6}, {0, 3, 4, 0},  {-3, 0, 6, 2}, {0, -3, 0, 4}, {5, -2, 2, 6},
        {2, 2, 4, 2}, {-2, 2, 4, 2}, {3, -3, 4, 2}, {0, 0, 4, 2},  // the diagonals keep the facing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CityView::drag_facing(c.dx, c.dy, 4), c.item) << c.dx << ", " << c.dy;
        EXPECT_EQ(CityView::set_drag_facing(c.dx, c.dy, 2), c.set) << c.dx << ", " << c.dy;
    }
}

TEST_F(ItemTools, AClickBuysTheItemWhereTheGreenMarkShowsIt) {
    float cash[3], fixed[3];
    for (int b = 0; b < 3; ++b) cash[b] = books[b]->get_asset(0), fixed[b] = books[b]->get_asset(3);
    start(table);
    EXPECT_EQ(frame_at(10, 10), 0);
    const auto m = marks();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].colour, green);
    EXPECT_EQ(m[0].x1, 10);
    EXPECT_EQ(m[0].y1, 10);
    EXPECT_EQ(m[0].x2, 11) << "2 x 2";
    EXPECT_EQ(m[0].y2, 11);

    click(10, 10);
    const int32_t id = view.detect_place_item();
    ASSERT_NE(id, 0);
    EXPECT_EQ(item(id).x1, 10);
    EXPECT_EQ(item(id).y1, 10);
    EXPECT_EQ(item(id).facing, 0);
    for (int b = 0; b < 3; ++b) {
        EXPECT_FLOAT_EQ(books[b]->get_asset(3), fixed[b] + 100) << "book " << b;
        EXPECT_FLOAT_EQ(books[b]->get_asset(0), cash[b] - 100) << "book " << b;
    }
    EXPECT_EQ(view.city_mode, 2) << "the tool stays for the next one";
    // The same cell is now taken: red, and a click buys nothing.
    EXPECT_EQ(frame_at(10, 10), 0);
    EXPECT_EQ(count_of(marks(), red), 1);
    click(10, 10);
    EXPECT_EQ(view.detect_place_item(), 0);
    EXPECT_EQ(ground->get_item_count(), 1);
}

TEST_F(ItemTools, MarksAndHintsFollowThePlacementCode) {
    ASSERT_NE(ground->add_item(counter, 0, 20, 10, 0), 0);
    const struct {
        const char* what;
        int16_t record;
        int x, y;
        uint32_t colour;
        int blue_spots;
        const char* hint_category;
        int hint;
    } cases[] = {
        {"a lamp over nothing", lamp, 30, 20, red, 0, "ITEM", 25},
        {"a lamp on the counter", lamp, 21, 10, green, 0, nullptr, 0},
        {"a picture away from the walls", picture, 24, 16, red, 0, "IWALL", 1},
        {"a sink with its two use spots", sink, 10, 20, green, 2, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view.set_mode(1);
        start(c.record);
        hooks.hints.clear();
        frame_at(c.x, c.y);
        const auto m = marks();
        EXPECT_EQ(view.cell_x, c.x) << "the cell under the mouse";
        EXPECT_EQ(view.cell_y, c.y);
        ASSERT_NE(first_of(m, c.colour), nullptr);
        EXPECT_EQ(first_of(m, c.colour)->x1, c.x);
        EXPECT_EQ(count_of(m, blue), c.blue_spots);
        if (c.hint_category) {
            ASSERT_FALSE(hooks.hints.empty());
            EXPECT_EQ(hooks.hints.back(), hint_of(c.hint_category, c.hint));
        }
    }
}

TEST_F(ItemTools, TheItemNumberIsClampedToTheTable) {
    for (const auto& [given, kept] : {std::pair{0, 1}, std::pair{-7, 1}, std::pair{999, int(record_count)}}) {
        view.set_mode(1);
        start(int16_t(given));
        frame_at(10, 10);
        EXPECT_EQ(view.item_id, kept) << given;
    }
}

TEST_F(ItemTools, OnlyAPressHeldPast200msTurnsTheItemAndLooksForTheArrow) {
    start(bench);
    frame_at(10, 10);
    press(10, 10);
    view.detect_place_item();
    move_to(14, 10);
    test_support::FakeClock::now += 150;
    view.detect_place_item();
    EXPECT_EQ(view.facing, 0) << "under 200 ms";
    EXPECT_EQ(view.arrow_state, 0) << "no arrow looked for";

    test_support::FakeClock::now += 100;
    view.detect_place_item();
    EXPECT_EQ(view.facing, 2) << "dragged towards +x";
    EXPECT_EQ(view.arrow_state, -1) << "the kit's arrow is not in this folder";
    move_to(14, 14);
    view.detect_place_item();
    EXPECT_EQ(view.facing, 2) << "a diagonal drag keeps the facing";
    move_to(10, 6);
    view.detect_place_item();
    EXPECT_EQ(view.facing, 0);

    release(10, 6);
    view.detect_place_item();
    EXPECT_EQ(view.arrow_state, -1) << "a missing arrow is not looked for again";
    EXPECT_EQ(view.cell_x, 10);
    EXPECT_EQ(view.cell_y, 6) << "the item follows the mouse again";
}

TEST_F(ItemTools, ARightClickLeavesAndTheMoveModeHoldsTheWriteOffAtZero) {
    start(table);
    click(10, 10, 1);
    EXPECT_EQ(view.detect_place_item(), 0);
    EXPECT_EQ(view.city_mode, 1);
    view.set_mode(4);
    EXPECT_FLOAT_EQ(Floor::get_write_off_rate(), 0);
    view.set_mode(1);
    EXPECT_FLOAT_EQ(Floor::get_write_off_rate(), write_off);
}

TEST_F(ItemTools, ACarriedItemsCompanionsTurnWithIt) {
    // A 3 x 1 item at facing 0 from (5, 5); a companion at its third cell.
    const struct {
        int rot;
        int x, y;
    } cases[] = {{0, 12, 10}, {2, 10, 12}, {4, 10, 10}, {6, 10, 10}};
    for (const auto& c : cases) {
        const int w = c.rot % 4 ? 1 : 3, h = c.rot % 4 ? 3 : 1;
        int x = 0, y = 0;
        CityView::turn_companion(c.rot, 10, 10, w, h, 2, 0, 1, 1, &x, &y);
        EXPECT_EQ(x, c.x) << c.rot;
        EXPECT_EQ(y, c.y) << c.rot;
    }
}

}  // namespace
