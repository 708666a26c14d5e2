#include "city/mapfile/CityMapLayouts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace citymap {

// Columns in file order: terrain, land texture, roads, decorations, water,
// street lights, city boxes, dummy buildings, dummy firms, empty spaces,
// walker emitters, place buildings, boundary planes.
const uint8_t version_layouts[newest_version + 1][section_count] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0: no such version
    {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 1
    {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 2
    {1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 3
    {1, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 4
    {1, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 5
    {1, 0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 6
    {1, 0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 7
    {1, 0, 2, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 8
    {1, 1, 2, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 9
    {1, 2, 2, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 10
    {1, 2, 2, 5, 2, 1, 0, 0, 0, 0, 0, 0, 0},  // 11
    {1, 3, 2, 5, 2, 1, 0, 0, 0, 0, 0, 0, 0},  // 12
    {1, 3, 2, 5, 2, 1, 1, 0, 0, 0, 0, 0, 0},  // 13
    {1, 4, 2, 5, 2, 1, 1, 0, 0, 0, 0, 0, 0},  // 14
    {1, 4, 2, 5, 2, 1, 1, 1, 1, 0, 0, 0, 0},  // 15
    {1, 4, 3, 5, 2, 1, 1, 2, 2, 1, 0, 0, 0},  // 16
    {1, 4, 3, 5, 2, 1, 1, 2, 3, 1, 0, 0, 0},  // 17
    {1, 4, 3, 5, 2, 1, 1, 2, 4, 1, 0, 0, 0},  // 18
    {1, 4, 3, 5, 2, 1, 1, 2, 4, 1, 0, 0, 0},  // 19
    {1, 4, 3, 5, 2, 1, 1, 3, 4, 1, 1, 0, 0},  // 20
    {1, 4, 3, 5, 2, 1, 1, 4, 4, 1, 1, 0, 0},  // 21
    {1, 4, 3, 5, 2, 1, 1, 5, 5, 2, 2, 0, 0},  // 22
    {1, 4, 3, 5, 2, 1, 1, 5, 5, 2, 2, 1, 0},  // 23
    {1, 4, 3, 5, 2, 1, 1, 5, 5, 2, 2, 2, 0},  // 24
    {1, 5, 3, 5, 2, 1, 1, 5, 5, 2, 2, 2, 0},  // 25
    {1, 5, 3, 5, 2, 1, 1, 5, 5, 2, 2, 3, 0},  // 26
    {1, 5, 3, 5, 2, 1, 1, 5, 6, 2, 2, 3, 0},  // 27
    {1, 5, 3, 5, 2, 1, 1, 5, 7, 2, 2, 3, 0},  // 28
    {1, 5, 3, 5, 2, 1, 1, 5, 8, 2, 2, 3, 0},  // 29
    {1, 5, 3, 5, 2, 1, 1, 5, 9, 2, 2, 4, 0},  // 30
    {1, 5, 3, 6, 2, 1, 1, 5, 9, 2, 2, 4, 0},  // 31
    {1, 5, 3, 6, 2, 1, 1, 5, 9, 2, 2, 4, 1},  // 32
    {1, 5, 3, 6, 2, 2, 1, 5, 9, 2, 2, 4, 1},  // 33
};

const char* section_name(int s) {
    static const char* const names[section_count] = {
        "terrain",        "land texture",   "road",           "decor",      "water",
        "street light",   "city box",       "dummy building", "dummy firm", "empty space",
        "walker emitter", "place building", "boundary plane"};
    return s >= 0 && s < section_count ? names[s] : "";
}

uint8_t emitter_kind_of(char letter) {
    switch (letter) {
        case 'c':
            return 1;
        case 'f':
            return 2;
        case 's':
            return 3;
        case 't':
            return 5;
        default:
            return 4;
    }
}

char emitter_letter_of(uint8_t kind) {
    static const char letters[] = "?cfsrt";
    return kind >= 1 && kind <= 5 ? letters[kind] : 'r';
}

namespace {

// A count read from the file that its records, at least `min_bytes` each,
// could not fill from what is left.
bool count_fits(const MapIn& in, int32_t count, int min_bytes) {
    return count <= 0 || in.has(uint64_t(count) * uint64_t(min_bytes));
}

int64_t vertex_count(const CityMap& m) {
    return int64_t(m.width + 1) * (m.height + 1);
}

void read_ref(MapIn& in, LandTexRef& r) {
    in.text(r.name, sizeof r.name);
    for (int16_t& v : r.values) v = in.i16();
}

void write_ref(MapOut& out, const LandTexRef& r) {
    out.text(r.name, sizeof r.name);
    for (int16_t v : r.values) out.i16(v);
}

bool read_terrain(MapIn& in, CityMap& m) {
    const int64_t n = vertex_count(m);
    if (!in.has(uint64_t(n) * 4)) return false;
    m.heights.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) m.heights.push_back(in.f32());
    return true;
}

bool read_land_texture(MapIn& in, int layout, CityMap& m) {
    if (layout == 5) {
        const int n = in.u8();  // up to 255 entries
        if (!in.has(uint64_t(n) * LandTexRef::bytes)) return false;
        m.palette.resize(size_t(n));
        for (LandTexRef& r : m.palette) read_ref(in, r);
        const int64_t v = vertex_count(m);
        if (!in.has(uint64_t(v) * LandTexIndexed::bytes)) return false;
        m.land_indexed.resize(size_t(v));
        for (LandTexIndexed& e : m.land_indexed) {
            e.base = in.u8();
            e.overlay = in.u8();
            e.overlay_alpha = in.u8();
        }
        return in.ok();
    }
    const int64_t n = layout == 1 ? int64_t(m.width) * m.height : vertex_count(m);
    if (!in.has(uint64_t(n) * uint64_t(land_tex_element_bytes[layout]))) return false;
    m.land_refs.resize(size_t(n));
    for (LandTexElement& e : m.land_refs) {
        if (layout <= 2) {
            in.text(e.base.name, sizeof e.base.name);
            in.skip(4);  // two values that are not used
        } else {
            read_ref(in, e.base);
            if (layout == 4) {
                read_ref(in, e.overlay);
                e.overlay_alpha = in.u8();
            }
        }
    }
    return in.ok();
}

bool read_roads(MapIn& in, int layout, CityMap& m) {
    const int16_t count = in.i16();
    if (!in.ok() || !count_fits(in, count, road_record_bytes[layout])) return false;
    for (int i = 0; i < count; ++i) {
        RoadRecord r;
        r.code = in.i32();
        r.x = in.i16();
        r.y = in.i16();
        if (layout == 3) in.text(r.name_key, sizeof r.name_key);
        if (layout >= 2) {
            r.bridge_flag = in.i16();
            if (r.bridge_flag != 0)
                for (float& h : r.heights) h = in.f32();
        }
        if (!in.ok()) return false;
        m.roads.push_back(r);
    }
    return true;
}

bool read_decors(MapIn& in, int layout, CityMap& m) {
    const int32_t count = in.i32();
    if (!in.ok() || !count_fits(in, count, decor_record_bytes[layout])) return false;
    if (layout == 1) {
        // Nothing of these records is kept.
        in.skip(size_t(count > 0 ? count : 0) * size_t(decor_record_bytes[1]));
        return in.ok();
    }
    for (int32_t i = 0; i < count; ++i) {
        DecorRecord r;
        switch (layout) {
            case 2: {
                char name[21];
                in.text(name, sizeof name);
                std::memcpy(r.name, name, sizeof name);
                break;
            }
            case 3: {
                char folder[51], name[31];
                in.text(folder, sizeof folder);
                in.text(name, sizeof name);
                std::memcpy(r.folder, folder, sizeof folder);
                std::memcpy(r.name, name, sizeof name);
                break;
            }
            default:
                in.text(r.folder, sizeof r.folder);
                in.text(r.name, sizeof r.name);
                break;
        }
        if (layout == 6) {
            in.text(r.shadow_name, sizeof r.shadow_name);
            r.shadow_width = in.f32();
            r.shadow_length = in.f32();
        }
        for (float& p : r.position) p = in.f32();
        r.angle = in.f32();
        r.scale = in.f32();
        if (layout >= 5) {
            const int16_t n = in.i16();
            if (!in.ok() || !count_fits(in, n, DecorRecord::replacement_bytes)) return false;
            for (int k = 0; k < n; ++k) {
                DecorTextureEntry e;
                in.text(e.model_texture, sizeof e.model_texture);
                in.text(e.replacement, sizeof e.replacement);
                r.replacements.push_back(e);
            }
        }
        if (!in.ok()) return false;
        m.decors.push_back(std::move(r));
    }
    return true;
}

bool read_water(MapIn& in, int layout, CityMap& m) {
    const int32_t count = in.i32();
    if (!in.ok() || !count_fits(in, count, water_record_bytes[layout])) return false;
    for (int32_t i = 0; i < count; ++i) {
        WaterRecord r;
        for (float& b : r.box) b = in.f32();
        r.columns = in.i32();
        r.rows = in.i32();
        if (layout == 1) in.skip(size_t(water_record_bytes[1] - water_record_bytes[2]));
        if (!in.ok()) return false;
        m.water.push_back(r);
    }
    return true;
}

bool read_street_lights(MapIn& in, int layout, CityMap& m) {
    const int32_t count = in.i32();
    if (!in.ok() || !count_fits(in, count, street_light_record_bytes[layout])) return false;
    for (int32_t i = 0; i < count; ++i) {
        StreetLightRecord r;
        for (float& p : r.position) p = in.f32();
        if (layout == 2) {
            r.heading = in.f32();
            in.text(r.type_name, sizeof r.type_name);
        }
        if (!in.ok()) return false;
        m.street_lights.push_back(r);
    }
    return true;
}

bool read_city_boxes(MapIn& in, CityMap& m) {
    const int32_t count = in.i32();
    if (!in.ok() || !count_fits(in, count, CityBoxRecord::bytes)) return false;
    for (int32_t i = 0; i < count; ++i) {
        CityBoxRecord r;
        for (float& b : r.box) b = in.f32();
        if (!in.ok()) return false;
        m.city_boxes.push_back(r);
    }
    return true;
}

bool read_dummy_buildings(MapIn& in, int layout, CityMap& m) {
    const int32_t count = in.i32();
    if (!in.ok() || !count_fits(in, count, dummy_building_record_bytes[layout])) return false;
    for (int32_t i = 0; i < count; ++i) {
        DummyBuildingRecord r;
        r.x = in.i16();
        r.y = in.i16();
        r.direction = in.u8();
        in.text(r.model, sizeof r.model);
        r.storeys = in.i16();
        if (layout <= 3) in.skip(2);  // reserved
        r.cost = in.f32();
        if (layout <= 2) r.walker_weight = in.i32();
        if (layout >= 2) {
            r.sale_type = in.i16();
            if (layout == 5) r.view = in.i16();
            in.text(r.name_key, sizeof r.name_key);
        }
        if (!in.ok()) return false;
        m.dummy_buildings.push_back(r);
    }
    return true;
}

bool read_dummy_firms(MapIn& in, int layout, CityMap& m) {
    const int32_t count = in.i32();
    if (!in.ok() || !count_fits(in, count, dummy_firm_record_bytes[layout])) return false;
    for (int32_t i = 0; i < count; ++i) {
        DummyFirmRecord r;
        r.x = in.i16();
        r.y = in.i16();
        r.direction = in.u8();
        in.text(r.model, sizeof r.model);
        if (layout <= 2) {
            in.skip(2);  // reserved
            r.storeys = in.i16();
            r.company = in.i16();
            if (layout == 2) in.text(r.firm_name_key, sizeof r.firm_name_key);
        } else {
            r.storeys = in.i16();
            r.company = in.i16();
            if (layout == 3 || layout == 4) in.skip(65);
            if (layout == 5) in.skip(2 + 65);
            if (layout == 6) {
                in.skip(2);
                in.text(r.restaurant_name, sizeof r.restaurant_name);
            }
            if (layout >= 7) {
                r.view = in.i16();
                r.restaurant_kind = in.u8();
                r.cuisine = in.u8();
                r.price_range = in.u8();
                if (layout == 9) r.build_type = in.u8();
                in.text(r.restaurant_name, sizeof r.restaurant_name);
            }
            if (layout >= 4) in.text(r.layout_file, sizeof r.layout_file);
            if (layout >= 8) in.text(r.ai_script, sizeof r.ai_script);
            // Version 28 names no script: restaurants of other companies than
            // the player's get the first AI script.
            if (layout == 7 && r.company != 1) std::strcpy(r.ai_script, "AiFirm01");
        }
        if (!in.ok()) return false;
        m.dummy_firms.push_back(r);
    }
    return true;
}

bool read_empty_spaces(MapIn& in, int layout, CityMap& m) {
    const int32_t count = in.i32();
    if (!in.ok() || !count_fits(in, count, empty_space_record_bytes[layout])) return false;
    for (int32_t i = 0; i < count; ++i) {
        EmptySpaceRecord r;
        r.x = in.i16();
        r.y = in.i16();
        r.sale_type = in.u8();
        r.size_x = in.u8();
        r.size_y = in.u8();
        r.direction = in.u8();
        if (layout == 2) r.view = in.i16();
        if (!in.ok()) return false;
        m.empty_spaces.push_back(r);
    }
    return true;
}

bool read_walker_emitters(MapIn& in, int layout, CityMap& m) {
    const int16_t count = in.i16();
    if (!in.ok() || !count_fits(in, count, walker_emitter_record_bytes[layout])) return false;
    for (int i = 0; i < count; ++i) {
        WalkerEmitterRecord r;
        r.x = in.f32();
        r.y = in.f32();
        r.weight = in.i32();
        if (layout == 2) {
            r.letter = char(in.u8());
            r.kind = emitter_kind_of(r.letter);
        }
        if (!in.ok()) return false;
        m.walker_emitters.push_back(r);
    }
    return true;
}

bool read_place_buildings(MapIn& in, int layout, CityMap& m) {
    const int16_t count = in.i16();
    if (!in.ok() || !count_fits(in, count, place_building_head_bytes[layout])) return false;
    for (int i = 0; i < count; ++i) {
        PlaceBuildingRecord r;
        r.x = in.i16();
        r.y = in.i16();
        r.direction = in.u8();
        if (layout == 4) r.access_type = in.u8();
        in.text(r.place_name, sizeof r.place_name);
        r.place_flag = in.u8();
        if (r.place_flag != 0) {
            in.text(r.script, sizeof r.script);
            if (layout >= 3) {
                r.display_flag = in.u8();
                if (r.display_flag != 0) in.text(r.display_name, sizeof r.display_name);
            }
            if (layout >= 2) {
                r.contest_flag = in.u8();
                if (r.contest_flag != 0) in.text(r.contest_script, sizeof r.contest_script);
            }
        }
        if (!in.ok()) return false;
        m.place_buildings.push_back(r);
    }
    return true;
}

bool read_boundary_planes(MapIn& in, CityMap& m) {
    const int16_t count = in.i16();
    if (!in.ok() || !count_fits(in, count, boundary_plane_bytes)) return false;
    for (int i = 0; i < count; ++i) {
        BoundaryPlane p;
        p.a = in.f32();
        p.b = in.f32();
        p.c = in.f32();
        p.d = in.f32();
        if (!in.ok()) return false;
        m.planes.push_back(p);
    }
    return true;
}

}  // namespace

bool read_section(MapIn& in, int s, int layout, CityMap& m) {
    m.layouts[s] = uint8_t(layout);
    switch (s) {
        case terrain:
            return read_terrain(in, m);
        case land_texture:
            return read_land_texture(in, layout, m);
        case roads:
            return read_roads(in, layout, m);
        case decors:
            return read_decors(in, layout, m);
        case water:
            return read_water(in, layout, m);
        case street_lights:
            return read_street_lights(in, layout, m);
        case city_boxes:
            return read_city_boxes(in, m);
        case dummy_buildings:
            return read_dummy_buildings(in, layout, m);
        case dummy_firms:
            return read_dummy_firms(in, layout, m);
        case empty_spaces:
            return read_empty_spaces(in, layout, m);
        case walker_emitters:
            return read_walker_emitters(in, layout, m);
        case place_buildings:
            return read_place_buildings(in, layout, m);
        case boundary_planes:
            return read_boundary_planes(in, m);
        default:
            return false;
    }
}

int read_sections(MapIn& in, int version, CityMap& m) {
    if (version < 1 || version > newest_version) return -1;
    for (int s = 0; s < section_count; ++s) {
        const int layout = version_layouts[version][s];
        if (layout && !read_section(in, s, layout, m)) return s;
    }
    return -1;
}

const OverlongList* find_overlong_list(const CityMap& m) {
    constexpr int i16 = INT16_MAX, i32 = INT32_MAX;
    static const OverlongList bounds[] = {
        {"land textures", LandTexRef::max_palette},
        {"roads", i16},
        {"decorations", i32},
        {"texture replacements of one decoration", i16},
        {"water surfaces", i32},
        {"street lights", i32},
        {"city boxes", i32},
        {"buildings", i32},
        {"restaurants", i32},
        {"empty spaces", i32},
        {"walker emitters", i16},
        {"place buildings", i16},
        {"boundary planes", i16},
    };
    size_t replacements = 0;
    for (const DecorRecord& d : m.decors) replacements = std::max(replacements, d.replacements.size());
    const size_t sizes[] = {m.palette.size(),      m.roads.size(),           m.decors.size(),
                            replacements,          m.water.size(),           m.street_lights.size(),
                            m.city_boxes.size(),   m.dummy_buildings.size(), m.dummy_firms.size(),
                            m.empty_spaces.size(), m.walker_emitters.size(), m.place_buildings.size(),
                            m.planes.size()};
    static_assert(std::size(sizes) == std::size(bounds));
    for (size_t i = 0; i < std::size(bounds); ++i)
        if (sizes[i] > uint64_t(bounds[i].limit)) return &bounds[i];
    return nullptr;
}

void write_header(MapOut& out, int16_t version, int16_t width, int16_t height) {
    out.i16(1);
    out.i16(version);
    out.i16(width);
    out.i16(height);
}

void write_section(MapOut& out, int s, const CityMap& m) {
    switch (s) {
        case terrain:
            for (float h : m.heights) out.f32(h);
            break;
        case land_texture:
            out.u8(uint8_t(m.palette.size()));
            for (const LandTexRef& r : m.palette) write_ref(out, r);
            for (const LandTexIndexed& e : m.land_indexed) {
                out.u8(e.base);
                out.u8(e.overlay);
                out.u8(e.overlay_alpha);
            }
            break;
        case roads:
            out.i16(int16_t(m.roads.size()));
            for (const RoadRecord& r : m.roads) {
                out.i32(r.code);
                out.i16(r.x);
                out.i16(r.y);
                out.text(r.name_key, sizeof r.name_key);
                out.i16(r.bridge_flag);
                if (r.bridge_flag != 0)
                    for (float h : r.heights) out.f32(h);
            }
            break;
        case decors:
            out.i32(int32_t(m.decors.size()));
            for (const DecorRecord& r : m.decors) {
                out.text(r.folder, sizeof r.folder);
                out.text(r.name, sizeof r.name);
                out.text(r.shadow_name, sizeof r.shadow_name);
                out.f32(r.shadow_width);
                out.f32(r.shadow_length);
                for (float p : r.position) out.f32(p);
                out.f32(r.angle);
                out.f32(r.scale);
                out.i16(int16_t(r.replacements.size()));
                for (const DecorTextureEntry& e : r.replacements) {
                    out.text(e.model_texture, sizeof e.model_texture);
                    out.text(e.replacement, sizeof e.replacement);
                }
            }
            break;
        case water:
            out.i32(int32_t(m.water.size()));
            for (const WaterRecord& r : m.water) {
                for (float b : r.box) out.f32(b);
                out.i32(r.columns);
                out.i32(r.rows);
            }
            break;
        case street_lights:
            out.i32(int32_t(m.street_lights.size()));
            for (const StreetLightRecord& r : m.street_lights) {
                for (float p : r.position) out.f32(p);
                out.f32(r.heading);
                out.text(r.type_name, sizeof r.type_name);
            }
            break;
        case city_boxes:
            out.i32(int32_t(m.city_boxes.size()));
            for (const CityBoxRecord& r : m.city_boxes)
                for (float b : r.box) out.f32(b);
            break;
        case dummy_buildings:
            out.i32(int32_t(m.dummy_buildings.size()));
            for (const DummyBuildingRecord& r : m.dummy_buildings) {
                out.i16(r.x);
                out.i16(r.y);
                out.u8(r.direction);
                out.text(r.model, sizeof r.model);
                out.i16(r.storeys);
                out.f32(r.cost);
                out.i16(r.sale_type);
                out.i16(r.view);
                out.text(r.name_key, sizeof r.name_key);
            }
            break;
        case dummy_firms:
            out.i32(int32_t(m.dummy_firms.size()));
            for (const DummyFirmRecord& r : m.dummy_firms) {
                out.i16(r.x);
                out.i16(r.y);
                out.u8(r.direction);
                out.text(r.model, sizeof r.model);
                out.i16(r.storeys);
                out.i16(r.company);
                out.i16(r.view);
                out.u8(r.restaurant_kind);
                out.u8(r.cuisine);
                out.u8(r.price_range);
                out.u8(r.build_type);
                out.text(r.restaurant_name, sizeof r.restaurant_name);
                out.text(r.layout_file, sizeof r.layout_file);
                out.text(r.ai_script, sizeof r.ai_script);
            }
            break;
        case empty_spaces:
            out.i32(int32_t(m.empty_spaces.size()));
            for (const EmptySpaceRecord& r : m.empty_spaces) {
                out.i16(r.x);
                out.i16(r.y);
                out.u8(r.sale_type);
                out.u8(r.size_x);
                out.u8(r.size_y);
                out.u8(r.direction);
                out.i16(r.view);
            }
            break;
        case walker_emitters:
            out.i16(int16_t(m.walker_emitters.size()));
            for (const WalkerEmitterRecord& r : m.walker_emitters) {
                out.f32(r.x);
                out.f32(r.y);
                out.i32(r.weight);
                out.u8(uint8_t(emitter_letter_of(r.kind)));
            }
            break;
        case place_buildings:
            out.i16(int16_t(m.place_buildings.size()));
            for (const PlaceBuildingRecord& r : m.place_buildings) {
                out.i16(r.x);
                out.i16(r.y);
                out.u8(r.direction);
                out.u8(r.access_type);
                out.text(r.place_name, sizeof r.place_name);
                out.u8(r.place_flag ? 1 : 0);
                if (!r.place_flag) continue;
                out.text(r.script, sizeof r.script);
                out.u8(r.display_flag ? 1 : 0);
                if (r.display_flag) out.text(r.display_name, sizeof r.display_name);
                out.u8(r.contest_flag ? 1 : 0);
                if (r.contest_flag) out.text(r.contest_script, sizeof r.contest_script);
            }
            break;
        case boundary_planes:
            out.i16(int16_t(m.planes.size()));
            for (const BoundaryPlane& p : m.planes) {
                out.f32(p.a);
                out.f32(p.b);
                out.f32(p.c);
                out.f32(p.d);
            }
            break;
        default:
            break;
    }
}

}  // namespace citymap
