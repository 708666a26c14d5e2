// Reading a FUNC call's arguments and leaving its result. Argument k is
// child k, read as the type the built-in names, straight from the stored
// value: an integer read as a float is taken bit for bit, and the other way
// round. An argument the call lacks reads as 0, 0.0, an empty text or a
// zero vector.
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Math3D.h"

class ScriptFunctionCall;

namespace builtin_args {

int count(const ScriptFunctionCall& call);
// 0 for a missing argument; else 1 integer, 2 float, 3 text, 27 vector.
int32_t type(const ScriptFunctionCall& call, int k);
int32_t read_int(const ScriptFunctionCall& call, int k);
int16_t read_int16(const ScriptFunctionCall& call, int k);
uint8_t read_byte(const ScriptFunctionCall& call, int k);
float read_float(const ScriptFunctionCall& call, int k);
std::string read_text(const ScriptFunctionCall& call, int k);
void read_vector(const ScriptFunctionCall& call, int k, float out[3]);
Vector3 read_point(const ScriptFunctionCall& call, int k);

// Declares the result type and writes the value; the buffer is made on the
// first run and overwritten by later ones.
void set_int(ScriptFunctionCall& call, int32_t value);
void set_float(ScriptFunctionCall& call, float value);
void set_text(ScriptFunctionCall& call, const std::string& value);

}  // namespace builtin_args
