// Arbitrary bytes as a dBASE table loaded through the data-table pattern:
// every column conversion over records of any length, with and without a
// needed record length; then as the game core's tables "MESSAGE", "UNIT",
// "AWARD", "TIPSTYPE" and "TIPS", and as the character, name, city and date
// tables.
#include "DataFuzz.h"

#include "game/AdRes.h"
#include "game/AnimationRes.h"
#include "game/AwardRes.h"
#include "game/BuildingNameRes.h"
#include "game/CityRes.h"
#include "game/CookContCompNameRes.h"
#include "game/CookContNameRes.h"
#include "game/CountryRes.h"
#include "game/MessageRes.h"
#include "game/ModelRes.h"
#include "game/ResTable.h"
#include "game/RestaurantNameRes.h"
#include "game/SDateRes.h"
#include "game/TipsRes.h"
#include "game/UnitNameRes.h"
#include "unit/UnitRes.h"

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
    return 0;
}
