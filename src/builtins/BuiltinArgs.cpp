#include "builtins/BuiltinArgs.h"

#include <cstring>

#include "script/ScriptCalls.h"

namespace builtin_args {

namespace {

// The stored value of argument k, or null when the call lacks it.
const ScriptData* value_of(const ScriptFunctionCall& call, int k) {
    ScriptStatement* child = call.get_child(k);
    return child ? &child->get_value() : nullptr;
}

// The value's 32 bits as they are stored, whatever its type.
uint32_t raw_bits(const ScriptData& v) {
    uint32_t bits = 0;
    if (v.type == 2)
        std::memcpy(&bits, &v.real, sizeof bits);
    else if (v.type == 27)
        std::memcpy(&bits, &v.vector[0], sizeof bits);
    else if (v.type == 1)
        bits = uint32_t(v.integer);
    return bits;
}

}  // namespace

int count(const ScriptFunctionCall& call) {
    return call.get_child_count();
}

int32_t type(const ScriptFunctionCall& call, int k) {
    const ScriptData* v = value_of(call, k);
    return v ? v->type : 0;
}

int32_t read_int(const ScriptFunctionCall& call, int k) {
    const ScriptData* v = value_of(call, k);
    return v ? int32_t(raw_bits(*v)) : 0;
}

int16_t read_int16(const ScriptFunctionCall& call, int k) {
    return int16_t(uint16_t(read_int(call, k) & 0xFFFF));
}

uint8_t read_byte(const ScriptFunctionCall& call, int k) {
    return uint8_t(read_int(call, k) & 0xFF);
}

float read_float(const ScriptFunctionCall& call, int k) {
    const ScriptData* v = value_of(call, k);
    if (!v) return 0.0f;
    const uint32_t bits = raw_bits(*v);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string read_text(const ScriptFunctionCall& call, int k) {
    const ScriptData* v = value_of(call, k);
    return v && v->type == 3 ? v->text : std::string();
}

void read_vector(const ScriptFunctionCall& call, int k, float out[3]) {
    const ScriptData* v = value_of(call, k);
    for (int i = 0; i < 3; ++i) out[i] = v && v->type == 27 ? v->vector[i] : 0.0f;
}

Vector3 read_point(const ScriptFunctionCall& call, int k) {
    float v[3];
    read_vector(call, k, v);
    return {v[0], v[1], v[2]};
}

void set_int(ScriptFunctionCall& call, int32_t value) {
    call.get_value().set_int(value);
}

void set_float(ScriptFunctionCall& call, float value) {
    call.get_value().set_float(value);
}

void set_text(ScriptFunctionCall& call, const std::string& value) {
    call.get_value().set_text(value);
}

}  // namespace builtin_args
