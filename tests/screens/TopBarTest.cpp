// The top bar on a small world with the kit's pictures (so that its
// buttons have their sizes): the read-outs and blocks it draws, its two
// lists, the city and restaurant steps, the switching lock, and the
// satisfaction widget with its level-up box; and the list scroll-bar look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "game/tables/UnitConstants.h"
#include "platform/system/Clock.h"
#include "screens/ListBarLook.h"
#include "screens/food/Food.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "support/ViewRatings.h"
#include "ui/ImageSet.h"
#include "view/city/CityView.h"

namespace {

// What the bar drew, in order.
class Recorder : public TopBarCanvas {
  public:
    struct Item {
        std::string name;
        int x, y, x2, y2;
        Color colour;
    };
    void image(int16_t x, int16_t y, const char* name, int16_t x2, int16_t y2) override {
        images.push_back({name, x, y, x2, y2, {}});
    }
    void nine_part(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* stem) override {
        images.push_back({std::string("nine:") + stem, x1, y1, x2, y2, {}});
    }
    void text(int x, int y, const char* t, Color c) override { texts.push_back({t, x, y, -1, -1, c}); }
    void text_centred(int x1, int y1, int x2, int y2, const char* t, Color c) override {
        texts.push_back({t, x1, y1, x2, y2, c});
    }
    void text_box(int x1, int y1, int x2, int y2, const char* t, Color c) override {
        texts.push_back({t, x1, y1, x2, y2, c});
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const Item& i : images) n += i.name == name;
        return n;
    }
    const Item* find(const std::string& name) const {
        for (const Item& i : images)
            if (i.name == name) return &i;
        return nullptr;
    }
    const Item* find_text(const std::string& t) const {
        for (const Item& i : texts)
            if (i.name == t) return &i;
        return nullptr;
    }
    void clear() {
        images.clear();
        texts.clear();
    }
    std::vector<Item> images, texts;
};

uint32_t fake_ms = 50000;
uint32_t fake_clock() {
    return fake_ms;
}

class MusicLog : public SysGameHooks {
  public:
    void play_music_event(int event) override { events.push_back(event); }
    std::vector<int> events;
};

class TopBarTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        const char* sample = std::getenv("ZM_SAMPLE_DATA");
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        dir.copy_from(sample);
        // No device here: the pictures' tables without their textures (the
        // report opens from the bar).
        for (const char* t : {"TEXTUREL/TOPBAR.TGA", "TEXTUREL/REPORT.TGA", "TEXTUREL/REPOREPO.TGA"})
            std::filesystem::remove(t);
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        top_bar_res.load("TOPBAR");
        txt_basic.load_basic();
        GameWorld::SetUp();
        plat::set_clock_source(fake_clock);
        fake_ms = 50000;
        set_display_mode(1);
        screen_input::reset_input();
        sys.now = 100000;
        sys.set_hooks(&music);
        offer_escape_id = 1;
        Firm::rating_constants.five_star = -1;
        for (int i = 0; i < Firm::RatingConstants::level_count; ++i)
            Firm::rating_constants.level_points[i] = int16_t(100 * (i + 1));
        bar.open(0, 0, 800, TopBar::bar_height, 0, 1, 1);
        bar.canvas = &rec;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        bar.canvas = nullptr;
        bar.close();
        for (Screen* s :
             std::initializer_list<Screen*>{&chef_assignment_panel, &recipe_menu_interface, &mini_map})
            s->Panel::hide();
        city_view.occupier_id = city_view.floor_id = city_view.city_id = 0;
        city_view.firm_under_selection = nullptr;
        city_view.city_mode = 0;
        sys.set_hooks(nullptr);
        plat::set_clock_source(nullptr);
        screen_input::reset_input();
        sys.now = 0;
        GameWorld::TearDown();
        txt_basic.deinit();
        top_bar_res.free();
        game_set.deinit();
    }

    // A frame's draw of the bar and its lists, on every layer.
    void draw() {
        rec.clear();
        for (uint8_t layer : {1, 2, 4}) {
            bar.draw(layer);
            bar.draw_dropdown_lists(layer);
        }
    }
    // A press at (x, y) after a draw; the bar's answer.
    int press(int x, int y) {
        draw();
        screen_input::left_press(int16_t(x), int16_t(y));
        const int taken = bar.detect();
        screen_input::reset_input();
        return taken;
    }
    // A press and a release on a button-sized spot, each after a draw; the
    // release's answer.
    int click(int x, int y) {
        press(x, y);
        draw();
        mouse.x = x;
        mouse.y = y;
        mouse.left_held = 0;
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.is_mouse_event = 1;
        mouse.tracks[0] = {x, y, x, y, 1, 4990, 5000};
        const int taken = bar.detect();
        screen_input::reset_input();
        return taken;
    }
    static void show_inside(int occupier) { city_view.enter_firm_floor(int16_t(occupier), 1); }
    static void show_city(int city) {
        city_view.set_city(int16_t(city));
        city_view.city_mode = 0;
    }
    int rx() const { return bar.anchors.restaurant_x; }
    int cx() const { return bar.anchors.city_x; }
    Firm* shown() const { return city_view.get_firm(); }

    TopBar& bar = top_menu_bar;
    Recorder rec;
    MusicLog music;
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST(TopBarLayout, AnchorsOfTheThreeScreenModes) {
    const struct {
        int mode;
        TopBar::Anchors a;
    } cases[] = {
        {0, {2, 104, -1, 205, 491}},
        {1, {0, 144, 262, 325, 651}},
        {2, {0, 222, 380, 487, 875}},
    };
    for (const auto& c : cases) {
        const TopBar::Anchors a = TopBar::anchors_for(c.mode);
        EXPECT_EQ(a.revenue_x, c.a.revenue_x) << c.mode;
        EXPECT_EQ(a.profit_x, c.a.profit_x) << c.mode;
        EXPECT_EQ(a.occupancy_x, c.a.occupancy_x) << c.mode;
        EXPECT_EQ(a.restaurant_x, c.a.restaurant_x) << c.mode;
        EXPECT_EQ(a.city_x, c.a.city_x) << c.mode;
    }
}

TEST_F(TopBarTest, ScrollBarRectangleAndReadOuts) {
    EXPECT_EQ(bar.scroll_x1, 594);
    EXPECT_EQ(bar.scroll_y1, 24);
    EXPECT_EQ(bar.scroll_x2, 603);
    EXPECT_EQ(bar.scroll_y2, 164);

    Group* g = group_array.get(player);
    g->set_cash(1234567.9f);
    g->add_expense(3, 2500.75f, 1);
    g->close_month();
    draw();
    const Recorder::Item* cash = rec.find_text("1,234,567");
    ASSERT_NE(cash, nullptr) << "the fraction cut, thousands separated";
    EXPECT_EQ(cash->x, 25);
    EXPECT_EQ(cash->y, 3);
    EXPECT_EQ(cash->colour.red, 255);
    const Recorder::Item* result = rec.find_text("(2,500)");
    ASSERT_NE(result, nullptr) << "last month's loss in the number format's negative form";
    EXPECT_EQ(result->x, 144 + 25);
    EXPECT_EQ(result->colour.red, 224);
    EXPECT_EQ(result->colour.green, 0);
    EXPECT_EQ(result->colour.blue, 0);

    // The blocks and the spacers between them.
    EXPECT_NE(rec.find("TBLEFT"), nullptr);
    const Recorder::Item* occupancy = rec.find("seatOccu");
    ASSERT_NE(occupancy, nullptr);
    EXPECT_EQ(occupancy->x, 262);
    EXPECT_EQ(rec.count("SPACER"), 5);
    const Recorder::Item* last = &rec.images[0];
    for (const auto& i : rec.images)
        if (i.name == "SPACER") last = &i;
    EXPECT_EQ(last->x, 651 + 117);
    EXPECT_EQ(last->x2, 800);
    EXPECT_EQ(last->y2, 23);
}

TEST_F(TopBarTest, TheShownRestaurantsBlock) {
    test_support::ViewRatings ratings;  // the draw's totals refresh the rating
    const int a = add_firm(1, player);
    test_support::ViewRatings::rate(*firm(a), 90);  // four stars and a half
    firm(a)->block().set<uint8_t>(FirmBlock::restaurant_kind, 4);
    add_firm(2, player);
    const struct {
        const char* what;
        bool inside;
        float five_star;
        int stars;
    } cases[] = {
        {"no restaurant shown", false, -1, 0},
        {"computed stars", true, -1, 4},
        {"the fixed count replaces them", true, 2, 2},
        {"a fixed count outside 0 to 5 is ignored", true, 7, 4},
    };
    for (const auto& c : cases) {
        Firm::rating_constants.five_star = c.five_star;
        if (c.inside)
            show_inside(a);
        else
            show_city(1);
        draw();
        EXPECT_EQ(rec.count("STAR_W"), c.stars) << c.what;
        EXPECT_EQ(rec.count("STAR_H"), c.inside ? 1 : 0) << c.what << ": the half star stays as computed";
        EXPECT_EQ(bar.leave_button.enabled, c.inside ? 1 : 0) << c.what;
        EXPECT_EQ(rec.count("CUSTSAT"), c.inside ? 1 : 0) << c.what << ": the satisfaction widget";
        const Recorder::Item* flag = rec.find("italian");
        EXPECT_EQ(flag != nullptr, c.inside) << c.what;
        if (c.inside) {
            EXPECT_EQ(flag->x, rx() + 19);
            EXPECT_EQ(rec.find("STAR_W")->x, rx() + 220);
            EXPECT_NE(rec.find_text(firm(a)->get_name()), nullptr) << c.what;
        }
        EXPECT_TRUE(bar.previous_city_button.is_drawn()) << c.what << ": two cities";
    }
}

TEST_F(TopBarTest, StarsAndProfitOpenTheReportBook) {
    add_firm(1, player);
    const int b = add_firm(1, player);
    const struct {
        const char* what;
        bool inside;
        int lesson;
        int x;
        int taken;
        bool shown;
        int page, selection, firm_index;
    } cases[] = {
        {"stars, no restaurant shown", false, 0, 325 + 230, 1, false, 0, 0, 0},
        {"stars, the second restaurant", true, 0, 325 + 230, 1, true, 0, 2, 2},
        {"stars in the tutorial's first lessons", true, 1, 325 + 230, 0, false, 0, 0, 0},
        {"profit, the second restaurant", true, 0, 180, 1, true, 3, 2, 2},
        {"profit, no restaurant shown", false, 0, 180, 1, true, 3, 0, 0},
        {"profit in the tutorial's first lessons", false, 2, 180, 0, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        report_panel.scope = report_panel.firm_index = report_report_panel.page = 0;
        tutorial.lesson = c.lesson;
        if (c.inside)
            show_inside(b);
        else
            show_city(1);
        EXPECT_EQ(press(c.x, 10), c.taken) << c.what;
        EXPECT_EQ(report_report_panel.is_shown(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_TRUE(report_panel.is_shown()) << c.what;
            EXPECT_EQ(report_panel.page, 2) << c.what;
            EXPECT_EQ(report_report_panel.page, c.page) << c.what;
            EXPECT_EQ(report_panel.scope, c.selection) << c.what;
            EXPECT_EQ(report_panel.firm_index, c.firm_index) << c.what;
        }
        report_panel.Panel::hide();
        report_report_panel.Panel::hide();
    }
    tutorial.lesson = 0;
}

TEST_F(TopBarTest, TheMapButtonIsDownWhileTheMiniMapShows) {
    add_firm(1, player);
    show_city(1);
    draw();
    EXPECT_FALSE(bar.map_button.is_down());
    mini_map.Panel::show();
    draw();
    EXPECT_TRUE(bar.map_button.is_down());
}

TEST_F(TopBarTest, OneCityHasNoCityArrowsNorList) {
    add_firm(1, player);
    show_city(1);
    draw();
    EXPECT_FALSE(bar.previous_city_button.is_drawn());
    EXPECT_FALSE(bar.next_city_button.is_drawn());
    EXPECT_EQ(press(cx() + 50, 10), 1);
    EXPECT_EQ(bar.city_list_open, 0);
}

TEST_F(TopBarTest, RestaurantListOpensOnlyWithSomethingToList) {
    const struct {
        const char* what;
        int restaurants;
        bool inside;
        bool opens;
        int listed, drawn, frame_rows;
        bool scroll_bar;
    } cases[] = {
        {"one restaurant, shown inside", 1, true, false, 0, 0, 0, false},
        {"one restaurant, the overview", 1, false, true, 1, 1, 1, false},
        {"nine restaurants, one shown inside", 9, true, true, 8, 7, 7, true},
    };
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (int i = 0; i < c.restaurants; ++i) ids.push_back(add_firm(1 + i % 2, player));
        add_firm(1, rival);
        if (c.inside)
            show_inside(ids[0]);
        else
            show_city(1);
        EXPECT_EQ(press(rx() + 100, 10), 1) << c.what;
        EXPECT_EQ(bar.restaurant_list_open, c.opens ? 1 : 0) << c.what;
        if (c.opens) {
            draw();
            EXPECT_EQ(bar.listed_count(), c.listed) << c.what;
            EXPECT_EQ(rec.count("b_dark"), 0) << c.what << ": entries are buttons, drawn by themselves";
            int drawn = 0;
            for (int n = 0; n < c.restaurants; ++n)
                if (const TopBar::RestaurantEntry* e = bar.restaurant_entry(n)) drawn += e->button.is_drawn();
            EXPECT_EQ(drawn, c.drawn) << c.what;
            const Recorder::Item* corner = rec.find("flc");
            ASSERT_NE(corner, nullptr) << c.what;
            EXPECT_EQ(corner->y, 20 * c.frame_rows + 19) << c.what;
            EXPECT_EQ(rec.count("sbvtop") == 1, c.scroll_bar) << c.what;
            if (c.scroll_bar) {
                EXPECT_EQ(bar.scroll_bar.get_max(), 2) << c.what;
            }
        }
        bar.close_lists_and_box();
        show_city(0);
        firm_array.clear();
        occupier_array.deinit();
        city_array.deinit();
    }
}

TEST_F(TopBarTest, CityStepsSkipDeletedCities) {
    for (int c = 1; c <= 4; ++c) add_firm(c, player);
    city_array.remove_city(2);
    city_array.remove_city(3);
    const struct {
        const char* what;
        int x;
    } cases[] = {{"previous", 3}, {"next", 102}};
    for (const auto& c : cases) {
        show_city(4);
        EXPECT_EQ(click(cx() + c.x + 4, 8), 1) << c.what;
        EXPECT_EQ(city_view.city_id, 1) << c.what;
    }
    show_city(4);
    EXPECT_EQ(press(cx() + 50, 10), 1);
    ASSERT_EQ(bar.city_list_open, 1);
    draw();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(bar.city_entry(n)->is_drawn(), n == 1) << "only city 1 is listed: " << n;
}

TEST_F(TopBarTest, SwitchingRefusedWhileTheChefAssignmentPanelShows) {
    const int a = add_firm(1, player), b = add_firm(1, player);
    show_inside(a);
    ASSERT_EQ(press(rx() + 100, 10), 1);
    ASSERT_EQ(bar.restaurant_list_open, 1);
    chef_assignment_panel.Panel::show();
    EXPECT_FALSE(bar.can_switch());
    EXPECT_EQ(click(rx() + 100, 34), 0) << "the pick is not taken";
    EXPECT_EQ(shown(), firm(a));
    EXPECT_EQ(bar.select_next_restaurant(), 0);
    EXPECT_EQ(bar.select_previous_restaurant(), 0);
    EXPECT_EQ(shown(), firm(a));

    chef_assignment_panel.Panel::hide();
    EXPECT_EQ(click(rx() + 100, 34), 1);
    EXPECT_EQ(shown(), firm(b));
    EXPECT_EQ(city_view.city_mode, 1) << "entered on its first storey";
    EXPECT_EQ(bar.restaurant_list_open, 0);
}

TEST_F(TopBarTest, HeldNextArrowStepsThroughThePlayersRestaurants) {
    // City 1: rival, mine, rival; city 2: rival only; city 3: mine, rival, mine.
    add_firm(1, rival);
    const int a = add_firm(1, player);
    add_firm(1, rival);
    add_firm(2, rival);
    add_firm(3, rival);
    const int b = firm(add_firm(3, player))->id;
    add_firm(3, rival);
    const int c = add_firm(3, player);
    // From the overview, the first step goes to the shown city's first.
    show_city(1);
    draw();
    const int16_t x = int16_t(rx() + 205), y = 8;
    screen_input::left_press(x, y);
    mouse.left_held = mouse.held[0] = 1;
    bar.detect();
    const std::vector<int> expected = {a, b, c, a, b};
    std::vector<int> steps;
    for (size_t i = 0; i < expected.size(); ++i) {
        fake_ms += i == 0 ? 500 : 100;
        draw();
        mouse.event_type = int32_t(InputEventType::KeyRelease);  // no new event, the button held
        mouse.is_mouse_event = 0;
        mouse.x = x;
        mouse.y = y;
        EXPECT_EQ(bar.detect(), 1) << "repeat " << i;
        steps.push_back(shown() ? shown()->id : 0);
    }
    mouse.left_held = mouse.held[0] = 0;
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(city_view.city_mode, 1);
}

TEST_F(TopBarTest, PreviousStepRunsBackwardsAndNoneLeftClearsTheShownPlace) {
    const int a = add_firm(1, player);
    add_firm(2, rival);
    const int b = add_firm(2, player);
    show_inside(a);
    draw();
    EXPECT_EQ(bar.select_previous_restaurant(), 1);
    EXPECT_EQ(shown(), firm(b)) << "wrapped to the last city's last";
    draw();
    EXPECT_EQ(bar.select_previous_restaurant(), 1);
    EXPECT_EQ(shown(), firm(a));

    show_city(0);
    firm_array.clear();
    occupier_array.deinit();
    add_firm(1, rival);
    show_city(1);
    draw();
    EXPECT_EQ(bar.select_next_restaurant(), 0);
    EXPECT_EQ(bar.shown_city, 0);
    EXPECT_EQ(bar.shown_restaurant, 0);
}

TEST_F(TopBarTest, APressInTheOpenCityListHittingNoEntryIsNotTaken) {
    for (int c = 1; c <= 3; ++c) add_firm(c, player);
    show_city(1);
    ASSERT_EQ(press(cx() + 50, 10), 1);
    ASSERT_EQ(bar.city_list_open, 1);
    // Right of the 116-pixel entries, inside the list's press area.
    EXPECT_EQ(press(cx() + 130, 30), 0);
    EXPECT_EQ(bar.city_list_open, 1);
    EXPECT_EQ(city_view.city_id, 1);
    // Outside: the list closes.
    EXPECT_EQ(press(cx() + 60, 300), 1);
    EXPECT_EQ(bar.city_list_open, 0);
    // A pick goes to that city.
    press(cx() + 50, 10);
    EXPECT_EQ(click(cx() + 60, 34), 1);
    EXPECT_EQ(city_view.city_id, 2);
    EXPECT_EQ(bar.city_list_open, 0);
}

// The last event's type stays after its frame: a frame without a mouse
// event does not close the open list.
TEST_F(TopBarTest, AnOldPressClosesNoList) {
    add_firm(1, player);
    add_firm(2, player);
    show_city(1);
    ASSERT_EQ(press(rx() + 100, 10), 1);
    draw();
    mouse.x = 400;
    mouse.y = 400;
    mouse.event_type = int32_t(InputEventType::LeftPress);
    mouse.is_mouse_event = 0;
    EXPECT_EQ(bar.detect(), 0);
    EXPECT_EQ(bar.restaurant_list_open, 1);
}

TEST_F(TopBarTest, LevelUpRaisesEveryLevelThePointsPayFor) {
    const int a = add_firm(1, player);
    Firm* f = firm(a);
    f->block().set<int16_t>(FirmBlock::satisfaction_points, 100 + 200 + 50);
    show_inside(a);
    draw();
    EXPECT_EQ(f->get_satisfaction_level(), 2);
    EXPECT_EQ(f->get_satisfaction_points(), 50);
    EXPECT_EQ(bar.level_up_open, 1);
    EXPECT_EQ(bar.level_up_ok_button.is_visible(), 1);
    EXPECT_EQ(music.events, std::vector<int>{TopBar::level_up_music}) << "played once";
    EXPECT_NE(rec.find_text(txt_basic.basic_topbar_1(200, 200)), nullptr)
        << "the level just left's points as both numbers";

    // The box takes a press beside OK, and one outside it gives nothing.
    for (uint8_t layer : {1, 2, 4}) bar.draw_satisfaction_box(layer);
    screen_input::left_press(300, 250);
    EXPECT_EQ(bar.detect_satisfaction_box(), 1);
    screen_input::left_press(20, 20);
    EXPECT_EQ(bar.detect_satisfaction_box(), 0);
    EXPECT_EQ(bar.level_up_open, 1) << "only OK closes it";

    const Button& ok = bar.level_up_ok_button;
    draw();
    for (uint8_t layer : {1, 2, 4}) bar.draw_satisfaction_box(layer);
    screen_input::left_press(int16_t(ok.x1 + 5), int16_t(ok.y1 + 5));
    bar.detect_satisfaction_box();
    for (uint8_t layer : {1, 2, 4}) bar.draw_satisfaction_box(layer);
    mouse.event_type = int32_t(InputEventType::LeftRelease);
    mouse.tracks[0] = {ok.x1 + 5, ok.y1 + 5, ok.x1 + 5, ok.y1 + 5, 1, 4990, 5000};
    EXPECT_EQ(bar.detect_satisfaction_box(), 1);
    EXPECT_EQ(bar.level_up_open, 0);
    draw();
    EXPECT_NE(rec.find_text(txt_basic.basic_topbar_1(50, 300)), nullptr) << "the points and the next level's";
    EXPECT_EQ(music.events.size(), 1u);
}

TEST_F(TopBarTest, NoLevelUpAtTheTopLevelHiddenOrInAnEarlyScenario) {
    const struct {
        const char* what;
        int16_t level;
        bool hidden;
        int scenario;
        int16_t level_after;
        bool widget;
    } cases[] = {
        {"the maximum level", 10, false, 0, 10, true},
        {"the bar hidden", 0, true, 0, 0, false},
        {"a scenario before the escape offer", 0, false, 2, 0, false},
        {"the escape offer's scenario", 0, false, 3, 1, true},
    };
    offer_escape_id = 3;
    for (const auto& c : cases) {
        const int a = add_firm(1, player);
        Firm* f = firm(a);
        f->set_satisfaction_level(c.level);
        f->block().set<int16_t>(FirmBlock::satisfaction_points, 150);
        game.scenario = c.scenario;
        if (c.hidden) bar.hide();
        show_inside(a);
        draw();
        EXPECT_EQ(f->get_satisfaction_level(), c.level_after) << c.what;
        EXPECT_EQ(rec.count("CUSTSAT"), c.widget ? 1 : 0) << c.what;
        if (c.level == 10) {
            EXPECT_NE(rec.find_text(txt_basic.basic_topbar_5()), nullptr) << c.what;
        }
        bar.show();
        bar.close_lists_and_box();
        music.events.clear();
        show_city(0);
        firm_array.clear();
        occupier_array.deinit();
    }
    game.scenario = 0;
}

TEST_F(TopBarTest, AnOpenBoxClosesWhenNoRestaurantIsShown) {
    const int a = add_firm(1, player);
    firm(a)->block().set<int16_t>(FirmBlock::satisfaction_points, 120);
    show_inside(a);
    draw();
    ASSERT_EQ(bar.level_up_open, 1);
    show_city(1);
    rec.clear();
    bar.draw_satisfaction_box(1);
    EXPECT_EQ(bar.level_up_open, 0);
    EXPECT_EQ(rec.find("nine:top"), nullptr);
}

// The painter over recorded draws: the thumb's pieces for thumbs of 17, 18
// and 40 pixels at both ends of a bar from 24 to 164.
struct Drawn {
    std::string name;
    int y, y2;
};
std::vector<Drawn> drawn;
void record(int16_t, int16_t y, const char* name, const ImageSet*, int16_t, int16_t y2) {
    drawn.push_back({name, y, y2});
}

TEST(ListBarLook, ThumbPiecesNearBothEnds) {
    const struct {
        int start, end;
        std::vector<Drawn> thumb;
    } cases[] = {
        {24, 41, {{"sbvtop_u", 24, -1}, {"sbvbot_u", 33, -1}}},      // 17: short, kept 9 inside the top
        {147, 164, {{"sbvtop_u", 146, -1}, {"sbvbot_u", 155, -1}}},  // 17 at the bottom
        {24, 42, {{"sbvtop_u", 23, -1}, {"sbvcen_u", 32, 36}, {"sbvbot_u", 37, -1}}},  // 18: whole
        {146, 164, {{"sbvtop_u", 145, -1}, {"sbvcen_u", 154, 158}, {"sbvbot_u", 159, -1}}},
        {24, 64, {{"sbvtop_u", 23, -1}, {"sbvcen_u", 32, 58}, {"sbvbot_u", 59, -1}}},  // 40
        {124, 164, {{"sbvtop_u", 123, -1}, {"sbvcen_u", 132, 158}, {"sbvbot_u", 159, -1}}},
    };
    for (const auto& c : cases) {
        drawn.clear();
        list_bar_look::paint_thumb(594, 24, 603, 164, c.start, c.end, "u", nullptr, record);
        ASSERT_EQ(drawn.size(), c.thumb.size()) << c.start << "-" << c.end;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].name, c.thumb[i].name) << c.start << "-" << c.end;
            EXPECT_EQ(drawn[i].y, c.thumb[i].y) << c.start << "-" << c.end << " " << drawn[i].name;
            EXPECT_EQ(drawn[i].y2, c.thumb[i].y2) << c.start << "-" << c.end << " " << drawn[i].name;
        }
    }
}

}  // namespace
