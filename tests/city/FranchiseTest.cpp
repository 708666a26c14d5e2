// Franchises over restaurants of the building fixture: founding, members,
// the company of an emptied franchise, consistency with one, two and no
// members, the totals of franchise and company, budgets and the month step.
#include <vector>

#include "BuildingFixture.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "support/ViewRatings.h"

namespace {

using namespace building_test;

class FranchiseTest : public BuildingFixture {
  protected:
    void TearDown() override {
        franchise_array.delete_all();
        BuildingFixture::TearDown();
    }
    Firm* firm(int n, int8_t rating) {
        Firm* f = add_firm(int16_t(4 * n), 0, 0, rest_3x2, 1, 1, 0);
        ratings.rate(*f, rating);
        return f;
    }
    test_support::ViewRatings ratings;
};

TEST_F(FranchiseTest, FoundingCopiesTheFounderAndCountsForTheCompany) {
    Firm* founder = firm(0, 50);
    founder->set_satisfaction_level(3);
    founder->set_training_budget(200);
    founder->set_advertising_budget(75.5f);
    const int16_t id = franchise_array.create_franchise(founder->id, 1);
    ASSERT_EQ(id, 1);
    Franchise& f = *franchise_array.get(id);
    EXPECT_EQ(founder->get_franchise_id(), id);
    EXPECT_EQ(f.get_firm_count(), 1);
    EXPECT_EQ(f.get_firm(1), founder);
    EXPECT_STREQ(f.get_name(), "Chez Test");
    EXPECT_EQ(f.get_block()[0], 1);
    EXPECT_EQ(f.get_block()[2], 1) << "the company";
    EXPECT_EQ(f.get_block()[13592], 1);
    EXPECT_EQ(f.get_block()[13593], 1);
    EXPECT_EQ(f.get_level(), 3) << "the founder's satisfaction level";
    EXPECT_FLOAT_EQ(f.get_training_budget(), 200);
    EXPECT_FLOAT_EQ(f.get_advertising_budget(), 75.5f);
    EXPECT_EQ(group_array.get(1)->get_franchise_count(), 1);
    EXPECT_EQ(franchise_array.create_franchise(firm(1, 50)->id, 1), 2);
    EXPECT_EQ(group_array.get(1)->get_franchise_count(), 2);
    EXPECT_TRUE(franchise_array.is_deleted(0));
    EXPECT_TRUE(franchise_array.is_deleted(3));
}

TEST_F(FranchiseTest, TheLastMemberLeavingKeepsAnEmptyRecord) {
    Firm* founder = firm(0, 50);
    Firm* second = firm(1, 60);
    const int16_t id = franchise_array.create_franchise(founder->id, 1);
    Franchise& f = *franchise_array.get(id);
    f.add_firm_id(second->id);
    f.add_firm_id(second->id);
    EXPECT_EQ(f.get_firm_count(), 2) << "a member once";
    f.remove_firm(3);
    f.remove_firm_id(999);
    EXPECT_EQ(f.get_firm_count(), 2);
    f.remove_firm(1);
    EXPECT_EQ(founder->get_franchise_id(), 0);
    EXPECT_EQ(f.get_firm(1), second);
    f.remove_firm_id(second->id);
    EXPECT_EQ(f.get_firm_count(), 0);
    EXPECT_FALSE(franchise_array.is_deleted(id)) << "the record stays";
    EXPECT_EQ(f.get_group_id(), 1) << "the stored company";
}

TEST_F(FranchiseTest, ConsistencyIsTheSpreadOfTheMembersRatings) {
    struct Case {
        std::vector<int8_t> ratings;
        int consistency;
        float mean;
    };
    const Case cases[] = {
        {{}, 100, 0}, {{40}, 100, 40}, {{60, 45}, 85, 52}, {{100, 0}, 0, 50}, {{30, 90, 70}, 40, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratings.size());
        Firm* founder = firm(0, 0);
        const int16_t id = franchise_array.create_franchise(founder->id, 1);
        Franchise& f = *franchise_array.get(id);
        f.remove_firm(1);
        for (size_t i = 0; i < c.ratings.size(); ++i) f.add_firm_id(firm(int(i) + 1, c.ratings[i])->id);
        EXPECT_EQ(f.update_ratings(), c.consistency);
        EXPECT_EQ(f.get_history(Franchise::x_consistency, 119), float(c.consistency));
        EXPECT_EQ(f.get_history(Franchise::x_members, 119), float(c.ratings.size()));
        EXPECT_EQ(f.get_history(1, 119), c.mean) << "the mean overall rating";
        franchise_array.delete_all();
        occupier_array.deinit();
    }
}

// Two restaurants with their own figures; the franchise and the company
// (which the fixture's restaurants belong to) sum the counts and average the
// ratings, and leave their totals alone without restaurants.
class Totals : public FranchiseTest {
  protected:
    Firm* stocked(int n, int8_t rating, int8_t ca, int16_t seats, int16_t staff, float food,
                  float customers) {
        Firm* f = firm(n, rating);
        f->set_ca_rating(ca);
        f->set_seat_count(seats);
        f->set_employee_count(staff);
        MoneyBook& book = f->money();
        book.set_history(2, MoneyBook::current, food);
        for (int s = 3; s <= 7; ++s) book.set_history(s, MoneyBook::current, float(10 * s));
        book.set_history(9, MoneyBook::current, 2 * customers);
        book.set_history(10, MoneyBook::current, customers + 1);
        book.set_history(11, MoneyBook::current, customers);
        return f;
    }
    static void expect_totals(const MoneyBook& book, bool with_counts) {
        EXPECT_EQ(book.get_history(21, 119), 2) << "restaurants";
        EXPECT_EQ(book.get_history(17, 119), 30) << "seats";
        EXPECT_EQ(book.get_history(12, 119), 7) << "staff";
        EXPECT_EQ(book.get_history(1, 119), 60);
        EXPECT_FLOAT_EQ(book.get_history(2, 119), 62.5f);
        for (int s = 3; s <= 7; ++s) EXPECT_NEAR(book.get_history(s, 119), 10 * s, 1) << "H" << s;
        EXPECT_EQ(book.get_history(8, 119), 25) << "CA rating";
        if (!with_counts) return;
        EXPECT_EQ(book.get_history(9, 119), 100);
        EXPECT_EQ(book.get_history(10, 119), 52);
        EXPECT_EQ(book.get_history(11, 119), 50);
    }
};

TEST_F(Totals, FranchiseAndCompanyOverTwoRestaurants) {
    Firm* a = stocked(0, 40, 20, 12, 3, 50, 20);
    Firm* b = stocked(1, 80, 30, 18, 4, 75, 30);
    const int16_t id = franchise_array.create_franchise(a->id, 1);
    Franchise& f = *franchise_array.get(id);
    f.add_firm_id(b->id);
    EXPECT_EQ(f.update_ratings(), 60);
    expect_totals(f, true);
    Group& g = *group_array.get(1);
    ASSERT_EQ(g.get_firm_count(), 2);
    g.update_totals();
    expect_totals(g, false);
    EXPECT_EQ(g.get_history(11, 119), 0) << "the company counts no customers";
}

// At a month's end the restaurants begin the next month first; the
// franchise's and the company's totals of the month that ended are then in
// the members' entry 118, and land in their own 118 once they close too.
TEST_F(Totals, MonthEndTotalsAreOfTheMonthThatEnded) {
    Firm* a = stocked(0, 40, 20, 12, 3, 50, 20);
    Firm* b = stocked(1, 80, 30, 18, 4, 75, 30);
    Franchise& f = *franchise_array.get(franchise_array.create_franchise(a->id, 1));
    f.add_firm_id(b->id);
    for (Firm* m : {a, b}) m->money().close_month(false);
    franchise_array.process_new_month();
    group_array.process_new_month();
    EXPECT_EQ(f.get_history(9, 118), 100) << "the month's dishes";
    EXPECT_EQ(f.get_history(11, 118), 50) << "the month's customers";
    EXPECT_FLOAT_EQ(f.get_history(2, 118), 62.5f) << "the month's mean food rating";
    EXPECT_FLOAT_EQ(group_array.get(1)->get_history(2, 118), 62.5f);
}

// The company refreshes its first restaurant's ratings before it sums them:
// a rating stored before the restaurant's view changed is not what counts
// (the fixture's weights count only the view).
TEST_F(Totals, TheCompanyRefreshesItsFirstRestaurantsRatingsFirst) {
    Firm* a = stocked(0, 40, 20, 12, 3, 50, 20);
    stocked(1, 80, 30, 18, 4, 75, 30);
    a->view_value = 70;
    ASSERT_EQ(a->get_rating(), 40) << "stored before the change";
    Group& g = *group_array.get(1);
    g.update_totals();
    EXPECT_EQ(a->get_rating(), 70);
    EXPECT_EQ(a->money().get_history(4, 119), 70) << "its environment";
    EXPECT_EQ(g.get_history(1, 119), 75) << "the mean of 70 and 80";
    EXPECT_EQ(g.get_history(4, 119), 55) << "the mean of 70 and the second's 40";
}

TEST_F(Totals, NothingWithoutRestaurants) {
    Group& g = *group_array.get(1);
    g.set_history(17, MoneyBook::current, 9);
    g.update_totals();
    EXPECT_EQ(g.get_history(17, 119), 9);
    Franchise& f =
        *franchise_array.get(franchise_array.create_franchise(stocked(0, 40, 20, 12, 3, 50, 20)->id, 1));
    f.remove_firm(1);
    f.set_history(17, MoneyBook::current, 9);
    EXPECT_EQ(f.update_ratings(), 100);
    EXPECT_EQ(f.get_history(17, 119), 9);
    EXPECT_EQ(f.get_history(Franchise::x_members, 119), 0);
}

TEST_F(FranchiseTest, BudgetsReachEveryMember) {
    Firm* a = firm(0, 40);
    Firm* b = firm(1, 60);
    Firm* outsider = firm(2, 60);
    a->set_training_budget(10);
    const int16_t id = franchise_array.create_franchise(a->id, 1);
    Franchise& f = *franchise_array.get(id);
    f.add_firm_id(b->id);
    b->set_franchise(id);
    f.set_training_budget(300);
    f.set_advertising_budget(40);
    for (const Firm* m : {a, b}) {
        EXPECT_FLOAT_EQ(m->get_training_budget(), 300);
        EXPECT_FLOAT_EQ(m->get_advertising_budget(), 40);
    }
    EXPECT_FLOAT_EQ(outsider->get_training_budget(), 0);
    f.remove_firm_id(b->id);
    f.set_training_budget(5);
    EXPECT_FLOAT_EQ(b->get_training_budget(), 300) << "its own value, kept after leaving";
    EXPECT_FLOAT_EQ(b->get_advertising_budget(), 40);
    EXPECT_FLOAT_EQ(a->get_training_budget(), 5);
}

TEST_F(FranchiseTest, MonthStepClosesTheBooksAfterTheRatings) {
    const int16_t id = franchise_array.create_franchise(firm(0, 40)->id, 1);
    Franchise& f = *franchise_array.get(id);
    f.add_firm_id(firm(1, 80)->id);
    f.set_training_budget(120.5f);
    f.set_advertising_budget(30);
    EXPECT_FLOAT_EQ(f.get_training_budget(), 120.5f);
    EXPECT_FLOAT_EQ(f.get_advertising_budget(), 30);
    f.add_income(0, 90);
    franchise_array.process_new_month();
    EXPECT_EQ(f.get_history(Franchise::x_consistency, 118), 60);
    EXPECT_EQ(f.get_history(Franchise::x_consistency, 119), 60) << "carried";
    EXPECT_EQ(f.get_history(Franchise::x_members, 119), 2);
    EXPECT_FLOAT_EQ(f.get_last_month_sum(0), 90);
    EXPECT_EQ(f.get_income_total(0), 0.0f);
    franchise_array.process_new_year();
    EXPECT_FLOAT_EQ(f.get_last_year_sum(0), 90);
}

}  // namespace
