#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "core/values/RectList.h"
#include "support/ScratchFolder.h"

namespace {

Rect rect(int x1, int y1, int x2, int y2) {
    Rect r;
    r.set(x1, y1, x2, y2);
    return r;
}

std::vector<std::array<int, 4>> rects_of(const RectList& list) {
    std::vector<std::array<int, 4>> out;
    for (int n = 1; n <= list.size(); ++n) {
        const Rect& r = *list.get(n);
        out.push_back({r.x1, r.y1, r.x2, r.y2});
    }
    return out;
}

// A 32 x 32 grid of cells as a plain bitmap, to check lists against.
using Grid = std::array<std::array<bool, 32>, 32>;

void paint(Grid& g, const Rect& r, bool on) {
    for (int x = r.x1; x <= r.x2; ++x)
        for (int y = r.y1; y <= r.y2; ++y) g[x][y] = on;
}

// The cells of the list, failing when two rectangles overlap.
Grid cells_of(const RectList& list) {
    Grid g{};
    for (int n = 1; n <= list.size(); ++n) {
        const Rect& r = *list.get(n);
        EXPECT_FALSE(r.is_empty());
        for (int x = r.x1; x <= r.x2; ++x)
            for (int y = r.y1; y <= r.y2; ++y) {
                EXPECT_FALSE(g[x][y]) << "cell " << x << "," << y << " twice";
                g[x][y] = true;
            }
    }
    return g;
}

}  // namespace

TEST(Rect, Basics) {
    Rect r = rect(2, 3, 5, 4);
    EXPECT_EQ(r.width(), 4);
    EXPECT_EQ(r.height(), 2);
    EXPECT_EQ(r.area(), 8);
    Rect p;
    p.set_point(7, -1);
    EXPECT_EQ(p.area(), 1);
    EXPECT_TRUE(Rect::overlaps(r, rect(5, 4, 9, 9)));
    EXPECT_FALSE(Rect::overlaps(r, rect(6, 3, 9, 9)));
    EXPECT_TRUE(Rect::is_inside(rect(3, 3, 5, 4), r));
    EXPECT_FALSE(Rect::is_inside(r, rect(3, 3, 5, 4)));
    EXPECT_TRUE(Rect::equal(r, rect(2, 3, 5, 4)));
    EXPECT_TRUE(Rect::not_equal(r, rect(2, 3, 5, 5)));
    Rect a = rect(1, 5, 0, 0), b = rect(2, 0, 0, 0);
    EXPECT_LT(Rect::compare_x(&a, &b), 0);  // by x1 first
    EXPECT_GT(Rect::compare_y(&a, &b), 0);  // by y1 first
}

TEST(RectList, SubtractFromTheMiddle) {
    int before = mem.get_count();
    {
        RectList list;
        list.add(rect(0, 0, 9, 9));
        list.subtract(rect(3, 3, 5, 5));
        using R = std::array<int, 4>;
        std::vector<R> want = {R{3, 6, 5, 9}, R{0, 0, 2, 9}, R{6, 0, 9, 9}, R{3, 0, 5, 2}};
        EXPECT_EQ(rects_of(list), want);
        EXPECT_EQ(list.area(), 91);

        list.subtract(rect(-5, -5, 20, 20));
        EXPECT_EQ(list.size(), 0);
        EXPECT_EQ(list.get_capacity(), 0);  // the buffer went with the last rectangle
    }
    EXPECT_EQ(mem.get_count(), before);
}

// Every combination of which edges of R lie inside the cut's span.
TEST(RectList, SubtractAllSixteenEdgeCases) {
    const Rect r = rect(10, 10, 20, 20);
    // Spans: inside only, over the low edge, over the high edge, over both.
    const int spans[4][2] = {{13, 16}, {5, 14}, {16, 25}, {5, 25}};
    for (int xs = 0; xs < 4; ++xs)
        for (int ys = 0; ys < 4; ++ys) {
            const Rect cut = rect(spans[xs][0], spans[ys][0], spans[xs][1], spans[ys][1]);
            RectList list(r);
            list.subtract(cut);
            Grid want{};
            paint(want, r, true);
            paint(want, cut, false);
            EXPECT_EQ(cells_of(list), want) << "x span " << xs << ", y span " << ys;
            // No more parts than the cut leaves sides of R.
            int sides = (xs != 1 && xs != 3) + (xs < 2) + (ys != 1 && ys != 3) + (ys < 2);
            EXPECT_LE(list.size(), sides);
        }
}

TEST(RectList, SubtractLeavesUntouchedRectanglesAlone) {
    RectList list;
    list.append(0, 0, 1, 1);
    list.append(5, 5, 6, 6);
    list.subtract(rect(5, 5, 5, 5));
    Grid want{};
    paint(want, rect(0, 0, 1, 1), true);
    paint(want, rect(5, 5, 6, 6), true);
    want[5][5] = false;
    EXPECT_EQ(cells_of(list), want);
}

TEST(RectList, RandomUnionsAndDifferencesMatchABitmap) {
    Misc m;
    m.set_seed(7);
    RectList list;
    Grid grid{};
    for (int step = 0; step < 400; ++step) {
        int x1 = m.random(32), y1 = m.random(32);
        Rect r = rect(x1, y1, x1 + m.random(32 - x1), y1 + m.random(32 - y1));
        bool adding = m.random(3) != 0;
        if (adding)
            list.add(r);
        else
            list.subtract(r);
        paint(grid, r, adding);
        if (step % 50 == 49) {
            RectList merged(list);
            merged.optimize();
            EXPECT_LE(merged.size(), list.size());
            EXPECT_EQ(cells_of(merged), grid);
        }
    }
    EXPECT_EQ(cells_of(list), grid);
}

TEST(RectList, AppendIgnoresEmptyAndGrowsInSteps) {
    RectList list;
    EXPECT_EQ(list.append(5, 5, 4, 9), 0);
    EXPECT_EQ(list.append(0, 5, 9, 4), 0);
    EXPECT_EQ(list.get_capacity(), 0);
    for (int i = 0; i < 257; ++i) list.append(i, 0, i, 0);
    EXPECT_EQ(list.size(), 257);
    EXPECT_EQ(list.get_capacity(), 512);
}

TEST(RectList, RemoveMovesTheLastAndShrinks) {
    RectList list;
    for (int i = 0; i < 600; ++i) list.append(i, 0, i, 0);
    EXPECT_EQ(list.get_capacity(), 768);
    list.remove(1);
    EXPECT_EQ(list.get(1)->x1, 599);
    EXPECT_EQ(list.size(), 599);
    while (list.size() > 256) list.remove(list.size());
    EXPECT_EQ(list.size(), 256);
    EXPECT_EQ(list.get_capacity(), 256);  // shrunk to exactly the count at two steps spare
}

TEST(RectList, ListOperators) {
    RectList a(rect(0, 0, 3, 3)), b(rect(2, 2, 5, 5));
    RectList sum = a + b;
    EXPECT_EQ(sum.area(), 16 + 16 - 4);
    RectList diff = a - b;
    EXPECT_EQ(diff.area(), 12);
    RectList self = a;
    self.add_list(self);
    EXPECT_EQ(self.area(), 16);
    self.subtract_list(self);
    EXPECT_EQ(self.size(), 0);

    RectList copy;
    copy = sum;
    EXPECT_TRUE(copy == sum);
    copy = RectList();
    EXPECT_EQ(copy.size(), 0);
    EXPECT_EQ(copy.get_capacity(), 0);
}

TEST(RectList, CoversAndIsInside) {
    RectList list(rect(0, 0, 9, 9));
    list.subtract(rect(4, 4, 4, 4));
    EXPECT_TRUE(RectList::covers(rect(0, 0, 3, 9), list));
    EXPECT_FALSE(RectList::covers(rect(3, 3, 5, 5), list));  // (4,4) is missing
    EXPECT_FALSE(RectList::covers(rect(9, 9, 10, 10), list));
    EXPECT_TRUE(RectList::is_inside(list, rect(0, 0, 9, 9)));
    EXPECT_FALSE(RectList::is_inside(list, rect(0, 0, 9, 8)));
    EXPECT_TRUE(RectList::is_inside(RectList(), rect(0, 0, 0, 0)));
}

TEST(RectList, CellsAndEquality) {
    RectList list(rect(0, 0, 1, 0));
    list.to_cells();
    using R = std::array<int, 4>;
    EXPECT_EQ(rects_of(list), (std::vector<R>{R{0, 0, 0, 0}, R{1, 0, 1, 0}}));

    RectList two;
    two.append(0, 0, 0, 1);
    two.append(1, 0, 1, 0);
    RectList three(rect(0, 0, 1, 1));
    EXPECT_FALSE(two == three);
    two.append(1, 1, 1, 1);
    // Same cells, expanded in the same order: equal.
    RectList columns;
    columns.append(1, 0, 1, 1);
    columns.append(0, 0, 0, 1);
    EXPECT_TRUE(columns == three);
    // Equality compares the expanded cells in order, not as sets.
    RectList rows;
    rows.append(0, 0, 1, 0);
    rows.append(0, 1, 1, 1);
    EXPECT_FALSE(rows == three);
    EXPECT_TRUE(RectList() == RectList());
}

TEST(RectList, OptimizeMergesBlocks) {
    RectList block(rect(0, 0, 2, 1));
    block.to_cells();
    EXPECT_EQ(block.size(), 6);
    block.optimize();
    using R = std::array<int, 4>;
    EXPECT_EQ(rects_of(block), std::vector<R>{R({0, 0, 2, 1})});

    // An L shape stays two rectangles; a single rectangle is left alone.
    RectList l_shape(rect(0, 0, 3, 0));
    l_shape.add(rect(0, 1, 0, 3));
    l_shape.to_cells();
    l_shape.optimize();
    EXPECT_EQ(l_shape.size(), 2);
    EXPECT_EQ(l_shape.area(), 7);
}

class RectListFile : public ::testing::Test {
  protected:
    void write_bytes(const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(name.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    test_support::ScratchFolder scratch;
    const std::string dir = scratch.root().string();
    const std::string name = dir + "/LIST.BIN";
};

TEST_F(RectListFile, RoundTrip) {
    for (int prefixes = 0; prefixes <= 1; ++prefixes) {
        RectList list(rect(-3, 0, 9, 9));
        list.subtract(rect(3, 3, 5, 5));
        {
            File f;
            ASSERT_TRUE(f.create(name.c_str(), 1, prefixes));
            EXPECT_EQ(list.write(f), 1);
            EXPECT_EQ(RectList().write(f), 1);
        }
        File f;
        ASSERT_TRUE(f.open(name.c_str(), 1, prefixes));
        RectList back, empty(rect(1, 1, 1, 1));
        EXPECT_EQ(back.read(f), 1);
        EXPECT_EQ(rects_of(back), rects_of(list));
        EXPECT_EQ(back.get_capacity(), list.size() + 256);
        EXPECT_EQ(empty.read(f), 1);
        EXPECT_EQ(empty.size(), 0);
    }
}

TEST_F(RectListFile, BytesAreLittleEndian) {
    RectList list(rect(1, -2, 258, 3));
    {
        File f;
        ASSERT_TRUE(f.create(name.c_str()));
        list.write(f);
    }
    FILE* f = std::fopen(name.c_str(), "rb");
    uint8_t b[16] = {};
    size_t n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    ASSERT_EQ(n, 12u);
    const uint8_t want[12] = {1, 0, 0, 0, 1, 0, 0xFE, 0xFF, 2, 1, 3, 0};
    EXPECT_EQ(std::memcmp(b, want, 12), 0);
}

TEST_F(RectListFile, CountBeyondTheFileIsRefused) {
    // Claims 1000 rectangles, holds one.
    write_bytes({0xE8, 0x03, 0, 0, 1, 0, 1, 0, 2, 0, 2, 0});
    File f;
    ASSERT_TRUE(f.open(name.c_str()));
    RectList list(rect(0, 0, 0, 0));
    EXPECT_EQ(list.read(f), 0);
    EXPECT_EQ(list.size(), 1);  // left as it was

    write_bytes({0xFF, 0xFF, 0xFF, 0x7F});  // near 2^31 rectangles
    File g;
    ASSERT_TRUE(g.open(name.c_str()));
    EXPECT_EQ(list.read(g), 0);

    write_bytes({0x01, 0x00});  // the count cut short by the end of the file
    File h;
    ASSERT_TRUE(h.open(name.c_str(), 0));
    EXPECT_EQ(list.read(h), 0);
}
