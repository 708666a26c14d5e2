#include "system/ScopeProfiler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/memory/File.h"

namespace {

TEST(ScopeProfilerDormant, OperationsChangeNothingAndDeinitRepeats) {
    ScopeProfiler p;
    p.init(22);
    EXPECT_FALSE(p.is_active());
    p.enter(3);
    p.leave(3);
    { ScopeProfilerScope guard(4); }
    EXPECT_EQ(p.get_root(), nullptr);
    p.deinit();
    p.deinit();
}

TEST(ScopeProfilerDormant, ReportTextSizes) {
    ScopeProfiler p;
    char buffer[32] = "untouched";
    struct Case {
        int size, count, result;
        const char* text;
    };
    for (const Case& c : {Case{11, 1, 2, "untouched"}, Case{12, 1, 0, "Not Inited"},
                          Case{32, 0, 1, "Not Inited"}, Case{32, -1, 1, "Not Inited"}}) {
        EXPECT_EQ(p.get_report_text(buffer, c.size, c.count), c.result) << c.size << " " << c.count;
        EXPECT_STREQ(buffer, c.text);
    }
    p.activate(22);
    EXPECT_EQ(p.get_report_text(buffer, 32, 1), 0);
}

TEST(ScopeProfilerActive, ReenteringTheCurrentScopeNeedsAsManyLeaves) {
    ScopeProfiler p;
    p.activate(22);
    p.enter(2);
    ScopeNode* firm = p.get_current();
    p.enter(2);
    p.enter(2);
    EXPECT_EQ(p.get_current(), firm);
    EXPECT_EQ(firm->open_count, 3);
    p.leave(2);
    p.leave(2);
    EXPECT_EQ(p.get_current(), firm);
    p.leave(2);
    EXPECT_EQ(p.get_current(), p.get_root());
    p.enter(2);
    EXPECT_EQ(p.get_current(), firm) << "the same path gives the same node";
    EXPECT_EQ(p.get_link_count(), 1);
}

TEST(ScopeProfilerActive, ReportLinesShareAndSize) {
    ScopeProfiler p;
    p.activate(22);
    p.enter(1);
    ScopeNode* decor = p.get_current();
    p.enter(2);
    p.get_current()->add_amount(1536);
    p.leave(2);
    p.leave(1);
    decor->add_amount(1536);
    p.enter(8);
    p.leave(8);  // a zero amount below a parent
    EXPECT_EQ(p.get_root()->amount, 3072u);

    const std::string path = ::testing::TempDir() + "scope_report.txt";
    File f;
    f.create(path.c_str());
    p.write_report(p.get_root(), f, 0);
    f.close();
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              ":  100.00% [3.00 KB] Decor\r\n"
              ":  :  50.00% [1.50 KB] Firm\r\n"
              ":  0.00% [0.00 KB] Unit\r\n");
}

TEST(ScopeProfilerActive, ZeroParentGivesZeroPercent) {
    ScopeProfiler p;
    p.activate(22);
    p.enter(5);
    p.enter(6);
    p.leave(6);
    p.leave(5);
    const std::string path = ::testing::TempDir() + "scope_zero.txt";
    File f;
    f.create(path.c_str());
    p.write_report(p.get_root(), f, 0);
    f.close();
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, ":  0.00% [0.00 KB] Item\r\n:  :  0.00% [0.00 KB] Occupier\r\n");
}

TEST(ScopeProfilerDeath, EnteringAnOpenOuterScopeIsFatal) {
    EXPECT_EXIT(
        {
            ScopeProfiler p;
            p.activate(22);
            p.enter(1);
            p.enter(2);
            p.enter(1);
        },
        ::testing::ExitedWithCode(254), "Cannot profile recursive function");
}

}  // namespace
