// The interior tools driven by scripted mouse events through the input
// path of the game: SDL events put into SDL's queue and delivered by the
// platform's window pump to its input, the mouse's poll and next event,
// then the city view's whole input step. An item
// bought (fixed assets up by its price on restaurant, company and
// franchise), moved, sold (its refund and the write-off as expense 8), a
// room added by a drag and resized by its corner.
#include <gtest/gtest.h>

#include <algorithm>

#include "ToolFixture.h"
#include "interior/rooms/Room.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"
#include "shell/window/Settings.h"
#include "support/SdlEvents.h"

namespace {

using namespace tool_test;

class ScriptedTools : public ToolFixture {
  protected:
    void SetUp() override {
        ToolFixture::SetUp();
        // The screen the camera's viewport fills: the mouse away from its
        // edges scrolls nothing.
        saved_width = settings.screen_width, saved_height = settings.screen_height;
        settings.screen_width = 640, settings.screen_height = 480;
        mouse.init();
        mouse.flush();
        for (int b = 0; b < 3; ++b)
            fixed[b] = books[b]->get_asset(3), expense[b] = books[b]->get_month_sum(8);
    }
    void TearDown() override {
        mouse.deinit();
        settings.screen_width = saved_width, settings.screen_height = saved_height;
        ToolFixture::TearDown();
    }
    // One frame: the next event, then the view's input step.
    void frame() {
        mouse.poll();
        mouse.next_event();
        view.detect();
        test_support::FakeClock::now += 20;
    }
    // An event as the window delivers it: queued in SDL, then pumped.
    static void deliver(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        plat::Message m;
        while (plat::peek_message(m)) plat::dispatch_message(m);
    }
    // The mouse moved onto the cell's screen point, in moves of less than
    // the mouse's acceleration threshold.
    void go_to(int x, int y) {
        int sx = 0, sy = 0;
        screen_of(x, y, &sx, &sy);
        const int limit = mouse.acceleration_threshold - 1;
        for (int mx = mouse.x, my = mouse.y; mx != sx || my != sy;) {
            const int dx = std::clamp(sx - mx, -limit, limit), dy = std::clamp(sy - my, -limit, limit);
            deliver(sdl_events::motion(dx, dy));
            mx += dx, my += dy;
        }
        frame();
        ASSERT_EQ(mouse.x, sx);
        ASSERT_EQ(mouse.y, sy);
    }
    void left(bool down) {
        deliver(sdl_events::button(SDL_BUTTON_LEFT, down));
        frame();
    }
    // A click well after the last one, so not its second.
    void click_at(int x, int y) {
        test_support::FakeClock::now += 1000;
        go_to(x, y);
        left(true);
        left(false);
    }
    void double_click_at(int x, int y) {
        click_at(x, y);
        left(true);
        left(false);
    }
    // A press held while the mouse goes, released after it.
    void drag(int x1, int y1, int x2, int y2) {
        go_to(x1, y1);
        left(true);
        test_support::FakeClock::now += 300;
        go_to(x2, y2);
        test_support::FakeClock::now += 300;
        left(false);
    }
    void expect_books(float fixed_change, float expense_change) {
        for (int b = 0; b < 3; ++b) {
            EXPECT_FLOAT_EQ(books[b]->get_asset(3), fixed[b] + fixed_change) << "book " << b;
            EXPECT_FLOAT_EQ(books[b]->get_month_sum(8), expense[b] + expense_change) << "book " << b;
        }
    }
    float fixed[3], expense[3];
    int saved_width = 0, saved_height = 0;
};

TEST_F(ScriptedTools, AnItemIsBoughtMovedAndSold) {
    view.item_id = table;
    view.set_mode(2);
    click_at(10, 10);
    ASSERT_EQ(ground->get_item_count(), 1);
    const int32_t id = ground->get_item(1);
    EXPECT_EQ(item(id).x1, 10);
    expect_books(100, 0);

    view.set_mode(4);
    show(id);
    click_at(10, 10);
    ASSERT_TRUE(view.carries_item());
    expect_books(0, 0);
    click_at(20, 14);
    EXPECT_FALSE(view.carries_item());
    ASSERT_EQ(ground->get_item_count(), 1);
    const int32_t moved = ground->get_item(1);
    EXPECT_EQ(item(moved).x1, 20);
    EXPECT_EQ(item(moved).y1, 14);
    expect_books(100, 0);

    view.set_mode(3);
    show(moved);
    const float cash = books[0]->get_asset(0);
    double_click_at(20, 14);
    EXPECT_EQ(ground->get_item_count(), 0);
    expect_books(0, 100 * write_off);
    EXPECT_FLOAT_EQ(books[0]->get_asset(0), cash + 100 - 100 * write_off) << "the refund less the write-off";
}

TEST_F(ScriptedTools, ARoomIsAddedByADragAndResizedByItsCorner) {
    view.room_kind = interior_test::cafe;
    view.set_mode(7);
    drag(5, 5, 12, 10);
    ASSERT_EQ(ground->get_room_count(), 1);
    const Room& r = *ground->get_room(1);
    EXPECT_EQ(r.x1, 5);
    EXPECT_EQ(r.y1, 5);
    EXPECT_EQ(r.x2, 12);
    EXPECT_EQ(r.y2, 10);

    view.set_mode(9);
    click_at(8, 8);
    ASSERT_EQ(view.room_selected, 1);
    drag(12, 10, 16, 13);
    EXPECT_EQ(r.x2, 16);
    EXPECT_EQ(r.y2, 13);
    EXPECT_EQ(r.x1, 5) << "the opposite corner stays";
}

}  // namespace
