// The restaurant panel on a small world: the rows it lists (the player's
// restaurants only, a header per city that has one), collapsing and
// expanding, the 30 entries a city holds, the shown names, the steps, the
// graph's month range and line, the stars and the lists released when a
// restaurant opens or closes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SidePanelWorld.h"
#include "city/City.h"
#include "firm/Firm.h"
#include "screens/ingame/RestPane.h"
#include "screens/ingame/TopBar.h"

namespace {

class RestPaneTest : public side_panels::SidePanelWorld {
  protected:
    void SetUp() override {
        SidePanelWorld::SetUp();
        ASSERT_EQ(panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void open_list() {
        panel.page = RestPane::page_list;
        panel.refresh();
        panel.show();
    }
    RestPane& panel = restaurant_panel;
};

TEST(RestPaneNames, SixteenCharactersWholeLongerCutToTwelveAndStops) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Chez Armand", "Chez Armand"},
        {"Sixteen chars ok", "Sixteen chars ok"},
        {"Seventeen chars!!", "Seventeen ch..."},
        {"A much longer restaurant name", "A much longe..."},
    };
    for (const auto& c : cases) {
        char out[32];
        RestPane::shown_name(c.name, out, sizeof out);
        EXPECT_STREQ(out, c.shown) << c.name;
    }
    char out[32];
    RestPane::shown_name(nullptr, out, sizeof out);
    EXPECT_STREQ(out, "") << "a restaurant without a name";
}

TEST(RestPaneGraph, TheCompletedMonthsOfTheCurrentYear) {
    const struct {
        int month, year, start_month, start_year, first;
    } cases[] = {
        {5, 2002, 1, 2002, 115},                            // the start year: from the start month
        {5, 2002, 3, 2002, 117},  {3, 2002, 3, 2002, 119},  // the start month itself: nothing completed
        {5, 2003, 1, 2002, 115},                            // a later year: from January
        {1, 2003, 1, 2002, 119},                            // January of a later year: first above last
        {12, 2004, 6, 2002, 108},
    };
    for (const auto& c : cases) {
        int first = 0, last = 0;
        RestPane::graph_range(c.month, c.year, c.start_month, c.start_year, &first, &last);
        EXPECT_EQ(first, c.first) << c.month << "/" << c.year;
        EXPECT_EQ(last, 118);
    }
}

TEST(RestPaneStars, RightAlignedToThePanelsStarColumn) {
    int16_t xs[6];
    ASSERT_EQ(RestPane::star_positions(3, false, xs), 3);
    EXPECT_EQ(xs[0], 180);
    EXPECT_EQ(xs[1], 166);
    EXPECT_EQ(xs[2], 152);
    ASSERT_EQ(RestPane::star_positions(3, true, xs), 4) << "three whole stars and the half one";
    EXPECT_EQ(xs[0], 166);
    EXPECT_EQ(xs[2], 138);
    EXPECT_EQ(xs[3], 180) << "the half star takes the right-most place";
    EXPECT_EQ(RestPane::star_positions(0, false, xs), 0);
    EXPECT_EQ(RestPane::star_positions(9, false, xs), 5) << "never more than five";
}

TEST_F(RestPaneTest, TheFiveStarParameterSetsEveryRestaurantsStars) {
    Firm* f = firm(add_firm(1, player));
    f->set_rating(100);
    Firm::rating_constants.five_star = 3;
    bool half = false;
    EXPECT_EQ(TopBar::star_count(*f, &half), 3);
    f->set_rating(0);
    EXPECT_EQ(TopBar::star_count(*f, &half), 3);
    Firm::rating_constants.five_star = -1;
    EXPECT_EQ(TopBar::star_count(*f, &half), 0) << "without the parameter the rating counts";
}

TEST_F(RestPaneTest, ListsOnlyThePlayersRestaurantsUnderTheirCitysHeader) {
    const int a = add_firm(1, player);
    add_firm(1, rival);
    const int b = add_firm(1, player);
    add_firm(2, rival);  // a city of rivals only
    add_firm(3, player);
    open_list();
    ASSERT_TRUE(panel.lists_built());
    const RestPane::CityRecord* c1 = panel.city_record(1);
    ASSERT_EQ(c1->listed_count, 2) << "the rival's restaurant has no row";
    EXPECT_EQ(city_array.get(1)->get_firm(c1->listed[0] + 1)->id, a);
    EXPECT_EQ(city_array.get(1)->get_firm(c1->listed[1] + 1)->id, b);
    EXPECT_EQ(c1->header_row, 0);
    EXPECT_EQ(panel.city_record(2)->listed_count, 0) << "no header for a city of rivals only";
    EXPECT_EQ(panel.city_record(3)->header_row, 3) << "after city 1's header and two rows";
    EXPECT_EQ(panel.get_row_count(), 5);
}

TEST_F(RestPaneTest, CollapsingShiftsTheLaterRowsAndShortensTheScrollRange) {
    for (int i = 0; i < 28; ++i) add_firm(1, player);
    for (int i = 0; i < 3; ++i) add_firm(2, player);
    open_list();
    ASSERT_EQ(panel.get_visible_rows(), 28) << "800 x 600";
    EXPECT_EQ(panel.get_row_count(), 1 + 28 + 1 + 3);
    EXPECT_EQ(panel.scroll_bar.get_max(), 33 - 28 + 1);
    EXPECT_EQ(panel.city_record(2)->header_row, 29);

    // City 1's header is row 0: its collapse button at (139, 84).
    EXPECT_EQ(click(panel, 141, 86), 1);
    EXPECT_EQ(panel.city_record(1)->expanded, 0);
    EXPECT_EQ(panel.city_record(2)->header_row, 1) << "city 2 moves up by city 1's 28 rows";
    EXPECT_EQ(panel.get_row_count(), 5);
    EXPECT_EQ(panel.scroll_bar.get_max(), 0) << "everything fits: no range";

    EXPECT_EQ(click(panel, 141, 86), 1) << "the expand button in the same place";
    EXPECT_EQ(panel.city_record(1)->expanded, 1);
    EXPECT_EQ(panel.city_record(2)->header_row, 29);
    EXPECT_EQ(panel.get_row_count(), 33);
    EXPECT_EQ(panel.scroll_bar.get_max(), 6);
}

TEST_F(RestPaneTest, ACityHoldsThirtyEntriesAndListsNoMore) {
    for (int i = 0; i < 33; ++i) add_firm(1, player);
    open_list();
    EXPECT_EQ(panel.city_record(1)->listed_count, RestPane::max_entries);
    EXPECT_EQ(panel.get_row_count(), 31);
    draw(panel);  // every row moved and drawn without going past the records
}

TEST_F(RestPaneTest, BackAndNextOnlyWithMoreThanOneRestaurantAndNoLesson) {
    add_firm(1, player);
    EXPECT_FALSE(panel.steps_shown()) << "one restaurant in all cities";
    add_firm(2, rival);
    EXPECT_TRUE(panel.steps_shown()) << "restaurants of every company count";
    tutorial.lesson = 3;
    EXPECT_FALSE(panel.steps_shown()) << "not while a lesson runs";
    tutorial.lesson = 0;
}

TEST_F(RestPaneTest, AHistoryOfZeroesMakesNoLine) {
    Firm* f = firm(add_firm(1, player));
    int values[120], max = 1, min = -1;
    EXPECT_FALSE(RestPane::graph_series(*f, true, values, &max, &min));
    EXPECT_EQ(max, 0);
    EXPECT_EQ(min, 0);
    f->money().add_expense(1, 250.0f);
    EXPECT_TRUE(RestPane::graph_series(*f, true, values, &max, &min));
    EXPECT_EQ(values[119], -250) << "this month's profit is the last value";
    EXPECT_EQ(min, -250);
    EXPECT_EQ(max, 0);
    EXPECT_FALSE(RestPane::graph_series(*f, false, values, &max, &min)) << "no revenue yet";
}

TEST_F(RestPaneTest, ARestaurantOpenedOrClosedReleasesTheListsUntilTheNextRefresh) {
    add_firm(1, player);
    open_list();
    ASSERT_TRUE(panel.lists_built());
    panel.process();
    EXPECT_TRUE(panel.lists_built()) << "nothing changed";
    add_firm(1, player);
    panel.process();
    EXPECT_FALSE(panel.lists_built());
    draw(panel);  // drawing without lists shows no rows and touches no button
    panel.refresh();
    ASSERT_TRUE(panel.lists_built());
    EXPECT_EQ(panel.city_record(1)->listed_count, 2) << "the rows come back complete";
}

TEST_F(RestPaneTest, TheDetailFollowsTheViewsRestaurantAndTheSwitchGoesBackToTheList) {
    add_firm(1, player);
    const int second = add_firm(1, player);
    panel.page = RestPane::page_detail;
    panel.page_widget_enabled = 1;
    panel.city_id = 1;
    panel.firm_index = 1;
    panel.refresh();
    panel.show();
    city_view.enter_firm_floor(int16_t(second), 1);
    panel.process();
    EXPECT_EQ(panel.firm_index, 2) << "the view's restaurant is shown";
    panel.firm_index = 7;
    EXPECT_EQ(panel.shown_firm(), city_array.get(1)->get_firm(1))
        << "an index past the count starts again at 1";
    EXPECT_EQ(click(panel, 175, 55), 1) << "the switch button";
    EXPECT_EQ(panel.page, RestPane::page_list);
}

}  // namespace
