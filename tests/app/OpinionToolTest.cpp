// "ZM OPINION in out": its exit codes and message boxes (on stderr), and the
// kit's opinion text compiled into the kit's resource.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramEntry.h"
#include "core/memory/File.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "unit/opinions/OpinionRes.h"

namespace {

namespace fs = std::filesystem;

// A whole file (host path) as text.
std::string read(const fs::path& p) {
    const std::vector<uint8_t> bytes = File::read_whole(p.string().c_str());
    return {bytes.begin(), bytes.end()};
}

// "ZM OPINION ..." through the program's tool dispatch, its boxes on stderr.
int run_tool(std::vector<std::string> args, std::string& boxes) {
    args.insert(args.begin(), {"ZM", "OPINION"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStderr();
    const int code = run_tool_mode(int(args.size()), argv.data());
    boxes = ::testing::internal::GetCapturedStderr();
    return code;
}

TEST(OpinionTool, ExitCodesAndTexts) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write_text("good.txt", "3|*|ORDER_WAIT|>10|Slow.\r\n");
    dir.write_text("bad.txt", "3|*|ORDER_WAIT|>10|Slow.\r\n// fine\r\n3|*|NOISE|>10|x\r\n");
    dir.write_text("old.res", "old");
    const struct {
        std::vector<std::string> args;
        int code;
        const char* box;
    } cases[] = {
        {{}, 1, "Error: Illegal number of arguments: 0\r\nexpecting 2 arguments only."},
        {{"good.txt"}, 1, "Error: Illegal number of arguments: 1\r\nexpecting 2 arguments only."},
        {{"good.txt", "old.res", "x"},
         1,
         "Error: Illegal number of arguments: 3\r\nexpecting 2 arguments only."},
        {{"missing.txt", "old.res"}, 1, "Error: File not found: missing.txt\r\n"},
        {{"bad.txt", "old.res"}, 1, "Error: line 3: unknown subject NOISE\r\n"},
    };
    for (const auto& c : cases) {
        std::string boxes;
        EXPECT_EQ(run_tool(c.args, boxes), c.code) << c.box;
        EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
        EXPECT_EQ(read("old.res"), "old") << c.box << ": nothing written";
    }
    std::string boxes;
    EXPECT_EQ(run_tool({"good.txt", "old.res"}, boxes), 0);
    EXPECT_EQ(boxes, "");
    const std::string out = read("old.res");
    std::vector<OpinionDef> list;
    ASSERT_TRUE(OpinionRes::decode(reinterpret_cast<const uint8_t*>(out.data()), out.size(), list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, "Slow.");
    EXPECT_FALSE(fs::exists("old.res.TMP"));
}

// The kit's opinion text compiled by the tool gives the kit's resource.
TEST(OpinionTool, TheKitTextGivesTheKitResource) {
    const char* sample = test_support::sample_data_folder();
    if (!sample || !fs::exists(fs::path(sample) / "RESOURCE" / "OPINION.RES"))
        GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    const fs::path res = fs::path(sample) / "RESOURCE";
    std::string boxes;
    ASSERT_EQ(run_tool({(res / "OPINION.TXT").string(), "OPINION.RES"}, boxes), 0) << boxes;
    const std::string made = read("OPINION.RES"), kit = read(res / "OPINION.RES");
    EXPECT_EQ(made, kit);
    std::vector<OpinionDef> list;
    ASSERT_TRUE(OpinionRes::decode(reinterpret_cast<const uint8_t*>(kit.data()), kit.size(), list));
    std::vector<int> subjects;
    for (const OpinionDef& d : list) subjects.push_back(d.subject);
    EXPECT_EQ(subjects, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "one definition per subject";
}

}  // namespace
