#include <gtest/gtest.h>

#include <string>

#include "setup/Setup.h"
#include "support/ScratchFolder.h"

using setup::Text;
using test_support::ScratchFolder;

namespace {

// Puts the built-in texts back for the other tests.
class SetupTextsTest : public ::testing::Test {
  protected:
    void TearDown() override { setup::load_texts(""); }
    ScratchFolder dir;
};

TEST_F(SetupTextsTest, TheTableReplacesEachTextItHoldsAndTheRestStayBuiltIn) {
    setup::load_texts("");
    const std::string built_in_missing = setup::graphics_missing_text();
    dir.write_text("ZMSetup.txt",
                   "[Other]\r\nCaption=Not this one\r\n[Texts]\r\nCaption=Zelmora Setup\r\n"
                   "NotInstalled=No game: see %1s, %2s and %1s\r\nStart=Play\r\n");
    setup::load_texts(dir.path("ZMSetup.txt"));
    EXPECT_EQ(setup::text(Text::caption), "Zelmora Setup");
    EXPECT_EQ(setup::text(Text::start), "Play");
    EXPECT_EQ(setup::text(Text::cancel), "Cancel");
    EXPECT_EQ(setup::graphics_missing_text(), built_in_missing);
    // Only the first "%1s" is the file; nothing else is read as a format.
    EXPECT_EQ(setup::not_installed_text("/x/registry.ini"), "No game: see /x/registry.ini, %2s and %1s");
}

TEST_F(SetupTextsTest, AMissingDamagedOrOverlongTableKeepsTheBuiltInTexts) {
    setup::load_texts("");
    const std::string caption = setup::text(Text::caption), start = setup::text(Text::start);
    EXPECT_EQ(caption, "Zelmora");
    EXPECT_NE(setup::not_installed_text("/keys/registry.ini").find("/keys/registry.ini"), std::string::npos);

    dir.write_text("long.txt", "[Texts]\nCaption=" + std::string(300, 'x') + "\nStart=\n");
    dir.write("junk.txt", test_support::Bytes(70 * 1024, 0xFF));
    for (const char* name : {"missing.txt", "long.txt", "junk.txt"}) {
        setup::load_texts(dir.path(name));
        EXPECT_EQ(setup::text(Text::caption), caption) << name;
        EXPECT_EQ(setup::text(Text::start), start) << name;  // an empty value too
    }
}

}  // namespace
