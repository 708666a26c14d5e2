// The SCRIPT, CHECKLOCALIZE and TESTSCRIPT tool modes on small script folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ProgramEntry.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string dialog(const std::string& text) {
    return "DIALOG(\"add_dialog\", 1, \"" + text + "\")\r\n";
}

class ToolModes : public ::testing::Test {
  protected:
    int run(const char* word) {
        char program[] = "ZM";
        std::string w = word;
        char extra[] = "ignored";
        char* argv[] = {program, w.data(), extra, nullptr};
        return run_tool_mode(3, argv);
    }
    test_support::ScratchFolder scratch{test_support::ScratchFolder::entered};
    const fs::path folder = scratch.root();
};

TEST_F(ToolModes, WithoutTheScriptFolderEveryToolEndsSilently) {
    for (const char* w : {"SCRIPT", "CHECKLOCALIZE", "TESTSCRIPT"}) EXPECT_EQ(run(w), 0) << w;
    EXPECT_FALSE(fs::exists("Extracted Script.log"));
    EXPECT_FALSE(fs::exists("SCRIPT"));
}

TEST_F(ToolModes, ExtractionKeepsEachTextOnceNumberedWithoutGaps) {
    const std::string long_a = std::string(400, 'x') + "A";
    const std::string long_b = std::string(400, 'x') + "B";
    write("SCRIPT/RPG/a.txt", dialog("Hello") + dialog("Bye") + dialog(long_a));
    write("SCRIPT/RPG/b.txt", dialog("Bye") + dialog("hello") + dialog(long_b));
    write("SCRIPT/RPG/c.txt", "FUNC(\"wait\", 1)\r\n");
    write("SCRIPT/RPG/d.txt", "DIALOG(\"add_dialog\", 1, \"open\"\r\n");
    write("SCRIPT/RPG/notes.doc", dialog("not a script"));
    EXPECT_EQ(run("script"), 0) << "any letter case";

    const std::string log = read("Extracted Script.log");
    EXPECT_EQ(log.rfind("4 txt file(s) in the directory.\r\n", 0), 0u) << log;
    EXPECT_NE(log.find("a.txt\t\t: Script Extracted Sucessfully.\r\n"), std::string::npos);
    EXPECT_NE(log.find("b.txt\t\t: Script Extracted Sucessfully.\r\n"), std::string::npos);
    EXPECT_NE(log.find("c.txt\t\t: No dialog text was found in this script.\r\n"), std::string::npos);
    EXPECT_NE(log.find("d.txt\t\t: Complie Script Error\r\n"), std::string::npos);

    const std::string out = read("SCRIPT/EXTRACTED/extracted_script.res");
    const std::string cut = std::string(400, 'x');
    // Each text once, under the number of its first occurrence; the long
    // texts agree in their first 400 characters and count as one.
    size_t entries = 0;
    for (size_t at = out.find("~\r\n"); at != std::string::npos; at = out.find("~\r\n", at + 1)) ++entries;
    EXPECT_EQ(entries, 4u) << out;
    for (const char* n : {"001\r\n", "002\r\n", "003\r\n", "004\r\n"})
        EXPECT_NE(out.find(n), std::string::npos) << n;
    EXPECT_EQ(out.find("005"), std::string::npos);
    EXPECT_NE(out.find("\r\n" + cut + "\r\n" + cut + "\r\n~\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\nhello\r\nhello\r\n~\r\n"), std::string::npos) << "texts are compared with case";
    EXPECT_NE(out.find("\r\nHello\r\nHello\r\n~\r\n"), std::string::npos);
    EXPECT_EQ(out.find("not a script"), std::string::npos);
    EXPECT_FALSE(fs::exists("SCRIPT/EXTRACTED/temp.res"));
}

TEST_F(ToolModes, LocalisationCheckListsTheMissingTexts) {
    write("SCRIPT/RPG/a.txt", dialog("Hello") + dialog("Bye"));
    write("SCRIPT/EXTRACTED/extracted_script.res", "001\r\nhello\r\nBonjour\r\n~\r\n");
    write("SCRIPT/RPG/z.txt", "DIALOG(\r\n");
    EXPECT_EQ(run("CheckLocalize"), 0);
    const std::string log = read("localized script.log");
    EXPECT_NE(log.find("a.txt\r\nBye\r\n~\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Hello"), std::string::npos) << "found without regard to case";
    EXPECT_NE(log.find("z.txt\r\nz.txt\t\t: Complie Script Error\r\n"), std::string::npos);
}

TEST_F(ToolModes, TestCompileWritesNoLog) {
    write("SCRIPT/RPG/a.txt", dialog("fine"));
    write("SCRIPT/RPG/b.txt", "FUNC(\"x\"");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run("TESTSCRIPT"), 0);
    const std::string boxes = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(boxes.find("File Name:\tb.txt"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("a.txt"), std::string::npos);
    EXPECT_FALSE(fs::exists("Extracted Script.log"));
    EXPECT_FALSE(fs::exists("localized script.log"));
}

TEST_F(ToolModes, OtherWordsStartTheGame) {
    EXPECT_EQ(run("PLAY"), -1);
    char program[] = "ZM";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(run_tool_mode(1, argv), -1);
}

}  // namespace
