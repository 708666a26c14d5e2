// The hint bar's height on a loaded font: n (L + 4) + 16 for a text that
// wraps into n lines of the font's line height L, the lines counted from
// the glyphs the font draws into the same width.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../ui/FontFixture.h"
#include "view/city/CityView.h"

namespace {

using namespace fonttest;

class HintBarTest : public FontTest {
  protected:
    void SetUp() override {
        FontTest::SetUp();
        ASSERT_EQ(font_verdana.init("testfont", cell_w, cell_h, per_row, first, last, gap, 1, 0), 1);
    }
    void TearDown() override {
        font_verdana.deinit();
        FontTest::TearDown();
    }
    // The rows the font puts the text on in the bar's text box.
    int lines_drawn(const std::string& text) {
        quads();
        font_verdana.draw_text_wrapped(35, 32, settings.screen_width - 11, settings.screen_height - 1,
                                       text.c_str(), Color{255, 255, 255, 255}, 4, 1, 1, 1, 2, 0, 1.0f, 1.0f,
                                       0, -1);
        std::set<int> tops;
        for (const Quad& q : quads()) tops.insert(q.y1 - ink_top(code_of(q)));
        return int(tops.size());
    }
    CityView view;
};

TEST_F(HintBarTest, TheBarHoldsEveryLineOfTheText) {
    std::string words;
    for (int i = 0; i < 60; ++i) words += "ABCD EFGH ";
    const int l = font_verdana.line_height;
    ASSERT_GT(l, 0);
    for (const std::string& text : {std::string("ABC"), words.substr(0, 200), words}) {
        const int n = lines_drawn(text);
        ASSERT_GE(n, 1) << text.size();
        EXPECT_EQ(view.hint_bar_height(text.c_str()), n * (l + 4) + 16) << n << " lines";
    }
    EXPECT_GE(lines_drawn(words), 3) << "the long text does wrap";
    // Every length: the bar is measured in the box the text is drawn in.
    for (size_t length = 10; length <= words.size(); length += 7) {
        const std::string text = words.substr(0, length);
        EXPECT_EQ(view.hint_bar_height(text.c_str()), lines_drawn(text) * (l + 4) + 16) << length;
    }
}

}  // namespace
