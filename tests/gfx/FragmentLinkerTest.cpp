// The fragment linker: reading fragment files, joining lists, constant
// registers.
#include <gtest/gtest.h>

#include "platform/gfx/FragmentLinker.h"
#include "platform/gfx/RecordingDevice.h"

using namespace gfx;

namespace {

class FragmentLinkerTest : public ::testing::Test {
  protected:
    void SetUp() override { dev = new RecordingDevice(PresentParameters{}, standard_caps(), FMT_X8R8G8B8); }
    void TearDown() override { dev->release(); }
    bool add(const std::string& text) { return linker.add_fragments(text.data(), text.size()); }
    Result link(std::vector<uint32_t> list) {
        list.push_back(0);
        linker.clear_assignments();
        linker.clear_reservations();
        linker.reserve_registers(0, 25);
        return linker.link(dev, list.data(), declaration, &handle, 0, 0);
    }
    uint32_t id(const char* name) const { return linker.get_fragment_id(name); }
    int reg(const char* constant, int element) const {
        return linker.get_constant_register(linker.get_constant_id(constant), element);
    }

    RecordingDevice* dev = nullptr;
    FragmentLinker linker;
    uint32_t handle = 0;
    const uint32_t declaration[3] = {vsd_stream(0), vsd_reg(0, VSDT_FLOAT3), VSD_END};
};

const char* const lights = R"(# lights
@constant k_pos light
@constant k_col light
@constant k_fog
@global
float helper(float x) { return x; }
@local
vec4 acc = vec4(0.0);
@fragment add light
acc += k_pos[$i] * k_col[$i];
@fragment add_quiet light
acc += k_pos[$i];
@fragment fog
acc.w = k_fog[0].x + c[1].x;
@fragment unused
acc = my_k_fog[0];
)";

}  // namespace

TEST_F(FragmentLinkerTest, JoinsFragmentsAndGivesConstantsRegistersPerProgram) {
    ASSERT_TRUE(add(lights)) << linker.error();
    EXPECT_EQ(linker.fragment_count(), 4u);
    ASSERT_EQ(link({id("add"), id("add_quiet"), id("add"), id("fog")}), OK) << linker.error();
    EXPECT_EQ(dev->count("create_vertex_shader"), 1u);
    EXPECT_EQ(handle & 1, 1u);
    // Three fragments of the group: three elements of each of its constants,
    // after the reserved registers.
    EXPECT_EQ(reg("k_pos", 0), 26);
    EXPECT_EQ(reg("k_pos", 2), 28);
    EXPECT_EQ(reg("k_pos", 3), -1);
    EXPECT_EQ(reg("k_col", 0), 29);
    EXPECT_EQ(reg("k_fog", 0), 32);
    EXPECT_EQ(reg("k_fog", 1), -1);
    EXPECT_EQ(reg("k_fog", -1), -1);
    EXPECT_EQ(linker.get_constant_register(FragmentLinker::UNKNOWN, 0), -1);
    const std::string& p = linker.program();
    EXPECT_NE(p.find("acc += c[26 + 0] * c[29 + 0];"), std::string::npos) << p;
    EXPECT_NE(p.find("acc += c[26 + 1];"), std::string::npos) << p;
    EXPECT_NE(p.find("acc += c[26 + 2] * c[29 + 2];"), std::string::npos) << p;
    EXPECT_NE(p.find("acc.w = c[32 + 0].x + c[1].x;"), std::string::npos) << p;
    EXPECT_NE(p.find("float helper(float x)"), std::string::npos);
    EXPECT_LT(p.find("vec4 acc"), p.find("// add\n"));
    EXPECT_EQ(dev->programs[handle], p);

    // A program without the group's fragments has no registers for them;
    // a name that merely ends in a constant's name is not one.
    ASSERT_EQ(link({id("unused")}), OK);
    EXPECT_EQ(reg("k_pos", 0), -1);
    EXPECT_EQ(reg("k_fog", 0), -1);
    EXPECT_NE(linker.program().find("acc = my_k_fog[0];"), std::string::npos);
}

TEST_F(FragmentLinkerTest, DamagedFilesAddNothing) {
    const std::pair<const char*, std::string> bad[] = {
        {"unknown directive", "@fragment a\nx;\n@include other\n"},
        {"name missing", "@fragment\n"},
        {"bad name", "@fragment 9lives\n"},
        {"too many words", "@fragment a b c\n"},
        {"text before a section", "x = 1;\n"},
        {"control byte", "@fragment a\nx\x01;\n"},
        {"zero byte", std::string("@fragment a\nx\0;\n", 16)},
        {"high byte", "@fragment a\nx\xE9;\n"},
        {"fragment twice", "@fragment a\n@fragment a\n"},
        {"constant twice", "@constant k\n@constant k\n"},
    };
    for (auto& [what, text] : bad) {
        SCOPED_TRACE(what);
        FragmentLinker l;
        EXPECT_FALSE(l.add_fragments(text.data(), text.size()));
        EXPECT_FALSE(l.error().empty());
        EXPECT_EQ(l.fragment_count(), 0u);
    }
    // A file that repeats a name of an earlier file is refused whole.
    ASSERT_TRUE(add("@fragment a\nx;\n"));
    EXPECT_FALSE(add("@fragment b\ny;\n@fragment a\n"));
    EXPECT_EQ(linker.fragment_count(), 1u);
    EXPECT_EQ(id("b"), FragmentLinker::UNKNOWN);
    std::string huge(FragmentLinker::MAX_FILE_SIZE + 1, ' ');
    EXPECT_FALSE(linker.add_fragments(huge.data(), huge.size()));
    // Blank lines, comments and CR LF line ends are fine.
    EXPECT_TRUE(add("\r\n# note\r\n  \r\n@fragment c\r\ny;\r\n"));
    EXPECT_TRUE(add(""));
}

TEST_F(FragmentLinkerTest, BadListsAndDeclarationsFail) {
    ASSERT_TRUE(add(lights));
    EXPECT_NE(link({FragmentLinker::UNKNOWN}), OK);
    EXPECT_NE(link({99}), OK);
    EXPECT_EQ(dev->count("create_vertex_shader"), 0u);
    // A declaration with a register past the inputs is refused by the device.
    const uint32_t bad_decl[] = {vsd_stream(0), vsd_reg(16, VSDT_FLOAT3), VSD_END};
    uint32_t list[] = {id("add"), 0};
    EXPECT_NE(linker.link(dev, list, bad_decl, &handle, 0, 0), OK);
    EXPECT_EQ(reg("k_pos", 0), -1);
    // More constant elements than registers: refused.
    std::string many = "@constant big g\n";
    for (int i = 0; i < 80; ++i) many += "@fragment f" + std::to_string(i) + " g\nx += big[$i];\n";
    FragmentLinker l;
    ASSERT_TRUE(l.add_fragments(many.data(), many.size()));
    std::vector<uint32_t> all;
    for (int i = 0; i < 80; ++i) all.push_back(l.get_fragment_id(("f" + std::to_string(i)).c_str()));
    all.push_back(0);
    l.reserve_registers(0, 25);
    EXPECT_NE(l.link(dev, all.data(), declaration, &handle, 0, 0), OK);
    EXPECT_EQ(l.error(), "too many constants");
}
