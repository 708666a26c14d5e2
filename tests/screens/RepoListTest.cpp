// The list page on the kit's game: the tab rule by scenario, the textures'
// release, the ranking's entries, ranges, columns, sorting, city filter and
// chooser, the supplier rows, the star chefs and the popular dishes with
// their awards, and a stale ranking entry.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmBlock.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/PopRank.h"
#include "game/characters/CookContNameRes.h"
#include "game/characters/StaffRes.h"
#include "game/world/SupplRes.h"
#include "platform/gfx/Device.h"
#include "screens/report/Report.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "writers/RepoListImages.h"

namespace {

class RepoListTest : public screens_gl::KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        txt_basic.load("RESOURCE\\T_BASIC.TXR");
        txt_help.load("RESOURCE\\T_HELP.TXR");
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        screen_input::reset_input();
        game.scenario = 0;
        sys.now = 50000;
        saved_five_star = Firm::rating_constants.five_star;
        pop_rank.init();
        if (group_array.size() < 1) group_array.add_group(1, "Player");
        rival = int16_t(group_array.add_group(3, "Rival"));
        cities[0] = city_array.add_city(64, 64, 0);
        cities[1] = city_array.add_city(64, 64, 0);
        cities[2] = city_array.add_city(64, 64, 0);
        report_panel.page = Report::list_page;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        report_panel.hide();
        Firm::rating_constants.five_star = saved_five_star;
        pop_rank.deinit();
        unit_array.clear();
        recipe_array.delete_all();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        txt_basic.deinit();
        txt_help.deinit();
        screen_input::reset_input();
        game.scenario = 0;
        KitGameGlTest::TearDown();
    }
    // A restaurant of the company in city c (0..2).
    Firm* add_firm(int c, const char* name, int16_t company = 1) {
        const int n = placed[c]++;
        const int16_t id = occupier_array.add_firm(cities[c], int16_t(4 * (n % 15)), int16_t(4 * (n / 15)), 0,
                                                   0, 1, 1, company, 1, 0, 0, name, 0, 0, 0);
        Occupier* o = occupier_array.get(id);
        return o ? o->as_firm() : nullptr;
    }
    RepoList& page() { return report_list_panel; }
    // The frame shown on the list page, whatever the scenario (from its
    // start the frame gives the goals page below scenario 4).
    void open() {
        const auto scenario = game.scenario;
        game.scenario = 5;
        report_panel.page = Report::list_page;
        report_panel.prepare();
        report_panel.show();
        game.scenario = scenario;
        ASSERT_TRUE(page().is_shown());
        step();
    }
    void step() {
        report_panel.process();
        page().process();
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.on_draw(layer);
            page().on_draw(layer);
        }
        for (uint8_t layer : {1, 2, 4}) page().draw_top(layer);
        view_2d.reset_quads();
    }
    static int x0() { return Report::origin_x(); }
    static int y0() { return Report::origin_y(); }
    // A left click (press, then release) at the page's (x, y).
    int click(int x, int y) {
        screen_input::left_press(int16_t(x0() + x), int16_t(y0() + y));
        int taken = page().on_detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = mouse.tracks[0].press_x;
        mouse.tracks[0].release_y = mouse.tracks[0].press_y;
        mouse.tracks[0].release_time = 5000;
        taken |= page().on_detect(0);
        screen_input::reset_input();
        return taken;
    }
    int click_button(const Button& b) { return click(b.x1 - x0() + 2, b.y1 - y0() + 2); }
    std::vector<std::string> shown_names() {
        std::vector<std::string> out;
        for (int n = 1; n <= int(page().ranking.size()); ++n)
            if (page().is_entry_shown(n)) out.push_back(page().entry_firm(n)->get_name());
        return out;
    }

    int16_t rival = 0;
    int16_t cities[3] = {};
    int placed[3] = {};
    float saved_five_star = -1;
};

TEST_F(RepoListTest, TheChefAndFoodTabsFollowTheScenario) {
    const struct {
        int scenario;
        bool shown, enabled;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true}, {7, true, true}};
    for (const auto& c : cases) {
        game.scenario = c.scenario;
        page().sub_page = RepoList::ranking_page;
        open();
        for (int t = RepoList::chef_page; t <= RepoList::food_page; ++t) {
            EXPECT_EQ(page().tab_buttons[t].is_visible() != 0, c.shown) << c.scenario;
            EXPECT_EQ(page().tab_buttons[t].enabled != 0, c.enabled) << c.scenario;
        }
        click(288, 30);
        EXPECT_EQ(page().sub_page, c.enabled ? RepoList::chef_page : RepoList::ranking_page) << c.scenario;
        EXPECT_TRUE(click(240, 30)) << "the suppliers tab always works";
        EXPECT_EQ(page().sub_page, RepoList::supplier_page);
        report_panel.hide();
    }
}

TEST_F(RepoListTest, TexturesGoBackOnlyMoreThan10SecondsAfterAHide) {
    game.scenario = 5;
    open();
    ASSERT_NE(page().textures[0], nullptr);
    report_panel.hide();
    const uint32_t hidden_at = sys.now;
    sys.now = hidden_at + 10000;
    page().process();
    EXPECT_NE(page().textures[0], nullptr) << "10000 ms";
    sys.now = hidden_at + 10001;
    page().process();
    EXPECT_EQ(page().textures[0], nullptr) << "10001 ms";
    EXPECT_EQ(page().textures[1], nullptr);
    open();
    EXPECT_NE(page().textures[0], nullptr) << "taken again by the next prepare";
}

TEST_F(RepoListTest, RowRangesForNoneThirteenAndFourteenRestaurants) {
    game.scenario = 5;
    open();
    EXPECT_TRUE(page().ranking.empty());
    EXPECT_EQ(page().ranking_bar.get_max(), 1) << "no restaurant";
    for (int n = 0; n < 13; ++n) add_firm(0, "R");
    add_firm(1, "Theirs", rival);
    open();
    EXPECT_EQ(page().ranking.size(), 13u) << "a computer company's restaurant is no entry";
    EXPECT_EQ(page().ranking_bar.get_max(), 1) << "13 rows";
    add_firm(1, "R");
    open();
    EXPECT_EQ(page().ranking_bar.get_max(), 2) << "14 rows";
    EXPECT_EQ(page().ranking_bar.get_last_position(), 1);
}

TEST_F(RepoListTest, ARestaurantOpenedWhileShownIsListedNextFrameUnsortedAtTheTop) {
    game.scenario = 5;
    add_firm(0, "Bravo");
    add_firm(0, "Alpha");
    open();
    ASSERT_TRUE(page().sort_by_button(1));
    EXPECT_EQ(shown_names(), (std::vector<std::string>{"Alpha", "Bravo"}));
    add_firm(1, "Charlie");
    step();
    EXPECT_EQ(shown_names(), (std::vector<std::string>{"Bravo", "Alpha", "Charlie"})) << "city by city again";
    EXPECT_EQ(page().ranking_bar.get_position(), 0);
}

TEST_F(RepoListTest, SortingFlipsDirectionAtEveryClickAndAnEmptyColumnSortsNothing) {
    game.scenario = 5;
    Firm* a = add_firm(0, "Bravo");
    Firm* b = add_firm(0, "alpha");
    Firm* c = add_firm(0, "Alpha");
    a->set_seat_count(10);
    b->set_seat_count(30);
    c->set_seat_count(20);
    open();
    EXPECT_TRUE(click_button(page().sort_buttons[0]));
    EXPECT_EQ(shown_names(), (std::vector<std::string>{"Alpha", "Bravo", "alpha"})) << "byte order, A to Z";
    EXPECT_TRUE(click_button(page().sort_buttons[0]));
    EXPECT_EQ(shown_names(), (std::vector<std::string>{"alpha", "Bravo", "Alpha"}));
    // Only kind 11 (seats) and kind 14 chosen: the third column is empty.
    for (int k = 1; k <= RepoList::column_kinds; ++k)
        k == 11 || k == 14 ? page().check_boxes[k - 1].set_down() : page().check_boxes[k - 1].set_up();
    page().build_column_list();
    EXPECT_EQ(page().chosen_count, 2);
    EXPECT_EQ(page().column_bar.get_max(), 1);
    EXPECT_TRUE(page().sort_by_button(2));
    EXPECT_EQ(shown_names(), (std::vector<std::string>{"alpha", "Alpha", "Bravo"})) << "the most seats first";
    EXPECT_FALSE(page().sort_by_button(4)) << "an empty column";
    EXPECT_EQ(page().sort_column, 11);
    for (Button& box : page().check_boxes) box.set_up();
    page().build_column_list();
    EXPECT_EQ(page().chosen_count, 0);
    EXPECT_FALSE(page().sort_by_button(2)) << "only the name column";
}

TEST_F(RepoListTest, PreviousAndNextCityWrapThroughAllCities) {
    game.scenario = 5;
    add_firm(0, "A");
    add_firm(1, "B");
    add_firm(2, "C");
    open();
    ASSERT_EQ(page().city_entries.size(), 4u) << "all cities and three cities";
    EXPECT_TRUE(click_button(page().previous_city_button));
    EXPECT_EQ(page().city_filter, cities[2]) << "from all cities to the last";
    EXPECT_EQ(shown_names(), std::vector<std::string>{"C"});
    EXPECT_TRUE(click_button(page().next_city_button));
    EXPECT_EQ(page().city_filter, 0) << "from the last back to all cities";
    EXPECT_EQ(shown_names().size(), 3u);
    EXPECT_TRUE(click_button(page().next_city_button));
    EXPECT_EQ(page().city_filter, cities[0]);
    // The drop-down leaves out the current choice.
    EXPECT_TRUE(click(450, 110));
    ASSERT_TRUE(page().city_list_open);
    step();
    const RepoList::CityEntry& first = *page().city_entries[0];
    EXPECT_TRUE(first.shown);
    EXPECT_FALSE(page().city_entries[1]->shown) << "the current city";
    EXPECT_TRUE(click_button(page().city_entries[2]->button));
    EXPECT_FALSE(page().city_list_open);
    EXPECT_EQ(page().city_filter, cities[1]);
    EXPECT_EQ(shown_names(), std::vector<std::string>{"B"});
}

TEST_F(RepoListTest, FiveStarStandsForEveryRestaurantsStarsKeepingTheHalf) {
    Firm* f = add_firm(0, "A");
    f->set_rating(75);  // 3.5 stars
    float value = 0;
    bool half = false;
    int type = 0;
    Firm::rating_constants.five_star = -1;
    ASSERT_TRUE(RepoList::cell_icons(3, *f, &value, &half, &type));
    EXPECT_FLOAT_EQ(value, 3.5f);
    EXPECT_TRUE(half);
    EXPECT_EQ(type, 1);
    Firm::rating_constants.five_star = 4;
    ASSERT_TRUE(RepoList::cell_icons(3, *f, &value, &half, &type));
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_TRUE(half) << "the half flag the rating gave";
    EXPECT_DOUBLE_EQ(RepoList::sort_value(3, *f), 75) << "sorting reads the stored rating";
    ASSERT_TRUE(RepoList::cell_icons(7, *f, &value, &half, &type));
    EXPECT_EQ(type, 2);
    char text[64];
    EXPECT_FALSE(RepoList::cell_text(3, *f, text, sizeof text)) << "an icon kind";
    f->set_seat_count(44);
    ASSERT_TRUE(RepoList::cell_text(11, *f, text, sizeof text));
    EXPECT_STREQ(text, "44");
    f->set_ca_rating(37);
    ASSERT_TRUE(RepoList::cell_text(13, *f, text, sizeof text));
    EXPECT_STREQ(text, "37%");
    EXPECT_EQ(RepoList::get_column_title(27, 1), nullptr);
    EXPECT_STREQ(RepoList::get_column_title(11, 2), txt_basic.basic_report_121(2));
}

TEST_F(RepoListTest, TheChooserShowsItsWindowOfRowsAndBlocksTheRankingButNotTheTabs) {
    game.scenario = 5;
    add_firm(0, "A");
    add_firm(1, "B");
    open();
    EXPECT_TRUE(click_button(page().chooser_open_button));
    ASSERT_TRUE(page().chooser_open);
    step();
    auto enabled_kinds = [&] {
        std::vector<int> out;
        for (int k = 1; k <= RepoList::column_kinds; ++k)
            if (page().check_boxes[k - 1].enabled) out.push_back(k);
        return out;
    };
    std::vector<int> expected;
    for (int k = 1; k <= 16; ++k) expected.push_back(k);
    EXPECT_EQ(enabled_kinds(), expected) << "position 0: kinds 1..15, the heading, kind 16";
    page().chooser_bar.set_position(10);
    step();
    expected.clear();
    for (int k = 11; k <= 26; ++k) expected.push_back(k);
    EXPECT_EQ(enabled_kinds(), expected) << "position 10: kinds 11..15, the heading, 16..26";
    EXPECT_EQ(page().chooser_bar.get_last_position(), 10);

    // Unticking kind 20 removes it at once and resets the column bar.
    page().column_bar.set_position(3);
    EXPECT_TRUE(click_button(page().check_boxes[19]));
    EXPECT_EQ(page().chosen_count, 25);
    EXPECT_EQ(page().column_bar.get_position(), 0);
    EXPECT_EQ(page().chosen[20], 21);
    EXPECT_TRUE(click_button(page().check_boxes[19]));
    EXPECT_EQ(page().chosen[20], 20) << "back in kind order";

    // The ranking takes nothing while the chooser is open.
    EXPECT_FALSE(click_button(page().next_city_button)) << "the open chooser's answer";
    EXPECT_EQ(page().city_filter, 0);
    EXPECT_FALSE(page().city_list_open);
    click(450, 110);
    EXPECT_FALSE(page().city_list_open) << "no city box under the chooser";
    // A tab does, and the chooser closes in the next frame.
    EXPECT_TRUE(click(240, 30));
    EXPECT_EQ(page().sub_page, RepoList::supplier_page);
    step();
    EXPECT_FALSE(page().chooser_open);
    EXPECT_FALSE(page().chooser_open_button.is_down());
}

TEST_F(RepoListTest, SupplierRowsLeaveOutHiddenSuppliersAndCountAgainAfterAnAddition) {
    game.scenario = 5;
    Group* g = group_array.get(1);
    ASSERT_GE(supplier_res.count(), 2);
    Supplier* shown = supplier_res.get_supplier(1);
    Supplier* hidden = supplier_res.get_supplier(2);
    const uint8_t was_hidden[2] = {shown->hidden, hidden->hidden};
    shown->hidden = 0;
    hidden->hidden = 1;
    ASSERT_GE(shown->item_count, 1);
    open();
    EXPECT_EQ(page().supplier_row_count, 0) << "no supplier";
    EXPECT_EQ(page().supplier_bar.get_max(), 1);
    g->add_supplier(2);
    report_panel.hide();
    open();
    EXPECT_EQ(page().supplier_row_count, 0) << "only a hidden one";
    // Suppliers added until 16 rows or more.
    int16_t rows = 0;
    while (rows < 16) {
        g->add_supplier(1);
        rows = int16_t(rows + shown->item_count);
    }
    step();
    EXPECT_FALSE(page().supplier_count_valid) << "seen stale in a frame";
    report_panel.hide();
    open();
    EXPECT_EQ(page().supplier_row_count, rows);
    EXPECT_EQ(page().supplier_bar.get_max(), rows - 14);
    EXPECT_EQ(page().supplier_bar.get_last_position(), rows - 15);
    page().supplier_bar.set_position(1);
    report_panel.hide();
    open();
    EXPECT_EQ(page().supplier_bar.get_position(), 1) << "nothing changed: the list keeps its place";
    const Supplier* s = nullptr;
    const SupplierItem* item = nullptr;
    EXPECT_TRUE(page().find_supplier_row(rows, &s, &item));
    EXPECT_EQ(s, shown);
    EXPECT_FALSE(page().find_supplier_row(rows + 1, &s, &item));
    page().sub_page = RepoList::supplier_page;
    step();
    shown->hidden = was_hidden[0];
    hidden->hidden = was_hidden[1];
}

TEST_F(RepoListTest, StarChefsAreCappedAt30AndASelectedChefsTitlesScroll) {
    game.scenario = 5;
    const int mario = pop_rank.get_chef_count() >= 1 ? pop_rank.get_chef_entry(1) : 0;
    ASSERT_GT(mario, 0) << "the kit's ranked chef";
    PopRank::State many;
    many.chefs.assign(31, int16_t(mario));
    pop_rank.set_state(many);
    page().sub_page = RepoList::chef_page;
    open();
    EXPECT_EQ(page().chef_buttons.size(), 30u);
    EXPECT_EQ(page().left_bar.get_last_position(), 27);

    PopRank::State two;
    two.chefs.assign(2, int16_t(mario));
    pop_rank.set_state(two);
    page().build_chef_list();
    EXPECT_EQ(page().left_bar.get_max(), 0) << "one or two chefs";
    step();
    EXPECT_TRUE(page().chef_buttons[1]->enabled) << "both without scrolling";

    // Not hired: selectable, but no titles.
    EXPECT_TRUE(click_button(*page().chef_buttons[0]));
    EXPECT_EQ(page().selected_chef, 1);
    step();
    EXPECT_EQ(page().right_bar.get_max(), 0);

    const int id = unit_array.add_unit(Unit::type_chef);
    unit_array.get(id)->setup_from_record(mario, 0);
    UnitChef* chef = unit_array.get(id)->as_chef();
    ASSERT_EQ(pop_rank.get_chef(1), chef);
    for (int t = 1; t <= 10; ++t) chef->add_title(("Title " + std::to_string(t)).c_str());
    step();
    EXPECT_EQ(page().right_bar.get_max(), 8);
    EXPECT_EQ(page().right_bar.get_last_position(), 7) << "10 titles, three at a time";
    EXPECT_TRUE(click_button(*page().chef_buttons[1]));
    EXPECT_EQ(page().selected_chef, 2);
    EXPECT_FALSE(page().chef_buttons[0]->is_down());
}

TEST_F(RepoListTest, AnAwardsClassComesFromTheFirstContestNameInItsText) {
    ASSERT_GE(cook_cont_name_res.count(), 1);
    const CookContNameRecord* c = cook_cont_name_res.get(1);
    const std::string won = std::string("Winner of the ") + c->name + " 2003";
    EXPECT_EQ(RepoList::award_class(won.c_str()), c->award >= 1 && c->award <= 3 ? c->award : 0);
    EXPECT_EQ(RepoList::award_class("A prize of no contest"), 0);
    EXPECT_EQ(RepoList::award_class(nullptr), 0);
}

TEST_F(RepoListTest, PopularDishesAreCappedAt10AndTheirWinsScrollFourAtATime) {
    game.scenario = 5;
    ASSERT_GE(recipe_res.get_recipe_count(), 1);
    for (int n = 0; n < 11; ++n) {
        const int16_t id = recipe_array.add_recipe(1, 1, 0);
        ASSERT_GT(id, 0);
        recipe_array.get(id)->set_popularity(float(90 - n));
        pop_rank.add_recipe(id);
    }
    page().sub_page = RepoList::food_page;
    open();
    EXPECT_EQ(page().dish_buttons.size(), 10u);
    EXPECT_EQ(page().left_bar.get_max(), 0) << "ten rows never scroll";
    Recipe* top = pop_rank.get_recipe(1);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(click_button(*page().dish_buttons[0]));
    EXPECT_EQ(page().selected_dish, 1);
    step();
    EXPECT_EQ(page().right_bar.get_max(), 0) << "no win";
    for (int w = 1; w <= 10; ++w) top->add_contest_win(("Won " + std::to_string(w)).c_str());
    step();
    EXPECT_EQ(page().right_bar.get_max(), 7);
    EXPECT_EQ(page().right_bar.get_last_position(), 6);
}

TEST_F(RepoListTest, DishNamesOver50CharactersAreCut) {
    const std::string fifty(50, 'x'), fiftyone(51, 'y');
    char out[Recipe::name_size + 4];
    EXPECT_FALSE(Report::cut_name(fifty.c_str(), RepoList::dish_name_keep, out, sizeof out));
    EXPECT_EQ(std::string(out), fifty);
    EXPECT_TRUE(Report::cut_name(fiftyone.c_str(), RepoList::dish_name_keep, out, sizeof out));
    EXPECT_EQ(std::string(out), std::string(50, 'y') + "...");
}

TEST_F(RepoListTest, AStaleEntryIsLeftOutUntilTheNextFrameRebuildsTheList) {
    game.scenario = 5;
    add_firm(0, "Theirs", rival);
    Firm* mine = add_firm(0, "Mine");
    add_firm(1, "Other");
    open();
    ASSERT_EQ(page().ranking.size(), 2u);
    EXPECT_EQ(page().ranking[0].position, 2);
    // The computer company's restaurant goes: "Mine" is now at position 1
    // and the entry at position 2 has passed the end of its city's list.
    City* city = city_array.get(cities[0]);
    ASSERT_NE(city, nullptr);
    occupier_array.remove(city->get_firm(1)->id);
    ASSERT_EQ(city->get_firm_count(), 1);
    EXPECT_EQ(page().entry_firm(1), nullptr) << "stands for no restaurant";
    EXPECT_FALSE(page().is_entry_shown(1));
    page().sort_column = 0;
    EXPECT_GT(page().compare_ranking_entries(page().ranking[0], page().ranking[1]), 0)
        << "stale ones go last";
    page().process();
    ASSERT_EQ(page().ranking.size(), 2u);
    EXPECT_EQ(page().entry_firm(1), mine) << "rebuilt in the next frame";
}

TEST_F(RepoListTest, PixelsOfTheRankingWithThreeColumnsAndTheChooserOverIt) {
    game.scenario = 5;
    Firm::rating_constants.five_star = -1;
    Firm* a = add_firm(0, "Alpha");
    add_firm(0, "Bravo");
    a->set_rating(75);          // 3.5 stars
    const int16_t price = 198;  // halved, 99: 4.5 dollars
    std::memcpy(a->money_bytes() + FirmBlock::price_rating, &price, sizeof price);
    ASSERT_EQ(a->get_price_rating(), 198);
    a->set_seat_count(88);
    for (int k = 1; k <= RepoList::column_kinds; ++k)
        k == 3 || k == 7 || k == 11 ? page().check_boxes[k - 1].set_down()
                                    : page().check_boxes[k - 1].set_up();
    open();
    page().build_column_list();
    ASSERT_EQ(page().chosen_count, 3);
    auto draw = [&] {
        clear_frame();
        page().process();
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.on_draw(layer);
            page().on_draw(layer);
        }
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.draw_dropdown(layer);
            page().draw_top(layer);
        }
        view_2d.render();
    };
    draw();
    draw();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)] & 0xFFFFFF; };
    auto colour = [](const char* name) { return writers::repo_list_colour(name) & 0xFFFFFF; };
    // Row 1 spans y 152..167; its icons stand one pixel higher, from 153.
    const struct {
        const char* what;
        int x, y;
        const char* picture;
    } cases[] = {
        {"the first row's stripe", 180, 160, "rtlstDa"},
        {"the second row's stripe", 180, 176, "rtlstLi"},
        {"an empty row's stripe", 180, 192, "rtlstDa"},
        {"the first star", 216 + 5, 153 + 5, "starall"},
        {"the third star", 246 + 5, 153 + 5, "starall"},
        {"the half star", 261 + 3, 153 + 5, "starhalf"},
        {"no fifth star", 276 + 8, 153 + 5, "rtlstDa"},
        {"the fourth dollar", 344 + 45 + 5, 153 + 5, "dollar"},
        {"the half dollar", 344 + 60 + 3, 153 + 5, "dollarH"},
        {"the name column's sort button", 100, 130, "sort1U"},
        {"the city box", 540, 105, "restName"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), colour(c.picture)) << c.what;
    int ink = 0;
    for (int y = 154; y <= 166; ++y)
        for (int x = 88; x <= 150; ++x) ink += at(x, y) == 0xFFFFFF;
    EXPECT_GT(ink, 10) << "the first restaurant's name";
    int seats = 0;
    for (int y = 154; y <= 166; ++y)
        for (int x = 472; x <= 500; ++x) seats += at(x, y) == 0xFFFFFF;
    EXPECT_GT(seats, 3) << "the seats of the third column";

    page().chooser_open = true;
    page().chooser_open_button.set_down();
    draw();
    px = frame();
    EXPECT_EQ(at(470, 164), colour("rtCusLi")) << "kind 4's row of the chooser over the ranking's first row";
    EXPECT_EQ(at(470, 148), colour("rtCusDa")) << "kind 3's row";
    EXPECT_EQ(at(470, 96 + 16 * 16 + 8), colour("rtCusHe")) << "the group heading at row 16";
    EXPECT_EQ(at(530, 400), colour("rtCusPa4")) << "the chooser's frame";
    EXPECT_EQ(at(495 + 4, 99 + 16 * 3 + 4), colour("check")) << "kind 3 ticked";
    EXPECT_NE(at(495 + 4, 99 + 16 * 4 + 4), colour("check")) << "kind 4 not";
}

// Draws the screens' passes and pass B on a cleared back buffer.
void draw_page_frame() {
    gfx::Device* device = device_manager.get_device();
    device->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    report_list_panel.process();
    for (uint8_t layer : {1, 2, 4}) {
        report_panel.on_draw(layer);
        report_list_panel.on_draw(layer);
    }
    for (uint8_t layer : {1, 2, 4}) report_list_panel.draw_top(layer);
    view_2d.render();
}

TEST_F(RepoListTest, PixelsOfAShortColumnThumbAndOfAPopularityOf50) {
    game.scenario = 5;
    add_firm(0, "Alpha");
    open();
    // A range this long gives a thumb under 18 pixels: its two end caps
    // around its middle, held 9 pixels inside the bar at the start.
    page().column_bar.set_range(0, 400, 0);
    draw_page_frame();
    draw_page_frame();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)] & 0xFFFFFF; };
    auto colour = [](const char* name) { return writers::repo_list_colour(name) & 0xFFFFFF; };
    ASSERT_LT(page().column_bar.get_thumb_end() - page().column_bar.get_thumb_start(), 18);
    EXPECT_EQ(at(80 + 4, 363 + 4), colour("b_lf_up")) << "the left cap from the bar's start";
    EXPECT_EQ(at(89 + 4, 363 + 4), colour("b_rt_up")) << "the right cap from the middle, 9 in";
    EXPECT_EQ(at(300, 363 + 4), colour("back_ct")) << "the track";

    const int16_t id = recipe_array.add_recipe(1, 1, 0);
    ASSERT_GT(id, 0);
    Recipe* dish = recipe_array.get(id);
    dish->set_popularity(50);
    dish->add_contest_win("A win");
    pop_rank.add_recipe(id);
    page().sub_page = RepoList::food_page;
    page().prepare();
    page().selected_dish = 1;
    draw_page_frame();
    px = frame();
    EXPECT_EQ(at(415 + 54, 159 + 4), colour("popBar")) << "the bar's last pixel, 55 wide";
    EXPECT_EQ(at(415 + 55, 159 + 4), colour("popBarBg")) << "111 x 50 / 100 cut to 55";
    EXPECT_EQ(at(341 + 2, 109 + 2), colour("preview"));
}

}  // namespace
