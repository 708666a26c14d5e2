#include "writers/EndScreenImages.h"

namespace writers {

namespace {

void add(std::vector<ImageRow>& rows, const std::string& name, const char* texture, int x, int y, int w, int h) {
    rows.push_back({name, texture, x, y, x + w - 1, y + h - 1, 0, w, h});
}

}  // namespace

std::vector<ImageRow> opmenu_rows() {
    std::vector<ImageRow> rows;
    const char* t = "OPMENU";
    // The frame: corners of 16 or 24 pixels, edges and centre stretched.
    add(rows, "ltc", t, 0, 0, 16, 16);
    add(rows, "tc", t, 16, 0, 8, 16);
    add(rows, "rtc", t, 24, 0, 24, 16);
    add(rows, "l", t, 0, 16, 16, 8);
    add(rows, "c", t, 16, 16, 8, 8);
    add(rows, "r", t, 24, 16, 24, 8);
    add(rows, "lbc", t, 0, 24, 16, 24);
    add(rows, "bc", t, 16, 24, 8, 24);
    add(rows, "rbc", t, 24, 24, 24, 24);
    add(rows, "lo", t, 48, 0, 8, 32);
    add(rows, "ro", t, 56, 0, 8, 32);
    const char* states[3] = {"U", "D", "O"};
    for (int s = 0; s < 3; ++s) {
        add(rows, std::string("retry") + states[s], t, 64 + 40 * s, 0, 40, 24);
        add(rows, std::string("easier") + states[s], t, 64 + 40 * s, 24, 40, 24);
    }
    const char* stems[8] = {"option", "save", "skip", "load", "restart", "main", "win", "cont"};
    for (int k = 0; k < 8; ++k) {
        add(rows, std::string(stems[k]) + "U", t, 0, 64 + 32 * k, 176, 30);
        add(rows, std::string(stems[k]) + "O", t, 256, 64 + 32 * k, 176, 30);
    }
    return rows;
}

std::vector<ImageRow> winlosin_rows() {
    std::vector<ImageRow> rows;
    const char* t = "WINLOSIN";
    for (int d = 0; d < 10; ++d) add(rows, std::to_string(d), t, 23 * d, 0, 22, 39);
    add(rows, "sc", t, 240, 0, 170, 39);
    const char* buttons[5][3] = {{"cont_up", "cont_dn", "cont_hl"},
                                 {"again_up", "again_dn", "again_hl"},
                                 {"nextU", "nextD", "nextO"},
                                 {"retryU", "retryD", "retryO"},
                                 {"easierU", "easierD", "easierO"}};
    for (int b = 0; b < 5; ++b)
        for (int s = 0; s < 3; ++s) add(rows, buttons[b][s], t, 420 + 120 * b + 40 * s, 0, 40, b < 3 ? 30 : 24);
    const char* stems[4] = {"topback", "botback", "scoreTo", "midback"};
    for (int f = 0; f < 4; ++f)
        for (int i = 0; i < 9; ++i) add(rows, stems[f] + std::to_string(i), t, 24 * f + 8 * (i % 3), 40 + 8 * (i / 3), 8, 8);
    add(rows, "sbvtop", t, 100, 40, 10, 5);
    add(rows, "sbvcen", t, 100, 46, 10, 1);
    add(rows, "sbvbot", t, 100, 48, 10, 5);
    const char* thumbs[3] = {"u", "o", "d"};
    for (int s = 0; s < 3; ++s) {
        add(rows, std::string("sbvtop_") + thumbs[s], t, 112 + 16 * s, 40, 14, 9);
        add(rows, std::string("sbvcen_") + thumbs[s], t, 112 + 16 * s, 50, 14, 1);
        add(rows, std::string("sbvbot_") + thumbs[s], t, 112 + 16 * s, 52, 14, 6);
    }
    add(rows, "guageBk", t, 200, 40, 465, 12);
    add(rows, "guage", t, 200, 54, 463, 8);
    add(rows, "scoreLst", t, 0, 64, 520, 16);
    add(rows, "goalHead", t, 0, 80, 520, 16);
    add(rows, "goalDa", t, 0, 96, 520, 32);
    add(rows, "goalLi", t, 0, 128, 520, 32);
    add(rows, "infoBar", t, 0, 160, 472, 28);
    add(rows, "congrats", t, 0, 190, 389, 60);
    add(rows, "failed", t, 400, 190, 353, 60);
    return rows;
}

uint32_t end_screen_colour(const std::string& name) {
    if (name == "goalDa") return 0xFF203A60;
    if (name == "goalLi") return 0xFF3A5A88;
    if (name == "guage") return 0xFF20C040;
    if (name == "guageBk") return 0xFF404040;
    if (name == "congrats") return 0xFFE0B020;
    if (name == "failed") return 0xFFB02020;
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return 0xFFF00000u | uint32_t(0x10 * (name[0] - '0')) << 8;
    if (name.rfind("midback", 0) == 0) return name == "midback4" ? 0xFFD8C8A0 : 0xFF907850;
    // Every other picture: a colour from its name, never black or white.
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
    return 0xFF000000u | ((h & 0x7F7F7F) + 0x202020);
}

std::vector<uint32_t> end_screen_sheet(const std::vector<ImageRow>& rows, int width, int height) {
    std::vector<uint32_t> px(size_t(width) * size_t(height), 0);
    for (const ImageRow& r : rows) {
        const uint32_t c = end_screen_colour(r.name);
        for (int y = r.y1; y <= r.y2 && y < height; ++y)
            for (int x = r.x1; x <= r.x2 && x < width; ++x) px[size_t(y) * size_t(width) + size_t(x)] = c;
    }
    return px;
}

}  // namespace writers
