// The unit section: every class through the factory with its own record,
// the bytes of the class records, the repairs on load (looks, animation
// sets, scene links, customers' scripts and parties) and the refusals.
#include "save/UnitSections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SectionBytes.h"
#include "SectionReader.h"
#include "core/memory/File.h"
#include "engine/model/AnimDef.h"
#include "game/CharacterTables.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"
#include "unit/people/UnitCaptain.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitPlayer.h"
#include "unit/people/UnitReceptionist.h"
#include "unit/people/UnitServer.h"

namespace {

using game_test::Row;
using game_test::text_table;
using Bytes = std::vector<uint8_t>;
namespace ss = save_sections;

using savetest::read;
using savetest::SectionReader;
using savetest::write;

// Offsets in the 614-byte block (the unit's own offsets less 4).
constexpr int block_type_at = 2, block_path_capacity_at = 587, block_morph_slot_at = 427,
              block_actor_at = 35;

class UnitSectionsTest : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        // Classes 1 CHEF, 2 MAN, 6 WOMAN; bodies 1 chef, 2 woman, 3 man;
        // heads 1 man, 2 woman. Class 4 has no body or head.
        for (const char* m : {"BODY_CHEF.AM1", "BODY_W.AM1", "BODY_M.AM1", "HEAD_M.SMO", "HEAD_F.SMO"})
            write_model(m);
        const std::vector<Row> classes = {{"CHEF", "M"}, {"MAN", "M"},   {"BOY", "M"},
                                          {"GIRL", "F"}, {"STAFF", "M"}, {"WOMAN", "F"}};
        write_set({{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
                   {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, classes)},
                   {"M_TEX", text_table({20, 8, 20, 3}, {})},
                   {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, {})},
                   {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, {{"CHEF", "CHEF", "BODY_CHEF"},
                                                                         {"WOMAN", "CUSTOMER", "BODY_W"},
                                                                         {"MAN", "CUSTOMER", "BODY_M"}})},
                   {"M_HEAD", text_table({20, 8, 20, 20, 1, 20},
                                         {{"MAN", "CUSTOMER", "HEAD_M"}, {"WOMAN", "CUSTOMER", "HEAD_F"}})},
                   {"ANIMATE", game_test::animate_table({{"UNIT", "PEOPLE", "N", "Y", ""}})}});
        write_animation("PEOPLE");
        unit_res.init();
        model_res.init();
        ASSERT_EQ(model_res.body_count(), 3);
        ASSERT_EQ(model_res.head_count(), 2);
        unit_array.clear();
    }
    void TearDown() override {
        unit_array.clear();
        CharacterTables::TearDown();
    }

    template <class T>
    static T& add(int16_t type) {
        Unit* u = unit_array.get(unit_array.add_unit(type));
        u->look.body_type = 2;
        u->look.head = 1;
        u->look.body = 3;
        u->pos_x = 48;
        u->direction = 64;
        return *dynamic_cast<T*>(u);
    }
    // One unit of every class, ids 1 to 8, with number 4 emptied.
    static void add_every_class() {
        for (int16_t type : {1, 2, 5, 7, 9, 11, 12, 13}) add<Unit>(type);
        unit_array.delete_unit(4);
    }
    static Bytes unit_record(const Bytes& section, int n);
};

// --- Every class through the factory ---

TEST_F(UnitSectionsTest, EveryClassComesBackAsItsOwnWithItsNumbersAndFreeList) {
    add_every_class();
    UnitChef& chef = *unit_array.get(2)->as_chef();
    chef.add_recipe_experience(5, 40);
    chef.add_title("Spring Cup");
    chef.set_special_flag(1);
    unit_array.get(3)->as_captain()->set_assigned_storey(2);
    unit_array.get(6)->as_receptionist()->set_reputation(61);
    UnitPlayer& avatar = *unit_array.get(7)->as_player();
    avatar.set_name("Ann");
    unit_array.get(1)->add_inventory_item(1, 3, 2.5f, 1, 80);

    const Bytes b = write(ss::save_units);
    unit_array.clear();
    ASSERT_EQ(read(ss::load_units, b), 1);
    ASSERT_EQ(unit_array.size(), 8);
    EXPECT_TRUE(unit_array.is_deleted(4));
    EXPECT_EQ(unit_array.get_free_count(), 1) << "the free number comes back";
    const struct {
        int n;
        int16_t type;
        bool is_class;
    } want[] = {{1, 1, unit_array.get(1)->as_customer() != nullptr},
                {2, 2, unit_array.get(2)->as_chef() != nullptr},
                {3, 5, unit_array.get(3)->as_captain() != nullptr},
                {5, 9, unit_array.get(5)->as_kitchen_porter() != nullptr},
                {6, 11, unit_array.get(6)->as_receptionist() != nullptr},
                {7, 12, unit_array.get(7)->as_player() != nullptr},
                {8, 13, unit_array.get(8)->as_player() != nullptr}};
    for (const auto& w : want) {
        SCOPED_TRACE(w.n);
        EXPECT_EQ(unit_array.get(w.n)->type, w.type);
        EXPECT_EQ(unit_array.get(w.n)->unit_number, w.n);
        EXPECT_TRUE(w.is_class);
    }
    EXPECT_EQ(unit_array.get(2)->kind, Unit::kind_chef);
    const UnitChef& chef_back = *unit_array.get(2)->as_chef();
    EXPECT_EQ(chef_back.get_experience_count(), 1);
    EXPECT_STREQ(chef_back.get_title(1), "Spring Cup");
    EXPECT_EQ(chef_back.get_special_flag(), 1);
    EXPECT_EQ(unit_array.get(3)->as_captain()->get_assigned_storey(), 2);
    EXPECT_EQ(unit_array.get(6)->as_staff()->get_reputation(), 61);
    EXPECT_STREQ(unit_array.get(7)->as_player()->get_name(), "Ann");
    EXPECT_EQ(unit_array.get(1)->get_inventory_count(), 1);
    EXPECT_EQ(unit_array.get(1)->direction, 64);

    // A second save writes the same bytes, and the next unit takes the free number.
    EXPECT_EQ(write(ss::save_units), b);
    EXPECT_EQ(unit_array.add_unit(Unit::type_server), 4);
}

TEST_F(UnitSectionsTest, PathAndMorphsFollowTheBlock) {
    Unit& u = add<Unit>(Unit::type_customer);
    uint8_t block[Unit::block_size];
    u.pack_block(block);
    le::put_u16(block + block_path_capacity_at, 3);
    u.unpack_block(block);
    MorphKey key;
    key.time = 1;
    u.add_morph_entry("Face", key);
    key.time = 2;
    u.add_morph_entry("Face", key);

    const Bytes b = write(ss::save_units);
    SectionReader r{b};
    r.chunk();  // count
    r.chunk();  // empty flag
    r.chunk();  // type
    const Bytes unit_block = r.chunk();
    ASSERT_EQ(unit_block.size(), size_t(Unit::block_size));
    EXPECT_EQ(le::get_i16(&unit_block[block_path_capacity_at]), 3);
    EXPECT_EQ(le::get_u32(&unit_block[block_morph_slot_at]), 1u);
    EXPECT_EQ(r.chunk().size(), 12u) << "three path entries";
    const Bytes size = r.chunk();
    ASSERT_EQ(size.size(), 4u);
    EXPECT_EQ(le::get_i32(size.data()), 2 * UnitMorphEntry::block_size);
    EXPECT_EQ(r.chunk().size(), size_t(2 * UnitMorphEntry::block_size));

    unit_array.clear();
    ASSERT_EQ(read(ss::load_units, b), 1);
    const Unit& back = *unit_array.get(1);
    EXPECT_EQ(back.path_capacity, 3);
    EXPECT_NE(back.get_path_node(2), nullptr);
    EXPECT_EQ(back.get_morph_entry_count(), 2);
    EXPECT_EQ(back.morph_count, 2);
    EXPECT_EQ(back.get_morph_entry(2)->offset_ms, 2000u);
}

// --- The class records ---

Bytes UnitSectionsTest::unit_record(const Bytes& section, int n) {
    // The section of one unit: count, flag, type, then the record to the free list.
    EXPECT_EQ(le::get_u16(&section[2]), n);
    return Bytes(section.begin() + 2 + 2 + 3 + 4, section.end() - 4);
}

TEST_F(UnitSectionsTest, AChefWritesItsExperienceAndTitlesNewestFirst) {
    for (int titles : {0, 10}) {
        SCOPED_TRACE(titles);
        unit_array.clear();
        UnitChef& chef = add<UnitChef>(Unit::type_chef);
        chef.add_recipe_experience(7, 30);
        chef.add_recipe_experience(9, 55);
        for (int i = 1; i <= titles; ++i) chef.add_title(("Cup " + std::to_string(i)).c_str());
        const Bytes b = write(ss::save_units);
        const Bytes rec = unit_record(b, 1);
        SectionReader r{rec};
        EXPECT_EQ(r.chunk().size(), size_t(Unit::block_size));
        r.dump();  // inventory
        EXPECT_EQ(r.chunk().size(), size_t(UnitStaff::block_size));
        const Bytes chef_block = r.chunk();
        ASSERT_EQ(chef_block.size(), size_t(UnitChef::block_size));
        EXPECT_EQ(le::get_i16(&chef_block[11]), titles);
        EXPECT_EQ(le::get_i16(r.chunk().data()), 2);
        EXPECT_EQ(le::get_i16(r.chunk().data()), 7);
        EXPECT_EQ(le::get_i16(r.chunk().data()), 9);
        for (int i = titles; i >= 1; --i) {
            const std::string t = "Cup " + std::to_string(i);
            EXPECT_EQ(r.plain_long(), int32_t(t.size() + 1));
            const Bytes text = r.chunk();
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.data())), t);
            EXPECT_EQ(text.back(), 0);
        }
        EXPECT_TRUE(r.done());

        unit_array.clear();
        ASSERT_EQ(read(ss::load_units, b), 1);
        const UnitChef& back = *unit_array.get(1)->as_chef();
        ASSERT_EQ(back.get_title_count(), titles);
        if (titles) {
            EXPECT_STREQ(back.get_title(1), "Cup 10");
            EXPECT_STREQ(back.get_title(10), "Cup 1");
        }
        EXPECT_EQ(back.get_experience_count(), 2);
    }
}

TEST_F(UnitSectionsTest, CaptainWordAndReceptionistChunk) {
    UnitCaptain& captain = add<UnitCaptain>(Unit::type_captain);
    captain.set_assigned_storey(3);
    const Bytes b = write(ss::save_units);
    Bytes rec = unit_record(b, 1);
    ASSERT_GE(rec.size(), 6u);
    // The word 1, then a chunk of two bytes.
    EXPECT_EQ(Bytes(rec.end() - 6, rec.end()), (Bytes{1, 0, 2, 0, 3, 0}));

    // A stored word 0 ends the record right after it.
    Bytes word0(b.begin(), b.end() - 4 - 4);
    word0.insert(word0.end(), b.end() - 4, b.end());
    word0[word0.size() - 4 - 2] = 0;
    unit_array.clear();
    ASSERT_EQ(read(ss::load_units, word0), 1);
    EXPECT_EQ(unit_array.get(1)->as_captain()->get_assigned_storey(), 0);

    unit_array.clear();
    add<UnitReceptionist>(Unit::type_receptionist);
    rec = unit_record(write(ss::save_units), 1);
    SectionReader r{rec};
    r.chunk();
    r.dump();
    EXPECT_EQ(r.chunk().size(), size_t(UnitStaff::block_size));
    EXPECT_EQ(Bytes(rec.begin() + long(r.at), rec.end()), (Bytes{0, 0})) << "an empty chunk";
}

TEST_F(UnitSectionsTest, AWaiterWritesItsQueueEntries) {
    UnitServer& waiter = add<UnitServer>(Unit::type_server);
    const uint8_t queue[UnitServer::block_size + 2 * CarriedOrder::block_size] = {
        1, 0, 0, 0, 2, 0, 5, 0, 1, 0,  // slot, two entries, capacity 5, storey 1
        0, 0, 128, 63, 7, 0, 1, 0, 0, 0, 0, 0, 0, 64, 8, 0, 3, 0, 0, 0};
    size_t at = 0;
    ASSERT_TRUE(waiter.unpack_server(queue, sizeof queue, at));
    const Bytes b = write(ss::save_units);
    const Bytes rec = unit_record(b, 1);
    EXPECT_EQ(le::get_u16(&*(rec.end() - 22)), 20) << "a chunk of two entries";
    EXPECT_EQ(Bytes(rec.end() - 20, rec.end()), Bytes(queue + 10, queue + 30));
    unit_array.clear();
    ASSERT_EQ(read(ss::load_units, b), 1);
    const UnitServer& back = *unit_array.get(1)->as_server();
    EXPECT_EQ(back.get_carried_count(), 2);
    EXPECT_EQ(back.get_order_capacity(), 5);

    // A queue with room but no entries writes and reads an empty chunk.
    unit_array.clear();
    add<UnitServer>(Unit::type_server).set_order_capacity(4);
    const Bytes empty = write(ss::save_units);
    EXPECT_EQ(Bytes(empty.end() - 4 - 2, empty.end() - 4), (Bytes{0, 0}));
    unit_array.clear();
    ASSERT_EQ(read(ss::load_units, empty), 1);
    EXPECT_EQ(unit_array.get(1)->as_server()->get_order_capacity(), 4);
    EXPECT_EQ(unit_array.get(1)->as_server()->get_carried_count(), 0);
}

// --- Repairs on load ---

TEST_F(UnitSectionsTest, ACustomerComesBackWithoutItsPartyAndSceneLinks) {
    UnitCustomer& c = add<UnitCustomer>(Unit::type_customer);
    c.party_count = 2;
    c.actor_id = 31;
    c.actor2_id = 32;
    const Bytes b = write(ss::save_units);
    const Bytes rec = unit_record(b, 1);
    EXPECT_EQ(le::get_i32(&rec[2 + block_actor_at]), 31) << "the stored link";
    unit_array.clear();
    ASSERT_EQ(read(ss::load_units, b), 1);
    UnitCustomer& back = *unit_array.get(1)->as_customer();
    EXPECT_EQ(back.party_count, 0);
    EXPECT_EQ(back.actor_id, 0);
    EXPECT_EQ(back.actor2_id, 0);
}

TEST_F(UnitSectionsTest, LooksOutsideTheModelTablesTakeTheFirstOfTheirClass) {
    const struct {
        const char* what;
        int16_t model_class, body, head, want_body, want_head;
    } cases[] = {
        {"in the tables", 2, 2, 2, 2, 2},
        {"above: the class's first", 2, 9, 7, 3, 1},
        {"above, class 6", 6, 4, 3, 2, 2},
        {"above, a class without records: 1", 4, 50, 50, 1, 1},
        {"negative", 6, -3, -1, 2, 2},
        {"none stays", 2, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unit_array.clear();
        Unit& u = add<Unit>(Unit::type_chef);
        u.look.body_type = c.model_class;
        u.look.body = c.body;
        u.look.head = c.head;
        const Bytes b = write(ss::save_units);
        unit_array.clear();
        ASSERT_EQ(read(ss::load_units, b), 1);
        EXPECT_EQ(unit_array.get(1)->look.body, c.want_body);
        EXPECT_EQ(unit_array.get(1)->look.head, c.want_head);
    }
}

TEST_F(UnitSectionsTest, TheAnimationSetFollowsTheBodysSource) {
    ModelClass& man = *model_res.get_class(2);
    man.animation_set = 7;
    const struct {
        const char* what;
        int16_t model_class, body;
        uint8_t source;
        int16_t second;
        int16_t want;
    } cases[] = {
        {"a table body", 2, 3, source_table, 8, 7},
        {"a player-made body: the second set", 2, 3, source_player_made, 8, 8},
        {"a player-made body without a second set", 2, 3, source_player_made, 0, 7},
        {"no body", 2, 0, source_player_made, 8, 7},
        {"a class outside the table", 40, 3, source_player_made, 8, 0},
        {"no class", 0, 3, source_table, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unit_array.clear();
        man.second_animation_set = c.second;
        model_res.get_body(3)->source = c.source;
        Unit& u = add<Unit>(Unit::type_server);
        u.look.body_type = c.model_class;
        u.look.body = c.body;
        const Bytes b = write(ss::save_units);
        unit_array.clear();
        ASSERT_EQ(read(ss::load_units, b), 1);
        EXPECT_EQ(unit_array.get(1)->anim_set, c.want);
    }
}

TEST_F(UnitSectionsTest, TheCurrentActionIsLookedUpInTheNewSet) {
    animation_res.init();
    ASSERT_EQ(animation_res.count(), 1);
    const AnimDef* people = animation_res.get_set(1)->definition;
    ASSERT_NE(people, nullptr);
    ASSERT_GT(people->find_clip("idle"), 0);
    model_res.get_class(2)->animation_set = 1;
    const struct {
        const char* what;
        int16_t action;
        int16_t want_first;
        uint8_t want_count;
    } cases[] = {
        {"an action the set has", 0, int16_t(people->find_clip("idle")), 0},
        {"an action the set lacks keeps its clips", 1, 77, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unit_array.clear();
        Unit& u = add<Unit>(Unit::type_server);
        u.anim_action_id = c.action;
        u.anim_first = 77;
        u.anim_count = 3;
        const Bytes b = write(ss::save_units);
        unit_array.clear();
        ASSERT_EQ(read(ss::load_units, b), 1);
        EXPECT_EQ(unit_array.get(1)->anim_set, 1);
        EXPECT_EQ(unit_array.get(1)->anim_first, c.want_first);
        EXPECT_EQ(unit_array.get(1)->anim_count, c.want_count);
    }
}

// --- Refusals ---

TEST_F(UnitSectionsTest, DamagedRecordsFailTheLoad) {
    const auto patched = [](int16_t type, const std::function<void(Unit&)>& set_up,
                            const std::function<void(Bytes&)>& damage) {
        unit_array.clear();
        Unit& u = add<Unit>(type);
        if (set_up) set_up(u);
        Bytes b = write(ss::save_units);
        damage(b);
        unit_array.clear();
        return read(ss::load_units, b);
    };
    // Section offsets: count 0-3, flag 4-6, type 7-10, block chunk from 11.
    constexpr size_t type_at = 9, block_at = 13;
    const auto set_type = [](int16_t t) { return [t](Bytes& b) { le::put_u16(&b[type_at], uint16_t(t)); }; };
    const auto end_of_staff = [](const Bytes&) -> size_t {
        // Block chunk, empty inventory dump (header chunk 29), staff chunk.
        return block_at - 2 + 2 + Unit::block_size + 2 + 29 + 2 + UnitStaff::block_size;
    };
    const struct {
        const char* what;
        int16_t type;
        std::function<void(Unit&)> set_up;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"type 4", 1, nullptr, set_type(4)},
        {"type 0", 1, nullptr, set_type(0)},
        {"type 14", 1, nullptr, set_type(14)},
        {"type -1", 1, nullptr, set_type(-1)},
        {"type 3", 1, nullptr, set_type(3)},
        {"a type other than the block's", 2, nullptr, set_type(7)},
        {"an id other than its number", 1, nullptr,
         [](Bytes& b) { le::put_u16(&b[block_at + 0], 2); }},
        {"a negative path capacity", 1, nullptr,
         [](Bytes& b) { le::put_u16(&b[block_at + block_path_capacity_at], 0xFFFF); }},
        {"a path beyond the file", 1, nullptr,
         [](Bytes& b) { le::put_u16(&b[block_at + block_path_capacity_at], 30000); }},
        {"morphs without their size", 1, nullptr,
         [](Bytes& b) { le::put_u32(&b[block_at + block_morph_slot_at], 1); }},
        {"eleven titles", 2, nullptr,
         [&](Bytes& b) { le::put_u16(&b[end_of_staff(b) + 2 + 11], 11); }},
        {"a negative title count", 2, nullptr,
         [&](Bytes& b) { le::put_u16(&b[end_of_staff(b) + 2 + 11], 0xFFFF); }},
        {"more experience than the file holds", 2, nullptr,
         [&](Bytes& b) { le::put_u16(&b[end_of_staff(b) + 2 + UnitChef::block_size + 2], 500); }},
        {"a title longer than the file", 2, [](Unit& u) { u.as_chef()->add_title("Cup"); },
         [&](Bytes& b) {
             const size_t title = end_of_staff(b) + 2 + UnitChef::block_size + 4;
             le::put_u32(&b[title], 400);
         }},
        {"a title of length 0", 2, [](Unit& u) { u.as_chef()->add_title("Cup"); },
         [&](Bytes& b) { le::put_u32(&b[end_of_staff(b) + 2 + UnitChef::block_size + 4], 0); }},
        {"queue entries above the capacity", 7,
         [](Unit& u) {
             const uint8_t q[20] = {1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 128, 63, 7, 0, 1, 0, 0, 0};
             size_t at = 0;
             u.as_server()->unpack_server(q, sizeof q, at);
         },
         [&](Bytes& b) { le::put_u16(&b[end_of_staff(b) + 2 + 4], 2); }},
        {"a cut record", 9, nullptr, [](Bytes& b) { b.resize(b.size() - 10); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(patched(c.type, c.set_up, c.damage), 0);
    }
    // The same records undamaged load.
    EXPECT_EQ(patched(2, [](Unit& u) { u.as_chef()->add_title("Cup"); }, [](Bytes&) {}), 1);
}

TEST_F(UnitSectionsTest, MorphSizesMustBeWholeEntries) {
    for (int32_t size : {1, UnitMorphEntry::block_size - 1, -UnitMorphEntry::block_size, 3 * 714}) {
        SCOPED_TRACE(size);
        unit_array.clear();
        Unit& u = add<Unit>(Unit::type_customer);
        MorphKey key;
        u.add_morph_entry("Face", key);
        Bytes b = write(ss::save_units);
        // The size chunk follows the block's chunk.
        const size_t size_at = 4 + 3 + 4 + 2 + Unit::block_size + 2;
        ASSERT_EQ(le::get_i32(&b[size_at]), UnitMorphEntry::block_size);
        le::put_u32(&b[size_at], uint32_t(size));
        unit_array.clear();
        EXPECT_EQ(read(ss::load_units, b), 0);
    }
}

TEST_F(UnitSectionsTest, AUnitWithoutAClassIsNotSaved) {
    unit_array.add(Unit::kind_none, false);
    File f;
    f.create_memory(1);
    EXPECT_EQ(ss::save_units(f), 0);
}

}  // namespace
