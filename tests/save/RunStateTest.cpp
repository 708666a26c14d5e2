// The program's state beside the model: captured from the running game,
// carried in a block after a saved game's body and put back to the bit by
// the load.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>

#include "core/memory/File.h"
#include "firm/FirmArray.h"
#include "game/calendar/TipsArray.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Clock.h"
#include "save/GameFile.h"
#include "save/RunState.h"
#include "save/SaveFixture.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "unit/streets/VisitorArray.h"

namespace savetest {
namespace {

using test_support::Bytes;

RunState sample_state() {
    RunState s;
    s.clock = 4294967295u;
    s.tip_check = 123456789u;
    s.firm_cursor = 17;
    s.population_stamp = 1439.98765f;
    s.visit_stamp = -1;
    return s;
}

Bytes block_of(const RunState& s) {
    File f;
    f.create_memory(1);
    EXPECT_EQ(s.write_block(f), 1);
    return f.take_memory();
}

TEST(RunState, ItsBlockComesBackToTheBitFromTheEndOfTheBytes) {
    const RunState s = sample_state();
    Bytes bytes = {4, 0, 0xEE, 0xEB, 0xAC, 0x2F};  // a closing marker before it
    const Bytes block = block_of(s);
    ASSERT_EQ(block.size(), size_t(RunState::block_bytes));
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 6), (Bytes{24, 0, 'Z', 'R', 'U', 'N'}));
    bytes.insert(bytes.end(), block.begin(), block.end());
    RunState back;
    ASSERT_TRUE(RunState::read_tail(bytes, back));
    EXPECT_EQ(back.clock, s.clock);
    EXPECT_EQ(back.tip_check, s.tip_check);
    EXPECT_EQ(back.firm_cursor, s.firm_cursor);
    EXPECT_EQ(std::memcmp(&back.population_stamp, &s.population_stamp, sizeof(float)), 0);
    EXPECT_EQ(back.visit_stamp, -1.0f);
}

// Bytes that do not end in a sound block leave the state alone.
TEST(RunState, TailsThatAreNoBlockAreRefused) {
    const Bytes good = block_of(sample_state());
    auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + long(at));
        return b;
    };
    auto with_float = [&](size_t at, float v) {
        Bytes b = good;
        le::put_f32(&b[at], v);
        return b;
    };
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"a block cut short", Bytes(good.begin() + 1, good.end())},
        {"a closing marker only", {4, 0, 0xEE, 0xEB, 0xAC, 0x2F}},
        {"another length word", with(0, {25})},
        {"another tag", with(2, {'Z', 'R', 'U', 'X'})},
        {"a cursor of 0", with(14, {0, 0, 0, 0})},
        {"a population stamp that is not a number", with_float(18, std::numeric_limits<float>::quiet_NaN())},
        {"a visit stamp of 1e30", with_float(22, 1e30f)},
        {"a visit stamp below -1", with_float(22, -2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunState back;
        back.clock = 77;
        EXPECT_FALSE(RunState::read_tail(c.bytes, back));
        EXPECT_EQ(back.clock, 77u);
    }
}

TEST(RunState, IsTakenFromTheGameAndPutBack) {
    test_support::FakeClock clock(9000);
    sys.now = 5000;
    tips_array.set_last_check(4000);
    firm_array.set_cursor(3);
    visitor_array.population_stamp = 600.5f;
    visitor_array.visit_stamp = 601.25f;
    const RunState s = RunState::capture();

    sys.now = 1000;
    tips_array.set_last_check(0);
    firm_array.reset_cursor();
    visitor_array.clear();
    s.put_back_clock();
    EXPECT_EQ(sys.now, 5000u);
    EXPECT_EQ(plat::ticks_ms(), 13000u) << "the platform clock moves with the program's";
    EXPECT_EQ(tips_array.get_last_check(), 0u) << "only the clock goes back before the load";
    s.put_back();
    EXPECT_EQ(tips_array.get_last_check(), 4000u);
    EXPECT_EQ(firm_array.get_cursor(), 3);
    EXPECT_EQ(visitor_array.population_stamp, 600.5f);
    EXPECT_EQ(visitor_array.visit_stamp, 601.25f);
    tips_array.set_last_check(0);
    firm_array.reset_cursor();
    visitor_array.clear();
}

// Every save carries the state after its body; a load puts it back, and a
// game saved without it loads on the running program's clock and timers.
class RunStateFile : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        if (IsSkipped()) return;
        sys.now = 70000;
        tips_array.set_last_check(65000);
        firm_array.set_cursor(2);
        visitor_array.population_stamp = 590;
        visitor_array.visit_stamp = 595.5f;
    }
    void TearDown() override {
        tips_array.set_last_check(0);
        firm_array.reset_cursor();
        visitor_array.clear();
        SaveTest::TearDown();
    }
    // Another program's state (its platform clock too), as a load finds it.
    static void run_on() {
        test_support::FakeClock::now = sys.now = 900000;
        tips_array.set_last_check(1);
        firm_array.reset_cursor();
        visitor_array.population_stamp = 10;
        visitor_array.visit_stamp = -1;
    }
    static Bytes plain(const char* name) {
        const GameFile g(name);
        std::vector<uint8_t> bytes;
        g.unpack(bytes);
        return Bytes(bytes.begin(), bytes.end());
    }
    static void expect_state(uint32_t now, uint32_t tips, int cursor, float population, float visit) {
        EXPECT_EQ(sys.now, now);
        EXPECT_EQ(tips_array.get_last_check(), tips);
        EXPECT_EQ(firm_array.get_cursor(), cursor);
        EXPECT_EQ(visitor_array.population_stamp, population);
        EXPECT_EQ(visitor_array.visit_stamp, visit);
    }
    test_support::FakeClock clock{70000};
};

TEST_F(RunStateFile, ASaveEndsWithTheBlockAndALoadPutsItBack) {
    save_as("SAVE\\ZM0001.SAV", "Spring");
    const Bytes bytes = plain("SAVE\\ZM0001.SAV");
    RunState tail;
    ASSERT_TRUE(RunState::read_tail(bytes, tail));
    EXPECT_EQ(tail.clock, 70000u);
    // The closing marker just before it.
    const size_t at = bytes.size() - RunState::block_bytes - 6;
    EXPECT_EQ(Bytes(bytes.begin() + long(at), bytes.begin() + long(at) + 6),
              (Bytes{4, 0, 0xEE, 0xEB, 0xAC, 0x2F}));

    run_on();
    GameFile g("SAVE\\ZM0001.SAV");
    ASSERT_EQ(g.load(0), 1) << game_file_array.get_error();
    EXPECT_STREQ(g.header.description, "Spring") << "the description is the player's";
    expect_state(70000, 65000, 2, 590, 595.5f);
    EXPECT_EQ(plat::ticks_ms(), 70000u) << "the platform clock with it";
}

TEST_F(RunStateFile, WithoutTheBlockOrWithoutPuttingBackTheRunningStateStays) {
    save_as("SAVE\\ZM0001.SAV");
    Bytes bytes = plain("SAVE\\ZM0001.SAV");
    bytes.resize(bytes.size() - RunState::block_bytes);
    put("SAVE/ZM0002.SAV", bytes);

    run_on();
    GameFile old("SAVE\\ZM0002.SAV");
    ASSERT_EQ(old.load(0), 1) << "a game saved before the block: " << game_file_array.get_error();
    // Population control counts its interval from the loaded clock.
    expect_state(900000, 1, 1, game_clock.minute, -1);

    GameFile fresh("SAVE\\ZM0001.SAV");
    fresh.put_back_run_state = false;
    ASSERT_EQ(fresh.load(0), 1) << game_file_array.get_error();
    expect_state(900000, 1, 1, game_clock.minute, -1);
}

TEST_F(RunStateFile, AFailedLoadLeavesTheClockAsItWas) {
    save_as("SAVE\\ZM0001.SAV");
    Bytes bytes = plain("SAVE\\ZM0001.SAV");
    // The closing marker damaged: the body fails at its very end.
    bytes[bytes.size() - RunState::block_bytes - 1] ^= 0xFF;
    put("SAVE/ZM0001.SAV", bytes);
    run_on();
    GameFile g("SAVE\\ZM0001.SAV");
    EXPECT_EQ(g.load(0), 0);
    EXPECT_EQ(sys.now, 900000u);
    EXPECT_EQ(plat::ticks_ms(), 900000u) << "the platform clock with it";
}

}  // namespace
}  // namespace savetest
