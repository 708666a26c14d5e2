#include <gtest/gtest.h>

#include "shell/sound/Audio.h"
#include "shell/sound/VolumePan.h"

namespace {

TEST(SoundVolumePan, OffsetRows) {
    struct Case {
        int dx, dy, percent, pan;
    } cases[] = {
        {10, -5, 85, 1500}, {30, 30, 0, 0},     {0, 0, 100, 0},       {20, -20, 60, 4000},
        {99, 0, 0, 9900},   {100, 0, 0, 10000}, {-100, 0, 0, -10000}, {0, 40, 60, -4000},
    };
    for (const auto& c : cases) {
        PercentPan p = PercentPan::from_offset(c.dx, c.dy);
        EXPECT_EQ(p.percent, c.percent) << c.dx << "," << c.dy;
        EXPECT_EQ(p.pan, c.pan) << c.dx << "," << c.dy;
    }
}

TEST(SoundVolumePan, OffsetRangeScalesAndCuts) {
    EXPECT_EQ(PercentPan::from_offset_range(10, -5, 60, 50).percent, 75);
    EXPECT_EQ(PercentPan::from_offset_range(30, 30, 120, 59).percent, 0);
    EXPECT_EQ(PercentPan::from_offset_range(30, 30, 120, 60).percent, 50);
    // A zero scale is silence, not a division by zero.
    EXPECT_EQ(PercentPan::from_offset_range(1, 0, 0, 10).percent, 0);
}

TEST(SoundVolumePan, Conversions) {
    EXPECT_EQ(VolumePan(PercentPan(50, 7)).volume, -5000);
    EXPECT_EQ(VolumePan(PercentPan(50, 7)).pan, 7);
    EXPECT_EQ(PercentPan(VolumePan(-2500, -3)).percent, 75);
    EXPECT_EQ(PercentPan(VolumePan(-10000, 0)).percent, 0);
    // Through the audio object its master volume applies.
    audio.set_master_volume(50);
    EXPECT_EQ(VolumePan::through_audio(PercentPan(100, 0)).volume, -5000);
    EXPECT_EQ(VolumePan::through_audio(PercentPan(10, 0)).volume, -9500);
    audio.set_master_volume(100);
}

}  // namespace
