// The food and upgrade tables on small tables written for each case: units
// and the quantity conversion, every ingredient and recipe column, the
// recipes' ingredient entries, upgrade price shares and links, the firm-name
// kind counts, and the models they load and release.
#include <cstring>
#include <string>
#include <vector>

#include "FoodFixture.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "game/characters/ModelRes.h"
#include "system/Sys.h"

namespace firm_test {
namespace {

TEST_F(FoodFixture, QuantitiesKeepWeightAndVolumeUnitsAndConvertTheRest) {
    load();
    const int16_t g = ingred_res.find_unit("G"), kg = ingred_res.find_unit("KG");
    const int16_t ml = ingred_res.find_unit("ML"), l = ingred_res.find_unit("L");
    const int16_t pcs = ingred_res.find_unit("PCS"), box = ingred_res.find_unit("BOX");
    ASSERT_GT(kg, 0);
    struct Case {
        const char* ingredient;
        float amount, value;
        int16_t unit;
    } cases[] = {
        {"SALT", 1200, 1200, g},    // an own unit of weight stays, however large
        {"TOMATO", 5, 1.25f, kg},   // 5 pieces of 250 G: 1250 G shown as KG
        {"TOMATO", 3, 750, g},      // below 999.99 the grams stay
        {"CREAM", 1, 999.98f, ml},  // just below the threshold
        {"MILK", 2, 1, l},          // 1000 ML: from 999.99 up as L
        {"EGG", 3, 3, pcs},         // no second amount: the own unit
        {"NUTS", 100, 1200, pcs},   // a second unit neither G nor ML is not scaled
    };
    for (const Case& c : cases) {
        float value = -1;
        int16_t unit = -1;
        ingred_res.format_quantity(c.amount, ingred_res.find_ingredient(c.ingredient), value, unit);
        EXPECT_NEAR(value, c.value, 1e-3) << c.ingredient << " " << c.amount;
        EXPECT_EQ(unit, c.unit) << c.ingredient << " " << c.amount;
    }
    float value = 0;
    int16_t unit = -1;
    ingred_res.convert_quantity(7, 0, value, unit);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(unit, 0) << "no ingredient, no unit";
    ingred_res.convert_quantity(7, ingred_res.count() + 1, value, unit);
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(box, ingred_res.get_ingredient(ingred_res.find_ingredient("NUTS"))->unit);
}

TEST_F(FoodFixture, WithoutKilogramsTheGramsStay) {
    tables["INGRUNIT"] = writers::ingredient_unit_table().row({"PCS", "pcs"}).row({"G", "g"}).bytes();
    load();
    float value = 0;
    int16_t unit = 0;
    ingred_res.convert_quantity(5, ingred_res.find_ingredient("TOMATO"), value, unit);
    EXPECT_FLOAT_EQ(value, 1250);
    EXPECT_EQ(unit, ingred_res.find_unit("G"));
}

TEST_F(FoodFixture, IngredientColumns) {
    load();
    ASSERT_EQ(ingred_res.count(), 6);
    const IngredientInfo& tomato = *ingred_res.get_ingredient(2);
    EXPECT_STREQ(tomato.code, "TOMATO");
    EXPECT_STREQ(tomato.name, "Tomato");
    EXPECT_FLOAT_EQ(tomato.base_price, 0.30f);
    EXPECT_EQ(tomato.secret, 1) << "T in the logical column";
    EXPECT_EQ(tomato.graded, 1);
    EXPECT_EQ(tomato.on_plate, 0);
    EXPECT_EQ(tomato.unit, ingred_res.find_unit("PCS"));
    EXPECT_FLOAT_EQ(tomato.unit_amount, 1);
    EXPECT_EQ(tomato.second_unit, ingred_res.find_unit("G"));
    EXPECT_FLOAT_EQ(tomato.second_amount, 250);
    EXPECT_FLOAT_EQ(tomato.pack_amount, 6);
    EXPECT_STREQ(tomato.model_name, "TOMATO");
    EXPECT_STREQ(tomato.preview, "TOMPIC");
    EXPECT_EQ(ingred_res.get_ingredient(1)->secret, 0);
    EXPECT_EQ(ingred_res.get_ingredient(3)->on_plate, 1);
    EXPECT_STREQ(ingred_res.get_unit(ingred_res.find_unit("KG"))->name, "kg");
    EXPECT_EQ(ingred_res.find_unit("g"), 0) << "codes compare exactly";
    EXPECT_EQ(ingred_res.find_unit(""), 0);
    EXPECT_EQ(ingred_res.find_ingredient("PEPPER"), 0);
}

TEST_F(FoodFixture, RecipeColumnsStepsAndEating) {
    load();
    ASSERT_EQ(recipe_res.get_recipe_count(), 3);
    const RecipeRecord& soup = *recipe_res.get_recipe(recipe_res.find_recipe("SOUP"));
    EXPECT_STREQ(soup.shown_name, "Soupe");
    EXPECT_STREQ(soup.description, "Red and hot.");
    EXPECT_EQ(soup.base_quality, 58);
    EXPECT_FLOAT_EQ(soup.price, 6.5f);
    EXPECT_STREQ(soup.model_name, "SOUP");
    EXPECT_STREQ(soup.dish_picture, "SOUPPIC");
    EXPECT_EQ(soup.start, 1);
    EXPECT_EQ(soup.availability, 1);
    EXPECT_EQ(recipe_res.get_recipe(2)->start, 0);
    EXPECT_EQ(recipe_res.get_recipe(2)->availability, 0);
    struct Step {
        int16_t code, value, time;
    } steps[] = {{20, 15, 3}, {0, 0, 4}, {0, 0, 0}, {22, 15, 5}, {35, 14, 2}};
    for (int i = 0; i < RecipeRecord::step_count; ++i) {
        EXPECT_EQ(soup.steps[i].code, steps[i].code) << "step " << i + 1;
        EXPECT_EQ(soup.steps[i].value, steps[i].value) << "step " << i + 1;
        EXPECT_EQ(soup.steps[i].time, steps[i].time) << "step " << i + 1 << ": an unnamed step takes no time";
    }
    EXPECT_EQ(recipe_res.get_cooking_time(soup.number), 14);
    EXPECT_EQ(soup.get_total_time(), 14);
    EXPECT_EQ(soup.eat_method.code, 15);
    EXPECT_EQ(soup.eat_method.duration, 5);
    EXPECT_EQ(recipe_res.get_recipe(2)->eat_method.code, 0);
}

TEST_F(FoodFixture, SetQuotasByCourseKindFromTheirRecordNumber) {
    // Kinds 1 to 7, then an eighth record no kind reads.
    tables["SETREQIR"] = writers::set_quota_table({3, 0, -2, 2, 1, 4, 1, 9}).bytes();
    load();
    const int16_t quotas[] = {1, 3, 0, 0, 2, 1, 4, 1, 1};  // kinds 0 to 8
    for (int kind = 0; kind <= 8; ++kind) EXPECT_EQ(recipe_res.get_set_quota(kind), quotas[kind]) << kind;
    // A shorter table: the kinds it lacks hold one entry.
    recipe_res.deinit();
    tables["SETREQIR"] = writers::set_quota_table({5}).bytes();
    load();
    EXPECT_EQ(recipe_res.get_set_quota(1), 5);
    for (int kind = 2; kind <= 7; ++kind) EXPECT_EQ(recipe_res.get_set_quota(kind), 1) << kind;
}

TEST_F(FoodFixture, IngredientEntriesFromTheLastRowPassingOverUnknownCodes) {
    ::testing::internal::CaptureStderr();
    load();
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings.find("RECIPING: 2 rows"), warnings.rfind("RECIPING")) << "one warning: " << warnings;
    EXPECT_NE(warnings.find("RECIPING: 2 rows"), std::string::npos) << warnings;
    const int soup = recipe_res.find_recipe("SOUP");
    const char* order[] = {"NUTS", "MILK", "CREAM", "SALT", "TOMATO"};
    ASSERT_EQ(recipe_res.get_recipe(soup)->ingredient_count, 5) << "PEPPER and NOPE passed over";
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(recipe_res.get_recipe_ingredient(soup, n)->ingredient,
                  ingred_res.find_ingredient(order[n - 1]))
            << n;
    const RecipeIngredient& cream = *recipe_res.get_recipe_ingredient(soup, 3);
    EXPECT_FLOAT_EQ(cream.amount, 0.5f);
    EXPECT_EQ(cream.optional, 1);
    EXPECT_EQ(recipe_res.get_recipe_ingredient(soup, 4)->optional, 0) << "N is not optional";
    EXPECT_EQ(recipe_res.get_recipe_ingredient(soup, 2)->optional, 1) << "Y is";
    EXPECT_EQ(recipe_res.get_recipe_ingredient(soup, 0), nullptr);
    EXPECT_EQ(recipe_res.get_recipe_ingredient(soup, 6), nullptr);
    EXPECT_EQ(recipe_res.find_recipe_ingredient(soup, ingred_res.find_ingredient("TOMATO")), 5);
    EXPECT_EQ(recipe_res.find_recipe_ingredient(soup, ingred_res.find_ingredient("EGG")), 0);
    EXPECT_EQ(recipe_res.get_recipe(recipe_res.find_recipe("STEAK"))->ingredient_count, 1);
    EXPECT_EQ(recipe_res.get_recipe(recipe_res.find_recipe("EMPTY"))->ingredient_count, 0);
}

TEST_F(FoodFixture, EquipmentAndAppliancesAreTheItemTablesOnes) {
    load();
    const int soup = recipe_res.find_recipe("SOUP");
    const RecipeEquipment& equipment = recipe_res.get_equipment_list(soup);
    ASSERT_EQ(equipment.count, 2) << "an unknown item type is left out";
    EXPECT_EQ(equipment.item_types[0], item_res.find_item_type("Stove"));
    EXPECT_EQ(equipment.item_types[1], item_res.find_item_type("Counter"));
    EXPECT_EQ(recipe_res.get_appliance_item(soup, 0), item_res.find_item("STOVE01"));
    EXPECT_EQ(recipe_res.get_appliance_item(soup, 1), 0) << "none named";
    EXPECT_EQ(recipe_res.get_appliance_item(soup, 2), 0) << "an unknown item";
    EXPECT_EQ(recipe_res.get_appliance_item(soup, -1), 0);
    EXPECT_EQ(recipe_res.get_appliance_item(soup, 3), 0);
    EXPECT_EQ(recipe_res.get_equipment_list(recipe_res.find_recipe("STEAK")).count, 0);
}

TEST_F(FoodFixture, TablesOfNoRecordsLoad) {
    tables["INGRUNIT"] = writers::ingredient_unit_table().bytes();
    tables["INGRED"] = writers::ingredient_table().bytes();
    tables["RECIPE"] = writers::recipe_table({}).bytes();
    tables["SUPPINGR"] = writers::supplier_item_table().bytes();
    load();
    EXPECT_EQ(ingred_res.count(), 0);
    EXPECT_EQ(recipe_res.get_recipe_count(), 0);
    EXPECT_EQ(firm_upgrade_item_res.count(), 0);
    EXPECT_EQ(firm_name_res.get_largest_kind_count(), 0);
    for (int i = 0; i < 3; ++i) {
        ingred_res.process();
        recipe_res.process();
        firm_upgrade_item_res.process();
    }
    EXPECT_EQ(firm_upgrade_item_res.get_kind_share_sum(0), 0);
}

writers::Bytes upgrades() {
    // CODE MODEL NAME KIND PLACE STARS PRICE SIZEX SIZEY REPLACE REL1..5 DESCR
    return writers::upgrade_table()
        .row({"AWN1", "M_AWN1", "Awning", "STEAK_HOUSE", "gf", "1", "1000.00", "3", "2", "", "", "", "", "",
              "", "Shade."})
        .row({"AWN2", "M_AWN2", "Big awning", "STEAK_HOUSE", "ff", "2", "2500.00", "3", "2", "awn1", "AWN1",
              "", "NONE", "", "SIGN", ""})
        .row({"SIGN", "M_SIGN", "Sign", "FRENCH", "rf", "0", "4000.00", "2", "2", "NONE", "", "", "", "", "",
              ""})
        .row({"POT", "M_POT", "Pot", "FRENCH", "xx", "1", "39.99", "1", "1", "", "", "", "", "", "", ""})
        .row({"ANY", "M_ANY", "Flag", "", "gf", "0", "200.00", "1", "1", "", "", "", "", "", "", ""})
        .bytes();
}

TEST_F(FoodFixture, UpgradePriceSharesKindSumsAndLinks) {
    tables["FUPGRADE"] = upgrades();
    load();
    ASSERT_EQ(firm_upgrade_item_res.count(), 5);
    struct Case {
        const char* code;
        int16_t share, placement, replaces;
    } cases[] = {
        {"AWN1", 25, 1, 0},   // 1000 of the highest 4000
        {"AWN2", 62, 2, 1},   // 62.5 truncated; the replaced code found without case
        {"SIGN", 100, 3, 0},  // an unknown replaced code gives 0
        {"POT", 0, 1, 0},     // 0.99975 truncated; an unknown floor code is the ground floor
        {"ANY", 5, 1, 0},
    };
    for (const Case& c : cases) {
        const FirmUpgradeRecord& r = *firm_upgrade_item_res.get(firm_upgrade_item_res.find_upgrade(c.code));
        EXPECT_EQ(r.price_share, c.share) << c.code;
        EXPECT_EQ(r.placement, c.placement) << c.code;
        EXPECT_EQ(r.replaces, c.replaces) << c.code;
    }
    const FirmUpgradeRecord& big = *firm_upgrade_item_res.get(2);
    const int16_t related[] = {1, 0, 0, 0, 3};
    for (int i = 0; i < FirmUpgradeRecord::related_count; ++i) EXPECT_EQ(big.related[i], related[i]) << i;
    ASSERT_NE(firm_upgrade_item_res.get(1)->description, nullptr);
    EXPECT_STREQ(firm_upgrade_item_res.get(1)->description, "Shade.");
    EXPECT_EQ(big.description, nullptr) << "a blank description";
    const int steak = firm_upgrade_item_res.get(1)->kind, french = firm_upgrade_item_res.get(3)->kind;
    EXPECT_EQ(firm_upgrade_item_res.get_kind_share_sum(steak), 25 + 62);
    EXPECT_EQ(firm_upgrade_item_res.get_kind_share_sum(french), 100);
    EXPECT_EQ(firm_upgrade_item_res.get(5)->kind, -1);
    EXPECT_EQ(firm_upgrade_item_res.get_kind_share_sum(-1), 0) << "any kind is summed nowhere";
    EXPECT_EQ(firm_upgrade_item_res.get_kind_share_sum(10), 0);
}

TEST_F(FoodFixture, UpkeepIsTheTuningShareOfThePrice) {
    tables["FUPGRADE"] = upgrades();
    load();
    set_game_play("{MAINTAIN}\r\n[MAINCON2]0.05\r\n");
    EXPECT_FLOAT_EQ(firm_upgrade_item_res.get_maintenance_cost(3), 200.0f);
    game_play_res.deinit();
    set_game_play("{MAINTAIN}\r\n[MAINCON2]0.5\r\n");
    EXPECT_FLOAT_EQ(firm_upgrade_item_res.get_maintenance_cost(1), 50.0f) << "the share is read once";
}

TEST_F(FoodFixture, FirmNameKindsCountedByTheLettersTheyHold) {
    tables["FIRMNAME"] = writers::firm_name_table()
                             .row({"F", "a"})
                             .row({"FI", "b"})
                             .row({"AM", "c"})
                             .row({"AMS", "d"})
                             .row({"MA", "e"})
                             .row({"A", "f"})
                             .row({"AH", "g"})
                             .row({"f", "h"})
                             .bytes();
    load();
    struct Case {
        const char* kind;
        int count;
    } cases[] = {{"F", 2}, {"I", 1}, {"AM", 3}, {"AS", 1}, {"AH", 1}, {"X", 0}};
    for (const Case& c : cases) EXPECT_EQ(firm_name_res.get_kind_count(c.kind), c.count) << c.kind;
    EXPECT_EQ(firm_name_res.get_largest_kind_count(), 3);
}

// Makes empty models and counts what it was asked for.
class CountingLoader : public ModelLoader {
  public:
    ActorDef* load_static(const char* folder, const char* name) override {
        loads.push_back(std::string(folder) + name);
        return new ActorDef;
    }
    void free_model(ActorDef* model) override {
        ++freed;
        delete model;
    }
    std::vector<std::string> loads;
    int freed = 0;
};

class FoodModels : public FoodFixture {
  protected:
    void SetUp() override {
        FoodFixture::SetUp();
        tables["FUPGRADE"] = upgrades();
        model_res.set_loader(&loader);
        for (const char* level : {"-H", "-M", "-L"})
            dir.write(std::string("MODEL/INTERIOR/RECIPE/SOUP") + level + ".SMO", {1});
        dir.write("MODEL/INTERIOR/INGRED/TOMATO.SMO", {1});
        dir.write("MODEL/EXTERIOR/UPGRADE/M_AWN1.SMO", {1});
        saved_now = sys.now;
    }
    void TearDown() override {
        FoodFixture::TearDown();
        model_res.set_loader(nullptr);
        sys.now = saved_now;
    }
    CountingLoader loader;
    uint32_t saved_now = 0;
};

TEST_F(FoodModels, ModelsComeFromTheirFoldersByLevel) {
    load();
    sys.now = 1000;
    const int soup = recipe_res.find_recipe("SOUP");
    ASSERT_NE(recipe_res.get_dish_model(soup, 0), nullptr);
    ASSERT_NE(recipe_res.get_dish_model(soup, 2), nullptr);
    EXPECT_EQ(recipe_res.get_dish_model(soup, 3), nullptr);
    EXPECT_EQ(recipe_res.get_dish_model(soup, 0), recipe_res.get_dish_model(soup, 0)) << "loaded once";
    ASSERT_NE(ingred_res.get_ingredient(2)->get_model(), nullptr);
    ASSERT_NE(firm_upgrade_item_res.get_model(1), nullptr);
    const std::vector<std::string> paths = {
        "MODEL\\INTERIOR\\RECIPE\\SOUP-H", "MODEL\\INTERIOR\\RECIPE\\SOUP-L",
        "MODEL\\INTERIOR\\INGRED\\TOMATO", "MODEL\\EXTERIOR\\UPGRADE\\M_AWN1"};
    EXPECT_EQ(loader.loads, paths);

    // Missing files give no model and are not looked for again.
    EXPECT_EQ(recipe_res.get_dish_model(recipe_res.find_recipe("STEAK"), 0), nullptr);
    EXPECT_EQ(recipe_res.get_dish_model(recipe_res.find_recipe("EMPTY"), 0), nullptr) << "no model name";
    EXPECT_EQ(ingred_res.get_ingredient(1)->get_model(), nullptr);
    dir.write("MODEL/INTERIOR/INGRED/SALT.SMO", {1});
    EXPECT_EQ(ingred_res.get_ingredient(1)->get_model(), nullptr);
    EXPECT_EQ(loader.loads.size(), paths.size());
    recipe_res.free_dish_model(soup, 0);
    EXPECT_EQ(loader.freed, 1);
    recipe_res.deinit();
    ingred_res.deinit();
    firm_upgrade_item_res.deinit();
    EXPECT_EQ(loader.freed, 4) << "deinit frees what is loaded";
}

TEST_F(FoodModels, ModelNamesLeavingTheirFolderAreRefused) {
    std::vector<writers::RecipeRow> rows = recipes();
    rows[0].model = "..\\..\\SOUP";
    tables["RECIPE"] = writers::recipe_table(rows).bytes();
    load();
    EXPECT_EQ(recipe_res.get_dish_model(1, 0), nullptr);
    EXPECT_TRUE(loader.loads.empty());
}

// A model unused for 15 s is released by the table's step; one touched every
// frame stays, also while the millisecond clock wraps.
TEST_F(FoodModels, ReleasedAfterTheHoldAcrossTheClocksWrap) {
    load();
    for (uint32_t start : {5000u, 0xFFFFF000u}) {
        sys.now = start;
        const int soup = recipe_res.find_recipe("SOUP");
        recipe_res.get_dish_model(soup, 0);
        recipe_res.get_dish_model(soup, 1);
        ingred_res.get_ingredient(2)->get_model();
        firm_upgrade_item_res.get_model(1);
        const int freed_before = loader.freed;
        for (uint32_t t = 0; t <= 16000; t += 100) {
            sys.now = start + t;
            recipe_res.touch_dish_model(soup, 1);
            recipe_res.process();
            ingred_res.process();
            firm_upgrade_item_res.process();
            if (t < 15000) {
                EXPECT_EQ(loader.freed, freed_before) << "at " << t;
            }
        }
        EXPECT_EQ(loader.freed, freed_before + 3) << "the touched dish level stays";
        EXPECT_NE(recipe_res.get_dish_model(soup, 1), nullptr);
        recipe_res.free_dish_model(soup, 1);
    }
}

}  // namespace
}  // namespace firm_test
