// The business in a saved game: the record bodies (recipe statistics,
// supply orders, franchises, cooking contests), the carried goods, the
// ingredient choices and recipes, food menus and orders, franchises and
// companies; their layouts, the checks of what a file gives, and round
// trips that write the same bytes again.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/memory/File.h"
#include "firm/CookCont.h"
#include "interior/goods/InventoryArray.h"
#include "platform/system/ByteOrder.h"
#include "save/BusinessSections.h"
#include "save/SaveCodec.h"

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

// Reads the little-endian parts of a section in order.
struct Reader {
    const Bytes& b;
    size_t at = 0;
    Bytes chunk() {
        const size_t n = le::get_u16(&b[at]);
        Bytes out(b.begin() + long(at + 2), b.begin() + long(at + 2 + n));
        at += 2 + n;
        return out;
    }
    int32_t plain_long() {
        const int32_t v = le::get_i32(&b[at]);
        at += 4;
        return v;
    }
    // An array dump: its header and, with records, their chunk.
    Bytes dump() {
        const Bytes header = chunk();
        const int32_t count = le::get_i32(&header[12]);
        return count > 0 ? chunk() : Bytes{};
    }
    bool done() const { return at == b.size(); }
};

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
    EXPECT_STREQ(back.get_script_name(), "SCRIPT\\RPG\\CONTEST1");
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
        {"CONTEST1", "SCRIPT\\RPG\\CONTEST1", CookCont::state_set_up},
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
    // Only the name is written: nothing of a longer name set before.
    CookCont renamed;
    renamed.set_script_name("A_MUCH_LONGER_CONTEST_NAME");
    renamed.set_script_name("B");
    uint8_t block[CookCont::block_size];
    renamed.pack(block);
    const size_t end = std::strlen("SCRIPT\\RPG\\B");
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

}  // namespace
