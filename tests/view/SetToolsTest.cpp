// The set placement tool: the set's rectangle from its anchor by facing
// (at facing 4 up to and including the anchor), a click buying the set,
// and a carried set's companions keeping their cells as it turns.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "interior/rooms/PlacedRoomArray.h"

namespace {

using namespace tool_test;

class SetTools : public ToolFixture {
  protected:
    void SetUp() override {
        ToolFixture::SetUp();
        view.set_id = table_set;
        view.set_mode(5);
    }
};

TEST_F(SetTools, TheMarkCoversTheSetFromItsAnchorByFacing) {
    const ItemSet& set = *item_set_res.get_set(table_set);
    const struct {
        int facing;
        int dx1, dy1;  // the low corner from the anchor, in set sizes
    } cases[] = {{0, 0, 0}, {2, -1, 0}, {4, -1, -1}, {6, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing);
        view.set_facing = int16_t(c.facing);
        move_to(20, 16);
        EXPECT_EQ(view.detect_place_item_set(), 0);
        const auto m = marks();
        const Mark* mark = first_of(m, green);
        ASSERT_NE(mark, nullptr);
        const int w = set.get_size_x(c.facing), h = set.get_size_y(c.facing);
        EXPECT_EQ(mark->x1, 20 + c.dx1 * (w - 1));
        EXPECT_EQ(mark->y1, 16 + c.dy1 * (h - 1));
        EXPECT_EQ(mark->x2 - mark->x1 + 1, w);
        EXPECT_EQ(mark->y2 - mark->y1 + 1, h);
        if (c.facing == 4) {
            EXPECT_EQ(mark->x2, 20) << "up to and including the anchor";
            EXPECT_EQ(mark->y2, 16);
        }
    }
}

TEST_F(SetTools, AClickBuysTheSetAndTheToolStays) {
    const float fixed = books[1]->get_asset(3);
    click(20, 16);
    EXPECT_EQ(view.detect_place_item_set(), 1);
    ASSERT_EQ(ground->get_placed_room_count(), 1);
    const PlacedRoom& placed = *placed_room_array.get(ground->get_placed_room(1));
    EXPECT_EQ(placed.x1, 20);
    EXPECT_EQ(placed.y1, 16);
    EXPECT_FLOAT_EQ(books[1]->get_asset(3), fixed + item_set_res.get_set(table_set)->get_total_value())
        << "on the company's books too";
    EXPECT_EQ(view.city_mode, 5);
    click(20, 16);
    EXPECT_EQ(view.detect_place_item_set(), 0) << "taken now";
}

TEST_F(SetTools, ACarriedSetsCompanionKeepsItsPlaceAsTheSetTurns) {
    // A 3 x 2 set; the companion at its old rectangle's cell (2, 0).
    const struct {
        int rot;
        int x, y;
    } cases[] = {{0, 12, 10}, {2, 11, 12}, {4, 10, 11}, {6, 10, 10}};
    for (const auto& c : cases) {
        int x = 0, y = 0;
        CityView::turn_set_companion(c.rot, 10, 10, 3, 2, 2, 0, &x, &y);
        EXPECT_EQ(x, c.x) << c.rot;
        EXPECT_EQ(y, c.y) << c.rot;
    }
}

}  // namespace
