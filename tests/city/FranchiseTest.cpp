// Franchises over restaurants of the building fixture: founding, members,
// the company of an emptied franchise, consistency with one, two and no
// members, budgets and the month step.
#include <vector>

#include "BuildingFixture.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"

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
        f->set_rating(rating);
        return f;
    }
};

TEST_F(FranchiseTest, FoundingCopiesTheFounderAndCountsForTheCompany) {
    Firm* founder = firm(0, 50);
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
