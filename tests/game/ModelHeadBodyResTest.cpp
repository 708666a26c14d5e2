#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CharacterTables.h"

namespace {

using writers::HeadBodyEntry;
using writers::make_head_body_file;

class ModelHeadBodyResTest : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        write_set({{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)}});
        unit_res.init();
    }
    void load(const writers::Bytes& file) {
        folder->write("USERDATA/HEADBODY/HEADBODY.RES", file);
        model_head_body_res.init();
    }
};

TEST_F(ModelHeadBodyResTest, ReadsEveryFieldOfARecord) {
    load(make_head_body_file({{std::string(20, 'B'), "HEAD1", "waiter", 'F', std::string(31, 'n'), 0, 7},
                              {"BODY2", "HEAD2", "NOKIND", 'M', "", 1, 0}}));
    ASSERT_TRUE(model_head_body_res.is_loaded());
    ASSERT_EQ(model_head_body_res.count(), 2);
    const HeadBodyRecord& a = *model_head_body_res.get_record(1);
    EXPECT_EQ(a.number, 1);
    EXPECT_EQ(std::string(a.body_name), std::string(20, 'B')) << "20 characters kept and terminated";
    EXPECT_STREQ(a.head_name, "HEAD1");
    EXPECT_EQ(a.unit_type, 7) << "unit codes ignore case";
    EXPECT_EQ(a.gender, 'F');
    EXPECT_EQ(std::string(a.display_name), std::string(31, 'n'));
    EXPECT_EQ(a.scenario_use, 0);
    EXPECT_EQ(a.free_play_use, 7);
    EXPECT_EQ(a.body_number, 0);
    const HeadBodyRecord& b = *model_head_body_res.get_record(2);
    EXPECT_EQ(b.unit_type, 0) << "an unknown unit code";
    EXPECT_STREQ(b.display_name, "");
}

TEST_F(ModelHeadBodyResTest, ADamagedFileGivesNoRecords) {
    const std::vector<HeadBodyEntry> one = {{"BODY", "HEAD", "CHEF", 'M', "Jules"}};
    struct Case {
        const char* what;
        writers::Bytes file;
    };
    const Case cases[] = {
        {"wrong magic", make_head_body_file(one, -1, "MHBX")},
        {"version 2", make_head_body_file(one, -1, "MHBR", 2)},
        {"version 0", make_head_body_file(one, -1, "MHBR", 0)},
        {"count past the end", make_head_body_file(one, 2)},
        {"negative count", make_head_body_file(one, 0xFFFF)},
        {"header only", writers::Bytes{'M', 'H', 'B', 'R', 1, 0}},
        {"empty file", writers::Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.file);
        EXPECT_TRUE(model_head_body_res.is_loaded());
        EXPECT_EQ(model_head_body_res.count(), 0);
    }
    load(make_head_body_file(one));
    EXPECT_EQ(model_head_body_res.count(), 1) << "the same record in a sound file";
}

TEST_F(ModelHeadBodyResTest, NamesThatAreNoPlainFileNamesAreRefused) {
    load(make_head_body_file({
        {"GOOD1", "HEAD", "CHEF"},
        {"..\\..\\SECRET", "HEAD", "CHEF"},
        {"BODY", "SUB/HEAD", "CHEF"},
        {"C:BODY", "HEAD", "CHEF"},
        {"BODY", "A\\HEAD", "CHEF"},
        {"", "HEAD", "CHEF"},
        {"BODY", "", "CHEF"},
        {"GOOD2", "HEAD.V2", "CHEF"},
    }));
    ASSERT_EQ(model_head_body_res.count(), 2);
    EXPECT_STREQ(model_head_body_res.get_record(1)->body_name, "GOOD1");
    EXPECT_STREQ(model_head_body_res.get_record(2)->body_name, "GOOD2");
    EXPECT_EQ(model_head_body_res.get_record(2)->number, 2);
}

TEST_F(ModelHeadBodyResTest, WithoutTheFileTheTableIsEmpty) {
    model_head_body_res.init();
    EXPECT_FALSE(ModelHeadBodyRes::has_file());
    EXPECT_EQ(model_head_body_res.count(), 0);
    std::filesystem::create_directories("USERDATA/HEADBODY/HEADBODY.RES");
    EXPECT_FALSE(ModelHeadBodyRes::has_file()) << "a folder of that name is no file";
}

}  // namespace
