#include <gtest/gtest.h>

#include "engine/particle/Particle.h"
#include "engine/particle/ParticleList.h"

TEST(ParticleTest, UpdateOrderAndDeath) {
    Particle p;
    p.velocity = Vector3{1, 0, 0};
    p.velocity_rate = Vector3{10, 0, 0};
    p.size_rate = 2;
    ASSERT_TRUE(p.update(0.5f));
    EXPECT_FLOAT_EQ(p.position.x, 0.5f);  // the velocity before this step's change
    EXPECT_FLOAT_EQ(p.velocity.x, 6.0f);
    EXPECT_FLOAT_EQ(p.size, 2.0f);
    EXPECT_FLOAT_EQ(p.event_clock, 0.5f);
    EXPECT_FALSE(p.update(0.5f));  // age reaches the lifetime exactly
    EXPECT_FLOAT_EQ(p.position.x, 0.5f);

    Particle z;
    z.lifetime = 0;
    z.velocity = Vector3{1, 1, 1};
    EXPECT_FALSE(z.update(0.02f));
    EXPECT_EQ(z.position.x, 0);
}

TEST(ParticleTest, ChannelsClampAndTruncateEveryStep) {
    struct Case {
        uint8_t start;
        float rate, dt;
        int steps;
        uint8_t end;
    } cases[] = {
        {250, 1000, 0.02f, 1, 255},   {3, -1000, 0.02f, 1, 0},
        {255, -0.5f, 0.02f, 10, 245},  // one step down each update
        {10, 0.5f, 0.02f, 10, 10},     // too slow to move upwards
        {100, 50, 0.1f, 2, 110},
    };
    for (const Case& c : cases) {
        Particle p;
        p.lifetime = 100;
        p.color.red = c.start;
        p.color_rate[0] = c.rate;
        for (int i = 0; i < c.steps; ++i) p.update(c.dt);
        EXPECT_EQ(p.color.red, c.end) << int(c.start) << " " << c.rate;
    }
}

TEST(ParticleListTest, EmptiedRecordsAreReused) {
    ParticleList list;
    Particle p;
    EXPECT_EQ(list.add(p), 1);
    EXPECT_EQ(list.add(p), 2);
    EXPECT_EQ(list.add(p), 3);
    list.remove(2);
    EXPECT_TRUE(list.is_empty(2));
    EXPECT_EQ(list.get(2), nullptr);
    EXPECT_EQ(list.get(9), nullptr);
    EXPECT_EQ(list.get_live_count(), 2);
    p.size = 7;
    EXPECT_EQ(list.add(p), 2);
    EXPECT_EQ(list.get(2)->size, 7);
    list.clear();
    EXPECT_EQ(list.get_live_count(), 0);
    EXPECT_EQ(list.size(), 0);
}
