// Completing a look: heads and bodies that fit the body type and the unit
// kind, the style weights of a visitor class and the second pass, the
// exclusions, textures by group and a visitor's own look.
#include <gtest/gtest.h>

#include <set>

#include "core/values/Misc.h"
#include "game/CharacterTables.h"
#include "game/tables/UnitConstants.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"

namespace {

using game_test::Row;
using game_test::text_table;

// Body types: 1 CHILD, 2 MAN, 3 WOMAN. Heads 1 and 2 fit a customer who is
// a man (styles LOW and HIGH), 3 is a chef's, 4 a woman's.
const std::vector<Row> classes = {
    {"CHILD", "M", "", "", "", ""}, {"MAN", "M", "", "", "", ""}, {"WOMAN", "F", "", "", "", ""}};
const std::vector<Row> heads = {{"MAN", "CUSTOMER", "HEAD1", "LOW", "Y", "FACE"},
                                {"MAN", "CUSTOMER", "HEAD2", "HIGH", "N", ""},
                                {"MAN", "CHEF", "HEAD3", "LOW", "N", ""},
                                {"WOMAN", "CUSTOMER", "HEAD4", "LOW", "N", ""}};
const std::vector<Row> bodies = {{"MAN", "CUSTOMER", "BODY1", "LOW", "Y", "EXTRA", "SHIRT", "TROUSERS"},
                                 {"WOMAN", "CUSTOMER", "BODY2", "LOW", "N", "", "", ""}};
// Textures 1 and 3 are faces, 2 and 4 extras, 5 a shirt.
const std::vector<Row> textures = {{"FACE", "HEAD_N", "F1", ""},
                                   {"EXTRA", "SKIN", "E1", ""},
                                   {"face", "HEAD_N", "F2", ""},
                                   {"EXTRA", "SKIN", "E2", ""},
                                   {"SHIRT", "U_BODY", "S1", ""}};
const std::vector<Row> uniques = {{"MAN", "CUSTOMER", "ONE", "N", "", "", "", "0", ""},
                                  {"MAN", "CHEF", "TWO", "N", "", "", "", "0", ""}};

class UnitLookChoice : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        for (const Row& r : uniques) write_model(r[2] + ".AM1");
        for (const Row& r : bodies) write_model(r[2] + ".AM1");
        for (const Row& r : heads) write_model(r[2] + ".SMO");
        write_set({{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
                   {"ANIMATE", game_test::animate_table({})},
                   {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, classes)},
                   {"M_TEX", text_table({20, 8, 20, 3}, textures)},
                   {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, uniques)},
                   {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, bodies)},
                   {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, heads)}});
        unit_res.init();
        animation_res.init();
        model_head_body_res.init();
        model_res.init();
        model_chance_row_count = 3;
        model_chance_column_count = 5;
        set_weights(100);
        misc.set_seed(12345);
    }
    void TearDown() override {
        set_weights(0);
        visitor_array.clear();
        CharacterTables::TearDown();
    }
    static void set_weights(int16_t w) {
        for (auto& row : model_chance)
            for (int16_t& v : row) v = w;
    }
    // The heads a man customer gets over many draws.
    static std::set<int16_t> heads_chosen(const int16_t* exclude, int16_t count, int16_t visitor_class) {
        std::set<int16_t> seen;
        for (int i = 0; i < 200; ++i) {
            UnitLook look;
            look.body_type = 2;
            if (look.choose_head(Unit::type_customer, exclude, count, visitor_class, true))
                seen.insert(look.head);
        }
        return seen;
    }
};

TEST_F(UnitLookChoice, RecordsFitTheBodyTypeAndTheKind) {
    EXPECT_EQ(heads_chosen(nullptr, 0, 0), (std::set<int16_t>{1, 2}));
    UnitLook look;
    look.body_type = 3;
    EXPECT_EQ(look.choose_head(Unit::type_customer, nullptr, 0, 0, true), 1);
    EXPECT_EQ(look.head, 4);
    EXPECT_EQ(look.choose_body(Unit::type_customer, nullptr, 0, 0, true), 1);
    EXPECT_EQ(look.body, 2);
    // Nothing fits: the part stays 0.
    UnitLook child;
    child.body_type = 1;
    EXPECT_EQ(child.choose_head(Unit::type_customer, nullptr, 0, 0, true), 0);
    EXPECT_EQ(child.head, 0);
    // No kind, no body type, body type 12: nothing.
    UnitLook none;
    none.body_type = 2;
    EXPECT_EQ(none.choose_head(0, nullptr, 0, 0, true), 0);
    none.body_type = 12;
    EXPECT_EQ(none.choose_head(Unit::type_customer, nullptr, 0, 0, true), 0);
    none.body_type = 0;
    EXPECT_EQ(none.choose_body(Unit::type_customer, nullptr, 0, 0, true), 0);
}

TEST_F(UnitLookChoice, StyleWeightsOfAVisitorClass) {
    // LOW for class 1 always, HIGH never: only head 1.
    model_chance[2][0] = 0;
    EXPECT_EQ(heads_chosen(nullptr, 0, 1), (std::set<int16_t>{1}));
    // Class 0 ignores the weights.
    EXPECT_EQ(heads_chosen(nullptr, 0, 0), (std::set<int16_t>{1, 2}));
    // All weights 0: the second pass takes any fitting head.
    set_weights(0);
    EXPECT_EQ(heads_chosen(nullptr, 0, 1), (std::set<int16_t>{1, 2}));
}

TEST_F(UnitLookChoice, ExclusionsHoldInBothPasses) {
    const int16_t exclude[] = {1};
    // Only the excluded head passes its weight: the second pass, without it.
    model_chance[2][0] = 0;
    EXPECT_EQ(heads_chosen(exclude, 1, 1), (std::set<int16_t>{2}));
    set_weights(0);
    EXPECT_EQ(heads_chosen(exclude, 1, 1), (std::set<int16_t>{2}));
    const int16_t both[] = {1, 2};
    EXPECT_TRUE(heads_chosen(both, 2, 0).empty());
}

TEST_F(UnitLookChoice, TexturesByGroupName) {
    std::set<int16_t> faces;
    for (int i = 0; i < 100; ++i) {
        UnitLook look;
        look.body_type = 2;
        look.head = 1;
        look.choose_head_texture();
        faces.insert(look.head_texture);
    }
    EXPECT_EQ(faces, (std::set<int16_t>{1, 3}));  // the group's name without case
    UnitLook look;
    look.body_type = 2;
    ASSERT_EQ(look.choose_body(Unit::type_customer, nullptr, 0, 0, true), 1);
    EXPECT_EQ(look.body, 1);
    EXPECT_EQ(look.extra_texture, 4);  // the last record of the exact name
    EXPECT_EQ(look.body_texture, 5);
    EXPECT_EQ(look.body_texture2, 0);  // no "TROUSERS" texture
    // A head without textures keeps none.
    UnitLook plain;
    plain.head = 2;
    plain.choose_head_texture();
    EXPECT_EQ(plain.head_texture, 0);
}

TEST_F(UnitLookChoice, UniqueModelsOfTheBodyTypeAndKind) {
    UnitLook look;
    look.body_type = 2;
    look.choose_unique_model(Unit::type_chef);
    EXPECT_EQ(look.unique_model, 2);
    UnitLook woman;
    woman.body_type = 3;
    woman.choose_unique_model(Unit::type_customer);
    EXPECT_EQ(woman.unique_model, 0);
}

TEST_F(UnitLookChoice, ACustomerWithoutAVisitorLookBecomesBodyTypeTwo) {
    UnitCustomer c;
    c.type = Unit::type_customer;
    c.complete_look();
    EXPECT_EQ(c.look.body_type, 2);
    EXPECT_TRUE(c.look.head == 1 || c.look.head == 2);
    EXPECT_EQ(c.look.body, 1);
    // A unique model keeps the look as it is.
    UnitCustomer own;
    own.type = Unit::type_customer;
    own.look.unique_model = 1;
    own.complete_look();
    EXPECT_EQ(own.look.body_type, 2);
    EXPECT_EQ(own.look.head, 0);
}

TEST_F(UnitLookChoice, ACustomerTakesItsVisitorsOwnLook) {
    const int v = visitor_array.add_visitor();
    visitor_array.get(v)->look.body_type = 3;
    visitor_array.get(v)->look.head = 4;
    visitor_array.get(v)->look.extra_texture = 7;
    UnitCustomer c;
    c.type = Unit::type_customer;
    c.visitor_id = v;
    c.look.body_type = 2;
    c.complete_look();
    EXPECT_EQ(c.look.body_type, 3);
    EXPECT_EQ(c.look.head, 4);
    EXPECT_EQ(c.look.body, 0);
    EXPECT_EQ(c.look.extra_texture, 7);
}

TEST(UnitLook, GenderByBodyType) {
    const std::pair<int16_t, uint8_t> cases[] = {{-1, 1}, {0, 1}, {1, 1},  {5, 1},  {6, 2},
                                                 {7, 2},  {9, 2}, {10, 1}, {12, 1}, {300, 1}};
    for (const auto& [type, gender] : cases) EXPECT_EQ(body_type_to_gender(type), gender) << type;
}

}  // namespace
