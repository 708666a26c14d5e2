// Copies between the meshes' vertex formats: 60 bytes (position, normal,
// colour, four coordinate pairs), 36 (one pair) and 24 (no normal).
#pragma once
#include <cstdint>

#include "engine/math/Math3D.h"

struct Vertex60 {
    Vector3 position;
    Vector3 normal;
    uint32_t colour;
    float uv[4][2];
};
struct Vertex36 {
    Vector3 position;
    Vector3 normal;
    uint32_t colour;
    float uv[2];
};
struct Vertex24 {
    Vector3 position;
    uint32_t colour;
    float uv[2];
};
static_assert(sizeof(Vertex60) == 60 && sizeof(Vertex36) == 36 && sizeof(Vertex24) == 24);

void vertex60_to_vertex36(Vertex36* out, const Vertex60* in);
void vertex36_copy(Vertex36* out, const Vertex36* in);
void vertex60_copy(Vertex60* out, const Vertex60* in);
void vertex36_to_vertex60(Vertex60* out, const Vertex36* in);
void vertex36_to_vertex24(Vertex24* out, const Vertex36* in);
