// The four library files export the same 26 names and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "MathBuild.h"

namespace {

std::set<std::string> defined_dynamic_symbols(const std::string& path) {
    std::set<std::string> names;
    std::string command = "nm -D --defined-only '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string s(line);
        size_t space = s.find_last_of(' ');
        std::string name = s.substr(space + 1);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        names.insert(name);
    }
    pclose(pipe);
    return names;
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExportSet, EveryFileExportsTheSameTwentySixNames) {
    const auto& expected_list = MathBuild::export_names();
    std::set<std::string> expected(expected_list.begin(), expected_list.end());
    ASSERT_EQ(expected.size(), 26u);
    for (const char* file : {"MVX_87.DLL", "MVX_SSE.DLL", "MVX_K3D.DLL", "MVX_X87.DLL"})
        EXPECT_EQ(defined_dynamic_symbols(program_dir_file(file)), expected) << file;
}

TEST(ExportSet, TheLinkedFileIsTheX87Build) {
    std::string linked = bytes_of(program_dir_file("MVX_87.DLL"));
    ASSERT_FALSE(linked.empty());
    EXPECT_EQ(linked, bytes_of(program_dir_file("MVX_X87.DLL")));
    EXPECT_NE(linked, bytes_of(program_dir_file("MVX_SSE.DLL")));
}

}  // namespace
