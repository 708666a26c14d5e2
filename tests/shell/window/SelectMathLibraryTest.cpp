// The game's start-up selection of the math library build, in a temporary
// program folder.
#include "shell/window/SelectMathLibrary.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "shell/MathFolder.h"

namespace {

const char* const restart_box =
    "[Zelmora] Module optimized for CPU has been selected. Please restart Zelmora\n";

class Selection : public ::testing::Test {
  protected:
    void SetUp() override { ::setenv("ZM_MSGBOX", "stderr", 1); }

    // The selection as the game runs it with "MVX_87.DLL" loaded from the
    // folder; returns the result and keeps the boxes shown.
    int run(bool loaded = true) {
        ::testing::internal::CaptureStderr();
        int result = select_math_library({loaded ? dir.file("MVX_87.DLL") : "", dir.path});
        boxes = ::testing::internal::GetCapturedStderr();
        return result;
    }
    // A fresh installation: the x87 build linked, the three builds beside it.
    void install() {
        dir.put("MVX_87.DLL", "MVX_X87.DLL");
        for (const char* b : {"MVX_SSE.DLL", "MVX_K3D.DLL", "MVX_X87.DLL"}) dir.put(b, b);
    }

    MathFolder dir;
    std::string boxes;
};

TEST_F(Selection, FirstStartReplacesAndAsksForARestartThenRunsSilently) {
    install();
    dir.put("MVX_OLD.DLL", "fail");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(boxes, restart_box);
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "MVX_SSE.DLL"));
    EXPECT_TRUE(dir.holds("MVX_OLD.DLL", "MVX_X87.DLL"));
    EXPECT_FALSE(dir.has("MVX_NEW.DLL"));

    EXPECT_EQ(run(), 0);
    EXPECT_EQ(boxes, "");
    EXPECT_FALSE(dir.has("MVX_OLD.DLL"));
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "MVX_SSE.DLL"));
}

TEST_F(Selection, TheRightBuildInPlaceChangesNothing) {
    struct Case {
        const char* sse;  // what lies under the candidate names
        const char* k3d;
        const char* x87;
        const char* linked;
    };
    const Case cases[] = {
        {"MVX_SSE.DLL", "MVX_K3D.DLL", "MVX_X87.DLL", "MVX_SSE.DLL"},  // SSE passes and is linked
        {"fail", "none", "MVX_X87.DLL", "MVX_X87.DLL"},                // only the x87 build passes
        {"fail", "pass_a", "pass_b", "pass_a"},                        // the first that passes counts
    };
    for (const auto& c : cases) {
        MathFolder folder;
        std::swap(folder.path, dir.path);
        dir.put("MVX_SSE.DLL", c.sse);
        dir.put("MVX_K3D.DLL", c.k3d);
        dir.put("MVX_X87.DLL", c.x87);
        dir.put("MVX_87.DLL", c.linked);
        dir.put("MVX_OLD.DLL", "none");
        ino_t before = dir.inode("MVX_87.DLL");
        EXPECT_EQ(run(), 0) << c.linked;
        EXPECT_EQ(boxes, "");
        EXPECT_EQ(dir.inode("MVX_87.DLL"), before);
        EXPECT_FALSE(dir.has("MVX_OLD.DLL"));
        std::swap(folder.path, dir.path);
    }
}

TEST_F(Selection, NoBuildPassesTheLinkedOneDecides) {
    dir.put("MVX_SSE.DLL", "fail");
    dir.put("MVX_K3D.DLL", "none");  // MVX_X87.DLL missing
    dir.put("MVX_87.DLL", "pass_a");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(boxes, "");
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "pass_a"));

    dir.put("MVX_87.DLL", "fail");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(boxes, "[Zelmora] Mvx_87 invalid\n");
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "fail"));
}

TEST_F(Selection, AnOldCopyThatCannotBeDeletedLeavesTheLinkedFileAsItWas) {
    install();
    dir.put_undeletable("MVX_OLD.DLL");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(boxes, "[Zelmora] Please copy MVX_SSE.DLL to MVX_87.DLL and restart Zelmora\n");
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "MVX_X87.DLL"));
    EXPECT_FALSE(dir.has("MVX_NEW.DLL"));
}

TEST_F(Selection, NotLoadedGoesOnWithTheFileInTheProgramFolder) {
    install();
    EXPECT_EQ(run(false), 1);
    EXPECT_EQ(boxes, std::string("[Zelmora] Mvx_87 not loaded\n") + restart_box);
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "MVX_SSE.DLL"));
}

TEST_F(Selection, NamesMatchWithoutRegardToCase) {
    dir.put("mvx_87.dll", "pass_a");
    dir.put("Mvx_Sse.Dll", "pass_b");
    dir.put("mvx_old.dll", "fail");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(select_math_library({dir.file("mvx_87.dll"), dir.path}), 1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(dir.holds("mvx_87.dll", "pass_b"));
    EXPECT_FALSE(dir.has("MVX_87.DLL"));
    // The leftover was found and deleted; the old file is kept as usual.
    EXPECT_FALSE(dir.has("mvx_old.dll"));
    EXPECT_TRUE(dir.holds("MVX_OLD.DLL", "pass_a"));
}

TEST_F(Selection, SameSizeOtherBytesIsReplacedAndAMissingFileIsCopied) {
    dir.put("MVX_SSE.DLL", "pass_b");
    dir.put("MVX_87.DLL", "pass_a");
    ASSERT_EQ(dir.bytes("MVX_87.DLL").size(), dir.bytes("MVX_SSE.DLL").size());
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "pass_b"));

    std::filesystem::remove(dir.file("MVX_87.DLL"));
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "pass_b"));
}

TEST_F(Selection, ALibraryFileThatCannotBeOpenedIsFatal) {
    // Missing, and the copy cannot be made: the temporary name is a folder.
    dir.put("MVX_SSE.DLL", "pass_a");
    dir.put_undeletable("MVX_NEW.DLL");
    EXPECT_EXIT(select_math_library({dir.file("MVX_87.DLL"), dir.path}), ::testing::ExitedWithCode(254),
                "\\[Zelmora\\] Error opening file .*/MVX_87.DLL\\.");
}

// The whole start as a program linking the library through $ORIGIN.
TEST_F(Selection, AProgramLinkingTheLibraryRestartsOnceThenStarts) {
    install();
    std::filesystem::copy_file(MATH_PROBE, dir.file("probe"));
    std::string command = "cd '" + dir.path + "' && ZM_MSGBOX=stderr ./probe 2>&1";
    auto run_probe = [&](std::string& out) {
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[256];
        out.clear();
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        return WEXITSTATUS(::pclose(pipe));
    };
    std::string out;
    EXPECT_EQ(run_probe(out), 0);
    EXPECT_EQ(out, restart_box);
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "MVX_SSE.DLL"));  // the file beside the program
    EXPECT_EQ(run_probe(out), 3);
    EXPECT_EQ(out, "started, check 1\n");
    EXPECT_FALSE(dir.has("MVX_OLD.DLL"));
}

}  // namespace
