// The staff table: "STAFF" records and reserved names, finds, category
// skill, candidate refresh (offer, withdraw, renew, scenarios), chef
// specialities and the player's own chef, over kit-built cities with a
// fixed cast of people in place of the character tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameTables.h"
#include "core/values/Misc.h"
#include "firm/FirmTables.h"
#include "game/characters/StaffRes.h"
#include "game/tables/StaffConstants.h"
#include "support/SampleData.h"
#include "view/city/CityView.h"
#include "writers/FoodTables.h"
#include "writers/StaffTables.h"

namespace game_test {
namespace {

// Name records by key; the shown text is the key in capitals.
const std::vector<std::string> name_keys = {"",    "Armand", "LeBoeuf", "Mario", "Corleone",
                                            "Ann", "Bea",    "Cole",    "Dunn"};

// People drawn from a few numbers with `misc`, as the character tables would.
class TestCast : public StaffPeople {
  public:
    int find_head(const char* name) override { return std::strcmp(name, "HEAD") == 0 ? 3 : 0; }
    int find_body(const char* name) override { return std::strcmp(name, "BODY") == 0 ? 4 : 0; }
    int find_unique_model(const char* name) override { return std::strcmp(name, "UNIQUE") == 0 ? 5 : 0; }
    int find_name(const char* key) override {
        for (size_t i = 1; i < name_keys.size(); ++i)
            if (name_keys[i] == key) return int(i);
        return 0;
    }
    TestCast() {
        for (std::string key : name_keys) {
            for (char& c : key) c = Misc::upper_char(c);
            shown.push_back(key);
        }
    }
    const char* get_name_text(int n) override {
        return n >= 1 && n < int(shown.size()) ? shown[size_t(n)].c_str() : "";
    }
    int get_story_character(int unique_model) override {
        auto it = story.find(unique_model);
        return it == story.end() ? 0 : it->second;
    }
    bool draw_person(StaffRecord& rec) override {
        if (without_body.count(rec.kind)) return false;
        rec.model = int16_t(10 + misc.random(3));
        rec.head = int16_t(20 + misc.random(3));
        rec.first_name = int16_t(5 + misc.random(2));
        rec.last_name = int16_t(7 + misc.random(2));
        std::snprintf(rec.name, sizeof rec.name, "%s", "Drawn");
        if (rec.kind != StaffRes::chef) rec.gender = 'F';
        return true;
    }

    std::set<int> without_body;
    std::map<int, int> story;
    std::vector<std::string> shown;
};

// Unit kinds 2 chef, 5 captain, 7 waiter, 9 porter, 11 receptionist.
const std::vector<std::string> unit_codes = {"CUSTOMER", "CHEF", "HELPER", "CLEANER", "CAPTAIN", "BARMAN",
                                             "WAITER",   "DJ",   "PORTER", "GUARD",   "RECEPT"};
const char* const class_codes[] = {"AM", "FR", "IT"};
const char* const type_codes[] = {"BRK", "APP", "SOUP", "MAIN", "DES"};

// Two recipes per class and type, the second also of the next class; one
// recipe of an unknown type.
std::vector<writers::RecipeRow> recipe_rows() {
    std::vector<writers::RecipeRow> rows;
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < 5; ++t) {
            const std::string code = std::string(class_codes[c]) + type_codes[t];
            rows.push_back({code + "1", code + " one", type_codes[t], {class_codes[c]}});
            rows.push_back(
                {code + "2", code + " two", type_codes[t], {class_codes[c], class_codes[(c + 1) % 3]}});
        }
    rows.push_back({"ODD", "Odd", "DRINK", {"AM"}});
    return rows;
}

const std::string kit_chef =
    "{CHEF}\n[MINAGE]20\n[MAXAGE]60\n[AGESALAM]40\n[SALARAND]0\n[AGESKILM]1.2\n[SKILRAND]15\n"
    "[AGEINSTM]1.0\n[INSTRAND]10\n[1COURPRO]50\n[2COURPRO]30\n[MCOURPRO]20\n[MCOURNUM]4\n"
    "[MINCOURS]3\n[RECLASMU]1.5\n[DISPSKIL]1.0\n[AGEREPUM]0.5\n";

// The other kinds' ages fixed at 30 and their ranges 0, so that their
// attributes follow from the age.
std::string staff_parameters(const std::string& chef = kit_chef) {
    std::string kinds;
    for (const char* kind : {"CAPTAIN", "WAITER", "PORTER", "RECEPT"})
        kinds += std::string("{") + kind + "}\n[MINAGE]30\n[MAXAGE]30\n[AGESALAM]10\n[SALARAND]0\n" +
                 "[AGESKILM]1.5\n[SKILRAND]0\n";
    return kinds + "{STAFFRES}\n[SCENAEFF]10\n" + chef;
}

class StaffResTest : public GameTables {
  public:
    void SetUp() override {
        GameTables::SetUp();
        set_parameters(staff_parameters());
        candidates_chef = 3;
        candidates_captain = 1;
        candidates_waiter = 2;
        candidates_porter = 1;
        candidates_receptionist = 1;
        candidate_listed_minutes = 600;
        chef_skill_count_weight = 10;
        chef_skill_level_weight = 0.5f;
        staff_res.set_people(&cast);
        misc.set_seed(1234);
        game_clock.minute = 1000;
    }
    void TearDown() override {
        staff_res.deinit();
        staff_res.set_people(nullptr);
        recipe_res.deinit();
        game.scenario = 0;
        GameTables::TearDown();
    }

    // The clock's parameters with these.
    static void set_parameters(const std::string& text) {
        const std::string all = clock_parameters + text;
        game_play_res.deinit();
        game_play_res.parse_text(all.data(), uint32_t(all.size()));
    }

    void load(const std::vector<writers::StaffRow>& staff) {
        write_set(
            {{"UNIT", unit_table(unit_codes)},
             {"RECIPTYP", writers::code_name_table({{"BRK", "Breakfast"},
                                                    {"APP", "Appetiser"},
                                                    {"SOUP", "Soup"},
                                                    {"MAIN", "Main"},
                                                    {"DES", "Dessert"},
                                                    {"DRINK", "Drink"}})
                              .bytes()},
             {"RECIPCLS",
              writers::code_name_table({{"AM", "American"}, {"FR", "French"}, {"IT", "Italian"}}).bytes()},
             {"RECIPE", writers::recipe_table(recipe_rows()).bytes()},
             {"RECIPING", writers::recipe_ingredient_table().bytes()},
             {"SETREQIR", writers::set_quota_table({}).bytes()},
             {"STAFF", writers::staff_table(staff).bytes()}});
        unit_res.init();
        recipe_res.init();
        staff_res.init();
    }
    void load() { load(predefined()); }

    static std::vector<writers::StaffRow> predefined() {
        writers::StaffRow armand{"CHEF", "", "UNIQUE", "Armand", "LeBoeuf"};
        armand.age = 42;
        armand.special = 1;
        armand.specialities = {{"FRMAIN1", 95}, {"FRSOUP2", 80}};
        writers::StaffRow mario{"CHEF", "HEAD", "BODY", "Mario", "Corleone"};
        writers::StaffRow waiter{"WAITER", "HEAD", "BODY", "Ann", "Dunn"};
        waiter.gender = 'F';
        return {armand, mario, waiter};
    }

    // A city (its city-table record 10 times its number) with restaurants
    // of these companies.
    int add_city(const std::vector<int>& companies) {
        const int n = city_array.add_city();
        city_array.get(n)->city_res_id = int16_t(10 * n);
        for (int company : companies) add_firm(n, company);
        return n;
    }

    static int count(int kind, int city, bool offered) {
        int n = 0;
        for (int32_t i = staff_res.get_table_count() + 1; i <= staff_res.get_record_count(); ++i) {
            const StaffRecord* r = staff_res.get_staff_info(i);
            if (r->kind == kind && r->city == city && (r->offered != 0) == offered) ++n;
        }
        return n;
    }

    static std::vector<StaffRecord> generated() {
        std::vector<StaffRecord> out;
        for (int32_t i = staff_res.get_table_count() + 1; i <= staff_res.get_record_count(); ++i)
            out.push_back(*staff_res.get_staff_info(i));
        return out;
    }

    TestCast cast;
};

bool same(const StaffRecord& a, const StaffRecord& b) {
    for (int j = 0; j < StaffRecord::speciality_slots; ++j)
        if (a.specialities[j].recipe != b.specialities[j].recipe ||
            a.specialities[j].level != b.specialities[j].level)
            return false;
    return a.number == b.number && a.kind == b.kind && a.unit_id == b.unit_id && a.head == b.head &&
           a.model == b.model && a.first_name == b.first_name && a.last_name == b.last_name &&
           std::strcmp(a.name, b.name) == 0 && a.listed == b.listed && a.age == b.age &&
           a.gender == b.gender && a.salary == b.salary && a.skill == b.skill && a.special == b.special &&
           a.reputation == b.reputation && a.inst == b.inst && a.listing_time == b.listing_time &&
           a.offered == b.offered && a.city == b.city;
}

TEST_F(StaffResTest, TableRecordsReadTheirColumnsAndUniqueChefsReserveTheirNames) {
    load();
    ASSERT_EQ(staff_res.get_table_count(), 3);
    const StaffRecord& armand = *staff_res.get_staff_info(1);
    EXPECT_EQ(armand.kind, StaffRes::chef);
    EXPECT_EQ(armand.head, 0);
    EXPECT_EQ(armand.model, 5) << "no head: the model is a unique model";
    EXPECT_EQ(armand.first_name, 1);
    EXPECT_EQ(armand.last_name, 2);
    EXPECT_STREQ(armand.name, "ARMAND LEBOEUF") << "the shown texts of the names";
    EXPECT_EQ(armand.listed, 1);
    EXPECT_EQ(armand.age, 42);
    EXPECT_EQ(armand.special, 1);
    EXPECT_EQ(armand.offered, 1);
    EXPECT_EQ(armand.specialities[0].recipe, recipe_res.find_recipe("FRMAIN1"));
    EXPECT_FLOAT_EQ(armand.specialities[0].level, 95);
    EXPECT_NE(armand.specialities[1].recipe, 0);
    EXPECT_EQ(armand.specialities[2].recipe, 0) << "a blank code is an empty slot";
    const StaffRecord& mario = *staff_res.get_staff_info(2);
    EXPECT_EQ(mario.head, 3);
    EXPECT_EQ(mario.model, 4) << "with a head: the model is a body";
    EXPECT_EQ(staff_res.get_staff_info(3)->kind, 7);
    EXPECT_EQ(staff_res.get_staff_info(3)->gender, 'F');

    EXPECT_EQ(staff_res.find_by_names(3, 4), 2);
    EXPECT_EQ(staff_res.find_by_names(4, 3), 0);
    EXPECT_EQ(staff_res.is_name_free(1, 2), 0) << "a chef drawn as one unique model";
    EXPECT_EQ(staff_res.is_name_free(3, 4), 1) << "a chef with a head";
    EXPECT_EQ(staff_res.is_name_free(5, 8), 1) << "not a chef";
}

TEST_F(StaffResTest, RecipesAreListedUnderEachOfTheirClassesAndTheirType) {
    load();
    // French soups: FRSOUP1, FRSOUP2 and the American AMSOUP2 that is French too.
    ASSERT_EQ(recipe_res.get_class_type_count(2, 3), 3);
    std::set<std::string> codes;
    for (int k = 1; k <= 3; ++k)
        codes.insert(recipe_res.get_recipe(recipe_res.get_class_type_recipe(2, 3, k))->code);
    EXPECT_EQ(codes, (std::set<std::string>{"FRSOUP1", "FRSOUP2", "AMSOUP2"}));
    const int odd = recipe_res.find_recipe("ODD");
    EXPECT_EQ(recipe_res.get_recipe(odd)->type, 6);
    for (int t = 1; t <= 5; ++t)
        for (int k = 1; k <= recipe_res.get_class_type_count(1, t); ++k)
            EXPECT_NE(recipe_res.get_class_type_recipe(1, t, k), odd) << "a drink is no course";
    EXPECT_EQ(recipe_res.get_class_type_count(0, 1), 0);
    EXPECT_EQ(recipe_res.get_class_type_count(1, 6), 0);
    EXPECT_EQ(recipe_res.get_class_type_recipe(2, 3, 4), 0);
    EXPECT_EQ(recipe_res.find_recipe(""), 0);
}

TEST_F(StaffResTest, CategorySkillCountsTheMatchingSpecialitiesAndIsClamped) {
    load();
    const int am_main = recipe_res.find_recipe("AMMAIN1"), am_main2 = recipe_res.find_recipe("AMMAIN2"),
              fr_soup = recipe_res.find_recipe("FRSOUP1"), odd = recipe_res.find_recipe("ODD");
    ASSERT_EQ(odd, recipe_res.get_recipe_count()) << "the drink is the table's last recipe";
    struct Case {
        const char* what;
        std::vector<StaffSpeciality> specialities;
        int c, t;
        float expected;
    };
    const Case cases[] = {
        {"no speciality at all", {}, 1, 4, 0},
        {"none of that class and type", {{int16_t(fr_soup), 90}}, 1, 4, 0},
        {"one: 1 x 10 + 60 x 0.5", {{int16_t(am_main), 60}}, 1, 4, 40},
        {"two, average 50: 2 x 10 + 25",
         {{int16_t(am_main), 60}, {int16_t(am_main2), 40}, {int16_t(fr_soup), 99}},
         1,
         4,
         45},
        {"the second class of a recipe counts", {{int16_t(am_main2), 40}}, 2, 4, 30},
        {"clamped to 100",
         {{int16_t(am_main), 100},
          {int16_t(am_main2), 100},
          {int16_t(am_main), 100},
          {int16_t(am_main2), 100},
          {int16_t(am_main), 100},
          {int16_t(am_main2), 100}},
         1,
         4,
         100},
        {"a recipe number outside the table is passed over", {{int16_t(900), 80}}, 1, 4, 0},
        {"the table's last recipe counts", {{int16_t(odd), 60}}, 1, 6, 40},
        {"one past the last is passed over", {{int16_t(odd + 1), 60}}, 1, 6, 0},
    };
    for (const Case& c : cases) {
        StaffRecord rec{};
        for (size_t i = 0; i < c.specialities.size(); ++i) rec.specialities[i] = c.specialities[i];
        EXPECT_FLOAT_EQ(staff_res.get_category_skill(rec, c.c, c.t), c.expected) << c.what;
    }
}

TEST_F(StaffResTest, OnlyCitiesWithARestaurantOfThePlayerGetTheWantedCandidates) {
    load();
    const int mine = add_city({player}), rivals = add_city({rival, rival}), empty = add_city({}),
              mixed = add_city({rival, player});
    staff_res.refresh(true);
    EXPECT_FLOAT_EQ(staff_res.get_last_refresh(), 1000);
    for (int city : {mine, mixed}) {
        const int record = 10 * city;
        EXPECT_EQ(count(StaffRes::chef, record, true), 3);
        EXPECT_EQ(count(StaffRes::captain, record, true), 1);
        EXPECT_EQ(count(StaffRes::waiter, record, true), 2);
        EXPECT_EQ(count(StaffRes::porter, record, true), 1);
        EXPECT_EQ(count(StaffRes::receptionist, record, true), 1);
    }
    for (int city : {rivals, empty})
        for (int kind : StaffRes::candidate_kinds) EXPECT_EQ(count(kind, 10 * city, true), 0) << city;
    EXPECT_EQ(staff_res.get_record_count(), 3 + 2 * 8);
    for (const StaffRecord& r : generated()) {
        EXPECT_EQ(r.listed, 1);
        EXPECT_EQ(r.unit_id, 0);
        EXPECT_GT(r.listing_time, 1000 - 100 - 1) << "listed up to a sixth of STAFRAIN ago";
        EXPECT_LE(r.listing_time, 1000);
        if (r.kind != StaffRes::chef) {
            EXPECT_EQ(r.age, 30);
            EXPECT_EQ(r.salary, 300);
            EXPECT_EQ(r.skill, 45);
            EXPECT_EQ(r.gender, 'F');
        }
    }
}

TEST_F(StaffResTest, EnteringTheCityViewRefreshesTheCandidates) {
    load();
    const int city = add_city({player});
    game_clock.minute = 700;
    city_view.activate();
    EXPECT_FLOAT_EQ(staff_res.get_last_refresh(), 700);
    EXPECT_EQ(count(StaffRes::chef, 10 * city, true), 3);
}

TEST_F(StaffResTest, ExcessCandidatesAreWithdrawnAndWithdrawnOnesOfferedAgainBeforeNewOnes) {
    load();
    const int city = add_city({player});
    const int record = 10 * city;
    candidates_chef = 5;
    staff_res.refresh(true);
    ASSERT_EQ(count(StaffRes::chef, record, true), 5);
    const int32_t records = staff_res.get_record_count();

    candidates_chef = 3;
    staff_res.refresh(true);
    EXPECT_EQ(count(StaffRes::chef, record, true), 3);
    EXPECT_EQ(count(StaffRes::chef, record, false), 2) << "withdrawn, not removed";
    EXPECT_EQ(staff_res.get_record_count(), records);

    // A hired candidate is neither withdrawn nor counted as on offer.
    std::vector<StaffRecord> chefs;
    for (const StaffRecord& r : generated())
        if (r.kind == StaffRes::chef && r.offered) chefs.push_back(r);
    staff_res.get_staff_info(chefs[0].number)->unit_id = 77;
    candidates_chef = 1;
    staff_res.refresh(true);
    EXPECT_EQ(staff_res.get_staff_info(chefs[0].number)->offered, 1) << "hired: kept";
    EXPECT_EQ(count(StaffRes::chef, record, true), 2) << "one free on offer and the hired one";

    // Four wanted, one free on offer, three withdrawn: the withdrawn come back first.
    candidates_chef = 4;
    staff_res.refresh(true);
    EXPECT_EQ(staff_res.get_record_count(), records) << "no new record while withdrawn ones remain";
    EXPECT_EQ(count(StaffRes::chef, record, true), 5);
    candidates_chef = 6;
    staff_res.refresh(true);
    EXPECT_EQ(staff_res.get_record_count(), records + 2) << "then new ones";
}

TEST_F(StaffResTest, AScenarioOffersNoGeneratedChefAndScalesSalaryAndSkill) {
    load();
    const int city = add_city({player});
    game.scenario = 2;
    staff_res.refresh(true);
    EXPECT_EQ(count(StaffRes::chef, 10 * city, true), 0);
    EXPECT_GT(count(StaffRes::chef, 10 * city, false), 0);
    EXPECT_EQ(staff_res.get_staff_info(2)->offered, 1) << "the table's own chefs stay offered";
    for (const StaffRecord& r : generated())
        if (r.kind != StaffRes::chef) {
            EXPECT_EQ(r.salary, 360) << "300 x (2 + 10) / 10";
            EXPECT_EQ(r.skill, 54) << "45 x 1.2";
        }
}

TEST_F(StaffResTest, RepeatedRefreshesOnlyRenewThoseListedTooLong) {
    load();
    add_city({player});
    add_city({player});
    staff_res.refresh(true);
    std::vector<StaffRecord> before = generated();
    // Two candidates listed long ago, one a moment more than STAFRAIN ago.
    const size_t old1 = 1, old2 = before.size() - 2;
    staff_res.get_staff_info(before[old1].number)->listing_time = 100;
    staff_res.get_staff_info(before[old2].number)->listing_time = 399;
    staff_res.get_staff_info(before[0].number)->listing_time = 400;  // exactly STAFRAIN: kept
    before = generated();

    staff_res.refresh(true);
    const std::vector<StaffRecord> after = generated();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        if (i == old1 || i == old2) {
            EXPECT_FALSE(same(after[i], before[i])) << i;
            EXPECT_EQ(after[i].number, before[i].number);
            EXPECT_EQ(after[i].kind, before[i].kind);
            EXPECT_EQ(after[i].city, before[i].city);
            EXPECT_EQ(after[i].offered, 1);
            EXPECT_GT(after[i].listing_time, 800);
        } else {
            EXPECT_TRUE(same(after[i], before[i])) << i;
        }
    }
}

TEST_F(StaffResTest, TheSameSeedGivesTheSameCandidates) {
    load();
    add_city({player});
    add_city({rival, player});
    std::vector<std::vector<StaffRecord>> runs;
    for (int run = 0; run < 2; ++run) {
        staff_res.reset();
        misc.set_seed(99);
        staff_res.refresh(true);
        runs.push_back(generated());
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) EXPECT_TRUE(same(runs[0][i], runs[1][i])) << i;
    staff_res.reset();
    misc.set_seed(100);
    staff_res.refresh(true);
    bool differs = false;
    const std::vector<StaffRecord> other = generated();
    for (size_t i = 0; i < other.size(); ++i) differs = differs || !same(other[i], runs[0][i]);
    EXPECT_TRUE(differs) << "another seed, other candidates";
}

TEST_F(StaffResTest, AKindWithoutBodiesGetsNoCandidateAndTheRefreshGoesOn) {
    load();
    const int city = add_city({player});
    cast.without_body = {StaffRes::captain};
    staff_res.refresh(true);
    EXPECT_EQ(count(StaffRes::captain, 10 * city, true), 0);
    EXPECT_EQ(count(StaffRes::waiter, 10 * city, true), 2);
    EXPECT_EQ(count(StaffRes::receptionist, 10 * city, true), 1);
    for (const StaffRecord& r : generated()) EXPECT_NE(r.kind, 0) << "no empty record left behind";
}

TEST_F(StaffResTest, ChefSpecialitiesStayWithinTheSlotsTheirCountAndLevelRange) {
    struct Params {
        const char* what;
        std::string chef;
        int min_courses;
    };
    const Params params[] = {
        {"the kit's", kit_chef, 3},
        {"more courses than slots",
         "{CHEF}\n[MINAGE]20\n[MAXAGE]60\n[AGESALAM]40\n[SALARAND]0\n[AGESKILM]3\n"
         "[SKILRAND]500\n[AGEINSTM]1.0\n[INSTRAND]10\n[1COURPRO]0\n[2COURPRO]0\n"
         "[MCOURPRO]20\n[MCOURNUM]50\n[MINCOURS]40\n[RECLASMU]4\n[DISPSKIL]1.0\n"
         "[AGEREPUM]0.5\n",
         40},
        {"no class factor, no weights",
         "{CHEF}\n[MINAGE]1\n[MAXAGE]0\n[AGESALAM]40\n[SALARAND]0\n[AGESKILM]1\n"
         "[SKILRAND]30\n[AGEINSTM]1.0\n[INSTRAND]10\n[1COURPRO]0\n[2COURPRO]0\n"
         "[MCOURPRO]0\n[MCOURNUM]2\n[MINCOURS]-5\n[RECLASMU]0\n[DISPSKIL]1.0\n"
         "[AGEREPUM]0.5\n",
         -5},
    };
    load();
    add_city({player});
    candidates_chef = 40;
    for (const Params& p : params) {
        set_parameters(staff_parameters(p.chef));
        staff_res.reset();
        staff_res.refresh(true);
        int chefs = 0;
        for (const StaffRecord& r : generated()) {
            if (r.kind != StaffRes::chef) continue;
            ++chefs;
            const int max_age = game_play_res.get_int("CHEF", "MAXAGE");
            const float b =
                max_age > 0 ? std::min(std::max(float(r.age) / float(max_age), 0.0f), 1.0f) : 1.0f;
            const int n = std::min(15, std::max(0, int(float(p.min_courses) * (1 - b) + 15 * b)));
            int used = 0;
            for (const StaffSpeciality& s : r.specialities) {
                if (s.recipe == 0) continue;
                ++used;
                EXPECT_GE(s.level, 0) << p.what;
                EXPECT_LE(s.level, 100) << p.what;
            }
            EXPECT_LE(used, n) << p.what << ", age " << int(r.age);
            EXPECT_GE(r.skill, 0);
            EXPECT_LE(r.skill, 100);
            EXPECT_GE(r.inst, 0);
            EXPECT_LE(r.inst, 100);
        }
        EXPECT_EQ(chefs, 40) << p.what;
    }
}

TEST_F(StaffResTest, TheOwnChefTakesItsAgeFromTheTableOrItsStoryCharacter) {
    load();
    cast.story = {{6, 1}, {7, 12}, {8, 2}, {9, 7}};
    struct Case {
        int unique_model, age;
    };
    const Case cases[] = {{5, 42}, {6, 42}, {7, 54}, {8, 50}, {9, 30}, {30, 30}};
    for (const Case& c : cases) {
        const int n = staff_res.add_own_chef(c.unique_model, 3, "Our Chef");
        EXPECT_EQ(n, staff_res.get_record_count());
        const StaffRecord& r = *staff_res.get_staff_info(n);
        EXPECT_EQ(r.age, c.age) << "unique model " << c.unique_model;
        EXPECT_EQ(r.kind, StaffRes::chef);
        EXPECT_EQ(r.model, c.unique_model);
        EXPECT_EQ(r.head, 0);
        EXPECT_STREQ(r.name, "Our Chef");
        EXPECT_EQ(r.salary, -1);
        EXPECT_EQ(r.gender, 'M');
        ASSERT_NE(r.specialities[0].recipe, 0);
        const RecipeRecord& first = *recipe_res.get_recipe(r.specialities[0].recipe);
        EXPECT_TRUE(first.classes[0] == 3 || first.classes[1] == 3) << "the main class comes first";
    }
}

TEST_F(StaffResTest, ResetDropsTheGeneratedRecordsAndFreesEveryPerson) {
    load();
    add_city({player});
    staff_res.refresh(true);
    ASSERT_GT(staff_res.get_record_count(), 3);
    staff_res.get_staff_info(1)->unit_id = 12;
    staff_res.reset();
    EXPECT_EQ(staff_res.get_record_count(), 3);
    EXPECT_EQ(staff_res.get_staff_info(1)->unit_id, 0);
    staff_res.refresh(true);
    EXPECT_EQ(staff_res.get_record_count(), 3 + 8) << "the next game generates again";
}

}  // namespace
}  // namespace game_test

namespace {

// The kit's own tables, as the game loads them.
class StaffSampleDataTest : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        unit_res.init();
        recipe_res.init();
        staff_res.init();
    }
    void TearDown() override {
        staff_res.deinit();
        recipe_res.deinit();
        unit_res.deinit();
        game_set.deinit();
        SampleDataTest::TearDown();
    }
};

TEST_F(StaffSampleDataTest, TheKitHasRecipesOfEveryClassAndTypeAndStaffOfEveryKind) {
    for (int c = 1; c <= RecipRes::class_count; ++c)
        for (int t = 1; t <= RecipRes::type_count; ++t)
            EXPECT_GT(recipe_res.get_class_type_count(c, t), 0) << c << t;
    std::map<int, int> kinds;
    for (int32_t n = 1; n <= staff_res.get_table_count(); ++n) {
        const StaffRecord& r = *staff_res.get_staff_info(n);
        ++kinds[r.kind];
        EXPECT_EQ(r.listed, 1) << n;
        for (const StaffSpeciality& s : r.specialities) {
            if (s.level > 0) {
                EXPECT_NE(s.recipe, 0) << "speciality of a recipe the kit lacks, record " << n;
            }
        }
    }
    EXPECT_EQ(kinds, (std::map<int, int>{{StaffRes::chef, 3},
                                         {StaffRes::captain, 1},
                                         {StaffRes::waiter, 1},
                                         {StaffRes::porter, 1},
                                         {StaffRes::receptionist, 1}}));
}

}  // namespace
