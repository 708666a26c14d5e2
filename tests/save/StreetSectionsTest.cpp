// The street sections: visitor groups with their parties, walkers with
// their followers, cars and walker emitters; their bytes, the repairs on
// load (looks, animation sets, poses, car types) and the refusals.
#include "save/StreetSections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SectionBytes.h"
#include "SectionReader.h"
#include "core/memory/File.h"
#include "game/CharacterTables.h"
#include "game/world/CarRes.h"
#include "platform/system/ByteOrder.h"
#include "system/Sys.h"
#include "unit/UnitRes.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "writers/GameTables.h"

namespace {

using game_test::Row;
using game_test::text_table;
using Bytes = std::vector<uint8_t>;
namespace ss = save_sections;

using savetest::read;
using savetest::write;

template <class T, int N>
Bytes packed(const T& record) {
    Bytes b(N);
    record.pack(b.data());
    return b;
}

class StreetSectionsTest : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        // Classes 2 MAN and 6 WOMAN; bodies 1 chef, 2 woman, 3 man; heads
        // 1 man, 2 woman. Class 4 has no body or head.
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
                   {"CAR", writers::car_table()
                               .row(writers::car_row("SEDAN", 10))
                               .row(writers::car_row("VAN", 20))
                               .row(writers::car_row("TAXI", 30))
                               .row(writers::car_row("COUPE", 40))
                               .bytes()}});
        unit_res.init();
        model_res.init();
        car_res.init();
        ASSERT_EQ(model_res.body_count(), 3);
        ASSERT_EQ(model_res.head_count(), 2);
        ASSERT_EQ(car_res.count(), 4);
        sys.game_time = 100000;
        empty();
    }
    void TearDown() override {
        empty();
        car_res.deinit();
        sys.game_time = 0;
        CharacterTables::TearDown();
    }
    static void empty() {
        visitor_array.clear();
        walker_array.clear();
        car_array.clear();
        walker_emitter_array.clear();
    }

    // A visitor of city 3 with a name, a script and a look of class 2.
    static Visitor& add_visitor() {
        Visitor& v = *visitor_array.get(visitor_array.add_visitor());
        v.city = 3;
        v.customer_unit = 12;
        v.walker = 40000 + v.id;
        v.age = 61;
        v.visitor_class = 4;
        v.origin = Visitor::origin_tourist;
        v.gender = 2;
        v.set_name("Visitor " + std::to_string(v.id));
        v.set_script("TELL_RECIPE_2.TXT");
        v.will_go = 1;
        v.restaurant = 17;
        v.special_id = 5;
        v.expectation1 = 70;
        v.favourite_recipe = 9;
        v.look.body_type = 2;
        v.look.head = 1;
        v.look.body = 3;
        v.look.head_texture = 4;
        return v;
    }
    // Visitors 1 to 3 in one party led by 1.
    static void add_party() {
        for (int i = 0; i < 3; ++i) add_visitor();
        VisitorParty p;
        p.count = 3;
        p.relation = 4;
        for (int i = 0; i < 3; ++i) {
            p.members[i] = i + 1;
            p.roles[i] = i ? VisitorParty::role_companion : VisitorParty::role_leader;
        }
        for (int n = 1; n <= 3; ++n) {
            Visitor& v = *visitor_array.get(n);
            v.in_party = 1;
            v.party_member = n > 1 ? 1 : 0;
            v.party = p;
        }
    }
    static Walker& add_walker(int16_t action) {
        int32_t n = 0;
        Walker& w = *walker_array.add_loaded(&n);
        w.id = n;
        w.visitor = 7;
        w.city_id = 3;
        w.speed = 50;
        w.x = 1000;
        w.look.body_type = 2;
        w.look.body = 3;
        w.look.head = 1;
        w.body_actor = w.head_actor = 99;
        w.reserved = 5;
        w.walking = uint8_t(action);
        w.action = action;
        w.clip = 3;
        w.anim_start = 77;
        return w;
    }
};

// --- visitors ---

TEST_F(StreetSectionsTest, VisitorsComeBackWithTheirNumbersAndEmptyRecords) {
    add_visitor();
    add_visitor();
    add_visitor();
    visitor_array.remove_visitor(2);
    const Bytes one = packed<Visitor, Visitor::block_size>(*visitor_array.get(1));
    const Bytes three = packed<Visitor, Visitor::block_size>(*visitor_array.get(3));
    const Bytes b = write(ss::save_visitors);
    savetest::SectionReader r{b};
    EXPECT_EQ(le::get_i32(r.chunk().data()), 3);
    EXPECT_EQ(r.chunk(), Bytes{0});
    EXPECT_EQ(r.chunk(), one) << "355 bytes and no party";
    EXPECT_EQ(r.chunk(), Bytes{1});
    EXPECT_EQ(r.chunk(), Bytes{0});
    EXPECT_EQ(r.chunk(), three);
    EXPECT_EQ(r.plain_long(), 1) << "the free list: number 2";
    EXPECT_EQ(r.chunk(), (Bytes{2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(r.done());
    // Fields at the offsets the file names.
    EXPECT_EQ(le::get_i16(&one[10]), 3);
    EXPECT_EQ(one[19], Visitor::origin_tourist);
    EXPECT_STREQ(reinterpret_cast<const char*>(&one[56]), "TELL_RECIPE_2.TXT");
    EXPECT_EQ(le::get_i16(&one[321]), 17);
    EXPECT_EQ(le::get_i16(&one[336 + 9]), 3) << "the look's body";

    empty();
    ASSERT_EQ(read(ss::load_visitors, b), 1);
    ASSERT_EQ(visitor_array.size(), 3);
    EXPECT_TRUE(visitor_array.is_deleted(2));
    EXPECT_EQ((packed<Visitor, Visitor::block_size>(*visitor_array.get(1))), one);
    EXPECT_EQ((packed<Visitor, Visitor::block_size>(*visitor_array.get(3))), three);
    EXPECT_EQ(visitor_array.get(3)->name, "Visitor 3");
    EXPECT_EQ(read(ss::load_visitors, b), 0) << "into a full array";
}

// Emptied numbers go to the next visitors after a load: as the free list
// names them, and in a game saved before numbers were reused (an empty free
// list beside empty records) the lowest first.
TEST_F(StreetSectionsTest, EmptiedNumbersAreTakenAgainAfterALoad) {
    for (int n = 0; n < 5; ++n) add_visitor();
    visitor_array.remove_visitor(2);
    visitor_array.remove_visitor(4);
    const Bytes saved = write(ss::save_visitors);
    // The list's count, its chunk's length word and two 8-byte entries.
    const size_t free_list_bytes = 4 + 2 + 16;
    ASSERT_GT(saved.size(), free_list_bytes);
    ASSERT_EQ(le::get_i32(&saved[saved.size() - free_list_bytes]), 2);
    Bytes without_list(saved.begin(), saved.end() - long(free_list_bytes));
    without_list.insert(without_list.end(), {0, 0, 0, 0});

    const struct {
        const char* what;
        const Bytes& bytes;
        std::vector<int> given;
    } cases[] = {
        {"the saved free list, the last emptied first", saved, {4, 2, 6}},
        {"no free list", without_list, {2, 4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        empty();
        ASSERT_EQ(read(ss::load_visitors, c.bytes), 1);
        EXPECT_EQ(visitor_array.get_used_count(), 3);
        std::vector<int> given;
        for (int n = 0; n < 3; ++n) given.push_back(visitor_array.add_visitor());
        EXPECT_EQ(given, c.given);
    }
}

TEST_F(StreetSectionsTest, APartyOfThreeWritesThreeEqualBlocksAndLoadsWithOne) {
    add_party();
    const Bytes b = write(ss::save_visitors);
    savetest::SectionReader r{b};
    r.chunk();
    Bytes blocks[3];
    for (Bytes& block : blocks) {
        r.chunk();
        EXPECT_EQ(r.chunk().size(), size_t(Visitor::block_size));
        block = r.chunk();
        EXPECT_EQ(block.size(), size_t(VisitorParty::block_size));
    }
    EXPECT_EQ(blocks[1], blocks[0]);
    EXPECT_EQ(blocks[2], blocks[0]);
    EXPECT_EQ(le::get_i32(&blocks[0][0]), 3);
    EXPECT_EQ(le::get_i32(&blocks[0][5 + 5 * 2]), 3) << "member 3 at offset 15";

    empty();
    ASSERT_EQ(read(ss::load_visitors, b), 1);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        Visitor& v = *visitor_array.get(n);
        EXPECT_EQ(v.get_leader(), visitor_array.get(1));
        EXPECT_EQ((packed<VisitorParty, VisitorParty::block_size>(v.party)), blocks[0]);
    }
}

TEST_F(StreetSectionsTest, DamagedPartiesAndRecordsFailTheSection) {
    const struct {
        const char* what;
        std::function<void()> damage;
        int loads;
    } cases[] = {
        {"a follower whose block names no leader", [] { visitor_array.get(1)->party_member = 1; }, 0},
        {"a follower's block unlike its leader's", [] { visitor_array.get(3)->party.relation = 9; }, 0},
        {"five linked groups", [] { visitor_array.get(2)->party.count = 5; }, 0},
        {"a negative count", [] { visitor_array.get(1)->party.count = -1; }, 0},
        {"an own number unlike the record's", [] { visitor_array.get(2)->id = 7; }, 0},
        {"a script leaving the data folders", [] { visitor_array.get(1)->script = "..\\..\\X.TXT"; }, 0},
        {"a block naming an empty record before the leader",
         [] {
             add_visitor();
             for (int n = 1; n <= 3; ++n) {
                 VisitorParty& p = visitor_array.get(n)->party;
                 p.members[0] = 4;
                 p.members[3] = 1;
                 p.count = 4;
             }
             visitor_array.remove_visitor(4);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        empty();
        add_party();
        c.damage();
        const Bytes b = write(ss::save_visitors);
        empty();
        EXPECT_EQ(read(ss::load_visitors, b), c.loads);
        if (!c.loads) {
            EXPECT_EQ(visitor_array.size(), 0);
        }
    }
}

// --- model repair ---

TEST_F(StreetSectionsTest, LooksOutsideTheModelTablesTakeTheFirstOfTheirClass) {
    const struct {
        int16_t model_class, body, head;
        int16_t want_body, want_head;
    } cases[] = {
        {2, 9, 9, 3, 1},    // above the tables: the man's body and head
        {6, 4, 3, 2, 2},    // just above: the woman's
        {4, 9, 9, 1, 1},    // a class without models: record 1
        {2, -3, -1, 3, 1},  // negative numbers are out of range too
        {2, 0, 0, 0, 0},    // none stays none
        {6, 3, 1, 3, 1},    // inside the tables, even of another class
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model_class << " " << c.body << " " << c.head);
        UnitLook look;
        look.body_type = c.model_class;
        look.body = c.body;
        look.head = c.head;
        ss::repair_look(look);
        EXPECT_EQ(look.body, c.want_body);
        EXPECT_EQ(look.head, c.want_head);
    }
    // Through a load.
    add_visitor().look.body = 40;
    const Bytes b = write(ss::save_visitors);
    empty();
    ASSERT_EQ(read(ss::load_visitors, b), 1);
    EXPECT_EQ(visitor_array.get(1)->look.body, 3);
}

// --- walkers ---

TEST_F(StreetSectionsTest, AWalkerWritesItsRecordAndFollowersAndKeepsNoActors) {
    Walker& w = add_walker(1);
    w.add_follower(2);
    w.add_follower(3);
    add_walker(1);
    add_walker(1).body_actor = 0;
    walker_array.get(3)->head_actor = 0;
    walker_array.delete_walker(3);
    const Bytes record = packed<Walker, Walker::record_bytes>(*walker_array.get(1));
    const Bytes b = write(ss::save_walkers);
    savetest::SectionReader r{b};
    EXPECT_EQ(le::get_i32(r.chunk().data()), 3);
    EXPECT_EQ(r.chunk(), Bytes{0});
    EXPECT_EQ(r.chunk(), record);
    const Bytes followers = r.dump();
    ASSERT_EQ(followers.size(), 8u);
    EXPECT_EQ(le::get_i32(&followers[4]), 3);

    empty();
    ASSERT_EQ(read(ss::load_walkers, b), 1);
    ASSERT_EQ(walker_array.size(), 3);
    EXPECT_TRUE(walker_array.is_deleted(3));
    EXPECT_EQ(walker_array.records().get_free_count(), 1) << "the free number comes back";
    const Walker& back = *walker_array.get(1);
    EXPECT_EQ(back.get_follower_count(), 2);
    EXPECT_EQ(back.get_follower_id(2), 3);
    EXPECT_EQ(back.body_actor, 0);
    EXPECT_EQ(back.head_actor, 0);
    EXPECT_EQ(back.reserved, 0);
    EXPECT_EQ(back.x, 1000);
}

TEST_F(StreetSectionsTest, APoseOutsideWalkingAndStandingStartsAgain) {
    const struct {
        int16_t action;
        bool restarted;
        int16_t action_after;
    } cases[] = {{1, false, 1}, {2, false, 2}, {0, true, 0}, {-1, true, 0}, {3, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        empty();
        add_walker(c.action);
        const Bytes b = write(ss::save_walkers);
        empty();
        ASSERT_EQ(read(ss::load_walkers, b), 1);
        const Walker& w = *walker_array.get(1);
        EXPECT_EQ(w.action, c.action_after);
        if (c.restarted) {
            EXPECT_EQ(w.clip, 0);
            EXPECT_LE(w.anim_start, sys.game_time);
            EXPECT_GT(w.anim_start, sys.game_time - 6000);
        } else {
            EXPECT_EQ(w.clip, 3);
            EXPECT_EQ(w.anim_start, 77u);
            EXPECT_EQ(w.walking, uint8_t(c.action));
        }
    }
}

TEST_F(StreetSectionsTest, AWalkerTakesItsAnimationSetFromItsClass) {
    ModelClass& man = *model_res.get_class(2);
    man.animation_set = 7;
    const struct {
        const char* what;
        int16_t model_class, body;
        uint8_t source;
        int16_t second;
        int32_t want;
    } cases[] = {
        {"a table body", 2, 3, source_table, 8, 7},
        {"a player-made body", 2, 3, source_player_made, 8, 8},
        {"a player-made body, no second set", 2, 3, source_player_made, 0, 7},
        {"a player's table body", 2, 3, source_player_table, 8, 7},
        {"a body repaired to the class's", 2, 50, source_player_made, 8, 8},
        {"no class", 0, 3, source_table, 8, 0},
        {"a class above the table", 40, 3, source_table, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        empty();
        man.second_animation_set = c.second;
        model_res.get_body(3)->source = c.source;
        Walker& w = add_walker(1);
        w.look.body_type = c.model_class;
        w.look.body = c.body;
        const Bytes b = write(ss::save_walkers);
        empty();
        ASSERT_EQ(read(ss::load_walkers, b), 1);
        EXPECT_EQ(walker_array.get(1)->anim_set, c.want);
    }
}

// --- cars ---

TEST_F(StreetSectionsTest, ACarComesBackWithoutActorsAndItsTypeInTheTable) {
    const struct { int16_t type, want; } cases[] = {{1, 1}, {4, 4}, {0, 4}, {5, 1}, {-4, 4}, {9, 1}, {-5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        empty();
        int32_t n = 0;
        Car& car = *car_array.add_loaded(&n);
        car.id = n;
        car.type = c.type;
        car.road_id = 12;
        car.speed = 250;
        car.light_index[0] = 3;
        car.actor_id = 41;
        for (int i = 1; i <= Car::signal_light_count; ++i) {
            car.get_signal_light(i)->present = 1;
            car.get_signal_light(i)->actor = 100 + i;
            car.get_signal_light(i)->height = float(i);
        }
        const Bytes b = write(ss::save_cars);
        savetest::SectionReader r{b};
        r.chunk();
        r.chunk();
        const Bytes record = r.chunk();
        ASSERT_EQ(record.size(), size_t(Car::saved_bytes));
        EXPECT_EQ(le::get_i32(&record[76 + 17 * 9 + 1]), 109) << "light 9's actor";
        EXPECT_EQ(le::get_i32(&record[246]), 41);
        empty();
        ASSERT_EQ(read(ss::load_cars, b), 1);
        Car& back = *car_array.get(1);
        EXPECT_EQ(back.type, c.want);
        EXPECT_EQ(back.actor_id, 0);
        EXPECT_EQ(back.road_id, 12);
        EXPECT_EQ(back.speed, 250);
        EXPECT_EQ(back.light_index[0], 3);
        EXPECT_EQ(back.light_index[1], 255);
        for (int i = 1; i <= Car::signal_light_count; ++i) {
            EXPECT_EQ(back.get_signal_light(i)->actor, 0);
            EXPECT_EQ(back.get_signal_light(i)->height, float(i));
        }
    }
}

TEST_F(StreetSectionsTest, WithoutCarTypesCarsCannotLoad) {
    int32_t n = 0;
    car_array.add_loaded(&n)->id = n;
    const Bytes cars = write(ss::save_cars);
    empty();
    const Bytes none = write(ss::save_cars);
    car_res.deinit();
    ASSERT_EQ(car_res.count(), 0);
    EXPECT_EQ(read(ss::load_cars, cars), 0);
    car_array.clear();
    EXPECT_EQ(read(ss::load_cars, none), 1) << "no cars need no types";
}

// --- walker emitters ---

TEST_F(StreetSectionsTest, EmittersComeBackWithTheirVisitorLists) {
    const int16_t a = walker_emitter_array.add_emitter(0, 512, 768);
    const int16_t b = walker_emitter_array.add_emitter(0, 256, 256);
    WalkerEmitter& second = *walker_emitter_array.get(b);
    second.kind = 2;
    second.weight = 35;
    second.add_visitor(5);
    second.add_visitor(6);
    const Bytes bytes = write(ss::save_walker_emitters);
    savetest::SectionReader r{bytes};
    EXPECT_EQ(r.chunk().size(), 2u) << "an int16 count";
    r.chunk();
    const Bytes first = r.chunk();
    ASSERT_EQ(first.size(), size_t(WalkerEmitter::block_size));
    EXPECT_EQ(le::get_i16(&first[0]), a);
    EXPECT_EQ(le::get_f32(&first[4]), 512);
    EXPECT_EQ(r.chunk().size(), size_t(DynArray::header_bytes)) << "an empty list: its header alone";
    r.chunk();
    r.chunk();
    EXPECT_EQ(r.dump().size(), 8u);
    EXPECT_EQ(r.plain_long(), 0);
    EXPECT_TRUE(r.done());

    empty();
    ASSERT_EQ(read(ss::load_walker_emitters, bytes), 1);
    EXPECT_EQ(walker_emitter_array.get(a)->get_visitor_count(), 0);
    const WalkerEmitter& back = *walker_emitter_array.get(b);
    EXPECT_EQ(back.kind, 2);
    EXPECT_EQ(back.weight, 35);
    EXPECT_EQ(back.y, 256);
    ASSERT_EQ(back.get_visitor_count(), 2);
    EXPECT_EQ(back.get_visitor(2), 6);
}

}  // namespace
