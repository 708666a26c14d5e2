#include "MapFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityMapBytes.h"
#include "city/mapfile/CityMapLayouts.h"

namespace map_fixture {

using namespace citymap;

const char* const version_table_text =
    "| 1 | 1 | – | 1 | – | – | – | – | – | – | – | – | – | – |\n"
    "| 2 | 1 | – | 1 | 1 | – | – | – | – | – | – | – | – | – |\n"
    "| 3 | 1 | – | 1 | 2 | – | – | – | – | – | – | – | – | – |\n"
    "| 4 | 1 | – | 1 | 3 | – | – | – | – | – | – | – | – | – |\n"
    "| 5 | 1 | – | 1 | 4 | – | – | – | – | – | – | – | – | – |\n"
    "| 6 | 1 | – | 1 | 5 | – | – | – | – | – | – | – | – | – |\n"
    "| 7 | 1 | – | 2 | 5 | – | – | – | – | – | – | – | – | – |\n"
    "| 8 | 1 | – | 2 | 5 | 1 | – | – | – | – | – | – | – | – |\n"
    "| 9 | 1 | 1 | 2 | 5 | 1 | – | – | – | – | – | – | – | – |\n"
    "| 10 | 1 | 2 | 2 | 5 | 1 | – | – | – | – | – | – | – | – |\n"
    "| 11 | 1 | 2 | 2 | 5 | 2 | 1 | – | – | – | – | – | – | – |\n"
    "| 12 | 1 | 3 | 2 | 5 | 2 | 1 | – | – | – | – | – | – | – |\n"
    "| 13 | 1 | 3 | 2 | 5 | 2 | 1 | 1 | – | – | – | – | – | – |\n"
    "| 14 | 1 | 4 | 2 | 5 | 2 | 1 | 1 | – | – | – | – | – | – |\n"
    "| 15 | 1 | 4 | 2 | 5 | 2 | 1 | 1 | 1 | 1 | – | – | – | – |\n"
    "| 16 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 2 | 2 | 1 | – | – | – |\n"
    "| 17 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 2 | 3 | 1 | – | – | – |\n"
    "| 18 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 2 | 4 | 1 | – | – | – |\n"
    "| 19 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 2 | 4 | 1 | – | – | – |\n"
    "| 20 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 3 | 4 | 1 | 1 | – | – |\n"
    "| 21 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 4 | 4 | 1 | 1 | – | – |\n"
    "| 22 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 5 | 5 | 2 | 2 | – | – |\n"
    "| 23 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 5 | 5 | 2 | 2 | 1 | – |\n"
    "| 24 | 1 | 4 | 3 | 5 | 2 | 1 | 1 | 5 | 5 | 2 | 2 | 2 | – |\n"
    "| 25 | 1 | 5 | 3 | 5 | 2 | 1 | 1 | 5 | 5 | 2 | 2 | 2 | – |\n"
    "| 26 | 1 | 5 | 3 | 5 | 2 | 1 | 1 | 5 | 5 | 2 | 2 | 3 | – |\n"
    "| 27 | 1 | 5 | 3 | 5 | 2 | 1 | 1 | 5 | 6 | 2 | 2 | 3 | – |\n"
    "| 28 | 1 | 5 | 3 | 5 | 2 | 1 | 1 | 5 | 7 | 2 | 2 | 3 | – |\n"
    "| 29 | 1 | 5 | 3 | 5 | 2 | 1 | 1 | 5 | 8 | 2 | 2 | 3 | – |\n"
    "| 30 | 1 | 5 | 3 | 5 | 2 | 1 | 1 | 5 | 9 | 2 | 2 | 4 | – |\n"
    "| 31 | 1 | 5 | 3 | 6 | 2 | 1 | 1 | 5 | 9 | 2 | 2 | 4 | – |\n"
    "| 32 | 1 | 5 | 3 | 6 | 2 | 1 | 1 | 5 | 9 | 2 | 2 | 4 | 1 |\n"
    "| 33 | 1 | 5 | 3 | 6 | 2 | 2 | 1 | 5 | 9 | 2 | 2 | 4 | 1 |\n";

std::vector<std::vector<int>> parse_version_table() {
    std::vector<std::vector<int>> table(34, std::vector<int>(section_count, 0));
    std::istringstream lines(version_table_text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '|')) {
            const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            if (a != std::string::npos) cells.push_back(cell.substr(a, b - a + 1));
        }
        const int version = std::stoi(cells.at(0));
        for (int s = 0; s < section_count; ++s) {
            const std::string& c = cells.at(size_t(s + 1));
            table[size_t(version)][size_t(s)] = c == "–" ? 0 : std::stoi(c);
        }
    }
    return table;
}

namespace {

// A text put into a field of n bytes, cut to n - 1 characters.
void put_text(MapOut& out, const char* text, int n) {
    std::vector<char> field(size_t(n), 0);
    std::strncpy(field.data(), text, size_t(n - 1));
    out.text(field.data(), n);
}

void put_ref(MapOut& out, const LandTexRef& r, bool values) {
    put_text(out, r.name, 33);
    if (values) {
        for (int16_t v : r.values) out.i16(v);
    }
}

void put_terrain(MapOut& out, const CityMap& m) {
    for (float h : m.heights) out.f32(h);
}

void put_land_texture(MapOut& out, const CityMap& m, int layout) {
    if (layout == 5) {
        out.u8(uint8_t(m.palette.size()));
        for (const LandTexRef& r : m.palette) put_ref(out, r, true);
        // Vertices the map gives no element get palette numbers 0.
        const size_t vertices = size_t((m.width + 1) * (m.height + 1));
        for (size_t i = 0; i < vertices; ++i) {
            const LandTexIndexed e = i < m.land_indexed.size() ? m.land_indexed[i] : LandTexIndexed{};
            out.u8(e.base);
            out.u8(e.overlay);
            out.u8(e.overlay_alpha);
        }
        return;
    }
    // Layout 1 covers the cells only: the elements of x = width and y = height are left out.
    const int w = m.width, h = m.height;
    size_t i = 0;
    for (int x = w; x >= 0; --x)
        for (int y = h; y >= 0; --y, ++i) {
            if (layout == 1 && (x == w || y == h)) continue;
            const LandTexElement e = i < m.land_refs.size() ? m.land_refs[i] : LandTexElement{};
            if (layout <= 2) {
                put_text(out, e.base.name, 33);
                out.i16(111);  // two values that are not used
                out.i16(222);
            } else {
                put_ref(out, e.base, true);
                if (layout == 4) {
                    put_ref(out, e.overlay, true);
                    out.u8(e.overlay_alpha);
                }
            }
        }
}

void put_roads(MapOut& out, const CityMap& m, int layout) {
    out.i16(int16_t(m.roads.size()));
    for (const RoadRecord& r : m.roads) {
        out.i32(r.code);
        out.i16(r.x);
        out.i16(r.y);
        if (layout == 3) put_text(out, r.name_key, 9);
        if (layout >= 2) {
            out.i16(r.bridge_flag);
            if (r.bridge_flag)
                for (float h : r.heights) out.f32(h);
        }
    }
}

void put_decors(MapOut& out, const CityMap& m, int layout) {
    out.i32(int32_t(m.decors.size()));
    for (const DecorRecord& r : m.decors) {
        if (layout == 1) {
            out.i16(7);
            out.zeros(20);
            continue;
        }
        if (layout == 2) put_text(out, r.name, 21);
        if (layout == 3) {
            put_text(out, r.folder, 51);
            put_text(out, r.name, 31);
        }
        if (layout >= 4) {
            put_text(out, r.folder, 261);
            put_text(out, r.name, 41);
        }
        if (layout == 6) {
            put_text(out, r.shadow_name, 9);
            out.f32(r.shadow_width);
            out.f32(r.shadow_length);
        }
        for (float p : r.position) out.f32(p);
        out.f32(r.angle);
        out.f32(r.scale);
        if (layout >= 5) {
            out.i16(int16_t(r.replacements.size()));
            for (const DecorTextureEntry& e : r.replacements) {
                put_text(out, e.model_texture, 33);
                put_text(out, e.replacement, 33);
            }
        }
    }
}

void put_water(MapOut& out, const CityMap& m, int layout) {
    out.i32(int32_t(m.water.size()));
    for (const WaterRecord& r : m.water) {
        for (float b : r.box) out.f32(b);
        out.i32(r.columns);
        out.i32(r.rows);
        if (layout == 1) {
            out.i32(-1);
            out.zeros(201);
            out.i32(-1);
            out.i32(-1);
            out.i32(-1);
        }
    }
}

void put_street_lights(MapOut& out, const CityMap& m, int layout) {
    out.i32(int32_t(m.street_lights.size()));
    for (const StreetLightRecord& r : m.street_lights) {
        for (float p : r.position) out.f32(p);
        if (layout == 2) {
            out.f32(r.heading);
            put_text(out, r.type_name, 33);
        }
    }
}

void put_city_boxes(MapOut& out, const CityMap& m) {
    out.i32(int32_t(m.city_boxes.size()));
    for (const CityBoxRecord& r : m.city_boxes)
        for (float b : r.box) out.f32(b);
}

void put_dummy_buildings(MapOut& out, const CityMap& m, int layout) {
    out.i32(int32_t(m.dummy_buildings.size()));
    for (const DummyBuildingRecord& r : m.dummy_buildings) {
        out.i16(r.x);
        out.i16(r.y);
        out.u8(r.direction);
        put_text(out, r.model, 33);
        out.i16(r.storeys);
        if (layout <= 3) out.i16(-9);  // reserved
        out.f32(r.cost);
        if (layout <= 2) out.i32(r.walker_weight);
        if (layout >= 2) {
            out.i16(r.sale_type);
            if (layout == 5) out.i16(r.view);
            put_text(out, r.name_key, 9);
        }
    }
}

void put_dummy_firms(MapOut& out, const CityMap& m, int layout) {
    out.i32(int32_t(m.dummy_firms.size()));
    for (const DummyFirmRecord& r : m.dummy_firms) {
        out.i16(r.x);
        out.i16(r.y);
        out.u8(r.direction);
        put_text(out, r.model, 33);
        switch (layout) {
            case 1:
            case 2:
                out.i16(-9);
                out.i16(r.storeys);
                out.i16(r.company);
                if (layout == 2) put_text(out, r.firm_name_key, 9);
                break;
            case 3:
            case 4:
                out.i16(r.storeys);
                out.i16(r.company);
                out.zeros(65);
                if (layout == 4) put_text(out, r.layout_file, 261);
                break;
            case 5:
                out.i16(r.storeys);
                out.i16(r.company);
                out.i16(-9);
                out.zeros(65);
                put_text(out, r.layout_file, 261);
                break;
            case 6:
                out.i16(r.storeys);
                out.i16(r.company);
                out.i16(-9);
                put_text(out, r.restaurant_name, 33);
                put_text(out, r.layout_file, 261);
                break;
            default:
                out.i16(r.storeys);
                out.i16(r.company);
                out.i16(r.view);
                out.u8(r.restaurant_kind);
                out.u8(r.cuisine);
                out.u8(r.price_range);
                if (layout == 9) out.u8(r.build_type);
                put_text(out, r.restaurant_name, 33);
                put_text(out, r.layout_file, 261);
                if (layout >= 8) put_text(out, r.ai_script, 17);
                break;
        }
    }
}

void put_empty_spaces(MapOut& out, const CityMap& m, int layout) {
    out.i32(int32_t(m.empty_spaces.size()));
    for (const EmptySpaceRecord& r : m.empty_spaces) {
        out.i16(r.x);
        out.i16(r.y);
        out.u8(r.sale_type);
        out.u8(r.size_x);
        out.u8(r.size_y);
        out.u8(r.direction);
        if (layout == 2) out.i16(r.view);
    }
}

void put_walker_emitters(MapOut& out, const CityMap& m, int layout) {
    static const char letters[] = "?cfsrt";
    out.i16(int16_t(m.walker_emitters.size()));
    for (const WalkerEmitterRecord& r : m.walker_emitters) {
        out.f32(r.x);
        out.f32(r.y);
        out.i32(r.weight);
        if (layout == 2) out.u8(uint8_t(r.letter ? r.letter : letters[r.kind]));
    }
}

void put_place_buildings(MapOut& out, const CityMap& m, int layout) {
    out.i16(int16_t(m.place_buildings.size()));
    for (const PlaceBuildingRecord& r : m.place_buildings) {
        out.i16(r.x);
        out.i16(r.y);
        out.u8(r.direction);
        if (layout == 4) out.u8(r.access_type);
        put_text(out, r.place_name, 33);
        out.u8(r.place_flag);
        if (!r.place_flag) continue;
        put_text(out, r.script, 261);
        if (layout >= 3) {
            out.u8(r.display_flag);
            if (r.display_flag) put_text(out, r.display_name, 33);
        }
        if (layout >= 2) {
            out.u8(r.contest_flag);
            if (r.contest_flag) put_text(out, r.contest_script, 261);
        }
    }
}

void put_planes(MapOut& out, const CityMap& m) {
    out.i16(int16_t(m.planes.size()));
    for (const BoundaryPlane& p : m.planes) {
        out.f32(p.a);
        out.f32(p.b);
        out.f32(p.c);
        out.f32(p.d);
    }
}

void cut(char* field, size_t keep) {
    std::memset(field + keep, 0, std::strlen(field) > keep ? std::strlen(field) - keep : 0);
}

}  // namespace

std::vector<uint8_t> write_map(const CityMap& m, int version, int kind) {
    static const std::vector<std::vector<int>> table = parse_version_table();
    MapOut out;
    out.i16(int16_t(kind));
    out.i16(int16_t(version));
    if (kind == 1) {
        out.i16(m.width);
        out.i16(m.height);
    }
    if (version < 1 || version > 33) return std::move(out.bytes);
    const std::vector<int>& layouts = table[size_t(version)];
    for (int s = 0; s < section_count; ++s) {
        const int layout = layouts[size_t(s)];
        if (!layout) continue;
        switch (s) {
            case terrain:
                put_terrain(out, m);
                break;
            case land_texture:
                put_land_texture(out, m, layout);
                break;
            case roads:
                put_roads(out, m, layout);
                break;
            case decors:
                put_decors(out, m, layout);
                break;
            case water:
                put_water(out, m, layout);
                break;
            case street_lights:
                put_street_lights(out, m, layout);
                break;
            case city_boxes:
                put_city_boxes(out, m);
                break;
            case dummy_buildings:
                put_dummy_buildings(out, m, layout);
                break;
            case dummy_firms:
                put_dummy_firms(out, m, layout);
                break;
            case empty_spaces:
                put_empty_spaces(out, m, layout);
                break;
            case walker_emitters:
                put_walker_emitters(out, m, layout);
                break;
            case place_buildings:
                put_place_buildings(out, m, layout);
                break;
            case boundary_planes:
                put_planes(out, m);
                break;
        }
    }
    return std::move(out.bytes);
}

CityMap expected_after(const CityMap& full, int version) {
    static const std::vector<std::vector<int>> table = parse_version_table();
    const std::vector<int>& layouts = table[size_t(version)];
    CityMap m;
    m.width = full.width;
    m.height = full.height;
    for (int s = 0; s < section_count; ++s) m.layouts[s] = uint8_t(layouts[size_t(s)]);
    m.heights = full.heights;
    const int lt = layouts[land_texture];
    if (lt == 5) {
        m.palette = full.palette;
        m.land_indexed = full.land_indexed;
    } else if (lt) {
        size_t i = 0;
        for (int x = full.width; x >= 0; --x)
            for (int y = full.height; y >= 0; --y, ++i) {
                if (lt == 1 && (x == full.width || y == full.height)) continue;
                LandTexElement e;
                std::memcpy(e.base.name, full.land_refs[i].base.name, sizeof e.base.name);
                if (lt >= 3) std::memcpy(e.base.values, full.land_refs[i].base.values, sizeof e.base.values);
                if (lt == 4) {
                    e.overlay = full.land_refs[i].overlay;
                    e.overlay_alpha = full.land_refs[i].overlay_alpha;
                }
                m.land_refs.push_back(e);
            }
    }
    if (layouts[roads])
        for (RoadRecord r : full.roads) {
            if (layouts[roads] < 3) std::memset(r.name_key, 0, sizeof r.name_key);
            if (layouts[roads] < 2) {
                r.bridge_flag = 0;
                std::memset(r.heights, 0, sizeof r.heights);
            }
            m.roads.push_back(r);
        }
    const int dl = layouts[decors];
    if (dl >= 2)
        for (DecorRecord r : full.decors) {
            if (dl == 2) {
                std::memset(r.folder, 0, sizeof r.folder);
                cut(r.name, 20);
            }
            if (dl == 3) {
                cut(r.folder, 50);
                cut(r.name, 30);
            }
            if (dl < 6) {
                std::memset(r.shadow_name, 0, sizeof r.shadow_name);
                r.shadow_width = r.shadow_length = 0;
            }
            if (dl < 5) r.replacements.clear();
            m.decors.push_back(r);
        }
    if (layouts[water]) m.water = full.water;
    if (layouts[street_lights])
        for (StreetLightRecord r : full.street_lights) {
            if (layouts[street_lights] == 1) {
                r.heading = 0;
                std::memset(r.type_name, 0, sizeof r.type_name);
            }
            m.street_lights.push_back(r);
        }
    if (layouts[city_boxes]) m.city_boxes = full.city_boxes;
    const int bl = layouts[dummy_buildings];
    if (bl)
        for (DummyBuildingRecord r : full.dummy_buildings) {
            if (bl >= 3) r.walker_weight = 0;
            if (bl == 1) {
                r.sale_type = 1;
                std::memset(r.name_key, 0, sizeof r.name_key);
            }
            if (bl < 5) r.view = 0;
            m.dummy_buildings.push_back(r);
        }
    const int fl = layouts[dummy_firms];
    if (fl)
        for (DummyFirmRecord r : full.dummy_firms) {
            if (fl != 2) std::memset(r.firm_name_key, 0, sizeof r.firm_name_key);
            if (fl < 6) std::memset(r.restaurant_name, 0, sizeof r.restaurant_name);
            if (fl < 4) std::memset(r.layout_file, 0, sizeof r.layout_file);
            if (fl < 7) {
                r.view = 0;
                r.restaurant_kind = 1;
                r.cuisine = 2;
                r.price_range = 1;
            }
            if (fl < 9) r.build_type = 2;
            if (fl < 8) std::memset(r.ai_script, 0, sizeof r.ai_script);
            if (fl == 7 && r.company != 1) std::strcpy(r.ai_script, "AiFirm01");
            m.dummy_firms.push_back(r);
        }
    const int el = layouts[empty_spaces];
    if (el)
        for (EmptySpaceRecord r : full.empty_spaces) {
            if (el == 1) r.view = 0;
            m.empty_spaces.push_back(r);
        }
    const int wl = layouts[walker_emitters];
    if (wl)
        for (WalkerEmitterRecord r : full.walker_emitters) {
            if (wl == 1) {
                r.letter = 0;
                r.kind = 4;
            }
            m.walker_emitters.push_back(r);
        }
    const int pl = layouts[place_buildings];
    if (pl)
        for (PlaceBuildingRecord r : full.place_buildings) {
            if (pl < 4) r.access_type = 0;
            if (pl < 3) {
                r.display_flag = 0;
                std::memset(r.display_name, 0, sizeof r.display_name);
            }
            if (pl < 2) {
                r.contest_flag = 0;
                std::memset(r.contest_script, 0, sizeof r.contest_script);
            }
            m.place_buildings.push_back(r);
        }
    if (layouts[boundary_planes]) m.planes = full.planes;
    return m;
}

CityMap flat_map(int16_t width, int16_t height, float height_of_all) {
    CityMap m;
    m.width = width;
    m.height = height;
    m.heights.assign(size_t((width + 1) * (height + 1)), height_of_all);
    return m;
}

CityMap parse_map(const std::vector<uint8_t>& bytes, int* damaged) {
    CityFile header;
    const int head = header.read_header(bytes.data(), bytes.size());
    CityMap m;
    m.width = header.width;
    m.height = header.height;
    MapIn in(bytes.data() + head, bytes.size() - size_t(head));
    const int d = read_sections(in, header.version, m);
    if (damaged) *damaged = d;
    return m;
}

CityMap sample_map() {
    CityMap m;
    m.width = 6;
    m.height = 5;
    const int vertices = (m.width + 1) * (m.height + 1);
    for (int i = 0; i < vertices; ++i) m.heights.push_back(float(i) * 0.1f);  // flat enough to build on
    m.palette.resize(2);
    std::strcpy(m.palette[0].name, "grass");
    std::strcpy(m.palette[1].name, "sand");
    for (int k = 0; k < 4; ++k) m.palette[1].values[k] = int16_t(10 * (k + 1));
    for (int i = 0; i < vertices; ++i) {
        m.land_indexed.push_back({uint8_t(1 + i % 2), uint8_t(2 - i % 2), uint8_t(i * 3)});
        LandTexElement e;
        e.base = m.palette[size_t(i % 2)];
        e.overlay = m.palette[size_t(1 - i % 2)];
        e.overlay_alpha = uint8_t(i * 3);
        m.land_refs.push_back(e);
    }
    RoadRecord road;
    road.code = 0x25;  // size 2, two-way north-south
    road.x = 1;
    road.y = 2;
    std::strcpy(road.name_key, "MAIN");
    m.roads.push_back(road);
    RoadRecord bridge = road;
    bridge.x = 3;
    bridge.y = 3;
    bridge.bridge_flag = 1;
    std::memset(bridge.name_key, 0, sizeof bridge.name_key);
    const float h[4] = {10, 20, 30, 40};
    std::memcpy(bridge.heights, h, sizeof h);
    m.roads.push_back(bridge);
    DecorRecord tree;
    std::strcpy(tree.folder, "MODEL\\EXTERIOR\\DECOR\\");
    std::strcpy(tree.name, "TREE");
    std::strcpy(tree.shadow_name, "128x128c");
    tree.shadow_width = 50;
    tree.shadow_length = 60;
    tree.position[0] = 300;
    tree.position[1] = 400;
    tree.position[2] = 5;
    tree.angle = 1.5f;
    tree.scale = 2;
    DecorTextureEntry e = {};
    std::strcpy(e.model_texture, "BARK");
    std::strcpy(e.replacement, "BARK2");
    tree.replacements.push_back(e);
    m.decors.push_back(tree);
    DecorRecord bench = tree;
    std::strcpy(bench.name, "BENCH");
    bench.replacements.clear();
    bench.position[0] = 900;
    m.decors.push_back(bench);
    m.water.push_back({{0, 0, -10, 512, 512, -10}, 2, 3});
    m.street_lights.push_back({{100, 200, 0}, 0.5f, "LAMP"});
    m.street_lights.push_back({{300, 200, 0}, 1.5f, "lamp2"});
    m.city_boxes.push_back({{0, 0, 0, 100, 100, 100}});
    m.city_boxes.push_back({{50, 50, 50, 200, 200, 200}});
    DummyBuildingRecord house;
    house.x = 3;
    house.y = 0;
    house.direction = 2;
    std::strcpy(house.model, "HOUSE1");
    house.storeys = 3;
    house.cost = 1500;
    house.sale_type = 3;
    house.view = 4;
    std::strcpy(house.name_key, "KEY1");
    house.walker_weight = 77;
    m.dummy_buildings.push_back(house);
    DummyFirmRecord firm;
    firm.x = 4;
    firm.y = 2;
    firm.direction = 4;
    std::strcpy(firm.model, "REST1");
    firm.storeys = 2;
    firm.company = 2;
    firm.view = 5;
    firm.restaurant_kind = 3;
    firm.cuisine = 1;
    firm.price_range = 2;
    firm.build_type = 0;
    std::strcpy(firm.restaurant_name, "Blue Fish");
    std::strcpy(firm.firm_name_key, "FN01");
    std::strcpy(firm.layout_file, "LAYOUT\\R1.LAY");
    std::strcpy(firm.ai_script, "AiFirm02");
    m.dummy_firms.push_back(firm);
    m.empty_spaces.push_back({4, 0, 2, 2, 1, 0, 6});
    m.empty_spaces.push_back({0, 0, 3, 1, 2, 2, 7});
    WalkerEmitterRecord w1;
    w1.x = 256;
    w1.y = 512;
    w1.weight = 10;
    w1.letter = 't';
    w1.kind = 5;
    m.walker_emitters.push_back(w1);
    WalkerEmitterRecord w2 = w1;
    w2.letter = 'c';
    w2.kind = 1;
    w2.weight = 20;
    m.walker_emitters.push_back(w2);
    PlaceBuildingRecord arena;
    arena.x = 0;
    arena.y = 3;
    arena.direction = 0;
    arena.access_type = 2;
    std::strcpy(arena.place_name, "ARENA");
    arena.place_flag = 1;
    std::strcpy(arena.script, "ARENA01");
    arena.display_flag = 1;
    std::strcpy(arena.display_name, "Big Arena");
    arena.contest_flag = 1;
    std::strcpy(arena.contest_script, "SCRIPT\\RPG\\CONTEST1");
    m.place_buildings.push_back(arena);
    PlaceBuildingRecord shed;
    shed.x = 5;
    shed.y = 4;
    std::strcpy(shed.place_name, "SHED");
    m.place_buildings.push_back(shed);
    m.planes.push_back({1, 0, 0, -2000});
    m.planes.push_back({0, -1, 0, -100});
    return m;
}

}  // namespace map_fixture

namespace map_fixture {

namespace {

std::string f(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", double(v));
    return b;
}

}  // namespace

std::string describe(const CityMap& m) {
    std::ostringstream o;
    o << "size " << m.width << "x" << m.height << "\nlayouts";
    for (uint8_t l : m.layouts) o << ' ' << int(l);
    o << "\nheights";
    for (float h : m.heights) o << ' ' << f(h);
    o << "\npalette";
    for (const LandTexRef& r : m.palette)
        o << " [" << r.name << ' ' << r.values[0] << ' ' << r.values[1] << ' ' << r.values[2] << ' '
          << r.values[3] << ']';
    o << "\nland refs";
    for (const LandTexElement& e : m.land_refs)
        o << " [" << e.base.name << ' ' << e.base.values[0] << ' ' << e.base.values[3] << '/'
          << e.overlay.name << ' ' << e.overlay.values[1] << ' ' << int(e.overlay_alpha) << ']';
    o << "\nland indexed";
    for (const LandTexIndexed& e : m.land_indexed)
        o << ' ' << int(e.base) << ',' << int(e.overlay) << ',' << int(e.overlay_alpha);
    for (const RoadRecord& r : m.roads)
        o << "\nroad " << r.code << ' ' << r.x << ',' << r.y << " '" << r.name_key << "' " << r.bridge_flag
          << ' ' << f(r.heights[0]) << ' ' << f(r.heights[1]) << ' ' << f(r.heights[2]) << ' '
          << f(r.heights[3]);
    for (const DecorRecord& r : m.decors) {
        o << "\ndecor '" << r.folder << "' '" << r.name << "' '" << r.shadow_name << "' " << f(r.shadow_width)
          << ' ' << f(r.shadow_length) << ' ' << f(r.position[0]) << ' ' << f(r.position[1]) << ' '
          << f(r.position[2]) << ' ' << f(r.angle) << ' ' << f(r.scale);
        for (const DecorTextureEntry& e : r.replacements)
            o << " [" << e.model_texture << '>' << e.replacement << ']';
    }
    for (const WaterRecord& r : m.water) {
        o << "\nwater";
        for (float b : r.box) o << ' ' << f(b);
        o << ' ' << r.columns << ' ' << r.rows;
    }
    for (const StreetLightRecord& r : m.street_lights)
        o << "\nlight " << f(r.position[0]) << ' ' << f(r.position[1]) << ' ' << f(r.position[2]) << ' '
          << f(r.heading) << " '" << r.type_name << "'";
    for (const CityBoxRecord& r : m.city_boxes) {
        o << "\nbox";
        for (float b : r.box) o << ' ' << f(b);
    }
    for (const DummyBuildingRecord& r : m.dummy_buildings)
        o << "\ndummy " << r.x << ',' << r.y << ' ' << int(r.direction) << " '" << r.model << "' "
          << r.storeys << ' ' << f(r.cost) << ' ' << r.sale_type << ' ' << r.view << " '" << r.name_key
          << "' " << r.walker_weight;
    for (const DummyFirmRecord& r : m.dummy_firms)
        o << "\nfirm " << r.x << ',' << r.y << ' ' << int(r.direction) << " '" << r.model << "' " << r.storeys
          << ' ' << r.company << ' ' << r.view << ' ' << int(r.restaurant_kind) << ' ' << int(r.cuisine)
          << ' ' << int(r.price_range) << ' ' << int(r.build_type) << " '" << r.restaurant_name << "' '"
          << r.firm_name_key << "' '" << r.layout_file << "' '" << r.ai_script << "'";
    for (const EmptySpaceRecord& r : m.empty_spaces)
        o << "\nspace " << r.x << ',' << r.y << ' ' << int(r.sale_type) << ' ' << int(r.size_x) << 'x'
          << int(r.size_y) << ' ' << int(r.direction) << ' ' << r.view;
    for (const WalkerEmitterRecord& r : m.walker_emitters)
        o << "\nemitter " << f(r.x) << ',' << f(r.y) << ' ' << r.weight << ' ' << int(r.kind);
    for (const PlaceBuildingRecord& r : m.place_buildings)
        o << "\nplace " << r.x << ',' << r.y << ' ' << int(r.direction) << ' ' << int(r.access_type) << " '"
          << r.place_name << "' " << int(r.place_flag) << " '" << r.script << "' " << int(r.display_flag)
          << " '" << r.display_name << "' " << int(r.contest_flag) << " '" << r.contest_script << "'";
    for (const BoundaryPlane& p : m.planes)
        o << "\nplane " << f(p.a) << ' ' << f(p.b) << ' ' << f(p.c) << ' ' << f(p.d);
    return o.str();
}

CityMap reversed(const CityMap& in) {
    CityMap m = in;
    auto flip = [](auto& v) { std::reverse(v.begin(), v.end()); };
    flip(m.roads);
    flip(m.decors);
    for (DecorRecord& d : m.decors) flip(d.replacements);
    flip(m.water);
    flip(m.street_lights);
    flip(m.city_boxes);
    flip(m.dummy_buildings);
    flip(m.dummy_firms);
    flip(m.empty_spaces);
    flip(m.walker_emitters);
    flip(m.place_buildings);
    flip(m.planes);
    return m;
}

}  // namespace map_fixture
