// The text operations of a font on the fixture font: widths and line counts,
// one-line drawing with its clip and "...", aligned lines, wrapped text with
// paging, highlights and a glyph limit, and text boxes.
#include "FontFixture.h"

using namespace fonttest;

namespace {

// Advances of the fixture: A 2, B 3, C 4, D 1, '.' 3, blank ('1') 2; spacing 1.
const Color white = Color().set(255, 255, 255, 255);

TEST_F(FontTest, TextWidthsAndLineCounts) {
    load();
    struct Case {
        const char* text;
        int max_chars, wrap;
        int upper;
        float sx;
        int width, lines;
    } cases[] = {
        {"A", -1, 0, 0, 1.0f, 2, 1},
        {"AB", -1, 0, 0, 1.0f, 6, 1},
        {"A B", -1, 0, 0, 1.0f, 9, 1},
        {"A\tB", -1, 0, 0, 1.0f, 2 + 1 + 16 + 1 + 3, 1},
        {"AB", 1, 0, 0, 1.0f, 2, 1},
        {"AB\x1A"
         "CD",
         -1, 0, 0, 1.0f, 6, 1},
        // Lower case has no glyph: the space width, unless upper-cased.
        {"ab", -1, 0, 0, 1.0f, 5, 1},
        {"ab", -1, 0, 1, 1.0f, 6, 1},
        // Each value rounded on its own: A 3, B 4.5 -> 5, spacing 1.5 -> 2.
        {"AB", -1, 0, 0, 1.5f, 10, 1},
        {"AB AB AB", -1, 10, 0, 1.0f, 10, 3},
        {"AB AB AB", -1, 0, 0, 1.0f, 26, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font.get_text_width(c.text, c.max_chars, c.wrap, c.upper, c.sx), c.width) << c.text;
        EXPECT_EQ(Font::text_lines, c.lines) << c.text;
    }
    // One letter and a line feed is one line; a letter after it makes two.
    font.get_text_width("A\n");
    EXPECT_EQ(Font::text_lines, 1);
    font.get_text_width("A\nB");
    EXPECT_EQ(Font::text_lines, 2);
    font.get_text_width("AB AB AB", -1, 10);
    EXPECT_EQ(font.get_lines_height(2), 3 * 6 + 2 * 2);
    EXPECT_EQ(font.get_lines_height(2, 1.5f), 3 * 9 + 2 * 3);
}

TEST_F(FontTest, DrawTextPlacesOneQuadAGlyph) {
    load();
    EXPECT_EQ(font.draw_text(10, 20, "AB C.", white), 28);
    std::vector<Quad> q = quads();
    ASSERT_EQ(codes_of(q), "ABC.");
    // Every character, the blank too, is followed by the letter spacing.
    const int want[4][4] = {{10, 20, 11, 25}, {13, 20, 15, 25}, {20, 20, 23, 25}, {25, 24, 27, 25}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q[size_t(i)].x1, want[i][0]) << i;
        EXPECT_EQ(q[size_t(i)].y1, want[i][1]) << i;
        EXPECT_EQ(q[size_t(i)].x2, want[i][2]) << i;
        EXPECT_EQ(q[size_t(i)].y2, want[i][3]) << i;
        EXPECT_EQ(q[size_t(i)].colour.red, 255);
    }
    // Upper-cased through the code page; code 26 ends the text.
    font.draw_text(10, 20,
                   "ab\x1A"
                   "C",
                   white, -1, 1);
    EXPECT_EQ(codes_of(quads()), "AB");
    // Scaled: B starts after A's 3 pixels and 2 of spacing, 9 pixels high.
    font.draw_text(10, 20, "AB", white, -1, 0, 1, 2, 0, 1.5f, 1.5f);
    q = quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[1].x1, 15);
    EXPECT_EQ(q[1].x2, 19);
    EXPECT_EQ(q[1].y2 - q[1].y1 + 1, 9);
}

TEST_F(FontTest, ClipOfMinusOneIsTheScreensRightEdge) {
    load();
    font.draw_text(630, 0, "ABCABC", white, -1);
    EXPECT_EQ(codes_of(quads()), "AB") << "C would end at 640";
    font.draw_text(630, 0, "ABCABC", white, 5000);
    EXPECT_EQ(codes_of(quads()), "AB");
}

TEST_F(FontTest, CutTextEndsInDotsAndOffersItselfAsHelp) {
    load();
    point_mouse(105, 52);
    // Width 35 in a clip of 21: the limit is 120 - 3 x (3 + 1) = 108.
    // It returns the last x before the dots.
    EXPECT_EQ(font.draw_text(100, 50, "ABCABCABC", white, 120), 106);
    std::vector<Quad> q = quads();
    ASSERT_EQ(codes_of(q), "AB...");
    EXPECT_EQ(q[2].x1, 107);
    EXPECT_EQ(q[4].x2, 117);
    EXPECT_STREQ(help.get_title(), "ABCABCABC");

    // A text that fits is drawn whole and offers nothing.
    help.set_item_text(0, 0, 639, 479, "", nullptr);
    EXPECT_EQ(font.draw_text(100, 50, "ABC", white, 120), 111);
    EXPECT_EQ(codes_of(quads()), "ABC");
    EXPECT_STREQ(help.get_title(), "");

    // The help area is the text's, with the dots.
    point_mouse(121, 52);
    font.draw_text(100, 50, "ABCABCABC", white, 120);
    EXPECT_STREQ(help.get_title(), "");
}

TEST_F(FontTest, RightAndCentredLines) {
    load();
    EXPECT_EQ(font.draw_text_right(200, 10, "AB", white), 195);
    std::vector<Quad> q = quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[1].x2, 200);
    font.draw_text_centered(100, 10, 119, 29, "AB", white);
    q = quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].x1, 107);
    EXPECT_EQ(q[0].y1, 17);
    // Never left of the box.
    font.draw_text_centered(100, 10, 103, 29, "ABC", white);
    EXPECT_EQ(quads()[0].x1, 100);
}

TEST_F(FontTest, WrappedTextFromTheThirdLine) {
    load();
    // One "AB" a line: four lines.
    ASSERT_EQ(font.draw_text_wrapped(10, 100, 17, 200, "AB AB AB AB", white, 2, 3), 1);
    std::vector<Quad> q = quads();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0].x1, 10);
    EXPECT_EQ(q[0].y1, 100);
    EXPECT_EQ(q[2].y1, 108);
    EXPECT_EQ(Font::wrapped_lines, 4);
    EXPECT_EQ(*Font::wrapped_stop, 0);

    // A box of two lines stops after the second; paging moves on from there.
    const char* text = "AB CB DB AB";
    ASSERT_EQ(font.draw_text_wrapped(10, 100, 17, 113, text, white, 2), 1);
    EXPECT_EQ(codes_of(quads()), "ABCB");
    EXPECT_EQ(Font::wrapped_lines, 2);
    EXPECT_EQ(Font::wrapped_end_y, 116);
    EXPECT_STREQ(Font::wrapped_stop, "DB AB");
    int total = 0, per_page = 0;
    font.measure_text_wrapped(10, 100, 17, 113, text, 2, &total, &per_page);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(per_page, 2);
    EXPECT_TRUE(quads().empty()) << "measuring draws nothing";

    // Nothing when one line does not fit, or the box leaves the screen.
    EXPECT_EQ(font.draw_text_wrapped(10, 100, 17, 104, text, white), 0);
    EXPECT_EQ(font.draw_text_wrapped(10, 470, 17, 480, text, white), 0);
}

TEST_F(FontTest, MaxGlyphsCountsOnlyDrawnGlyphs) {
    load();
    struct Case {
        int max_glyphs;
        const char* codes;
    } cases[] = {{-1, "ABABAB"}, {5, "ABABA"}, {0, ""}, {1, "A"}};
    for (const Case& c : cases) {
        font.draw_text_wrapped(0, 0, 300, 100, "AB  AB\tAB", white, 0, 1, 1, 1, 2, 0, 1.0f, 1.0f, 0,
                               c.max_glyphs);
        EXPECT_EQ(codes_of(quads()), c.codes) << c.max_glyphs;
    }
}

TEST_F(FontTest, HighlightedWrappedTextHidesTheUnderscores) {
    load();
    font.draw_text_wrapped(0, 0, 300, 100, "A_BC_D", white, 0, 1, 1, 1, 2, 0, 1.0f, 1.0f, 1);
    std::vector<Quad> q = quads();
    ASSERT_EQ(codes_of(q), "ABCD");
    // The underscore takes only its letter spacing.
    EXPECT_EQ(q[1].x1, 2 + 1 + 1);
    const Color want[] = {white, Font::highlight_colour, Font::highlight_colour, white};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q[size_t(i)].colour.red, want[i].red) << i;
        EXPECT_EQ(q[size_t(i)].colour.green, want[i].green) << i;
        EXPECT_EQ(q[size_t(i)].colour.blue, want[i].blue) << i;
    }
}

TEST_F(FontTest, LongWordsAreBrokenInsideTheWord) {
    load();
    // A 0-1, B 3-5, C 7-10, A 12-13, B 15-17; C would end at 22.
    font.draw_text_wrapped(0, 0, 19, 100, "ABCABCABC", white);
    std::vector<Quad> q = quads();
    ASSERT_EQ(codes_of(q), "ABCABCABC");
    EXPECT_EQ(q[4].y1, 0);
    EXPECT_EQ(q[5].y1, 6);
    EXPECT_EQ(q[5].x1, 0);

    font.draw_text_box(0, 0, 19, 100, "ABCABCABC", white);
    q = quads();
    ASSERT_EQ(codes_of(q), "ABCABCABC");
    EXPECT_EQ(q[5].y1 - q[4].y1, 6);
    EXPECT_EQ(q[5].x1, 0);
}

TEST_F(FontTest, TextBoxCentresEachLineAndTheBlock) {
    load();
    // "AB" ends at 7 (its spacing included), "ABC" at 12, in 0..15.
    font.draw_text_box(0, 0, 15, 39, "AB ABC", white, 0, 0, 1, 2, 0, 1.0f, 1.0f, 2);
    std::vector<Quad> q = quads();
    ASSERT_EQ(codes_of(q), "ABABC");
    const int top = (39 + 1 - 6 - font.ink_height) / 2;
    EXPECT_EQ(q[0].x1, (15 - 7) / 2);
    EXPECT_EQ(q[0].y1, top);
    EXPECT_EQ(q[2].x1, (15 - 12) / 2);
    EXPECT_EQ(q[2].y1, top + 6);
    // Right-aligned lines end at x2; a final line feed adds no line.
    font.draw_text_box(0, 0, 15, 39, "AB\nABC\n", white, 0, 0, 1, 2, 0, 1.0f, 1.0f, 3);
    q = quads();
    ASSERT_EQ(codes_of(q), "ABABC");
    EXPECT_EQ(q[1].x2, 15);
    EXPECT_EQ(q[4].x2, 15);
    EXPECT_EQ(q[0].y1, top);
}

TEST_F(FontTest, AFontNeverLoadedDrawsNothing) {
    EXPECT_EQ(font.draw_text(5, 5, "AB", white), 5);
    EXPECT_EQ(font.get_text_width("AB"), 0);
    EXPECT_EQ(font.draw_text_wrapped(0, 0, 100, 100, "AB", white), 0);
    font.draw_text_box(0, 0, 100, 100, "AB", white);
    EXPECT_TRUE(quads().empty());
}

}  // namespace
