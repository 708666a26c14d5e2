#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "core/memory/Err.h"

namespace {

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

// Runs a fatal report with an exit hook that throws, and returns its text.
template <typename F>
std::string fatal_text(F report) {
    err.set_exit_hook(throw_report);
    std::string text;
    try {
        report();
    } catch (const FatalReport& r) {
        text = r.text;
    }
    err.set_exit_hook(nullptr);
    return text;
}

int count_boxes(const std::string& output) {
    int n = 0;
    for (size_t at = output.find("[Zelmora]"); at != std::string::npos; at = output.find("[Zelmora]", at + 1))
        ++n;
    return n;
}

TEST(Err, FatalTexts) {
    EXPECT_EQ(fatal_text([] { err.run("Error opening file %s.", "A.DAT"); }), "Error opening file A.DAT.");
    EXPECT_EQ(fatal_text([] { err.run_at("bad glyph", "Font.cpp", 12); }),
              "Error : bad glyph\nFile : Font.cpp\nLine : 12\n");
    EXPECT_EQ(fatal_text([] { err.run_at(nullptr, "Font.cpp", 12); }),
              "Error on File : Font.cpp\nLine : 12\n");
    EXPECT_EQ(fatal_text([] { err.mem(); }), "Insufficient Memory, execution interrupt.");
}

TEST(Err, LongTextIsCutAt499Characters) {
    std::string long_text(800, 'x');
    std::string shown = fatal_text([&] { err.run("%s", long_text.c_str()); });
    EXPECT_EQ(shown.size(), 499u);
}

int before_calls = 0;
int after_calls = 0;
int extra_calls = 0;

TEST(Err, HooksRunAroundEveryBox) {
    before_calls = after_calls = extra_calls = 0;
    err.set_box_hooks([] { ++before_calls; }, [] { ++after_calls; });
    err.set_extra_handler([] { ++extra_calls; });
    ::testing::internal::CaptureStderr();
    err.msg("first %d", 1);
    err.msg("second %d", 2);
    fatal_text([] { err.run("fatal"); });
    std::string output = ::testing::internal::GetCapturedStderr();
    err.set_box_hooks(nullptr, nullptr);
    err.set_extra_handler(nullptr);

    EXPECT_NE(output.find("[Zelmora] first 1"), std::string::npos);
    EXPECT_NE(output.find("[Zelmora] second 2"), std::string::npos);
    EXPECT_EQ(before_calls, 3);
    EXPECT_EQ(after_calls, 3);
    EXPECT_EQ(extra_calls, 1);  // warnings do not call the extra handler
}

TEST(Err, WarningDuringABoxIsDropped) {
    err.set_box_hooks([] { err.msg("inner"); }, nullptr);
    ::testing::internal::CaptureStderr();
    err.msg("outer");
    std::string output = ::testing::internal::GetCapturedStderr();
    err.set_box_hooks(nullptr, nullptr);
    EXPECT_EQ(count_boxes(output), 1);
    EXPECT_NE(output.find("outer"), std::string::npos);
}

TEST(ErrDeath, FatalEndsWithStatus254) {
    EXPECT_EXIT(err.run("Error creating file %s", "X.SAV"), ::testing::ExitedWithCode(254),
                "\\[Zelmora\\] Error creating file X\\.SAV");
}

TEST(ErrDeath, FatalDuringABoxEndsAtOnce) {
    // The second report must neither return into the hook nor show its box.
    EXPECT_EXIT(
        {
            err.set_box_hooks([] { err.run("inner"); }, nullptr);
            err.msg("outer");
            std::fprintf(stderr, "returned\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(254), "^$");
}

TEST(ErrDeath, FailedNewIsAMemoryReport) {
    std::new_handler handler = std::get_new_handler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EXIT(handler(), ::testing::ExitedWithCode(254), "Insufficient Memory, execution interrupt\\.");
}

int released = 0;
int restored = 0;

TEST(MsgBox, AnswersAndReleasesTheDisplay) {
    released = restored = 0;
    MsgBox::set_display_hooks([] { ++released; }, [] { ++restored; });
    const char* saved = std::getenv("ZM_MSGBOX");
    std::string old = saved ? saved : "";

    setenv("ZM_MSGBOX", "stderr", 1);
    EXPECT_EQ(MsgBox::ask("Quit?"), 0);
    setenv("ZM_MSGBOX", "stderr:yes", 1);
    EXPECT_EQ(MsgBox::ask("Quit?"), 1);
    EXPECT_EQ(MsgBox::ask("Saved.", nullptr, MsgBox::flag_ok), 1);
    MsgBox::tell("Saved.");

    if (saved)
        setenv("ZM_MSGBOX", old.c_str(), 1);
    else
        unsetenv("ZM_MSGBOX");
    MsgBox::set_display_hooks(nullptr, nullptr);
    EXPECT_EQ(released, 4);
    EXPECT_EQ(restored, 4);
}

}  // namespace
