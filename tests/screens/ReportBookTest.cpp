// The report book's periods, page and period steps, and the report frame's
// Back and Next through its scopes.
#include <gtest/gtest.h>

#include <vector>

#include "screens/report/Report.h"
#include "screens/report/ReportPeriods.h"
#include "screens/report/ReportScope.h"
#include "shell/window/Settings.h"

namespace {

using report_periods::Calendar;
using report_periods::period_range;
using report_periods::Range;

Calendar calendar(int month, int year, int start_month, int start_year) {
    return {month, year, start_month, start_year,
            report_periods::months_elapsed(month, year, start_month, start_year)};
}

TEST(ReportPeriods, MonthsOfEachPeriodOverTheStartAndTheCurrentMonth) {
    struct Case {
        const char* what;
        Calendar c;
        Range r[5];
    } cases[] = {
        {"first month of the game",
         calendar(3, 2000, 3, 2000),
         {{119, 119}, {118, 118}, {119, 118}, {105, 116}, {119, 118}}},
        {"start year, three months on",
         calendar(6, 2000, 3, 2000),
         {{119, 119}, {118, 118}, {116, 118}, {102, 113}, {116, 118}}},
        {"second year: last year from the start month",
         calendar(2, 2001, 5, 2000),
         {{119, 119}, {118, 118}, {118, 118}, {110, 117}, {110, 118}}},
        {"January of a later year: this year has no months",
         calendar(1, 2003, 5, 2000),
         {{119, 119}, {118, 118}, {119, 118}, {107, 118}, {87, 118}}},
        {"the 120th month and later",
         calendar(6, 2012, 1, 2000),
         {{119, 119}, {118, 118}, {114, 118}, {102, 113}, {0, 118}}},
    };
    for (const Case& t : cases)
        for (int p = 0; p < 5; ++p) {
            const Range got = period_range(p, t.c);
            EXPECT_EQ(got.first, t.r[p].first) << t.what << " period " << p;
            EXPECT_EQ(got.last, t.r[p].last) << t.what << " period " << p;
        }
    EXPECT_EQ(report_periods::months_elapsed(6, 2012, 1, 2000), 119);
    EXPECT_EQ(report_periods::months_elapsed(12, 2009, 1, 2000), 119) << "the 120th month";
    EXPECT_EQ(report_periods::months_elapsed(11, 2009, 1, 2000), 118);
    EXPECT_EQ(report_periods::months_elapsed(1, 1999, 1, 2000), 0) << "never below 0";
}

class ReportBookTest : public ::testing::Test {
  protected:
    void on(const Calendar& c) {
        book.current_month = int16_t(c.month);
        book.current_year = c.year;
        book.start_month = int16_t(c.start_month);
        book.start_year = c.start_year;
        book.months_elapsed = int16_t(c.months_elapsed);
    }
    RepoRepo book{"REPOREPO"};
};

TEST_F(ReportBookTest, PeriodValuesSumAverageAndNeverDivideByZero) {
    std::vector<int16_t> shorts(120, 0);
    std::vector<float> floats(120, 0.0f);
    std::vector<int8_t> bytes(120, 0);
    for (int e = 110; e < 120; ++e) {
        shorts[size_t(e)] = 30000;
        floats[size_t(e)] = float(e - 100);
        bytes[size_t(e)] = int8_t(e % 2 ? 0 : 10);
    }
    on(calendar(6, 2000, 3, 2000));  // this year: 116 .. 118
    book.period = 2;
    EXPECT_EQ(book.period_sum(shorts.data()), 90000) << "summed past the int16 range";
    EXPECT_FLOAT_EQ(book.period_value_float(floats.data(), false, false), 16 + 17 + 18);
    EXPECT_FLOAT_EQ(book.period_value_float(floats.data(), true, false), 17);
    EXPECT_FLOAT_EQ(book.period_value_byte(bytes.data(), true, false), 20.0f / 3);
    EXPECT_FLOAT_EQ(book.period_value_byte(bytes.data(), true, true), 10) << "116 and 118 are not 0";
    book.period = 0;
    EXPECT_EQ(book.period_sum(shorts.data()), 30000);
    EXPECT_FLOAT_EQ(book.period_value_float(floats.data(), true, true), 19);
    book.period = 1;
    EXPECT_FLOAT_EQ(book.period_value_byte(bytes.data(), true, true), 10);

    on(calendar(3, 2000, 3, 2000));
    for (int p : {2, 4}) {
        book.period = int16_t(p);
        EXPECT_EQ(book.period_sum(shorts.data()), 0) << p;
        EXPECT_EQ(book.period_value_float(floats.data(), true, true), 0) << p;
    }
    on(calendar(4, 2000, 3, 2000));
    std::vector<float> zeros(120, 0.0f);
    book.period = 4;
    EXPECT_EQ(book.period_value_float(zeros.data(), true, true), 0) << "no nonzero month, no division";
    on(calendar(6, 2012, 1, 2000));
    std::vector<int16_t> ones(120, 1);
    EXPECT_EQ(book.period_sum(ones.data()), 119) << "entries 0 .. 118 at most";
}

TEST_F(ReportBookTest, TheGraphPageKeepsItsOwnPeriodAndArrowsCycleOverItsThree) {
    book.init();
    book.select_page(1);
    book.period = 1;
    book.select_page(RepoRepo::graph_page);
    EXPECT_EQ(book.period, 4) << "the graph's period, 4 at first";
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        book.period_next();
        seen.push_back(book.period);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        book.period_back();
        seen.push_back(book.period);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 4}));
    book.period_back();  // 3
    book.select_page(1);
    EXPECT_EQ(book.period, 1) << "the sales page's period comes back";
    book.select_page(RepoRepo::graph_page);
    EXPECT_EQ(book.period, 3) << "and the graph's on coming back";
    book.select_page(5);
    EXPECT_EQ(book.period, 0) << "the comments page opens on this month";
    book.period = 4;
    book.period_next();
    EXPECT_EQ(book.period, 0);
    book.period_back();
    EXPECT_EQ(book.period, 4);
    book.deinit();
}

TEST_F(ReportBookTest, ThePeriodListShowsTheOtherPeriodsInRows) {
    struct Case {
        int page, period;
        int rows[5];  // -1 absent
    } cases[] = {
        {1, 0, {-1, 0, 1, 2, 3}},   {1, 2, {0, 1, -1, 2, 3}},   {2, 4, {0, 1, 2, 3, -1}},
        {4, 2, {-1, -1, -1, 0, 1}}, {4, 4, {-1, -1, 0, 1, -1}},
    };
    for (const Case& c : cases) {
        book.page = int16_t(c.page);
        book.period = int16_t(c.period);
        book.build_period_buttons();
        for (int i = 0; i < 5; ++i) {
            const RepoRepo::PeriodItem& item = book.period_items[i];
            EXPECT_EQ(item.present ? item.row : -1, c.rows[i]) << c.page << " " << c.period << " " << i;
        }
    }
}

TEST(ReportScopeSteps, BackAndNextCycleCompanyFranchisesRestaurants) {
    const std::vector<int16_t> franchises = {2, 5};  // record 1 deleted or a rival's, 3 and 4 a rival's
    auto walk = [&](auto step, int steps, int restaurants, std::vector<int16_t> f) {
        ReportScope s;
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < steps; ++i) {
            s = step(s, f, restaurants);
            out.emplace_back(s.scope, s.scope == ReportScope::franchise    ? s.franchise_index
                                      : s.scope == ReportScope::restaurant ? s.firm_index
                                                                           : 0);
        }
        return out;
    };
    using Steps = std::vector<std::pair<int, int>>;
    EXPECT_EQ(walk(scope_next, 6, 3, franchises), (Steps{{1, 2}, {1, 5}, {2, 1}, {2, 2}, {2, 3}, {0, 0}}));
    EXPECT_EQ(walk(scope_back, 6, 3, franchises), (Steps{{2, 3}, {2, 2}, {2, 1}, {1, 5}, {1, 2}, {0, 0}}));
    EXPECT_EQ(walk(scope_next, 2, 3, {}), (Steps{{2, 1}, {2, 2}}))
        << "no franchise: straight to restaurant 1";
    EXPECT_EQ(walk(scope_next, 2, 0, franchises), (Steps{{0, 0}, {0, 0}})) << "no restaurants: Next stays";
    EXPECT_EQ(walk(scope_back, 1, 0, franchises), (Steps{{1, 5}}));
    EXPECT_EQ(walk(scope_back, 2, 0, {}), (Steps{{0, 0}, {0, 0}}));
    ReportScope sold{ReportScope::restaurant, 5, 0};
    EXPECT_EQ(scope_back(sold, {}, 3).firm_index, 3) << "an index past a sold restaurant comes back in range";
    EXPECT_EQ(scope_next(sold, {}, 3).scope, ReportScope::company);
}

}  // namespace

namespace {

TEST(ReportFrame, TheOriginIsTakenFromTheScreenAtEachUse) {
    const int w = settings.screen_width, h = settings.screen_height;
    settings.screen_width = 640;
    settings.screen_height = 480;
    EXPECT_EQ(Report::origin_x(), 4);
    EXPECT_EQ(Report::origin_y(), 36);
    settings.screen_width = 800;
    settings.screen_height = 600;
    EXPECT_EQ(Report::origin_x(), 84);
    EXPECT_EQ(Report::origin_y(), 96);
    settings.screen_width = w;
    settings.screen_height = h;
}

}  // namespace
