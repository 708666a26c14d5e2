// A month of the game clock for one restaurant with a sale, its costs and a
// customer's score at noon every day, and the checks that every book
// balances and that the month's figures are the month's data. The caller
// gives one frame of the game (the clock and the restaurants' step).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/Group.h"
#include "game/calendar/GameClock.h"
#include "shell/window/Settings.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitStaff.h"

namespace firm_test {

inline void run_scripted_month(Firm* shop, Franchise* chain, Group* company,
                               const std::function<void()>& frame) {
    constexpr int now = MoneyBook::current, last = now - 1;
    for (int32_t salary : {1000, 1500}) {
        auto* s = static_cast<UnitStaff*>(unit_array.add(std::make_unique<UnitStaff>()));
        s->salary = salary;
        shop->add_staff_id(int16_t(s->unit_number));
    }
    chain->set_training_budget(200);
    chain->set_advertising_budget(400);
    shop->set_ca_rating(40);
    settings.calendar_period = 2;  // one day at a time
    const float firm_cash = shop->money().get_cash(), chain_cash = chain->get_cash(),
                company_cash = company->get_cash();
    float sales = 0, ingredients = 0, drinks = 0, score_sum = 0;
    int customers = 0, dish_count = 0, drink_count = 0;
    int32_t served_day = -1;
    const int start_month = game_clock.month;
    for (int frames = 0; game_clock.month == start_month && frames < 200000; ++frames) {
        frame();
        if (game_clock.minute < 720 || game_clock.today == served_day) continue;
        served_day = game_clock.today;
        EXPECT_EQ(shop->get_closing_state(), Firm::state_open) << "noon of day " << game_clock.day;
        const float bill = 30.0f + float(customers % 5), cost = 8.0f, pour = 1.5f;
        shop->add_sale(bill, 0);
        shop->add_cooking_cost(cost);
        shop->add_drink_cost(pour);
        const float score = 50.0f + float(customers % 3) * 10.0f;
        shop->add_customer_score(score, 70, 90);
        MoneyBook& m = shop->money();
        m.set_history(9, now, m.get_history(9, now) + 2);
        m.set_history(10, now, m.get_history(10, now) + 1);
        sales += bill;
        ingredients += cost;
        drinks += pour;
        score_sum += score;
        ++customers;
        dish_count += 2;
        drink_count += 1;
    }
    settings.calendar_period = 0;
    ASSERT_NE(game_clock.month, start_month);
    ASSERT_GE(customers, 28);

    // Every book: the accounts sum to the totals and the cash moved by their
    // difference; the company's interest is its own.
    const float salaries = 2500, training = 200, advertising = 400, upkeep = shop->get_upkeep_cost();
    const float income = sales, expense = ingredients + drinks + salaries + training + advertising + upkeep;
    const struct {
        const char* name;
        const MoneyBook* book;
        float cash_before, own_expense;
    } books[] = {{"restaurant", &shop->money(), firm_cash, 0},
                 {"franchise", chain, chain_cash, 0},
                 {"company", company, company_cash, company->get_last_month_sum(7)}};
    for (const auto& b : books) {
        float in = 0, out = 0;
        for (int a : {0, 10}) in += b.book->get_last_month_sum(a);
        for (int a = 1; a <= 9; ++a) out += b.book->get_last_month_sum(a);
        EXPECT_NEAR(in, b.book->get_income_total(-1), 0.01f) << b.name;
        EXPECT_NEAR(out, b.book->get_expense_total(-1), 0.01f) << b.name;
        EXPECT_NEAR(b.book->get_income_total(-1), income, 0.01f) << b.name;
        EXPECT_NEAR(b.book->get_expense_total(-1), expense + b.own_expense, 0.01f) << b.name;
        EXPECT_NEAR(b.book->get_cash() - b.cash_before, income - expense - b.own_expense, 0.05f) << b.name;
        EXPECT_NEAR(b.book->get_last_month_sum(3), salaries, 0.01f) << b.name;
    }

    const MoneyBook& m = shop->money();
    const float n = float(customers), margin = sales - ingredients - drinks;
    EXPECT_EQ(m.get_history(11, last), customers);
    EXPECT_EQ(m.get_history(11, now), 0) << "the new month starts at 0";
    EXPECT_NEAR(m.get_history(7, last), score_sum / n, 1e-3f);
    EXPECT_NEAR(m.get_history(13, last), margin / shop->get_open_hours() / n, 1e-3f)
        << "per opening hour and customer";
    EXPECT_NEAR(m.get_history(14, last), sales / n, 1e-3f);
    EXPECT_NEAR(m.get_history(15, last), n / std::max(1, int(shop->get_seat_count())) / 30, 1e-4f);
    if (shop->get_seat_count() == 0) {
        EXPECT_EQ(m.get_history(16, last), 0) << "no seats: every sample 0";
    }
    EXPECT_NEAR(m.get_history(18, last), float(dish_count) / float(dish_count + drink_count), 1e-5f);
    EXPECT_NEAR(m.get_history(19, last), (income - expense) / income, 1e-4f);
    EXPECT_NEAR(m.get_history(20, last), margin / n, 1e-3f);
    EXPECT_NEAR(m.get_history(21, last), (ingredients + drinks) / sales, 1e-5f);
    const float max_advertising = Firm::rating_constants.max_advertising;
    EXPECT_EQ(m.get_history(8, last), std::trunc((40 + 400 / max_advertising * 100) / 2)) << "the CA rating";
    EXPECT_FLOAT_EQ(shop->get_service_rating(), 90) << "the month's service scores";
    EXPECT_FLOAT_EQ(shop->get_last_month_income(), sales);
    EXPECT_NEAR(shop->get_last_month_profit(), income - expense, 0.01f);
    EXPECT_LE(shop->get_occupancy_samples(), 1) << "restarted with the new month";
    EXPECT_EQ(shop->get_accumulator(0), 0);
}

}  // namespace firm_test
