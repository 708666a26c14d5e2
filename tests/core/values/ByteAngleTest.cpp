#include <gtest/gtest.h>

#include <cmath>

#include "core/values/ByteAngle.h"

namespace {

int degrees(float d) {
    ByteAngle a(0);
    a.set_degrees(d);
    return a.get();
}

int radians(double r) {
    ByteAngle a(0);
    a.set_radians(r);
    return a.get();
}

}  // namespace

TEST(ByteAngle, ConversionsTruncateThenWrap) {
    const double pi = 3.14159265358979323846;
    struct Case {
        int got, want;
    } cases[] = {
        {degrees(90), 64},     {degrees(-90), 192}, {degrees(360), 0},  {degrees(1.4f), 0},
        {degrees(-1.5f), 255}, {degrees(45), 32},   {radians(pi), 128}, {radians(-pi / 2), 192},
        {radians(1e300), 0},   {radians(NAN), 0},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) EXPECT_EQ(cases[i].got, cases[i].want) << i;

    ByteAngle a(0);
    a.set_turns(0.75f);
    EXPECT_EQ(a.get(), 192);
    a.set_from_vector(0, 1);
    EXPECT_EQ(a.get(), 64);
    a.set_from_vector(-1, 0);
    EXPECT_EQ(a.get(), 128);
    EXPECT_FLOAT_EQ(ByteAngle(64).to_degrees(), 90.0f);
    EXPECT_FLOAT_EQ(ByteAngle(128).to_radians(), float(pi));
}

TEST(ByteAngle, Dir8) {
    struct Case {
        int value, dir;
    } cases[] = {{16, 0}, {17, 1}, {241, 0}, {240, 7}, {0, 0}, {64, 2}, {255, 0}, {112, 3}, {113, 4}};
    for (const auto& c : cases) EXPECT_EQ(ByteAngle(uint8_t(c.value)).get_dir8(), c.dir) << c.value;
    ByteAngle a(0);
    a.set_dir8(7);
    EXPECT_EQ(a.get(), 224);
}

TEST(ByteAngle, ArithmeticWraps) {
    EXPECT_EQ((ByteAngle(250) + ByteAngle(10)).get(), 4);
    EXPECT_EQ((ByteAngle(5) - ByteAngle(10)).get(), 251);
    ByteAngle a(200);
    a += ByteAngle(100);
    EXPECT_EQ(a.get(), 44);
    a -= ByteAngle(50);
    EXPECT_EQ(a.get(), 250);
    EXPECT_EQ(ByteAngle(1).negate().get(), 255);
    EXPECT_EQ(ByteAngle(0).negate().get(), 0);
    EXPECT_TRUE(ByteAngle(250) > ByteAngle(10));  // raw values, no wrap
    EXPECT_EQ(ByteAngle(200).abs(), 56);
    EXPECT_EQ(ByteAngle(128).abs(), 128);
    EXPECT_EQ(ByteAngle(10).diff(ByteAngle(250)), 16);
    EXPECT_EQ(ByteAngle(250).diff(ByteAngle(10)), 16);
    EXPECT_EQ(ByteAngle(0).diff(ByteAngle(128)), 128);
}

TEST(ByteAngle, Trigonometry) {
    EXPECT_EQ(ByteAngle(64).sin(), 1.0f);
    EXPECT_EQ(ByteAngle(192).sin(), -1.0f);
    EXPECT_EQ(ByteAngle(0).cos(), 1.0f);
    EXPECT_EQ(ByteAngle(128).cos(), -1.0f);
    EXPECT_EQ(ByteAngle(0).sin(), 0.0f);
    for (int v = 0; v < 256; ++v) {
        double r = v * 3.14159265358979323846 / 128;
        EXPECT_NEAR(ByteAngle(uint8_t(v)).sin(), std::sin(r), 1e-6) << v;
        EXPECT_NEAR(ByteAngle(uint8_t(v)).cos(), std::cos(r), 1e-6) << v;
    }
}

TEST(ByteAngle, FromTangent) {
    struct Case {
        float t;
        int want;
    } cases[] = {{0.0f, 0},
                 {1.0f, 32},
                 {5.0f, 32},
                 {-1.0f, 0},
                 {float(std::tan(10 * M_PI / 128)), 10},
                 {float(std::tan(20.4 * M_PI / 128)), 20},
                 {float(std::tan(20.6 * M_PI / 128)), 21}};
    for (const auto& c : cases) {
        ByteAngle a(99);
        a.set_from_tangent(c.t);
        EXPECT_EQ(a.get(), c.want) << c.t;
    }
}

TEST(ByteAngle, TurnTowards) {
    ByteAngle a(250);
    EXPECT_EQ(a.turn_towards(ByteAngle(10), 8), 0);
    EXPECT_EQ(a.get(), 2);  // through 0
    EXPECT_EQ(a.turn_towards(ByteAngle(10), 8), 1);
    EXPECT_EQ(a.get(), 10);

    struct Case {
        int from, to, step, after;
    } cases[] = {
        {10, 250, 8, 2},    // the other way through 0
        {100, 50, 10, 90},  // down
        {50, 100, 10, 60},  // up
        {200, 72, 4, 196},  // exactly 128 apart, the larger decreases
        {72, 200, 4, 76},   // and the smaller increases
    };
    for (const auto& c : cases) {
        ByteAngle b(uint8_t(c.from));
        EXPECT_EQ(b.turn_towards(ByteAngle(uint8_t(c.to)), c.step), 0);
        EXPECT_EQ(b.get(), c.after) << c.from << " to " << c.to;
    }
}

TEST(ByteAngle, DirectionsBetweenPoints) {
    struct Case {
        int x1, y1, x2, y2, dir8;
    } cases[] = {
        {0, 0, 10, 4, 2},  {0, 0, 10, 6, 3},   {0, 0, 0, 0, 0},    {0, 0, 0, 5, 4},   {0, 0, 4, 10, 4},
        {0, 0, 6, 10, 3},  {0, 0, 10, -4, 2},  {0, 0, 10, -6, 1},  {0, 0, 4, -10, 0}, {0, 0, -10, 4, 6},
        {0, 0, -10, 6, 5}, {0, 0, -10, -6, 7}, {0, 0, -4, -10, 0}, {5, 5, 4, 5, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dir8_from_points(c.x1, c.y1, c.x2, c.y2), c.dir8) << c.x2 << "," << c.y2;

    struct Case16 {
        int dx, dy, dir16;
    } cases16[] = {
        {0, 0, 8},    {0, -10, 0}, {3, -10, 8},  {-3, -10, 15}, {0, 10, 4},  {3, 10, 11},
        {-3, 10, 12}, {-10, 0, 6}, {-10, 3, 13}, {-10, -3, 14}, {10, 0, 2},  {10, 3, 10},
        {10, -3, 9},  {5, 5, 3},   {5, -5, 1},   {-5, 5, 5},    {-5, -5, 7},
    };
    for (const auto& c : cases16)
        EXPECT_EQ(dir16_from_points(0, 0, c.dx, c.dy), c.dir16) << c.dx << "," << c.dy;
}
