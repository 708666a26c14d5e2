#include "game/characters/ModelHeadBodyRes.h"

#include <cstring>
#include <vector>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitRes.h"

ModelHeadBodyRes model_head_body_res;

namespace {

// Copies a zero-padded field of `width` bytes into a slot one byte wider.
void copy_field(char* slot, const uint8_t* field, int width) {
    int n = 0;
    while (n < width && field[n]) ++n;
    std::memcpy(slot, field, size_t(n));
    slot[n] = 0;
}

}  // namespace

bool ModelHeadBodyRes::has_file() {
    return Misc::file_exists(file_name) && !Misc::dir_exists(file_name);
}

bool ModelHeadBodyRes::is_plain_name(const char* name) {
    return name[0] && !std::strpbrk(name, "\\/:") && !std::strstr(name, "..");
}

void ModelHeadBodyRes::load() {
    records.free();
    if (!has_file()) return;
    File f;
    f.open(file_name);
    const int32_t size = f.size();
    std::vector<uint8_t> bytes(size_t(size > 0 ? size : 0));
    if (size > 0) f.read(bytes.data(), uint32_t(size));
    f.close();
    read_bytes(bytes.data(), bytes.size(), file_name);
}

void ModelHeadBodyRes::read_bytes(const uint8_t* data, size_t size, const char* source) {
    records.free();
    if (size < 4 || std::memcmp(data, "MHBR", 4) != 0) return;
    if (size < header_size || le::get_u16(data + 4) != 1) return;
    const int16_t count = le::get_i16(data + 6);
    if (count < 0 || size_t(count) > (size - header_size) / record_size) {
        err.msg("%s holds a record count of %d that does not fit the file; no player-made people are used.",
                source, int(count));
        return;
    }
    for (int i = 0; i < count; ++i) {
        const uint8_t* r = data + header_size + size_t(i) * record_size;
        HeadBodyRecord rec{};
        copy_field(rec.body_name, r + body_at, 20);
        copy_field(rec.head_name, r + head_at, 20);
        if (!is_plain_name(rec.body_name) || !is_plain_name(rec.head_name)) continue;
        char code[9];
        copy_field(code, r + unit_at, 8);
        Misc::rtrim(code);
        rec.unit_type = uint8_t(unit_res.find_by_code(code));
        rec.gender = char(r[gender_at]);
        copy_field(rec.display_name, r + display_at, 31);
        rec.scenario_use = r[scenario_at];
        rec.free_play_use = r[free_play_at];
        HeadBodyRecord* slot = records.add();
        rec.number = int16_t(records.count());
        *slot = rec;
    }
}
