#include "game/tables/CachedModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Model {
    int id;
};

// A record's model on a fake frame clock.
struct Slot {
    CachedModel<Model> cache{};
    int created = 0;
    int destroyed = 0;

    Model* get(uint32_t now) {
        return cache.get(now, [&] {
            ++created;
            return new Model{created};
        });
    }
    int check(uint32_t now, uint32_t hold) {
        return cache.release_check(now, hold, [&](Model* m) {
            ++destroyed;
            delete m;
        });
    }
};

constexpr uint32_t hold = 30000;

TEST(CachedModel, ReleasedOnceUnusedForTheHoldTime) {
    struct Case {
        const char* what;
        uint32_t loaded_at;
        uint32_t checked_at;
        int released;
    };
    const Case cases[] = {
        {"just short of the hold", 1000, 1000 + hold - 1, 0},
        {"at the hold", 1000, 1000 + hold, 1},
        {"across the timer's wrap, short", 0xFFFFF000u, 0xFFFFF000u + hold - 1, 0},
        {"across the timer's wrap, due", 0xFFFFF000u, 0xFFFFF000u + hold, 1},
    };
    for (const Case& c : cases) {
        Slot s;
        Model* m = s.get(c.loaded_at);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(s.cache.load_time, c.loaded_at);
        EXPECT_EQ(s.check(c.checked_at, hold), c.released) << c.what;
        EXPECT_EQ(s.destroyed, c.released) << c.what;
        EXPECT_EQ(s.cache.is_loaded(), c.released == 0) << c.what;
        if (c.released) {
            EXPECT_EQ(s.cache.load_time, 0u);
            EXPECT_EQ(s.cache.last_use, 0u);
        }
        s.cache.release([](Model* p) { delete p; });
    }
}

TEST(CachedModel, TouchedEveryFrameIsKeptAcrossTheWrap) {
    Slot s;
    uint32_t now = 0xFFFF0000u;  // about a minute before the 32-bit timer wraps
    s.get(now);
    for (int frame = 0; frame < 10000; ++frame) {  // 200 s at 20 ms
        now += 20;
        s.cache.touch(now);
        ASSERT_EQ(s.check(now, hold), 0) << "frame " << frame;
    }
    EXPECT_EQ(s.created, 1);
    // Once the touches stop it goes after the hold.
    EXPECT_EQ(s.check(now + hold - 1, hold), 0);
    EXPECT_EQ(s.check(now + hold, hold), 1);
    // Asked again, it is created again.
    EXPECT_EQ(s.get(now + hold + 20)->id, 2);
    s.cache.release([](Model* p) { delete p; });
}

TEST(CachedModel, LastUseRestartsTheHoldAndAnUnloadedRecordIsNeverDue) {
    Slot s;
    EXPECT_EQ(s.check(123456, hold), 0);
    s.get(1000);
    s.get(20000);  // a later get is a use, not a new load
    EXPECT_EQ(s.created, 1);
    EXPECT_EQ(s.cache.load_time, 1000u);
    EXPECT_EQ(s.check(1000 + hold, hold), 0);
    EXPECT_EQ(s.check(20000 + hold, hold), 1);
}

TEST(ReleaseCursor, ExaminesABoundedRunGoingRoundTheTable) {
    ReleaseCursor cursor;
    std::vector<int> seen;
    auto record = [&](int32_t n) {
        seen.push_back(n);
        return n == 3 ? 1 : 0;
    };
    EXPECT_EQ(cursor.step(0, 5, record), 0);
    EXPECT_TRUE(seen.empty()) << "no records, nothing examined";
    EXPECT_EQ(cursor.step(7, 5, record), 1);
    EXPECT_EQ(cursor.step(7, 5, record), 1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2, 3}));
    seen.clear();
    // Fewer records than a step's share: each once. A table that shrank
    // under the cursor starts over at 1.
    cursor.step(2, 5, record);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    cursor.step(1, 10, record);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(ReleaseCursor, AnEmptyTableIsPassedOverUntilAModelIsMade) {
    // A cursor told which records hold a model stands where one that
    // examines every record stands, after every step.
    Slot slots[7];
    ReleaseCursor every, told;
    std::vector<int> examined;
    auto check = [&](int32_t n) {
        examined.push_back(n);
        return slots[n - 1].check(hold * 2, hold);
    };
    auto loaded = [&](int32_t n) { return slots[n - 1].cache.is_loaded(); };
    auto step_both = [&](int32_t count) {
        every.step(count, 3, [](int32_t) { return 0; });
        const int released = told.step(count, 3, check, loaded);
        EXPECT_EQ(told.position(), every.position());
        return released;
    };
    // An empty table: examined for one round (to the end of its step), then
    // passed over.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(step_both(7), 0);
    EXPECT_EQ(examined, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
    // A model made in record 5: the next steps find and release it, and
    // after a round the empty table is passed over again.
    examined.clear();
    slots[4].get(500);
    EXPECT_EQ(step_both(7), 0);
    EXPECT_EQ(step_both(7), 1);
    EXPECT_EQ(step_both(7), 0);
    EXPECT_EQ(examined, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
    examined.clear();
    for (int i = 0; i < 4; ++i) step_both(7);
    EXPECT_TRUE(examined.empty());
    // A table of another size is looked at again.
    step_both(6);
    EXPECT_EQ(examined.size(), 3u);
}

}  // namespace
