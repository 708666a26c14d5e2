#include "shell/window/FrameGovernor.h"

#include <gtest/gtest.h>

namespace {

// One loop iteration as the main loop runs it, at time `now`.
void iterate(FrameGovernor& g, uint32_t now) {
    g.update(now);
    g.end_frame();
}

TEST(FrameGovernor, WaitTimeCountsDownThePeriod) {
    FrameGovernor g;
    g.init(50, 50, 0, 1000);
    EXPECT_EQ(g.period(), 20);
    EXPECT_EQ(g.wait_time(1000), 20u);
    EXPECT_EQ(g.wait_time(1013), 7u);
    EXPECT_EQ(g.wait_time(1020), 0u);
    EXPECT_EQ(g.wait_time(1500), 0u);
    g.update(1500);
    EXPECT_EQ(g.wait_time(1500), 20u);  // right after update: the whole period
}

TEST(FrameGovernor, TimesWrapAroundAsUnsignedDifferences) {
    FrameGovernor g;
    g.init(50, 50, 0, 0xFFFFFFF0u);
    EXPECT_EQ(g.wait_time(0xFFFFFFFAu), 10u);
    EXPECT_EQ(g.wait_time(4), 0u);  // 20 ms later, across the wrap
    g.update(30);                   // 46 ms: 26 late
    EXPECT_EQ(g.get_lag(), 26u);
}

TEST(FrameGovernor, WithoutSkipsLagGrowsButEveryIterationDraws) {
    FrameGovernor g;
    g.init(50, 50, 0, 0);
    const struct {
        uint32_t now;
        uint32_t lag;
    } rows[] = {{20, 0}, {35, 0}, {80, 25}, {200, 125}, {210, 125}};
    for (const auto& r : rows) {
        g.update(r.now);
        EXPECT_EQ(g.get_lag(), r.lag) << r.now;
        EXPECT_TRUE(g.render_due()) << r.now;
        g.end_frame();
    }
    EXPECT_EQ(g.get_drawn(), 5);
    EXPECT_EQ(g.get_processed(), 5);
}

TEST(FrameGovernor, SkipRunCatchesUpAtMostMaxSkipIterations) {
    FrameGovernor g;
    g.init(50, 50, 2, 0);
    g.update(110);  // 90 ms late
    EXPECT_EQ(g.get_lag(), 90u);
    EXPECT_FALSE(g.render_due());
    g.end_frame();
    EXPECT_EQ(g.get_lag(), 70u);      // one period paid off
    EXPECT_EQ(g.wait_time(110), 0u);  // no waiting inside a run
    g.update(111);                    // inside a run every millisecond counts as lag
    EXPECT_EQ(g.get_lag(), 71u);
    EXPECT_FALSE(g.render_due());
    g.end_frame();
    EXPECT_EQ(g.get_lag(), 51u);
    g.update(112);  // two skipped in a row: this one draws
    EXPECT_TRUE(g.render_due());
    g.end_frame();
    EXPECT_EQ(g.get_drawn(), 1);
    EXPECT_EQ(g.get_processed(), 3);
    EXPECT_EQ(g.wait_time(112), 20u);
}

TEST(FrameGovernor, RateIsMeasuredOverWholeSeconds) {
    FrameGovernor g;
    g.init(50, 50, 0, 0);
    for (uint32_t t = 20; t < 980; t += 20) iterate(g, t);  // 48 iterations, window 960 ms
    g.update(980);
    EXPECT_EQ(g.get_measured_rate(), 0.0f);
    EXPECT_EQ(g.end_frame(), 49);
    g.update(1225);
    EXPECT_FLOAT_EQ(g.get_measured_rate(), 49.0f / 1225.0f * 1000.0f);
    EXPECT_EQ(g.end_frame(), 1) << "a new window from 1225";
    for (uint32_t t = 1245; t < 2225; t += 20) iterate(g, t);
    g.update(2225);  // 1000 ms after the window began
    EXPECT_FLOAT_EQ(g.get_measured_rate(), 50.0f);
}

TEST(FrameGovernor, StopWatchTimeIsNotLag) {
    FrameGovernor g;
    g.init(50, 50, 0, 0);
    g.start_watch(10);
    g.start_watch(500);  // a second start keeps the first
    g.stop_watch(1010);  // 1000 ms stopped: the period counts from 1000
    EXPECT_EQ(g.wait_time(1010), 10u);
    g.stop_watch(2000);  // not running: nothing
    EXPECT_EQ(g.wait_time(1010), 10u);
    g.update(1020);
    EXPECT_EQ(g.get_lag(), 0u);
}

TEST(FrameGovernor, RateBTurnsProcessingOff) {
    FrameGovernor g;
    g.init(50, 10, 0, 0);
    EXPECT_TRUE(g.process_due());
    g.use_rate_b();
    EXPECT_FALSE(g.process_due());
    EXPECT_EQ(g.wait_time(0), 100u);
    iterate(g, 100);
    EXPECT_EQ(g.get_processed(), 0);
    EXPECT_EQ(g.get_drawn(), 1);
    g.use_rate_a();
    g.set_rate_a(25);
    EXPECT_EQ(g.wait_time(100), 40u);
}

}  // namespace
