// The room tools: a drag adding a room of the chosen kind (its corners held
// on the floor), a double click deleting one, and the edit mode's select,
// corner resize and move.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "engine/scene/Scene.h"
#include "interior/rooms/Room.h"
#include "screens/design/Design.h"

namespace {

using namespace tool_test;
using interior_test::cells_of;

class RoomTools : public ToolFixture {
  protected:
    Room& room(int16_t id) { return *room_array.get(id); }
};

TEST_F(RoomTools, ADragAddsTheRoomOnReleaseAndStaysOnTheFloor) {
    view.room_kind = interior_test::cafe;
    view.set_mode(7);
    const float cash = books[0]->get_asset(0);
    press(5, 5);
    view.detect_add_room();
    EXPECT_EQ(view.room_dragging, 1);
    marks();
    move_to(12, 10);
    view.detect_add_room();
    const auto m = marks();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].colour, green);
    EXPECT_EQ(m[0].x1, 5);
    EXPECT_EQ(m[0].y2, 10);
    release(12, 10);
    view.detect_add_room();
    EXPECT_EQ(view.room_dragging, 0);
    ASSERT_EQ(ground->get_room_count(), 1);
    const Room& r = *ground->get_room(1);
    EXPECT_EQ(r.kind, interior_test::cafe);
    EXPECT_EQ(r.x1, 5);
    EXPECT_EQ(r.y2, 10);
    EXPECT_FLOAT_EQ(books[0]->get_asset(0), cash - 300) << "the cafe's price";

    // Far past the storey's corner the end corner stays on its last cell.
    press(40, 25);
    view.detect_add_room();
    move_to(56, 40);
    view.detect_add_room();
    EXPECT_EQ(view.drag_end_x, ground->get_box_x2());
    EXPECT_EQ(view.drag_end_y, ground->get_box_y2());
    marks();
}

TEST_F(RoomTools, ADoubleClickDeletesTheRoomUnderTheMouse) {
    const int16_t id = ground->add_room(interior_test::cafe, 5, 5, 12, 10, 0);
    view.set_mode(8);
    view.set_room(id);
    double_click(8, 8);
    view.detect_delete_room();
    EXPECT_EQ(ground->get_room_count(), 0);
    EXPECT_EQ(view.room_id, 0) << "the selection went with it";
}

// The view's refreshes as the game's hooks pass them on.
struct RefreshingHooks : ViewHooks {
    void refresh_views(int flags) override {
        ViewHooks::refresh_views(flags);
        if (flags & 9) city->refresh_view_data((flags & 8) | 1);
    }
    CityView* city = nullptr;
};

TEST_F(RoomTools, ARoomDrawnWhereOneWasDeletedGetsItsOwnSectorAndTakesItems) {
    RefreshingHooks refreshing;
    refreshing.view = refreshing.city = &view;
    refreshing.base = &hooks;
    interior_hooks::install(&refreshing);
    Scene& scene = *view.get_scene();
    ground->add_room(interior_test::cafe, 5, 5, 12, 10, 0);
    const int32_t old_table = ground->add_item(table, 0, 7, 7, 0, 0);
    view.build_floor_sectors(*firm, *ground);
    ASSERT_NE(ground->get_room(1)->sector, nullptr);
    const int shown = scene.get_sector_count();
    view.set_mode(8);
    double_click(8, 8);
    view.detect_delete_room();
    ASSERT_EQ(ground->get_room_count(), 0);
    EXPECT_TRUE(item_array.is_deleted(old_table));
    EXPECT_EQ(scene.get_sector_count(), shown - 2) << "the storey's sector and the deleted room's are freed";
    EXPECT_EQ(cells_of(*ground, 5, 5, 12, 5), "OOOOOOOO") << "its walls are floor again";

    // The same cells dragged over again: a room of its own with its sector.
    ground_sector();
    view.room_kind = interior_test::cafe;
    view.set_mode(7);
    press(5, 5);
    view.detect_add_room();
    move_to(12, 10);
    view.detect_add_room();
    release(12, 10);
    view.detect_add_room();
    ASSERT_EQ(ground->get_room_count(), 1);
    Room& fresh = *ground->get_room(1);
    ground_sector();
    view.build_floor_sectors(*firm, *ground);
    EXPECT_EQ(scene.get_sector_count(), shown);
    EXPECT_NE(fresh.sector, nullptr);
    EXPECT_EQ(ground->find_room_at(8, 8), fresh.id);

    // An item goes down in it, green where it is shown.
    view.item_id = table;
    view.set_mode(2);
    move_to(8, 7);
    EXPECT_EQ(view.detect_place_item(), 0);
    EXPECT_EQ(count_of(marks(), green), 1);
    click(8, 7);
    const int32_t placed = view.detect_place_item();
    ASSERT_NE(placed, 0);
    EXPECT_EQ(item(placed).room_id, fresh.id);
    EXPECT_EQ(fresh.get_item(1), placed);
    interior_hooks::install(&view_hooks);
}

TEST_F(RoomTools, TheFirstClickSelectsTheSecondPicksTheRoomUp) {
    const int16_t id = ground->add_room(interior_test::cafe, 5, 5, 12, 10, 0);
    view.set_mode(9);
    click(8, 8);
    view.detect_edit_room();
    EXPECT_EQ(view.room_id, id);
    EXPECT_EQ(view.room_selected, 1);
    EXPECT_EQ(view.room_moving, 0);
    EXPECT_EQ(view.bar_display_mode, 0) << "walls hidden while editing";
    click(8, 8);
    view.detect_edit_room();
    EXPECT_EQ(view.room_moving, 1);

    // Moved with its corner to (20, 14) and put down there.
    move_to(20, 14);
    view.detect_edit_room();
    EXPECT_EQ(view.room_move_state, 1);
    EXPECT_EQ(count_of(marks(), green), 1);
    click(20, 14);
    view.detect_edit_room();
    EXPECT_EQ(room(id).x1, 20);
    EXPECT_EQ(room(id).y1, 14);
    EXPECT_EQ(room(id).x2, 27);
    EXPECT_EQ(room(id).y2, 19);
    EXPECT_EQ(view.room_id, 0);
    EXPECT_EQ(view.room_moving, 0);
}

TEST_F(RoomTools, AClickOnTheEditBarNeitherSelectsNorClears) {
    const int16_t id = ground->add_room(interior_test::cafe, 5, 5, 12, 10, 0);
    view.set_mode(9);
    click(8, 8);
    view.detect_edit_room();
    ASSERT_EQ(view.room_id, id);
    // The bar over the screen point of cell (30, 20), off the room.
    move_to(30, 20);
    interior_panel.x1 = int16_t(mouse.x - 20), interior_panel.y1 = int16_t(mouse.y - 20);
    interior_panel.x2 = int16_t(mouse.x + 20), interior_panel.y2 = int16_t(mouse.y + 20);
    interior_panel.show();
    click(30, 20);
    view.detect_edit_room();
    EXPECT_EQ(view.room_id, id) << "still selected";
    EXPECT_EQ(view.room_moving, 0);
    interior_panel.hide();
    interior_panel.x1 = interior_panel.y1 = interior_panel.x2 = interior_panel.y2 = -1;
    click(30, 20);
    view.detect_edit_room();
    EXPECT_EQ(view.room_id, 0) << "off the bar the click clears it";
}

TEST_F(RoomTools, ACornerDragResizesAndStopsAtTheOppositeCorner) {
    const int16_t id = ground->add_room(interior_test::cafe, 5, 5, 12, 10, 0);
    view.set_mode(9);
    click(8, 8);
    view.detect_edit_room();
    ASSERT_EQ(view.room_selected, 1);

    // The far corner dragged past the near one stops on it.
    press(12, 10);
    view.detect_edit_room();
    move_to(2, 2);
    view.detect_edit_room();
    EXPECT_EQ(view.corner_drag, 1);
    EXPECT_EQ(view.edit_xb, 5);
    EXPECT_EQ(view.edit_yb, 5);
    EXPECT_EQ(count_of(marks(), 0xF0F00000u), 1) << "a one-cell room is refused, red and not blinking";
    test_support::FakeClock::now += 500;  // a drag, not a click
    release(2, 2);
    view.detect_edit_room();
    EXPECT_EQ(room(id).x2, 12) << "the refused size is dropped";
    EXPECT_EQ(view.edit_xb, 12);

    press(12, 10);
    view.detect_edit_room();
    move_to(16, 13);
    view.detect_edit_room();
    test_support::FakeClock::now += 500;
    release(16, 13);
    view.detect_edit_room();
    EXPECT_EQ(room(id).x2, 16);
    EXPECT_EQ(room(id).y2, 13);
    EXPECT_EQ(view.room_id, 0);
}

TEST_F(RoomTools, LeavingTheModesEndsTheDragAndTheSelection) {
    view.room_kind = interior_test::cafe;
    view.set_mode(7);
    press(5, 5);
    view.detect_add_room();
    view.set_mode(1);
    EXPECT_EQ(view.room_dragging, 0);
    ground->add_room(interior_test::cafe, 5, 5, 12, 10, 0);
    view.set_mode(9);
    click(8, 8);
    view.detect_edit_room();
    view.set_mode(1);
    EXPECT_EQ(view.room_selected, 0);
    EXPECT_EQ(view.bar_display_mode, 2) << "the walls back";
}

TEST_F(RoomTools, ThePulseRunsFrom0To200) {
    EXPECT_EQ(CityView::pulse(0), 100);
    int low = 200, high = 0;
    for (uint32_t t = 0; t < 3000; t += 7) {
        low = std::min(low, CityView::pulse(t));
        high = std::max(high, CityView::pulse(t));
    }
    EXPECT_EQ(low, 0);
    EXPECT_GE(high, 199);
    EXPECT_LE(high, 200);
}

}  // namespace
