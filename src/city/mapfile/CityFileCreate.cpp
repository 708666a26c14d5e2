#include <cstring>

#include "city/City.h"
#include "city/CityBoxArray.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileBuild.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadNameRes.h"
#include "city/roads/RoadRes.h"
#include "city/scenery/StreetLight.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/StreetLightRes.h"
#include "city/scenery/WaterSys.h"
#include "core/memory/Err.h"
#include "game/world/LandTexRes.h"
#include "platform/system/Path.h"
#include "screens/frontend/FrontEnd.h"

namespace citymap {

// Loading-screen texts by section; null where the section's layout makes no steps.
const char* step_text(int s, int layout) {
    switch (s) {
        case terrain:
            return "Load Terrain";
        case land_texture:
            return layout == 5 ? "Load Land Texture" : nullptr;
        case roads:
            return layout == 3 ? "Load Road" : nullptr;
        case decors:
            return layout == 6 ? "Load Decor" : nullptr;
        case water:
            return layout == 2 ? "Load Water" : nullptr;
        case street_lights:
            return "Load Street Light";
        case city_boxes:
            return "Load City Box";
        case dummy_buildings:
            return layout == 5 ? "Load Dummy Building" : nullptr;
        case dummy_firms:
            return layout == 9 ? "Load Dummy Firm" : nullptr;
        case empty_spaces:
            return layout == 2 ? "Load Empty Space" : nullptr;
        case walker_emitters:
            return layout == 2 ? "Load Water Emitter" : nullptr;
        case place_buildings:
            return layout == 4 ? "Load Place Building" : nullptr;
        default:
            return nullptr;
    }
}

bool is_facing(uint8_t direction) {
    return direction == 0 || direction == 2 || direction == 4 || direction == 6;
}

namespace {

// Land-texture number of a reference; 0 (not found) becomes 1.
uint8_t texture_of(const LandTexRef& r, bool exact_name_only) {
    const int n = exact_name_only ? land_tex_res.find_texture(r.name)
                                  : land_tex_res.find_texture_variant(r.name, r.values[0], r.values[1],
                                                                      r.values[2], r.values[3], false);
    return uint8_t(n > 0 ? n : 1);
}

}  // namespace

Stepper::Stepper(const char* text, int64_t count, const char* closing_text)
    : text(text), closing_text(closing_text ? closing_text : text), stride(count > 0 ? count / 10 : 0) {}

void Stepper::tick() {
    if (!text || stride == 0) return;
    if (++counter >= stride) {
        progress.step(text);
        counter = 0;
        ++steps;
    }
}

void Stepper::finish() {
    if (!text) return;
    while (steps <= 10) {
        progress.step(closing_text);
        ++steps;
    }
}

bool MapBuilder::on_map(int x, int y, int size_x, int size_y) const {
    return x >= 0 && y >= 0 && size_x >= 1 && size_y >= 1 && x + size_x <= city->width &&
           y + size_y <= city->height;
}

void MapBuilder::apply(int s, CityMap& m, bool whole) {
    switch (s) {
        case terrain:
            apply_terrain(m, whole);
            break;
        case land_texture:
            apply_land_texture(m, whole);
            break;
        case roads:
            apply_roads(m, whole);
            break;
        case decors:
            apply_decors(m, whole);
            break;
        case water:
            apply_water(m, whole);
            break;
        case street_lights:
            apply_street_lights(m, whole);
            break;
        case city_boxes:
            apply_city_boxes(m, whole);
            break;
        case dummy_buildings:
            apply_dummy_buildings(m, whole);
            break;
        case dummy_firms:
            apply_dummy_firms(m, whole);
            break;
        case empty_spaces:
            apply_empty_spaces(m, whole);
            break;
        case walker_emitters:
            apply_walker_emitters(m, whole);
            break;
        case place_buildings:
            apply_place_buildings(m, whole);
            break;
        case boundary_planes:
            apply_planes(m);
            break;
        default:
            break;
    }
}

void MapBuilder::finish() {
    if (dropped > 0)
        err.msg("City map %s: %d records off the map or facing no side were left out", file.file_name,
                dropped);
    if (cleared > 0)
        err.msg("City map %s: %d file names outside the data folders were cleared", file.file_name, cleared);
    if (refused > 0)
        err.msg("City map %s: %s; %d of its roads, buildings and plots were left out", file.file_name,
                OccupierArray::full_text, refused);
}

void MapBuilder::confine(char* name) {
    if (name[0] && !plat::is_confined_path(name)) {
        std::memset(name, 0, std::strlen(name));
        ++cleared;
    }
}

void MapBuilder::apply_terrain(const CityMap& m, bool whole) {
    const int w = m.width, h = m.height;
    Stepper steps("Load Terrain", int64_t(w + 1) * h);
    if (selected(terrain)) {
        size_t i = 0;
        for (int x = w; x >= 0; --x)
            for (int y = h; y >= 0 && i < m.heights.size(); --y, ++i) {
                city->get_vertex(int16_t(x), int16_t(y))->height = m.heights[i];
                steps.tick();
            }
    }
    if (whole) steps.finish();
}

void MapBuilder::apply_land_texture(const CityMap& m, bool whole) {
    const int layout = m.layouts[land_texture];
    const int w = m.width, h = m.height;
    if (layout == 5) {
        Stepper steps("Load Land Texture", int64_t(w + 1) * h);
        uint8_t numbers[256];
        for (int n = 0; n < 256; ++n)
            numbers[n] =
                n >= 1 && size_t(n) <= m.palette.size() ? texture_of(m.palette[size_t(n - 1)], false) : 1;
        size_t i = 0;
        for (int x = w; x >= 0; --x)
            for (int y = h; y >= 0 && i < m.land_indexed.size(); --y, ++i) {
                if (selected(land_texture)) {
                    const LandTexIndexed& e = m.land_indexed[i];
                    CityVertex* v = city->get_vertex(int16_t(x), int16_t(y));
                    v->land_texture = numbers[e.base];
                    v->overlay_texture = numbers[e.overlay];
                    v->overlay_alpha = e.overlay_alpha;
                }
                steps.tick();
            }
        if (whole) steps.finish();
        return;
    }
    if (!selected(land_texture)) return;
    // Layout 1 is a grid of cells; the others of vertices.
    const int top_x = layout == 1 ? w - 1 : w, top_y = layout == 1 ? h - 1 : h;
    size_t i = 0;
    for (int x = top_x; x >= 0; --x)
        for (int y = top_y; y >= 0 && i < m.land_refs.size(); --y, ++i) {
            const LandTexElement& e = m.land_refs[i];
            CityVertex* v = city->get_vertex(int16_t(x), int16_t(y));
            v->land_texture = texture_of(e.base, layout <= 2);
            if (layout == 4) {
                v->overlay_texture = texture_of(e.overlay, false);
                v->overlay_alpha = e.overlay_alpha;
            }
        }
}

void MapBuilder::apply_roads(const CityMap& m, bool whole) {
    const int layout = m.layouts[roads];
    Stepper steps(step_text(roads, layout), int64_t(m.roads.size()));
    for (const RoadRecord& r : m.roads) {
        steps.tick();
        if (!selected(roads) || !road_res.find_car_piece(r.code)) continue;
        const int size = RoadRes::get_piece_size(r.code);
        if (!on_map(r.x, r.y, size, size)) {
            ++dropped;
            continue;
        }
        const bool bridge = r.bridge_flag != 0;
        const int16_t id = bridge ? occupier_array.add_bridge(city->id, r.x, r.y, r.code)
                                  : occupier_array.add_road(city->id, r.x, r.y, r.code);
        Occupier* o = occupier_array.get(id);
        if (!o) {
            ++refused;
            continue;
        }
        if (bridge) {
            if (BridgePiece* b = o->as_bridge())
                b->set_corner_heights(r.heights[0], r.heights[1], r.heights[2], r.heights[3]);
        }
        if (layout == 3)
            if (Road* road = o->as_road()) road->road_name_id = road_name_res.find(r.name_key);
    }
    if (whole) steps.finish();
}

// Every surface of a map gets the river's look; one whose grid the water
// system refuses is left out.
void MapBuilder::apply_water(const CityMap& m, bool whole) {
    Stepper steps(step_text(water, m.layouts[water]), int64_t(m.water.size()));
    for (const WaterRecord& r : m.water) {
        if (selected(water)) {
            const WaterBox box = {r.box[0], r.box[1], r.box[2], r.box[3], r.box[4], r.box[5]};
            if (!water_sys.create_water(city->id, WaterDesc::river(box, r.columns, r.rows))) ++dropped;
        }
        steps.tick();
    }
    if (whole) steps.finish();
}

void MapBuilder::apply_street_lights(const CityMap& m, bool whole) {
    const int layout = m.layouts[street_lights];
    Stepper steps("Load Street Light", int64_t(m.street_lights.size()));
    for (const StreetLightRecord& r : m.street_lights) {
        if (selected(street_lights)) {
            const int found = layout == 2 ? street_light_res.find(r.type_name) : 0;
            StreetLight* lamp = street_light_array.get(street_light_array.add_light(city->id));
            lamp->init(Vector3{r.position[0], r.position[1], r.position[2]}, layout == 2 ? r.heading : 0.0f,
                       int16_t(found > 0 ? found : 1));
        }
        steps.tick();
    }
    if (whole) steps.finish();
}

void MapBuilder::apply_city_boxes(const CityMap& m, bool whole) {
    Stepper steps("Load City Box", int64_t(m.city_boxes.size()));
    for (const CityBoxRecord& r : m.city_boxes) {
        if (selected(city_boxes)) {
            const CityBoxBounds b = {r.box[0], r.box[1], r.box[2], r.box[3], r.box[4], r.box[5]};
            city_box_array.add_box(city->id, b);
        }
        steps.tick();
    }
    if (whole) steps.finish();
}

void MapBuilder::apply_empty_spaces(const CityMap& m, bool whole) {
    const int layout = m.layouts[empty_spaces];
    Stepper steps(step_text(empty_spaces, layout), int64_t(m.empty_spaces.size()));
    for (const EmptySpaceRecord& r : m.empty_spaces) {
        steps.tick();
        if (!selected(empty_spaces)) continue;
        const int sx = facing_size_x(r.direction, int8_t(r.size_x), int8_t(r.size_y));
        const int sy = facing_size_y(r.direction, int8_t(r.size_x), int8_t(r.size_y));
        if (!is_facing(r.direction) ||
            !on_map(r.x, r.y, r.size_x == 0 ? 0 : uint8_t(sx), r.size_y == 0 ? 0 : uint8_t(sy))) {
            // Layout 1 drops such records by its own test, silently.
            if (layout != 1) ++dropped;
            continue;
        }
        if (layout == 1) {
            int8_t facing = int8_t(r.direction);
            if (!city->can_build_at(r.x, r.y, int16_t(r.x + uint8_t(sx) - 1), int16_t(r.y + uint8_t(sy) - 1),
                                    &facing, 5))
                continue;
        }
        const int16_t id = occupier_array.add_empty_space(city->id, r.x, r.y, r.size_x, r.size_y, r.direction,
                                                          layout == 1 ? 0 : r.view);
        if (!id) {
            ++refused;
            continue;
        }
        if (EmptySpace* e = occupier_array.get(id)->as_empty_space()) e->sale_type = r.sale_type;
    }
    if (whole) steps.finish();
}

void MapBuilder::apply_planes(const CityMap& m) {
    if (!selected(boundary_planes)) return;
    for (int n = city->get_boundary_plane_count(); n >= 1; --n) city->remove_boundary_plane(n);
    for (const BoundaryPlane& p : m.planes) city->add_boundary_plane(p);
}

}  // namespace citymap
