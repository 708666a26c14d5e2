#include "writers/GameTables.h"

#include "firm/FoodColumns.h"
#include "game/EndCondRes.h"
#include "writers/DataWriters.h"
#include "writers/FoodTables.h"
#include "writers/ModelWriters.h"
#include "writers/NameTables.h"

namespace writers {

DbfWriter building_table() {
    DbfWriter w;
    w.field("NAME", 'C', 32)
        .field("STOREYS", 'C', 1)
        .field("FLOORW", 'N', 3)
        .field("FLOORD", 'N', 3)
        .field("SIZEX", 'C', 1)
        .field("SIZEY", 'C', 1);
    return w;
}

DbfWriter car_table() {
    DbfWriter w;
    w.field("NAME", 'C', 32).field("WEIGHT", 'N', 4);
    for (int j = 1; j <= 9; ++j) {
        const std::string n = std::to_string(j);
        w.field("LX" + n, 'N', 4).field("LY" + n, 'N', 4).field("LZ" + n, 'N', 4);
    }
    return w;
}

Values car_row(const std::string& name, int weight, bool lights) {
    Values v{name, std::to_string(weight)};
    for (int j = 1; j <= 9; ++j) {
        v.push_back(std::to_string(lights ? 10 * j : 0));
        v.push_back(std::to_string(lights ? -j : 0));
        v.push_back(std::to_string(lights ? j : 0));
    }
    return v;
}

DbfWriter beverage_table() {
    DbfWriter w;
    w.field("CODE", 'C', 8)
        .field("NAME", 'C', 20)
        .field("DESCR", 'C', 40)
        .field("TYPE", 'C', 8)
        .field("COST", 'N', 5, 2)
        .field("PRICE", 'N', 5, 2)
        .field("ALCOHOL", 'C', 1)
        .field("INGRED1", 'C', 8)
        .field("INGRED2", 'C', 8)
        .field("INGRED3", 'C', 8)
        .field("SERVING", 'C', 16)
        .field("STEP", 'C', 8)
        .field("STEPT", 'N', 3)
        .field("EAT", 'C', 8)
        .field("EATT", 'N', 3);
    return w;
}

Values beverage_row(const BeverageRow& b) {
    return {b.code,
            b.name,
            "",
            b.type,
            b.cost,
            b.price,
            b.alcohol,
            b.ingredients[0],
            b.ingredients[1],
            b.ingredients[2],
            b.serving,
            b.step,
            b.step_time,
            b.eat,
            b.eat_time};
}

DbfWriter set_class_table() {
    DbfWriter w;
    w.field("CODE", 'C', 32).field("NAME", 'C', 32);
    return w;
}

DbfWriter set_type_table() {
    DbfWriter w;
    w.field("CLASS", 'C', 32).field("CODE", 'C', 32).field("NAME", 'C', 32).field("DESCR", 'C', 64);
    w.field("LETTER", 'C', 1);
    for (int j = 1; j <= 5; ++j) w.field("PLACE" + std::to_string(j), 'C', 8);
    return w;
}

Values set_type_row(const std::string& set_class, const std::string& code, const std::string& name,
                    char letter, const std::vector<std::string>& placements) {
    Values v{set_class, code, name, "", std::string(1, letter)};
    v.insert(v.end(), placements.begin(), placements.end());
    return v;
}

DbfWriter set_table() {
    DbfWriter w;
    w.field("CLASS", 'C', 32)
        .field("TYPE", 'C', 32)
        .field("CODE", 'C', 31)
        .field("NAME", 'C', 32)
        .field("NOTE", 'C', 64)
        .field("KIND", 'C', 16)
        .field("SPARE", 'C', 6)
        .field("SIZE1", 'N', 2)
        .field("SIZE2", 'N', 2);
    for (int j = 1; j <= 8; ++j) {
        const std::string n = std::to_string(j);
        w.field("ITEM" + n, 'C', 20)
            .field("X" + n, 'N', 2)
            .field("Y" + n, 'N', 2)
            .field("H" + n, 'N', 2)
            .field("DIR" + n, 'C', 1);
    }
    w.field("DESCR", 'C', 128);
    return w;
}

Values set_row(const SetRow& s) {
    Values v{s.set_class, s.type, s.code, s.name, "", s.kind, "", s.size_1, s.size_2};
    for (size_t j = 0; j < 8; ++j) {
        const SetItemRow e = j < s.items.size() ? s.items[j] : SetItemRow{};
        v.insert(v.end(), {e.item, e.x, e.y, e.height, e.direction});
    }
    v.push_back(s.description);
    return v;
}

SetRow table_with_four_chairs(const std::string& code, const std::string& name, const std::string& table,
                              const std::string& chair) {
    SetRow s{"TABLES", "DINING", code, name, "ANY", "4", "4", {}, ""};
    s.items = {{table, "1", "1", "0", "N"},
               {chair, "1", "0", "0", "S"},
               {chair, "2", "3", "0", "N"},
               {chair, "0", "2", "0", "E"},
               {chair, "3", "1", "0", "W"}};
    return s;
}

DbfWriter supplier_table() {
    DbfWriter w;
    w.field("CODE", 'C', 8)
        .field("NAME", 'C', 40)
        .field("ADDRESS", 'C', 80)
        .field("CITY", 'C', 24)
        .field("VALUE1", 'N', 3)
        .field("VALUE2", 'N', 3)
        .field("HIDDEN", 'C', 1);
    return w;
}

Values supplier_row(const std::string& code, const std::string& name, const std::string& city,
                    const std::string& hidden) {
    return {code, name, "", city, "1", "2", hidden};
}

DbfWriter supplier_item_table() {
    DbfWriter w;
    w.field("SUPPLIER", 'C', 8)
        .field("INGRED", 'C', 8)
        .field("PRICE", 'N', 9, 3)
        .field("QUALITY", 'N', 7)
        .field("TEXT", 'C', 24);
    return w;
}

DbfWriter texture_table() {
    DbfWriter w;
    w.field("NAME", 'C', 32)
        .field("DISPNAME", 'C', 32)
        .field("DESCR", 'C', 64)
        .field("KIND", 'C', 16)
        .field("WIDTH", 'N', 2)
        .field("HEIGHT", 'N', 2);
    for (int j = 1; j <= 5; ++j) w.field("PLACE" + std::to_string(j), 'C', 8);
    return w;
}

Values texture_row(const std::string& name, const std::string& kind, int width, int height,
                   const std::vector<std::string>& placements) {
    Values v{name, name, "", kind, std::to_string(width), std::to_string(height)};
    v.insert(v.end(), placements.begin(), placements.end());
    return v;
}

DbfWriter land_texture_table() {
    DbfWriter w;
    w.field("NAME", 'C', 32)
        .field("VALUE1", 'N', 4)
        .field("VALUE2", 'N', 4)
        .field("LEFT", 'N', 4)
        .field("TOP", 'N', 4)
        .field("RIGHT", 'N', 4)
        .field("BOTTOM", 'N', 4)
        .field("REPEATX", 'N', 2)
        .field("REPEATY", 'N', 2);
    return w;
}

Values land_texture_row(const std::string& name, int left, int top, int right, int bottom) {
    return {name,
            "0",
            "0",
            std::to_string(left),
            std::to_string(top),
            std::to_string(right),
            std::to_string(bottom),
            "4",
            "4"};
}

DbfWriter recipe_type_table() {
    DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 30);
    return w;
}

DbfWriter ingredient_table() {
    return table_of(food_columns::ingredient);
}

DbfWriter item_table() {
    DbfWriter w;
    w.field("CODE", 'C', 20)
        .field("NAME", 'C', 64)
        .field("CLASS", 'C', 20)
        .field("TYPE", 'C', 32)
        .field("KIND", 'C', 16)
        .field("RATE1", 'N', 3)
        .field("RATE2", 'N', 3)
        .field("RATE3", 'N', 3)
        .field("PRICE", 'N', 10, 2)
        .field("UPKEEP", 'N', 3)
        .field("SIZEX", 'N', 2)
        .field("SIZEY", 'N', 2)
        .field("TOPHGT", 'N', 4)
        .field("MOUNTHGT", 'N', 4)
        .field("UNUSED", 'C', 4)
        .field("POINTS", 'N', 1);
    for (int k = 1; k <= 4; ++k)
        w.field("SPOT" + std::to_string(k) + "X", 'N', 2).field("SPOT" + std::to_string(k) + "Y", 'N', 2);
    w.field("PARTICLE", 'C', 20).field("PALPHA", 'N', 3);
    for (const char* axis : {"X", "Y", "Z"}) w.field(std::string("PANCH") + axis, 'N', 6, 1);
    w.field("LRANGE", 'N', 6, 1);
    for (const char* axis : {"X", "Y", "Z"}) w.field(std::string("LOFF") + axis, 'N', 6, 1);
    w.field("LRED", 'N', 3).field("LGREEN", 'N', 3).field("LBLUE", 'N', 3);
    w.field("SHADOW", 'C', 20).field("SHADOWX", 'N', 2).field("SHADOWY", 'N', 2);
    w.field("SOUND", 'C', 12).field("DESCR", 'C', 128);
    return w;
}

Values item_row(const ItemRow& r) {
    Values v{r.code,       r.name,         r.item_class, r.type,   r.kind,   r.rating[0],
             r.rating[1],  r.rating[2],    r.price,      r.upkeep, r.size_x, r.size_y,
             r.top_height, r.mount_height, "",           r.points};
    for (const auto& spot : r.spots) v.insert(v.end(), {spot[0], spot[1]});
    v.insert(v.end(), {r.particle, r.particle_alpha, r.anchor[0], r.anchor[1], r.anchor[2], r.light_range});
    v.insert(v.end(), std::begin(r.light_offset), std::end(r.light_offset));
    v.insert(v.end(), std::begin(r.light_colour), std::end(r.light_colour));
    v.insert(v.end(), {r.shadow, r.shadow_offset[0], r.shadow_offset[1], r.sound, r.description});
    return v;
}

DbfWriter room_table() {
    DbfWriter w;
    w.field("CODE", 'C', 8)
        .field("NAME", 'C', 25)
        .field("PRICE", 'N', 8)
        .field("VALUE1", 'N', 3)
        .field("VALUE2", 'N', 3)
        .field("VALUE3", 'N', 3);
    return w;
}

Bytes item_kind_set(const std::vector<std::pair<int, int>>& kinds) {
    DbfWriter classes = item_class_table();
    for (int c = 1; c <= 19; ++c) classes.row({"C" + std::to_string(c), "Class"});
    DbfWriter types = item_type_table();
    for (int t = 1; t <= 122; ++t)
        types.row(item_type_row("C1", "T" + std::to_string(t), "", 'G', "NNNNNNN", {"ANY"}));
    DbfWriter items = item_table();
    for (auto [item_class, type] : kinds) {
        ItemRow r;
        r.code = r.name = "I" + std::to_string(item_class) + "_" + std::to_string(type);
        r.item_class = "C" + std::to_string(item_class);
        r.type = "T" + std::to_string(type);
        items.row(item_row(r));
    }
    return make_data_set("STD", "standard",
                         {{"ROOM", room_table().bytes()},
                          {"ITEMCLAS", classes.bytes()},
                          {"ITEMTYPE", types.bytes()},
                          {"ITEM", items.bytes()}});
}

namespace {

// A flat quad at height z, facing up, as two triangles.
StreamMaterial quad(float x0, float y0, float x1, float y1, float z, int32_t texture) {
    StreamMaterial m;
    m.texture = texture;
    const float corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    for (const auto& c : corners) {
        StreamVertex v;
        v.position[0] = c[0];
        v.position[1] = c[1];
        v.position[2] = z;
        v.normal[2] = 1;
        v.u = c[0] == x0 ? 0.0f : 1.0f;
        v.v = c[1] == y0 ? 0.0f : 1.0f;
        m.vertices.push_back(v);
    }
    m.triangles = {{0, 1, 2}, {2, 1, 3}};
    return m;
}

}  // namespace

std::vector<uint8_t> car_smo() {
    MeshStream s;
    s.version = 50;
    s.materials = {quad(-20, -10, 20, 10, 12, 0), quad(-8, -9, 8, 9, 16, -1)};
    s.materials[1].diffuse = {0.6f, 0.2f, 0.3f, 0.4f};
    s.textures = {{"Car_Grouped.bmp", {}}};  // matched without case
    return make_plain_stream(s);
}

DbfWriter end_cond_table() {
    using R = EndCondRes;
    static_assert(R::second_at == R::threshold_at + R::number_width &&
                  R::description_at == 2 * R::number_width);
    static_assert(R::format_at == R::name_at + R::name_width &&
                  R::record_chars == R::format_at + R::format_width);
    DbfWriter w;
    w.field("DEFAULT", 'N', R::number_width, 2).field("SECOND", 'N', R::number_width, 2);
    w.field("DESCR", 'C', R::description_width);
    const int unread = R::name_at - R::description_at - R::description_width;
    w.field("NOTE1", 'C', unread / 2).field("NOTE2", 'C', unread - unread / 2);
    w.field("NAME", 'C', R::name_width).field("FORMAT", 'C', R::format_width);
    return w;
}

Values end_cond_row(const std::string& threshold, const std::string& second, const std::string& description,
                    const std::string& name, const std::string& format) {
    return {threshold, second, description, "", "", name, format};
}

}  // namespace writers
