#include "platform/system/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(MessageBox, HeadlessPrintsAndTakesTheDefault) {
    ::setenv("ZM_MSGBOX", "stderr", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(plat::message_box(plat::BoxKind::ask, "Zelmora", "Retry \xE9?"), 0);
    EXPECT_EQ(plat::message_box(plat::BoxKind::tell, "Zelmora", "Done"), 1);
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "[Zelmora] Retry \xC3\xA9?\n[Zelmora] Done\n");
    ::setenv("ZM_MSGBOX", "stderr:yes", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(plat::message_box(plat::BoxKind::ask, "Zelmora", "Again?"), 1);
    ::testing::internal::GetCapturedStderr();
    ::setenv("ZM_MSGBOX", "stderr", 1);
}

namespace {
int shower_answer = 0;
int shower_calls = 0;
int fake_shower(plat::BoxKind, const char*, const char*) {
    ++shower_calls;
    return shower_answer;
}
}  // namespace

// Without the window part's boxes a box goes to stderr; with them, their
// answer counts unless they could not show the box.
TEST(MessageBox, ShowerOrStderrWithoutTheVariable) {
    ::unsetenv("ZM_MSGBOX");
    struct Case {
        plat::BoxShower shower;
        int answer;  // what the shower answers
        int expected;
        bool printed;
    };
    const Case cases[] = {
        {nullptr, 0, 0, true},       // no window part: the default, No
        {fake_shower, 1, 1, false},  // Yes from the box
        {fake_shower, 0, 0, false},  // No from the box
        {fake_shower, -1, 0, true},  // the box could not be shown
    };
    for (const Case& c : cases) {
        plat::set_box_shower(c.shower);
        shower_answer = c.answer;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(plat::message_box(plat::BoxKind::ask, "Zelmora", "Go?"), c.expected) << c.answer;
        std::string out = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, c.printed ? "[Zelmora] Go?\n" : "") << c.answer;
    }
    shower_calls = 0;
    ::setenv("ZM_MSGBOX", "stderr", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(plat::message_box(plat::BoxKind::tell, "Zelmora", "Done"), 1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shower_calls, 0) << "ZM_MSGBOX=stderr never opens a box";
    plat::set_box_shower(nullptr);
}
