// Panels take input only once drawn since shown; the focus list cycles by
// id; the panel list keeps its order and calls its members last first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "ui/Panel.h"
#include "ui/PanelList.h"
#include "ui/Widget.h"

using namespace widgettest;

namespace {

// A screen that records what the panel passes on and answers as told.
class TestPanel : public Panel {
  public:
    int init() override {
        ++inits;
        return init_result;
    }
    int deinit() override { return deinit_result; }
    int on_detect(uint8_t) override {
        ++detects;
        return detect_result;
    }
    int on_draw(uint8_t layer) override {
        layers.push_back(layer);
        return draw_result;
    }

    int init_result = 1, deinit_result = 1, detect_result = 0, draw_result = 1;
    int inits = 0, detects = 0;
    std::vector<uint8_t> layers;
};

class PanelTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(panel.open(100, 100, 50, 40, 0, 1, 1), 1);
    }
    TestPanel panel;
};

TEST_F(PanelTest, OpenStoresTheRectangleAndCloseNeedsDeinit) {
    EXPECT_TRUE(panel.is_active());
    EXPECT_EQ(panel.x2, 149);
    EXPECT_EQ(panel.y2, 139);
    EXPECT_EQ(panel.width, 50);

    TestPanel failing;
    failing.init_result = 0;
    EXPECT_EQ(failing.open(0, 0, 10, 10, 0, 1, 1), 0);
    EXPECT_FALSE(failing.is_active());
    EXPECT_EQ(failing.draw(7), 0);
    EXPECT_TRUE(failing.layers.empty());
    left_at(5, 5, true);
    EXPECT_EQ(failing.detect(0), 0);

    panel.deinit_result = 0;
    EXPECT_EQ(panel.close(), 0);
    EXPECT_TRUE(panel.is_active());
    panel.deinit_result = 1;
    EXPECT_EQ(panel.close(), 1);
    EXPECT_FALSE(panel.is_active());
}

TEST_F(PanelTest, AShownPanelIgnoresInputUntilItHasDrawn) {
    panel.show();
    left_at(120, 120, true);
    EXPECT_EQ(panel.detect(0), 0) << "shown in the frame of the click";
    EXPECT_EQ(panel.detects, 0);
    EXPECT_EQ(panel.draw(1), 1);
    left(false);
    EXPECT_EQ(panel.detect(0), 1);

    // A draw that fails leaves drawn as it was; hiding clears it.
    panel.draw_result = 0;
    EXPECT_EQ(panel.draw(1), 0);
    EXPECT_TRUE(panel.is_drawn());
    panel.hide();
    panel.layers.clear();
    EXPECT_EQ(panel.draw(7), 0);
    EXPECT_TRUE(panel.layers.empty()) << "a hidden panel does not draw";
    EXPECT_FALSE(panel.is_drawn());
}

TEST_F(PanelTest, LeftPressesAndReleasesInsideAreTakenWhateverTheScreenSays) {
    panel.show();
    panel.draw(7);
    struct Case {
        const char* what;
        int x, y;
        bool right_button, down;
        int want;
    } cases[] = {
        {"left press inside", 100, 139, false, true, 1},  {"left release inside", 149, 100, false, false, 1},
        {"right press inside", 120, 120, true, true, 0},  {"right release inside", 120, 120, true, false, 0},
        {"left press outside", 150, 120, false, true, 0}, {"left release outside", 120, 140, false, false, 0},
    };
    for (const Case& c : cases) {
        move_to(c.x, c.y);
        c.right_button ? right(c.down) : left(c.down);
        const int before = panel.detects;
        EXPECT_EQ(panel.detect(0), c.want) << c.what;
        EXPECT_EQ(panel.detects, before + 1) << c.what << ": the screen is asked every time";
    }
    panel.detect_result = 1;
    frame();
    EXPECT_EQ(panel.detect(0), 1) << "the screen took it";
    panel.disable_input();
    left_at(120, 120, true);
    EXPECT_EQ(panel.detect(0), 0);
}

TEST_F(PanelTest, AScaledPanelTestsTheMouseOnTheScaledRectangle) {
    set_display_mode(1);
    settings.screen_width = 800;
    settings.screen_height = 600;
    TestPanel scaled;
    scaled.open(100, 100, 40, 40, 1, 1, 1);
    scaled.draw(7);
    mouse.reset_bounds();
    left_at(110, 110, true);  // inside the design rectangle, left of the scaled one
    EXPECT_EQ(scaled.detect(0), 0);
    left_at(170, 170, false);  // 100..139 becomes 125..174
    EXPECT_EQ(scaled.detect(0), 1);
}

// ---- Focus list ----

TEST(WidgetFocusList, AddRemoveAndTheFocusCycleByIds) {
    Widget a, b, c;
    a.id = 5;
    b.id = 2;
    c.id = 9;
    WidgetFocusList list;
    EXPECT_EQ(list.add(&a), 1);
    EXPECT_EQ(list.add(&a), 0) << "listed once";
    EXPECT_EQ(list.cycle(), nullptr) << "one entry does not cycle";
    list.add(&b);
    list.add(&c);
    EXPECT_EQ(list.get_count(), 3);

    mouse.key_char = 9;
    mouse.event_modifiers = 0;
    list.set_focus(&c);
    EXPECT_EQ(list.cycle(), &b) << "Tab from the highest id wraps to the lowest";
    mouse.event_modifiers = Mouse::mod_right_shift;
    EXPECT_EQ(list.cycle(), &c) << "Shift+Tab from the lowest wraps to the highest";
    EXPECT_EQ(list.cycle(), &a);

    list.set_focus(nullptr);
    EXPECT_EQ(list.cycle(), &c) << "without a focus, backwards takes the last";
    mouse.event_modifiers = 0;
    list.set_focus(nullptr);
    EXPECT_EQ(list.cycle(), &b) << "and forwards the first";
    mouse.key_char = 0;
    EXPECT_EQ(list.cycle(), nullptr) << "no key, no button: no move";

    EXPECT_EQ(list.remove(&b), 1);
    EXPECT_EQ(list.remove(&b), 0);
    EXPECT_EQ(list.get_count(), 2);
    std::vector<Widget> more(25);
    for (Widget& w : more) list.add(&w);  // grows past its first ten
    EXPECT_EQ(list.get_count(), 27);
    list.clear();
    EXPECT_EQ(list.get_count(), 0);
}

TEST_F(PanelTest, JoystickButtonsMoveTheFocusOnTheirPressOnly) {
    Widget a, b, c;
    a.id = 1;
    b.id = 2;
    c.id = 3;
    WidgetFocusList list;
    for (Widget* w : {&a, &b, &c}) list.add(w);
    list.set_focus(&a);
    frame();
    joystick(9, true);
    EXPECT_EQ(list.cycle(), &b);
    EXPECT_EQ(list.cycle(), nullptr) << "held, not pressed again";
    joystick(9, false);
    list.cycle();
    joystick(8, true);
    EXPECT_EQ(list.cycle(), &a);
    joystick(8, false);
}

// ---- Panel list ----

class Member : public ListedPanel {
  public:
    Member(std::string n, std::string* log) : name(std::move(n)), log(log) {}
    int list_first() override {
        *log += name;
        return 0;
    }
    int list_second(uint8_t earlier) override {
        *log += name + (earlier ? "+" : "-");
        return answer;
    }
    std::string name;
    std::string* log;
    int answer = 0;
};

TEST(PanelList, InsertsRelativeToMembersAndCallsLastFirst) {
    std::string log;
    Member a("a", &log), b("b", &log), c("c", &log), d("d", &log), outsider("x", &log);
    PanelList list;
    list.insert_at(1, &a);
    list.insert_after_number(1, &c);
    list.insert_before(&b, &c);
    EXPECT_EQ(list.find(&a), 1) << "the first inserted of three";
    EXPECT_EQ(list.find(&b), 2);
    EXPECT_EQ(list.find(&c), 3);

    list.insert_before(&d, &outsider);
    list.insert_after(&d, &outsider);
    EXPECT_EQ(list.size(), 3) << "inserting next to a non-member changes nothing";
    EXPECT_EQ(list.find(&d), 0);
    list.insert_after(&d, &a);
    EXPECT_EQ(list.get(2), &d);
    EXPECT_EQ(list.get(0), nullptr);
    EXPECT_EQ(list.get(5), nullptr);

    list.call_all_first();
    EXPECT_EQ(log, "cbda");
    log.clear();
    b.answer = 1;
    EXPECT_EQ(list.call_all_second(), 1);
    EXPECT_EQ(log, "c-b-d+a+") << "later calls learn an earlier one took it";

    EXPECT_EQ(list.remove(&d), 0);
    list.remove(&outsider);
    list.remove_at(1);
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.get(1), &b);
    list.clear();
    EXPECT_EQ(list.size(), 0);
}

}  // namespace
