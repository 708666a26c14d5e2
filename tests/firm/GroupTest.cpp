// Companies on the food fixture's tables: creation and the block's fields,
// the starting cash from the parameters, loans and the month's interest,
// standing supply orders and the player's ingredient table.
#include <cstring>
#include <string>

#include "FoodFixture.h"
#include "firm/money/GroupArray.h"
#include "game/Economy.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "game/world/SupplRes.h"
#include "platform/system/ByteOrder.h"

namespace firm_test {
namespace {

class Companies : public FoodFixture {
  protected:
    void SetUp() override {
        FoodFixture::SetUp();
        load();
        set_game_play("{GROUP}\r\n[CASHAI]500\r\n[CASHSAND]100\r\n[DEFTC]7\r\n[CLMULT]2\r\n");
        Group::load_constants();
        game_clock.today = 731;
    }
    void TearDown() override {
        group_array.delete_all();
        Group::constants = {};
        economy.interest_rate = 0;
        game.scenario = 0;
        game_clock.today = 0;
        FoodFixture::TearDown();
    }
};

TEST_F(Companies, AddGroupFillsTheBlock) {
    const int player = group_array.add_group(1, "A company name of more than thirty letters",
                                             "Short name too long", 0x11223344);
    const int rival = group_array.add_group(3, "Rival", "Riv", 5);
    ASSERT_EQ(player, 1);
    ASSERT_EQ(rival, 2);
    EXPECT_EQ(group_array.add_group(2, "None"), 0) << "no company of type 2";
    EXPECT_EQ(GroupArray::create_group(2), nullptr);
    EXPECT_TRUE(group_array.is_deleted(0));
    EXPECT_TRUE(group_array.is_deleted(3));
    EXPECT_FALSE(group_array.is_deleted(2));

    Group& g = *group_array.get(player);
    const uint8_t* b = g.get_block();
    EXPECT_NE(g.as_player_group(), nullptr);
    EXPECT_EQ(g.as_ai_group(), nullptr);
    EXPECT_NE(group_array.get(rival)->as_ai_group(), nullptr);
    EXPECT_EQ(le::get_i16(b), 1);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[34 - 1], 0) << "the name keeps its terminator";
    EXPECT_EQ(std::string(g.get_name()),
              std::string("A company name of more than thirty letters").substr(0, 30));
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 34), "Short name too l");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 51)).rfind(std::string(g.get_name()) + " ", 0),
              0u)
        << "the title starts with the name";
    EXPECT_EQ(le::get_i32(b + 116), 731);
    EXPECT_EQ(le::get_u32(b + 120), 0x11223344u);
    EXPECT_FLOAT_EQ(le::get_f32(b + 13452), 100) << "CASHSAND";
    EXPECT_FLOAT_EQ(le::get_f32(b + 16540), 7) << "DEFTC";
    EXPECT_FLOAT_EQ(group_array.get(rival)->get_cash(), 500) << "CASHAI";
    EXPECT_EQ(group_array.get(rival)->get_block()[2], 3);
}

TEST_F(Companies, CashAndBookingsShareAssetEntryZero) {
    Group& g = *group_array.get(group_array.add_group(1, "You"));
    g.add_cash(-30);
    EXPECT_FLOAT_EQ(g.get_cash(), 70);
    EXPECT_EQ(g.get_month_sum(0), 0.0f) << "no account";
    g.book_income(10, 25);
    g.book_amount(10, -5);
    EXPECT_FLOAT_EQ(g.get_cash(), 90);
    EXPECT_FLOAT_EQ(g.get_month_sum(10), 20);
    EXPECT_FLOAT_EQ(g.get_income_total(0), 20);
    g.transfer_between_accounts(3, 0, 40);
    EXPECT_FLOAT_EQ(g.get_cash(), 50);
    EXPECT_FLOAT_EQ(g.get_assets(), 90);
}

TEST_F(Companies, BorrowAndRepayHoldToLimitLoanAndCash) {
    struct Case {
        const char* what;
        float cash, fixed, loan;  // before: cash, asset entry 3, loan
        bool borrow;
        float amount;
        float cash_after, loan_after;
    };
    const Case cases[] = {
        // Limit (100 + 1400 - 0) x 2 - 0 = 3000, below the 5000 asked.
        {"borrow above the limit", 100, 1400, 0, true, 5000, 3100, 3000},
        {"borrow within the limit", 100, 1400, 0, true, 1000, 1100, 1000},
        // (100 + 400 - 1000) < 0: the limit is -1000.
        {"negative limit", 100, 400, 1000, true, 50, 100, 1000},
        {"borrow nothing", 100, 1400, 0, true, -10, 100, 0},
        {"repay", 300, 0, 1000, false, 200, 100, 800},
        {"repay more than the cash", 300, 0, 1000, false, 900, 0, 700},
        {"repay more than the loan", 3000, 0, 1000, false, 2000, 2000, 0},
        {"repay without cash", 0, 0, 1000, false, 100, 0, 1000},
        {"repay with debts", -50, 0, 1000, false, 100, -50, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group_array.delete_all();
        Group& g = *group_array.get(group_array.add_group(1, "You"));
        g.set_cash(c.cash);
        g.transfer_between_accounts(3, 0, c.fixed);
        g.set_cash(c.cash);
        if (c.loan > 0) {
            const float cash = g.get_cash();
            g.set_cash(1e6f);
            g.borrow(c.loan);
            g.set_cash(cash);
        }
        ASSERT_FLOAT_EQ(g.get_loan(), c.loan);
        if (c.borrow)
            g.borrow(c.amount);
        else
            g.repay(c.amount);
        EXPECT_FLOAT_EQ(g.get_cash(), c.cash_after);
        EXPECT_FLOAT_EQ(g.get_loan(), c.loan_after);
        EXPECT_FLOAT_EQ(g.get_loan_history(119), c.loan_after);
        EXPECT_EQ(g.get_month_expenses(), 0.0f) << "no account booked";
    }
}

TEST_F(Companies, ScenarioCreditAndRateAndTheMonthsInterest) {
    Group& g = *group_array.get(group_array.add_group(1, "You"));
    economy.interest_rate = 12;
    g.set_cash(1000);
    g.borrow(1200);
    EXPECT_FLOAT_EQ(g.get_monthly_interest(), 12) << "the economy's rate";
    g.set_interest_rate(6);
    g.set_credit_limit(500);
    EXPECT_FLOAT_EQ(g.get_monthly_interest(), 12) << "outside a scenario";
    EXPECT_FLOAT_EQ(g.get_credit_limit(), (2200 - 1200) * 2 - 1200);
    game.scenario = 1;
    EXPECT_FLOAT_EQ(g.get_monthly_interest(), 6) << "the scenario's rate";
    EXPECT_FLOAT_EQ(g.get_credit_limit(), (2200 - 1200) * 2 - 1200 + 500);
    g.borrow(1100);
    EXPECT_FLOAT_EQ(g.get_loan(), 2300);
    EXPECT_FLOAT_EQ(g.get_extra_credit(), 0) << "lowered, not below 0";
    g.set_interest_rate(0);
    EXPECT_FLOAT_EQ(g.get_monthly_interest(), 23) << "a scenario rate of 0 leaves the economy's";

    const float cash = g.get_cash();
    group_array.process_new_month();
    EXPECT_FLOAT_EQ(g.get_cash(), cash - 23);
    EXPECT_FLOAT_EQ(g.get_last_month_account(7), 23);
    EXPECT_FLOAT_EQ(g.get_interest_history(118), 23);
    EXPECT_FLOAT_EQ(g.get_loan_history(119), 2300) << "the loan carries";
    EXPECT_FLOAT_EQ(g.get_last_month_result(), -23);
}

TEST_F(Companies, SupplyOrdersKeepOnePerPair) {
    Group& g = *group_array.get(group_array.add_group(3, "Rival"));
    EXPECT_EQ(g.add_supply_order(1, 5, 10), 1);
    EXPECT_EQ(g.add_supply_order(1, 5, 20), 0) << "the pair has an order";
    EXPECT_EQ(g.add_supply_order(2, 5, 3), 2);
    EXPECT_EQ(g.add_supply_order(1, 6, 4), 3);
    EXPECT_EQ(g.get_supply_order(1)->amount, 10);
    // A duplicate made by hand: the last one is found.
    g.get_supply_order(3)->ingredient = 5;
    EXPECT_EQ(g.find_supply_order(1, 5), 3);
    EXPECT_EQ(g.find_supply_order(3, 5), 0);
    g.remove_supply_order(1);
    EXPECT_EQ(g.get_entry_count(), 2);
    EXPECT_EQ(g.get_supply_order(1)->supplier, 2);
    EXPECT_EQ(g.get_supply_order(3), nullptr);
    g.remove_supply_order(7);
    EXPECT_EQ(g.get_entry_count(), 2);
    g.remove_all_supply_orders();
    EXPECT_EQ(g.get_entry_count(), 0);

    g.add_supplier(int16_t(supplier_res.find_supplier("FARM")));
    g.add_supplier(99);
    EXPECT_EQ(g.get_supplier_count(), 2);
    ASSERT_NE(g.get_supplier(1), nullptr);
    EXPECT_EQ(g.get_supplier(1), supplier_res.get_supplier(supplier_res.find_supplier("FARM")));
    EXPECT_EQ(g.get_supplier(2), nullptr) << "no such record";
    EXPECT_EQ(g.get_supplier(3), nullptr);
}

TEST_F(Companies, PlayerKnowsTheIngredientsThatAreNotSecret) {
    Group& player = *group_array.get(group_array.add_group(1, "You"));
    Group& rival = *group_array.get(group_array.add_group(3, "Rival"));
    const int tomato = ingred_res.find_ingredient("TOMATO"), salt = ingred_res.find_ingredient("SALT");
    ASSERT_GT(tomato, 0);
    EXPECT_TRUE(player.knows_ingredient(salt));
    EXPECT_FALSE(player.knows_ingredient(tomato)) << "secret";
    EXPECT_TRUE(rival.knows_ingredient(tomato));
    player.make_ingredient_available(tomato);
    EXPECT_TRUE(player.knows_ingredient(tomato));
    for (const int outside : {0, -1, ingred_res.count() + 1}) {
        player.make_ingredient_available(outside);
        EXPECT_FALSE(player.knows_ingredient(outside)) << outside;
    }
    EXPECT_EQ(player.as_player_group()->get_ingredient_table().size(), size_t(ingred_res.count()) + 1);
}

}  // namespace
}  // namespace firm_test
