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
