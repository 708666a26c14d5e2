// The building panels on a small city: the site lists and their rows, the
// independent panel's footprints and prices, the naming panel's proposals
// and refusals, and the build step with what it books, removes and makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "city/buildings/BuildingCost.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmNRes.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageSys.h"
#include "game/world/BuildingRes.h"
#include "screens/design/Design.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"

namespace {

const char* parameters =
    "{CITY}\r\n[RENTINX]10\r\n{MOUSELIM}\r\n[scoffset]0/512\r\n"
    "{LANDCOST}\r\n[perUnit]1000\r\n"
    "{BUILCOST}\r\n[VIEWMULT]100\r\n[perUnit1]5000\r\n[perUnit2]3000\r\n[MBUICOST]50000\r\n[MLANCOST]"
    "20000\r\n"
    "{BDRATIO}\r\n[AHRATIO]1.0\r\n[FRATIO]1.5\r\n[AMRATIO]1.25\r\n[ASRATIO]2\r\n[IRATIO]0.5\r\n"
    "{MAINTAIN}\r\n[MAINCON1]20\r\n"
    "{BUILDING}\r\n[LACOCON1]0.01\r\n[LACOCON2]0.5\r\n[AVLACORG]2\r\n[ACLACOCO]1.5\r\n";

class BuildSitesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto types = writers::building_table();
        types.row({"OFFICE33", "2", "0", "0", "3", "3"}).row({"OFFICE43", "2", "0", "0", "4", "3"});
        // A restaurant type of each kind and footprint; the code's depth is
        // the footprint's less one.
        for (const char* kind : {"STEA", "HCRT", "MUS", "SEA", "ITAL"})
            for (const auto& [code, w, d] :
                 {std::tuple{"3x2", "3", "3"}, {"3x3", "3", "4"}, {"4x3", "4", "4"}})
                types.row({std::string(kind) + code, "2", "24", "24", w, d});
        folder.write("RESOURCE/BUILDING.DBF", types.bytes());
        write_names(
            {{"F", "Chez Un"}, {"F", "Chez Deux"}, {"I", "Trattoria"}, {"AM", "Diner"}, {"AS", "Fish"}});
        building_res.init();
        game_play_res.deinit();
        game_play_res.parse_text(parameters, uint32_t(std::string(parameters).size()));
        building_cost::forget_params();
        city_id = city_array.add_city(24, 24, 0);
        city_array.add_city(24, 24, 0);
        group_array.add_group(1, "Player");
        company()->set_cash(1e7f);
        city_view.city_id = city_id;
        sys.now = 50000;
        for (Screen* s : panels()) s->init();
    }
    void TearDown() override {
        for (Screen* s : panels()) {
            s->Panel::hide();
            s->deinit();
        }
        building_resturant_building_detail_panel.set_site_kind(0);
        city_view.city_id = 0;
        city_view.firm_under_selection = nullptr;
        occupier_array.deinit();
        firm_array.clear();
        firm_upgrade_array.delete_all();
        firm_upgrade_item_res.clear();
        message_array.deinit();
        city_array.deinit();
        group_array.delete_all();
        building_res.deinit();
        firm_name_res.deinit();
        game_set.deinit();
        game_play_res.deinit();
        building_cost::forget_params();
        sys.now = 0;
    }
    static std::vector<Screen*> panels() {
        return {&building_resturant_building_detail_panel, &building_resturant_independent_panel,
                &building_resturant_rename_panel, &building_resturant_franchise_panel};
    }
    void write_names(const std::vector<std::pair<const char*, const char*>>& names) {
        auto t = writers::firm_name_table();
        for (const auto& [key, name] : names) t.row({key, name});
        folder.write("RESOURCE/STD.SET",
                     writers::make_data_set("STD", "standard", {{"FIRMNAME", t.bytes()}}));
        firm_name_res.deinit();
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        firm_name_res.init();
    }
    static Group* company() { return group_array.get(1); }
    Building* add_offer(int16_t x, int16_t y, uint8_t facing, const char* type, int16_t view = 0) {
        const int16_t id = occupier_array.add_building(city_id, x, y, facing,
                                                       int16_t(building_res.find_building(type)), 2, view);
        Building* b = occupier_array.get(id)->as_building();
        b->sale_type = 3;
        return b;
    }
    EmptySpace* add_plot(int16_t x, int16_t y, uint8_t w, uint8_t d, uint8_t facing = 0) {
        const int16_t id = occupier_array.add_empty_space(city_id, x, y, w, d, facing, 0);
        return occupier_array.get(id)->as_empty_space();
    }
    Firm* add_restaurant(const char* name, int16_t x, int16_t y, int16_t city = 0) {
        const int16_t id =
            occupier_array.add_firm(city ? city : city_id, x, y, 0, BuilRrIn::find_building_type("HCRT3x2"),
                                    1, 1, 1, 2, 0, 1, name, 0, 0, 0);
        return occupier_array.get_firm(id);
    }
    // The site panel's lists as a draw finds them, with one row chosen.
    void pick_land(int q) {
        BuilBdIn& bd = building_resturant_building_detail_panel;
        bd.refresh_lists();
        bd.select_land_slot(q);
        bd.set_site_kind(BuilBdIn::site_land);
        building_resturant_independent_panel.refresh_from_land();
    }
    void pick_building(int p) {
        BuilBdIn& bd = building_resturant_building_detail_panel;
        bd.refresh_lists();
        bd.select_building_slot(p);
        bd.set_site_kind(BuilBdIn::site_building);
        building_resturant_independent_panel.refresh_from_place();
    }
    // Prices the choice as the independent panel's draw does.
    static float price_choice() {
        BuilIpIn& ip = building_resturant_independent_panel;
        return ip.get_total_cost(ip.get_storeys() + 1, ip.get_width(), ip.get_depth(),
                                 BuilIpIn::kind_of(ip.get_cuisine(), ip.get_theme_choice()));
    }
    static int messages_of(const Firm* f) { return f ? f->get_message_count() : 0; }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    int16_t city_id = 0;
};

TEST_F(BuildSitesTest, AnEmptyCityListsNothingAndKeepsTheScrollRange) {
    BuilBdIn& bd = building_resturant_building_detail_panel;
    bd.refresh_lists();
    EXPECT_EQ(bd.get_building_slot_count(), 0);
    EXPECT_EQ(bd.get_land_slot_count(), 0);
    EXPECT_EQ(bd.get_scroll_bar().get_max(), 10);
    EXPECT_EQ(bd.building_header_y(), -1);
    EXPECT_EQ(bd.land_header_y(), -1);
}

TEST_F(BuildSitesTest, ScrollRangeCountsHeaderRowsOnlyForGroupsOfMoreThanOne) {
    const struct { int buildings, plots, range; } cases[] = {{1, 1, 2}, {2, 2, 6}, {0, 3, 4}, {3, 0, 4}};
    for (const auto& c : cases) {
        occupier_array.deinit();
        city_array.deinit();
        city_id = city_array.add_city(24, 24, 0);
        for (int i = 0; i < c.buildings; ++i) add_offer(int16_t(4 * i), 0, 0, "OFFICE33");
        for (int i = 0; i < c.plots; ++i) add_plot(int16_t(4 * i), 10, 3, 3);
        BuilBdIn& bd = building_resturant_building_detail_panel;
        bd.reset_lists();
        bd.refresh_lists();
        EXPECT_EQ(bd.get_building_slot_count(), c.buildings);
        EXPECT_EQ(bd.get_land_slot_count(), c.plots);
        EXPECT_EQ(bd.get_scroll_bar().get_max(), c.range)
            << c.buildings << " buildings, " << c.plots << " plots";
    }
}

TEST_F(BuildSitesTest, OnlyBuildingsForSaleAreListedAndAnotherCityRebuildsTheLists) {
    add_offer(0, 0, 0, "OFFICE33");
    add_offer(4, 0, 0, "OFFICE33")->sale_type = 2;
    add_plot(0, 10, 3, 3);
    BuilBdIn& bd = building_resturant_building_detail_panel;
    bd.refresh_lists();
    EXPECT_EQ(bd.count_buildings_for_sale(), 1);
    EXPECT_EQ(bd.get_building_slot_count(), 1);
    city_view.city_id = 2;
    bd.refresh_lists();
    EXPECT_EQ(bd.get_building_slot_count() + bd.get_land_slot_count(), 0) << "the second city has no sites";
}

TEST_F(BuildSitesTest, PriceSignsFromNothingToFive) {
    const struct {
        float price;
        bool building;
        int signs;
    } cases[] = {{0, true, 0},      {9999, true, 0},  {10000, true, 1},  {50000, true, 5},
                 {900000, true, 5}, {4000, false, 1}, {20000, false, 5}, {3999.9f, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BuilBdIn::price_signs(c.price, c.building), c.signs)
            << c.price << " building " << c.building;
}

TEST_F(BuildSitesTest, HeadersWhileScrolling) {
    for (int i = 0; i < 8; ++i) add_offer(int16_t(3 * i), 0, 0, "OFFICE33");
    for (int i = 0; i < 8; ++i) add_plot(int16_t(3 * i), 10, 3, 3);
    BuilBdIn& bd = building_resturant_building_detail_panel;
    bd.refresh_lists();
    ASSERT_EQ(bd.get_scroll_bar().get_max(), 18);
    const struct {
        int position;
        int16_t building_header, land_header, first_land_row;
    } cases[] = {
        {1, 248, 392, 408},  // both groups under their headers
        {4, 248, 344, 360},  // some building rows still shown
        {9, 248, 264, 280},  // the last building row sits at 248, out of view
    };
    for (const auto& c : cases) {
        bd.get_scroll_bar().set_position(c.position);
        ASSERT_EQ(bd.get_scroll_bar().get_position(), c.position);
        EXPECT_EQ(bd.building_header_y(), c.building_header) << "position " << c.position;
        EXPECT_EQ(bd.land_header_y(), c.land_header) << "position " << c.position;
        EXPECT_EQ(bd.land_row_y(0), c.first_land_row) << "position " << c.position;
    }
    EXPECT_FALSE(bd.building_row_shown(7));
    EXPECT_TRUE(bd.land_row_shown(0));

    // Without buildings the land header takes 248.
    while (bd.get_building_slot_count() > 0) {
        occupier_array.remove(bd.building_slot(0).occupier_id);
        bd.refresh_lists();
    }
    EXPECT_EQ(bd.get_building_slot_count(), 0);
    EXPECT_EQ(bd.building_header_y(), -1);
    EXPECT_EQ(bd.land_header_y(), 248);
}

TEST_F(BuildSitesTest, FootprintsTheSiteAllows) {
    BuilIpIn& ip = building_resturant_independent_panel;
    const struct {
        uint8_t w, d;
        int footprint;
        bool b33, b32, b43;
    } cases[] = {{3, 3, BuilIpIn::footprint_3x2, false, true, false},
                 {3, 4, BuilIpIn::footprint_3x3, true, true, false},
                 {4, 4, BuilIpIn::footprint_4x3, true, true, true}};
    for (const auto& c : cases) {
        occupier_array.deinit();
        add_plot(0, 0, c.w, c.d);
        building_resturant_building_detail_panel.reset_lists();
        pick_land(0);
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.d));
        EXPECT_EQ(ip.get_footprint(), c.footprint);
        EXPECT_EQ(ip.button(BuilIpIn::bt_3x3).is_active(), c.b33);
        EXPECT_EQ(ip.button(BuilIpIn::bt_3x2).is_active(), c.b32);
        EXPECT_EQ(ip.button(BuilIpIn::bt_4x3).is_active(), c.b43);
        EXPECT_TRUE(ip.button(BuilIpIn::bt_3x3 + c.footprint).is_down());
        EXPECT_EQ(ip.get_width(), c.w);
        EXPECT_EQ(ip.get_depth(), c.d - 1);
    }
}

TEST_F(BuildSitesTest, AVanishedSiteCostsAMillionAndBuildsNothing) {
    EmptySpace* plot = add_plot(0, 0, 3, 3);
    pick_land(0);
    const int16_t plot_id = plot->id;
    occupier_array.remove(plot_id);
    BuilIpIn& ip = building_resturant_independent_panel;
    EXPECT_EQ(price_choice(), 1000000.0f);
    EXPECT_EQ(ip.get_maintenance_cost(2, 3, 2, 1), 0);
    building_resturant_rename_panel.set_name("Chez Rien");
    EXPECT_EQ(building_resturant_rename_panel.build_restaurant(), 0);
    EXPECT_EQ(company()->get_cash(), 1e7f);
    EXPECT_EQ(company()->get_firm_count(), 0);
}

TEST_F(BuildSitesTest, CuisineSwitchResetsTheTheme) {
    BuilIpIn& ip = building_resturant_independent_panel;
    ip.choose_cuisine(BuilIpIn::cuisine_american);
    ip.choose_theme(2);
    EXPECT_EQ(ip.get_restaurant_kind(), 2) << "music";
    ip.choose_cuisine(BuilIpIn::cuisine_french);
    EXPECT_EQ(ip.get_theme_choice(), 0);
    EXPECT_EQ(ip.get_restaurant_kind(), 1);
    ip.choose_cuisine(BuilIpIn::cuisine_american);
    EXPECT_EQ(ip.get_theme_choice(), 0);
    EXPECT_EQ(ip.get_restaurant_kind(), 3) << "seafood";
    EXPECT_EQ(ip.theme_box_count(), 3);
}

TEST_F(BuildSitesTest, RefusalsInOrderWithEqualCashPassing) {
    add_plot(0, 0, 3, 3);
    add_restaurant("Chez Un", 10, 10);
    pick_land(0);
    const float total = price_choice();
    BuilRrIn& rr = building_resturant_rename_panel;
    const struct {
        const char* name;
        float cash;
        int check;
    } cases[] = {
        {"", 0, BuilRrIn::check_empty},
        {"Chez Un", 0, BuilRrIn::check_used},
        {"Chez Trois", total - 1, BuilRrIn::check_cash},
        {"Chez Trois", total, BuilRrIn::check_passed},
    };
    for (const auto& c : cases) {
        rr.set_name(c.name);
        company()->set_cash(c.cash);
        EXPECT_EQ(rr.check_purchase(), c.check) << c.name << " with " << c.cash;
    }
    rr.set_name("Chez Un");
    rr.press_ok();
    EXPECT_TRUE(rr.message_box.is_open());
    EXPECT_FALSE(rr.confirm_box.is_open());
}

TEST_F(BuildSitesTest, ARebuiltRestaurantsOwnNamePasses) {
    Firm* f = add_restaurant("Chez Un", 10, 10);
    BuilRrIn& rr = building_resturant_rename_panel;
    building_resturant_building_detail_panel.set_site_kind(BuilBdIn::site_building);
    rr.rebuild_flag = 1;
    rr.rebuild_restaurant_id = f->id;
    building_resturant_independent_panel.rebuild_flag = 1;
    building_resturant_independent_panel.rebuild_restaurant_id = f->id;
    price_choice();
    rr.set_name("Chez Un");
    EXPECT_EQ(rr.check_purchase(), BuilRrIn::check_passed);
    rr.press_ok();
    EXPECT_TRUE(rr.confirm_box.is_open()) << "a rebuild asks first";
}

TEST_F(BuildSitesTest, ProposalsSkipUsedNamesAndArrowsWrap) {
    BuilRrIn& rr = building_resturant_rename_panel;
    add_restaurant("Chez Un", 10, 10);
    building_resturant_independent_panel.choose_cuisine(BuilIpIn::cuisine_french);
    rr.show();
    ASSERT_EQ(rr.get_proposal_count(), 2);
    EXPECT_EQ(rr.get_selected_proposal(), 2) << "the first is used in the city";
    EXPECT_STREQ(rr.get_name(), "Chez Deux");
    rr.next_proposal();
    EXPECT_EQ(rr.get_selected_proposal(), 1);
    rr.previous_proposal();
    EXPECT_EQ(rr.get_selected_proposal(), 2);
    rr.Panel::hide();

    building_resturant_independent_panel.choose_cuisine(BuilIpIn::cuisine_american);
    building_resturant_independent_panel.choose_theme(1);
    rr.show();
    EXPECT_EQ(rr.get_proposal_count(), 0) << "no steak house names";
    rr.Panel::hide();
    building_resturant_independent_panel.choose_theme(0);
    rr.show();
    EXPECT_EQ(rr.get_proposal_count(), 1);
    EXPECT_STREQ(rr.get_name(), "Fish");
}

TEST_F(BuildSitesTest, TwelveProposalsAndLongNamesAreCut) {
    std::vector<std::pair<const char*, const char*>> names;
    std::vector<std::string> texts;
    for (int i = 0; i < 12; ++i) texts.push_back("Italia " + std::to_string(i));
    for (const std::string& t : texts) names.push_back({"I", t.c_str()});
    write_names(names);
    building_resturant_rename_panel.init();
    building_resturant_independent_panel.choose_cuisine(BuilIpIn::cuisine_italian);
    BuilRrIn& rr = building_resturant_rename_panel;
    rr.show();
    EXPECT_EQ(rr.get_proposal_count(), 12);
    rr.previous_proposal();
    EXPECT_EQ(rr.get_selected_proposal(), 12);
    rr.set_name(std::string(100, 'x').c_str());
    EXPECT_EQ(std::string(rr.get_name()).size(), 64u);
    rr.set_name("%s%n");
    EXPECT_STREQ(rr.get_name(), "%s%n") << "a name is kept as typed";
}

TEST_F(BuildSitesTest, TheHeadingCountsTheCompanysRestaurantsPlusOne) {
    EXPECT_EQ(BuilRrIn::heading_ordinal(), 1);
    add_restaurant("A", 10, 10);
    add_restaurant("B", 14, 10);
    EXPECT_EQ(BuilRrIn::heading_ordinal(), 3);
}

TEST_F(BuildSitesTest, BuildingCodesAndFacingShifts) {
    EXPECT_STREQ(BuilRrIn::kind_code(1), "HCRT");
    EXPECT_STREQ(BuilRrIn::kind_code(2), "MUS");
    EXPECT_STREQ(BuilRrIn::kind_code(-1), "ANY");
    const struct {
        uint8_t facing;
        int size_x, size_y, depth;
        bool ok;
        int16_t x, y;
    } cases[] = {{0, 4, 3, 2, true, 10, 10},
                 {6, 4, 3, 2, true, 10, 10},
                 {2, 4, 3, 2, true, 11, 10},
                 {4, 3, 4, 2, true, 10, 11},
                 {1, 4, 4, 2, false, 10, 10}};
    for (const auto& c : cases) {
        int16_t x = 10, y = 10;
        EXPECT_EQ(BuilRrIn::shift_for_facing(c.facing, c.size_x, c.size_y, c.depth, x, y), c.ok)
            << int(c.facing);
        EXPECT_EQ(x, c.x) << int(c.facing);
        EXPECT_EQ(y, c.y) << int(c.facing);
    }
}

TEST_F(BuildSitesTest, AFrenchRestaurantOnABuildingOnOfferTakesItsPlaceAndLosesItsUpgrades) {
    Building* b = add_offer(4, 4, 0, "OFFICE33", 3);
    const int16_t record = [] {
        FirmUpgradeRecord* r = firm_upgrade_item_res.add_record();
        r->kind = 5;
        r->placement = 1;
        r->size_x = 3;
        r->size_y = 3;
        return int16_t(firm_upgrade_item_res.count());
    }();
    const int16_t upgrade = firm_upgrade_array.add_upgrade(record, b->id);
    ASSERT_NE(upgrade, 0);
    Firm* neighbour = add_restaurant("Voisin", 16, 16);
    pick_building(0);
    BuilIpIn& ip = building_resturant_independent_panel;
    ip.choose_cuisine(BuilIpIn::cuisine_french);
    EXPECT_EQ(ip.get_width(), 3);
    EXPECT_EQ(ip.get_depth(), 2);
    const float total = price_choice();
    BuilRrIn& rr = building_resturant_rename_panel;
    rr.set_mode(BuilRrIn::mode_independent);
    rr.set_name("Chez Neuf");
    rr.complete_purchase();
    Firm* f = occupier_array.get_firm(rr.get_new_restaurant_id());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(building_res.get(f->building_type)->model_name, std::string("HCRT3x2"));
    EXPECT_STREQ(f->get_name(), "Chez Neuf");
    EXPECT_EQ(f->cell_x, 4);
    EXPECT_EQ(f->get_group_id(), 1);
    EXPECT_EQ(f->get_cuisine(), 2);
    EXPECT_TRUE(firm_upgrade_array.is_deleted(upgrade));
    EXPECT_FLOAT_EQ(company()->get_cash(), 1e7f - total);
    EXPECT_STREQ(company()->get_default_name(), "Chez Neuf");
    EXPECT_EQ(building_resturant_building_detail_panel.count_buildings_for_sale(), 0);
    (void)neighbour;
}

TEST_F(BuildSitesTest, AMusicRestaurantOnAPlotWithTheLargeFootprint) {
    add_plot(2, 2, 4, 4, 2);
    pick_land(0);
    BuilIpIn& ip = building_resturant_independent_panel;
    ip.choose_cuisine(BuilIpIn::cuisine_american);
    ip.choose_theme(2);
    ip.choose_storeys(0);
    const float total = price_choice();
    // The independent panel's OK has the site lists rebuilt at their next draw.
    building_resturant_building_detail_panel.reset_lists();
    BuilRrIn& rr = building_resturant_rename_panel;
    rr.set_mode(BuilRrIn::mode_independent);
    rr.set_name("Rock");
    rr.complete_purchase();
    Firm* f = occupier_array.get_firm(rr.get_new_restaurant_id());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(building_res.get(f->building_type)->model_name, std::string("MUS4x3"));
    EXPECT_EQ(f->get_restaurant_kind(), 2);
    EXPECT_EQ(f->cell_x, 2 + 4 - 1 - 3) << "facing 2 moves it along x";
    EXPECT_EQ(f->get_site_x(), 2);
    EXPECT_EQ(f->get_site_size_x(), 4);
    EXPECT_EQ(city_array.get(city_id)->get_empty_space_count(), 0);
    EXPECT_FLOAT_EQ(company()->get_cash(), 1e7f - total);
}

TEST_F(BuildSitesTest, NoBuildingTypeForTheCodeLeavesMoneyAndSiteAlone) {
    add_plot(0, 0, 4, 4);
    pick_land(0);
    // No "ITAL4x3" in this table.
    folder.write("RESOURCE/BUILDING.DBF",
                 writers::building_table().row({"HCRT3x2", "2", "24", "24", "3", "3"}).bytes());
    building_res.deinit();
    building_res.init();
    BuilIpIn& ip = building_resturant_independent_panel;
    ip.choose_cuisine(BuilIpIn::cuisine_italian);
    price_choice();
    BuilRrIn& rr = building_resturant_rename_panel;
    rr.set_mode(BuilRrIn::mode_independent);
    rr.set_name("Roma");
    EXPECT_EQ(rr.build_restaurant(), 0);
    EXPECT_EQ(company()->get_cash(), 1e7f);
    EXPECT_EQ(city_array.get(city_id)->get_empty_space_count(), 1);
    EXPECT_EQ(company()->get_firm_count(), 0);
}

TEST_F(BuildSitesTest, ARebuildKeepsItsIdAndPostsNothing) {
    Firm* f = add_restaurant("Chez Un", 6, 6);
    Firm* neighbour = add_restaurant("Voisin", 16, 16);
    f->set_site(6, 6, 3, 3);
    const int16_t id = f->id;
    const int before = messages_of(neighbour);
    BuilIpIn& ip = building_resturant_independent_panel;
    ip.rebuild_restaurant_id = id;
    building_resturant_rename_panel.rebuild_restaurant_id = id;
    ip.show();
    building_resturant_building_detail_panel.set_site_kind(BuilBdIn::site_building);
    ip.refresh_from_place();
    ip.choose_cuisine(BuilIpIn::cuisine_italian);
    price_choice();
    BuilRrIn& rr = building_resturant_rename_panel;
    rr.set_mode(BuilRrIn::mode_independent);
    rr.show();
    rr.set_name("Chez Un");
    rr.press_ok();
    ASSERT_TRUE(rr.confirm_box.is_open());
    rr.confirm_box.close();
    rr.complete_purchase();
    EXPECT_EQ(rr.get_new_restaurant_id(), id);
    Firm* rebuilt = occupier_array.get_firm(id);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->get_restaurant_kind(), 4);
    EXPECT_EQ(rebuilt->get_site_x(), 6);
    EXPECT_EQ(messages_of(neighbour), before);
}

// ---- The franchise panel and its build ----

class FranchiseBuildTest : public BuildSitesTest {
  protected:
    void TearDown() override {
        franchise_array.delete_all();
        BuildSitesTest::TearDown();
    }
    // A restaurant of the kind and cuisine, and a franchise it founds.
    Firm* add_kind(const char* name, int16_t x, uint8_t kind, int8_t cuisine) {
        const int16_t id = occupier_array.add_firm(city_id, x, 20, 0, BuilRrIn::find_building_type("HCRT3x2"),
                                                   1, 1, 1, cuisine, 0, kind, name, 0, 0, 0);
        return occupier_array.get_firm(id);
    }
    static BuilFcIn& panel() { return building_resturant_franchise_panel; }
    // The franchise panel's choice bought under the name.
    int buy(int entry, const char* name) {
        BuilFcIn& fc = panel();
        fc.refresh_list();
        fc.select_entry(entry);
        const int kind = BuilFcIn::source_of(fc.entry(entry))
                             ? BuilFcIn::source_of(fc.entry(entry))->get_restaurant_kind()
                             : 1;
        fc.get_total_cost(kind);
        BuilRrIn& rr = building_resturant_rename_panel;
        rr.set_mode(BuilRrIn::mode_franchise);
        rr.set_name(name);
        return rr.build_restaurant();
    }
};

TEST_F(FranchiseBuildTest, TheCompanysFranchisesComeFirstThenItsRestaurantsInNone) {
    Firm* a = add_kind("A", 0, 1, 2);
    Firm* b = add_kind("B", 3, 4, 3);
    const int16_t fa = franchise_array.create_franchise(a->id, 1);
    const int16_t fb = franchise_array.create_franchise(b->id, 1);
    const int16_t c = add_kind("C", 6, 0, 1)->id, d = add_kind("D", 9, 2, 1)->id,
                  e = add_kind("E", 12, 3, 1)->id;
    BuilFcIn& fc = panel();
    fc.refresh_list();
    ASSERT_EQ(fc.get_entry_count(), 5);
    const struct {
        int16_t id;
        bool franchise;
    } want[] = {{fa, true}, {fb, true}, {c, false}, {d, false}, {e, false}};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(fc.entry(n).id, want[n].id) << n;
        EXPECT_EQ(fc.entry(n).franchise != 0, want[n].franchise) << n;
        EXPECT_EQ(fc.row_y(n), BuilFcIn::first_row_y + BuilFcIn::row_height * n);
    }
    // Another restaurant in none makes the list anew at the next look.
    add_kind("F", 15, 1, 2);
    fc.refresh_list();
    EXPECT_EQ(fc.get_entry_count(), 6);
    // In rebuild mode the rebuilt restaurant is no candidate.
    fc.rebuild_flag = 1;
    fc.rebuild_restaurant_id = c;
    fc.refresh_list();
    EXPECT_EQ(fc.get_entry_count(), 5);
}

TEST_F(FranchiseBuildTest, AFranchiseRowShowsItsMembersAndTheirRevenueAndProfitEach) {
    Firm* a = add_kind("A", 0, 1, 2);
    const int16_t id = franchise_array.create_franchise(a->id, 1);
    add_kind("B", 3, 1, 2)->set_franchise(id);
    add_kind("C", 6, 1, 2)->set_franchise(id);
    Franchise* f = franchise_array.get(id);
    f->add_income(1, 900);
    f->add_expense(1, 600);
    ASSERT_FLOAT_EQ(f->get_income_total(0), 900);
    FranchiseSlot slot;
    slot.id = id;
    slot.franchise = 1;
    EXPECT_EQ(BuilFcIn::member_count(slot), 3);
    EXPECT_EQ(BuilFcIn::revenue_of(slot), 300);
    EXPECT_EQ(BuilFcIn::profit_of(slot), 100);
    EXPECT_EQ(BuilFcIn::source_of(slot), a) << "the first member";
    slot.id = 99;
    EXPECT_EQ(BuilFcIn::source_of(slot), nullptr);
    EXPECT_EQ(BuilFcIn::member_count(slot), 0);
}

TEST_F(FranchiseBuildTest, ARestaurantAsSourceFoundsAFranchiseWithTheCopyWhichTakesItsCuisine) {
    Firm* italian = add_kind("Roma", 0, 4, 3);
    add_plot(2, 2, 3, 4);
    pick_land(0);
    panel().refresh_from_land();
    ASSERT_EQ(buy(0, "Roma Due"), 1);
    Firm* copy = occupier_array.get_firm(building_resturant_rename_panel.get_new_restaurant_id());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_restaurant_kind(), 4);
    EXPECT_EQ(copy->get_cuisine(), 3) << "the source's cuisine, not 2";
    EXPECT_EQ(building_res.get(copy->building_type)->model_name, std::string("ITAL3x3"));
    ASSERT_TRUE(italian->is_franchised());
    EXPECT_EQ(copy->get_franchise(), italian->get_franchise()) << "one franchise holds both";
    EXPECT_EQ(italian->get_franchise()->get_firm_count(), 2);
    EXPECT_FLOAT_EQ(company()->get_cash(), 1e7f - panel().get_stored_total_cost());
    EXPECT_EQ(city_array.get(city_id)->get_empty_space_count(), 0);
}

TEST_F(FranchiseBuildTest, AFranchiseRowOnABuildingOnOfferJoinsIt) {
    Firm* a = add_kind("Chez A", 0, 1, 2);
    const int16_t id = franchise_array.create_franchise(a->id, 1);
    add_offer(10, 10, 0, "OFFICE33");
    pick_building(0);
    panel().refresh_from_place();
    ASSERT_EQ(buy(0, "Chez B"), 1);
    Firm* copy = occupier_array.get_firm(building_resturant_rename_panel.get_new_restaurant_id());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_franchise_id(), id);
    EXPECT_EQ(copy->get_cuisine(), 2);
    EXPECT_EQ(building_res.get(copy->building_type)->model_name, std::string("HCRT3x2"));
    EXPECT_EQ(building_resturant_building_detail_panel.count_buildings_for_sale(), 0);
    EXPECT_EQ(franchise_array.get(id)->get_firm_count(), 2);
}

TEST_F(FranchiseBuildTest, ASourceGoneBeforeThePurchaseOnAPlotTakesNothing) {
    Firm* a = add_kind("A", 0, 1, 2);
    add_plot(2, 2, 3, 4);
    pick_land(0);
    BuilFcIn& fc = panel();
    fc.refresh_from_land();
    fc.refresh_list();
    fc.select_entry(0);
    fc.get_total_cost(1);
    occupier_array.remove(a->id);
    BuilRrIn& rr = building_resturant_rename_panel;
    rr.set_mode(BuilRrIn::mode_franchise);
    rr.set_name("Nobody");
    EXPECT_EQ(rr.build_restaurant(), 0);
    EXPECT_FLOAT_EQ(company()->get_cash(), 1e7f) << "nothing booked";
    EXPECT_EQ(city_array.get(city_id)->get_empty_space_count(), 1) << "the plot stays";
    EXPECT_EQ(franchise_array.size(), 0) << "no franchise founded";
}

TEST_F(FranchiseBuildTest, OkWantsARowAndTheFootprintsFollowTheSite) {
    BuilFcIn& fc = panel();
    add_plot(2, 2, 3, 3);
    pick_land(0);
    fc.refresh_from_land();
    EXPECT_EQ(fc.get_width(), 3);
    EXPECT_EQ(fc.get_depth(), 2) << "a 3 x 3 plot takes the 3x2 footprint only";
    EXPECT_EQ(fc.button(BuilFcIn::bt_3x3).get_state(), fc.button(BuilFcIn::bt_4x3).get_state())
        << "both shut";
    fc.choose_storeys(0);
    EXPECT_EQ(fc.get_storeys(), 0);
    fc.reset_selection();
    EXPECT_EQ(fc.get_selected_entry(), -1);
    EXPECT_EQ(building_resturant_rename_panel.get_mode(), BuilRrIn::mode_independent);
}

}  // namespace
