#include "city/buildings/BuildingCost.h"

#include <cstdint>

#include "city/buildings/Building.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "game/characters/CityRes.h"
#include "game/tables/GamePlayValue.h"

namespace {

// One game parameter read on its first use and kept.
class KeptValue {
  public:
    constexpr KeptValue(const char* category, const char* key) : category(category), key(key) {}
    float get() {
        if (!read) {
            value = game_play_value::real(category, key);
            read = true;
        }
        return value;
    }
    void forget() { read = false; }

  private:
    const char* category;
    const char* key;
    float value = 0;
    bool read = false;
};

// The cost ratios of restaurant kinds 0 to 4.
struct KindRatios {
    KeptValue ratio[5] = {{"BDRATIO", "AHRATIO"},
                          {"BDRATIO", "FRATIO"},
                          {"BDRATIO", "AMRATIO"},
                          {"BDRATIO", "ASRATIO"},
                          {"BDRATIO", "IRATIO"}};
    float of(int kind) { return kind >= 0 && kind <= 4 ? ratio[kind].get() : 1.0f; }
    void forget() {
        for (KeptValue& r : ratio) r.forget();
    }
};

struct LandPriceParams {
    KeptValue per_unit{"LANDCOST", "perUnit"};
    KeptValue view_mult{"BUILCOST", "VIEWMULT"};
    void forget() {
        per_unit.forget();
        view_mult.forget();
    }
};

struct BuildCostParams {
    KeptValue view_mult{"BUILCOST", "VIEWMULT"};
    KeptValue per_unit1{"BUILCOST", "perUnit1"};
    KeptValue per_unit2{"BUILCOST", "perUnit2"};
    KindRatios ratios;
    void forget() {
        view_mult.forget();
        per_unit1.forget();
        per_unit2.forget();
        ratios.forget();
    }
};

struct MaintenanceParams {
    KeptValue per_cell{"MAINTAIN", "MAINCON1"};
    KindRatios ratios;
    void forget() {
        per_cell.forget();
        ratios.forget();
    }
};

// The two kinds that carry prices keep their values apart.
struct PriceParams {
    LandPriceParams land;
    BuildCostParams build;
    MaintenanceParams maintenance;
    void forget() {
        land.forget();
        build.forget();
        maintenance.forget();
    }
};

PriceParams building_params, empty_space_params;

struct LandValueParams {
    float base_weight = 0;  // "LACOCON1"
    float size_weight = 0;  // "LACOCON2"
    int16_t margin = 0;     // "AVLACORG", cells
    float neighbour = 0;    // "ACLACOCO"
    bool read = false;
} land_value;

LandValueParams& land_value_params() {
    if (!land_value.read) building_cost::read_land_value_params();
    return land_value;
}

float land_multiplier(int16_t city_id) {
    const City* c = city_array.get(city_id);
    if (!c || c->city_res_id < 1 || c->city_res_id > city_res.count()) return 1.0f;
    return city_res.get(c->city_res_id)->rent_index;
}

float land_price(LandPriceParams& p, int8_t size_x, int8_t size_y, float level_factor, int16_t view_value,
                 int16_t city_id) {
    const float a = float(size_x) * level_factor;
    const float b = float(size_y) * a * p.per_unit.get();
    const float c = float(view_value) * p.view_mult.get();
    const float d = b + c;
    return d * land_multiplier(city_id);
}

float build_cost(BuildCostParams& p, int16_t storeys, int8_t width, int8_t depth, int8_t kind,
                 int16_t view_value) {
    const float r = p.ratios.of(kind);
    const int n = storeys - 1 > 0 ? storeys - 1 : 0;
    return (float(n) * p.per_unit2.get() + p.per_unit1.get()) * float(width) * float(depth) * r +
           float(view_value) * p.view_mult.get();
}

float maintenance_cost(MaintenanceParams& p, int16_t storeys, int8_t width, int8_t depth, int8_t kind) {
    const float r = p.ratios.of(kind);
    const int cells = int(width) * int(depth) * int(storeys);
    return float(cells) * p.per_cell.get() * r;
}

}  // namespace

namespace building_cost {

void read_land_value_params() {
    land_value.base_weight = game_play_value::real("BUILDING", "LACOCON1");
    land_value.size_weight = game_play_value::real("BUILDING", "LACOCON2");
    land_value.margin = int16_t(game_play_value::integer("BUILDING", "AVLACORG"));
    land_value.neighbour = game_play_value::real("BUILDING", "ACLACOCO");
    land_value.read = true;
}

void forget_params() {
    building_params.forget();
    empty_space_params.forget();
    land_value.read = false;
}

}  // namespace building_cost

float Building::get_land_price() const {
    return land_price(building_params.land, get_size_x(), get_size_y(), level_factor, view_value, city_id);
}

float Building::get_build_cost(int16_t storey_count, int8_t width, int8_t depth, int8_t kind) const {
    return build_cost(building_params.build, storey_count, width, depth, kind, view_value);
}

float Building::get_maintenance_cost(int16_t storey_count, int8_t width, int8_t depth, int8_t kind) const {
    if (kind == 0)
        if (const Firm* f = const_cast<Building*>(this)->as_firm()) kind = int8_t(f->get_play_kind());
    return maintenance_cost(building_params.maintenance, storey_count, width, depth, kind);
}

int8_t Building::get_land_value_index() const {
    const int8_t n = int8_t(get_size_x() * get_size_y());
    if (n <= 0) return 0;
    const LandValueParams& p = land_value_params();
    const float a = (building_cost / float(n)) * p.base_weight;
    const float b = (200.0f / float(n)) * p.size_weight;
    const float v = a + b;
    if (!(v < 100.0f)) return 100;
    return v <= -128.0f ? int8_t(-128) : int8_t(int(v));
}

int8_t Building::get_area_land_value() const {
    const City* city = city_array.get(city_id);
    if (!city || !city->cells) return 0;
    const int8_t own = get_land_value_index();
    const int m = land_value_params().margin;
    int sum = 0, count = 0;
    for (int y = cell_y - m; y <= get_y2() + m; ++y) {
        if (y < 0 || y >= city->height) continue;
        for (int x = cell_x - m; x <= get_x2() + m; ++x) {
            if (x < 0 || x >= city->width) continue;
            const int16_t oid = *city->get_cell(int16_t(x), int16_t(y));
            if (!oid) continue;
            Occupier* o = occupier_array.get(oid);
            const Building* b = o ? o->as_building() : nullptr;
            if (!b) continue;
            sum += b == this ? own : b->get_land_value_index();
            ++count;
        }
    }
    if (count == 0) return 0;
    const int8_t avg = int8_t(sum / count);
    return avg < 100 ? avg : 100;
}

float Building::get_neighbour_cost() const {
    const City* city = city_array.get(city_id);
    const float factor = city ? city->neighbour_factor : 0.0f;
    return float(get_area_land_value()) * land_value_params().neighbour * factor;
}

float EmptySpace::get_land_price() const {
    return land_price(empty_space_params.land, get_size_x(), get_size_y(), level_factor, view_value, city_id);
}

float EmptySpace::get_build_cost(int16_t storey_count, int8_t width, int8_t depth, int8_t kind) const {
    return build_cost(empty_space_params.build, storey_count, width, depth, kind, view_value);
}

float EmptySpace::get_maintenance_cost(int16_t storey_count, int8_t width, int8_t depth, int8_t kind) const {
    return maintenance_cost(empty_space_params.maintenance, storey_count, width, depth, kind);
}
