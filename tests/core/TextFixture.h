// Helpers of the text tests: files in a scratch folder, fatal reports as
// exceptions, and the code page put back to single-byte afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ScratchDir.h"
#include "core/CodePage.h"
#include "core/Err.h"

[[noreturn]] inline void throw_fatal_report(const char* text) { throw FatalReport{text}; }

// Mode 0 again: an unsupported code page keeps the given mode.
inline void reset_code_page() { set_code_page("none", 0, 0, ""); }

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

    ScratchDir scratch;
};
