// The kit's help file holds an entry with a title for every help key the
// staff screen gives its controls, rows and areas.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/Path.h"
#include "support/SampleData.h"
#include "ui/Help.h"

namespace {

TEST(StaffScreenHelp, TheKitsHelpFileHoldsEveryKeyOfTheScreen) {
    const char* sample = test_support::sample_data_folder();
    if (!sample || !std::filesystem::exists(sample)) GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(sample);
    plat::forget_path_cache();
    Help h;
    h.load("HELP.RES");
    for (const char* key :
         {"BackChef", "NextChef", "BackRest", "NextRest", "Switch",   "SwiDis",   "ChefPane", "ChefPDis",
          "WSPane",   "WSPDis",   "HireBut",  "HireDis",  "FireBut",  "FireDisN", "FireDisH", "FireDisL",
          "RaiseBut", "RaisDisN", "RaisDisH", "RaisDisL", "TranBut",  "TranDisN", "TranDisH", "TranDisL",
          "RaiseSal", "LowerSal", "Skill",    "Invent",   "Status",   "CloseCh",  "AllSkill", "MenuSkil",
          "AssnAuto", "AssnFirs", "AssnSeco", "TAssAuto", "TAssWash", "TAssDumb", "ChInPoFo", "ChInPoFN",
          "Repu",     "Skills",   "Morale",   "CHlName",  "CHlSkill", "CHlWage",  "TrashInv", "InvName",
          "InvQuan",  "InvQual",  "ChStSk",   "ChStRr",   "ChStOrr",  "ChStCt",   "okD",      "cancelD"}) {
        const HelpEntry* e = h.find(key);
        EXPECT_NE(e, nullptr) << key;
        if (e) {
            EXPECT_NE(e->title[0], 0) << key;
        }
    }
    std::filesystem::current_path(previous);
    plat::forget_path_cache();
}

}  // namespace
