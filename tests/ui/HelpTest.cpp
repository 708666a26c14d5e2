// Context help on a fake clock: the help file's entries, the rest timer, and
// where the boxes go.
#include "FontFixture.h"

#include "shell/input/MouseCursor.h"

using namespace fonttest;

namespace {

const Color title_box_colour = Color().set(102, 102, 102, 204);
const Color text_box_colour = Color().set(204, 204, 204, 204);

bool same(const Color& a, const Color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

class HelpTest : public FontTest {
  protected:
    void SetUp() override {
        FontTest::SetUp();
        ASSERT_EQ(font_verdana.init("testfont", cell_w, cell_h, per_row, first, last, gap, 1, 0), 1);
        dir.write_text("RESOURCE/HELP.RES",
                       writers::make_help_file({
                           {"okD", {}, "OK", "ACCEPTS THE MESSAGE."},
                           {"cancelD", {}, "CANCEL", "CLOSES THE WINDOW."},
                           {"",
                            {0, 0, 39, 29, -1, -1, 100, 100, 149, 136, -1, -1, 0, 0, 0, 0, 0, 0},
                            "CORNER",
                            "THE TOP LEFT."},
                       }));
        help.load("HELP.RES");
        settings.help_mode = 2;
        saved_cursor_height = mouse_cursor.height;
        mouse_cursor.height = 20;
        mouse.left_held = mouse.right_held = 0;
        fake_now = 1000;
    }
    void TearDown() override {
        mouse_cursor.height = saved_cursor_height;
        settings.help_mode = 0;
        font_verdana.deinit();
        FontTest::TearDown();
    }
    // One frame at `ms`: the button registers its help key, the view draws.
    int frame(uint32_t ms, const char* key = "okD", int16_t x1 = 100, int16_t x2 = 140, int16_t y1 = 100,
              int16_t y2 = 120) {
        fake_now = 1000 + ms;
        if (key) help.set_item(x1, y1, x2, y2, key);
        help.draw(7);
        return help.get_state();
    }
    const Quad* box(const std::vector<Quad>& qs, const Color& c) {
        for (const Quad& q : qs)
            if (same(q.colour, c) && q.u1 == 0 && q.v1 == 0) return &q;
        return nullptr;
    }

    int32_t saved_cursor_height = 0;
};

TEST_F(HelpTest, HelpFileEntries) {
    dir.write_text(
        "RESOURCE/HELP2.RES",
        "\r\nBUTTON12345 trailing fields\r\n  Two   blanks  \r\nFirst  line\r\nsecond\x0b\r\nthird~ rest\r\n"
        "1,2,3,4,-1,-1 5:6:7:8:-1:-1 9 10 11 12 13 14\r\nTriangle\r\n~\r\n");
    Help h;
    h.load("HELP2.RES");
    ASSERT_EQ(h.get_entry_count(), 2);
    const HelpEntry* e = h.get_entry(0);
    EXPECT_STREQ(e->key, "BUTTON12");
    EXPECT_STREQ(e->title, "Two blanks");
    EXPECT_STREQ(e->text, "First line second\nthird");
    EXPECT_EQ(e->text_length, 23);
    EXPECT_EQ(h.find("BUTTON12"), e);
    EXPECT_EQ(h.find("button12"), nullptr) << "keys are case-sensitive";
    EXPECT_EQ(h.find(""), nullptr);
    const HelpEntry* a = h.get_entry(1);
    EXPECT_STREQ(a->key, "");
    const int16_t want[3][6] = {{1, 2, 3, 4, -1, -1}, {5, 6, 7, 8, -1, -1}, {9, 10, 11, 12, 13, 14}};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(a->areas[i / 6][i % 6], want[i / 6][i % 6]) << i;
    EXPECT_STREQ(a->text, "");
}

// Only a leading digit makes an area line; a line starting with anything
// else is a key, so the entries after it keep their lines.
TEST_F(HelpTest, LinesNotStartingWithALetterOrDigitAreKeys) {
    Help h;
    const std::string text =
        "_menu\r\nMenu\r\nOpens the menu.~\r\n"
        "(x) y\r\nBracket\r\nA key in brackets.~\r\n"
        "\xE9t\xE9\r\nSummer\r\nA key of high characters.~\r\n"
        "okD\r\nOK\r\nAccepts.~\r\n";
    dir.write_text("RESOURCE/KEYS.RES", text);
    h.load("KEYS.RES");
    ASSERT_EQ(h.get_entry_count(), 4);
    const char* const keys[] = {"_menu", "(x)", "\xE9t\xE9", "okD"};
    const char* const titles[] = {"Menu", "Bracket", "Summer", "OK"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(h.get_entry(i)->key, keys[i]);
        EXPECT_STREQ(h.get_entry(i)->title, titles[i]);
    }
    EXPECT_STREQ(h.find("okD")->text, "Accepts.");
}

// A cut help file keeps what it holds and says where it is damaged.
TEST_F(HelpTest, DamagedHelpFileSaysWhereItIsCut) {
    const std::string whole =
        "okD\r\nOK\r\nAccepts the "
        "message.~\r\n0,0,39,29,-1,-1,0,0,49,36,-1,-1,0,0,63,47,-1,-1\r\nCorner\r\nPoint.~\r\n";
    const struct {
        const char* name;
        size_t keep;
        int entries;
        const char* damage;  // null: no report
    } cases[] = {
        {"whole", whole.size(), 2, nullptr},
        {"without the last line end", whole.size() - 2, 2, nullptr},
        {"cut in a text", whole.find(" the message"), 1, "entry 1 has no '~'"},
        {"cut in an area line", whole.find(",49"), 2,
         "entry 2 has fewer than 18 area numbers; entry 2 has no '~'"},
        {"cut after a title", whole.find("Point"), 2, "entry 2 has no '~'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Help h;
        testing::internal::CaptureStderr();
        dir.write_text("RESOURCE/CUT.RES", whole.substr(0, c.keep));
        h.load("CUT.RES");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(h.get_entry_count(), c.entries);
        EXPECT_STREQ(h.find("okD")->title, "OK");
        if (c.damage)
            EXPECT_NE(said.find(std::string("Damaged help file RESOURCE\\CUT.RES: ") + c.damage + "."),
                      std::string::npos)
                << said;
        else
            EXPECT_EQ(said, "");
    }
}

TEST_F(HelpTest, ReadingStopsAfterSixHundredEntries) {
    std::string text;
    for (int i = 0; i < 601; ++i) text += "K" + std::to_string(i) + "\r\nTitle\r\nText~\r\n";
    dir.write_text("RESOURCE/MANY.RES", text);
    Help h;
    h.load("MANY.RES");
    EXPECT_EQ(h.get_entry_count(), Help::max_entries);
    EXPECT_NE(h.find("K599"), nullptr);
    EXPECT_EQ(h.find("K600"), nullptr);
}

TEST_F(HelpTest, TitleAfter200MsAndTextAfter800Ms) {
    point_mouse(110, 110);
    struct Case {
        int help_mode;
        uint32_t ms;
        int state;
    } cases[] = {{2, 199, 0}, {2, 200, 1}, {2, 799, 1}, {2, 800, 2}, {1, 800, 1}, {1, 5000, 1}, {0, 800, 0}};
    for (const Case& c : cases) {
        settings.help_mode = uint8_t(c.help_mode);
        frame(0, "cancelD", 0, 10);  // the timer starts on another item
        frame(0);
        quads();
        EXPECT_EQ(frame(c.ms), c.state) << c.help_mode << " at " << c.ms;
        const std::vector<Quad> q = quads();
        EXPECT_EQ(box(q, title_box_colour) != nullptr, c.state >= 1) << c.help_mode << " at " << c.ms;
        EXPECT_EQ(box(q, text_box_colour) != nullptr, c.state == 2) << c.help_mode << " at " << c.ms;
    }
}

TEST_F(HelpTest, AnotherButtonRestartsAndAHeldButtonHides) {
    point_mouse(110, 110);
    frame(0);
    EXPECT_EQ(frame(300), 1);
    // The next button: the timer starts again.
    EXPECT_EQ(frame(310, "cancelD", 105, 145), 0);
    EXPECT_EQ(frame(509, "cancelD", 105, 145), 0);
    EXPECT_EQ(frame(510, "cancelD", 105, 145), 1);
    // A held button hides the box until the mouse rests again.
    mouse.left_held = 1;
    EXPECT_EQ(frame(900, "cancelD", 105, 145), 0);
    EXPECT_EQ(frame(1000, "cancelD", 105, 145), 0);
    mouse.left_held = 0;
    EXPECT_EQ(frame(1199, "cancelD", 105, 145), 0);
    EXPECT_EQ(frame(1200, "cancelD", 105, 145), 1);
    // A key the file lacks shows nothing.
    frame(2000, "nokey", 0, 200);
    quads();
    frame(3000, "nokey", 0, 200);
    EXPECT_EQ(box(quads(), title_box_colour), nullptr);
}

TEST_F(HelpTest, BoxesOpenBelowTheCursorAndStayOnTheScreen) {
    struct Case {
        int x, y;
        int left, title_top;
    } cases[] = {
        {110, 110, 110, 110 + 20},
        // Near the bottom-right corner: above the cursor, ending at the right edge.
        {635, 470, -1, -1},
    };
    for (const Case& c : cases) {
        point_mouse(c.x, c.y);
        const int16_t x1 = int16_t(c.x - 5), x2 = int16_t(c.x + 3), y1 = int16_t(c.y - 5),
                      y2 = int16_t(c.y + 5);
        frame(0, "okD", x1, x2, y1, y2);
        frame(900, "okD", x1, x2, y1, y2);
        const std::vector<Quad> q = quads();
        const Quad* title = box(q, title_box_colour);
        const Quad* text = box(q, text_box_colour);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(text, nullptr);
        if (c.left >= 0) {
            EXPECT_EQ(title->x1, c.left);
            EXPECT_EQ(title->y1, c.title_top);
            EXPECT_EQ(text->y1, title->y2 + 1) << "text below the title";
        } else {
            EXPECT_EQ(title->x2, 639);
            EXPECT_EQ(text->x2, 639);
            EXPECT_EQ(title->y2, c.y - 1) << "the title just above the cursor";
            EXPECT_EQ(text->y2, title->y1 - 1) << "the text above the title";
        }
        EXPECT_EQ(title->x2 - title->x1, text->x2 - text->x1) << "one width for both";
        // Title height: line height + 9; text: one line + gap 4 + 5.
        EXPECT_EQ(title->y2 - title->y1 + 1, 6 + 9);
        EXPECT_EQ(text->y2 - text->y1 + 1, 6 + 4 + 5);
    }
}

TEST_F(HelpTest, AreaEntriesApplyAtTheirScreenLayoutOnly) {
    // Mode 0 area (0, 0)-(39, 29); the mode 1 area (100, 100)-(149, 136) means nothing here.
    point_mouse(120, 120);
    frame(0, nullptr);
    frame(300, nullptr);
    EXPECT_EQ(box(quads(), title_box_colour), nullptr);

    point_mouse(10, 10);
    frame(1000, nullptr);
    EXPECT_EQ(frame(1300, nullptr), 1);
    const std::vector<Quad> q = quads();
    const Quad* title = box(q, title_box_colour);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 19) << "at the area's centre";
    EXPECT_EQ(title->y1, 14 + 20);
}

}  // namespace
