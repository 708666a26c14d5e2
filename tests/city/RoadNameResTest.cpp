#include "city/roads/RoadNameRes.h"

#include "core/memory/Err.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using writers::DbfWriter;

namespace {

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

class RoadNameResTest : public ::testing::Test {
  protected:
    void TearDown() override {
        names.deinit();
        err.set_exit_hook(nullptr);
    }
    // Loads the table from a file of these bytes.
    void load(const writers::Bytes& bytes) {
        folder.write("ROADNAME.DBF", bytes);
        path = folder.path("ROADNAME.DBF");
        names.source = path.c_str();
        names.init();
    }
    // The fatal message loading these bytes gives, empty when none.
    std::string refusal(const writers::Bytes& bytes) {
        err.set_exit_hook(throw_report);
        try {
            load(bytes);
        } catch (const FatalReport& r) {
            return r.text;
        }
        return "";
    }

    test_support::ScratchFolder folder;
    std::string path;
    RoadNameRes names;
};

TEST_F(RoadNameResTest, KeysAndNamesTrimmedSqueezedAndMapped) {
    DbfWriter w;
    w.field("KEY", 'C', 8).field("NAME", 'C', 64);
    const std::string full_name(64, 'n');
    w.row({"ABCDEFGH", full_name})
        .row({"OLD", "Old   Town    Lane  "})
        .row({"", "Nameless"})
        .row({"OLD", "Second Old"})
        .row({"CAFE", "Caf\x82 Row"});  // code page 850 e acute
    load(w.bytes());
    ASSERT_EQ(names.count(), 5);
    EXPECT_EQ(names.find("ABCDEFGH"), 1);
    EXPECT_STREQ(names.get(1)->key, "ABCDEFGH");
    EXPECT_EQ(std::string(names.get(1)->name), full_name);
    EXPECT_STREQ(names.get(2)->name, "Old Town Lane");
    EXPECT_EQ(names.find("OLD"), 2);  // the first of two equal keys
    EXPECT_EQ(names.find(""), 3);     // a blank key field matches the empty text
    EXPECT_EQ(names.find("old"), 0);  // exact, case kept
    EXPECT_EQ(names.find("ABCDEFG"), 0);
    EXPECT_STREQ(names.get(5)->name, "Caf\xE9 Row");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(names.get(n)->number, n);
}

TEST_F(RoadNameResTest, WiderFieldsKeepTheirBound) {
    DbfWriter w;
    w.field("KEY", 'C', 12).field("NAME", 'C', 80);
    w.row({"TWELVECHARSX", std::string(70, 'z')});
    load(w.bytes());
    EXPECT_STREQ(names.get(1)->key, "TWELVECH");
    EXPECT_EQ(std::strlen(names.get(1)->name), 64u);
}

TEST_F(RoadNameResTest, TablesWithoutTheirTwoTextFieldsAreRefusedNamingTheFile) {
    struct Case {
        const char* what;
        DbfWriter* table;
    };
    DbfWriter one, narrow_key, narrow_name, numeric;
    one.field("KEY", 'C', 8).row({"A"});
    narrow_key.field("KEY", 'C', 7).field("NAME", 'C', 64).row({"A", "B"});
    narrow_name.field("KEY", 'C', 8).field("NAME", 'C', 63).row({"A", "B"});
    numeric.field("KEY", 'N', 8).field("NAME", 'C', 64).row({"1", "B"});
    for (const Case& c : {Case{"one field", &one}, Case{"narrow key", &narrow_key},
                          Case{"narrow name", &narrow_name}, Case{"numeric key", &numeric}}) {
        SCOPED_TRACE(c.what);
        const std::string text = refusal(c.table->bytes());
        EXPECT_NE(text.find("ROADNAME.DBF"), std::string::npos) << text;
        EXPECT_FALSE(names.is_loaded());
    }
}

// The table as another program writes it, in code page 850.
TEST_F(RoadNameResTest, LoadsATableWrittenByPythonDbf) {
    const std::string script = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'key C(8); name C(64)', dbf_type='db3', codepage='cp850')
t.open(dbf.READ_WRITE)
t.append(('QUAI', "Quai de l'\u00e9cluse"))
t.append(('HARBOUR1', 'Harbour   Road'))
t.close()
)";
    std::ofstream(folder.path("write.py")) << script;
    path = folder.path("ROADNAME.DBF");
    const std::string command =
        "/usr/bin/python3 -W ignore " + folder.path("write.py") + " " + path + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "python3-dbf is needed (scripts/setup installs it)";
    names.source = path.c_str();
    names.init();
    ASSERT_EQ(names.count(), 2);
    EXPECT_EQ(names.find("QUAI"), 1);
    EXPECT_STREQ(names.get(1)->name,
                 "Quai de l'\xE9"
                 "cluse");
    EXPECT_EQ(names.find("HARBOUR1"), 2);
    EXPECT_STREQ(names.get(2)->name, "Harbour Road");
}

class RoadNameKitTest : public test_support::SampleDataTest {};

TEST_F(RoadNameKitTest, TheKitTableLoadsItsSixNames) {
    if (IsSkipped()) return;
    RoadNameRes names;
    names.init();
    ASSERT_EQ(names.count(), 6);
    EXPECT_EQ(names.find("HARBOUR1"), 2);
    EXPECT_STREQ(names.get(2)->name, "Harbour Road");
    EXPECT_EQ(std::strlen(names.get(names.find("ELM"))->name), 64u);
    EXPECT_STREQ(names.get(names.find("QUAI"))->name,
                 "Quai de l'\xE9"
                 "cluse");
    names.deinit();
}

}  // namespace
