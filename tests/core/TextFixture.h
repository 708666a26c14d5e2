// Helpers of the text tests: files in a scratch folder, fatal reports as
// exceptions, and the code page put back to single-byte afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

#include "core/memory/Err.h"
#include "core/text/CodePage.h"
#include "support/ScratchFolder.h"

[[noreturn]] inline void throw_fatal_report(const char* text) {
    throw FatalReport{text};
}

// Mode 0 again: an unsupported code page keeps the given mode.
inline void reset_code_page() {
    set_code_page("none", 0, 0, "");
}

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override { err.set_exit_hook(throw_fatal_report); }
    void TearDown() override {
        err.set_exit_hook(nullptr);
        if (get_code_page_mode() != 0) reset_code_page();
    }
    std::string write_file(const char* name, const std::string& bytes) {
        std::string p = scratch.path(name);
        FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return p;
    }

    test_support::ScratchFolder scratch;
};

#include <unistd.h>

#include "core/text/TxtRes.h"
#include "writers/TxrWriter.h"

// The 25 tables written from the list into RESOURCE\ of a scratch folder and
// loaded from there in their order; freed and the folder left afterwards.
class TablesTest : public TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        old_dir = here;
        std::string resource = scratch.path("RESOURCE");
        mkdir(resource.c_str(), 0755);
        for (const TxtListTable& t : txt_list) {
            std::string name = std::string("RESOURCE/") + t.name + ".TXR";
            write_file(name.c_str(), make_txr_text(t.name, t.lines, t.count));
        }
        ASSERT_EQ(chdir(scratch.path("").c_str()), 0);
        for (const TxtTable& t : txt_tables) (t.table->*t.load)();
    }
    void TearDown() override {
        for (const TxtTable& t : txt_tables) t.table->deinit();
        EXPECT_EQ(chdir(old_dir.c_str()), 0);
        TextTest::TearDown();
    }

    std::string old_dir;
};
