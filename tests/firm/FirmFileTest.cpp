// The restaurant template reader: a whole template, each kind of line left
// out, texts that are no template, the listing of FIRM\ sorted without case
// with bad files left out and named, and reading template n of the list.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "firm/FirmFile.h"
#include "firm/FirmFileArray.h"
#include "support/ScratchFolder.h"

namespace {

// Codes of a made-up room and item table: KITCHEN 1, DINING 2; STOVE 5,
// CHAIR 6; anything else unknown.
int room_code(const char* code) {
    return std::strcmp(code, "KITCHEN") == 0 ? 1 : std::strcmp(code, "DINING") == 0 ? 2 : 0;
}
int item_code(const char* code) {
    return std::strcmp(code, "STOVE") == 0 ? 5 : std::strcmp(code, "CHAIR") == 0 ? 6 : 0;
}
const FirmFileCodes codes{room_code, item_code};

// What was read, one line each, codes as record numbers.
std::string lines_of(const FirmFile& f) {
    std::string out = "SIZE " + std::to_string(f.size_x) + " " + std::to_string(f.size_y) + " " +
                      std::to_string(f.storeys) + "\n";
    const auto numbers = [&out](const char* keyword, std::initializer_list<int> values) {
        out += keyword;
        for (int v : values) out += " " + std::to_string(v);
        out += "\n";
    };
    for (const FirmFileRoom& r : f.rooms) numbers("ROOM", {r.storey, r.room_type, r.x1, r.y1, r.x2, r.y2});
    for (const FirmFileItem& i : f.items) numbers("ITEM", {i.storey, i.item, i.facing, i.x, i.y});
    for (const FirmFileStart& s : f.starts) numbers("START", {s.unit_type, s.storey, s.x, s.y});
    return out;
}

bool parse(FirmFile& f, const std::string& text, int storeys = 2) {
    return f.parse(text.data(), text.size(), storeys, codes);
}

TEST(FirmFileParse, AWholeTemplateInBlanksAndCommasWithCommentsAndCrLf) {
    const std::string text =
        "FRM 1\r\n"
        "; a comment, then a blank line\r\n"
        "\r\n"
        "SIZE 3 2 2\r\n"
        "ROOM 1 KITCHEN 0 20 23 31\r\n"
        "  room,2 ,  DINING,0,0,41,31\r\n"
        "ITEM 1 STOVE 6 1 30\n"
        "ITEM\t2\tCHAIR\t0\t4\t4\n"
        "   ; an indented comment\n"
        "START 2 1 3 28\n"
        "START 9,1,5,28";  // no line end at the end
    FirmFile f;
    ASSERT_TRUE(parse(f, text));
    EXPECT_EQ(f.fault, nullptr);
    EXPECT_EQ(lines_of(f),
              "SIZE 3 2 2\n"
              "ROOM 1 1 0 20 23 31\nROOM 2 2 0 0 41 31\n"
              "ITEM 1 5 6 1 30\nITEM 2 6 0 4 4\n"
              "START 2 1 3 28\nSTART 9 1 5 28\n");
    EXPECT_EQ(f.skipped, 0);
}

// Each line after a good header, for a restaurant of two storeys: what it
// adds, or that it is left out and counted.
TEST(FirmFileParse, LinesThatAreLeftOutAndCounted) {
    const struct {
        std::string line;
        int rooms, items, starts;
    } cases[] = {
        {"ROOM 1 KITCHEN 0 0 5 5", 1, 0, 0},
        {"ROOM 1 CELLAR 0 0 5 5", 0, 0, 0},   // unknown room code
        {"ROOM 1 kitchen 0 0 5 5", 0, 0, 0},  // room codes are exact
        {"ITEM 1 OVEN 0 1 1", 0, 0, 0},       // unknown item code
        {"ROOM 3 KITCHEN 0 0 5 5", 0, 0, 0},  // a storey the restaurant lacks
        {"ITEM 0 STOVE 0 1 1", 0, 0, 0},      // storeys count from 1
        {"START 2 3 1 1", 0, 0, 0},           // storey 3 of 2
        {"START 2 2 1 1", 0, 0, 1},
        {"START 0 1 1 1", 0, 0, 0},  // unit types 1 to 13
        {"START 14 1 1 1", 0, 0, 0},
        {"START 13 1 1 1", 0, 0, 1},
        {"ITEM 1 STOVE 3 1 1", 0, 0, 0},  // facing 0, 2, 4 or 6
        {"ITEM 1 STOVE 8 1 1", 0, 0, 0},
        {"ITEM 1 STOVE 4 1 1", 0, 1, 0},
        {"ROOM 1 KITCHEN 0 -1 5 5", 0, 0, 0},  // no negative cell
        {"ROOM 1 KITCHEN 0 0 5 32768", 0, 0, 0},
        {"ROOM 1 KITCHEN 0 0 5 32767", 1, 0, 0},
        {"ROOM 1 KITCHEN 0 0 5 5x", 0, 0, 0},  // numbers read whole
        {"ROOM 1 KITCHEN 0 0 5 +5", 1, 0, 0},
        {"ROOM 1 KITCHEN 0 0 5", 0, 0, 0},      // a field short
        {"ROOM 1 KITCHEN 0 0 5 5 5", 0, 0, 0},  // a field over
        {"ROOM 1,,KITCHEN 0 0 5 5", 0, 0, 0},   // an empty field
        {"ROOM 1 KITCHEN 0 0 5 5,", 0, 0, 0},
        {"item 1 stove 0 1 1", 0, 0, 0},  // keywords without case, codes as the table has them
        {"item 1 STOVE 0 1 1", 0, 1, 0},
        {"SIZE 3 2 1", 0, 0, 0},           // a second SIZE
        {"TABLE 1 STOVE 0 1 1", 0, 0, 0},  // no such record
    };
    for (const auto& c : cases) {
        FirmFile f;
        ASSERT_TRUE(parse(f, "FRM 1\nSIZE 3 2 2\n" + c.line + "\n")) << c.line;
        EXPECT_EQ(int(f.rooms.size()), c.rooms) << c.line;
        EXPECT_EQ(int(f.items.size()), c.items) << c.line;
        EXPECT_EQ(int(f.starts.size()), c.starts) << c.line;
        EXPECT_EQ(f.skipped, c.rooms + c.items + c.starts == 0 ? 1 : 0) << c.line;
    }
    // The storey limit is the restaurant's, not the template's SIZE.
    FirmFile one;
    ASSERT_TRUE(parse(one, "FRM 1\nSIZE 3 2 2\nROOM 1 KITCHEN 0 0 5 5\nROOM 2 DINING 0 0 9 9\n", 1));
    EXPECT_EQ(one.rooms.size(), 1u);
    EXPECT_EQ(one.skipped, 1);
}

TEST(FirmFileParse, LinesOfAtMost260Characters) {
    const auto padded = [](std::string line, size_t length) {
        return line + std::string(length - line.size(), ' ');
    };
    const std::string at_limit = padded("ROOM 1 KITCHEN 0 0 5 5", 260);
    const std::string over = padded("ROOM 1 KITCHEN 0 0 5 5", 261);
    FirmFile f;
    ASSERT_TRUE(parse(f, "FRM 1\nSIZE 3 2 1\n" + at_limit + "\r\n" + over + "\r\n; " + std::string(300, 'x') +
                             "\nITEM 1 STOVE 0 1 1\n"));
    EXPECT_EQ(f.rooms.size(), 1u) << "260 characters and a CR LF are one good line";
    EXPECT_EQ(f.items.size(), 1u) << "reading goes on after a long line";
    EXPECT_EQ(f.skipped, 2) << "a long comment counts as well";
}

TEST(FirmFileParse, TextsThatAreNoTemplate) {
    const std::string magic = "its first line is not \"FRM 1\"";
    const std::string size = "its SIZE line is missing or bad";
    const struct {
        std::string text, fault;
    } cases[] = {
        {"", magic},
        {"FRM 2\nSIZE 3 2 1\n", magic},
        {"FRM\nSIZE 3 2 1\n", magic},
        {"FRM 1 2\nSIZE 3 2 1\n", magic},
        {"; comment\nFRM 1\nSIZE 3 2 1\n", magic},
        {"FRM 1" + std::string(300, ' ') + "\nSIZE 3 2 1\n", magic},
        {"FRM 1\n", size},
        {"FRM 1\nROOM 1 KITCHEN 0 0 5 5\nSIZE 3 2 1\n", size},
        {"FRM 1\nSIZE 3 2\n", size},
        {"FRM 1\nSIZE 0 2 1\n", size},
        {"FRM 1\nSIZE 3 10 1\n", size},
        {"FRM 1\nSIZE 3 2 0\n", size},
        {"FRM 1\nSIZE 3 two 1\n", size},
        {"FRM 1\n" + std::string(270, ';') + "\nSIZE 3 2 1\n", size},
    };
    for (const auto& c : cases) {
        FirmFile f;
        EXPECT_FALSE(parse(f, c.text + "ROOM 1 KITCHEN 0 0 5 5\n")) << c.text;
        ASSERT_NE(f.fault, nullptr) << c.text;
        EXPECT_EQ(f.fault, c.fault) << c.text;
        EXPECT_TRUE(f.rooms.empty()) << c.text;
        EXPECT_EQ(f.size_x, 0) << c.text;
        FirmFile header;
        EXPECT_FALSE(header.parse_header(c.text.data(), c.text.size())) << c.text;
    }
    FirmFile f;
    EXPECT_TRUE(parse(f, "frm,1\nsize,9,9,9\n")) << "keywords without case, commas between fields";
    EXPECT_EQ(f.size_x, 9);
}

class FirmFileFolder : public ::testing::Test {
  protected:
    void TearDown() override { firm_file_array.clear(); }
    // What the warnings said while the listing was made.
    std::string load_listing() {
        testing::internal::CaptureStderr();
        firm_file_array.load();
        return testing::internal::GetCapturedStderr();
    }
    std::string listing() const {
        std::string out;
        for (int n = 1; n <= firm_file_array.size(); ++n) {
            const FirmFileEntry* e = firm_file_array.get(n);
            out += std::string(out.empty() ? "" : " ") + e->path + ":" + std::to_string(e->footprint_x) +
                   "x" + std::to_string(e->footprint_y);
        }
        return out;
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(FirmFileFolder, ListsTheTemplatesSortedWithoutCaseAndLeavesOutBadOnesByName) {
    dir.write_text("FIRM/zeta.FRM", "FRM 1\nSIZE 4 4 1\n");
    dir.write_text("FIRM/Alpha.frm", "FRM 1\n; footprint\nSIZE 3 2 2\nROOM 1 CELLAR 0 0 5 5\n");
    dir.write_text("FIRM/beta.FRM", "FRM 1\nSIZE 2 3 1\n");
    dir.write_text("FIRM/OLD.FRM", "FRM 2\nSIZE 2 3 1\n");
    dir.write_text("FIRM/NOSIZE.FRM", "FRM 1\nROOM 1 KITCHEN 0 0 5 5\n");
    dir.write_text("FIRM/EMPTY.FRM", "");
    dir.write_text("FIRM/notes.txt", "FRM 1\nSIZE 1 1 1\n");
    dir.write_text("FIRM/FOLDER.FRM/inside.txt", "");
    const std::string said = load_listing();
    EXPECT_EQ(listing(), "FIRM\\Alpha.frm:3x2 FIRM\\beta.FRM:2x3 FIRM\\zeta.FRM:4x4")
        << "a line the floor cannot use does not keep a template out of the list";
    EXPECT_NE(said.find("FIRM\\OLD.FRM is left out: its first line is not \"FRM 1\""), std::string::npos)
        << said;
    EXPECT_NE(said.find("FIRM\\NOSIZE.FRM is left out: its SIZE line is missing or bad"), std::string::npos)
        << said;
    EXPECT_NE(said.find("FIRM\\EMPTY.FRM is left out"), std::string::npos) << said;
    EXPECT_EQ(said.find("FOLDER"), std::string::npos) << said;
    EXPECT_EQ(firm_file_array.find("BETA"), 2);
    // A second listing starts afresh.
    load_listing();
    EXPECT_EQ(firm_file_array.size(), 3);
}

TEST_F(FirmFileFolder, WithoutTheFolderTheListIsEmpty) {
    firm_file_array.add("FIRM\\STALE.FRM", 1, 1);
    EXPECT_EQ(load_listing(), "");
    EXPECT_EQ(firm_file_array.size(), 0);
}

TEST_F(FirmFileFolder, ReadsTemplateNOfTheListAndNamesItInOneWarning) {
    dir.write_text("FIRM/A.FRM",
                   "FRM 1\nSIZE 3 2 2\nROOM 1 KITCHEN 0 0 5 5\nROOM 2 KITCHEN 0 0 5 5\nITEM 1 X 0 1 1\n");
    dir.write_text("FIRM/B.FRM", "FRM 1\nSIZE 3 2 1\n");
    load_listing();
    ASSERT_EQ(firm_file_array.size(), 2);
    FirmFile f;
    ASSERT_TRUE(f.load(1, 1, codes));
    EXPECT_EQ(f.path, "FIRM\\A.FRM");
    EXPECT_EQ(f.rooms.size(), 1u);
    EXPECT_EQ(f.skipped, 2);
    testing::internal::CaptureStderr();
    f.report_skipped(3);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("FIRM\\A.FRM: 5 lines were left out"), std::string::npos) << said;

    FirmFile clean;
    ASSERT_TRUE(clean.load(2, 1, codes));
    testing::internal::CaptureStderr();
    clean.report_skipped();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing left out, nothing said";

    EXPECT_FALSE(f.load(0, 1, codes));
    EXPECT_FALSE(f.load(3, 1, codes));
    // Gone or changed since the listing: refused with a warning naming it.
    std::filesystem::remove(dir.path("FIRM/B.FRM"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(f.load(2, 1, codes));
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("FIRM\\B.FRM cannot be read"), std::string::npos) << said;
    dir.write_text("FIRM/A.FRM", "FRM 3\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(f.load(1, 1, codes));
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("FIRM\\A.FRM is not used: its first line is not \"FRM 1\""), std::string::npos)
        << said;
    EXPECT_TRUE(f.rooms.empty());
}

}  // namespace
