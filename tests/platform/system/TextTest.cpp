#include "platform/system/Text.h"

#include <gtest/gtest.h>

TEST(Cp1252, ConvertsToUtf8) {
    EXPECT_EQ(plat::cp1252_to_utf8("abc"), "abc");
    EXPECT_EQ(plat::cp1252_to_utf8("\xE9"), "\xC3\xA9");      // e acute
    EXPECT_EQ(plat::cp1252_to_utf8("\x80"), "\xE2\x82\xAC");  // euro sign
    EXPECT_EQ(plat::cp1252_to_utf8("\x81"), "\xEF\xBF\xBD");  // unassigned
}
