// The kit's city map CITY\PARIS.MAP (the first record of the CITY table), a
// newest-version map of 32 x 32 cells naming only records of the kit's
// tables; and the seeds of the city map fuzz target: small maps of the
// newest version and of old ones, a header of kind 0 and a cut file. Laid
// out byte by byte.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitBuildings.h"

namespace {

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& i16(int v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
        return *this;
    }
    Bytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    Bytes& f32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        return i32(int32_t(u));
    }
    Bytes& u8(int v) {
        b.push_back(uint8_t(v));
        return *this;
    }
    Bytes& text(const char* t, int n) {
        for (int i = 0; i < n; ++i) b.push_back(i < int(std::strlen(t)) ? uint8_t(t[i]) : 0);
        return *this;
    }
};

constexpr int side = 4;

void terrain(Bytes& m) {
    for (int i = 0; i < (side + 1) * (side + 1); ++i) m.f32(float(i % 3));
}

std::vector<uint8_t> newest() {
    Bytes m;
    m.i16(1).i16(33).i16(side).i16(side);
    terrain(m);
    m.u8(2).text("GRASS", 33).i16(0).i16(0).i16(63).i16(63).text("SAND", 33).i16(0).i16(0).i16(31).i16(31);
    for (int i = 0; i < (side + 1) * (side + 1); ++i) m.u8(1 + i % 2).u8(2).u8(i);
    m.i16(2).i32(0x25).i16(0).i16(0).text("MAIN", 9).i16(0);
    m.i32(0x25).i16(2).i16(0).text("", 9).i16(1).f32(1).f32(2).f32(3).f32(4);
    m.i32(2);
    for (const char* name : {"TREE", "GONE"}) {
        m.text("MODEL\\EXTERIOR\\DECOR\\", 261).text(name, 41).text("128x128c", 9).f32(50).f32(60);
        m.f32(300).f32(400).f32(0).f32(1.5f).f32(1).i16(1).text("BARK", 33).text("BARK2", 33);
    }
    m.i32(1).f32(0).f32(0).f32(-5).f32(512).f32(512).f32(-5).i32(2).i32(2);
    m.i32(1).f32(100).f32(100).f32(0).f32(0.5f).text("LAMP", 33);
    m.i32(1).f32(0).f32(0).f32(0).f32(1024).f32(1024).f32(512);
    m.i32(1).i16(2).i16(2).u8(2).text("HOUSE1", 33).i16(2).f32(1000).i16(3).i16(1).text("KEY1", 9);
    m.i32(1).i16(0).i16(2).u8(4).text("REST1", 33).i16(1).i16(2).i16(1).u8(1).u8(2).u8(1).u8(2);
    m.text("Blue Fish", 33).text("LAYOUT\\R1.LAY", 261).text("AiFirm01", 17);
    m.i32(1).i16(3).i16(3).u8(2).u8(1).u8(1).u8(0).i16(4);
    m.i16(2).f32(256).f32(256).i32(10).u8('t').f32(512).f32(256).i32(5).u8('x');
    m.i16(1)
        .i16(1)
        .i16(3)
        .u8(0)
        .u8(2)
        .text("ARENA", 33)
        .u8(1)
        .text("ARENA01", 261)
        .u8(1)
        .text("Big Arena", 33);
    m.u8(1).text("CONTEST1", 261);
    m.i16(1).f32(1).f32(0).f32(0).f32(-2000);
    return m.b;
}

std::vector<uint8_t> version(int v, int kind) {
    Bytes m;
    m.i16(kind).i16(v);
    if (kind == 1) m.i16(side).i16(side);
    terrain(m);
    if (v == 16) {
        for (int i = 0; i < (side + 1) * (side + 1); ++i)
            m.text("GRASS", 33)
                .i16(0)
                .i16(0)
                .i16(63)
                .i16(63)
                .text("SAND", 33)
                .i16(0)
                .i16(0)
                .i16(31)
                .i16(31)
                .u8(9);
    }
    m.i16(1).i32(0x25).i16(1).i16(1);
    if (v == 16) m.text("MAIN", 9).i16(0);
    if (v >= 2)
        m.i32(1)
            .text("MODEL\\EXTERIOR\\DECOR\\", 261)
            .text("TREE", 41)
            .f32(1)
            .f32(2)
            .f32(3)
            .f32(0)
            .f32(1)
            .i16(0);
    if (v == 16) {
        m.i32(0).i32(0).i32(0);
        m.i32(1).i16(0).i16(0).u8(0).text("HOUSE1", 33).i16(1).i16(0).f32(5).i32(7).i16(2).text("", 9);
        m.i32(1).i16(2).i16(2).u8(6).text("REST1", 33).i16(0).i16(1).i16(1).text("FN01", 9);
        m.i32(1).i16(3).i16(0).u8(1).u8(1).u8(1).u8(0);
    }
    return m.b;
}

// The kit's map: an even ramp down to the east, two land textures, a
// closed size-2 network (a ring with a cross road through the middle: T
// pieces where the cross meets the ring and a crossing at its centre; one
// bridge piece; named roads), decorations of every kit model (one with a
// texture replacement and a shadow) and houses along the cross roads, a
// water surface, two lamps, a city
// box, dummy buildings, dummy firms of companies 1 and 2 facing roads, with
// their templates (the three of the second with their AI scripts, one of
// them of one storey), empty spaces, an emitter of every kind, four place
// buildings and four planes. With `second_player_site`, "Treize \xE0
// table" and the second "La Cosa Nostra" are sites of the player instead of
// AI restaurants (the tutorial lessons' restaurants).
std::vector<uint8_t> kit_map(bool second_player_site = false) {
    constexpr int n = 32;
    Bytes m;
    m.i16(1).i16(33).i16(n).i16(n);
    for (int x = n; x >= 0; --x)
        for (int y = n; y >= 0; --y) m.f32(float(n - x) * 8.0f);
    // The palette is the whole land-texture table, as the game writes it.
    m.u8(3).text("GRASS", 33).i16(0).i16(0).i16(63).i16(63).text("GRASS", 33).i16(64).i16(0).i16(127).i16(63);
    m.text("ROAD", 33).i16(0).i16(0).i16(127).i16(127);
    for (int x = n; x >= 0; --x)
        for (int y = n; y >= 0; --y) m.u8(1 + (x / 8 + y / 8) % 2).u8(2).u8(x < 16 ? 0 : 128);
    struct Road {
        int code, x, y;
        const char* key;
        bool bridge;
    };
    std::vector<Road> roads;
    constexpr int lo = 4, hi = 24, mid = 14;
    for (int c = lo; c <= hi; c += 2) {
        const bool corner_lo = c == lo, corner_hi = c == hi, cross = c == mid;
        // Top and bottom rows of the ring, then its sides.
        roads.push_back({corner_lo ? 0x26 : corner_hi ? 0x2C : cross ? 0x2E : 0x2A, c, lo, "MAIN", c == 10});
        roads.push_back({corner_lo   ? 0x23
                         : corner_hi ? 0x29
                         : cross     ? 0x2B
                                     : 0x2A,
                         c, hi, "HARBOUR1", false});
        if (!corner_lo && !corner_hi) {
            roads.push_back({cross ? 0x27 : 0x25, lo, c, "ELM", false});
            roads.push_back({cross ? 0x2D : 0x25, hi, c, "", false});
            // The cross roads through the middle.
            roads.push_back({cross ? 0x2F : 0x2A, c, mid, "PARK", false});
            if (!cross) roads.push_back({0x25, mid, c, "OLDTOWN", false});
        }
    }
    m.i16(int(roads.size()));
    for (const Road& r : roads) {
        m.i32(r.code).i16(r.x).i16(r.y).text(r.key, 9).i16(r.bridge ? 1 : 0);
        // The ramp's heights at the bridge's corners.
        if (r.bridge)
            m.f32(float(n - r.x) * 8)
                .f32(float(n - r.x) * 8)
                .f32(float(n - r.x - 2) * 8)
                .f32(float(n - r.x - 2) * 8);
    }
    struct Decor {
        const char* folder;
        const char* name;
        const char* shadow;
        float x, y;
        const char* from;
        const char* to;
    };
    const Decor decors[] = {
        {"MODEL\\EXTERIOR\\DECOR\\", "FACADE01", "", 1600, 1600, nullptr, nullptr},
        {"MODEL\\EXTERIOR\\DECOR\\", "KIOSK", "128x128c", 2400, 1600, "STONE", "BDMWIN"},
        {"MODEL\\EXTERIOR\\DECOR\\", "BENCH", "", 1600, 2400, nullptr, nullptr},
        {"MODEL\\EXTERIOR\\DECOR\\TOWN\\OLD\\", "SHOP02", "", 2400, 2400, nullptr, nullptr},
    };
    const std::vector<kit::TownHouse>& houses = kit::town_houses();
    m.i32(int(std::size(decors) + houses.size()));
    for (const Decor& d : decors) {
        m.text(d.folder, 261).text(d.name, 41).text(d.shadow, 9).f32(100).f32(100);
        m.f32(d.x).f32(d.y).f32(0).f32(0).f32(1);
        m.i16(d.from ? 1 : 0);
        if (d.from) m.text(d.from, 33).text(d.to, 33);
    }
    // The houses stand on the ramp, a little into it.
    for (const kit::TownHouse& h : houses) {
        const float x = 256.0f * (float(h.cell_x) + 0.5f), y = 256.0f * (float(h.cell_y) + 0.5f);
        m.text("MODEL\\EXTERIOR\\DECOR\\", 261).text(h.model, 41).text("", 9).f32(0).f32(0);
        m.f32(x).f32(y).f32(float(n) * 8.0f - x / 32.0f - 4).f32(h.angle).f32(1).i16(0);
    }
    m.i32(1).f32(256 * 26).f32(256 * 26).f32(-10).f32(256 * 31).f32(256 * 31).f32(-10).i32(5).i32(5);
    m.i32(2).f32(1200).f32(1200).f32(0).f32(0).text("LAMP01", 33);
    m.f32(5000).f32(1200).f32(0).f32(1.57f).text("LAMP02", 33);
    m.i32(1).f32(0).f32(0).f32(0).f32(256 * n).f32(256 * n).f32(4000);
    m.i32(2);
    // Two 3 x 3 houses for sale, where the player may buy a restaurant.
    m.i16(7).i16(7).u8(0).text("HOUSE03", 33).i16(2).f32(1000).i16(3).i16(2).text("BLD001", 9);
    m.i16(17).i16(7).u8(2).text("HOUSE03", 33).i16(3).f32(1500).i16(3).i16(1).text("BLD002", 9);
    m.i32(4);
    // The restaurants face roads: north onto PARK, east and south onto the ring.
    m.i16(7).i16(16).u8(0).text("REST01", 33).i16(1).i16(1).i16(2).u8(1).u8(2).u8(1).u8(2);
    m.text("Chez Armand", 33).text("FIRM\\ARMAND.FRM", 261).text("", 17);
    const auto rival_cosa = [&m] {
        m.i16(22).i16(17).u8(2).text("REST01", 33).i16(2).i16(2).i16(3).u8(4).u8(3).u8(0).u8(2);
        m.text("La Cosa Nostra", 33).text("FIRM\\NOSTRA.FRM", 261).text("AiFirm01", 17);
    };
    const auto second_cosa = [&m, second_player_site] {
        m.i16(17).i16(22).u8(4).text("REST01", 33).i16(2).i16(second_player_site ? 1 : 2).i16(2);
        m.u8(4).u8(3).u8(1).u8(2);
        m.text("La Cosa Nostra", 33)
            .text("FIRM\\NOSTRA.FRM", 261)
            .text(second_player_site ? "" : "AiFirm03", 17);
    };
    // The city makes its firms from the last record to the first, and the
    // scripts find a restaurant by name from the last firm back: the
    // player's "La Cosa Nostra" goes before the rival's so that it is found.
    if (second_player_site)
        second_cosa();
    else
        rival_cosa();
    m.i16(11).i16(22).u8(4).text("REST01", 33).i16(1).i16(second_player_site ? 1 : 2).i16(1).u8(1).u8(2);
    m.u8(2).u8(2);
    m.text("Treize \xE0 table", 33)
        .text("FIRM\\ARMAND.FRM", 261)
        .text(second_player_site ? "" : "AiFirm02", 17);
    if (second_player_site)
        rival_cosa();
    else
        second_cosa();
    // Two plots facing PARK: 3 x 3 (a 3x2 restaurant) and 4 x 4 (up to 4x3).
    m.i32(2).i16(7).i16(11).u8(2).u8(3).u8(3).u8(4).i16(4).i16(19).i16(10).u8(3).u8(4).u8(4).u8(4).i16(2);
    m.i16(5);
    const char letters[] = "cfsrt";
    for (int i = 0; i < 5; ++i) m.f32(float(256 * (6 + 4 * i))).f32(256 * 5).i32(10 * (i + 1)).u8(letters[i]);
    // East of the ring: the intro and ending halls, the contest hall and the market,
    // with their places, scripts and shown names; the hall holds the contest.
    m.i16(4).i16(26).i16(6).u8(0).u8(2).text("INTRO_HALL", 33).u8(1).text("PLACE\\Intro.txt", 261);
    m.u8(1).text("Intro", 33).u8(0);
    m.i16(26).i16(11).u8(0).u8(0).text("ENDING_HALL", 33).u8(1).text("PLACE\\Ending.txt", 261);
    m.u8(1).text("Ending", 33).u8(0);
    m.i16(26).i16(16).u8(2).u8(2).text("CONTEST_HALL", 33).u8(1).text("PLACE\\ContestHall.txt", 261);
    m.u8(1).text("ContestHall", 33).u8(1).text("SCRIPT\\RPG\\PLACE\\CONTEST1", 261);
    // North of them, clear of the contest hall, the market, whose seller
    // sells ingredients.
    m.i16(26).i16(0).u8(0).u8(2).text("ENDING_HALL", 33).u8(1).text("PLACE\\Market.txt", 261);
    m.u8(1).text("Market", 33).u8(0);
    const float w = 256.0f * n, margin = 512;
    m.i16(4);
    m.f32(0).f32(-1).f32(0).f32(-margin);
    m.f32(-1).f32(0).f32(0).f32(-margin);
    m.f32(0).f32(1).f32(0).f32(-(w + margin));
    m.f32(1).f32(0).f32(0).f32(-(w + margin));
    return m.b;
}

void write_data(const std::string& out) {
    const std::vector<uint8_t> bytes = kit_map();
    kit::write_bytes(out + "/CITY/PARIS.MAP", bytes.data(), bytes.size());
    // The sandbox's other home cities ("Paris" finds PARIS.MAP) on the same
    // plan; Los Angeles has two sites of the player.
    kit::write_bytes(out + "/CITY/Rome.MAP", bytes.data(), bytes.size());
    const std::vector<uint8_t> two_sites = kit_map(true);
    kit::write_bytes(out + "/CITY/Los Angeles.MAP", two_sites.data(), two_sites.size());
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    const std::vector<uint8_t> full = newest();
    kit::write_bytes(dir + "/v33.map", full.data(), full.size());
    const std::vector<uint8_t> paris = kit_map();
    kit::write_bytes(dir + "/kit.map", paris.data(), paris.size());
    kit::write_bytes(dir + "/v33_cut.map", full.data(), full.size() / 2);
    for (auto [v, kind] : {std::pair{1, 1}, {6, 1}, {16, 1}, {1, 0}, {34, 1}}) {
        const std::vector<uint8_t> bytes = version(v, kind);
        kit::write_bytes(dir + "/v" + std::to_string(v) + "_kind" + std::to_string(kind) + ".map",
                         bytes.data(), bytes.size());
    }
}

kit::Registration reg("CityMapFuzz", 530, write_data, write_seeds);

}  // namespace
