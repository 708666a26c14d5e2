// The exterior upgrade screen on a small world: which upgrades it lists and
// in which state, the cost total, buying for one restaurant or a whole
// franchise, the restaurant list, the pages and input, and the predicted
// view rating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "engine/device/ColorHelpers.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "game/world/BuildingRes.h"
#include "screens/design/Design.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"
#include "writers/UpgradeScreenImages.h"

namespace {

constexpr int now = MoneyBook::current;
constexpr uint8_t french = 1, italian = 4, any_kind = 255;

// CODE MODEL NAME KIND PLACE STARS PRICE SIZEX SIZEY REPLACES REL1..5 DESCR
struct Up {
    const char *code, *kind, *place, *stars, *price, *x, *y, *replaces, *needs;
};
const Up table[] = {
    {"DOOR", "FRENCH", "gf", "0", "0", "2", "2", "", ""},             // 1 comes with the building
    {"AWN", "FRENCH", "gf", "1", "100.60", "2", "2", "", ""},         // 2
    {"AWNB", "FRENCH", "gf", "2", "100.60", "2", "2", "AWN", "AWN"},  // 3 replaces and needs 2
    {"LAMP", "FRENCH", "gf", "1", "100.60", "2", "2", "", ""},        // 4
    {"PLANT", "FRENCH", "gf", "1", "100.60", "2", "2", "", "LAMP"},   // 5 needs 4
    {"BALC", "FRENCH", "ff", "1", "500.00", "2", "2", "", ""},        // 6 first floor
    {"SIGN", "FRENCH", "rf", "2", "100.60", "2", "2", "", ""},        // 7 roof
    {"SIGNL", "FRENCH", "rf", "3", "300.00", "2", "2", "SIGN", ""},   // 8 replaces 7
    {"STAR5", "FRENCH", "gf", "5", "4000.00", "2", "2", "", ""},      // 9 the highest price
    {"IT_AWN", "ITALIAN", "gf", "1", "100.00", "2", "2", "", ""},     // 10 another kind
    {"AWN", "FRENCH", "gf", "1", "250.00", "3", "2", "", ""},         // 11 the 3 x 2 awning
    {"FLAG", "", "gf", "1", "100.00", "2", "2", "", ""},              // 12 any kind
};

class UgExtInTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        auto types = writers::building_table();
        types.row({"R22", "2", "24", "24", "2", "2"}).row({"R32", "2", "24", "24", "3", "2"});
        dir.write("RESOURCE/BUILDING.DBF", types.bytes());
        building_res.init();
        auto ups = writers::upgrade_table();
        for (const Up& u : table)
            ups.row({u.code, std::string("M_") + u.code, u.code, u.kind, u.place, u.stars, u.price, u.x, u.y,
                     u.replaces, u.needs, "", "", "", "", ""});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", {{"FUPGRADE", ups.bytes()}}));
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface",
                                   {{"UGEXTIN", writers::make_image_table(writers::upgrade_screen_rows())}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        ::testing::internal::CaptureStderr();
        firm_upgrade_item_res.init();
        ::testing::internal::GetCapturedStderr();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        upgrade_exterior_panel_res.load("UGEXTIN");
        ASSERT_TRUE(upgrade_exterior_panel_res.is_loaded());
        set_parameters("");
        set_display_mode(1);
        screen_input::reset_input();
        sys.now = 50000;
        city_view.city_id = 1;
        company()->set_cash(1e6f);
        shop = add_restaurant("R22", french, 1);
        reopen();
    }
    void TearDown() override {
        UgExtIn& s = upgrade_exterior_panel;
        s.Panel::hide();
        s.close();
        s.all_available = 0;
        s.list_mode = 0;
        s.built_for = 0;
        s.set_occupier(0);
        upgrade_exterior_panel_res.free();
        franchise_array.delete_all();
        firm_upgrade_array.delete_all();
        firm_upgrade_item_res.deinit();
        building_res.deinit();
        game_set.deinit();
        city_view.city_id = 0;
        sys.now = 0;
        GameWorld::TearDown();
    }
    // The clock's keys, the view rating's weights and these.
    static void set_parameters(const std::string& extra) {
        const std::string text =
            game_test::clock_parameters + "{VIEWRATI}\n[VIEWATTR]0.5\n[UPGRADEI]0.5\n" + extra;
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
        Firm::load_rating_constants();
    }
    // Opened as the game's load opens it.
    static void reopen() {
        upgrade_exterior_panel.close();
        upgrade_exterior_panel.open(-1, -1, 0, 0, 0, 1, 0);
    }
    Group* company() const { return group_array.get(player); }
    // A restaurant of the player at 3.5 stars (rating 70).
    Firm* add_restaurant(const char* type, uint8_t kind, int16_t storeys, int16_t group = 0) {
        if (city_array.size() < 1) city_array.add_city(64, 64, 0);
        const int n = next_x++;
        const int16_t id = occupier_array.add_firm(
            1, int16_t(3 * (n % 20)), int16_t(3 * (n / 20)), 0, int16_t(building_res.find_building(type)),
            storeys, storeys, int16_t(group ? group : player), 2, 0, kind, "Bistro", 0, 0, 40);
        Firm* f = occupier_array.get_firm(id);
        f->money().set_history(1, now, 70);
        return f;
    }
    static int16_t code(const char* c) { return firm_upgrade_item_res.find_upgrade(c); }
    // The screen opened on the restaurant's page.
    void open(Firm* f) {
        UgExtIn& s = upgrade_exterior_panel;
        // Buying and the upgrades' ratings write the rating: it is set last.
        f->money().set_history(1, now, 70);
        s.set_occupier(f->id);
        s.list_mode = 0;
        s.show();
    }
    // Upgrade numbers and states of the rows, "n:state" with "x" for a
    // disabled button.
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        const UgExtIn& s = upgrade_exterior_panel;
        for (int i = 0; i < s.get_row_count(); ++i) {
            const UgExtIn::UpgradeRow& r = s.get_row(i);
            out.push_back(std::to_string(r.upgrade) + ":" + std::to_string(r.state) +
                          (r.button.enabled ? "" : "x"));
        }
        return out;
    }
    static void tick(int16_t upgrade) {
        UgExtIn& s = upgrade_exterior_panel;
        for (int i = 0; i < s.get_row_count(); ++i)
            if (s.get_row(i).upgrade == upgrade) s.click_row(i);
    }
    // One press and release of a button through the screen's input.
    static int press(Button& b) {
        UgExtIn& s = upgrade_exterior_panel;
        b.mark_drawn();
        const int16_t x = int16_t((b.x1 + b.x2) / 2), y = int16_t((b.y1 + b.y2) / 2);
        screen_input::left_press(x, y);
        s.on_detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x, mouse.tracks[0].release_y = y;
        const int taken = s.on_detect(0);
        screen_input::reset_input();
        return taken;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    Firm* shop = nullptr;
    int next_x = 1;
};

TEST_F(UgExtInTest, RowsFollowFootprintKindStarsStoreysAndOwnershipInTableOrder) {
    UgExtIn& s = upgrade_exterior_panel;
    struct Case {
        const char* what;
        uint8_t kind;
        int16_t storeys;
        bool all;
        std::vector<std::string> want;
    } cases[] = {
        // Stars 0 never; the 3 x 2 awning, the Italian and the "any" ones
        // never; AWNB and PLANT wait for their prerequisites; BALC is a
        // first floor; STAR5 asks more than 3.5 stars.
        {"one storey", french, 1, false, {"2:0", "4:0", "7:0", "8:0", "9:0x"}},
        {"two storeys", french, 2, false, {"2:0", "4:0", "6:0", "7:0", "8:0", "9:0x"}},
        {"all available", french, 1, true, {"2:0", "4:0", "7:0", "8:0", "9:0"}},
        {"any kind", any_kind, 1, false, {"12:0"}},
        {"Italian", italian, 1, false, {"10:0"}},
    };
    for (const Case& c : cases) {
        Firm* f = add_restaurant("R22", c.kind, c.storeys);
        s.all_available = c.all ? 1 : 0;
        open(f);
        EXPECT_EQ(rows(), c.want) << c.what;
        EXPECT_FLOAT_EQ(s.get_built_stars(), 3.5f) << c.what;
    }
}

TEST_F(UgExtInTest, TheScenarioFlagAlsoEnablesEveryRow) {
    game.scenario = 3;
    company()->as_player_group()->enable_all_upgrade_items = 1;
    open(shop);
    EXPECT_EQ(rows().back(), "9:0");
    game.scenario = 0;
    upgrade_exterior_panel.built_for = 0;
    upgrade_exterior_panel.build_rows();
    EXPECT_EQ(rows().back(), "9:0x") << "free play keeps the star rule";
}

TEST_F(UgExtInTest, OwnedUpgradesShowTheirSuccessorsAndPrerequisitesOpenRows) {
    ASSERT_NE(firm_upgrade_array.add_upgrade(code("AWN"), shop->id), 0);
    ASSERT_NE(firm_upgrade_array.add_upgrade(code("LAMP"), shop->id), 0);
    open(shop);
    EXPECT_EQ(rows(), (std::vector<std::string>{"2:2", "3:0", "4:2", "5:0", "7:0", "8:0", "9:0x"}));
    // The successor bought: the awning it replaces is gone and not listed.
    // The successor bought: the awning it replaces is gone and not listed,
    // and the successor, met before its prerequisite, is not listed either.
    ASSERT_NE(firm_upgrade_array.add_upgrade(code("AWNB"), shop->id), 0);
    EXPECT_FALSE(shop->has_upgrade_record(code("AWN")));
    open(shop);
    EXPECT_EQ(rows(), (std::vector<std::string>{"4:2", "5:0", "7:0", "8:0", "9:0x"}));
}

TEST_F(UgExtInTest, TotalsTruncateEachAdditionAndLeaveOutTickedPredecessors) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    for (const char* c : {"AWN", "LAMP", "SIGN"}) tick(code(c));
    EXPECT_EQ(s.get_total_cost(), 300) << "100.6 three times, truncated after each addition";
    tick(code("SIGNL"));
    EXPECT_EQ(s.get_total_cost(), 500) << "the lit sign replaces the sign";
    tick(code("SIGNL"));
    EXPECT_EQ(s.get_total_cost(), 300);
    tick(code("AWN"));
    EXPECT_EQ(s.get_total_cost(), 200) << "a second click unticks";
}

TEST_F(UgExtInTest, AStarChangeRebuildsTheRowsOnTheNextDrawDroppingTicks) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    tick(code("AWN"));
    ASSERT_EQ(s.get_total_cost(), 100);
    s.build_rows();
    EXPECT_EQ(s.get_total_cost(), 100) << "unchanged stars keep the rows";
    shop->money().set_history(1, now, 50);
    s.on_draw(7);
    EXPECT_EQ(s.get_total_cost(), 0);
    EXPECT_EQ(s.get_new_rating(), 0);
    EXPECT_FLOAT_EQ(s.get_built_stars(), 2.5f);
    EXPECT_EQ(rows(), (std::vector<std::string>{"2:0", "4:0", "7:0", "8:0x", "9:0x"}));
}

TEST_F(UgExtInTest, ARestaurantWithoutRowsStoresItsStarsSoDrawsDoNotRebuild) {
    UgExtIn& s = upgrade_exterior_panel;
    Firm* bare = add_restaurant("R32", italian, 1);
    bare->money().set_history(1, now, 50);
    open(shop);
    tick(code("AWN"));
    s.set_occupier(bare->id);
    s.build_rows();
    ASSERT_EQ(s.get_row_count(), 0);
    s.build_building_preview();
    const int predicted = s.get_new_rating();
    s.on_draw(7);
    s.on_draw(7);
    EXPECT_EQ(s.get_new_rating(), predicted) << "no rebuild on every draw";
    EXPECT_EQ(s.built_for, bare->id);
}

TEST_F(UgExtInTest, BuyingForOneRestaurantBooksTheTotalOnceOrRefusesWithoutCash) {
    UgExtIn& s = upgrade_exterior_panel;
    ASSERT_NE(firm_upgrade_array.add_upgrade(code("SIGN"), shop->id), 0);
    open(shop);
    tick(code("AWN"));
    tick(code("LAMP"));
    tick(code("SIGNL"));
    ASSERT_EQ(s.get_total_cost(), 500);
    company()->set_cash(499.0f);
    EXPECT_EQ(s.buy_upgrades(), UgExtIn::bought_short_of_cash);
    EXPECT_TRUE(s.get_message_box().is_open());
    EXPECT_FALSE(shop->has_upgrade_record(code("AWN")));
    EXPECT_FLOAT_EQ(company()->get_cash(), 499.0f);
    s.get_message_box().close();
    company()->set_cash(500.0f);
    EXPECT_EQ(s.buy_upgrades(), 3) << "cash equal to the total is enough";
    EXPECT_FLOAT_EQ(company()->get_cash(), 0.0f);
    EXPECT_FLOAT_EQ(shop->money().get_asset(3), 500.0f);
    for (const char* c : {"AWN", "LAMP", "SIGNL"}) EXPECT_TRUE(shop->has_upgrade_record(code(c))) << c;
    EXPECT_FALSE(shop->has_upgrade_record(code("SIGN"))) << "replaced by the lit sign";
}

TEST_F(UgExtInTest, ConfirmWithNothingTickedBooksNothingAndCloses) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    s.on_draw(7);
    const float cash = company()->get_cash();
    press(s.get_confirm_button());
    EXPECT_FALSE(s.is_shown());
    EXPECT_FLOAT_EQ(company()->get_cash(), cash);
    EXPECT_EQ(s.hide_time, 0u) << "only the city view's close stamps the hide";
}

TEST_F(UgExtInTest, TheMessageBoxTakesEveryEventTillDismissed) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    s.on_draw(7);
    tick(code("AWN"));
    company()->set_cash(10.0f);
    press(s.get_confirm_button());
    ASSERT_TRUE(s.get_message_box().is_open());
    EXPECT_TRUE(s.is_shown());
    press(s.get_list_button());
    EXPECT_EQ(s.list_mode, 0) << "the box took the click";
    // A press inside the box closes it.
    const PopUpWin& box = s.get_message_box();
    screen_input::left_press(int16_t(box.x1 + 10), int16_t(box.y1 + 10));
    EXPECT_EQ(s.on_detect(0), 1);
    screen_input::reset_input();
    EXPECT_FALSE(s.get_message_box().is_open());
    press(s.get_list_button());
    EXPECT_EQ(s.list_mode, 1);
}

class UgExtInFranchiseTest : public UgExtInTest {
  protected:
    void SetUp() override {
        UgExtInTest::SetUp();
        shop->block().set(FirmBlock::firm_storeys, int16_t(2));
        other = add_restaurant("R32", french, 1);
        const int16_t chain = franchise_array.create_franchise(shop->id, int16_t(player));
        shop->set_franchise(chain);
        other->set_franchise(chain);
        open(shop);
        upgrade_exterior_panel.get_franchise_button().set_down();
    }
    Firm* other = nullptr;
};

TEST_F(UgExtInFranchiseTest, TheTotalCountsEachMemberThatTakesTheUpgrade) {
    UgExtIn& s = upgrade_exterior_panel;
    tick(code("AWN"));
    EXPECT_EQ(s.get_total_cost(), 200) << "two members at the row's own price";
    ASSERT_NE(firm_upgrade_array.add_upgrade(11, other->id), 0);
    s.update_total_cost();
    EXPECT_EQ(s.get_total_cost(), 100) << "the member owning the code takes none";
    s.get_franchise_button().set_up();
    s.update_total_cost();
    EXPECT_EQ(s.get_total_cost(), 100);
}

TEST_F(UgExtInFranchiseTest, EachMemberBuysTheRecordOfItsFootprintAndOneStoreySkipsFirstFloors) {
    UgExtIn& s = upgrade_exterior_panel;
    tick(code("AWN"));
    tick(code("BALC"));
    company()->set_cash(2000.0f);
    EXPECT_EQ(s.buy_upgrades(), 3);
    EXPECT_TRUE(other->has_upgrade_record(11)) << "the 3 x 2 awning";
    EXPECT_FALSE(other->has_upgrade_record(code("BALC"))) << "one storey";
    EXPECT_TRUE(shop->has_upgrade_record(code("AWN")));
    EXPECT_TRUE(shop->has_upgrade_record(code("BALC")));
    EXPECT_FLOAT_EQ(company()->get_cash(), 2000.0f - 250.0f - 100.6f - 500.0f);
    EXPECT_FLOAT_EQ(other->money().get_asset(3), 250.0f);
    EXPECT_FLOAT_EQ(shop->get_franchise()->get_asset(3), 850.6f);
}

TEST_F(UgExtInFranchiseTest, CashRunningOutStopsPartWayAndKeepsWhatWasBought) {
    UgExtIn& s = upgrade_exterior_panel;
    tick(code("AWN"));
    company()->set_cash(300.0f);
    EXPECT_EQ(s.buy_upgrades(), UgExtIn::bought_short_of_cash);
    EXPECT_TRUE(other->has_upgrade_record(11)) << "the last member goes first";
    EXPECT_FALSE(shop->has_upgrade_record(code("AWN")));
    EXPECT_FLOAT_EQ(company()->get_cash(), 50.0f);
    EXPECT_TRUE(s.get_message_box().is_open());
}

TEST_F(UgExtInFranchiseTest, AMemberOwningTheCodeIsSkipped) {
    UgExtIn& s = upgrade_exterior_panel;
    ASSERT_NE(firm_upgrade_array.add_upgrade(11, other->id), 0);
    tick(code("AWN"));
    const float asset = other->money().get_asset(3);
    EXPECT_EQ(s.buy_upgrades(), 1);
    EXPECT_FLOAT_EQ(other->money().get_asset(3), asset);
    EXPECT_EQ(other->get_upgrade_count(), 1) << "only its own awning";
}

TEST_F(UgExtInTest, TheRestaurantListFollowsTheCompanysRestaurants) {
    UgExtIn& s = upgrade_exterior_panel;
    Firm* second = add_restaurant("R32", french, 1);
    s.list_mode = 1;
    s.set_occupier(0);
    s.show();
    s.build_firm_rows();
    ASSERT_EQ(s.get_firm_row_count(), 2);
    EXPECT_EQ(s.get_firm_row(1).occupier, second->id);
    // One closes, another opens: the same count, other restaurants.
    occupier_array.remove(second->id);
    Firm* third = add_restaurant("R32", italian, 1);
    s.build_firm_rows();
    ASSERT_EQ(s.get_firm_row_count(), 2);
    EXPECT_EQ(s.get_firm_row(1).occupier, third->id);
    // A pick opens the restaurant's page.
    ASSERT_TRUE(s.pick_firm_row(1));
    EXPECT_EQ(s.list_mode, 0);
    EXPECT_EQ(s.get_occupier(), third->id);
    s.on_draw(7);
    EXPECT_EQ(rows(), (std::vector<std::string>{}));
    EXPECT_EQ(s.built_for, third->id);
}

TEST_F(UgExtInTest, AVanishedRestaurantLeavesTheListToPickFrom) {
    UgExtIn& s = upgrade_exterior_panel;
    Firm* second = add_restaurant("R22", french, 1);
    open(second);
    occupier_array.remove(second->id);
    EXPECT_EQ(s.buy_upgrades(), UgExtIn::bought_none_gone);
    EXPECT_EQ(s.draw(7), 1);
    EXPECT_EQ(s.list_mode, 1);
    EXPECT_TRUE(s.is_drawn()) << "the screen still takes input";
    EXPECT_EQ(s.get_firm_row_count(), 1);
}

TEST_F(UgExtInTest, PagesSwitchWithTheListAndConfirmButtons) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    s.on_draw(7);
    EXPECT_EQ(press(s.get_list_button()), 1);
    EXPECT_EQ(s.list_mode, 1);
    EXPECT_EQ(press(s.get_cancel_button()), 1);
    EXPECT_TRUE(s.is_shown()) << "cancel on the list does not close";
    EXPECT_EQ(press(s.get_confirm_button()), 1);
    EXPECT_EQ(s.list_mode, 0);
    EXPECT_TRUE(s.is_shown());
    press(s.get_cancel_button());
    EXPECT_FALSE(s.is_shown());
}

TEST_F(UgExtInTest, ScrollBarsShowFromSixRowsAndTwelveRestaurants) {
    UgExtIn& s = upgrade_exterior_panel;
    struct Case {
        int16_t storeys;
        bool bar;
    } row_cases[] = {{1, false}, {2, true}};  // 5 and 6 rows
    for (const Case& c : row_cases) {
        reopen();
        Firm* f = add_restaurant("R22", french, c.storeys);
        open(f);
        s.on_draw(7);
        EXPECT_EQ(s.get_row_scroll_bar().is_drawn(), c.bar) << s.get_row_count() << " rows";
    }
    for (const auto& [count, bar] : {std::pair{11, false}, std::pair{12, true}}) {
        reopen();
        while (company()->get_firm_count() < count) add_restaurant("R32", italian, 1);
        s.list_mode = 1;
        s.set_occupier(0);
        s.show();
        s.on_draw(7);
        EXPECT_EQ(s.get_firm_scroll_bar().is_drawn(), bar) << count << " restaurants";
    }
}

TEST_F(UgExtInTest, ADragFromInsideTheBuildingViewTurnsIt) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    s.on_draw(7);
    struct Case {
        int16_t press_x, press_y, cursor_x;
        float turn;  // how much the heading drops
    } cases[] = {
        {300, 150, 260, 0.1f},       // dragged left
        {300, 150, 340, -0.1f},      // dragged right
        {300, 150, -30000, 2.967f},  // at most 170 degrees a step
        {263, 150, 223, 0},          // on the viewport's edge: outside
        {200, 150, 160, 0},          // outside
    };
    for (const Case& c : cases) {
        const float before = s.get_building_preview().get_camera().heading;
        screen_input::reset_input();
        mouse.left_held = 1;
        mouse.tracks[0].press_x = c.press_x, mouse.tracks[0].press_y = c.press_y;
        mouse.x = c.cursor_x, mouse.y = c.press_y;
        EXPECT_EQ(s.on_detect(0), c.turn != 0 ? 1 : 0) << c.press_x << " " << c.cursor_x;
        EXPECT_NEAR(before - s.get_building_preview().get_camera().heading, c.turn, 1e-3f) << c.cursor_x;
    }
    screen_input::reset_input();
}

TEST_F(UgExtInTest, ThePredictedRatingIsTheRatingAfterBuying) {
    UgExtIn& s = upgrade_exterior_panel;
    set_parameters("");
    open(shop);
    tick(code("AWN"));
    tick(code("SIGNL"));
    const int predicted = s.get_new_rating();
    ASSERT_GT(predicted, shop->get_view_rating());
    ASSERT_GE(s.buy_upgrades(), 2);
    EXPECT_EQ(shop->get_view_rating(), predicted);
}

TEST_F(UgExtInTest, AShareSumOfZeroAndKindAnyTakeThePlainSumClampedToAHundred) {
    // Kind "any" has no share sum: the plain sum of FLAG's share (2 of the
    // highest 4000 is 2.5, truncated to 2), then the weights.
    Firm* f = add_restaurant("R22", any_kind, 1);
    ASSERT_EQ(firm_upgrade_item_res.get_kind_share_sum(-1), 0);
    const int16_t flag_share = firm_upgrade_item_res.get(code("FLAG"))->price_share;
    EXPECT_EQ(UgExtIn::predict_rating(*f, float(flag_share)), int8_t(40 * 0.5f + flag_share * 0.5f));
    EXPECT_EQ(UgExtIn::predict_rating(*f, 250.0f), int8_t(20 + 50)) << "the sum clamped to 100";
    ASSERT_NE(firm_upgrade_array.add_upgrade(code("FLAG"), f->id), 0);
    EXPECT_EQ(f->get_view_rating(), UgExtIn::predict_rating(*f, float(flag_share)))
        << "the restaurant's own rating shares the rule";
}

TEST_F(UgExtInTest, ThePulseRunsFromTheCompanyColourTowardsWhite) {
    // Red company: p runs 0.25 .. 1.0, so green and blue rise from 63 to 255.
    const int32_t red = int32_t(color_value(255, 0, 0, 0));
    struct Case {
        uint32_t t;
        uint8_t g;
    } cases[] = {{0, 159}, {314, 255}, {942, 63}};  // sin 0, about 1, about -1
    for (const Case& c : cases) {
        const uint32_t v = UgExtIn::pulse_colour(red, c.t);
        EXPECT_EQ(color_byte(v, 0), 255) << c.t;
        EXPECT_NEAR(color_byte(v, 1), c.g, 1) << c.t;
        EXPECT_EQ(color_byte(v, 1), color_byte(v, 2)) << c.t;
        EXPECT_EQ(color_byte(v, 3), 255) << c.t;
    }
    const int32_t white = int32_t(color_value(255, 255, 255, 255));
    EXPECT_EQ(UgExtIn::pulse_colour(white, 0), UgExtIn::pulse_colour(white, 942)) << "white does not pulse";
}

}  // namespace
