// The launcher's installation of the best math library build, in a
// temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "launcher/Launcher.h"
#include "shell/MathFolder.h"

namespace {

struct Case {
    const char* what;
    const char* sse;  // fixture kinds under the candidate names; "" for absent
    const char* k3d;
    const char* x87;
    const char* linked;  // under "MVX_87.DLL"; "" for absent
    int result;
    const char* expect;  // what "MVX_87.DLL" holds afterwards
    const char* old;     // what "MVX_OLD.DLL" holds afterwards; "" for absent
};

const Case cases[] = {
    {"identical: nothing moves", "pass_a", "pass_b", "MVX_X87.DLL", "pass_a", 0, "pass_a", ""},
    {"missing: copied in", "pass_a", "pass_b", "MVX_X87.DLL", "", 0, "pass_a", ""},
    {"both SSE and 3DNow! pass: SSE", "pass_a", "pass_b", "MVX_X87.DLL", "MVX_X87.DLL", 0, "pass_a",
     "MVX_X87.DLL"},
    {"neither passes: x87", "fail", "none", "pass_b", "pass_a", 0, "pass_b", "pass_a"},
    {"same size, other bytes: replaced", "pass_b", "", "", "pass_a", 0, "pass_b", "pass_a"},
    {"no build passes: nothing changes", "fail", "none", "", "pass_a", 1, "pass_a", ""},
    {"real builds on this processor", "MVX_SSE.DLL", "MVX_K3D.DLL", "MVX_X87.DLL", "MVX_X87.DLL", 0,
     "MVX_SSE.DLL", "MVX_X87.DLL"},
};

TEST(InstallMathLibrary, ChoosesAndInstallsTheFirstBuildThatPasses) {
    ::setenv("ZM_MSGBOX", "stderr", 1);
    for (const auto& c : cases) {
        MathFolder dir;
        const std::pair<const char*, const char*> files[] = {
            {"MVX_SSE.DLL", c.sse}, {"MVX_K3D.DLL", c.k3d}, {"MVX_X87.DLL", c.x87}, {"MVX_87.DLL", c.linked}};
        for (auto [name, kind] : files)
            if (*kind) dir.put(name, kind);
        dir.put("MVX_OLD.DLL", "none");  // a leftover from an earlier run is always deleted
        ino_t before = dir.inode("MVX_87.DLL");

        EXPECT_EQ(install_best_math_library(dir.path), c.result) << c.what;
        EXPECT_TRUE(dir.holds("MVX_87.DLL", c.expect)) << c.what;
        if (*c.old) {
            EXPECT_TRUE(dir.holds("MVX_OLD.DLL", c.old)) << c.what;
        } else {
            EXPECT_FALSE(dir.has("MVX_OLD.DLL")) << c.what;
        }
        if (*c.linked && std::string(c.linked) == c.expect) {
            EXPECT_EQ(dir.inode("MVX_87.DLL"), before) << c.what;
        }
        EXPECT_FALSE(dir.has("MVX_NEW.DLL")) << c.what;
    }
}

TEST(InstallMathLibrary, AnOldCopyThatCannotBeDeletedFailsAndKeepsTheLinkedFile) {
    MathFolder dir;
    dir.put("MVX_SSE.DLL", "pass_b");
    dir.put("MVX_87.DLL", "pass_a");
    dir.put_undeletable("MVX_OLD.DLL");
    EXPECT_EQ(install_best_math_library(dir.path), 1);
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "pass_a"));
    EXPECT_FALSE(dir.has("MVX_NEW.DLL"));
}

TEST(InstallMathLibrary, AReadErrorAsksWithTheLauncherCaption) {
    ::setenv("ZM_MSGBOX", "stderr", 1);
    MathFolder dir;
    dir.put("MVX_SSE.DLL", "pass_a");
    std::filesystem::create_directory(dir.file("MVX_87.DLL"));  // opens, but cannot be read
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(install_best_math_library(dir.path), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[KQ] Error reading file " + dir.file("MVX_87.DLL") + ", Retry ?\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("MVX_87.DLL")));
}

}  // namespace
