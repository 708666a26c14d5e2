// Seeds of the fuzz targets for the music script, PAL_STD.RES, LZW
// files and packed trees on disk, WAVE.RES, streamed music and saved games
// (header, header copy, packed and unpacked bodies with the game's state and
// its business, a cut file, an empty model's whole body).
#include <cstring>
#include <tuple>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/MouseCursorData.h"
#include "writers/SaveBodyWriter.h"
#include "writers/WavWriter.h"

namespace {

using writers::Bytes;

Bytes text(const char* s) {
    return Bytes(s, s + std::strlen(s));
}

Bytes wav(int channels, int bits, int loops, size_t samples) {
    writers::WavLayout layout;
    layout.channels = channels;
    layout.bits = bits;
    layout.rate = 11025;
    layout.loops = loops;
    Bytes s(samples);
    for (size_t i = 0; i < s.size(); ++i) s[i] = uint8_t(i * 13);
    return writers::make_wav(layout, s);
}

void seeds_music_script(const std::string& dir) {
    kit::write_bytes(dir + "/events.spt",
                     "# every statement\r\n"
                     "routine MusicTitleTrack\r\n  loop Title.wav\r\n"
                     "routine FadeOutTitleTrack\r\n  fade 20\r\n"
                     "routine WinScenario\r\n  fade 0\r\n  play Kitchen.wav\r\n"
                     "routine StopMusic\r\n  stop\r\n"
                     "routine IntroMusic\r\n  play ..\\Title.wav\r\n  loop missing.wav\r\n");
    kit::write_bytes(dir + "/odd-lines.spt",
                     "play Title.wav\n; before any routine\nroutine\nroutine BackgroundMusic\n"
                     "  fade -5\n  fade 99999999\n  unknown word\n  loop\n"
                     "routine LoseScenario\n\tplay\tKitchen.wav  \n");
}

void seeds_pal_std(const std::string& dir) {
    writers::save(dir + "/sample.res", cursor_data::palette_file(cursor_data::sample_palette()));
    Bytes cut = cursor_data::palette_file(cursor_data::sample_palette());
    cut.resize(400);
    writers::save(dir + "/cut.res", cut);
}

// A packed tree: the entry count, 158-byte entries (folder, name, offset,
// size) and the packed files.
Bytes tree(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<Bytes> packed;
    for (const auto& f : files) packed.push_back(writers::lzw_pack(f.second.data(), f.second.size()));
    Bytes out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    put32(uint32_t(files.size()));
    uint32_t offset = 4 + 158 * uint32_t(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i].first;
        size_t cut = path.rfind('\\');
        std::string folder = cut == std::string::npos ? "" : path.substr(0, cut + 1);
        std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
        Bytes f(100, 0), n(50, 0);
        std::memcpy(f.data(), folder.data(), folder.size());
        std::memcpy(n.data(), name.data(), name.size());
        out.insert(out.end(), f.begin(), f.end());
        out.insert(out.end(), n.begin(), n.end());
        put32(offset);
        put32(uint32_t(packed[i].size()));
        offset += uint32_t(packed[i].size());
    }
    for (const Bytes& p : packed) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The first byte picks: 0 a file expanded beside itself, 1 one expanded in
// place, 2 a packed tree.
void seeds_lzw_file(const std::string& dir) {
    auto with_mode = [](uint8_t mode, Bytes body) {
        body.insert(body.begin(), mode);
        return body;
    };
    const char* body = "a packed file of the game, a packed file of the game, a packed file";
    Bytes packed = writers::lzw_pack(body, std::strlen(body));
    writers::save(dir + "/beside", with_mode(0, packed));
    writers::save(dir + "/in-place", with_mode(1, packed));
    writers::save(dir + "/tree", with_mode(2, tree({{"a.txt", "top file"},
                                                    {"SUB\\b.txt", "file in a folder"},
                                                    {"SUB\\DEEP\\c.txt", "deeper"}})));
    writers::save(
        dir + "/tree-escapes",
        with_mode(2, tree({{"..\\out.txt", "outside"}, {"\\abs.txt", "absolute"}, {"ok.txt", "x"}})));
}

void seeds_wave_res(const std::string& dir) {
    writers::save(dir + "/sample.res", writers::make_reslx({{"CLICK", wav(1, 16, 0, 400)},
                                                            {"CASH1", wav(2, 8, 0, 300)},
                                                            {"AMB_CAR", wav(1, 16, 1, 800)}}));
    Bytes cut = wav(1, 16, 0, 400);
    cut.resize(cut.size() / 2);
    writers::save(dir + "/cut-wave.res", writers::make_reslx({{"STEP1_0", cut}}));
}

// The target loops a track of odd size; both sizes are seeded.
void seeds_music_stream(const std::string& dir) {
    Bytes mono = wav(1, 16, 0, 70000);  // past two refills of 32 KB
    writers::save(dir + "/mono16.wav", mono);
    mono.push_back(0);
    writers::save(dir + "/mono16-loop.wav", mono);
    writers::save(dir + "/stereo8.wav", wav(2, 8, 1, 5001));
}

// Saved games: the 11 header chunks, then the body's marked sections (game
// clock, system object, economy, message scheduler, events; messages, the
// game object, awards, staff table, rankings, tips) and the closing marker.
Bytes save_chunk(const Bytes& bytes) {
    Bytes out = {uint8_t(bytes.size()), uint8_t(bytes.size() >> 8)};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

Bytes le_bytes(uint32_t v, int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
    return out;
}

// The 168 bytes of a header: magic, two save times, view modes, day, minute,
// description, company, colour, scenario and check byte.
Bytes header_fields() {
    Bytes h = text("ZSav");
    for (int i = 0; i < 2; ++i) {
        Bytes t = le_bytes(0xD53E8000u, 4), hi = le_bytes(0x01D9A000u, 4);
        h.insert(h.end(), t.begin(), t.end());
        h.insert(h.end(), hi.begin(), hi.end());
    }
    h.push_back(3);
    h.push_back(0);
    for (uint32_t v : {2452276u, 0x43F00000u}) {
        Bytes b = le_bytes(v, 4);
        h.insert(h.end(), b.begin(), b.end());
    }
    Bytes description(101, 0), company(31, 0);
    std::memcpy(description.data(), "Quick save", 10);
    std::memcpy(company.data(), "Your Company", 12);
    h.insert(h.end(), description.begin(), description.end());
    h.insert(h.end(), company.begin(), company.end());
    Bytes colour = le_bytes(0xFF2040C0u, 4);
    h.insert(h.end(), colour.begin(), colour.end());
    h.push_back(2);
    h.push_back(0);
    return h;
}

Bytes header_chunks() {
    static const int widths[] = {4, 8, 8, 1, 1, 4, 4, 101, 31, 4, 2};
    const Bytes h = header_fields();
    Bytes out;
    size_t at = 0;
    for (int w : widths) {
        Bytes c = save_chunk(Bytes(h.begin() + long(at), h.begin() + long(at + size_t(w))));
        out.insert(out.end(), c.begin(), c.end());
        at += size_t(w);
    }
    return out;
}

void append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// A record of these little-endian fields (value, width).
Bytes fields(std::initializer_list<std::pair<uint32_t, int>> list) {
    Bytes out;
    for (auto [v, n] : list) append(out, le_bytes(v, n));
    return out;
}

// Events: one of message 1, one of a unit (dropped: flag 0), one of
// message 3.
Bytes events_section() {
    Bytes out = save_chunk({1});
    append(out, save_chunk(le_bytes(3, 2)));
    append(out, save_chunk({1}));
    append(out, save_chunk(fields({{1, 2}, {0, 2}})));
    append(out, save_chunk({0}));
    append(out, save_chunk({1}));
    append(out, save_chunk(fields({{3, 2}, {0, 2}})));
    return out;
}

// Messages 1 with a text and 3 without, number 2 empty and free.
Bytes messages_section() {
    auto message = [](uint32_t id, uint32_t definition, uint32_t text) {
        return save_chunk(fields({{id, 2},
                                  {0, 4},
                                  {definition, 2},
                                  {4, 2},
                                  {5000, 4},
                                  {2452276, 4},
                                  {480, 4},
                                  {text, 4},
                                  {0, 2},
                                  {0, 2}}));
    };
    Bytes out = save_chunk(le_bytes(3, 2));
    append(out, save_chunk({0}));
    append(out, message(1, 2, 1));
    append(out, save_chunk(le_bytes(6, 4)));
    Bytes hello = text("Hello");
    hello.push_back(0);
    append(out, save_chunk(hello));
    append(out, save_chunk({1}));
    append(out, save_chunk({0}));
    append(out, message(3, 1, 0));
    append(out, le_bytes(1, 4));
    append(out, save_chunk(fields({{2, 4}, {0, 4}})));
    return out;
}

// Scenario 1 with two goals, an empty second list and a script name.
Bytes game_section() {
    Bytes g(793, 0);
    const Bytes head = fields({{0, 4},
                               {0, 1},
                               {7, 2},
                               {1, 4},
                               {2, 1},
                               {1, 4},
                               {0, 1},
                               {24, 4},
                               {2452641, 4},
                               {2452276, 4},
                               {0, 2},
                               {1, 2},
                               {0, 2}});
    std::copy(head.begin(), head.end(), g.begin());
    const Bytes score = le_bytes(0x42200000u, 4);
    std::copy(score.begin(), score.end(), g.begin() + 511);
    std::memcpy(g.data() + 515, "STORY1", 6);
    Bytes out = save_chunk(g);
    Bytes goals = fields({{3, 1}, {0x447A0000u, 4}, {0, 4}, {0x41200000u, 4}, {0, 2}});
    append(goals, fields({{21, 1}, {0x41A00000u, 4}, {0, 4}, {0x40A00000u, 4}, {1, 2}}));
    append(out, save_chunk(goals));
    append(out, save_chunk({}));
    return out;
}

Bytes awards_section() {
    Bytes out = save_chunk(le_bytes(2, 2));
    append(out, save_chunk(fields({{1, 2}, {3, 2}, {2452300, 4}})));
    append(out, save_chunk(fields({{2, 2}, {1, 2}, {2452400, 4}})));
    return out;
}

// Two whole rows (a table of no rows loads them), the second with models
// beyond any table.
Bytes staff_section() {
    Bytes out = fields({{0, 4}, {2, 4}});
    for (uint32_t row = 1; row <= 2; ++row) {
        Bytes r(158, 0);
        const Bytes head = fields(
            {{row, 2}, {row == 1 ? 2u : 7u, 2}, {0, 2}, {row == 1 ? 0u : 99u, 2}, {row == 1 ? 1u : 99u, 2}});
        std::copy(head.begin(), head.end(), r.begin());
        std::memcpy(r.data() + 14, "Ann Dunn", 8);
        r[48] = row == 1 ? 'M' : 'F';
        append(out, save_chunk(le_bytes(0, 4)));
        append(out, save_chunk(r));
    }
    return out;
}

// Chefs 2 and 1, recipe 4.
Bytes rankings_section() {
    Bytes out = save_chunk(fields({{2, 2}, {1, 1}, {1, 2}, {0, 2}, {1, 4}, {1, 4}}));
    append(out, save_chunk(le_bytes(4, 4)));
    append(out, save_chunk(fields({{2, 2}, {1, 2}})));
    append(out, save_chunk(le_bytes(2, 4)));
    append(out, save_chunk(le_bytes(4, 2)));
    return out;
}

Bytes tips_section() {
    Bytes out = save_chunk(le_bytes(2, 2));
    append(out, save_chunk({0}));
    append(out, save_chunk(fields({{1, 2}, {3, 2}, {1, 1}, {1000, 4}})));
    append(out, save_chunk({0}));
    append(out, save_chunk(fields({{2, 2}, {5, 2}, {0, 1}, {2000, 4}})));
    append(out, le_bytes(0, 4));
    return out;
}

// The array dump of int16 ids (or int32 with `wide`): the 29-byte header
// (capacity, growth, position, count, record size, no sort key) and the
// records.
Bytes id_dump(std::initializer_list<uint32_t> ids, uint32_t growth, bool wide = false, uint32_t record = 0) {
    const uint32_t size = record ? record : wide ? 4 : 2, count = uint32_t(ids.size());
    const uint32_t capacity = (count + growth - 1) / growth * growth;
    Bytes out = save_chunk(fields({{capacity, 4},
                                   {growth, 4},
                                   {count ? 1u : 0u, 4},
                                   {count, 4},
                                   {size, 4},
                                   {0xFFFFFFFFu, 4},
                                   {0, 1},
                                   {0, 4}}));
    if (count == 0) return out;
    Bytes records;
    for (uint32_t id : ids) append(records, le_bytes(id, int(size)));
    append(out, save_chunk(records));
    return out;
}

// A block of `size` zero bytes with these fields set (offset, value, width).
Bytes block(size_t size, std::initializer_list<std::tuple<size_t, uint32_t, int>> set,
            std::initializer_list<std::pair<size_t, const char*>> texts = {}) {
    Bytes b(size, 0);
    for (auto [at, v, n] : set) {
        const Bytes f = le_bytes(v, n);
        std::copy(f.begin(), f.end(), b.begin() + long(at));
    }
    for (auto [at, t] : texts) std::memcpy(b.data() + at, t, std::strlen(t));
    return b;
}

// Ingredient choices 1 (chosen, 60 %) and 2 (empty, free).
Bytes ingredients_section() {
    Bytes out = save_chunk(le_bytes(2, 4));
    append(out, save_chunk({0}));
    append(out, save_chunk(block(17, {{0, 1, 2}, {2, 1, 4}, {6, 60, 4}, {10, 0x40000000u, 4}, {16, 1, 1}})));
    append(out, save_chunk({1}));
    append(out, le_bytes(1, 4));
    append(out, save_chunk(fields({{2, 4}, {0, 4}})));
    return out;
}

// Recipe 1 "Soup" with choice 1 and one contest text.
Bytes recipes_section() {
    Bytes out = save_chunk(le_bytes(1, 2));
    append(out, save_chunk({0}));
    append(out,
           save_chunk(block(323, {{61, 1, 2}, {63, 0x40D00000u, 4}, {268, 1, 2}, {270, 1, 2}, {276, 1, 2}},
                            {{0, "Soup"}, {67, "Red and hot."}})));
    append(out, id_dump({1}, 6, true));
    append(out, le_bytes(5, 4));
    Bytes gold = text("Gold");
    gold.push_back(0);
    append(out, save_chunk(gold));
    append(out, le_bytes(0, 4));
    return out;
}

// One ingredient the company holds.
Bytes inventory_section() {
    Bytes out = save_chunk(le_bytes(1, 2));
    append(out, save_chunk({0}));
    append(out, save_chunk(block(20, {{2, 1, 2}, {4, 1, 2}, {6, 0x40400000u, 4}, {10, 70, 2}, {16, 1, 2}})));
    append(out, le_bytes(0, 4));
    return out;
}

// Menu 1: two dishes of recipe 1 (the first holding item 1), a drink, the
// second set with the drink and the first with a dish and a recipe that
// left the menu.
Bytes menus_section() {
    Bytes out = save_chunk(le_bytes(1, 2));
    append(out, save_chunk({0}));
    append(out, save_chunk(fields({{1, 2}, {5, 2}, {10, 2}, {0, 2}, {1, 2}, {1, 2}})));
    append(out, save_chunk(le_bytes(2, 2)));
    append(out, save_chunk(le_bytes(1, 2)));
    append(out,
           save_chunk(block(1108, {{0, 1, 1}, {1, 1, 2}, {3, 1, 2}, {5, 0x40D00000u, 4}}, {{9, "Hot"}})));
    append(out, id_dump({1}, 10));
    append(out, save_chunk(block(1108, {{0, 2, 1}, {1, 1, 2}, {3, 1, 2}, {5, 0x40E00000u, 4}})));
    append(out, id_dump({}, 10));
    append(out, save_chunk(block(728, {{0, 1, 2}, {2, 1, 2}, {4, 0x40400000u, 4}})));
    for (int set = 2; set >= 1; --set) {
        append(out, save_chunk(block(844, {{0, set == 1 ? 0x41300000u : 0x41A00000u, 4}})));
        append(out, save_chunk(le_bytes(set == 1 ? 2 : 1, 2)));
        if (set == 2) {
            append(out, save_chunk(block(12, {{0, 1, 2}, {2, 6, 2}, {4, 1, 4}})));
        } else {
            append(out, save_chunk(block(12, {{0, 1, 2}, {2, 2, 2}, {8, 1, 4}})));
            append(out, save_chunk(block(12, {{0, 9, 2}, {2, 4, 2}, {8, 1, 4}})));
        }
    }
    append(out, le_bytes(0, 4));
    return out;
}

// A dish order and a drink order of menu 1, each with its pair.
Bytes orders_section() {
    Bytes out = save_chunk(le_bytes(2, 2));
    for (uint32_t n = 1; n <= 2; ++n) {
        append(out, save_chunk({0}));
        append(out, save_chunk(block(66, {{0, 1, 1},
                                          {1, n, 2},
                                          {n == 1 ? 7u : 11u, 1, 4},
                                          {15, 3, 2},
                                          {25, 4, 4},
                                          {29, 5, 2},
                                          {48, 0xFFFF, 2}})));
        append(out, save_chunk({1}));
        append(out, save_chunk(le_bytes(1, 2)));
        append(out, save_chunk(le_bytes(1, 2)));
    }
    append(out, le_bytes(0, 4));
    return out;
}

// Franchise 1 of company 1 with restaurant 5.
Bytes franchises_section() {
    Bytes out = save_chunk(le_bytes(1, 4));
    append(out, save_chunk({0}));
    append(out, save_chunk(block(13660, {{0, 1, 2}, {2, 1, 2}, {13592, 1, 1}, {13593, 1, 1}},
                                 {{13595, "Kit Chain"}})));
    append(out, id_dump({5}, 10));
    append(out, le_bytes(0, 4));
    return out;
}

// The player's company with stock, a supplier, a standing order and its
// ingredient table; a computer's company with its empty chunk.
Bytes groups_section() {
    Bytes out = save_chunk(le_bytes(2, 2));
    append(out, save_chunk({0}));
    append(out, save_chunk({1}));
    append(out, save_chunk(block(16612, {{0, 1, 2}, {2, 1, 1}, {13452, 0x47435000u, 4}},
                                 {{3, "Your Company"}, {34, "YC"}, {51, "Your Company Ltd"}})));
    append(out, id_dump({1}, 10));
    append(out, id_dump({5}, 5));
    append(out, id_dump({1}, 10));
    append(out, save_chunk(le_bytes(1, 2)));
    append(out, save_chunk(fields({{1, 2}, {1, 2}, {40, 2}})));
    append(out, save_chunk(block(13, {{0, 1, 4}, {8, 0x3F800000u, 4}})));
    append(out, le_bytes(3, 2));
    append(out, save_chunk({0, 1, 1}));
    append(out, save_chunk({0}));
    append(out, save_chunk({3}));
    append(out, save_chunk(block(16612, {{0, 2, 2}, {2, 3, 1}}, {{3, "Rival"}})));
    for (uint32_t growth : {10u, 5u, 10u}) append(out, id_dump({}, growth));
    append(out, save_chunk(le_bytes(0, 2)));
    append(out, save_chunk({}));
    append(out, le_bytes(0, 4));
    return out;
}

// An item's base chunk: its number, floor, class, type and ITEM record
// (those of the saved-game fuzz target's table), fully shown.
Bytes item_base(uint32_t n, uint32_t floor, uint32_t item_class, uint32_t type, uint32_t record) {
    return save_chunk(block(80, {{4, n, 4},
                                 {8, floor, 2},
                                 {12, item_class, 2},
                                 {14, type, 2},
                                 {16, record, 2},
                                 {53, 0xFFFFFFFFu, 4},
                                 {61, 255, 1}}));
}

// A live record of a kinded array: its flag and kind chunks.
Bytes live(uint32_t kind, int width) {
    Bytes out = save_chunk({0});
    append(out, save_chunk(le_bytes(kind, width)));
    return out;
}

// Items 1 a table with item 2, a piece, in its second slot; 3 empty (free);
// 4 a door a walker waits at; 5 the desk (its empty chunk); 6 a lift item.
Bytes items_section() {
    Bytes out = save_chunk(le_bytes(6, 4));
    append(out, live(1, 2));
    append(out, item_base(1, 1, 2, 7, 1));
    append(out, save_chunk(Bytes(12, 0)));
    append(out, save_chunk(block(44, {{4, 3, 2}, {14, 2, 4}})));
    append(out, live(4, 2));
    append(out, item_base(2, 1, 18, 117, 4));
    append(out, save_chunk(le_bytes(1, 4)));
    append(out, save_chunk({1}));
    append(out, live(2, 2));
    append(out, item_base(4, 1, 10, 1, 2));
    append(out, save_chunk(block(5, {{0, 2, 1}, {1, 5000, 4}})));
    append(out, id_dump({7}, 10, true));
    append(out, live(3, 2));
    append(out, item_base(5, 1, 13, 1, 3));
    append(out, save_chunk({}));
    append(out, live(6, 2));
    append(out, item_base(6, 1, 8, 60, 6));
    append(out, save_chunk(le_bytes(1, 2)));
    append(out, le_bytes(1, 4));
    append(out, save_chunk(fields({{3, 4}, {0, 4}})));
    return out;
}

// A floor's block with its grid of w x h cells, textures 1 and the identity
// matrix, then the grid of OPEN cells.
Bytes floor_part(uint32_t n, uint32_t kind, uint32_t w, uint32_t h) {
    Bytes out = save_chunk(block(106, {{0, n, 2},
                                       {2, 1, 2},
                                       {6, kind, 1},
                                       {7, 1, 4},
                                       {11, w, 2},
                                       {13, h, 2},
                                       {15, w * h, 4},
                                       {23, w - 1, 2},
                                       {25, h - 1, 2},
                                       {27, 1, 2},
                                       {29, 1, 2},
                                       {35, 1, 2},
                                       {38, 0x3F800000u, 4},
                                       {58, 0x3F800000u, 4},
                                       {78, 0x3F800000u, 4},
                                       {98, 0x3F800000u, 4}}));
    append(out, save_chunk(Bytes(w * h, 1)));
    return out;
}

// Storey 1 with room 1, the set and the items; place 2 with its scene,
// script, a curve, three areas (the first with a rectangle) and its contest.
Bytes floors_section() {
    Bytes out = save_chunk(le_bytes(2, 2));
    append(out, live(1, 1));
    append(out, floor_part(1, 1, 4, 3));
    append(out, id_dump({1}, 5));
    append(out, id_dump({6}, 50, true));
    append(out, id_dump({}, 20));
    append(out, id_dump({1}, 20, true));
    append(out, id_dump({1, 2, 4, 5, 6}, 20, true));
    append(out, id_dump({}, 20, true));
    append(out, live(2, 1));
    append(out, floor_part(2, 2, 3, 3));
    append(out, id_dump({}, 5));
    append(out, id_dump({}, 50, true));
    append(out, id_dump({}, 20));
    for (int i = 0; i < 3; ++i) append(out, id_dump({}, 20, true));
    append(out, save_chunk(block(291, {{0, 1, 4}, {273, 1, 4}, {277, 1, 4}, {283, 1, 2}}, {{4, "Arena"}})));
    append(out, id_dump({2}, 5));
    append(out, id_dump({}, 20, true));
    append(out, id_dump({}, 5));
    append(out, save_chunk(le_bytes(1, 4)));
    append(out, save_chunk(fields({{0, 2}, {0, 2}, {2, 2}, {2, 2}})));
    for (int i = 0; i < 2; ++i) append(out, save_chunk(le_bytes(0, 4)));
    append(out, save_chunk(block(310, {{265, 2, 2}})));
    append(out, save_chunk(Bytes(5, 0)));
    append(out, id_dump({}, 10));
    append(out, id_dump({}, 10));
    append(out, le_bytes(0, 4));
    return out;
}

// Room 1 on storey 1 holding the table and the lift item, with the set.
Bytes rooms_section() {
    Bytes out = save_chunk(le_bytes(1, 2));
    append(out, save_chunk({0}));
    append(out, save_chunk(block(
                    22, {{0, 1, 2}, {2, 1, 2}, {4, 1, 2}, {6, 1, 2}, {8, 1, 2}, {16, 3, 2}, {20, 2, 2}})));
    append(out, id_dump({1, 6}, 20, true));
    append(out, id_dump({1}, 20, true));
    append(out, le_bytes(0, 4));
    return out;
}

// Set 1 holding the table; 2 empty (free).
Bytes placed_rooms_section() {
    Bytes out = save_chunk(le_bytes(2, 4));
    append(out, save_chunk({0}));
    append(out,
           save_chunk(block(55, {{0, 1, 4}, {10, 1, 2}, {17, 1, 2}, {19, 1, 2}, {21, 1, 4}, {53, 1, 2}})));
    append(out, save_chunk({1}));
    append(out, le_bytes(1, 4));
    append(out, save_chunk(fields({{2, 4}, {0, 4}})));
    return out;
}

// Lift 1 of restaurant 5 with its one item.
Bytes food_lifts_section() {
    Bytes out = save_chunk(le_bytes(1, 2));
    append(out, save_chunk({0}));
    append(out, save_chunk(fields({{1, 2}, {5, 2}})));
    append(out, id_dump({6}, 2, true));
    append(out, le_bytes(0, 4));
    return out;
}

// Upgrades 1 and 3 of building 5; 2 removed (free).
Bytes firm_upgrades_section() {
    Bytes out = save_chunk(le_bytes(3, 2));
    append(out, save_chunk({0}));
    append(out, save_chunk(fields({{1, 2}, {4, 2}, {5, 2}})));
    append(out, save_chunk({1}));
    append(out, save_chunk({0}));
    append(out, save_chunk(fields({{3, 2}, {6, 2}, {5, 2}})));
    append(out, le_bytes(1, 4));
    append(out, save_chunk(fields({{2, 4}, {0, 4}})));
    return out;
}

// City 1 of 2 x 2 cells: road 1 on its first cell, its grid at height 0
// (textures 1, 1, 0), every list empty but the roads, restaurants and
// lamps, and one recipe's statistics.
Bytes cities_section() {
    Bytes out = save_chunk(le_bytes(1, 2));
    append(out, save_chunk({0}));
    append(out, save_chunk(block(77, {{0, 1, 2}, {2, 1, 2}, {4, 1, 4}, {8, 1, 4}, {12, 2, 2}, {14, 2, 2}})));
    append(out, save_chunk(fields({{1, 2}, {0, 2}, {0, 2}, {0, 2}})));
    Bytes grid;
    for (int i = 0; i < 9; ++i) append(grid, fields({{0, 4}, {1, 1}, {1, 1}, {0, 1}}));
    append(out, save_chunk(grid));
    // Record size and growth of lists 1 to 15, 17 and 18.
    const std::pair<uint32_t, uint32_t> lists[] = {{2, 20}, {2, 10}, {2, 10}, {2, 10}, {2, 5},  {4, 100},
                                                   {4, 10}, {4, 10}, {4, 20}, {4, 20}, {4, 20}, {2, 10},
                                                   {4, 10}, {2, 10}, {2, 10}, {2, 10}, {16, 5}};
    for (size_t i = 0; i < std::size(lists); ++i) {
        const auto [size, growth] = lists[i];
        append(out, i == 0   ? id_dump({1}, growth)
                    : i == 4 ? id_dump({3}, growth)
                    : i == 6 ? id_dump({1}, growth, true)
                             : id_dump({}, growth, false, size));
    }
    append(out, save_chunk(le_bytes(1, 2)));
    append(out, save_chunk(block(17, {{0, 1, 2}, {2, 7, 1}})));
    append(out, le_bytes(0, 4));
    return out;
}

// Water 1 of city 1.
Bytes water_section() {
    Bytes out = save_chunk(le_bytes(1, 4));
    append(out, save_chunk({0}));
    append(out, save_chunk(
                    block(459, {{16, 512, 4}, {20, 512, 4}, {28, 2, 4}, {32, 2, 4}, {453, 1, 2}, {455, 1, 4}},
                          {{40, "RiverWater"}})));
    append(out, le_bytes(0, 4));
    return out;
}

// The occupier head of id n, kind k at (x, y) of city 1.
Bytes occupier_head(uint32_t n, uint32_t kind, uint32_t x, uint32_t y) {
    return save_chunk(fields({{n, 2}, {kind, 1}, {1, 2}, {x, 2}, {y, 2}}));
}

// A facing-0 building base at cell (x, y): the identity turned by nothing,
// moved to the cell.
Bytes building_base(uint32_t x, uint32_t y) {
    Bytes b = {0};
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, float(x * 256), float(y * 256), 0, 1};
    for (float v : m) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        append(b, le_bytes(bits, 4));
    }
    return save_chunk(b);
}

// Road 1 with car 5; building 2 with its window lights; restaurant 3 (a
// building with its block and lists); 4 empty (free); plot 5.
Bytes occupiers_section() {
    Bytes out = save_chunk(le_bytes(5, 4));
    append(out, live(4, 1));
    append(out, occupier_head(1, 4, 0, 0));
    append(out, save_chunk(block(23, {{0, 0x11, 4}, {11, 1, 4}, {15, 1, 4}, {19, 1, 4}})));
    append(out, save_chunk(le_bytes(5, 4)));
    for (uint32_t n : {2u, 3u}) {
        append(out, live(n, 1));
        append(out, occupier_head(n, n, 1, 0));
        append(out, building_base(1, 0));
        append(out,
               save_chunk(block(30, {{0, 1, 2}, {2, 1, 2}, {6, 1, 2}, {8, 50, 2}, {14, 1, 4}, {18, 2, 2}})));
        append(out, id_dump({}, 30));
        append(out, save_chunk(fields({{3, 2}, {3, 2}})));
    }
    append(out, save_chunk(block(13870, {{1, 1, 2}, {5, 1, 2}}, {{19, "Blue Fish"}})));
    for (uint32_t growth : {2u, 31u, 20u, 40u, 20u, 32u, 1u, 20u}) append(out, id_dump({}, growth));
    append(out, save_chunk({1}));
    append(out, live(8, 1));
    append(out, occupier_head(5, 8, 1, 1));
    append(out, save_chunk(block(11, {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {3, 50, 2}, {5, 0x3F800000u, 4}})));
    append(out, le_bytes(1, 4));
    append(out, save_chunk(fields({{4, 4}, {0, 4}})));
    return out;
}

// Lamp 1 of city 1, white, lit.
Bytes street_lights_section() {
    Bytes out = save_chunk(le_bytes(1, 4));
    append(out, save_chunk({0}));
    append(out, save_chunk(block(451,
                                 {{0, 1, 4},
                                  {4, 1, 2},
                                  {18, 1, 2},
                                  {25, 1, 1},
                                  {431, 0xFFFFFFFFu, 4},
                                  {435, 0x42C80000u, 4},
                                  {439, 0x42C80000u, 4},
                                  {443, 0x41F00000u, 4}},
                                 {{30, "LampLe"}})));
    append(out, le_bytes(0, 4));
    return out;
}

// Light 1 runs a junction of road 1 with no others.
Bytes traffic_lights_section() {
    Bytes out = save_chunk(le_bytes(1, 4));
    append(out, save_chunk({0}));
    append(out, save_chunk(block(39, {{0, 1, 1}, {1, 1, 1}, {2, 1, 4}, {6, 1, 2}, {8, 1, 2}, {27, 3, 1}})));
    append(out, le_bytes(0, 4));
    return out;
}

// No decorations: a count of 0 and no free numbers.
Bytes decors_section() {
    Bytes out = save_chunk(le_bytes(0, 4));
    append(out, le_bytes(0, 4));
    return out;
}

// The camera over city 1 looking at restaurant 3 from outside; walls 2.
Bytes city_view_section() {
    Bytes out = save_chunk(
        block(40, {{4, 0x43800000u, 4}, {28, 0x44480000u, 4}, {32, 0x3F800000u, 4}, {36, 0x3F800000u, 4}}));
    for (uint32_t id : {1u, 3u, 0u, 0u}) append(out, save_chunk(le_bytes(id, 2)));
    append(out, save_chunk({2}));
    return out;
}

// Box 1 of city 1.
Bytes city_boxes_section() {
    Bytes out = save_chunk(le_bytes(1, 2));
    append(out, save_chunk({0}));
    append(
        out,
        save_chunk(block(
            29, {{12, 0x44000000u, 4}, {16, 0x44000000u, 4}, {20, 0x44000000u, 4}, {25, 1, 2}, {27, 1, 2}})));
    append(out, le_bytes(0, 4));
    return out;
}

// An array of the record form with no records: its count (int16 or int32)
// and an empty free list.
Bytes no_records(int count_width) {
    Bytes out = save_chunk(le_bytes(0, count_width));
    append(out, le_bytes(0, 4));
    return out;
}

// Unit 1 a customer, unit 2 a chef with one recipe's experience and one
// title, both without walk path or morphs.
Bytes units_section() {
    Bytes out = save_chunk(le_bytes(2, 2));
    append(out, live(1, 2));
    append(out, save_chunk(block(614, {{0, 1, 2}, {2, 1, 2}, {4, 0xFFFF, 2}})));
    append(out, id_dump({}, 10));
    append(out, save_chunk(block(325, {{8, 1, 2}, {10, 2, 2}})));
    append(out, id_dump({}, 20));
    append(out, live(2, 2));
    append(out, save_chunk(block(614, {{0, 2, 2}, {2, 2, 2}, {4, 0xFFFF, 2}})));
    append(out, id_dump({}, 10));
    append(out, save_chunk(block(39, {{7, 50, 4}, {34, 60, 1}})));
    append(out, save_chunk(block(133, {{10, 1, 1}, {11, 1, 2}, {13, 1, 4}})));
    append(out, save_chunk(le_bytes(1, 2)));
    append(out, save_chunk(fields({{3, 2}, {0x42200000u, 4}})));
    append(out, le_bytes(4, 4));
    append(out, save_chunk({'C', 'u', 'p', 0}));
    append(out, le_bytes(0, 4));
    return out;
}

// The special customers of an empty game: no scripts, shares, pool or entries.
Bytes rand_cust_section() {
    Bytes out = save_chunk(Bytes(28, 0));
    append(out, id_dump({}, 10, false, 4));
    append(out, id_dump({}, 5));
    append(out, save_chunk(le_bytes(0, 2)));
    return out;
}

Bytes body() {
    const Bytes marker = save_chunk(le_bytes(0x2FACEBEEu, 4));
    Bytes clock;
    for (uint32_t v : {2452276u, 2002u, 2452276u, 0x43F00000u, 1u, 1u, 2002u}) {
        Bytes b = le_bytes(v, 4);
        clock.insert(clock.end(), b.begin(), b.end());
    }
    clock.resize(68, 0);
    clock.push_back(1);
    Bytes out = marker;
    Bytes c = save_chunk(clock);
    out.insert(out.end(), c.begin(), c.end());
    out.insert(out.end(), marker.begin(), marker.end());
    const std::pair<uint32_t, int> sys_fields[] = {{2, 2}, {0, 2},    {0, 2},     {0, 4},  {0, 4},
                                                   {1, 1}, {5000, 4}, {12345, 4}, {678, 4}};
    for (auto [v, n] : sys_fields) {
        Bytes f = save_chunk(le_bytes(v, n));
        out.insert(out.end(), f.begin(), f.end());
    }
    out.insert(out.end(), marker.begin(), marker.end());
    Bytes e = save_chunk(le_bytes(0x40400000u, 4));
    out.insert(out.end(), e.begin(), e.end());
    const Bytes sections[] = {save_chunk({1, 0, 1, 0, 1, 0, 0}),
                              events_section(),
                              ingredients_section(),
                              recipes_section(),
                              inventory_section(),
                              no_records(4),  // visitors
                              menus_section(),
                              orders_section(),
                              items_section(),
                              cities_section(),
                              no_records(4),  // walkers
                              no_records(4),  // cars
                              floors_section(),
                              water_section(),
                              franchises_section(),
                              id_dump({3}, 5),
                              groups_section(),
                              occupiers_section(),
                              units_section(),
                              rooms_section(),
                              placed_rooms_section(),
                              street_lights_section(),
                              traffic_lights_section(),
                              decors_section(),
                              city_view_section(),
                              city_boxes_section(),
                              no_records(2),  // opinions
                              no_records(2),  // walker emitters
                              food_lifts_section(),
                              messages_section(),
                              firm_upgrades_section(),
                              game_section(),
                              awards_section(),
                              staff_section(),
                              rankings_section(),
                              rand_cust_section(),
                              tips_section()};
    for (const Bytes& section : sections) {
        append(out, marker);
        append(out, section);
    }
    out.insert(out.end(), marker.begin(), marker.end());
    return out;
}

void seeds_game_file(const std::string& dir) {
    Bytes whole = header_chunks();
    writers::save(dir + "/header-only.sav", whole);
    writers::save(dir + "/header-copy.sah", header_fields());
    Bytes b = body();
    whole.insert(whole.end(), b.begin(), b.end());
    writers::save(dir + "/unpacked.sav", whole);
    writers::save(dir + "/packed.sav", writers::lzw_pack(whole.data(), whole.size()));
    Bytes cut = whole;
    cut.resize(cut.size() - 30);
    writers::save(dir + "/cut.sav", cut);
    // The smallest complete game: the forty sections of an empty model.
    Bytes empty = header_chunks();
    append(empty, writers::empty_game_body());
    writers::save(dir + "/empty-model.sav", empty);
}

// The kit's whole game takes the empty model's body; the round-trip test
// adds the saves of a game played on the kit.
void seeds_kit_game_file(const std::string& dir) {
    Bytes empty = header_chunks();
    append(empty, writers::empty_game_body());
    writers::save(dir + "/empty-model.sav", empty);
}

// A header for the Load list's row: the copy's 168 bytes, the file's
// chunks, packed and not.
void seeds_save_list_row(const std::string& dir) {
    writers::save(dir + "/header-copy.sah", header_fields());
    const Bytes chunks = header_chunks();
    writers::save(dir + "/header-only.sav", chunks);
    writers::save(dir + "/packed-header.sav", writers::lzw_pack(chunks.data(), chunks.size()));
}

kit::Registration music_script("MusicScriptFuzz", 900, nullptr, seeds_music_script);
kit::Registration pal_std("PalStdFuzz", 900, nullptr, seeds_pal_std);
kit::Registration lzw_file("LzwFileFuzz", 900, nullptr, seeds_lzw_file);
kit::Registration wave_res("WaveResFuzz", 900, nullptr, seeds_wave_res);
kit::Registration music_stream("MusicStreamFuzz", 900, nullptr, seeds_music_stream);
kit::Registration game_file("GameFileFuzz", 900, nullptr, seeds_game_file);
kit::Registration kit_game_file("KitGameFileFuzz", 900, nullptr, seeds_kit_game_file);
kit::Registration save_list_row("SaveListRowFuzz", 900, nullptr, seeds_save_list_row);

}  // namespace
