// A computer restaurant's script applied: the values in the restaurant and
// its histories, the bookings, the hours, the upgrades at the first
// application only, the franchise's and the AI company's totals, and the
// restaurant making, replacing and dropping its script object.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/memory/Err.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/FranchiseArray.h"
#include "game/GameWorld.h"
#include "game/world/AiResScr.h"
#include "game/world/BuildingRes.h"
#include "support/ScratchFolder.h"
#include "writers/AiScripts.h"
#include "writers/GameTables.h"

namespace {

constexpr int current = MoneyBook::current;

// A value read back and the one expected.
struct Value {
    const char* what;
    float got, expected;
};

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

class AiScript : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        folder->write("RESOURCE/BUILDING.DBF",
                      writers::building_table().row({"REST32", "2", "48", "32", "3", "2"}).bytes());
        building_res.init();
        // The two-storey AI restaurants' sign comes with the building.
        upgrade("AI2_SIGN32", Firm::kind_ai_two_storeys, 0, 3, 2);
        upgrade("AI2_AWN32", Firm::kind_ai_two_storeys, 1, 3, 2);
        upgrade("AI2_LAMP32", Firm::kind_ai_two_storeys, 2, 3, 2);
        upgrade("ST_AWNING32", 0, 1, 3, 2);
        upgrade("AI2_BIG43", Firm::kind_ai_two_storeys, 1, 4, 3);
        upgrade("AI2_FLAG32", Firm::kind_ai_two_storeys, 3, 3, 2);
        for (const writers::AiScript& s : writers::kit_ai_scripts()) script(s.name, s.text);
    }
    void TearDown() override {
        err.set_exit_hook(nullptr);
        franchise_array.delete_all();
        GameWorld::TearDown();
        firm_upgrade_array.delete_all();
        firm_upgrade_item_res.clear();
        building_res.deinit();
        folder.reset();
    }
    static void upgrade(const char* code, int16_t kind, int16_t stars, int16_t size_x, int16_t size_y) {
        FirmUpgradeRecord* r = firm_upgrade_item_res.add_record();
        std::strcpy(r->code, code);
        r->kind = kind;
        r->placement = FirmUpgradeRecord::placement_ground;
        r->stars = stars;
        r->size_x = size_x;
        r->size_y = size_y;
    }
    void script(const std::string& name, const std::string& text) const {
        folder->write_text("SCRIPT/FIRM/" + name + ".TXT", text);
    }
    // A two-storey restaurant of the company on the 3 x 2 building.
    Firm* add_restaurant(int company) {
        while (city_array.size() < 1) city_array.add_city();
        return firm(occupier_array.add_firm(1, 0, 0, 0, 1, 2, 2, int16_t(company), 3, 1, 4, "", 0, 0, 0));
    }
    static std::string upgrade_codes(const Firm& f) {
        std::string out;
        for (int n = 1; n <= f.get_upgrade_count(); ++n)
            out += (out.empty() ? "" : " ") +
                   std::string(firm_upgrade_item_res.get(f.get_upgrade(n)->record)->code);
        return out;
    }
    static int16_t record_of(const char* code) { return firm_upgrade_item_res.find_upgrade(code); }

    std::unique_ptr<test_support::ScratchFolder> folder;
};

TEST_F(AiScript, ApplyingCopiesTheValuesBooksAndSetsTheHours) {
    Firm* f = add_restaurant(rival);
    const float company_cash = group_array.get(rival)->get_cash();
    f->load_script("AiFirm01", 1);
    ASSERT_NE(f->get_ai_script(), nullptr);
    EXPECT_STREQ(f->get_ai_script()->get_name(), "AiFirm01");
    EXPECT_TRUE(f->is_script_applied());
    const MoneyBook& book = f->money();
    const Value fields[] = {
        {"rating", float(f->get_rating()), 100},
        {"H1", book.get_history(1, current), 100},
        {"food rating", f->block().get<float>(FirmBlock::food_rating), 72},
        {"H2", book.get_history(2, current), 72},
        {"service rating", f->block().get<float>(FirmBlock::service_rating), 65},
        {"H3", book.get_history(3, current), 65},
        {"price rating", float(f->block().get<int16_t>(FirmBlock::price_rating)), 200},
        {"H5 (half)", book.get_history(5, current), 100},
        {"environment", float(f->block().get<int8_t>(FirmBlock::environment_rating)), 58},
        {"H4", book.get_history(4, current), 58},
        {"comfort", float(f->block().get<int8_t>(FirmBlock::comfort_rating)), 61},
        {"decoration", float(f->block().get<int8_t>(FirmBlock::decoration_rating)), 55},
        {"music", float(f->block().get<int8_t>(FirmBlock::music_rating)), 40},
        {"view", float(f->block().get<int8_t>(FirmBlock::view_rating)), 0},
        {"CA", float(f->get_ca_rating()), 35},
        {"H8", book.get_history(8, current), 35},
        {"complaint level", f->block().get<float>(FirmBlock::complaint_level), 12},
        {"H6", book.get_history(6, current), 12},
        {"satisfaction rating", f->block().get<float>(FirmBlock::satisfaction_rating), 68},
        {"seats", float(f->get_seat_count()), 48},
        {"H17", book.get_history(17, current), 48},
        {"satisfaction", f->get_satisfaction(), 71.5f},
        {"employees", float(f->get_employee_count()), 9},
        {"H12", book.get_history(12, current), 9},
        {"customers H11", book.get_history(11, current), 1320},
        {"dishes H9", book.get_history(9, current), 14},
        {"drinks H10", book.get_history(10, current), 6},
        {"AVGSEATO 80 as a share H16", book.get_history(16, current), 0.8f},
        {"PERCOUR 120 as a share H18", book.get_history(18, current), 1},
        {"spending H14", book.get_history(14, current), 14.5f},
        {"profit H20", book.get_history(20, current), 3.25f},
        {"customers per seat H15", book.get_history(15, current), 1320.0f / 48},
        {"revenue, account 0", book.get_month_sum(0), 18500},
        {"expense, account 8", book.get_month_sum(8), 14250.5f},
        {"company's account 0", group_array.get(rival)->get_month_sum(0), 18500},
        {"company's account 8", group_array.get(rival)->get_month_sum(8), 14250.5f},
        {"company's cash", group_array.get(rival)->get_cash(), company_cash + 18500 - 14250.5f},
        // OPENT 5 and CLOSET 27 against the earliest opening 6 and latest closing 26.
        {"opening", f->get_opening_time(), 360},
        {"closing", f->get_closing_time(), 1560},
        {"last order", f->get_last_order_time(), 1500},
        {"chosen opening", f->block().get<float>(FirmBlock::times + 16), 360},
        {"chosen closing", f->block().get<float>(FirmBlock::times + 20), 1560},
        {"chosen last order", f->block().get<float>(FirmBlock::times + 24), 1500},
    };
    for (const Value& c : fields) EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;
}

TEST_F(AiScript, LastOrderIsNeverBeforeTheOpening) {
    script("Short", "[OPENT]20\r\n[CLOSET]20.5\r\n");
    Firm* f = add_restaurant(rival);
    f->load_script("Short", 1);
    EXPECT_FLOAT_EQ(f->get_opening_time(), 1200);
    EXPECT_FLOAT_EQ(f->get_closing_time(), 1230);
    EXPECT_FLOAT_EQ(f->get_last_order_time(), 1200);
}

TEST_F(AiScript, WithoutSeatsThereAreNoCustomersPerSeat) {
    script("NoSeats", "[SEATCO]0\r\n[CUSTCO]40\r\n");
    Firm* f = add_restaurant(rival);
    f->load_script("NoSeats", 1);
    EXPECT_EQ(f->money().get_history(15, current), 0.0f);
}

TEST_F(AiScript, UpgradesGoUpOnceInScriptOrderWhereTheyFit) {
    script("Three",
           "[FUPGRADE]AI2_LAMP32\r\n[FUPGRADE]AI2_BIG43\r\n[FUPGRADE]ST_AWNING32\r\n"
           "[FUPGRADE]AI2_AWN32\r\n[LREVENUE]100\r\n[LEXPENSE]40\r\n");
    Firm* f = add_restaurant(rival);
    // A bought upgrade comes off; the one that came with the building stays.
    firm_upgrade_array.add_upgrade(record_of("AI2_FLAG32"), f->id);
    ASSERT_EQ(upgrade_codes(*f), "AI2_SIGN32 AI2_FLAG32");
    f->load_script("Three", 1);
    EXPECT_EQ(f->get_ai_script()->get_upgrade_count(), 4) << "every name found is kept";
    EXPECT_EQ(upgrade_codes(*f), "AI2_SIGN32 AI2_LAMP32 AI2_AWN32")
        << "another kind or footprint does not go up";

    // The second application leaves the upgrades and books again.
    firm_upgrade_array.add_upgrade(record_of("AI2_FLAG32"), f->id);
    f->get_ai_script()->apply(*f);
    EXPECT_EQ(upgrade_codes(*f), "AI2_SIGN32 AI2_LAMP32 AI2_AWN32 AI2_FLAG32");
    EXPECT_FLOAT_EQ(f->money().get_month_sum(0), 200);
    EXPECT_FLOAT_EQ(f->money().get_month_sum(8), 80);
}

TEST_F(AiScript, FranchiseAndCompanyTotalsFollow) {
    script("A",
           "[SEATCO]40\r\n[CUSTCO]300\r\n[EMPLOCO]6\r\n[RECIPCO]10\r\n[DRINKCO]4\r\n[SATIS]80\r\n"
           "[AVGSEATO]80\r\n[PERCOUR]60\r\n[AVGSPEND]20\r\n[AVGPROFI]5\r\n[LREVENUE]1000\r\n");
    script("B",
           "[SEATCO]10\r\n[CUSTCO]50\r\n[EMPLOCO]2\r\n[RECIPCO]6\r\n[DRINKCO]2\r\n[SATIS]40\r\n"
           "[AVGSEATO]20\r\n[PERCOUR]20\r\n[AVGSPEND]10\r\n[AVGPROFI]1\r\n[LEXPENSE]300\r\n");
    Firm* a = add_restaurant(rival);
    Firm* b = add_restaurant(rival);
    Firm* alone = add_restaurant(rival);
    const int16_t chain = franchise_array.create_franchise(a->id, int16_t(rival));
    b->set_franchise(chain);
    Franchise& fr = *franchise_array.get(chain);
    ASSERT_EQ(fr.get_firm_count(), 2);
    a->block().set<int32_t>(FirmBlock::occupancy_samples, 3);
    b->block().set<int32_t>(FirmBlock::occupancy_samples, 1);
    a->load_script("A", 1);
    b->load_script("B", 1);
    const Value totals[] = {
        {"members X1", fr.get_history(21, current), 2},
        {"seats", fr.get_history(17, current), 50},
        {"staff", fr.get_history(12, current), 8},
        {"customers", fr.get_history(11, current), 350},
        {"dishes", fr.get_history(9, current), 16},
        {"drinks", fr.get_history(10, current), 6},
        {"occupancy weighted by samples", fr.get_history(16, current), (0.8f * 3 + 0.2f) / 4},
        {"dish share", fr.get_history(18, current), 0.4f},
        {"spending", fr.get_history(14, current), 15},
        {"profit", fr.get_history(20, current), 3},
        {"customers per seat", fr.get_history(15, current), 7},
        {"revenue", fr.get_month_sum(0), 1000},
        {"expense", fr.get_month_sum(8), 300},
    };
    for (const Value& t : totals) EXPECT_FLOAT_EQ(t.got, t.expected) << "franchise " << t.what;

    // The third restaurant adds nothing but its count; no samples at all
    // give no occupancy.
    a->block().set<int32_t>(FirmBlock::occupancy_samples, 0);
    b->block().set<int32_t>(FirmBlock::occupancy_samples, 0);
    script("C", "[AVGSEATO]50\r\n[SATIS]30\r\n");
    alone->load_script("C", 1);
    const Group& company = *group_array.get(rival);
    EXPECT_FLOAT_EQ(company.get_history(21, current), 3);
    EXPECT_FLOAT_EQ(company.get_history(17, current), 50);
    EXPECT_FLOAT_EQ(company.get_history(11, current), 350);
    EXPECT_FLOAT_EQ(company.get_history(Group::x_satisfaction, current), 50);
    EXPECT_FLOAT_EQ(company.get_history(14, current), 10);
    EXPECT_EQ(company.get_history(16, current), 0.0f);
    EXPECT_FLOAT_EQ(company.get_month_sum(0), 1000);
    EXPECT_FLOAT_EQ(company.get_month_sum(8), 300);
    EXPECT_FLOAT_EQ(fr.get_month_sum(0), 1000) << "not a member";
}

TEST_F(AiScript, ThePlayersCompanyKeepsItsTotals) {
    script("P", "[SEATCO]40\r\n[LREVENUE]500\r\n");
    Firm* f = add_restaurant(player);
    f->load_script("P", 1);
    EXPECT_FLOAT_EQ(f->money().get_month_sum(0), 500);
    EXPECT_EQ(group_array.get(player)->get_month_sum(0), 0.0f);
    EXPECT_EQ(group_array.get(player)->get_history(17, current), 0.0f);
}

TEST_F(AiScript, LoadScriptReplacesKeepsOrDropsTheObject) {
    Firm* f = add_restaurant(rival);
    f->load_script("AiFirm02", 0);
    ASSERT_NE(f->get_ai_script(), nullptr);
    EXPECT_EQ(f->get_ai_script()->values().firm_rating, 45);
    EXPECT_FALSE(f->is_script_applied()) << "loaded without applying";
    EXPECT_EQ(f->get_rating(), 0);

    f->load_script("AiFirm03", 1);
    EXPECT_STREQ(f->get_ai_script()->get_name(), "AiFirm03");
    EXPECT_STREQ(f->get_ai_script_name(), "AiFirm03");
    EXPECT_EQ(f->get_rating(), 60);

    for (const char* bad : {"..\\BOOT", "SUB/AiFirm01", "A_name_of_17_char", ""}) {
        f->load_script(bad, 1);
        EXPECT_EQ(f->get_ai_script(), nullptr) << bad;
        EXPECT_STREQ(f->get_ai_script_name(), "") << bad;
    }

    err.set_exit_hook(throw_report);
    std::string report;
    try {
        f->load_script("Nowhere", 1);
    } catch (const FatalReport& r) {
        report = r.text;
    }
    EXPECT_EQ(report, "Error opening file SCRIPT\\FIRM\\Nowhere.TXT.");
}

}  // namespace
