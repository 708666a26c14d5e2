// The opinion and special-customer sections: their bytes, own texts, the
// order of offers across saves and the refusals.
#include "save/GuestSections.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SectionBytes.h"
#include "SectionReader.h"
#include "core/memory/File.h"
#include "platform/system/ByteOrder.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/streets/RandCust.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace ss = save_sections;

using savetest::read;
using savetest::write;

class GuestSectionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        opinion_array.clear();
        rand_cust.reset();
    }
    void TearDown() override { SetUp(); }

    static Opinion& add_opinion(const char* text) {
        int32_t n = 0;
        Opinion& o = *opinion_array.add_loaded(&n);
        o.id = int16_t(n);
        o.definition = 4;
        o.sub = 2;
        o.customer = 31;
        o.restaurant = 9;
        o.own_text = text;
        return o;
    }
    // Three opinions, the second emptied, the third with its own text.
    static Bytes three_opinions() {
        add_opinion("");
        add_opinion("");
        add_opinion("Too salty");
        opinion_array.remove(2);
        return write(ss::save_opinions);
    }
    static RandCustOffer offer(int16_t ingredient) { return {ingredient, 3, 20, 1.5f * ingredient}; }
    static void two_entries() {
        const int32_t counts[RandCust::type_count] = {1, 2, 3, 4, 5, 6, 7};
        std::vector<RandCustEntry> entries(2);
        entries[0].number = 1;
        entries[0].type = 3;
        entries[0].price = 12.5f;
        entries[0].salary = 70000;
        entries[0].state = RandCustEntry::taken;
        entries[0].ingredients = {7, 8};
        entries[0].offers = {offer(1), offer(2), offer(3)};  // A, B, C
        entries[1].number = 2;
        entries[1].type = 6;
        rand_cust.restore(counts, {0.5f, 0.25f}, {2}, std::move(entries));
    }
    static std::vector<int16_t> offer_order(int entry) {
        std::vector<int16_t> out;
        for (const RandCustOffer& o : rand_cust.get_entry(entry)->offers) out.push_back(o.ingredient);
        return out;
    }
};

TEST_F(GuestSectionsTest, OpinionsWriteTheirOwnTextOnlyWhenTheyHaveOne) {
    const Bytes b = three_opinions();
    savetest::SectionReader r{b};
    EXPECT_EQ(r.chunk().size(), 2u) << "an int16 count";
    EXPECT_EQ(r.chunk(), Bytes{0});
    const Bytes first = r.chunk();
    ASSERT_EQ(first.size(), size_t(Opinion::block_size));
    EXPECT_EQ(le::get_u32(&first[Opinion::own_text_at]), 0u);
    EXPECT_EQ(r.chunk(), Bytes{1});
    EXPECT_EQ(r.chunk(), Bytes{0});
    const Bytes third = r.chunk();
    EXPECT_NE(le::get_u32(&third[Opinion::own_text_at]), 0u);
    EXPECT_EQ(le::get_i16(r.chunk().data()), 9);
    EXPECT_EQ(r.chunk(), (Bytes{'T', 'o', 'o', ' ', 's', 'a', 'l', 't', 'y'})) << "no terminator";
    EXPECT_EQ(r.plain_long(), 1) << "the free list";
    EXPECT_EQ(le::get_i32(r.chunk().data()), 2);
    EXPECT_TRUE(r.done());

    opinion_array.clear();
    ASSERT_EQ(read(ss::load_opinions, b), 1);
    EXPECT_TRUE(opinion_array.is_deleted(2));
    EXPECT_EQ(opinion_array.get(1)->own_text, "");
    EXPECT_EQ(opinion_array.get(1)->customer, 31);
    EXPECT_EQ(opinion_array.get(3)->own_text, "Too salty");
    EXPECT_EQ(write(ss::save_opinions), b) << "written again the same";
}

TEST_F(GuestSectionsTest, DamagedOpinionsFailTheSection) {
    const Bytes good = three_opinions();
    // Offsets in the written section: the third opinion's block, its
    // length word's chunk.
    const size_t third = 4 + 3 + 15 + 3 + 3;
    const size_t length = third + 15;
    ASSERT_EQ(le::get_i16(&good[length + 2]), 9);
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        int loads;
    } cases[] = {
        {"as written", [](Bytes&) {}, 1},
        {"an own number unlike the record's", [&](Bytes& b) { le::put_u16(&b[third + 2 + 2], 5); }, 0},
        {"a negative text length", [&](Bytes& b) { le::put_u16(&b[length + 2], uint16_t(-1)); }, 0},
        {"a text length past the end", [&](Bytes& b) { le::put_u16(&b[length + 2], 900); }, 0},
        {"an empty own text",
         [&](Bytes& b) {
             // L = 0 and an empty chunk instead of the text.
             Bytes shorter(b.begin(), b.begin() + long(length + 4));
             le::put_u16(&shorter[length + 2], 0);
             shorter.insert(shorter.end(), {0, 0});
             shorter.insert(shorter.end(), b.begin() + long(length + 4 + 2 + 9), b.end());
             b = shorter;
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        opinion_array.clear();
        Bytes b = good;
        c.damage(b);
        EXPECT_EQ(read(ss::load_opinions, b), c.loads);
    }
    EXPECT_EQ(opinion_array.get(3)->own_text, "") << "the empty text is none";
}

TEST_F(GuestSectionsTest, OffersKeepTheirOrderThroughTwoSavesAndLoads) {
    two_entries();
    const Bytes b = write(ss::save_rand_cust);
    savetest::SectionReader r{b};
    const Bytes head = r.chunk();
    ASSERT_EQ(head.size(), 28u);
    EXPECT_EQ(le::get_i32(&head[24]), 7) << "INCREASE_SKILL";
    EXPECT_EQ(r.dump().size(), 8u) << "two shares";
    EXPECT_EQ(r.dump().size(), 2u) << "a pool of one";
    EXPECT_EQ(le::get_i16(r.chunk().data()), 2);
    EXPECT_EQ(r.chunk().size(), size_t(RandCustEntry::block_size));
    EXPECT_EQ(r.dump().size(), 4u) << "two ingredients";
    EXPECT_EQ(le::get_i16(r.chunk().data()), 3);
    for (const int16_t want : {3, 2, 1}) EXPECT_EQ(le::get_i16(r.chunk().data()), want) << "C, B, A";

    rand_cust.reset();
    ASSERT_EQ(read(ss::load_rand_cust, b), 1);
    EXPECT_EQ(offer_order(1), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(write(ss::save_rand_cust), b) << "the same bytes again";
    const Bytes again = write(ss::save_rand_cust);
    rand_cust.reset();
    ASSERT_EQ(read(ss::load_rand_cust, again), 1);
    EXPECT_EQ(offer_order(1), (std::vector<int16_t>{1, 2, 3}));
    const RandCustEntry& e = *rand_cust.get_entry(1);
    EXPECT_EQ(e.price, 12.5f);
    EXPECT_EQ(e.salary, 70000);
    EXPECT_EQ(e.state, RandCustEntry::taken);
    EXPECT_EQ(e.ingredients, (std::vector<int16_t>{7, 8}));
    EXPECT_EQ(e.offers[2].price, 4.5f);
    EXPECT_EQ(rand_cust.get_type_script_count(6), 6);
    EXPECT_EQ(rand_cust.get_shares(), (std::vector<float>{0.5f, 0.25f}));
    EXPECT_EQ(rand_cust.get_pool(), (std::vector<int16_t>{2}));
}

TEST_F(GuestSectionsTest, NoEntriesAndDamagedEntries) {
    const Bytes empty = write(ss::save_rand_cust);
    savetest::SectionReader r{empty};
    r.chunk();
    r.dump();
    r.dump();
    EXPECT_EQ(le::get_i16(r.chunk().data()), 0) << "E = 0 after the two lists";
    EXPECT_TRUE(r.done());
    EXPECT_EQ(read(ss::load_rand_cust, empty), 1);

    two_entries();
    const Bytes good = write(ss::save_rand_cust);
    savetest::SectionReader g{good};
    g.chunk();
    g.dump();
    g.dump();
    const size_t count_at = g.at;
    ASSERT_EQ(le::get_i16(&good[count_at + 2]), 2);
    const size_t entry = count_at + 4;
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"an entry out of its place", [&](Bytes& b) { le::put_u16(&b[entry + 2], 2); }},
        {"a negative entry count", [&](Bytes& b) { le::put_u16(&b[count_at + 2], uint16_t(-1)); }},
        {"more entries than bytes", [&](Bytes& b) { le::put_u16(&b[count_at + 2], 3000); }},
        {"cut short", [](Bytes& b) { b.resize(b.size() - 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        two_entries();
        Bytes b = good;
        c.damage(b);
        EXPECT_EQ(read(ss::load_rand_cust, b), 0);
        EXPECT_EQ(offer_order(1), (std::vector<int16_t>{1, 2, 3})) << "the game's own kept";
    }
}

}  // namespace
