// Scroll bars: ranges with the page rule, thumb pixels, clicks that drag or
// jump, the wheel over the drag area, and the draw callback's gate.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "ui/ScrollBar.h"

using namespace widgettest;

namespace {

int draws = 0;
int count_draw(ScrollBar*, uint8_t) {
    ++draws;
    return 1;
}
int refuse_draw(ScrollBar*, uint8_t) {
    return 0;
}

class ScrollBarTest : public WidgetTest {
  protected:
    // A list bar 101 pixels long (y 100..200) showing 4 of its rows.
    void SetUp() override {
        WidgetTest::SetUp();
        bar.init(50, 100, 59, 200, 4, count_draw, 0, 1, 1);
        bar.set_range(0, 9, 0);
        bar.draw(7);
    }
    VScrollBar bar;
};

TEST_F(ScrollBarTest, RangesKeepThePositionUpToTheLastPage) {
    EXPECT_EQ(bar.get_last_position(), 6) << "10 rows, 4 visible";
    bar.set_position(8);
    EXPECT_EQ(bar.get_position(), 6);
    bar.set_position(-3);
    EXPECT_EQ(bar.get_position(), 0);
    bar.set_position(5);
    bar.set_max(6);
    EXPECT_EQ(bar.get_position(), 3) << "lowered with the maximum";
    bar.set_min(4);
    EXPECT_EQ(bar.get_position(), 4);

    bar.set_range(0, -1, 0);
    EXPECT_TRUE(bar.is_range_empty());
    EXPECT_EQ(bar.get_position(), 0);
    EXPECT_EQ(bar.get_thumb_start(), 100) << "an empty list's thumb covers the bar";
    EXPECT_EQ(bar.get_thumb_end(), 200);
    EXPECT_EQ(bar.get_last_position(), 0);

    bar.set_range(0, 2, 0);
    EXPECT_EQ(bar.get_last_position(), 0) << "fewer rows than visible";
    EXPECT_EQ(bar.get_position(), 0);
}

TEST_F(ScrollBarTest, ThumbPixelsAndPixelPositionsMatch) {
    // span 10, track 101: the thumb covers 4 tenths and starts at position tenths.
    struct Case {
        int32_t position;
        int16_t start, end;
    } cases[] = {{0, 100, 139}, {3, 130, 169}, {6, 160, 200}};
    for (const Case& c : cases) {
        bar.set_position(c.position);
        EXPECT_EQ(bar.get_thumb_start(), c.start) << c.position;
        EXPECT_EQ(bar.get_thumb_end(), c.end) << c.position;
        EXPECT_EQ(bar.position_from_pixel(c.start), c.position) << c.position;
    }
    EXPECT_EQ(bar.position_from_pixel(104), 0) << "rounds to the nearest";
    EXPECT_EQ(bar.position_from_pixel(106), 1);
    EXPECT_EQ(bar.position_from_pixel(20), 0);
    EXPECT_EQ(bar.position_from_pixel(400), 6) << "clamped to the last position";

    HScrollBar slider;
    slider.init_free(10, 5, 110, 14, 11, count_draw, 0, 1, 1);
    slider.set_range(0, 100, 50);
    EXPECT_EQ(slider.get_last_position(), 100) << "a slider has no page";
    EXPECT_EQ(slider.get_thumb_start(), 55);
    EXPECT_EQ(slider.get_thumb_end(), 65) << "a thumb of the fixed size";
    EXPECT_EQ(slider.position_from_pixel(10 + 45), 50);

    HScrollBar stub;
    stub.init_free(10, 5, 20, 14, 11, count_draw, 0, 1, 1);
    stub.set_range(0, 10, 0);
    EXPECT_EQ(stub.position_from_pixel(15), 0) << "a bar no longer than its thumb has no track";
}

TEST_F(ScrollBarTest, ATrackClickCentresTheThumbAndDragsUntilRelease) {
    left_at(55, 190, true);
    EXPECT_EQ(bar.detect(), 1);
    EXPECT_EQ(bar.get_position(), 6) << "centred on 190 as far as the range allows";
    EXPECT_TRUE(bar.is_dragging());
    const int16_t start = bar.get_thumb_start();

    move_to(55, 140);
    frame();
    EXPECT_EQ(bar.detect(), 1);
    EXPECT_EQ(bar.get_thumb_start(), start - 50) << "the thumb follows the mouse";
    EXPECT_EQ(bar.get_previous_position(), 6);
    EXPECT_EQ(bar.detect(), 2) << "no change";
    left_at(55, 100, false);
    EXPECT_EQ(bar.detect(), 1);
    EXPECT_EQ(bar.get_position(), 0);
    EXPECT_FALSE(bar.is_dragging());
    move_to(55, 190);
    frame();
    EXPECT_EQ(bar.detect(), 0);

    // A press on the thumb drags from where it was taken.
    left_at(55, 110, true);
    EXPECT_EQ(bar.detect(), 1);
    EXPECT_EQ(bar.get_position(), 0);
    move_to(55, 141);
    frame();
    bar.detect();
    EXPECT_EQ(bar.get_position(), 3);
    left(false);
    bar.detect();

    left_at(60, 150, true);
    EXPECT_EQ(bar.detect(), 0) << "beside the bar";
}

TEST_F(ScrollBarTest, TheWheelMovesTheBarOverItsDragArea) {
    bar.set_position(2);
    move_to(300, 300);
    wheel(-1);
    EXPECT_EQ(bar.detect(), 0) << "the wheel is off until enabled";
    bar.enable_wheel();
    wheel(-1);
    EXPECT_EQ(bar.detect(), 1);
    EXPECT_EQ(bar.get_position(), 3) << "one step down raises the position by one";
    wheel(1);
    EXPECT_EQ(bar.detect(), 0) << "a turn against the last frame's is ignored";
    EXPECT_EQ(bar.get_position(), 3);
    wheel(2);
    bar.detect();
    EXPECT_EQ(bar.get_position(), 1);

    bar.set_drag_area(40, 90, 70, 210);
    wheel(1);
    bar.detect();
    EXPECT_EQ(bar.get_position(), 1) << "outside the drag area";
    move_to(45, 95);
    wheel(1);
    bar.detect();
    EXPECT_EQ(bar.get_position(), 0);
}

TEST_F(ScrollBarTest, DrawingGatesTheInput) {
    draws = 0;
    bar.hide();
    EXPECT_EQ(bar.draw(7), 0);
    EXPECT_EQ(draws, 0);
    bar.show();
    left_at(55, 190, true);
    EXPECT_EQ(bar.detect(), 0) << "shown but not yet drawn";
    EXPECT_EQ(bar.set_position_and_draw(4, 7), 1);
    EXPECT_EQ(bar.get_position(), 4);
    left(false);
    advance(1000);
    left_at(55, 190, true);
    EXPECT_EQ(bar.detect(), 1);

    VScrollBar refusing;
    refusing.init(0, 0, 9, 99, 4, refuse_draw, 0, 1, 1);
    EXPECT_EQ(refusing.draw(7), 0);
    EXPECT_FALSE(refusing.is_drawn());
    VScrollBar uncreated;
    EXPECT_EQ(uncreated.draw(7), 0);
    bar.deinit();
    EXPECT_EQ(bar.draw(7), 0);
}

TEST_F(ScrollBarTest, MoveAndDragAreaKeepTheirSizeOnMinusOne) {
    bar.move(20, 30, -1, -1);
    EXPECT_EQ(bar.x2, 29);
    EXPECT_EQ(bar.y2, 130);
    bar.move(20, 30, 40, -1);
    EXPECT_EQ(bar.x2, 40);
    bar.enable_wheel();
    bar.set_drag_area(100, 100, 119, 119);
    bar.set_drag_area(0, 0, -1, -1);
    move_to(19, 19);
    bar.set_position(3);
    wheel(-1);
    bar.detect();
    EXPECT_EQ(bar.get_position(), 4);
    move_to(20, 10);
    wheel(-1);
    bar.detect();
    EXPECT_EQ(bar.get_position(), 4) << "the area kept its 20 x 20";
}

}  // namespace
