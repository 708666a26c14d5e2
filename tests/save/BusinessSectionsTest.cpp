// The business in a saved game: the record bodies (recipe statistics,
// supply orders, franchises, cooking contests), the carried goods, the
// ingredient choices and recipes, food menus and orders, franchises and
// companies; their layouts, the checks of what a file gives, and round
// trips that write the same bytes again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SectionReader.h"
#include "city/RecipeStat.h"
#include "core/memory/File.h"
#include "firm/CookCont.h"
#include "firm/MenuWorld.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "interior/goods/InventoryArray.h"
#include "platform/system/ByteOrder.h"
#include "save/BusinessSections.h"
#include "save/SaveCodec.h"
#include "save/SaveSections.h"
#include "unit/people/UnitChef.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace ss = save_sections;

// What `save` writes into a File in memory.
Bytes written(const std::function<int(File&)>& save) {
    File f;
    f.create_memory(1);
    EXPECT_EQ(save(f), 1);
    return f.take_memory();
}

// `load` over the bytes; also whether it stopped at their end.
int read(const Bytes& bytes, const std::function<int(File&)>& load, bool* at_end = nullptr) {
    File f;
    f.open_memory(bytes, 1);
    const int ok = load(f);
    if (at_end) *at_end = f.tell() == f.size();
    return ok;
}

using Reader = savetest::SectionReader;

void append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// --- cooking contest ---

void fill_contest(CookCont& cc) {
    cc.set_script_name("CONTEST1");
    cc.set_place_id(3);
    cc.step = 7;
    cc.get_competitor_list().add(12);
    cc.get_competitor_list().add(14);
    cc.get_chosen_ingredient_list().add(5);
}

TEST(CookContBody, WithoutScoreTableStoresTheBlockAHeadAndBothLists) {
    CookCont cc;
    fill_contest(cc);
    const Bytes b = written([&](File& f) { return ss::save_cook_cont(f, cc); });
    Reader r{b};
    EXPECT_EQ(r.chunk().size(), size_t(CookCont::block_size));
    const Bytes head = r.chunk();
    ASSERT_EQ(head.size(), size_t(ss::score_head_size));
    EXPECT_EQ(le::get_u32(head.data()), 0u) << "no entries";
    EXPECT_EQ(head[4], 0);
    const Bytes competitors = r.dump();
    ASSERT_EQ(competitors.size(), 4u);
    EXPECT_EQ(le::get_i16(&competitors[2]), 14);
    EXPECT_EQ(r.dump().size(), 2u);
    EXPECT_TRUE(r.done());

    CookCont back;
    bool at_end = false;
    ASSERT_EQ(read(
                  b, [&](File& f) { return ss::load_cook_cont(f, back); }, &at_end),
              1);
    EXPECT_TRUE(at_end);
    EXPECT_TRUE(back.get_entrants().empty());
    EXPECT_STREQ(back.get_script_name(), "CONTEST1") << "kept as saved";
    EXPECT_EQ(back.get_place_id(), 3);
    EXPECT_EQ(back.get_state(), CookCont::state_set_up);
    EXPECT_EQ(back.get_competitor_count(), 2);
    EXPECT_EQ(back.get_competitor(2), 14);
    EXPECT_EQ(back.get_chosen_ingredient_count(), 1);
    EXPECT_EQ(written([&](File& f) { return ss::save_cook_cont(f, back); }), b);
}

TEST(CookContBody, FourEntriesOneWithoutScoresStore24BytesAndThreeScoreBlocks) {
    CookCont cc;
    fill_contest(cc);
    std::vector<CookCont::Entrant> rows = {{-1, {10, 20, 30}}, {0, {}}, {1, {5}}, {2, {-4, 8}}};
    cc.set_entrants(rows);
    const Bytes b = written([&](File& f) { return ss::save_cook_cont_scores(f, cc); });
    Reader r{b};
    const Bytes head = r.chunk();
    EXPECT_NE(le::get_u32(head.data()), 0u);
    EXPECT_EQ(head[4], 4);
    const Bytes entries = r.chunk();
    ASSERT_EQ(entries.size(), 24u);
    EXPECT_EQ(int8_t(entries[0]), -1);
    EXPECT_EQ(entries[5], 3);
    EXPECT_EQ(le::get_u32(&entries[7]), 0u) << "the second entry has no scores";
    EXPECT_EQ(entries[11], 0);
    EXPECT_EQ(r.chunk().size(), 12u);
    EXPECT_EQ(r.chunk().size(), 4u);
    const Bytes last = r.chunk();
    ASSERT_EQ(last.size(), 8u);
    EXPECT_EQ(le::get_i32(last.data()), -4);
    EXPECT_TRUE(r.done());

    CookCont back;
    ASSERT_EQ(read(b, [&](File& f) { return ss::load_cook_cont_scores(f, back); }), 1);
    ASSERT_EQ(back.get_entrants().size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(back.get_entrants()[i].team, rows[i].team) << i;
        EXPECT_EQ(back.get_entrants()[i].points, rows[i].points) << i;
    }
    EXPECT_EQ(back.get_entrants()[3].total(), 4);
}

// The stored addresses are flags: a definition, image and score slot from
// the file is never followed, and counts larger than the bytes left fail.
TEST(CookContBody, StoredAddressesAreFlagsAndCountsAreBounded) {
    CookCont cc;
    fill_contest(cc);
    cc.set_entrants({{-1, {1, 2}}});
    Bytes b = written([&](File& f) { return ss::save_cook_cont(f, cc); });
    // Addresses of the writing program in the definition and image slots.
    for (int at : {CookCont::def_at, CookCont::images_at, CookCont::images_at + 4})
        le::put_u32(&b[size_t(2 + at)], 0xDEADBEEF);
    CookCont back;
    ASSERT_EQ(read(b, [&](File& f) { return ss::load_cook_cont(f, back); }), 1);
    uint8_t again[CookCont::block_size];
    back.pack(again);
    EXPECT_EQ(le::get_u32(again + CookCont::def_at), 0u);
    EXPECT_EQ(le::get_u32(again + CookCont::images_at), 0u);
    EXPECT_EQ(le::get_u32(again + CookCont::images_at + 4), 0u);

    // Head at 2 + 310: 255 entries claimed where one stands.
    const size_t head_at = 2 + CookCont::block_size + 2;
    const struct {
        const char* what;
        size_t at;
        uint8_t value;
    } cuts[] = {
        {"more entries than the bytes left", head_at + 4, 255},
        {"more scores than the bytes left", head_at + ss::score_head_size + 2 + 5, 200},
    };
    for (const auto& c : cuts) {
        Bytes bad = b;
        bad[c.at] = c.value;
        // Only the tables follow: a long claim runs past them.
        bad.resize(head_at + ss::score_head_size + 2 + ss::score_entry_size + 2 + 8);
        CookCont into;
        EXPECT_EQ(read(bad, [&](File& f) { return ss::load_cook_cont(f, into); }), 0) << c.what;
    }
    Bytes cut = b;
    cut.resize(cut.size() - 3);
    CookCont into;
    EXPECT_EQ(read(cut, [&](File& f) { return ss::load_cook_cont(f, into); }), 0) << "a list cut short";
}

TEST(CookContBody, ScriptNamesFromTheFileStayInTheRpgFolder) {
    const struct {
        const char* stored;
        const char* kept;
        uint8_t state;
    } cases[] = {
        {"SCRIPT\\RPG\\CONTEST1", "SCRIPT\\RPG\\CONTEST1", CookCont::state_set_up},
        {"CONTEST1", "CONTEST1", CookCont::state_set_up},  // kept as saved, opened in the folder
        {"SCRIPT\\RPG\\..\\..\\SAVE\\X", "", CookCont::state_none},
        {"C:\\X", "", CookCont::state_none},
        {"\\ROOT", "", CookCont::state_none},
    };
    CookCont cc;
    fill_contest(cc);
    cc.set_entrants({{-1, {1}}});
    const Bytes good = written([&](File& f) { return ss::save_cook_cont(f, cc); });
    for (const auto& c : cases) {
        Bytes b = good;
        std::memset(&b[2], 0, CookCont::script_name_size);
        std::memcpy(&b[2], c.stored, std::strlen(c.stored));
        CookCont back;
        testing::internal::CaptureStderr();
        ASSERT_EQ(read(b, [&](File& f) { return ss::load_cook_cont(f, back); }), 1) << c.stored;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(back.get_script_name(), c.kept) << c.stored;
        EXPECT_EQ(back.get_state(), c.state) << c.stored;
        EXPECT_EQ(back.get_entrants().empty(), c.kept[0] == 0) << "a refused contest keeps no table";
        EXPECT_EQ(said.empty(), c.kept[0] != 0) << c.stored << ": " << said;
    }
    // A load that fails after the block leaves no name from outside behind.
    {
        Bytes cut = good;
        std::memset(&cut[2], 0, CookCont::script_name_size);
        std::memcpy(&cut[2], "..\\..\\X", 8);
        cut.resize(cut.size() - 3);
        CookCont failed;
        EXPECT_EQ(read(cut, [&](File& f) { return ss::load_cook_cont(f, failed); }), 0);
        EXPECT_STREQ(failed.get_script_name(), "");
    }

    // Only the name is written: nothing of a longer name set before.
    CookCont renamed;
    renamed.set_script_name("A_MUCH_LONGER_CONTEST_NAME");
    renamed.set_script_name("B");
    uint8_t block[CookCont::block_size];
    renamed.pack(block);
    const size_t end = std::strlen("B");
    for (size_t i = end; i < size_t(CookCont::script_name_size); ++i) ASSERT_EQ(block[i], 0) << i;

    // A name that fills its field without an end is cut.
    Bytes b = good;
    std::memset(&b[2], 'A', CookCont::script_name_size);
    CookCont back;
    testing::internal::CaptureStderr();
    ASSERT_EQ(read(b, [&](File& f) { return ss::load_cook_cont(f, back); }), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_LT(std::strlen(back.get_script_name()), size_t(CookCont::script_name_size));
}

// --- 1.8 carried goods ---

class InventorySection : public ::testing::Test {
  protected:
    void SetUp() override { inventory_array.delete_all(); }
    void TearDown() override { inventory_array.delete_all(); }
    // Items 1 to 3, 2 removed (free), then 4.
    static void fill() {
        inventory_array.create(InventoryItem::kind_ingredient, 7, 2.5f, 60, 1.25f, 11);
        inventory_array.create(InventoryItem::kind_item, 3, 1, 80, 9, 0);
        inventory_array.create(InventoryItem::kind_item, 4, 1, 70, 2, 12);
        inventory_array.remove(2);
    }
};

TEST_F(InventorySection, DeletedItemKeepsTheNumbersAndTheFreeList) {
    fill();
    const Bytes b = written(ss::save_inventory);
    Reader r{b};
    EXPECT_EQ(le::get_i16(r.chunk().data()), 3);
    EXPECT_EQ(r.chunk(), Bytes{0});
    const Bytes first = r.chunk();
    ASSERT_EQ(first.size(), size_t(InventoryItem::block_size));
    EXPECT_EQ(le::get_i16(&first[InventoryItem::id_at]), 1);
    EXPECT_EQ(le::get_i16(&first[InventoryItem::ingredient_at]), 7);
    EXPECT_EQ(le::get_i16(&first[InventoryItem::owner_at]), 11);
    EXPECT_EQ(r.chunk(), Bytes{1});
    EXPECT_EQ(r.chunk(), Bytes{0});
    r.chunk();
    EXPECT_EQ(r.plain_long(), 1);
    EXPECT_EQ(le::get_i32(r.chunk().data()), 2);
    EXPECT_TRUE(r.done());

    inventory_array.delete_all();
    ASSERT_EQ(read(b, ss::load_inventory), 1);
    EXPECT_TRUE(inventory_array.is_deleted(2));
    ASSERT_NE(inventory_array.get(3), nullptr);
    EXPECT_EQ(inventory_array.get(3)->owner, 12);
    EXPECT_FLOAT_EQ(inventory_array.get(1)->quantity, 2.5f);
    EXPECT_EQ(written(ss::save_inventory), b);
    EXPECT_EQ(inventory_array.create(InventoryItem::kind_item, 1, 1, 1, 1, 0), 2) << "the freed number";
}

TEST_F(InventorySection, RefusedFiles) {
    fill();
    const Bytes good = written(ss::save_inventory);
    // Count chunk 4, flag chunk 3, then item 1's chunk from byte 7.
    const struct {
        const char* what;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"an own number other than the place", 7 + 2 + InventoryItem::id_at, 9},
        {"a deleted flag of 2", 4 + 2, 2},
        {"a negative count", 3, 0x80},
        {"a count beyond the bytes left", 3, 0x40},
    };
    for (const auto& c : cases) {
        inventory_array.delete_all();
        Bytes b = good;
        b[c.at] = c.value;
        EXPECT_EQ(read(b, ss::load_inventory), 0) << c.what;
    }
    inventory_array.delete_all();
    fill();
    EXPECT_EQ(read(good, ss::load_inventory), 0) << "an array that is not empty";
    inventory_array.delete_all();
    Bytes empty = written(ss::save_inventory);
    EXPECT_EQ(empty, (Bytes{2, 0, 0, 0, 0, 0, 0, 0})) << "count 0 and an empty free list";
    EXPECT_EQ(read(empty, ss::load_inventory), 1);
    EXPECT_EQ(inventory_array.size(), 0);
}

// --- recipe statistics ---

TEST(RecipeStatBody, ThreeStatisticsComeBackWithTheirAveragesAndCounts) {
    const RecipeStat stats[] = {
        {1, 90, 70, 5, 3.5f, 2.25f, 5}, {2, -3, -1, 1, 0, 0, 1}, {7, 100, 100, 127, 1e6f, 0.5f, 99999}};
    File f;
    f.create_memory(1);
    for (const RecipeStat& st : stats) ASSERT_EQ(ss::save_recipe_stat(f, st), 1);
    const Bytes b = f.take_memory();
    ASSERT_EQ(b.size(), 3u * (2 + RecipeStat::block_size));
    EXPECT_EQ(le::get_u16(b.data()), RecipeStat::block_size);
    EXPECT_EQ(int8_t(b[2 + 19 + RecipeStat::best_score_at]), -3);
    File in;
    in.open_memory(b, 1);
    for (const RecipeStat& want : stats) {
        RecipeStat got;
        ASSERT_EQ(ss::load_recipe_stat(in, got), 1);
        EXPECT_EQ(got.recipe_id, want.recipe_id);
        EXPECT_EQ(got.best_score, want.best_score);
        EXPECT_EQ(got.average_score, want.average_score);
        EXPECT_EQ(got.score_count, want.score_count);
        EXPECT_EQ(got.best_ratio, want.best_ratio);
        EXPECT_EQ(got.average_ratio, want.average_ratio);
        EXPECT_EQ(got.ratio_count, want.ratio_count);
    }
    RecipeStat past_end;
    EXPECT_EQ(ss::load_recipe_stat(in, past_end), 0);
}

// A chef's experience: 6-byte chunks; a shorter chunk leaves the rest 0.
TEST(RecipeExperienceBody, SixByteChunksAndAShortOne) {
    File f;
    f.create_memory(1);
    ASSERT_EQ(ss::save_recipe_experience(f, {4, 87.5f}), 1);
    ASSERT_EQ(ss::save_recipe_experience(f, {9, 100.0f}), 1);
    Bytes b = f.take_memory();
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{6, 0, 4, 0}));
    b.insert(b.end(), {2, 0, 7, 0});
    File in;
    in.open_memory(b, 1);
    RecipeExperience e;
    ASSERT_EQ(ss::load_recipe_experience(in, e), 1);
    EXPECT_EQ(e.recipe, 4);
    EXPECT_FLOAT_EQ(e.experience, 87.5f);
    ASSERT_EQ(ss::load_recipe_experience(in, e), 1);
    EXPECT_FLOAT_EQ(e.experience, 100.0f);
    ASSERT_EQ(ss::load_recipe_experience(in, e), 1);
    EXPECT_EQ(e.recipe, 7);
    EXPECT_EQ(e.experience, 0.0f);
    EXPECT_EQ(ss::load_recipe_experience(in, e), 0) << "past the end";
}

// --- the business sections in a game world ---

class BusinessSections : public firm_test::MenuWorld {
  protected:
    void SetUp() override {
        empty_model();
        MenuWorld::SetUp();
    }
    void TearDown() override {
        empty_model();
        MenuWorld::TearDown();
    }
    // Every array of these sections emptied, as before a load.
    static void empty_model() {
        food_order_array.delete_all();
        food_menu_array.delete_all();
        recipe_array.delete_all();
        ingredient_array.delete_all();
        inventory_array.delete_all();
        franchise_array.delete_all();
        group_array.delete_all();
    }
    static const ss::Section* section(const char* name) {
        for (int i = 0; i < ss::part1_count; ++i)
            if (std::strcmp(ss::part1[i].name, name) == 0) return &ss::part1[i];
        for (int i = 0; i < ss::part2_count; ++i)
            if (std::strcmp(ss::part2[i].name, name) == 0) return &ss::part2[i];
        return nullptr;
    }
};

TEST_F(BusinessSections, EmptyArraysWriteTheirCountAndAnEmptyFreeList) {
    empty_model();
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"ingredient_array", {4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"recipe_array", {2, 0, 0, 0, 0, 0, 0, 0}},
        {"inventory_array", {2, 0, 0, 0, 0, 0, 0, 0}},
        {"food_menu_array", {2, 0, 0, 0, 0, 0, 0, 0}},
        {"food_order_array", {2, 0, 0, 0, 0, 0, 0, 0}},
        {"franchise_array", {4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"group_array", {2, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const ss::Section* sec = section(c.name);
        ASSERT_NE(sec, nullptr) << c.name;
        EXPECT_EQ(written(sec->save), c.bytes) << c.name;
        bool at_end = false;
        EXPECT_EQ(read(c.bytes, sec->load, &at_end), 1) << c.name;
        EXPECT_TRUE(at_end) << c.name;
    }
    EXPECT_EQ(franchise_array.size(), 0);
    EXPECT_EQ(group_array.size(), 0);
}

TEST_F(BusinessSections, RecipesKeepTheirNumbersTextsAndListHeaders) {
    recipe_array.get(1)->add_contest_win("only win");
    for (int i = 1; i <= 10; ++i) recipe_array.get(3)->add_contest_win(("win " + std::to_string(i)).c_str());
    recipe_array.delete_recipe(2);
    const Bytes ingredients = written(ss::save_ingredients);
    const Bytes recipes = written(ss::save_recipes);
    Reader r{recipes};
    EXPECT_EQ(le::get_i16(r.chunk().data()), 5);
    EXPECT_EQ(r.chunk(), Bytes{0});
    EXPECT_EQ(le::get_i16(&r.chunk()[Recipe::number_at]), 1);
    r.dump();
    EXPECT_EQ(r.plain_long(), 9) << "\"only win\" and its end";
    EXPECT_EQ(r.chunk(), (Bytes{'o', 'n', 'l', 'y', ' ', 'w', 'i', 'n', 0}));
    EXPECT_EQ(r.chunk(), Bytes{1}) << "recipe 2 deleted";
    EXPECT_EQ(r.chunk(), Bytes{0});
    const Bytes third = r.chunk();
    EXPECT_EQ(le::get_i16(&third[Recipe::text_count_at]), 10);
    r.dump();
    r.plain_long();
    EXPECT_EQ(r.chunk(), (Bytes{'w', 'i', 'n', ' ', '1', '0', 0})) << "newest first";

    empty_model();
    ASSERT_EQ(read(ingredients, ss::load_ingredients), 1);
    ASSERT_EQ(read(recipes, ss::load_recipes), 1);
    EXPECT_TRUE(recipe_array.is_deleted(2));
    const Recipe& soup_back = *recipe_array.get(soup);
    EXPECT_STREQ(soup_back.get_contest_win(1), "only win");
    ASSERT_EQ(recipe_array.get(3)->get_contest_win_count(), 10);
    EXPECT_STREQ(recipe_array.get(3)->get_contest_win(1), "win 10");
    EXPECT_STREQ(recipe_array.get(3)->get_contest_win(10), "win 1");
    EXPECT_EQ(recipe_array.get(4)->get_contest_win_count(), 0);
    ASSERT_GT(soup_back.get_ingredient_count(), 0);
    EXPECT_NE(soup_back.get_ingredient(1), nullptr) << "the choices come back under their numbers";
    EXPECT_EQ(written(ss::save_recipes), recipes);
    EXPECT_EQ(written(ss::save_ingredients), ingredients);
    EXPECT_EQ(recipe_array.add_recipe(recipe_res.find_recipe("BROTH"), 0, 0), 2) << "the freed number";
}

TEST_F(BusinessSections, RecipeIngredientListKeepsCapacityGrowthAndPosition) {
    recipe_array.get(1)->add_ingredients(ingred_res.find_ingredient("MILK"), 50, 1, 1, 0);
    recipe_array.delete_recipe(2);
    recipe_array.delete_recipe(3);
    recipe_array.delete_recipe(4);
    recipe_array.delete_recipe(5);
    Bytes b = written(ss::save_recipes);
    // Count 4, flag 3, the block 325: the list's header chunk follows.
    const size_t header = 4 + 3 + 2 + Recipe::block_size + 2;
    const int32_t count = le::get_i32(&b[header + 12]);
    ASSERT_GE(count, 2);
    le::put_u32(&b[header], uint32_t(count + 20));
    le::put_u32(&b[header + 4], 9);
    le::put_u32(&b[header + 8], 2);
    empty_model();
    ASSERT_EQ(read(b, ss::load_recipes), 1);
    const DynArray& list = recipe_array.get(1)->get_ingredient_list();
    EXPECT_EQ(list.get_capacity(), count + 20);
    EXPECT_EQ(list.get_step(), 9);
    EXPECT_EQ(list.get_cur_pos(), 2);
    EXPECT_EQ(written(ss::save_recipes), b);
}

TEST_F(BusinessSections, RecipeFilesThatAreRefused) {
    for (int i = 1; i <= 10; ++i) recipe_array.get(1)->add_contest_win("w");
    const Bytes good = written(ss::save_recipes);
    const size_t block = 4 + 3 + 2;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    } cases[] = {
        {"eleven texts", [&](Bytes& b) { le::put_u16(&b[block + Recipe::text_count_at], 11); }},
        {"a negative text count", [&](Bytes& b) { le::put_u16(&b[block + Recipe::text_count_at], 0xFFFF); }},
        {"an own number off its place", [&](Bytes& b) { le::put_u16(&b[block + Recipe::number_at], 2); }},
        {"a text longer than the file",
         [&](Bytes& b) {
             const size_t list = block + Recipe::block_size;
             const size_t records = le::get_u16(&b[list + 2 + 29]);
             le::put_u32(&b[list + 2 + 29 + 2 + records], 100000);
         }},
        {"cut inside the texts", [&](Bytes& b) { b.resize(block + Recipe::block_size + 60); }},
    };
    for (const Case& c : cases) {
        empty_model();
        Bytes b = good;
        c.spoil(b);
        EXPECT_EQ(read(b, ss::load_recipes), 0) << c.what;
    }
}

TEST_F(BusinessSections, MenuWithoutDishesOrDrinksWritesBothSetsSecondFirst) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    const int16_t menu_id = menu.id;
    menu.get_set(1)->set_price(11.0f);
    menu.get_set(2)->set_price(22.0f);
    const Bytes b = written(ss::save_food_menus);
    Reader r{b};
    EXPECT_EQ(le::get_i16(r.chunk().data()), 1);
    EXPECT_EQ(r.chunk(), Bytes{0});
    EXPECT_EQ(le::get_i16(r.chunk().data()), menu.id) << "the head";
    EXPECT_EQ(r.chunk(), (Bytes{0, 0})) << "D";
    EXPECT_EQ(r.chunk(), (Bytes{0, 0})) << "K";
    const Bytes second = r.chunk();
    ASSERT_EQ(second.size(), MenuSet::size);
    EXPECT_FLOAT_EQ(le::get_f32(second.data()), 22.0f) << "the second set first";
    EXPECT_EQ(r.chunk(), (Bytes{0, 0}));
    EXPECT_FLOAT_EQ(le::get_f32(r.chunk().data()), 11.0f);
    EXPECT_EQ(r.chunk(), (Bytes{0, 0}));
    EXPECT_EQ(r.plain_long(), 0);
    EXPECT_TRUE(r.done());

    food_menu_array.delete_all();
    ASSERT_EQ(read(b, ss::load_food_menus), 1);
    FoodMenu& back = *food_menu_array.get(menu_id);
    EXPECT_EQ(back.firm_id, f->id);
    EXPECT_FLOAT_EQ(back.get_set(2)->get_price(), 22.0f);
    EXPECT_TRUE(back.is_empty());
}

TEST_F(BusinessSections, SetEntriesFindTheirDishesAndDrinksAgain) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    const int16_t menu_id = menu.id;
    ASSERT_EQ(menu.add_set_entry(1, soup, 1), 1);
    ASSERT_EQ(menu.add_set_entry(1, beer(), 0), 1);
    ASSERT_EQ(menu.add_set_entry(2, stew, 1), 1);
    menu.add_dish(pie, 4.5f, 2, "Pie of the day", 0);
    ASSERT_TRUE(menu.get_dish(menu.find_dish(pie))->add_inventory_item(7));
    // The stew leaves the dish list but its entry stays (as after a set was
    // built from a dish that was then taken off).
    MenuSetEntry stale;
    stale.id = broth;
    stale.course_kind = 1;
    menu.get_set(2)->add_entry(stale);
    const Bytes b = written(ss::save_food_menus);

    food_menu_array.delete_all();
    ASSERT_EQ(read(b, ss::load_food_menus), 1);
    FoodMenu& back = *food_menu_array.get(menu_id);
    ASSERT_EQ(back.get_dish_count(), 3);
    ASSERT_EQ(back.get_drink_count(), 1);
    const FoodMenuDish& pie_back = *back.get_dish(back.find_dish(pie));
    EXPECT_FLOAT_EQ(pie_back.price, 4.5f);
    EXPECT_STREQ(pie_back.description, "Pie of the day");
    EXPECT_EQ(pie_back.get_inventory_count(), 1);
    EXPECT_EQ(pie_back.get_inventory_item(1), 7);
    MenuSet& one = *back.get_set(1);
    ASSERT_EQ(one.get_entry_count(), 2);
    EXPECT_EQ(one.get_entry(1)->dish, back.get_dish(back.find_dish(soup)));
    EXPECT_EQ(one.get_entry(1)->drink, nullptr);
    EXPECT_EQ(one.get_entry(2)->drink, back.get_drink(back.find_drink(beer())));
    EXPECT_EQ(one.get_entry(2)->dish, nullptr);
    MenuSet& two = *back.get_set(2);
    ASSERT_EQ(two.get_entry_count(), 2);
    EXPECT_EQ(two.get_entry(1)->dish, back.get_dish(back.find_dish(stew)));
    EXPECT_EQ(two.get_entry(2)->dish, nullptr) << "a dish that left gives null links";
    EXPECT_EQ(two.get_entry(2)->drink, nullptr);
    EXPECT_EQ(written(ss::save_food_menus), b);
}

TEST_F(BusinessSections, MenuFilesThatAreRefused) {
    FoodMenu& menu = menu_of(restaurant(player));
    menu.add_dish(soup, 6.5f, 1, "", 0);
    const Bytes good = written(ss::save_food_menus);
    // Count 4, flag 3, head 14, D at 21, K at 25, the dish at 29, its list
    // header at 29 + 1110.
    const size_t list = 29 + 2 + FoodMenuDish::size;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    } cases[] = {
        {"an own number off its place", [](Bytes& b) { le::put_u16(&b[9], 5); }},
        {"a negative dish count", [](Bytes& b) { le::put_u16(&b[23], 0xFFFF); }},
        {"more dishes than the file holds", [](Bytes& b) { le::put_u16(&b[23], 2); }},
        {"more drinks than the file holds", [](Bytes& b) { le::put_u16(&b[27], 40); }},
        {"an inventory list of 101 entries",
         [&](Bytes& b) {
             Bytes items(202, 0);
             le::put_u32(&b[list + 2 + 12], 101);
             le::put_u32(&b[list + 2], 110);
             b.insert(b.begin() + long(list + 2 + 29), {202 & 0xFF, 0});
             b.insert(b.begin() + long(list + 2 + 29 + 2), items.begin(), items.end());
         }},
        {"a set with more entries than the file holds",
         [&](Bytes& b) { le::put_u16(&b[list + 2 + 29 + 2 + MenuSet::size + 2], 900); }},
    };
    for (const Case& c : cases) {
        food_menu_array.delete_all();
        Bytes b = good;
        c.spoil(b);
        EXPECT_EQ(read(b, ss::load_food_menus), 0) << c.what;
    }
    // 100 entries are the most a dish takes.
    Bytes hundred = good;
    Bytes items(200, 0);
    le::put_u32(&hundred[list + 2 + 12], 100);
    le::put_u32(&hundred[list + 2], 110);
    hundred.insert(hundred.begin() + long(list + 2 + 29), {200, 0});
    hundred.insert(hundred.begin() + long(list + 2 + 29 + 2), items.begin(), items.end());
    food_menu_array.delete_all();
    ASSERT_EQ(read(hundred, ss::load_food_menus), 1);
    EXPECT_EQ(food_menu_array.get(1)->get_dish(1)->get_inventory_count(), 100);
}

TEST_F(BusinessSections, OrdersKeepTheirLinksAsMenuAndPosition) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    const int16_t menu_id = menu.id;
    menu.add_dish(soup, 6.5f, 1, "", 0);
    menu.add_dish(stew, 10.0f, 1, "", 0);
    menu.add_drink(beer(), 3.0f);
    const int16_t gone = customer();
    const int16_t dish_order =
        food_order_array.create_order(f->id, customer(), 4, menu.get_dish(2), nullptr, 1, 10.0f, 0);
    const int16_t drink_order =
        food_order_array.create_order(f->id, customer(), 4, nullptr, menu.get_drink(1), 2, 3.0f, 0);
    const int16_t left_order =
        food_order_array.create_order(f->id, gone, 4, menu.get_dish(1), nullptr, 1, 6.5f, 0);
    const int16_t no_link =
        food_order_array.create_order(f->id, customer(), 4, menu.get_dish(1), nullptr, 1, 6.5f, 0);
    food_order_array.get(no_link)->set_dish(nullptr);
    unit_array.remove(gone);
    const Bytes menus = written(ss::save_food_menus);
    const Bytes b = written(ss::save_food_orders);
    Reader r{b};
    EXPECT_EQ(le::get_i16(r.chunk().data()), 4);
    r.chunk();
    EXPECT_EQ(r.chunk().size(), FoodOrder::size);
    EXPECT_EQ(r.chunk(), Bytes{1}) << "a sound dish order";
    EXPECT_EQ(le::get_i16(r.chunk().data()), menu.id);
    EXPECT_EQ(le::get_i16(r.chunk().data()), 2);
    r.chunk();
    const Bytes drink = r.chunk();
    EXPECT_EQ(le::get_u32(&drink[FoodOrder::dish_at]), 0u);
    EXPECT_EQ(le::get_u32(&drink[FoodOrder::drink_at]), 1u);
    EXPECT_EQ(r.chunk(), Bytes{1}) << "a drink-only order: one pair";
    EXPECT_EQ(le::get_i16(r.chunk().data()), menu.id);
    EXPECT_EQ(le::get_i16(r.chunk().data()), 1);
    size_t left_at = 0;
    for (const char* what : {"the customer left", "neither dish nor drink"}) {
        r.chunk();
        const size_t from = r.at;
        if (!left_at) left_at = from;
        EXPECT_EQ(r.chunk().size(), FoodOrder::size) << what;
        EXPECT_EQ(r.chunk(), Bytes{0}) << what;
        EXPECT_EQ(r.at - from, 2u + 66 + 2 + 1) << what << ": 67 bytes in two chunks";
    }
    EXPECT_EQ(r.plain_long(), 0);
    EXPECT_TRUE(r.done());

    food_order_array.delete_all();
    food_menu_array.delete_all();
    ASSERT_EQ(read(menus, ss::load_food_menus), 1);
    ASSERT_EQ(read(b, ss::load_food_orders), 1);
    FoodMenu& back = *food_menu_array.get(menu_id);
    EXPECT_EQ(food_order_array.get(dish_order)->get_dish(), back.get_dish(2));
    EXPECT_EQ(food_order_array.get(dish_order)->get_drink(), nullptr);
    EXPECT_EQ(food_order_array.get(drink_order)->get_drink(), back.get_drink(1));
    EXPECT_EQ(food_order_array.get(drink_order)->get_number(), drink_order);
    EXPECT_EQ(food_order_array.get(left_order)->get_dish(), nullptr) << "a departed customer's order";
    EXPECT_EQ(food_order_array.get(left_order)->get_drink(), nullptr);
    EXPECT_FLOAT_EQ(food_order_array.get(left_order)->get_price(), 6.5f);
    // The departed customer's order now writes its dish slot empty.
    Bytes expected = b;
    le::put_u32(&expected[left_at + 2 + FoodOrder::dish_at], 0);
    EXPECT_EQ(written(ss::save_food_orders), expected);
}

// A pair that names no menu or a position off the list gives a null link.
TEST_F(BusinessSections, OrderPairsThatNameNothingGiveNoLink) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    menu.add_dish(soup, 6.5f, 1, "", 0);
    food_order_array.create_order(f->id, customer(), 4, menu.get_dish(1), nullptr, 1, 6.5f, 0);
    const Bytes good = written(ss::save_food_orders);
    // Count 4, flag 3, order 68, sound flag 3: menu at 80, position at 84.
    const struct {
        const char* what;
        size_t at;
        int16_t value;
    } cases[] = {{"no such menu", 80, 9},
                 {"menu 0", 80, 0},
                 {"position 0", 84, 0},
                 {"a position past the dishes", 84, 2},
                 {"a negative position", 84, -1}};
    for (const auto& c : cases) {
        food_order_array.delete_all();
        Bytes b = good;
        le::put_u16(&b[c.at], uint16_t(c.value));
        ASSERT_EQ(read(b, ss::load_food_orders), 1) << c.what;
        EXPECT_EQ(food_order_array.get(1)->get_dish(), nullptr) << c.what;
    }
    food_order_array.delete_all();
    Bytes wrong = good;
    le::put_u16(&wrong[4 + 3 + 2 + FoodOrder::number_at], 3);
    ASSERT_EQ(read(wrong, ss::load_food_orders), 1) << "the array gives the number";
    EXPECT_EQ(food_order_array.get(1)->get_number(), 1);
    food_order_array.delete_all();
    Bytes cut = good;
    cut.resize(82);
    EXPECT_EQ(read(cut, ss::load_food_orders), 0) << "a pair cut short";
}

TEST_F(BusinessSections, FranchiseBlockAtItsOffsetsAndNoFranchises) {
    EXPECT_EQ(written(ss::save_franchises), (Bytes{4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Firm* a = restaurant(player);
    Firm* b2 = restaurant(player);
    a->set_name("Chez A");
    const int16_t id = franchise_array.create_franchise(a->id, int16_t(player));
    franchise_array.get(id)->add_firm_id(b2->id);
    const Bytes b = written(ss::save_franchises);
    Reader r{b};
    EXPECT_EQ(le::get_i32(r.chunk().data()), 1);
    EXPECT_EQ(r.chunk(), Bytes{0});
    EXPECT_EQ(le::get_u16(&b[r.at]), 13660) << "the block's length word";
    const Bytes block = r.chunk();
    ASSERT_EQ(block.size(), size_t(Franchise::block_size));
    EXPECT_EQ(le::get_i16(&block[0]), id);
    EXPECT_EQ(le::get_i16(&block[2]), player);
    EXPECT_EQ(block[13592], 1);
    EXPECT_EQ(block[13593], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(&block[13595]), "Chez A");
    const Bytes members = r.dump();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(le::get_i16(&members[0]), a->id);
    EXPECT_EQ(le::get_i16(&members[2]), b2->id);
    EXPECT_EQ(r.plain_long(), 0);
    EXPECT_TRUE(r.done());

    franchise_array.delete_all();
    ASSERT_EQ(read(b, ss::load_franchises), 1);
    ASSERT_NE(franchise_array.get(id), nullptr);
    EXPECT_STREQ(franchise_array.get(id)->get_name(), "Chez A");
    EXPECT_EQ(franchise_array.get(id)->get_firm_count(), 2);
    EXPECT_EQ(written(ss::save_franchises), b);

    franchise_array.delete_all();
    Bytes wrong = b;
    le::put_u16(&wrong[6 + 3 + 2], 2);
    EXPECT_EQ(read(wrong, ss::load_franchises), 0) << "an id off its place";

    // A name that fills the end of the block stays inside it.
    franchise_array.delete_all();
    Bytes long_name = b;
    std::memset(&long_name[6 + 3 + 2 + Franchise::name_at], 'A', Franchise::name_size);
    ASSERT_EQ(read(long_name, ss::load_franchises), 1);
    EXPECT_EQ(std::strlen(franchise_array.get(id)->get_name()), size_t(Franchise::name_size - 1));
}

// An empty number with the free list {2}: the numbers after it keep theirs
// and the next franchise takes 2.
TEST_F(BusinessSections, DeletedFranchiseKeepsItsNumberAndIsTakenNext) {
    Firm* a = restaurant(player);
    franchise_array.create_franchise(a->id, int16_t(player));
    franchise_array.create_franchise(a->id, int16_t(player));
    franchise_array.create_franchise(a->id, int16_t(player));
    Bytes b = written(ss::save_franchises);
    // Number 2's flag and body become a deleted flag; the free list names 2.
    Reader r{b};
    r.chunk();
    r.chunk();
    r.chunk();
    r.dump();
    const size_t second = r.at;
    r.chunk();
    r.chunk();
    r.dump();
    Bytes spoilt(b.begin(), b.begin() + long(second));
    append(spoilt, Bytes{1, 0, 1});
    spoilt.insert(spoilt.end(), b.begin() + long(r.at), b.end() - 4);
    append(spoilt, Bytes{1, 0, 0, 0, 8, 0, 2, 0, 0, 0, 0, 0, 0, 0});
    franchise_array.delete_all();
    ASSERT_EQ(read(spoilt, ss::load_franchises), 1);
    EXPECT_TRUE(franchise_array.is_deleted(2));
    ASSERT_NE(franchise_array.get(3), nullptr);
    EXPECT_EQ(franchise_array.get(3)->get_id(), 3);
    EXPECT_EQ(written(ss::save_franchises), spoilt);
    EXPECT_EQ(franchise_array.create_franchise(a->id, int16_t(player)), 2);
    EXPECT_EQ(franchise_array.create_franchise(a->id, int16_t(player)), 4);

    franchise_array.delete_all();
    Bytes live = spoilt;
    live[live.size() - 8] = 3;
    EXPECT_EQ(read(live, ss::load_franchises), 0) << "a free number that holds a franchise";
}

TEST_F(BusinessSections, CompanyBlocksListsOrdersAndTables) {
    Group& you = *group_array.get(player);
    you.set_cash(12345.5f);
    you.add_supplier(3);
    you.add_supplier(1);
    ASSERT_EQ(you.add_supply_order(2, 4, 60), 1);
    restaurant(player);
    you.as_player_group()->training_multiplier = 1.5f;
    const Bytes b = written(ss::save_groups);
    Reader r{b};
    EXPECT_EQ(le::get_i16(r.chunk().data()), 2);
    EXPECT_EQ(r.chunk(), Bytes{0});
    EXPECT_EQ(r.chunk(), Bytes{1}) << "the player's type";
    const Bytes block = r.chunk();
    ASSERT_EQ(block.size(), size_t(Group::block_size));
    EXPECT_EQ(le::get_i16(&block[0]), player);
    EXPECT_EQ(block[2], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(&block[3]), "You");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[51])).rfind("You ", 0), 0u) << "the title";
    EXPECT_FLOAT_EQ(le::get_f32(&block[13452]), 12345.5f) << "cash";
    EXPECT_TRUE(r.dump().empty()) << "no stock";
    EXPECT_EQ(r.dump().size(), 2u) << "one restaurant";
    const Bytes suppliers = r.dump();
    ASSERT_EQ(suppliers.size(), 4u);
    EXPECT_EQ(le::get_i16(&suppliers[0]), 3);
    EXPECT_EQ(le::get_i16(r.chunk().data()), 1) << "one standing order";
    EXPECT_EQ(r.chunk(), (Bytes{2, 0, 4, 0, 60, 0}));
    const Bytes player_block = r.chunk();
    ASSERT_EQ(player_block.size(), 13u);
    EXPECT_FLOAT_EQ(le::get_f32(&player_block[8]), 1.5f);
    const bool tables[2] = {le::get_u32(&player_block[0]) != 0, le::get_u32(&player_block[4]) != 0};
    for (bool t : tables)
        if (t) r.at += 2 + le::get_u16(&b[r.at]) + 2;
    EXPECT_EQ(r.chunk(), Bytes{0});
    EXPECT_EQ(r.chunk(), Bytes{3}) << "the computer's type";
    r.chunk();
    r.dump();
    r.dump();
    r.dump();
    EXPECT_EQ(r.chunk(), (Bytes{0, 0}));
    EXPECT_EQ(le::get_u16(&b[r.at]), 0) << "the computer's empty chunk";
    r.at += 2;
    EXPECT_EQ(r.plain_long(), 0);
    EXPECT_TRUE(r.done());

    group_array.delete_all();
    ASSERT_EQ(read(b, ss::load_groups), 1);
    Group& back = *group_array.get(player);
    ASSERT_NE(back.as_player_group(), nullptr);
    ASSERT_NE(group_array.get(rival)->as_ai_group(), nullptr);
    EXPECT_FLOAT_EQ(back.get_cash(), 12345.5f);
    EXPECT_EQ(back.get_supplier_count(), 2);
    EXPECT_EQ(back.find_supply_order(2, 4), 1);
    EXPECT_EQ(back.get_firm_count(), 1);
    EXPECT_FLOAT_EQ(back.as_player_group()->training_multiplier, 1.5f);
    EXPECT_EQ(written(ss::save_groups), b);
}

TEST_F(BusinessSections, PlayerCompanyBlockAndTablesFromTheFile) {
    group_array.delete_all();
    group_array.add_group(Group::type_player, "You");
    const Bytes good = written(ss::save_groups);
    // Count 4, flag 3, type 3, block, three dumps of 31, order count 4: the
    // player block's chunk.
    const size_t player = 4 + 3 + 3 + 2 + Group::block_size + 3 * 31 + 4;
    ASSERT_EQ(le::get_u16(&good[player]), 13);
    auto player_block = [&](uint32_t ingredients, uint32_t staff, float multiplier) {
        Bytes b(good.begin(), good.begin() + long(player + 2));
        Bytes p(13, 0);
        le::put_u32(&p[0], ingredients);
        le::put_u32(&p[4], staff);
        le::put_f32(&p[8], multiplier);
        append(b, p);
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        int ok;
        float multiplier;
        size_t ingredients, staff;
    };
    const Bytes end = {0, 0, 0, 0};
    std::vector<Case> cases;
    {
        Bytes b = player_block(0, 0, 0.5f);
        append(b, end);
        cases.push_back({"no tables, 0.5 made 1.0", b, 1, 1.0f, 0, 0});
    }
    {
        Bytes b = player_block(0, 0, 1.5f);
        append(b, end);
        cases.push_back({"1.5 kept", b, 1, 1.5f, 0, 0});
    }
    {
        Bytes b = player_block(0, 0, std::nanf(""));
        append(b, end);
        cases.push_back({"not a number made 1.0", b, 1, 1.0f, 0, 0});
    }
    {
        Bytes b = player_block(1, 1, 2.0f);
        append(b, Bytes{3, 0, 3, 0, 0, 1, 1, 2, 0, 2, 0, 1, 0});
        append(b, end);
        cases.push_back({"both tables of their stored lengths", b, 1, 2.0f, 3, 2});
    }
    {
        Bytes b = player_block(1, 0, 2.0f);
        append(b, Bytes{0, 0, 0, 0});
        append(b, end);
        cases.push_back({"a table length of 0", b, 0, 0, 0, 0});
    }
    {
        Bytes b = player_block(0, 1, 2.0f);
        append(b, Bytes{0x10, 0x27, 0x10, 0x27, 1, 1});
        cases.push_back({"a table longer than the file", b, 0, 0, 0, 0});
    }
    {
        Bytes b = player_block(0, 1, 2.0f);
        append(b, Bytes{0xFF, 0xFF, 2, 0});
        cases.push_back({"a negative table length", b, 0, 0, 0, 0});
    }
    for (const Case& c : cases) {
        group_array.delete_all();
        bool at_end = false;
        EXPECT_EQ(read(c.bytes, ss::load_groups, &at_end), c.ok) << c.what;
        if (!c.ok) continue;
        EXPECT_TRUE(at_end) << c.what;
        PlayerGroup& p = *group_array.get(1)->as_player_group();
        EXPECT_FLOAT_EQ(p.training_multiplier, c.multiplier) << c.what;
        EXPECT_EQ(p.get_ingredient_table().size(), c.ingredients) << c.what;
        EXPECT_EQ(p.get_staff_table().size(), c.staff) << c.what;
        if (c.ingredients) {
            EXPECT_TRUE(p.knows_ingredient(2)) << c.what;
            EXPECT_FALSE(p.knows_ingredient(3)) << c.what << ": past the stored length";
        }
    }
    // A player company without its tables writes only its block.
    group_array.delete_all();
    ASSERT_EQ(read(cases[1].bytes, ss::load_groups), 1);
    EXPECT_EQ(written(ss::save_groups), cases[1].bytes);
}

TEST_F(BusinessSections, CompanyTypesAndNumbersThatAreRefused) {
    const Bytes good = written(ss::save_groups);
    const size_t block = 4 + 3 + 3;
    const struct {
        const char* what;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"type 2", 9, 2},
        {"type 0", 9, 0},
        {"an id off its place", block + 2, 2},
        {"a deleted flag of 2", 6, 2},
    };
    for (const auto& c : cases) {
        group_array.delete_all();
        Bytes b = good;
        b[c.at] = c.value;
        EXPECT_EQ(read(b, ss::load_groups), 0) << c.what;
    }
    group_array.delete_all();
    Bytes cut = good;
    cut.resize(cut.size() - 6);
    EXPECT_EQ(read(cut, ss::load_groups), 0) << "the computer's chunk missing";

    // Texts that fill their fields are cut inside them; the type byte
    // follows the class.
    group_array.delete_all();
    Bytes texts = good;
    std::memset(&texts[block + 2 + Group::name_at], 'B', Group::block_size - Group::name_at);
    ASSERT_EQ(read(texts, ss::load_groups), 1);
    const Group& g = *group_array.get(1);
    EXPECT_EQ(std::strlen(g.get_name()), size_t(Group::name_size - 1));
    EXPECT_EQ(std::strlen(g.get_short_name()), size_t(Group::short_name_size - 1));
    EXPECT_EQ(std::strlen(g.get_title()), size_t(Group::title_size - 1));
    EXPECT_EQ(std::strlen(g.get_default_name()), size_t(Group::default_name_size - 1));
    EXPECT_EQ(g.get_type(), Group::type_player);
}

// Every section written, read into an empty model and written again.
TEST_F(BusinessSections, EverySectionReadIntoAnEmptyModelWritesTheSameBytes) {
    Firm* f = restaurant(player);
    Firm* g = restaurant(rival);
    FoodMenu& menu = menu_of(f);
    ASSERT_EQ(menu.add_set_entry(1, soup, 1), 1);
    ASSERT_EQ(menu.add_set_entry(2, beer(), 0), 1);
    menu.add_dish(stew, 12.0f, 1, "Stew", 0);
    menu_of(g).add_drink(cola(), 2.5f);
    const int16_t good = inventory_array.create(InventoryItem::kind_ingredient, 2, 3, 70, 1.5f, 0);
    inventory_array.create(InventoryItem::kind_item, 1, 1, 80, 4, customer());
    inventory_array.remove(good);
    inventory_array.create(InventoryItem::kind_item, 2, 1, 80, 4, 0);
    menu.get_dish(menu.find_dish(stew))->add_inventory_item(2);
    food_order_array.create_order(f->id, customer(), 4, menu.get_dish(1), nullptr, 1, 6.5f, 0);
    food_order_array.create_order(g->id, customer(), 5, nullptr, menu_of(g).get_drink(1), 2, 2.5f, 0);
    food_order_array.create_order(f->id, customer(), 4, menu.get_dish(2), nullptr, 1, 12.0f, 0);
    food_order_array.delete_order(1);
    recipe_array.get(stew)->add_contest_win("Gold");
    recipe_array.delete_recipe(pie);
    franchise_array.create_franchise(f->id, int16_t(player));
    group_array.get(player)->add_supply_order(1, 2, 30);
    group_array.get(rival)->add_supplier(1);

    const char* names[] = {"ingredient_array", "recipe_array",    "inventory_array", "food_menu_array",
                           "food_order_array", "franchise_array", "group_array"};
    std::vector<Bytes> before;
    for (const char* n : names) before.push_back(written(section(n)->save));
    empty_model();
    for (size_t i = 0; i < before.size(); ++i) {
        bool at_end = false;
        ASSERT_EQ(read(before[i], section(names[i])->load, &at_end), 1) << names[i];
        EXPECT_TRUE(at_end) << names[i];
    }
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(written(section(names[i])->save), before[i]) << names[i];
    EXPECT_EQ(food_order_array.get(2)->get_drink(), menu_of(g).get_drink(1));
}

}  // namespace
