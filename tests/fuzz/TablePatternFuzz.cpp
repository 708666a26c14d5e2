// Arbitrary bytes as a dBASE table loaded through the data-table pattern:
// every column conversion over records of any length, with and without a
// needed record length; then as the game core's tables "MESSAGE", "UNIT",
// "AWARD", "TIPSTYPE", "TIPS", "STAFF", "RECIPE" and "ECOND"; then as each city and
// interior table (the files RESOURCE\BUILDING.DBF, LAND_T.DBF, PLACE.DBF and
// PLACENAM.DBF, every table of the standard data set, the recipe, staff and
// item tables among them) with the finds that read them and the item and
// place models they name, and as the character, name, city and date tables.
#include <cstdlib>

#include "DataFuzz.h"
#include "ScratchFuzz.h"

#include "core/data/GameSet.h"
#include "firm/FirmNRes.h"
#include "firm/FirmTables.h"
#include "game/EndCondRes.h"
#include "game/calendar/AwardRes.h"
#include "game/calendar/MessageRes.h"
#include "game/calendar/TipsRes.h"
#include "game/characters/AdRes.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/CookContCompNameRes.h"
#include "game/characters/CookContNameRes.h"
#include "game/characters/CountryRes.h"
#include "game/characters/ModelRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/characters/SDateRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/tables/ResTable.h"
#include "game/world/BeverageRes.h"
#include "game/world/BuildingRes.h"
#include "game/world/CarRes.h"
#include "game/world/ItemSetRes.h"
#include "game/world/LandTexRes.h"
#include "game/world/SupplRes.h"
#include "game/world/TextureRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/rooms/RoomRes.h"
#include "unit/UnitRes.h"
#include "writers/DataWriters.h"

#include <vector>

namespace {

struct Rec {
    int16_t number;
    char name[24];
    char wide[401];
    int32_t integer, long_integer;
    float real, long_real;
    int8_t digit;
    uint8_t flag;
    char letter;
    int16_t reference;
};

int find_code(const char* code) {
    return code[0] == 'F' ? 1 : 0;
}

void convert(const TableRow& row, Rec& r, int32_t n) {
    r.number = int16_t(n);
    row.text(r.name, 0, 24);
    row.text(r.wide, 10, 500);
    r.integer = row.integer(24, 5);
    r.long_integer = row.integer(0, 450);
    r.real = row.real(29, 8);
    r.long_real = row.real(3, 420);
    r.digit = int8_t(row.digit(37));
    r.flag = row.flag(38);
    r.letter = row.letter(39);
    r.reference = int16_t(row.reference(40, 4, find_code) + 2 * row.reference(0, 600, find_code));
}

ResRecords<Rec> records("fuzz_res");
ResRecords<MessageDef> messages("fuzz_message");
ResRecords<UnitKind> unit_kinds("fuzz_unit");
ResRecords<AwardDef> awards("fuzz_award");
ResRecords<EndCondType> end_conds("fuzz_econd");
ResRecords<TipType> tip_types("fuzz_tipstype");
ResRecords<Tip> tips("fuzz_tips");
ResRecords<AnimationRow> animation_rows("fuzz_animate");
ResRecords<ModelClass> model_classes("fuzz_m_class");
ResRecords<ModelTexture> model_textures("fuzz_m_tex");
ResRecords<UniqueModel> unique_models("fuzz_m_uniq");
ResRecords<BodyModel> bodies("fuzz_m_body");
ResRecords<HeadModel> heads("fuzz_m_head");
ResRecords<CountryRecord> countries("fuzz_country");
ResRecords<UnitNameRecord> unit_names("fuzz_name");
ResRecords<CityRecord> cities("fuzz_city");
ResRecords<BuildingNameRecord> building_names("fuzz_buildnam");
ResRecords<RestaurantNameRecord> restaurant_names("fuzz_restname");
ResRecords<CookContNameRecord> contests("fuzz_ccname");
ResRecords<CookContCompNameRecord> competitors("fuzz_cccomnam");
ResRecords<AdRecord> ads("fuzz_ad");
ResRecords<SDateRecord> dates("fuzz_sdate");
ResRecords<StaffRecord> staff("fuzz_staff");
ResRecords<RecipeRecord> recipes("fuzz_recipe");

// Loads the image as one table, without and with the table's record length.
template <class Record, class F>
void load_as(const std::vector<uint8_t>& image, ResRecords<Record>& table, int needed, F&& convert) {
    for (int length : {0, needed}) {
        try {
            Database db;
            db.open_memory(image.data(), int32_t(image.size()), 0, "fuzz");
            table.load_from(db, length, convert);
        } catch (const FatalReport&) {
        }
    }
    table.free();
}

// Loads a table, refusing the input cleanly when a fatal report stops it.
template <class Init>
bool load(Init&& init) {
    try {
        init();
        return true;
    } catch (const FatalReport&) {
        return false;
    }
}

uint32_t use_tables() {
    uint32_t sink = 0;
    for (int n = 1; n <= building_res.count(); ++n)
        sink += uint32_t(building_res.find_building(building_res.get(n)->model_name));
    for (int n = 1; n <= beverage_res.count(); ++n) {
        const BeverageRecord& b = *beverage_res.get(n);
        sink += uint32_t(beverage_res.find_beverage(b.code) + beverage_res.find_beverage_model(b, b.serving));
    }
    for (int n = 1; n <= item_set_res.get_set_count(); ++n) {
        const ItemSet& set = *item_set_res.get_set(n);
        sink += uint32_t(set.allows(-2, -1) + set.get_size_x(2) + (set.get_total_value() > 0));
        sink += uint32_t(item_set_res.find_set(set.code));
    }
    for (int n = 1; n <= car_res.count(); ++n) sink += uint32_t(car_res.get(n)->cumulative_weight);
    for (int n = 1; n <= supplier_res.count(); ++n) {
        const Supplier& s = *supplier_res.get_supplier(n);
        sink += uint32_t(supplier_res.find_supplier(s.code));
        for (int i = 1; i <= s.item_count; ++i) sink += uint32_t(s.find_item(s.get_item(i)->ingredient));
        if (supplier_res.get_supermarket_item(n, 100.0f)) ++sink;
    }
    for (TextureRes* t : {&floor_texture_res, &wall_texture_res})
        for (int n = 1; n <= t->count(); ++n) {
            const TextureRecord& r = *t->get_texture(n);
            sink += uint32_t(t->find_texture(r.name, 3, 2, false) + t->find_next_texture(-3, 1, n));
        }
    for (int n = 1; n <= staff_res.get_record_count(); ++n) {
        const StaffRecord& r = *staff_res.get_staff_info(n);
        sink += uint32_t(staff_res.find_by_names(r.first_name, r.last_name) +
                         staff_res.is_name_free(r.first_name, r.last_name));
        for (int c = 1; c <= RecipRes::class_count; ++c)
            for (int t = 1; t <= RecipRes::type_count; ++t)
                sink += uint32_t(staff_res.get_category_skill(r, c, t) > 50);
    }
    for (int n = 1; n <= item_res.get_item_type_count(); ++n)
        sink += uint32_t(item_res.find_item_type(item_res.get_item_type(n)->name));
    for (int n = 1; n <= item_res.get_class_count(); ++n)
        sink += uint32_t(item_res.find_class(item_res.get_class(n)->code));
    for (int n = 1; n <= item_res.get_count(); ++n) {
        ItemInfo& item = *item_res.get_item(n);
        if (item.item_type < 0 || item.item_type > item_res.get_item_type_count()) std::abort();
        if (item.item_class < 0 || item.item_class > item_res.get_class_count()) std::abort();
        sink += uint32_t(
            item_res.find_item(item.code) + item_res.find_item_by_type_and_name(item.item_type, item.code) +
            item_res.pick_item_of_type(item.item_type) + item.fits(-2, 255) + item.get_size_x(2));
        if (item_res.get_type_of_item(n)) ++sink;
        if (n <= 3 && item.get_model()) ++sink;
    }
    for (int n = 1; n <= place_res.count(); ++n) {
        const PlaceRecord& p = *place_res.get(n);
        if (p.size_x < 1 || p.size_y < 1) std::abort();
        if (n <= 3 && place_res.get_model(n)) ++sink;
    }
    for (int n = 1; n <= place_res.count(); ++n)
        sink += uint32_t(place_res.find_place(place_res.get(n)->name));
    for (int n = 1; n <= place_name_res.count(); ++n)
        sink += uint32_t(place_name_res.find_name(place_name_res.get(n)->key));
    for (int n = 1; n <= firm_name_res.count(); ++n)
        sink += uint32_t(firm_name_res.find_name(firm_name_res.get_name_record(n)->key));
    for (const char* kind : FirmNRes::counted_kinds)
        if (firm_name_res.get_kind_count(kind) > firm_name_res.get_largest_kind_count()) std::abort();
    for (int n = 1; n <= firm_upgrade_item_res.count(); ++n) {
        const FirmUpgradeRecord& r = *firm_upgrade_item_res.get(n);
        if (r.replaces < 0 || r.replaces > firm_upgrade_item_res.count()) std::abort();
        for (int16_t related : r.related)
            if (related < 0 || related > firm_upgrade_item_res.count()) std::abort();
        if (r.price_share < 0 || r.price_share > 100) std::abort();
        sink += uint32_t(firm_upgrade_item_res.find_upgrade(r.code) +
                         firm_upgrade_item_res.get_kind_share_sum(r.kind));
        if (r.description) sink += uint32_t(r.description[0]);
    }
    for (int n = 1; n <= ingred_res.count(); ++n) {
        const IngredientInfo& r = *ingred_res.get_ingredient(n);
        float value = 0;
        int16_t unit = 0;
        ingred_res.convert_quantity(1234.5f, n, value, unit);
        if (unit < 0 || unit > ingred_res.get_unit_count()) std::abort();
        sink += uint32_t(ingred_res.find_ingredient(r.code) + ingred_res.find_unit(r.model_name) +
                         (value > 1.0f));
    }
    for (int n = 1; n <= recipe_res.get_recipe_count(); ++n) {
        const RecipeRecord& r = *recipe_res.get_recipe(n);
        for (int i = 1; i <= r.ingredient_count; ++i) {
            const RecipeIngredient* entry = recipe_res.get_recipe_ingredient(n, i);
            if (entry->ingredient < 1 || entry->ingredient > ingred_res.count()) std::abort();
            sink += uint32_t(recipe_res.find_recipe_ingredient(n, entry->ingredient));
        }
        const RecipeEquipment& equipment = recipe_res.get_equipment_list(n);
        if (equipment.count < 0 || equipment.count > RecipeEquipment::slots) std::abort();
        for (int v = -1; v <= RecipeRecord::appliance_count; ++v)
            if (recipe_res.get_appliance_item(n, v) > item_res.get_count()) std::abort();
        sink += uint32_t(recipe_res.find_recipe(r.code) + recipe_res.get_cooking_time(n));
    }
    for (int n = 1; n <= land_tex_res.count(); ++n) {
        const LandTexRecord& r = *land_tex_res.get(n);
        sink += uint32_t(land_tex_res.find_texture_variant(r.texture_name, 1, 2, 3, 4, false));
    }
    return sink;
}

// The input as every city and interior table and the tables they look up.
uint32_t load_game_tables(const uint8_t* data, size_t size) {
    fuzz::enter_scratch("tables");
    fuzz::put_file("RESOURCE/BUILDING.DBF", data, size);
    fuzz::put_file("RESOURCE/LAND_T.DBF", data, size);
    fuzz::put_file("RESOURCE/PLACE.DBF", data, size);
    fuzz::put_file("RESOURCE/PLACENAM.DBF", data, size);
    const writers::Bytes table(data, data + size);
    std::vector<writers::ArchiveEntry> tables;
    for (const char* name :
         {"RECIPTYP", "RECIPCLS", "RECIPE", "RECIPING", "STAFF",    "INGRUNIT", "INGRED", "ITEMTYPE",
          "ITEM",     "ROOM",     "CAR",    "BEVERAGE", "SETCLASS", "SETTYPE",  "SET",    "SUPPLIER",
          "SUPPINGR", "FLOOR_T",  "WALL_T", "FIRMNAME", "FUPGRADE", "SETREQIR"})
        tables.push_back({name, table});
    tables.push_back({"ITEMCLAS", table});
    const writers::Bytes set = writers::make_data_set("STD", "fuzz", tables);
    fuzz::put_file("RESOURCE/STD.SET", set.data(), set.size());
    game_set.deinit();
    if (!load([] {
            game_set.init();
            game_set.open_set(game_set.find_set("STD"));
        }))
        return 0;
    load([] { ingred_res.init(); });
    load([] { recipe_res.init(); });
    load([] { staff_res.init(); });
    load([] { room_res.init(); });
    load([] { item_res.init(); });
    load([] { building_res.init(); });
    load([] { beverage_res.init(); });
    load([] { item_set_res.init(); });
    load([] { car_res.init(); });
    load([] { floor_texture_res.init("FLOOR_T", nullptr); });
    load([] { wall_texture_res.init("WALL_T", nullptr); });
    load([] { land_tex_res.init(); });
    load([] { supplier_res.init(); });
    load([] { place_res.init(); });
    load([] { place_name_res.init(); });
    load([] { firm_name_res.init(); });
    load([] { firm_upgrade_item_res.init(); });
    const uint32_t sink = use_tables();
    for (ResTable* t : std::initializer_list<ResTable*>{
             &firm_upgrade_item_res, &firm_name_res, &place_name_res, &place_res, &supplier_res,
             &land_tex_res, &wall_texture_res, &floor_texture_res, &car_res, &item_set_res, &beverage_res,
             &building_res, &item_res, &room_res, &ingred_res, &staff_res, &recipe_res})
        t->deinit();
    game_set.deinit();
    return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    std::vector<uint8_t> image(data, data + size);  // exactly the input's bytes
    volatile uint32_t sink = 0;
    for (int needed : {0, 44}) {
        try {
            Database db;
            db.open_memory(image.data(), int32_t(image.size()), 0, "fuzz");
            records.load_from(db, needed, convert);
            for (int32_t n = 1; n <= records.count(); ++n) sink = sink + uint32_t(records.get(n)->reference);
        } catch (const FatalReport&) {
        }
    }
    records.free();
    load_as(image, messages, MessageRes::record_chars, MessageRes::read_record);
    load_as(image, unit_kinds, UnitRes::record_chars, UnitRes::read_record);
    load_as(image, awards, AwardRes::record_chars, AwardRes::read_record);
    load_as(image, end_conds, EndCondRes::record_chars, EndCondRes::read_record);
    load_as(image, tip_types, TipsRes::type_chars, TipsRes::read_type);
    load_as(image, tips, TipsRes::tip_chars,
            [](const TableRow& row, Tip& t, int32_t n) { tips_res.read_tip(row, t, n); });
    load_as(image, animation_rows, AnimationRes::record_chars, AnimationRes::read_record);
    load_as(image, model_classes, ModelRes::class_chars, ModelRes::read_class);
    load_as(image, model_textures, ModelRes::texture_chars, ModelRes::read_texture);
    load_as(image, unique_models, ModelRes::unique_chars, ModelRes::read_unique);
    load_as(image, bodies, ModelRes::body_chars, ModelRes::read_body);
    load_as(image, heads, ModelRes::head_chars, ModelRes::read_head);
    load_as(image, countries, CountryRes::record_chars, CountryRes::read_record);
    load_as(image, unit_names, UnitNameRes::record_chars, UnitNameRes::read_record);
    load_as(image, cities, CityRes::record_chars, CityRes::read_record);
    load_as(image, building_names, BuildingNameRes::record_chars, BuildingNameRes::read_record);
    load_as(image, restaurant_names, RestaurantNameRes::record_chars, RestaurantNameRes::read_record);
    load_as(image, contests, CookContNameRes::record_chars, CookContNameRes::read_record);
    load_as(image, competitors, CookContCompNameRes::record_chars, CookContCompNameRes::read_record);
    load_as(image, ads, AdRes::record_chars, AdRes::read_record);
    load_as(image, dates, SDateRes::record_chars, SDateRes::read_record);
    load_as(image, staff, StaffRes::record_chars,
            [](const TableRow& row, StaffRecord& r, int32_t n) { staff_res.read_record(row, r, n); });
    load_as(image, recipes, RecipRes::recipe_chars,
            [](const TableRow& row, RecipeRecord& r, int32_t n) { recipe_res.read_recipe(row, r, n); });
    sink = sink + load_game_tables(data, size);
    return 0;
}
