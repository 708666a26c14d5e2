#include "engine/device/VertexCopy.h"

void vertex60_to_vertex36(Vertex36* out, const Vertex60* in) {
    out->position = in->position;
    out->normal = in->normal;
    out->colour = in->colour;
    out->uv[0] = in->uv[0][0];
    out->uv[1] = in->uv[0][1];
}

void vertex36_copy(Vertex36* out, const Vertex36* in) {
    *out = *in;
}

// The first pair goes into all four.
void vertex60_copy(Vertex60* out, const Vertex60* in) {
    Vertex60 v = *in;
    for (int i = 1; i < 4; ++i) {
        v.uv[i][0] = in->uv[0][0];
        v.uv[i][1] = in->uv[0][1];
    }
    *out = v;
}

void vertex36_to_vertex60(Vertex60* out, const Vertex36* in) {
    out->position = in->position;
    out->normal = in->normal;
    out->colour = in->colour;
    for (int i = 0; i < 4; ++i) {
        out->uv[i][0] = in->uv[0];
        out->uv[i][1] = in->uv[1];
    }
}

void vertex36_to_vertex24(Vertex24* out, const Vertex36* in) {
    out->position = in->position;
    out->colour = in->colour;
    out->uv[0] = in->uv[0];
    out->uv[1] = in->uv[1];
}
