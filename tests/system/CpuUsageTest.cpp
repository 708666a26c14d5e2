// The frame profiler on injected cycles: 1,000,000 cycles a second, so one
// cycle is a microsecond.
#include "system/CpuUsage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "system/Sys.h"

namespace {

uint64_t cycles = 0;
uint64_t fake_cycles() {
    return cycles;
}

class CpuUsageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cycles = 1000;
        CpuUsage::set_cycle_source(fake_cycles);
        CpuUsage::set_calibration(1000000);
        sys.now = 50000;
        p.init(153);
    }
    void TearDown() override {
        p.deinit();
        CpuUsage::set_cycle_source(nullptr);
        CpuUsage::set_calibration(0);
    }
    void spend(uint64_t n) { cycles += n; }
    // Closes a frame of `n` cycles in all.
    void frame(uint64_t n) {
        cycles += n;
        p.frame_end(n);
    }
    void close_window() {
        sys.now += 3000;
        p.frame_end(0);
    }
    std::string report() {
        // Each test of its own file: the suite's tests run side by side.
        const std::string path = ::testing::TempDir() + "cpu_report_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                                 std::to_string(::getpid()) + ".txt";
        p.write_report(path.c_str());
        std::stringstream ss;
        {
            std::ifstream in(path, std::ios::binary);
            ss << in.rdbuf();
        }
        std::remove(path.c_str());
        return ss.str();
    }

    CpuUsage p;
};

TEST_F(CpuUsageTest, CounterUnderTwoParentsHasTwoNodesAndOneTotal) {
    for (int f = 0; f < 10; ++f) {
        p.begin(3);
        p.begin(22);
        spend(100);
        p.end(22);
        p.end(3);
        p.begin(20);
        p.begin(22);
        spend(300);
        p.end(22);
        p.end(20);
        frame(0);
    }
    close_window();
    const CpuUsage::Node* root = p.get_root();
    ASSERT_NE(root->first_child, nullptr);
    EXPECT_EQ(root->first_child->counter, 3);
    EXPECT_EQ(root->first_child->first_child->counter, 22);
    EXPECT_EQ(root->first_child->next->counter, 20);
    EXPECT_EQ(root->first_child->next->first_child->counter, 22);
    EXPECT_EQ(root->first_child->first_child->average, 100u);
    EXPECT_EQ(root->first_child->next->first_child->average, 300u);
    EXPECT_EQ(p.average[22], 400u) << "one per-counter line sums both places";
    const std::string r = report();
    size_t lines = 0;
    for (size_t at = r.find("View3D::render "); at != std::string::npos;
         at = r.find("View3D::render ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
}

TEST_F(CpuUsageTest, CounterOpenedInsideItselfCountsOnce) {
    p.begin(5);
    spend(10);
    p.begin(5);
    spend(20);
    p.end(5);
    spend(30);
    EXPECT_EQ(p.last_duration[5], 0u) << "the inner close records nothing";
    p.end(5);
    EXPECT_EQ(p.last_duration[5], 60u);
    const CpuUsage::Node* node = p.get_root()->first_child;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->first_child, nullptr) << "no second node";
    EXPECT_EQ(node->window, 60u);
}

TEST_F(CpuUsageTest, AveragesStayZeroUntilTheFirstWindowCloses) {
    for (int f = 0; f < 5; ++f) {
        p.begin(1);
        spend(500);
        p.end(1);
        frame(0);
        sys.now += 500;
    }
    EXPECT_EQ(p.average[1], 0u);
    EXPECT_EQ(p.average_frame_cycles, 0u);
    EXPECT_EQ(p.get_root()->first_child->average, 0u);
    sys.now += 1000;
    frame(0);
    EXPECT_EQ(p.average[1], 500u);
}

TEST_F(CpuUsageTest, ReportShowsTheTreeAndTheCounters) {
    for (int f = 0; f < 4; ++f) {
        const uint64_t start = cycles;
        p.begin(1);
        p.begin(22);
        spend(2500);
        p.end(22);
        spend(2500);
        p.end(1);
        spend(5000);
        p.frame_end(cycles - start);
    }
    close_window();
    const std::string r = report();
    EXPECT_EQ(r.rfind("Date: ", 0), 0u);
    EXPECT_NE(r.find("\r\n\r\n100.00% [10.00 ms] \"Grand total\"\r\n{\r\n"), std::string::npos)
        << r.substr(0, 300);
    EXPECT_NE(r.find(":  50.00% [5.00 ms] \"total disp frame\"\r\n:  {\r\n"), std::string::npos);
    EXPECT_NE(r.find(":  :  50.00% [2.50 ms] \"View3D::render\"\r\n:  }\r\n}\r\n"), std::string::npos);
    EXPECT_NE(r.find(" 50.00%  [  5.00 ms] total disp frame"), std::string::npos);
    EXPECT_NE(r.find("Average frame time : 10.00 ms (100.00 fps)\r\n"), std::string::npos);
    EXPECT_NE(r.find("Scene Actor Rendered: "), std::string::npos);
    EXPECT_EQ(r.substr(r.size() - 44), "\r\n" + std::string(40, '-') + "\r\n");
}

TEST_F(CpuUsageTest, TabReportFillsLinesAndReportsOverflow) {
    close_window();
    char lines[400][120] = {};
    EXPECT_EQ(p.write_report_tabs(&lines[0][0], 120, 400), 0);
    EXPECT_STREQ(lines[0], "0.00% [0.00 ms] Grand total");
    EXPECT_EQ(p.write_report_tabs(&lines[0][0], 120, 3), 1);
    EXPECT_EQ(p.write_report_tabs(&lines[0][0], 10, 400), 2);
}

TEST(CpuUsageNames, CountersAreFoundByTheirNames) {
    for (int n : {1, 2, 139, CpuUsage::name_count - 1})
        EXPECT_EQ(CpuUsage::find_counter(CpuUsage::counter_name(n)), n) << CpuUsage::counter_name(n);
    EXPECT_EQ(CpuUsage::find_counter("process nothing"), 0);
    EXPECT_EQ(CpuUsage::find_counter(""), 0);
}

TEST(CpuUsageIdle, NotReadyDoesNothingAndReportsNotInited) {
    CpuUsage p;
    p.begin(3);
    p.end(3);
    p.frame_end(100);
    EXPECT_EQ(p.frames, 0);
    const std::string path = ::testing::TempDir() + "cpu_idle.txt";
    p.write_report(path.c_str());
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Not Inited");
}

// Three cycles a nanosecond of the monotonic clock the calibration compares with.
uint64_t clock_cycles() {
    return 3 * uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count());
}

TEST(CpuUsageCalibration, AnEarlyStampOfTheSameCounterServesOnce) {
    CpuUsage p;
    // Taken on the processor's own counter, then measured on another: the
    // stamp is not mixed in.
    CpuUsage::start_calibration();
    CpuUsage::set_cycle_source(clock_cycles);
    EXPECT_NEAR(double(p.calibrate()), 3e9, 3e7);

    CpuUsage::start_calibration();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NEAR(double(p.calibrate()), 3e9, 3e7);
    EXPECT_NEAR(double(p.calibrate()), 3e9, 3e7);
    CpuUsage::set_cycle_source(nullptr);
}

TEST(CpuUsageDeath, RecursionIsFatal) {
    EXPECT_EXIT(
        {
            CpuUsage::set_calibration(1000000);
            CpuUsage p;
            p.init(10);
            p.begin(2);
            p.begin(3);
            p.begin(2);
        },
        ::testing::ExitedWithCode(254), "Cannot profile recursive function");
}

}  // namespace
