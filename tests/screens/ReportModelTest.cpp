// The report over a small model: the player's franchises beside a deleted
// record and a rival's, Back and Next through them, and the comment list
// of merged opinions.
#include <string>
#include <vector>

#include "city/BuildingFixture.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "screens/report/Report.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"

namespace {

using namespace building_test;

class ReportModelTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        std::vector<OpinionDef> defs(3);
        defs[0].weight = 10;
        defs[0].text = "Too slow";
        defs[1].weight = 3;
        defs[1].text = "Nice room";
        defs[2].weight = 7;
        defs[2].text = "Cold soup";
        opinion_res.set_definitions(defs);
        saved = report_panel.get_scope();
    }
    void TearDown() override {
        report_panel.set_scope(saved);
        opinion_array.clear();
        opinion_res.free();
        franchise_array.delete_all();
        BuildingFixture::TearDown();
    }
    Firm* firm(int n, int16_t company) { return add_firm(int16_t(4 * n), 0, 0, rest_3x2, 1, company, 1); }
    ReportScope saved;
    RepoRepo book{"REPOREPO"};
};

TEST_F(ReportModelTest, NextAndBackNeverChooseARivalsOrADeletedFranchise) {
    Firm* a = firm(0, 1);
    Firm* b = firm(1, 1);
    Firm* rival = firm(2, 2);
    ASSERT_EQ(franchise_array.add_loaded(nullptr), 1) << "record 1 deleted";
    ASSERT_EQ(franchise_array.create_franchise(rival->id, 2), 2);
    ASSERT_EQ(franchise_array.create_franchise(a->id, 1), 3);
    EXPECT_EQ(player_franchises(group_array.get(1)), (std::vector<int16_t>{3}));

    report_panel.set_scope({});
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        report_panel.step_next();
        seen.push_back(
            std::to_string(report_panel.scope) + ":" +
            std::to_string(report_panel.scope == 1 ? report_panel.franchise_index : report_panel.firm_index));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1:3", "2:1", "2:2", "0:2"}));
    report_panel.step_back();
    report_panel.step_back();
    report_panel.step_back();
    EXPECT_EQ(report_panel.get_scope(), (ReportScope{1, 1, 3}))
        << "back past restaurant 1 to the player's one";
    report_panel.step_back();
    EXPECT_EQ(report_panel.scope, ReportScope::company) << "not the rival's record 2";
    (void)b;
}

TEST_F(ReportModelTest, EachFrameCorrectsAGoneFranchiseAndASoldRestaurant) {
    Firm* a = firm(0, 1);
    firm(1, 1);
    firm(2, 1);
    Firm* rival = firm(3, 2);
    ASSERT_EQ(franchise_array.create_franchise(rival->id, 2), 1);
    ASSERT_EQ(franchise_array.create_franchise(a->id, 1), 2);
    struct Case {
        const char* what;
        ReportScope before, after;
    } cases[] = {
        {"the player's franchise stays", {1, 1, 2}, {1, 1, 2}},
        {"a rival's franchise", {1, 1, 1}, {2, 1, 1}},
        {"no such franchise record", {1, 2, 9}, {2, 2, 9}},
        {"the last restaurant", {2, 3, 0}, {2, 3, 0}},
        {"past the last restaurant", {2, 5, 0}, {2, 3, 0}},
        {"the company scope keeps its index", {0, 5, 0}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        report_panel.set_scope(c.before);
        report_panel.process();
        EXPECT_EQ(report_panel.get_scope(), c.after) << c.what;
    }
    report_panel.set_scope({2, 3, 0});
    group_array.get(1)->remove_firm_at(3);
    report_panel.process();
    EXPECT_EQ(report_panel.firm_index, 2) << "selling the shown last restaurant lowers the index";
}

TEST_F(ReportModelTest, TheCommentListMergesEqualOpinionsAndSortsByWeight) {
    Firm* a = firm(0, 1);
    Firm* b = firm(1, 1);
    firm(2, 2);
    for (int i = 0; i < 4; ++i) opinion_array.add(2, 0, a->id);   // weight 3 x 4 = 12
    opinion_array.add(1, 0, a->id);                               // 10
    for (int i = 0; i < 11; ++i) opinion_array.add(1, 0, b->id);  // with a's: 10 x 12, held to 100
    opinion_array.add(3, 0, b->id);                               // 7
    opinion_array.add(3, 0, b->id, 0, "Soup was cold");           // its own text: a row of its own
    opinion_array.add(2, 0, b->id, 1);                            // another sub-opinion

    report_panel.set_scope({ReportScope::company, 1, 0});
    book.init();
    book.build_opinion_list();
    EXPECT_EQ(book.opinion_count, 19);
    struct Row {
        int16_t definition, count, weight;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (const RepoRepo::CommentEntry& e : book.opinion_list)
        rows.push_back({opinion_array.get(e.opinion_id)->definition, e.count, e.weight});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (Row{1, 12, 100}));
    EXPECT_EQ(rows[1], (Row{2, 4, 12}));
    EXPECT_EQ(rows[2].weight, 7);
    EXPECT_EQ(rows[3].weight, 7);
    EXPECT_EQ(rows[4], (Row{2, 1, 3}));
    EXPECT_EQ(book.comments_bar.get_max(), 0) << "five rows cannot scroll";

    report_panel.set_scope({ReportScope::restaurant, 1, 0});
    book.build_opinion_list();
    EXPECT_EQ(book.opinion_count, 5);
    ASSERT_EQ(book.opinion_list.size(), 2u);
    EXPECT_EQ(book.opinion_list[0].weight, 12);

    report_panel.set_scope({ReportScope::franchise, 1, 7});
    book.build_opinion_list();
    EXPECT_EQ(book.opinion_count, 0) << "no franchise record 7";
    EXPECT_TRUE(book.opinion_list.empty());
    book.deinit();
}

TEST_F(ReportModelTest, ThirteenDistinctCommentsScrollOneRow) {
    std::vector<OpinionDef> defs(13);
    for (int i = 0; i < 13; ++i) {
        defs[size_t(i)].weight = uint8_t(1 + i % 10);
        defs[size_t(i)].text = "Remark " + std::to_string(i);
    }
    opinion_res.set_definitions(defs);
    Firm* a = firm(0, 1);
    report_panel.set_scope({ReportScope::restaurant, 1, 0});
    book.init();
    for (int n = 1; n <= 13; ++n) {
        opinion_array.add(int16_t(n), 0, a->id);
        book.build_opinion_list();
        book.comments_bar.set_position(5);
        EXPECT_EQ(book.comments_bar.get_position(), n == 13 ? 1 : 0) << n << " rows";
    }
    book.deinit();
}

}  // namespace
