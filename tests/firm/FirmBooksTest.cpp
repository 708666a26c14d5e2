// The restaurant's money: day-to-day bookings on its three books, the drinks
// licence, salaries, budgets and the cost estimate; the day, month and year
// steps with a whole month of scripted business on the clock.
#include <cmath>

#include "BusinessFixture.h"
#include "ScriptedMonth.h"
#include "firm/food/FoodMenu.h"

namespace firm_test {
namespace {

constexpr int now = MoneyBook::current, last = now - 1;

class Books : public Business {
  public:
    void SetUp() override {
        Business::SetUp();
        chain = franchise_array.get(franchise_array.create_franchise(shop->id, int16_t(player)));
        company = group_array.get(player);
        company_cash = company->get_cash();
    }
    // The restaurant's, its franchise's and its company's books.
    std::vector<const MoneyBook*> books() const { return {&shop->money(), chain, company}; }

    Franchise* chain = nullptr;
    Group* company = nullptr;
    float company_cash = 0;
};

TEST_F(Books, DayToDayMoneyIsBookedOnceOnEachOfTheThreeBooks) {
    shop->add_sale(25, 0);
    shop->add_cooking_cost(8);
    shop->add_drink_cost(2);
    shop->add_sale(0, 1);
    shop->add_sale(-5, 2);
    shop->book_on_all(1, 0);
    for (const MoneyBook* b : books()) {
        EXPECT_FLOAT_EQ(b->get_month_sum(0), 25);
        EXPECT_FLOAT_EQ(b->get_month_sum(1), 8);
        EXPECT_FLOAT_EQ(b->get_month_sum(2), 2);
        EXPECT_FLOAT_EQ(b->get_income_total(0), 25);
        EXPECT_FLOAT_EQ(b->get_expense_total(0), 10);
    }
    EXPECT_FLOAT_EQ(shop->money().get_cash(), 15);
    EXPECT_FLOAT_EQ(chain->get_cash(), 15);
    EXPECT_FLOAT_EQ(company->get_cash(), company_cash + 15);
    EXPECT_FLOAT_EQ(shop->get_accumulator(0), 25) << "the month's payments";
    EXPECT_FLOAT_EQ(shop->get_accumulator(1), 15) << "payments less what was served";

    // A set menu's sale is counted on its set.
    FoodMenu* menu = shop->get_food_menu();
    ASSERT_NE(menu, nullptr);
    shop->add_sale(18, 2);
    shop->add_sale(18, 3);
    EXPECT_EQ(menu->get_set(2)->get_sold(menu_current), 1);
    EXPECT_EQ(menu->get_set(1)->get_sold(menu_current), 0);
    EXPECT_FLOAT_EQ(shop->money().get_month_sum(0), 25 + 18 + 18) << "an unknown set still pays";

    // A computer company's restaurant books on its own book only.
    Firm* ai = firm(add_firm(1, rival));
    const float rival_cash = group_array.get(rival)->get_cash();
    ai->add_sale(40, 0);
    EXPECT_FLOAT_EQ(ai->money().get_month_sum(0), 40);
    EXPECT_FLOAT_EQ(group_array.get(rival)->get_month_sum(0), 0);
    EXPECT_FLOAT_EQ(group_array.get(rival)->get_cash(), rival_cash);
}

TEST_F(Books, TheDrinksLicenceIsBoughtOnce) {
    EXPECT_FALSE(shop->has_drinks_licence());
    shop->buy_drinks_licence();
    shop->buy_drinks_licence();
    EXPECT_TRUE(shop->has_drinks_licence());
    for (const MoneyBook* b : books()) EXPECT_FLOAT_EQ(b->get_month_sum(9), 2500);
    EXPECT_FLOAT_EQ(company->get_cash(), company_cash - 2500);
}

TEST_F(Books, SalariesBudgetsAndTheCostEstimate) {
    add_staff(shop, 1000);
    add_staff(shop, 1500);
    add_customer(shop);
    EXPECT_FLOAT_EQ(shop->get_salary_total(), 2500);
    chain->set_training_budget(300);
    chain->set_advertising_budget(700);
    shop->set_training_budget(100);
    EXPECT_FLOAT_EQ(shop->get_training_budget(), 300) << "a member spends its franchise's";
    EXPECT_FLOAT_EQ(shop->get_advertising_budget(), 700);
    shop->book_on_all(1, 8);
    shop->book_on_all(2, 2);
    shop->money().add_expense(8, 50);
    shop->buy_drinks_licence();
    EXPECT_FLOAT_EQ(shop->get_upkeep_cost(), 0) << "no upgrades, no items";
    EXPECT_FLOAT_EQ(shop->get_monthly_cost_estimate(), 30 * 10 + 2500 + 300 + 700 + 50 + 2500);
    shop->set_franchise(0);
    EXPECT_FLOAT_EQ(shop->get_training_budget(), 100);
}

TEST_F(Books, MonthFiguresOfAnEmptyMonthAreZero) {
    shop->process_new_day(1);
    shop->process_new_month();
    const MoneyBook& m = shop->money();
    for (int h : {13, 14, 15, 16, 18, 19, 20, 21}) {
        EXPECT_TRUE(std::isfinite(m.get_history(h, last))) << "H" << h;
        EXPECT_EQ(m.get_history(h, last), 0) << "H" << h;
    }
    EXPECT_EQ(shop->get_service_rating(), 0);
    EXPECT_EQ(shop->get_complaint_level(), 0);
    EXPECT_EQ(shop->get_occupancy(), 0);
    EXPECT_EQ(shop->get_last_month_income(), 0);
    EXPECT_EQ(shop->get_last_month_profit(), 0);
}

TEST_F(Books, TheMonthCopiesTheChosenTimesInAndTheYearClosesItsSums) {
    shop->block().set(FirmBlock::times + 4 * 4, 480.0f);
    shop->block().set(FirmBlock::times + 4 * 5, 1200.0f);
    shop->block().set(FirmBlock::times + 4 * 6, 1140.0f);
    shop->add_sale(10, 0);
    shop->process_new_month();
    EXPECT_EQ(shop->get_opening_time(), 480);
    EXPECT_EQ(shop->get_closing_time(), 1200);
    EXPECT_EQ(shop->get_last_order_time(), 1140);
    game_clock.minute = 1150;
    shop->set_closing_state(Firm::state_open);
    EXPECT_FALSE(shop->admits_guests()) << "the late window starts at the chosen last order";
    EXPECT_EQ(shop->get_last_month_income(), 10);
    shop->process_new_year();
    EXPECT_EQ(shop->money().get_last_year_sum(0), 10);
    EXPECT_EQ(shop->money().get_year_sum(0), 0);
}

TEST_F(Books, AComputerRestaurantKeepsItsScriptsFiguresOverTheMonth) {
    Firm* ai = firm(add_firm(1, rival));
    ai->set_ai_counts(120, 80, 60);
    ai->set_ai_spending(22.5f, 6, 3);
    ai->set_ai_ca_rating(150);
    ai->add_sale(900, 0);
    firm_array.process_new_day(1);
    firm_array.process_new_month();
    const MoneyBook& m = ai->money();
    EXPECT_EQ(m.get_history(11, now), 120) << "carried, not reset";
    EXPECT_FLOAT_EQ(m.get_history(14, now), 22.5f);
    EXPECT_EQ(m.get_history(8, now), 100);
    EXPECT_EQ(m.get_month_sum(0), 0) << "money starts the month at 0";
    EXPECT_EQ(m.get_income_total(0), 0);
    EXPECT_EQ(ai->get_closing_state(), Firm::state_open);
}

TEST_F(Books, TheDayStepCountsStaffAndTheScenarioDays) {
    add_staff(shop);
    add_staff(shop);
    add_customer(shop);
    game.scenario = 2;
    shop->process_new_day(1);
    EXPECT_EQ(shop->get_employee_count(), 2);
    EXPECT_EQ(shop->money().get_history(12, now), 2);
    EXPECT_EQ(shop->get_scenario_counter(), 1);
    shop->set_open_state(0);
    shop->process_new_day(1);
    EXPECT_EQ(shop->get_scenario_counter(), 1) << "not while shut down";
    game.scenario = 0;
    shop->set_open_state(1);
    shop->process_new_day(1);
    EXPECT_EQ(shop->get_scenario_counter(), 1) << "not in free play";
}

// A month of the game clock on a small city: every book balances and the
// month's figures are the month's data.
TEST_F(Books, AWholeMonthOnTheClockBalancesTheBooks) {
    game_clock.minute = 480;
    run_scripted_month(shop, chain, company, [] {
        firm_array.process();
        frame(10000);
    });
}

}  // namespace
}  // namespace firm_test
