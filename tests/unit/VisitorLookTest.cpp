// What a visitor expects of its restaurant (three rules over the menu
// rating and the rating) and how it looks: members of a party never share a
// head or a body, a look of player-made people is kept, and the player-made
// combinations a visitor may take by its gender and the game's mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "city/BuildingFixture.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "game/CharacterTables.h"
#include "game/Game.h"
#include "game/tables/UnitConstants.h"
#include "unit/streets/VisitorArray.h"

namespace {

class VisitorExpectationTest : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        firm = add_firm(2, 2, 0, building_test::rest_3x2, 1, 1, 0);
        ASSERT_NE(firm, nullptr);
        saved_range = quality_rand_range;
        saved_offset = quality_rand_offset;
        quality_rand_range = 11;
        quality_rand_offset = 5;
        misc.set_seed(5);
    }
    void TearDown() override {
        quality_rand_range = saved_range;
        quality_rand_offset = saved_offset;
        visitor_array.clear();
        BuildingFixture::TearDown();
    }
    Firm* firm = nullptr;
    int16_t saved_range = 0, saved_offset = 0;
};

TEST_F(VisitorExpectationTest, EachMemberOfANewGroupExpectsByOneOfTheThreeRules) {
    int wandered = 0;  // values the random part moved off the ratings
    for (int run = 0; run < 40; ++run) {
        Visitor* lead = visitor_array.get(visitor_array.create_group(city_id, 4, firm->id));
        ASSERT_NE(lead, nullptr);
        const int m = firm->get_price_rating() / 2, f = firm->get_rating();
        for (int k = 0; k < lead->party.count; ++k) {
            const Visitor& v = *visitor_array.get(lead->party.members[k]);
            const int e1 = v.expectation1, e2 = v.expectation2;
            const bool menu_rule = e1 == m && std::abs(e2 - m) <= 5 && e2 >= 0 && e2 <= 100;
            const bool rating_rule = e2 == f && std::abs(e1 - f) <= 5 && e1 >= 0 && e1 <= 100;
            const bool mean_rule = e1 == e2 && e1 == std::clamp((m + f) / 2, 0, 100);
            EXPECT_TRUE(menu_rule || rating_rule || mean_rule)
                << "m " << m << " f " << f << ": " << e1 << ", " << e2;
            if (e1 != e2) ++wandered;
        }
    }
    EXPECT_GT(wandered, 20) << "every member draws its own";
    Visitor* v = visitor_array.get(visitor_array.add_visitor(city_id));
    v->expectation1 = 40;
    v->expectation2 = 50;
    v->expectation3 = 1;
    v->set_expectations(0);
    EXPECT_EQ(v->expectation1, 0);
    EXPECT_EQ(v->expectation2, 0);
    EXPECT_EQ(v->expectation3, 0) << "without a restaurant";
}

using game_test::Row;
using game_test::text_table;

// Classes 2 MAN and 6 WOMAN; three customer heads and bodies for men, one
// of each for women.
class VisitorLookTest : public game_test::CharacterTables {
  protected:
    void TearDown() override {
        visitor_array.clear();
        game.scenario = 0;
        CharacterTables::TearDown();
    }
    void load(const std::vector<writers::HeadBodyEntry>& people) {
        std::vector<Row> bodies, heads;
        for (const char* n : {"1", "2", "3"}) {
            bodies.push_back({"MAN", "CUSTOMER", std::string("BODY") + n, "", "N"});
            heads.push_back({"MAN", "CUSTOMER", std::string("HEAD") + n, "", "N"});
        }
        bodies.push_back({"WOMAN", "CUSTOMER", "BODY4", "", "N"});
        heads.push_back({"WOMAN", "CUSTOMER", "HEAD4", "", "N"});
        for (const Row& r : bodies) write_model(r[2] + ".AM1");
        for (const Row& r : heads) write_model(r[2] + ".SMO");
        if (!people.empty()) write_head_body(people);
        std::vector<Row> classes;
        for (const char* c :
             {"CHEF", "MAN", "BOY", "GIRL", "STAFF_M", "WOMAN", "OLDMAN", "OLDWOMAN", "STAFF_F"})
            classes.push_back({c, c == std::string("WOMAN") ? "F" : "M", "", "", "", ""});
        write_set({{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
                   {"ANIMATE", game_test::animate_table({})},
                   {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, classes)},
                   {"M_TEX", text_table({20, 8, 20, 3}, {})},
                   {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, {})},
                   {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, bodies)},
                   {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, heads)}});
        unit_res.init();
        animation_res.init();
        model_head_body_res.init();
        model_res.init();
    }
    Visitor* visitor(uint8_t gender) {
        Visitor* v = visitor_array.get(visitor_array.add_visitor(1));
        v->gender = gender;
        return v;
    }
};

TEST_F(VisitorLookTest, MembersOfAPartyNeverShareAHeadOrABody) {
    load({});
    for (int run = 0; run < 30; ++run) {
        misc.set_seed(uint32_t(100 + run));
        std::vector<Visitor*> members = {visitor(1), visitor(1), visitor(1)};
        VisitorParty party;
        for (Visitor* m : members) {
            party.roles[party.count] = VisitorParty::role_companion;
            party.members[party.count++] = m->id;
        }
        for (Visitor* m : members) {
            m->in_party = 1;
            m->party = party;
        }
        std::set<int16_t> heads, bodies;
        for (Visitor* m : members) {
            m->choose_look(true);
            EXPECT_EQ(m->look.body_type, 2);
            heads.insert(m->look.head);
            bodies.insert(m->look.body);
        }
        EXPECT_EQ(heads.size(), 3u) << "run " << run;
        EXPECT_EQ(bodies.size(), 3u) << "run " << run;
        EXPECT_EQ(heads.count(0), 0u);
    }
    Visitor* woman = visitor(2);
    woman->choose_look(true);
    EXPECT_EQ(woman->look.body_type, 6);
    EXPECT_EQ(woman->look.head, model_res.find_head("HEAD4", 0));
    EXPECT_EQ(woman->look.body, model_res.find_body("BODY4", 0));
}

// Player-made people: "MADE" a man in every game, "OWN" a woman in
// scenarios only.
TEST_F(VisitorLookTest, PlayerMadePeopleByGenderAndModeAndKeptOnceTaken) {
    writers::HeadBodyEntry own{"OWNBODY", "OWNHEAD", "CUSTOMER", 'F'};
    own.free_play_use = 0;
    load({{"MADEBODY", "MADEHEAD", "CUSTOMER", 'M'}, own});
    const int16_t made_head = model_head_body_res.get_record(1)->head_number;
    const int16_t own_head = model_head_body_res.get_record(2)->head_number;
    misc.set_seed(3);
    struct Case {
        const char* what;
        int16_t scenario;
        uint8_t gender;
        int16_t player_head;  // the one player-made head it may take
    };
    const Case cases[] = {
        {"a man in free play", 0, 1, made_head},
        {"a woman in free play", 0, 2, 0},
        {"a woman in a scenario", 1, 2, own_head},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.scenario = c.scenario;
        int taken = 0;
        for (int run = 0; run < 200; ++run) {
            Visitor* v = visitor(c.gender);
            v->choose_look(true);
            if (v->look.head == made_head || v->look.head == own_head) {
                EXPECT_EQ(v->look.head, c.player_head);
                EXPECT_EQ(v->look.body,
                          model_head_body_res.get_record(c.player_head == made_head ? 1 : 2)->body_number);
                ++taken;
                // Both parts of player-made people: kept without a reset.
                v->choose_look(false);
                EXPECT_EQ(v->look.head, c.player_head);
            }
            EXPECT_NE(v->look.head, 0);
        }
        if (c.player_head) {
            EXPECT_GT(taken, 10);
        } else {
            EXPECT_EQ(taken, 0);
        }
    }
}

}  // namespace
