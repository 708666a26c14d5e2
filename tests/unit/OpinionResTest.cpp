// The opinion text, its resource RESOURCE\OPINION.RES and the OPINION tool
// that compiles one into the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/memory/Err.h"
#include "support/ScratchFolder.h"
#include "unit/opinions/OpinionRes.h"
#include "unit/opinions/OpinionText.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytes_of(const std::string& s) {
    return {s.begin(), s.end()};
}

bool parse(const std::string& text, std::vector<OpinionDef>& out, OpinionTextError& error) {
    const std::vector<uint8_t> b = bytes_of(text);
    return parse_opinion_text(b.data(), b.size(), out, error);
}

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

TEST(OpinionText, DefinitionsWithTheirSubOpinions) {
    std::vector<OpinionDef> list;
    OpinionTextError error;
    ASSERT_TRUE(
        parse("// comment\r\n\r\n"
              "3|*|order_wait|>10|Slow.|>=20|Very slow.\r\n"
              "  10 | e | Food_Rating | <= 40 | Poor %s food. \n"
              "1|l|SATISFACTION|=1.5|Fine.|<2|a|>1|b|<3|c|<4|d|<5|e|<6|f|<7|g|<8|h",
              list, error))
        << error.line << " " << error.reason;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].weight, 3);
    EXPECT_EQ(list[0].trigger, '*');
    EXPECT_EQ(list[0].subject, OpinionDef::order_wait);
    EXPECT_EQ(list[0].test, (OpinionTest{OpinionTest::greater, 10}));
    EXPECT_EQ(list[0].text, "Slow.");
    ASSERT_EQ(list[0].subs.size(), 1u);
    EXPECT_EQ(list[0].subs[0].test, (OpinionTest{OpinionTest::greater_equal, 20}));
    EXPECT_EQ(list[1].weight, 10);
    EXPECT_EQ(list[1].trigger, 'e');
    EXPECT_EQ(list[1].test, (OpinionTest{OpinionTest::less_equal, 40}));
    EXPECT_EQ(list[1].text, "Poor %s food.") << "fields trimmed, inner spaces kept";
    EXPECT_EQ(list[2].subs.size(), 8u);
    EXPECT_EQ(list[2].test, (OpinionTest{OpinionTest::equal, 1.5f}));
}

TEST(OpinionText, ABadLineIsNamedByItsNumber) {
    const std::string good = "3|*|ORDER_WAIT|>10|ok\r\n";
    const struct {
        std::string line;
        const char* reason_part;
    } cases[] = {
        {"3|*|ORDER_WAIT|>10", "expecting"},
        {"3|*|ORDER_WAIT|>10|a|>2", "expecting"},
        {"0|*|ORDER_WAIT|>10|a", "weight"},
        {"11|*|ORDER_WAIT|>10|a", "weight"},
        {"2.5|*|ORDER_WAIT|>10|a", "weight"},
        {"x|*|ORDER_WAIT|>10|a", "weight"},
        {"3|ab|ORDER_WAIT|>10|a", "trigger"},
        {"3||ORDER_WAIT|>10|a", "trigger"},
        {"3|*|NOISE|>10|a", "unknown subject NOISE"},
        {"3|*|PRICE|10|a", "bad test 10"},
        {"3|*|PRICE|>|a", "bad test"},
        {"3|*|PRICE|>1x|a", "bad test"},
        {"3|*|PRICE|>1e99|a", "bad test"},
        {"3|*|PRICE|>1|", "text is missing"},
        {"3|*|PRICE|>1|" + std::string(401, 'x'), "longer than 400"},
        {"3|*|PRICE|>1|a|<1|b|<1|b|<1|b|<1|b|<1|b|<1|b|<1|b|<1|b|<1|b", "more than 8"},
        {"3|*|PRICE|>1|" + std::string(1000, 'x'), "longer than 1000"},
    };
    for (const auto& c : cases) {
        std::vector<OpinionDef> list;
        OpinionTextError error;
        EXPECT_FALSE(parse(good + "\r\n" + c.line + "\r\n" + good, list, error)) << c.line;
        EXPECT_EQ(error.line, 3) << c.line;
        EXPECT_NE(error.reason.find(c.reason_part), std::string::npos) << c.line << ": " << error.reason;
    }
    std::vector<OpinionDef> list;
    OpinionTextError error;
    EXPECT_TRUE(parse(good + "3|*|PRICE|>1|" + std::string(400, 'x') + "\r\n", list, error))
        << "400 is the most";
}

std::vector<OpinionDef> sample_definitions() {
    std::vector<OpinionDef> list(2);
    list[0].weight = 4;
    list[0].trigger = 'b';
    list[0].subject = OpinionDef::price;
    list[0].test = {OpinionTest::greater, 80};
    list[0].text = "Too dear.";
    list[0].subs = {{{OpinionTest::greater, 120}, "Robbery!"}, {{OpinionTest::equal, 200}, "Ruinous."}};
    list[1].weight = 1;
    list[1].subject = OpinionDef::satisfaction;
    list[1].test = {OpinionTest::less, 30};
    list[1].text = "Never again.";
    return list;
}

TEST(OpinionResFile, TheBytesAtTheirPlacesAndBack) {
    const std::vector<OpinionDef> list = sample_definitions();
    const std::vector<uint8_t> b = OpinionRes::encode(list);
    ASSERT_GE(b.size(), 26u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "OPRS");
    EXPECT_EQ(b[4] | b[5] << 8, 1) << "version";
    EXPECT_EQ(b[6] | b[7] << 8, 2) << "count";
    EXPECT_EQ(b[8], 4);
    EXPECT_EQ(b[9], 'b');
    EXPECT_EQ(b[10], OpinionDef::price);
    EXPECT_EQ(b[11], OpinionTest::greater);
    EXPECT_EQ(b[12] | b[13] << 8 | b[14] << 16 | uint32_t(b[15]) << 24, 0x42A00000u) << "80.0f";
    EXPECT_EQ(b[16] | b[17] << 8, 9) << "text length";
    EXPECT_EQ(std::string(b.begin() + 18, b.begin() + 27), "Too dear.");
    EXPECT_EQ(b[27], 2) << "sub count";
    std::vector<OpinionDef> back;
    ASSERT_TRUE(OpinionRes::decode(b.data(), b.size(), back));
    EXPECT_EQ(back, list);
}

TEST(OpinionResFile, DamagedBytesAreRefused) {
    const std::vector<uint8_t> good = OpinionRes::encode(sample_definitions());
    const auto with = [&](size_t at, uint8_t v) {
        std::vector<uint8_t> b = good;
        b[at] = v;
        return b;
    };
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"another tag", with(0, 'X')},
        {"version 2", with(4, 2)},
        {"a count beyond the bytes", with(7, 0x7F)},
        {"a count of 3", with(6, 3)},
        {"weight 0", with(8, 0)},
        {"weight 11", with(8, 11)},
        {"subject 0", with(10, 0)},
        {"subject 9", with(10, 9)},
        {"comparison 6", with(11, 6)},
        {"a text past the end", with(17, 0x7F)},
        {"a text longer than 400", with(17, 0x02)},
        {"nine subs", with(27, 9)},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"bytes left over",
         [&] {
             std::vector<uint8_t> b = good;
             b.push_back(0);
             return b;
         }()},
        {"a zero byte in a text", with(18, 0)},
    };
    for (const auto& c : cases) {
        std::vector<OpinionDef> out = sample_definitions();
        EXPECT_FALSE(OpinionRes::decode(c.bytes.data(), c.bytes.size(), out)) << c.what;
        EXPECT_EQ(out, sample_definitions()) << c.what << ": nothing changed";
    }
}

TEST(OpinionResFile, SubOpinionsAndTexts) {
    const OpinionDef d = sample_definitions()[0];
    const struct {
        float value;
        uint8_t sub;
        const char* text;
    } cases[] = {{50, 0, "Too dear."}, {130, 1, "Robbery!"}, {200, 2, "Ruinous."}};
    for (const auto& c : cases) {
        EXPECT_EQ(d.choose_sub(c.value), c.sub) << c.value << ": the last that holds";
        EXPECT_EQ(d.get_text(c.sub), c.text);
    }
    EXPECT_EQ(d.get_text(9), "Too dear.");
}

class OpinionLoad : public ::testing::Test {
  protected:
    void SetUp() override { err.set_exit_hook(throw_report); }
    void TearDown() override {
        err.set_exit_hook(nullptr);
        opinion_res.free();
    }
    std::string load_fatal() {
        try {
            opinion_res.load();
        } catch (const FatalReport& r) {
            return r.text;
        }
        return "";
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(OpinionLoad, AMissingOrDamagedFileStopsTheProgram) {
    EXPECT_EQ(load_fatal(), "File RESOURCE\\OPINION.RES not found");
    fs::create_directories("RESOURCE");
    std::vector<uint8_t> b = OpinionRes::encode(sample_definitions());
    b.pop_back();
    dir.write("RESOURCE/OPINION.RES", b);
    EXPECT_EQ(load_fatal(), "File RESOURCE\\OPINION.RES is damaged");
    EXPECT_EQ(opinion_res.get_count(), 0);
    dir.write("RESOURCE/OPINION.RES", OpinionRes::encode(sample_definitions()));
    EXPECT_EQ(load_fatal(), "");
    ASSERT_EQ(opinion_res.get_count(), 2);
    EXPECT_EQ(opinion_res.get(2)->text, "Never again.");
    EXPECT_EQ(opinion_res.get(3), nullptr);
    EXPECT_EQ(opinion_res.get(0), nullptr);
}

}  // namespace
