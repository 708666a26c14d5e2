#include <gtest/gtest.h>

#include "core/values/Cpu.h"
#include "platform/system/Clock.h"

namespace {

uint32_t fake_now = 0;
uint32_t fast_clock() {
    return fake_now += 400;
}  // every reading 400 ms later

}  // namespace

TEST(Cpu, FeatureBits) {
    uint32_t f = cpu_features();
    EXPECT_NE(f & (1u << 4), 0u);   // time-stamp counter on any x86-64
    EXPECT_NE(f & (1u << 26), 0u);  // SSE2 as well
}

TEST(Cpu, ClockNeedsATimeStampCounter) {
    EXPECT_EQ(measure_cpu_clock_mhz(cpu_features() & ~(1u << 4)), -1);
}

TEST(Cpu, MeasurementWaitsOneSecondOfTheMillisecondClock) {
    // On a fast fake clock the measurement ends after a few readings, and
    // across the 32-bit wrap.
    fake_now = 0xFFFFFF00u;
    plat::set_clock_source(fast_clock);
    EXPECT_GE(measure_cpu_clock_mhz(1u << 4), 0);
    EXPECT_LT(fake_now, 0x1000u);
    plat::set_clock_source(nullptr);
}

TEST(Cpu, RealClockIsMeasuredOnceAndKept) {
    int32_t mhz = cpu_clock_mhz();  // the one real second of the suite
    EXPECT_GT(mhz, 100);
    EXPECT_EQ(cpu_clock_mhz(), mhz);
}
