#include <gtest/gtest.h>

#include "engine/device/ColorHelpers.h"

TEST(ColorHelpers, ByteArithmeticWraps) {
    EXPECT_EQ(color_add(color_value(200, 100, 0, 255), color_value(100, 100, 0, 255)),
              color_value(44, 200, 0, 254));
    EXPECT_EQ(color_subtract(color_value(10, 0, 5, 255), color_value(20, 1, 5, 0)),
              color_value(246, 255, 0, 255));
    EXPECT_EQ(color_multiply(3, color_value(100, 1, 0, 86)), color_value(44, 3, 0, 2));
    EXPECT_EQ(color_multiply(color_value(100, 1, 0, 86), 3), color_value(44, 3, 0, 2));
    EXPECT_EQ(color_scale(0.5f, color_value(255, 3, 1, 255)), color_value(127, 1, 0, 127));
    EXPECT_EQ(color_scale(color_value(255, 3, 1, 255), 0.5f), color_value(127, 1, 0, 127));
    EXPECT_EQ(color_scale(-1.0f, color_value(1, 0, 0, 0)), color_value(255, 0, 0, 0));
    EXPECT_EQ(color_scale(1e30f, color_value(1, 0, 0, 0)), color_value(0, 0, 0, 0));
}

TEST(ColorHelpers, DeviceColourConversions) {
    uint32_t c = color_value(1, 2, 3, 4);
    EXPECT_EQ(color_to_argb(c), 0x04010203u);
    EXPECT_EQ(color_set_argb(0x04010203u), c);
    EXPECT_EQ(color_swap_rb(c), color_value(3, 2, 1, 4));
    EXPECT_EQ(color_from_d3dcolor(color_swap_rb(c)), c);
    const uint8_t rgb[3] = {9, 8, 7};
    EXPECT_EQ(color_set_rgb(rgb), color_value(9, 8, 7, 255));
    EXPECT_EQ(color_set_bgr(rgb), color_value(7, 8, 9, 255));
}

TEST(ColorHelpers, FloatConversions) {
    // The bytes 255, 0, 0, 255: opaque blue as a device colour, red as a program colour.
    const uint32_t bytes = color_value(255, 0, 0, 255);
    FloatColor d = d3dcolor_to_float(bytes);
    EXPECT_EQ(d.r, 0.0f);
    EXPECT_EQ(d.b, 255 * 0.003921569f);
    EXPECT_EQ(d.a, 255 * 0.003921569f);
    FloatColor p = color_to_float(bytes);
    EXPECT_EQ(p.r, 255 * 0.003921569f);
    EXPECT_EQ(p.b, 0.0f);
    FloatColor s = color_to_float_scaled(bytes, 2.0f);
    EXPECT_FLOAT_EQ(s.r, 2.0f);  // not clamped
    EXPECT_FLOAT_EQ(s.a, 1.0f);
    FloatColor ds = d3dcolor_to_float_scaled(bytes, 0.5f);
    EXPECT_FLOAT_EQ(ds.b, 0.5f);
    EXPECT_FLOAT_EQ(ds.a, 1.0f);
}

TEST(ColorHelpers, ColourRecordForms) {
    Color c = Color().set(1, 2, 3, 4);
    EXPECT_EQ(color_to_argb(c), 0x04010203u);
    EXPECT_EQ(color_from_argb(0x04010203u).get_value(), c.get_value());
    Color sum = color_add(Color().set(200, 100, 0, 255), Color().set(100, 100, 0, 255));
    EXPECT_EQ(sum.red, 44);
    EXPECT_EQ(sum.alpha, 254);
    EXPECT_EQ(color_from_device(0xFF0000FFu).blue, 255);  // opaque blue as a device colour
    EXPECT_FLOAT_EQ(color_to_float_scaled(Color().set(255, 0, 0, 255), 2.0f).r, 2.0f);
}
