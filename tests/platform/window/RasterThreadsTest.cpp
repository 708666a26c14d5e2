#include "platform/window/RasterThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(RasterThreads, OneThreadForEach48TilesWithinTheCores) {
    struct Case {
        int width, height, cores, threads;
    } cases[] = {
        {800, 600, 15, 3},                                        // 13 x 10 tiles
        {1024, 768, 15, 4},                                       // 16 x 12
        {1920, 1080, 8, 8},                                       // 30 x 17, more than the cores
        {1920, 1080, 64, 11}, {800, 600, 2, 2}, {64, 48, 15, 1},  // a single tile
        {0, 0, 15, 1},        {800, 600, 0, 1},                   // no count of cores
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::raster_threads_for(c.width, c.height, c.cores), c.threads)
            << c.width << " x " << c.height << " on " << c.cores;
}

// The variable as it was before the test, put back afterwards.
class RasterThreadsVariable : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* v = std::getenv("LP_NUM_THREADS")) saved = v, had = true;
    }
    void TearDown() override {
        if (had)
            ::setenv("LP_NUM_THREADS", saved.c_str(), 1);
        else
            ::unsetenv("LP_NUM_THREADS");
    }
    std::string saved;
    bool had = false;
};

TEST_F(RasterThreadsVariable, IsSetForTheFrameWhenUnset) {
    ::unsetenv("LP_NUM_THREADS");
    plat::fit_raster_threads(64, 48);
    const char* v = std::getenv("LP_NUM_THREADS");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "1");
}

TEST_F(RasterThreadsVariable, TheUsersValueStands) {
    for (const char* users : {"0", "3", "", "many"}) {
        ::setenv("LP_NUM_THREADS", users, 1);
        plat::fit_raster_threads(1920, 1080);
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), users);
    }
}

}  // namespace
