#include "interior/InteriorTables.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "city/scenery/ShadowRes.h"
#include "core/memory/Err.h"
#include "core/text/Translation.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "firm/Firm.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/tables/PlacementCode.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/Path.h"
#include "system/Sys.h"

ItemRes item_res;
PlaceRes place_res;

namespace {

ModelLoader game_loader;

// The item table's loader makes the place models too.
ModelLoader& loader_of_items() {
    return item_res.get_loader();
}

// folder + name + ".AM1" when the animation table has a set of the name,
// else folder + name + ".SMO"; null when the name is no plain file name,
// neither file is there or the model does not load.
ActorDef* load_table_model(const char* folder, const char* name) {
    if (!ModelHeadBodyRes::is_plain_name(name)) return nullptr;
    const std::string base = std::string(folder) + name;
    ActorDef* def = nullptr;
    const int set = animation_res.is_loaded() ? animation_res.find_set(name) : 0;
    if (set && Misc::file_exists((base + ".AM1").c_str()))
        def = loader_of_items().load_animated(folder, name, set);
    else if (Misc::file_exists((base + ".SMO").c_str()))
        def = loader_of_items().load_static(folder, name);
    if (def && !def->is_loaded()) {
        loader_of_items().free_model(def);
        def = nullptr;
    }
    return def;
}

// One line a record; a log that cannot be written is left alone.
void log_missing_model(const char* kind, const char* name) {
    std::FILE* f = std::fopen(plat::resolve_path(ItemRes::error_log).c_str(), "ab");
    if (!f) return;
    std::fprintf(f, "Cannot find %s : %s\r\n", kind, name);
    std::fclose(f);
}

// A record's model, stamped used, loaded on first use; a record whose model
// cannot be loaded is logged once and not tried again.
ActorDef* get_cached_model(CachedModel<ActorDef>& cache, uint8_t& error_logged, const char* folder,
                           const char* name, const char* kind) {
    if (error_logged) {
        cache.touch(sys.now);
        return nullptr;
    }
    ActorDef* def = cache.get(sys.now, [&] { return load_table_model(folder, name); });
    if (!def) {
        error_logged = 1;
        log_missing_model(kind, name);
    }
    return def;
}

void free_model(ActorDef* def) {
    loader_of_items().free_model(def);
}

bool is_placeable_word(const char* text) {
    return text[0] == 0 || placement::code_of_word(text) != 0;
}

}  // namespace

// Items

ActorDef* ItemInfo::get_model() {
    return get_cached_model(cache, error_logged, ItemRes::model_folder, code, "Item");
}

void ItemInfo::touch() {
    cache.touch(sys.now);
}

void ItemInfo::get_z_range(float* low, float* high) {
    *low = *high = 0;
    ActorDef* def = get_model();
    Plane* mesh = def ? def->get_main_mesh() : nullptr;
    if (!mesh || mesh->get_vertex_count() == 0) return;
    int stride = 0;
    const auto* v = static_cast<const uint8_t*>(mesh->get_vertices(&stride));
    if (!v || stride <= 0) return;
    for (int i = 0; i < mesh->get_vertex_count(); ++i) {
        float z;
        std::memcpy(&z, v + size_t(i) * size_t(stride) + 2 * sizeof(float), sizeof z);
        if (i == 0 || z < *low) *low = z;
        if (i == 0 || z > *high) *high = z;
    }
}

bool ItemInfo::fits(int room_kind, int kind) const {
    const ItemTypeInfo* type = item_type >= 1 && item_type <= item_res.get_item_type_count()
                                   ? item_res.get_item_type(item_type)
                                   : nullptr;
    if (!type) return false;
    bool placed = false;
    for (int16_t code : type->placement_codes)
        if (code == placement::any || (code != 0 && code == room_kind)) placed = true;
    return placed && (restaurant_kind == Firm::kind_any || restaurant_kind == kind || kind == Firm::kind_any);
}

void ItemRes::read_class(const TableRow& row, ItemClassInfo& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.code, 0, 20);
    row.text(out.name, 20, 32);
}

void ItemRes::read_type(const TableRow& row, ItemTypeInfo& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    char code[21];
    row.text(code, 0, 20);
    out.item_class = int16_t(item_res.find_class(code));
    bool known = code[0] == 0 || out.item_class != 0;
    row.text(out.name, 20, 32);
    row.text(out.description, 52, 64);
    out.placement = row.letter(116);
    for (int i = 0; i < 7; ++i)
        if (row.flag(117 + i)) out.flags = uint8_t(out.flags | (1u << i));
    for (int j = 0; j < ItemTypeInfo::placement_count; ++j) {
        char text[9];
        row.text(text, 124 + 8 * j, 8);
        out.placement_codes[j] = RoomRes::placement_code(text);
        if (out.placement_codes[j] == 0 && !is_placeable_word(text)) known = false;
    }
    out.wall_snap = row.flag(164);
    out.unknown_code = !known;
}

void ItemRes::read_item(const TableRow& row, ItemInfo& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.code, 0, 20);
    row.text(out.name, 20, 64);
    Translate::map_high_chars(out.name, int(sizeof out.name), 1);
    out.item_class = int16_t(row.reference(84, 20, [](const char* c) { return item_res.find_class(c); }));
    out.item_type = int16_t(row.reference(104, 32, [](const char* t) { return item_res.find_item_type(t); }));
    out.restaurant_kind = uint8_t(row.reference(136, 16, Firm::get_kind_from_name));
    for (int i = 0; i < 3; ++i) out.rating[i] = int16_t(row.integer(152 + 3 * i, 3));
    out.price = row.real(161, 10);
    out.upkeep = uint8_t(row.integer(171, 3));
    out.size_x = int16_t(row.integer(174, 2));
    out.size_y = int16_t(row.integer(176, 2));
    out.top_height = int16_t(row.integer(178, 4));
    out.mount_height = int16_t(row.integer(182, 4));
    const int points = row.digit(190);
    out.use_point_count = int16_t(points >= 0 && points <= 4 ? points : 0);
    for (int k = 0; k < 4; ++k) {
        out.use_spots[k][0] = int16_t(row.integer(191 + 4 * k, 2));
        out.use_spots[k][1] = int16_t(row.integer(193 + 4 * k, 2));
    }
    row.text(out.particle_script, 207, 20);
    if (out.particle_script[0] && !ModelHeadBodyRes::is_plain_name(out.particle_script))
        out.particle_script[0] = 0;
    out.particle_alpha = uint8_t(row.integer(227, 3));
    for (int i = 0; i < 3; ++i) out.particle_anchor[i] = row.real(230 + 6 * i, 6);
    out.light_range = row.real(248, 6);
    for (int i = 0; i < 3; ++i) out.light_offset[i] = row.real(254 + 6 * i, 6);
    for (int i = 0; i < 3; ++i) out.light_colour[i] = uint8_t(row.integer(272 + 3 * i, 3));
    out.shadow = int16_t(row.reference(281, 20, [](const char* s) { return shadow_res.find_shadow(s); }));
    out.shadow_offset[0] = int16_t(row.integer(301, 2));
    out.shadow_offset[1] = int16_t(row.integer(303, 2));
    row.text(out.sound_name, 305, 12);
    row.text(out.description, 317, 128);
}

void ItemRes::load() {
    // Each table is read whole before the next opens: opening one set table
    // ends the records of the one before.
    classes.load_from_set("ITEMCLAS", class_chars, read_class);
    types.load_from_set("ITEMTYPE", type_chars, read_type);
    // A type's number is its row, so a row with an unknown code stays where it
    // is (the code reads as none) and the types after it keep their numbers.
    int unknown = 0;
    for (int32_t n = 1; n <= types.count(); ++n)
        if (types.get(n)->unknown_code) ++unknown;
    if (unknown)
        err.msg("ITEMTYPE: %d rows name an unknown item class or room; those codes read as none.", unknown);
    records.load_from_set("ITEM", record_chars, read_item);
}

void ItemRes::release(ItemInfo& item) {
    item.cache.release(free_model);
}

void ItemRes::free_records() {
    ResTableOf::free_records();
    types.free();
    classes.free();
}

void ItemRes::process() {
    mark();
    const uint32_t now = sys.now;
    cursor.step(
        count(), records_per_tick,
        [&](int32_t n) { return get(n)->cache.release_check(now, hold_time, free_model); },
        [&](int32_t n) { return get(n)->cache.is_loaded(); });
}

void ItemRes::set_loader(ModelLoader* l) {
    loader = l;
}

ModelLoader& ItemRes::get_loader() const {
    return loader ? *loader : game_loader;
}

int ItemRes::find_item(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (strcasecmp(get(n)->code, name) == 0) return n;
    return 0;
}

int ItemRes::find_item_by_type_and_name(int type, const char* name, int, int) const {
    for (int32_t n = 1; n <= count(); ++n) {
        const ItemInfo& item = *get(n);
        if (item.item_type == type && strcasecmp(item.code, name) == 0) return n;
    }
    return 0;
}

int ItemRes::pick_item_of_type(int type, const void*, const void*) const {
    int found[10];
    int matches = 0;
    for (int32_t n = count(); n >= 1 && matches < 10; --n)
        if (get(n)->item_type == type) found[matches++] = n;
    return matches ? found[misc.random(matches)] : 0;
}

ItemTypeInfo* ItemRes::get_type_of_item(int32_t n) const {
    const int16_t type = get(n)->item_type;
    return type >= 1 && type <= types.count() ? types.get(type) : nullptr;
}

int ItemRes::find_item_type(const char* name) const {
    for (int32_t n = 1; n <= types.count(); ++n)
        if (strcasecmp(types.get(n)->name, name) == 0) return n;
    return 0;
}

int ItemRes::find_class(const char* code) const {
    for (int32_t n = 1; n <= classes.count(); ++n)
        if (strcasecmp(classes.get(n)->code, code) == 0) return n;
    return 0;
}

// Places

ActorDef* PlaceRecord::get_model() {
    return get_cached_model(cache, error_logged, PlaceRes::model_folder, name, "Place");
}

void PlaceRes::read_record(const TableRow& row, PlaceRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.name, 0, 32);
    out.size_x = int8_t(row.integer(32, 2));
    out.size_y = int8_t(row.integer(34, 2));
}

void PlaceRes::load() {
    records.load_from_file(file_name, record_chars, read_record);
    const int32_t small =
        records.keep_only([](const PlaceRecord& p) { return p.size_x >= 1 && p.size_y >= 1; });
    if (small) err.msg("%s: %d places smaller than one cell are left out.", file_name, int(small));
}

void PlaceRes::release(PlaceRecord& place) {
    place.cache.release(free_model);
}

void PlaceRes::process() {
    mark();
    const uint32_t now = sys.now;
    cursor.step(
        count(), records_per_tick,
        [&](int32_t n) { return get(n)->cache.release_check(now, hold_time, free_model); },
        [&](int32_t n) { return get(n)->cache.is_loaded(); });
}

int PlaceRes::find_place(const char* name) const {
    for (int32_t n = count(); n >= 1; --n)
        if (strcasecmp(get(n)->name, name) == 0) return n;
    return 0;
}
