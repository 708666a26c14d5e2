// The pop-up window over the city view, answered with the mouse: while it is
// open the view's input step gives it every click and the tool none.
#include <gtest/gtest.h>

#include "ui/WidgetFixture.h"
#include "view/city/CityView.h"

namespace {

int tool_runs = 0;

void count_tool(CityView&) {
    ++tool_runs;
}

class CityViewPopUpTest : public widgettest::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        city_view = CityView();
        saved_tool = CityView::tool_handlers[1];
        CityView::tool_handlers[1] = count_tool;
        city_view.city_mode = 1;
        tool_runs = 0;
        rt_popup_window.init(100, 100, 300, 150, 0, &font, 1, 200);
        rt_popup_window.set_message("The restaurant opens.");
        rt_popup_window.open();
    }
    void TearDown() override {
        CityView::tool_handlers[1] = saved_tool;
        rt_popup_window.deinit();
        city_view = CityView();
        WidgetTest::TearDown();
    }
    // One frame of the view's input step after the pop-up was drawn.
    void step() {
        rt_popup_window.draw(7);
        city_view.detect();
    }
    CityView::ToolHandler saved_tool = nullptr;
};

TEST_F(CityViewPopUpTest, TheOkButtonClosesItAndOnlyThenTheToolSeesClicks) {
    const Button& ok = rt_popup_window.get_ok_button();
    left_at(110, 110, true);  // on the frame
    step();
    left(false);
    step();
    EXPECT_TRUE(rt_popup_window.is_open());
    EXPECT_EQ(tool_runs, 0);

    advance(1000);
    left_at(ok.x1 + 5, ok.y1 + 5, true);
    step();
    EXPECT_TRUE(rt_popup_window.is_open()) << "OK goes down";
    left(false);
    step();
    EXPECT_FALSE(rt_popup_window.is_open()) << "answered on the release";
    EXPECT_EQ(tool_runs, 0) << "the answering click stays with the pop-up";

    advance(1000);
    left_at(110, 110, true);
    step();
    EXPECT_EQ(tool_runs, 1) << "closed, the click goes to the tool";
}

}  // namespace
