// Arbitrary bytes as a dBASE table loaded through the data-table pattern:
// every column conversion over records of any length, with and without a
// needed record length; then as the game core's tables "MESSAGE", "UNIT",
// "AWARD", "TIPSTYPE", "TIPS", "STAFF" and "RECIPE".
#include "DataFuzz.h"

#include "firm/FirmTables.h"
#include "game/AwardRes.h"
#include "game/MessageRes.h"
#include "game/ResTable.h"
#include "game/StaffRes.h"
#include "game/TipsRes.h"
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
    load_as(image, staff, StaffRes::record_chars,
            [](const TableRow& row, StaffRecord& r, int32_t n) { staff_res.read_record(row, r, n); });
    load_as(image, recipes, RecipRes::recipe_chars,
            [](const TableRow& row, RecipeRecord& r, int32_t n) { recipe_res.read_recipe(row, r, n); });
    return 0;
}
