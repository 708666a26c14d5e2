// The main loop's iterations on a fake clock: drawing, presenting, frame
// times and the game clock, with a recording stand-in for the game layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "platform/system/Clock.h"
#include "platform/window/Window.h"
#include "shell/window/FrameGovernor.h"
#include "system/Sys.h"

namespace {

uint32_t fake_now = 100000;
uint32_t fake_clock() {
    return fake_now;
}

struct RecordingGame : SysGameHooks {
    std::vector<std::string> calls;
    int processed = 0;
    int frame_steps = 0;
    bool restored = false;
    std::function<void()> on_frame_step;
    std::function<void()> on_process;
    void frame_step() override {
        ++frame_steps;
        if (on_frame_step) on_frame_step();
    }
    void process() override {
        ++processed;
        if (on_process) on_process();
    }
    void leave_view(int mode) override { calls.push_back("leave " + std::to_string(mode)); }
    void enter_view(int mode) override { calls.push_back("enter " + std::to_string(mode)); }
    void save_city_clock() override { calls.push_back("save clock"); }
    bool restore_city_clock() override {
        calls.push_back("restore clock");
        return restored;
    }
    void stop_all_sounds(int, int) override { calls.push_back("stop sounds"); }
    void play_music_event(int e) override { calls.push_back("music " + std::to_string(e)); }
};

// The loop without a window: drawing and presenting are counted.
class LoopSys : public Sys {
  public:
    void render() override { ++renders; }
    void pre_render() override { ++pre_renders; }
    void poll_input() override {}
    void present_frame() override { ++presents; }
    bool present_repeated() const override { return repeated; }
    int renders = 0, pre_renders = 0, presents = 0;
    bool repeated = false;  // what the device says of each present
};

class SysLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        fake_now = 100000;
        plat::set_clock_source(fake_clock);
        s.set_hooks(&game);
        s.active = 1;
        s.speed = 1;
        s.saved_speed = 1;
        s.running = 1;
        s.time_scale = 1;
        set_loop_params("20");
        present_hold = 0;
    }
    void TearDown() override {
        plat::set_clock_source(nullptr);
        game_play_res.deinit();
    }

    // The idle frame time and the fast-forward's skip time of 250 ms, read
    // when the loop begins.
    static void set_loop_params(const std::string& idle_frame_ms) {
        game_play_res.deinit();
        const std::string text = "{SYS}\r\n[FRIDURA]" + idle_frame_ms + "\r\n[SKIPFRDU]250\r\n";
        game_play_res.parse_text(text.c_str(), uint32_t(text.size()));
    }

    void begin() {
        if (begun) return;
        s.begin_loop();
        begun = true;
    }

    // One iteration after `ms` milliseconds; the first begins the loop.
    void step(uint32_t ms = 20) {
        begin();
        fake_now += ms;
        s.run_iteration();
    }

    bool begun = false;

    RecordingGame game;
    LoopSys s;
};

TEST_F(SysLoop, EachIterationDrawsWhatThePreviousOnePrepared) {
    step();
    EXPECT_EQ(s.renders, 1);
    EXPECT_EQ(s.pre_renders, 1);
    step();
    EXPECT_EQ(s.renders, 2);
    EXPECT_EQ(s.presents, 2);
    EXPECT_EQ(s.frame_count, 2);
    EXPECT_EQ(game.frame_steps, 2);
    EXPECT_EQ(game.processed, 2);
}

TEST_F(SysLoop, FrameTimeGameStepAndTimeScale) {
    step();
    step(20);
    EXPECT_EQ(s.frame_ms, 20u);
    EXPECT_FLOAT_EQ(s.time_scale, 0.6f);
    EXPECT_EQ(s.game_step, 20);
    s.set_speed(3, false);
    const uint32_t before = s.game_time;
    step(5000);  // a long stall counts at most 1000 ms
    EXPECT_EQ(s.frame_ms, 1000u);
    EXPECT_FLOAT_EQ(s.time_scale, 5.0f);
    EXPECT_EQ(s.game_time - before, 3000u);
    EXPECT_EQ(s.now, fake_now);
}

TEST_F(SysLoop, PausedGameDrawsAndProcessesButItsClockStands) {
    step();
    s.pause();
    const uint32_t before = s.game_time;
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(s.game_time, before);
    EXPECT_EQ(s.renders, 11);
    EXPECT_EQ(game.processed, 11);
}

TEST_F(SysLoop, PresentHoldSkipsTwoPresentsWhileDrawingGoesOn) {
    step();
    ASSERT_EQ(s.presents, 1);
    present_hold = 2;  // as entering the place view sets it during a tick
    step();
    step();
    EXPECT_EQ(s.presents, 1);
    EXPECT_EQ(s.renders, 3);
    EXPECT_EQ(present_hold, 0);
    step();
    EXPECT_EQ(s.presents, 2);
}

TEST_F(SysLoop, InactiveWindowRunsNoIteration) {
    step();
    s.active = 0;
    const uint32_t game_time = s.game_time;
    step();
    step();
    EXPECT_EQ(game.processed, 1);
    EXPECT_EQ(s.game_time, game_time);
    s.active = 1;
    s.suspended = 1;
    step();
    EXPECT_EQ(game.processed, 1);
}

// A timed fast-forward draws its first frame at once, then only when more
// than SKIPFRDU ms passed since the last drawn frame; processing runs every
// iteration and idle iterations count the idle frame time.
TEST_F(SysLoop, FastForwardDrawsOnlyAfterSkipTime) {
    s.view_mode = view_modes::city;
    step();
    game.on_frame_step = [this] { s.set_speed(4, true); };  // the bottom bar's button
    step();
    game.on_frame_step = nullptr;
    // A frame drawn in the city view armed the first fast-forward frame.
    const int drawn_before = s.renders;
    step();
    EXPECT_EQ(s.renders, drawn_before + 1) << "first frame at once";
    EXPECT_EQ(s.ff_stamp, s.now);

    std::vector<uint32_t> drawn_at;
    const int processed_before = game.processed;
    uint32_t last_draw = s.now;
    for (int i = 0; i < 50; ++i) {
        const int r = s.renders;
        const uint32_t game_time = s.game_time;
        step();
        if (s.renders != r) {
            drawn_at.push_back(s.now);
            EXPECT_GT(s.now - last_draw, 250u);
            last_draw = s.now;
        } else {
            EXPECT_EQ(s.frame_ms, 20u) << "idle iteration";
            EXPECT_EQ(s.game_time - game_time, 4u * 20u);
        }
    }
    EXPECT_EQ(game.processed - processed_before, 50);
    // 50 iterations of 20 ms: a frame roughly every 280 ms, never more often.
    EXPECT_GE(drawn_at.size(), 3u);
    EXPECT_LE(drawn_at.size(), 4u);
}

TEST_F(SysLoop, IdleIterationAdvancesTheClockByTheIdleFrameTime) {
    set_loop_params("33.7");
    begin();
    s.set_speed(2, true);  // outside the city view no first frame is armed
    step();
    step();
    EXPECT_EQ(s.renders, 0);
    EXPECT_EQ(s.frame_ms, 33u);
    EXPECT_EQ(s.game_step, 66);
}

// The whole loop: a message that arrives is handled, and so is every other
// one that waits, before the next iteration runs, even when the iteration is
// already due.
TEST_F(SysLoop, IterationRunsOnlyWhenNoMessageWaits) {
    std::vector<std::string> log;
    static std::vector<std::string>* log_of_window = nullptr;
    log_of_window = &log;
    plat::WindowDesc desc;
    desc.width = 64;
    desc.height = 48;
    plat::Window* w = plat::Window::create(
        desc,
        [](void*, plat::Window*, uint32_t msg, uintptr_t, intptr_t) -> intptr_t {
            if (msg == plat::msg_paint) log_of_window->push_back("message");
            return 0;
        },
        nullptr);
    ASSERT_NE(w, nullptr);
    plat::Message m;
    while (plat::peek_message(m)) {
    }  // what the window's start queued
    game.on_process = [&] {
        log.push_back("iteration");
        fake_now += 25;  // each iteration is late: the next one is due at once
        if (game.processed == 1)
            for (int i = 0; i < 3; ++i) plat::post_message({w, plat::msg_paint, 0, 0});
        if (game.processed == 3) s.quit = 1;
    };
    s.main_loop(1);
    w->destroy();
    while (plat::peek_message(m)) {
    }
    EXPECT_EQ(log, (std::vector<std::string>{"iteration", "message", "message", "message", "iteration",
                                             "iteration"}));
}

// The whole loop on a clock that runs: every iteration does 5 ms of work, and
// iterations start one period of 20 ms apart, never sooner, however the
// waits fall.
TEST_F(SysLoop, HoldsFiftyIterationsASecond) {
    static uint32_t work_ms = 0;
    static std::chrono::steady_clock::time_point start;
    work_ms = 0;
    start = std::chrono::steady_clock::now();
    plat::set_clock_source([] {
        const auto real = std::chrono::steady_clock::now() - start;
        return uint32_t(100000 + work_ms +
                        std::chrono::duration_cast<std::chrono::milliseconds>(real).count());
    });
    std::vector<uint32_t> starts;
    game.on_process = [&] {
        starts.push_back(plat::ticks_ms());
        work_ms += 5;
        if (plat::ticks_ms() - 100000 >= 1000) s.quit = 1;
    };
    s.main_loop(1);
    ASSERT_GE(starts.size(), 2u);
    uint32_t shortest = ~0u;
    for (size_t i = 1; i < starts.size(); ++i) shortest = std::min(shortest, starts[i] - starts[i - 1]);
    // On a busy machine a start reads a millisecond or two off its time
    // (seen: 18); an iteration that skipped its wait would follow after the
    // 5 ms of work alone.
    EXPECT_GE(shortest, 15u) << "an iteration followed the one before without its wait";
    EXPECT_LE(starts.size(), 51u) << "iterations in one second";
}

// While the presents repeat the picture on the screen, iterations start the
// still period apart and the wait beyond the governor's period is not lag;
// the first present that shows something new brings back the governed rate.
TEST_F(SysLoop, AStillViewIteratesSeldomUntilAFrameShowsSomethingNew) {
    static std::chrono::steady_clock::time_point start;
    start = std::chrono::steady_clock::now();
    plat::set_clock_source([] {
        const auto real = std::chrono::steady_clock::now() - start;
        return uint32_t(100000 + std::chrono::duration_cast<std::chrono::milliseconds>(real).count());
    });
    std::vector<uint32_t> starts;
    uint32_t lag_when_still = 0;
    game.on_process = [&] {
        starts.push_back(plat::ticks_ms());
        const size_t n = starts.size();
        s.repeated = n >= 4 && n <= 9;  // the presents of iterations 4 to 9 repeat
        if (n == 10) lag_when_still = frame_governor.get_lag();
        if (n == 13) s.quit = 1;
    };
    s.main_loop(1);
    ASSERT_EQ(starts.size(), 13u);
    for (size_t i = 1; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        const uint32_t gap = starts[i] - starts[i - 1];
        if (i >= 4 && i <= 9) {
            // The still wait begins where the governor's would end, so a
            // late frame's lag made up shortens it by up to one period.
            EXPECT_GE(gap, Sys::still_period_ms - 20) << "after a repeated present";
        } else {
            // The governor makes up a late frame's lag, so on a loaded
            // machine one gap may fall a little under the 20 ms period.
            EXPECT_GE(gap, 10u) << "the loop does not spin";
            EXPECT_LT(gap, 100u) << "at the governed rate";
        }
    }
    EXPECT_LT(lag_when_still, 100u) << "six still waits of some 180 ms past the period";
}

TEST(SysSpeed, PauseResumeAndFastForward) {
    Sys s;
    s.speed = 3;
    s.running = 1;
    s.now = 500;
    s.pause();
    s.pause();
    EXPECT_EQ(s.speed, 0);
    EXPECT_EQ(s.running, 0);
    s.resume();
    EXPECT_EQ(s.speed, 3) << "the speed from before the first pause";
    EXPECT_EQ(s.running, 1);
    s.resume();
    EXPECT_EQ(s.speed, 3) << "resume without pause does nothing";

    s.set_speed(8, true);
    EXPECT_TRUE(s.is_fast_forward());
    EXPECT_EQ(s.ff_stamp, 500u);
    EXPECT_EQ(s.speed_before_ff, 3);
    s.pause();
    EXPECT_FALSE(s.is_fast_forward());
    s.resume();
    EXPECT_TRUE(s.is_fast_forward()) << "the stamp is kept over a pause";
    s.restore_speed(true);
    EXPECT_EQ(s.speed, 3);
    EXPECT_EQ(s.ff_stamp, 0u);

    s.pause();
    s.set_speed(5, true);
    EXPECT_EQ(s.speed_before_ff, 3) << "while paused the kept speed is the one to go back to";
    s.restore_speed(false);
    EXPECT_EQ(s.speed, 1);
}

TEST(SysSpeed, SetSpeedZeroIsPause) {
    Sys a, b;
    for (Sys* s : {&a, &b}) {
        s->speed = 4;
        s->running = 1;
        s->ff_stamp = 77;
    }
    a.set_speed(0, true);
    b.pause();
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.saved_speed, b.saved_speed);
    EXPECT_EQ(a.saved_ff_stamp, b.saved_ff_stamp);
    EXPECT_EQ(a.ff_stamp, b.ff_stamp);
    EXPECT_EQ(a.running, b.running);
}

TEST(SysSpeed, FrameDueFollowsTheSkipTime) {
    const std::string text = "{SYS}\r\n[SKIPFRDU]250\r\n";
    game_play_res.deinit();
    game_play_res.parse_text(text.c_str(), uint32_t(text.size()));
    Sys s;
    s.speed = 4;
    s.ff_stamp = 0xFFFFFF00u;  // the clock wraps during the fast-forward
    s.now = s.ff_stamp + 250;
    EXPECT_FALSE(s.frame_due());
    s.now += 1;
    EXPECT_TRUE(s.frame_due());
    s.speed = 0;
    s.now = s.ff_stamp;
    EXPECT_TRUE(s.frame_due());
    game_play_res.deinit();
}

class SysViewMode : public ::testing::Test {
  protected:
    void SetUp() override { s.set_hooks(&game); }
    RecordingGame game;
    Sys s;
};

TEST_F(SysViewMode, SwitchLeavesEntersAndKeepsTheCityClock) {
    s.set_view_mode(view_modes::city, false);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"music 1", "stop sounds", "enter 3"}));
    game.calls.clear();
    s.set_view_mode(view_modes::place, false);
    EXPECT_EQ(game.calls,
              (std::vector<std::string>{"leave 3", "music 1", "stop sounds", "enter 4", "save clock"}));
    EXPECT_EQ(s.prev_view_mode, view_modes::city);
    game.calls.clear();
    s.set_view_mode(view_modes::none, false);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"leave 4", "stop sounds"}));
}

TEST_F(SysViewMode, SameModeLeavesAndEntersWithoutSound) {
    s.set_view_mode(view_modes::city, false);
    game.calls.clear();
    s.set_view_mode(view_modes::city, false);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"leave 3", "enter 3"}));
}

TEST_F(SysViewMode, RestoreFlagForcesSpeedOneUnlessTheCityClockCameBack) {
    s.speed = 4;
    s.running = 1;
    s.set_view_mode(view_modes::place, true);
    EXPECT_EQ(s.speed, 1);
    s.speed = 4;
    game.restored = true;
    s.set_view_mode(view_modes::city, true);
    EXPECT_EQ(s.speed, 4);
    s.set_view_mode(view_modes::place, false);
    game.restored = false;
    s.set_view_mode(view_modes::city, true);
    EXPECT_EQ(s.speed, 1);
}

}  // namespace
