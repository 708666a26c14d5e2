// The SCRIPT, CHECKLOCALIZE and TESTSCRIPT tool modes on small script folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgramEntry.h"
#include "support/SampleData.h"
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

// A script of the given statements.
std::string script(const std::string& statements) {
    return "\"s\" {\r\n" + statements + "}\r\n";
}

// The lines of a log after its first, sorted: the folder is listed unsorted.
std::vector<std::string> sorted_lines_after_first(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = text.find("\r\n");
    while (at != std::string::npos && at + 2 < text.size()) {
        const size_t end = text.find("\r\n", at + 2);
        lines.push_back(
            text.substr(at + 2, end == std::string::npos ? std::string::npos : end + 2 - (at + 2)));
        at = end;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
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
    write("SCRIPT/RPG/a.txt", script(dialog("Hello") + dialog("Bye") + dialog(long_a)));
    write("SCRIPT/RPG/b.txt", script(dialog("Bye") + dialog("hello") + dialog(long_b)));
    write("SCRIPT/RPG/c.txt", script("FUNC(\"wait\", 1)\r\n"));
    write("SCRIPT/RPG/d.txt", script("DIALOG(\"add_dialog\", 1, \"open\"\r\n"));
    write("SCRIPT/RPG/notes.doc", script(dialog("not a script")));
    EXPECT_EQ(run("script"), 0) << "any letter case";

    const std::string log = read("Extracted Script.log");
    EXPECT_EQ(log.rfind("4 txt file(s) in the directory.\r\n", 0), 0u) << log;
    EXPECT_NE(log.find("a.txt\t\t: Script Extracted Sucessfully.\r\n"), std::string::npos);
    EXPECT_NE(log.find("b.txt\t\t: Script Extracted Sucessfully.\r\n"), std::string::npos);
    EXPECT_NE(log.find("c.txt\t\t: No dialog text was found in this script.\r\n"), std::string::npos);
    EXPECT_NE(log.find("d.txt\t\t: Complie Script Error\r\n"), std::string::npos);

    const std::string out = read("SCRIPT/EXTRACTED/extracted_script.res");
    // The scanner keeps 400 characters of a quoted word, quotes included.
    const std::string cut = std::string(398, 'x');
    // Each text once, under the number of its first occurrence; the long
    // texts agree in the characters kept and count as one.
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
    write("SCRIPT/RPG/a.txt", script(dialog("Hello") + dialog("Bye")));
    write("SCRIPT/EXTRACTED/extracted_script.res", "001\r\nhello\r\nBonjour\r\n~\r\n");
    write("SCRIPT/RPG/z.txt", "DIALOG(\r\n");
    EXPECT_EQ(run("CheckLocalize"), 0);
    const std::string log = read("localized script.log");
    EXPECT_NE(log.find("a.txt\r\nBye\r\n~\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Hello"), std::string::npos) << "found without regard to case";
    EXPECT_NE(log.find("z.txt\r\nz.txt\t\t: Complie Script Error\r\n"), std::string::npos);
}

TEST_F(ToolModes, TestCompileWritesNoLog) {
    write("SCRIPT/RPG/a.txt", script(dialog("fine")));
    write("SCRIPT/RPG/b.txt", "FUNC(\"x\"");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run("TESTSCRIPT"), 0);
    const std::string boxes = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(boxes.find("File Name:\tb.txt"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("a.txt"), std::string::npos);
    EXPECT_FALSE(fs::exists("Extracted Script.log"));
    EXPECT_FALSE(fs::exists("localized script.log"));
}

// A zero byte marks a damaged script, included or walked: each tool names
// the file and compiles the text before it.
TEST_F(ToolModes, ScriptsWithZeroBytesAreNamedAsDamaged) {
    const std::string whole = script(dialog("kept"));
    write("SCRIPT/RPG/a.txt", std::string(40, '\0'));
    write("SCRIPT/RPG/b.txt", script("SCRIPT(\"c.inc\")\r\n" + dialog("outer")));
    write("SCRIPT/RPG/c.inc", std::string(12, '\0'));
    write("SCRIPT/RPG/d.txt", whole + std::string(1, '\0') + dialog("lost"));
    for (const char* word : {"SCRIPT", "TESTSCRIPT"}) {
        SCOPED_TRACE(word);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(run(word), 0);
        const std::string boxes = ::testing::internal::GetCapturedStderr();
        for (const std::string& damage :
             {std::string("SCRIPT\\RPG\\a.txt (a zero byte at offset 0)"),
              std::string("SCRIPT\\RPG\\c.inc (a zero byte at offset 0)"),
              "SCRIPT\\RPG\\d.txt (a zero byte at offset " + std::to_string(whole.size()) + ")"})
            EXPECT_NE(boxes.find("Damaged script file " + damage), std::string::npos) << damage << "\n"
                                                                                      << boxes;
    }
    EXPECT_EQ(read("SCRIPT/EXTRACTED/extracted_script.res"),
              "001\r\nkept\r\nkept\r\n~\r\n002\r\nouter\r\nouter\r\n~\r\n");
}

// The kit's scripts: the extraction reproduces the kit's extracted texts.
// Beside the tool, story and game scripts the folder holds the special
// customers' file, which is no script, and their dialogue scripts.
TEST_F(ToolModes, KitScriptsGiveTheExpectedFiles) {
    const char* sample = test_support::sample_data_folder();
    if (!sample || !fs::exists(fs::path(sample) / "SCRIPT"))
        GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
    fs::copy(fs::path(sample) / "SCRIPT", "SCRIPT", fs::copy_options::recursive);
    const std::string expected = read("SCRIPT/EXTRACTED/extracted_script.res");
    fs::remove("SCRIPT/EXTRACTED/extracted_script.res");
    const std::string broken = "\t\t: Complie Script Error\r\n";
    const std::string quiet = "\t\t: No dialog text was found in this script.\r\n";
    // SCENE2.TXT only starts the tutorial: it speaks no text.
    std::vector<std::string> files = {"Broken.txt", "Quiet.txt", "RandCust.txt", "SCENE2.TXT"};
    std::vector<std::string> extraction = {"Broken.txt" + broken, "Quiet.txt" + quiet, "RandCust.txt" + broken,
                                           "SCENE2.TXT" + quiet};
    for (const char* script : {"Welcome.txt", "Cinematic.txt", "SCENE1.TXT", "TELL_RECIPE_1.TXT",
                               "TELL_INGRED_1.TXT", "SELL_INGRED_1.TXT", "TELL_SUPPLIER_1.TXT",
                               "BUY_RECIPE_1.TXT", "CHEF_JOIN_1.TXT", "INCREASE_SKILL_1.TXT"}) {
        files.push_back(script);
        extraction.push_back(files.back() + "\t\t: Script Extracted Sucessfully.\r\n");
    }
    std::sort(extraction.begin(), extraction.end());

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run("SCRIPT"), 0);
    EXPECT_EQ(read("SCRIPT/EXTRACTED/extracted_script.res"), expected);
    const std::string extracted_log = read("Extracted Script.log");
    EXPECT_EQ(extracted_log.rfind(std::to_string(files.size()) + " txt file(s) in the directory.\r\n", 0), 0u)
        << extracted_log;
    EXPECT_EQ(sorted_lines_after_first(extracted_log), extraction);

    EXPECT_EQ(run("CHECKLOCALIZE"), 0);
    const std::string check_log = read("localized script.log");
    size_t listed = 0;
    for (const std::string& f : files) {
        EXPECT_NE(check_log.find(f + "\r\n"), std::string::npos) << f << check_log;
        listed += f.size() + 2;
    }
    for (const char* f : {"Broken.txt", "RandCust.txt"})
        EXPECT_NE(check_log.find(f + broken), std::string::npos) << f << check_log;
    EXPECT_EQ(check_log.size(), listed + ("Broken.txt" + broken + "RandCust.txt" + broken).size())
        << "every text is localised\n"
        << check_log;

    EXPECT_EQ(run("TESTSCRIPT"), 0);
    const std::string boxes = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(boxes.find("Expecting ) at the end of a function.\nLine number: 4\nError token string: }\n"
                         "Error token type: 5"),
              std::string::npos)
        << boxes;
    EXPECT_NE(boxes.find("File Name:\tBroken.txt\n"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find("File Name:\tRandCust.txt\n"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("File Name:\tWelcome.txt"), std::string::npos);
    EXPECT_EQ(boxes.find("_1.TXT"), std::string::npos) << "the dialogue scripts compile\n" << boxes;
    EXPECT_NE(boxes.find("Extraction Completed~!"), std::string::npos);
    EXPECT_NE(boxes.find("Checking Completed~!"), std::string::npos);
}

TEST_F(ToolModes, OtherWordsStartTheGame) {
    EXPECT_EQ(run("PLAY"), -1);
    char program[] = "ZM";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(run_tool_mode(1, argv), -1);
}

}  // namespace
