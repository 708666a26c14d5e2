#include "unit/MorphKey.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/memory/File.h"
#include "core/values/CLocale.h"
#include "core/values/Misc.h"
#include "engine/model/NameCompare.h"
#include "platform/system/ByteOrder.h"

namespace {

float held_weight(float w) {
    if (!(w >= 0)) return 0;  // NaN too
    return std::min(w, 100.0f);
}

// The number at the start of the text as the C library reads it, in the C
// locale; 0 for none.
float read_float(const char* text) {
    CLocaleScope c;
    return std::strtof(text, nullptr);
}

bool begins_with_ex(const char* name) {
    return Misc::upper_char(name[0]) == 'E' && Misc::upper_char(name[1]) == 'X';
}

}  // namespace

uint32_t morph_ms(float seconds) {
    const double ms = double(seconds) * 1000;
    if (!(ms > 0)) return 0;
    if (ms >= 4294967295.0) return 4294967295u;
    return uint32_t(ms);
}

int16_t MorphKey::find_target(const char* name) const {
    for (int i = 0; i < target_count; ++i)
        if (compare_names_no_case(targets[i].name, name) == 0) return int16_t(i + 1);
    return 0;
}

int16_t MorphKey::add_target(const char* name, float weight) {
    weight = held_weight(weight);
    if (const int16_t slot = find_target(name)) {
        Target& t = targets[slot - 1];
        t.weight = held_weight(t.weight + weight);
        return slot;
    }
    if (target_count >= max_targets) return 0;
    Target& t = targets[target_count++];
    t = Target{};
    std::strncpy(t.name, name, name_chars);
    t.kind = begins_with_ex(t.name) ? kind_ex : kind_plain;
    t.weight = weight;
    return target_count;
}

float MorphKey::weight_of(const char* name) const {
    const int16_t slot = find_target(name);
    return slot ? targets[slot - 1].weight : 0;
}

bool MorphKey::parse(const char* line) {
    *this = MorphKey{};
    if (!line) return false;
    // The line without its end, at most line_chars characters.
    char text[line_chars + 1];
    size_t n = 0;
    while (n < size_t(line_chars) && line[n] && line[n] != '\r' && line[n] != '\n') {
        text[n] = line[n];
        ++n;
    }
    text[n] = 0;
    if (!text[0] || text[0] == '/') return false;
    char* mark = nullptr;
    for (char* p = text; p[0] && !mark; ++p)
        if ((p[0] == 's' || p[0] == 'S') && p[1] == ',') mark = p;
    if (!mark) return false;
    *mark = 0;
    time = read_float(text);
    if (!std::isfinite(time)) return false;
    bool usable = true;
    char* piece = mark + 2;
    for (int read = 0; read < max_targets; ++read) {
        char* bar = std::strchr(piece, '|');
        if (bar) *bar = 0;
        char* bracket = std::strchr(piece, '[');
        const float weight = bracket ? read_float(bracket + 1) : 100;
        if (bracket) *bracket = 0;
        char name[name_chars + 1] = {};
        std::strncpy(name, piece, name_chars);
        if (!name[0] || !add_target(name, weight)) usable = false;
        if (!bar) break;
        piece = bar + 1;
    }
    for (int i = 0; i < target_count; ++i)
        if (targets[i].weight == 0) usable = false;
    return usable && target_count > 0;
}

std::string MorphKey::format_line() const {
    std::string line = Misc::format_float(time, 1);
    line += "s,";
    for (int i = 0; i < target_count; ++i) {
        if (i) line += '|';
        line += targets[i].name;
        if (targets[i].weight != 100) {
            line += '[';
            line += Misc::format_number(int32_t(targets[i].weight), 1);
            line += ']';
        }
    }
    line += "\r\n";
    return line;
}

void MorphKey::write_line(File& f) const {
    const std::string line = format_line();
    f.write(line.data(), uint32_t(line.size()));
}

void MorphKey::pack(uint8_t* out) const {
    std::memset(out, 0, block_size);
    le::put_f32(out, time);
    for (int i = 0; i < max_targets; ++i) {
        uint8_t* t = out + 4 + target_size * i;
        le::put_u16(t, uint16_t(targets[i].kind));
        std::memcpy(t + 2, targets[i].name, name_chars + 1);
        le::put_f32(t + 23, targets[i].weight);
    }
    le::put_u16(out + 679, uint16_t(target_count));
}

void MorphKey::unpack(const uint8_t* in) {
    time = le::get_f32(in);
    for (int i = 0; i < max_targets; ++i) {
        const uint8_t* t = in + 4 + target_size * i;
        targets[i].kind = le::get_i16(t);
        std::memcpy(targets[i].name, t + 2, name_chars);
        targets[i].name[name_chars] = 0;
        targets[i].weight = le::get_f32(t + 23);
    }
    target_count = std::clamp<int16_t>(le::get_i16(in + 679), 0, max_targets);
}

void UnitMorphEntry::pack(uint8_t* out) const {
    std::memset(out, 0, block_size);
    std::memcpy(out, morph_name, MorphKey::name_chars + 1);
    key.pack(out + 21);
    le::put_u32(out + 702, duration_ms);
    le::put_u32(out + 706, offset_ms);
    le::put_u32(out + 710, started_at);
}

void UnitMorphEntry::unpack(const uint8_t* in) {
    std::memcpy(morph_name, in, MorphKey::name_chars);
    morph_name[MorphKey::name_chars] = 0;
    key.unpack(in + 21);
    duration_ms = le::get_u32(in + 702);
    offset_ms = le::get_u32(in + 706);
    started_at = le::get_u32(in + 710);
}

std::vector<MorphKey> parse_morph_script(const uint8_t* data, size_t size) {
    std::vector<MorphKey> keys;
    std::string line;
    for (size_t at = 0; at <= size; ++at) {
        const bool end = at == size || data[at] == '\n' || data[at] == 0;
        if (!end) {
            if (line.size() < size_t(MorphKey::line_chars)) line += char(data[at]);
            continue;
        }
        MorphKey k;
        if (k.parse(line.c_str())) keys.push_back(k);
        line.clear();
    }
    return keys;
}
