// The launcher program: what it starts and how it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "shell/MathFolder.h"
#include "support/Wait.h"

namespace {

class LauncherProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(LAUNCHER, dir.file("zelmora"));
        dir.put("MVX_SSE.DLL", "pass_a");
        dir.put("MVX_87.DLL", "pass_b");
        // Stand-ins for the game that record the arguments they were given.
        for (const char* name : {"ZM", "recorder"}) {
            std::ofstream script(dir.file(name));
            script << "#!/bin/sh\nprintf '%s\\n' \"$(basename \"$0\")\" \"$@\" > args.tmp && mv args.tmp "
                      "args.txt\n";
            script.close();
            std::filesystem::permissions(dir.file(name), std::filesystem::perms::owner_all);
        }
    }

    // Runs the launcher in its folder; returns its exit status.
    int run(const std::string& arguments) {
        std::filesystem::remove(dir.file("args.txt"));
        std::string command = "cd '" + dir.path + "' && ZM_MSGBOX=stderr ./zelmora " + arguments + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[512];
        output.clear();
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // What the started program recorded, waiting for it a little.
    std::string started() {
        test_support::wait_until([&] { return dir.has("args.txt"); });
        return dir.bytes("args.txt");
    }

    MathFolder dir;
    std::string output;
};

TEST_F(LauncherProgram, WithoutArgumentsInstallsAndStartsTheGame) {
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(started(), "ZM\n");
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "pass_a"));
    EXPECT_TRUE(dir.holds("MVX_OLD.DLL", "pass_b"));
}

TEST_F(LauncherProgram, StartsItsCommandLineUnchanged) {
    EXPECT_EQ(run("./recorder -window 'two words' ';' '$HOME'"), 0);
    EXPECT_EQ(started(), "recorder\n-window\ntwo words\n;\n$HOME\n");
    EXPECT_EQ(run("recorder again"), 0);  // a bare name is found beside the launcher
    EXPECT_EQ(started(), "recorder\nagain\n");
}

TEST_F(LauncherProgram, StartsTheGameEvenWhenNoBuildPasses) {
    dir.put("MVX_SSE.DLL", "fail");
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(started(), "ZM\n");
    EXPECT_TRUE(dir.holds("MVX_87.DLL", "pass_b"));
}

TEST_F(LauncherProgram, AnUnopenableLibraryIsFatal) {
    // The linked file is missing and cannot be copied in: the temporary
    // name beside it is taken by a folder.
    std::filesystem::remove(dir.file("MVX_87.DLL"));
    dir.put_undeletable("MVX_NEW.DLL");
    EXPECT_EQ(run(""), 254);
    EXPECT_EQ(output, "[KQ] Error opening file " + dir.file("MVX_87.DLL") + ".\n");
    EXPECT_FALSE(dir.has("args.txt"));
    EXPECT_FALSE(dir.has("MVX_87.DLL"));
}

}  // namespace
