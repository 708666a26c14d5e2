#include "platform/system/CursorCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<bool> changes;
void record(bool visible) {
    changes.push_back(visible);
}

// The hook hears only the crossings of 0, and the count runs without it.
TEST(CursorCount, HookHearsTheVisibilityChanges) {
    plat::set_cursor_visibility_hook(nullptr);
    int count = plat::show_cursor(true);
    const int start = count - 1;
    while (count < 0) count = plat::show_cursor(true);  // visible
    plat::set_cursor_visibility_hook(&record);
    changes.clear();
    while (count >= 0) count = plat::show_cursor(false);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(plat::show_cursor(false), -2);
    EXPECT_EQ(plat::show_cursor(true), -1);
    EXPECT_EQ(plat::show_cursor(true), 0);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    plat::set_cursor_visibility_hook(nullptr);
    count = 0;
    while (count < start) count = plat::show_cursor(true);
    while (count > start) count = plat::show_cursor(false);
}

}  // namespace
