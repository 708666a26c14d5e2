#include "engine/mesh/SkyBox.h"

#include <cstring>

namespace {

struct SkyVertex {
    float x, y, z;
    uint32_t colour;
    float u, v, w;
};
static_assert(sizeof(SkyVertex) == 28);

// Corner signs of the cube, and of the four corners of each face.
constexpr int8_t cube_corners[8][3] = {{-1, 1, 1}, {1, 1, 1},   {-1, -1, 1}, {1, -1, 1},
                                       {1, 1, -1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}};
constexpr uint8_t cube_triangles[12][3] = {{1, 4, 3}, {3, 4, 6}, {0, 5, 1}, {1, 5, 4}, {2, 7, 0}, {0, 7, 5},
                                           {3, 6, 2}, {2, 6, 7}, {0, 1, 2}, {2, 1, 3}, {4, 5, 6}, {6, 5, 7}};
constexpr int8_t face_corners[6][4][3] = {{{1, -1, 1}, {1, -1, -1}, {-1, -1, 1}, {-1, -1, -1}},
                                          {{1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1}},
                                          {{-1, 1, 1}, {-1, 1, -1}, {1, 1, 1}, {1, 1, -1}},
                                          {{-1, -1, 1}, {-1, -1, -1}, {-1, 1, 1}, {-1, 1, -1}},
                                          {{-1, 1, 1}, {1, 1, 1}, {-1, -1, 1}, {1, -1, 1}},
                                          {{1, 1, -1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}};
constexpr float face_uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

}  // namespace

void SkyBox::set_cube(bool flag) {
    create(0, 0, 0, 1);
    cube = flag ? 1 : 0;
    if (flag) set_vertex_kind(vertex_kind_cube);
}

void SkyBox::build(float s, int material, int face_mask) {
    size = s;
    set_vertex_kind(vertex_kind_cube);
    if (cube)
        build_cube(s, material);
    else
        build_faces(s, material, face_mask);
}

void SkyBox::build_cube(float s, int material) {
    int first = add_vertices(8);
    auto* v = static_cast<SkyVertex*>(get_vertices()) + first;
    for (int i = 0; i < 8; ++i) {
        float x = s * cube_corners[i][0], y = s * cube_corners[i][1], z = s * cube_corners[i][2];
        // The cube map is looked up with (-y, z, x).
        v[i] = SkyVertex{x, y, z, white, -y, z, x};
    }
    int t = add_triangles(12);
    for (int i = 0; i < 12; ++i)
        set_triangle(t + i, material, first + cube_triangles[i][0], first + cube_triangles[i][1],
                     first + cube_triangles[i][2]);
}

void SkyBox::build_faces(float s, int material, int face_mask) {
    int added = 0;
    for (int face = 0; face < 6; ++face) {
        if (!(face_mask & (1 << face))) continue;
        int first = add_vertices(4);
        auto* v = static_cast<SkyVertex*>(get_vertices()) + first;
        for (int c = 0; c < 4; ++c) {
            const int8_t* k = face_corners[face][c];
            v[c] = SkyVertex{s * k[0], s * k[1], s * k[2], white, face_uv[c][0], face_uv[c][1], 1};
        }
        int t = add_triangles(2);
        set_triangle(t, material + added, first, first + 1, first + 2);
        set_triangle(t + 1, material + added, first + 2, first + 1, first + 3);
        ++added;
    }
}
