#include "writers/InteriorImages.h"

#include <algorithm>
#include <cmath>

namespace writers {

namespace {

struct Picture {
    const char* name;
    uint32_t ground, mark;
};

const Picture pictures[] = {
    {"good", 0xFF20A040, 0xFFFFFFFF},
    {"so-so", 0xFFF0C020, 0xFF000000},
    {"bad", 0xFFD02020, 0xFFFFFFFF},
};

struct Segment {
    float x1, y1, x2, y2;
};

float distance_to(const Segment& s, float x, float y) {
    const float dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    float t = ((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

// The strokes of each picture's mark, in the picture's own pixels.
std::vector<Segment> strokes(int picture) {
    switch (picture) {
        case 0:
            return {{5, 12, 10, 17}, {10, 17, 19, 6}};
        case 1:
            return {{5, 11.5f, 18, 11.5f}};
        default:
            return {{6, 6, 17, 17}, {17, 6, 6, 17}};
    }
}

constexpr int bar_top = 32;  // the bar's pictures lie under the ratings

std::vector<SheetPicture> make_bar_pictures() {
    std::vector<SheetPicture> list;
    uint32_t n = 0;
    // Distinct flat colours: the index spread over the three channels.
    auto add = [&](const std::string& name, int w, int h) {
        ++n;
        const uint32_t r = 40 + (n * 37) % 200, g = 40 + (n * 91) % 200, b = 40 + (n * 53) % 200;
        list.push_back({name, w, h, 0xFF000000u | r << 16 | g << 8 | b});
    };
    add("back_lt", 360, 183);
    add("back_ct", 8, 183);
    add("back_rt", 47, 183);
    for (const char* state : {"bg", "dn", "hl"}) add(std::string("ldisp_") + state, 56, 120);
    for (const char* state : {"bg", "dn", "hl"}) add(std::string("sdisp_") + state, 56, 56);
    for (const char* stem : {"aitem_", "ditem_", "aroom_", "droom_"})
        for (const char* state : {"up", "dn", "hl", "ds"}) add(std::string(stem) + state, 26, 26);
    for (const char* state : {"up", "dn", "hl"}) add(std::string("close_") + state, 20, 20);
    for (const char* stem : {"m_fur_", "m_dec_", "m_raw_", "m_lg_", "m_eaa_", "m_wc_"})
        for (const char* state : {"up", "dn", "hl", "d"}) add(std::string(stem) + state, 36, 32);
    for (const char* stem : {"s_sts_", "s_lts_", "s_wm_", "s_fp_", "s_tm_", "s_wal_", "s_flo_", "s_roo_", ""})
        for (const char* state : {"up", "dn", "hl", "ds"}) add(std::string(stem) + state, 28, 24);
    // The information box: price, rule, rating bar and kind icons.
    add("dollar", 16, 16);
    add("white_ln", 200, 1);
    add("aback", 95, 9);
    add("abar", 93, 7);
    for (const char* kind : {"steak", "french", "music", "seafood", "italian"}) add(kind, 23, 23);
    add("vback_tp", 10, 5);
    add("vback_ct", 10, 4);
    add("vback_bt", 10, 5);
    for (const char* state : {"up", "dn", "hl"}) {
        add(std::string("vb_tp_") + state, 12, 9);
        add(std::string("vb_ct_") + state, 12, 4);
        add(std::string("vb_bt_") + state, 12, 6);
    }
    return list;
}

std::vector<ImageRow> bar_rows() {
    std::vector<ImageRow> rows =
        pack_sheet(interior_bar_pictures(), "INTERIN", interior_sheet_width, interior_sheet_height - bar_top);
    for (ImageRow& r : rows) r.y1 += bar_top, r.y2 += bar_top;
    return rows;
}

// The marks over an entry's icon keep only their rim.
bool is_mark(const std::string& name) {
    return name == "sdisp_dn" || name == "sdisp_hl" || name == "ldisp_dn" || name == "ldisp_hl";
}

}  // namespace

const std::vector<SheetPicture>& interior_bar_pictures() {
    static const std::vector<SheetPicture> list = make_bar_pictures();
    return list;
}

std::vector<ImageRow> interior_rows() {
    std::vector<ImageRow> rows;
    const int s = rating_picture_size;
    for (int i = 0; i < 3; ++i)
        rows.push_back({pictures[i].name, "INTERIN", 32 * i, 0, 32 * i + s - 1, s - 1, 0, s, s});
    for (const ImageRow& r : bar_rows()) rows.push_back(r);
    return rows;
}

uint32_t rating_colour(const std::string& name) {
    for (const Picture& p : pictures)
        if (name == p.name) return p.ground;
    return 0;
}

std::vector<uint32_t> interior_sheet() {
    const std::vector<ImageRow> bar = bar_rows();
    std::vector<uint32_t> px =
        paint_sheet(bar, interior_sheet_width, interior_sheet_height,
                    [](const std::string& name) { return sheet_colour(interior_bar_pictures(), name); });
    for (const ImageRow& r : bar)
        if (is_mark(r.name))
            for (int y = r.y1 + 2; y <= r.y2 - 2; ++y)
                for (int x = r.x1 + 2; x <= r.x2 - 2; ++x)
                    px[size_t(y) * size_t(interior_sheet_width) + size_t(x)] = 0;
    const int s = rating_picture_size;
    for (int i = 0; i < 3; ++i) {
        const std::vector<Segment> marks = strokes(i);
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
                bool on_mark = false;
                for (const Segment& m : marks) on_mark = on_mark || distance_to(m, cx, cy) < 1.8f;
                px[size_t(y) * size_t(interior_sheet_width) + size_t(32 * i + x)] =
                    on_mark ? pictures[i].mark : pictures[i].ground;
            }
    }
    return px;
}

}  // namespace writers
