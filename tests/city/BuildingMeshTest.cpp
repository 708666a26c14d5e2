#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "city/buildings/BuildingMesh.h"
#include "core/memory/File.h"
#include "engine/mesh/Plane.h"
#include "support/TempFolder.h"
#include "writers/BdmWriter.h"

namespace {

using writers::bdm_wall;
using writers::BdmFace;
using writers::make_bdm;

constexpr float T = 85.333336f;

class BuildingMeshTest : public TempFolder {
  protected:
    int read_bytes(const std::vector<uint8_t>& bytes) {
        put("M.BDM", bytes);
        File file;
        file.open("M.BDM", 1, 0);
        return mesh.read(file);
    }
    BuildingMeshFace* add_wall(float x0, float x1, uint8_t kind, uint8_t style, int16_t columns, int16_t rows,
                               float z0 = 0, float z1 = 256) {
        const Vector3 c[4] = {{x0, 0, z1}, {x0, 0, z0}, {x1, 0, z1}, {x1, 0, z0}};
        return mesh.add_face(c, kind, style, columns, rows, "BDM01", 0, 0);
    }
    BuildingMesh mesh;
};

struct Vertex {
    float x, y, z, nx, ny, nz;
    uint32_t colour;
    float u, v;
};

Vertex vertex(const Plane& p, int i) {
    int stride = 0;
    const auto* bytes = static_cast<const uint8_t*>(p.get_vertices(&stride));
    Vertex v;
    std::memcpy(&v, bytes + i * stride, sizeof v);
    return v;
}

struct Built {
    Plane plane{1, 0};
    Built() { plane.create(0, 0, 0, 1); }
};

TEST_F(BuildingMeshTest, OldVersionsNameTheAtlasColumnThroughTheTexture) {
    struct Case {
        int16_t version;
        const char* name;
        uint8_t variant_byte;
        const char* texture;
        int variant;
    } cases[] = {
        {1, "wall_3", 0, "BDM01", 3},    {1, "WALL_", 0, "BDM01", 0},   {1, "Wall_12x", 0, "BDM01", 12},
        {1, "WALL_300", 0, "BDM01", 44}, {1, "BRICKS", 0, "BRICKS", 1}, {1, "XWALL_2", 0, "XWALL_2", 1},
        {2, "WALL_7", 5, "WALL_7", 5},   {2, "BRICKS", 6, "BRICKS", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " v" + std::to_string(c.version));
        BdmFace f = bdm_wall(0, 10, 0, 0, 10, 2, 1, 1, 3);
        f.texture = c.name;
        f.variant = c.variant_byte;
        f.colour[0][0] = 7;  // not stored before version 3
        mesh.deinit();
        ASSERT_EQ(read_bytes(make_bdm(c.version, {f})), 1);
        ASSERT_EQ(mesh.get_used_count(), 1);
        const BuildingMeshFace* face = mesh.get_face(1);
        EXPECT_STREQ(face->texture, c.texture);
        EXPECT_EQ(face->variant, c.variant);
        for (const Color& col : face->color) EXPECT_EQ(col.get_value(), 0xFFFFFFFFu);
        EXPECT_EQ(face->selected, 0);
    }
}

TEST_F(BuildingMeshTest, VersionThreeKeepsColoursAndFieldsInFileOrder) {
    BdmFace a = bdm_wall(1, 2, 3, 4, 5, 1, 3, 7, 9);
    a.variant = 6;
    a.texture = "FACADE";
    const uint8_t colours[4][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    std::memcpy(a.colour, colours, sizeof colours);
    BdmFace b = bdm_wall(0, 1, 0, 0, 1, 3, 1, 2, 4);
    ASSERT_EQ(read_bytes(make_bdm(3, {a, b})), 1);
    ASSERT_EQ(mesh.get_used_count(), 2);
    const BuildingMeshFace* f = mesh.get_face(1);
    EXPECT_EQ(f->kind, 1);
    EXPECT_EQ(f->style, 3);
    EXPECT_EQ(f->columns, 7);
    EXPECT_EQ(f->rows, 9);
    EXPECT_EQ(f->variant, 6);
    EXPECT_STREQ(f->texture, "FACADE");
    EXPECT_EQ(f->vertex[0].x, 1);
    EXPECT_EQ(f->vertex[0].z, 5);
    EXPECT_EQ(f->vertex[3].y, 3);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(0, std::memcmp(&f->color[c], colours[c], 4));
    EXPECT_EQ(mesh.get_face(2)->kind, 3);
}

TEST_F(BuildingMeshTest, HeadersCountsAndShortFiles) {
    const BdmFace f = bdm_wall(0, 1, 0, 0, 1, 2, 1, 1, 3);
    std::vector<uint8_t> bad_magic = make_bdm(3, {f});
    bad_magic[3] = 'X';
    std::vector<uint8_t> short_file = make_bdm(3, {f, f});
    short_file.resize(short_file.size() - 1);
    std::vector<uint8_t> unterminated = make_bdm(3, {f});
    std::memset(unterminated.data() + 8 + 70, 'A', 261);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int result;
        int faces;
    } cases[] = {
        {"count 0", make_bdm(3, {}, 0), 1, 0},
        {"negative count", make_bdm(2, {}, -5), 1, 0},
        {"version 0", make_bdm(0, {f}), 0, 0},
        {"version 4", make_bdm(4, {f}), 0, 0},
        {"wrong magic", bad_magic, 0, 0},
        {"shorter than its count", short_file, 0, 0},
        {"only the magic", {'B', 'D', 'M', '_'}, 0, 0},
        {"empty file", {}, 0, 0},
        {"name without its end", unterminated, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mesh.deinit();
        EXPECT_EQ(read_bytes(c.bytes), c.result);
        EXPECT_EQ(mesh.get_used_count(), c.faces);
    }
    EXPECT_EQ(std::strlen(mesh.get_face(1)->texture), 260u);
}

TEST_F(BuildingMeshTest, SlotsAreReusedMostRecentlyEmptiedFirst) {
    for (int i = 1; i <= 5; ++i) add_wall(0, 10, 2, 1, int16_t(i), 3);
    mesh.remove_face(2);
    mesh.remove_face(4);
    EXPECT_EQ(mesh.get_face(2), nullptr);
    EXPECT_EQ(mesh.get_face(0), nullptr);
    EXPECT_EQ(mesh.get_face(6), nullptr);
    EXPECT_EQ(mesh.size(), 5);
    EXPECT_EQ(mesh.get_used_count(), 3);
    const BuildingMeshFace* first = add_wall(0, 1, 2, 1, 40, 3);
    const BuildingMeshFace* second = add_wall(0, 1, 2, 1, 20, 3);
    EXPECT_EQ(first, mesh.get_face(4));
    EXPECT_EQ(second, mesh.get_face(2));
}

TEST_F(BuildingMeshTest, WriteStoresLiveFacesHighestFirstRelativeToTheOrigin) {
    for (int i = 1; i <= 5; ++i) add_wall(15, 16, 2, 1, int16_t(i), 3);
    mesh.get_face(5)->vertex[0] = {15, 25, 3};
    mesh.get_face(5)->color[2].set(1, 2, 3, 4);
    mesh.get_face(3)->selected = 1;
    mesh.remove_face(2);
    mesh.remove_face(4);
    {
        File file;
        file.create("OUT.BDM", 1, 0);
        EXPECT_EQ(mesh.write(file, Vector3{10, 20, 0}), 1);
    }
    const auto bytes = get("OUT.BDM");
    ASSERT_EQ(bytes.size(), 8u + 3 * 332);
    EXPECT_EQ(0, std::memcmp(bytes.data(), "BDM_\x03\x00\x03\x00", 8));
    BuildingMesh back;
    File file;
    file.open("OUT.BDM", 1, 0);
    ASSERT_EQ(back.read(file), 1);
    ASSERT_EQ(back.get_used_count(), 3);
    const int order[] = {5, 3, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.get_face(int16_t(i + 1))->columns, order[i]);
        EXPECT_EQ(back.get_face(int16_t(i + 1))->selected, 0);
    }
    const BuildingMeshFace* first = back.get_face(1);
    EXPECT_EQ(first->vertex[0].x, 5);
    EXPECT_EQ(first->vertex[0].y, 5);
    EXPECT_EQ(first->vertex[0].z, 3);
    EXPECT_EQ(first->color[2].get_value(), Color{}.set(1, 2, 3, 4).get_value());
}

TEST_F(BuildingMeshTest, SavingByNameReplacesTheOldFileOnlyWhenComplete) {
    put("KEEP.BDM", make_bdm(3, {bdm_wall(0, 1, 0, 0, 1, 2, 1, 9, 3)}));
    add_wall(0, 10, 1, 2, 4, 3);
    EXPECT_EQ(mesh.write("KEEP.BDM", Vector3{0, 0, 0}), 1);
    EXPECT_FALSE(exists("KEEP.BDM.TMP"));
    BuildingMesh back;
    File file;
    file.open("KEEP.BDM", 1, 0);
    ASSERT_EQ(back.read(file), 1);
    ASSERT_EQ(back.get_used_count(), 1);
    EXPECT_EQ(back.get_face(1)->columns, 4);
}

TEST_F(BuildingMeshTest, MiddleFaceCellsTakeTheirAtlasColumnAndBand) {
    add_wall(0, 30, 2, 1, 3, 3);
    Built b;
    mesh.build(b.plane);
    ASSERT_EQ(b.plane.get_vertex_count(), 12);
    ASSERT_EQ(b.plane.get_primitive_count(), 6);
    EXPECT_EQ(b.plane.get_material_count(), 1);
    // Cells are stored last first: the first cell is the first column.
    const Vertex upper_left = vertex(b.plane, 0), lower_right = vertex(b.plane, 3);
    EXPECT_FLOAT_EQ(upper_left.x, 0);
    EXPECT_FLOAT_EQ(lower_right.x, 10);
    EXPECT_FLOAT_EQ(upper_left.u, 0.5f / 1024);
    EXPECT_FLOAT_EQ(lower_right.u, 127.5f / 1024);
    EXPECT_FLOAT_EQ(upper_left.v, (512 - 3 * T + 0.5f) / 1024);
    EXPECT_NEAR(upper_left.v, 256.5f / 1024, 1e-6);
    EXPECT_FLOAT_EQ(lower_right.v, 511.5f / 1024);
    EXPECT_EQ(upper_left.colour, 0xFFFFFFFFu);
    // The face normal of a wall in y = 0 facing -y.
    EXPECT_FLOAT_EQ(upper_left.ny, -1);
}

TEST_F(BuildingMeshTest, AStackOfThreeFacesMergesIntoOneQuadPerColumn) {
    for (const BdmFace& f : writers::bdm_facade(3, 2, 300)) {
        const Vector3 c[4] = {{f.corner[0][0], f.corner[0][1], f.corner[0][2]},
                              {f.corner[1][0], f.corner[1][1], f.corner[1][2]},
                              {f.corner[2][0], f.corner[2][1], f.corner[2][2]},
                              {f.corner[3][0], f.corner[3][1], f.corner[3][2]}};
        mesh.add_face(c, f.kind, f.style, f.columns, f.rows, "BDM01", f.variant, 0);
    }
    Built b;
    mesh.build(b.plane);
    ASSERT_EQ(b.plane.get_vertex_count(), 12);
    ASSERT_EQ(b.plane.get_primitive_count(), 6);
    for (int cell = 0; cell < 3; ++cell) {
        const Vertex top = vertex(b.plane, 4 * cell), bottom = vertex(b.plane, 4 * cell + 1);
        EXPECT_FLOAT_EQ(top.z, 768);
        EXPECT_FLOAT_EQ(bottom.z, 0);
        EXPECT_NEAR(top.v, 0.5f / 1024, 1e-6);
        EXPECT_FLOAT_EQ(bottom.v, 591.5f / 1024);
        EXPECT_FLOAT_EQ(top.u, (256 + 0.5f) / 1024);
    }
}

TEST_F(BuildingMeshTest, FacesThatMustNotMergeStaySeparate) {
    struct Case {
        const char* what;
        bool select_middle;
        bool tint_bottom;
        bool move_top;
    } cases[] = {{"selected middle", true, false, false},
                 {"bottom corner colours differ", false, true, false},
                 {"top not touching", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mesh.deinit();
        BuildingMeshFace* bottom = add_wall(0, 10, 1, 1, 1, 3, 0, 256);
        BuildingMeshFace* middle = add_wall(0, 10, 2, 1, 1, 3, 256, 512);
        BuildingMeshFace* top = add_wall(0, 10, 3, 1, 1, 3, c.move_top ? 513 : 512, 768);
        (void)top;
        if (c.select_middle) middle->selected = 1;
        if (c.tint_bottom) bottom->color[3].set(255, 0, 0, 255);
        Built b;
        mesh.build(b.plane);
        EXPECT_GT(b.plane.get_primitive_count(), 2);
        if (c.select_middle) {
            bool blue = false;
            for (int i = 0; i < b.plane.get_vertex_count(); ++i)
                blue |= vertex(b.plane, i).colour == 0x880000FFu;
            EXPECT_TRUE(blue);
        }
    }
}

TEST_F(BuildingMeshTest, ColoursInterpolatePerChannelTruncated) {
    BuildingMeshFace* f = add_wall(0, 10, 2, 3, 2, 3);
    f->color[0].set(0, 0, 0, 255);
    f->color[2].set(255, 3, 0, 255);
    f->color[1].set(0, 0, 0, 255);
    f->color[3].set(255, 3, 0, 255);
    Built b;
    mesh.build(b.plane);
    ASSERT_EQ(b.plane.get_vertex_count(), 8);
    // Style 3 cells are drawn last cut first: column 1 from t 0.5 (red 127,
    // green 1) to t 1; device order BGRA.
    EXPECT_EQ(vertex(b.plane, 0).colour, 0xFF7F0100u);
    EXPECT_EQ(vertex(b.plane, 2).colour, 0xFFFF0300u);
    EXPECT_EQ(vertex(b.plane, 4).colour, 0xFF000000u);
}

TEST_F(BuildingMeshTest, TopPartBandsAndFacesWithoutABand) {
    add_wall(0, 10, 3, 1, 1, 4);
    {
        Built b;
        mesh.build(b.plane);
        ASSERT_EQ(b.plane.get_vertex_count(), 8);
        float tops[2] = {vertex(b.plane, 0).v, vertex(b.plane, 4).v};
        std::sort(tops, tops + 2);
        EXPECT_FLOAT_EQ(tops[0], (256 - 3 * T + 0.5f) / 1024);
        EXPECT_FLOAT_EQ(tops[1], (256 - T + 0.5f) / 1024);
    }
    for (auto [kind, style] : {std::pair{2, 2}, {1, 4}, {4, 1}, {0, 1}}) {
        SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(style));
        BuildingMeshFace* odd = add_wall(0, 10, uint8_t(kind), uint8_t(style), 1, 3);
        Built b;
        const uint32_t changed = b.plane.get_changed();
        mesh.build(b.plane);
        EXPECT_EQ(b.plane.get_vertex_count(), 0);
        EXPECT_EQ(b.plane.get_material_count(), 0);
        EXPECT_EQ(b.plane.get_changed(), changed);
        mesh.remove_face_ptr(odd);
    }
    mesh.deinit();
    Built empty;
    mesh.build(empty.plane);
    EXPECT_EQ(empty.plane.get_vertex_count(), 0);
    EXPECT_EQ(empty.plane.get_changed() & Plane::all_changed, Plane::all_changed);
}

// Without texture files every cell's material is the same bytes.
TEST_F(BuildingMeshTest, EqualMaterialsAreShared) {
    add_wall(0, 10, 2, 3, 4, 6);
    add_wall(20, 30, 1, 2, 3, 3);
    const Vector3 c[4] = {{0, 5, 1}, {0, 5, 0}, {1, 5, 1}, {1, 5, 0}};
    mesh.add_face(c, 2, 1, 1, 3, "OTHER", 0, 0);
    Built b;
    mesh.build(b.plane);
    EXPECT_EQ(b.plane.get_primitive_count(), 2 * (8 + 3 + 1));
    EXPECT_EQ(b.plane.get_material_count(), 1);
    EXPECT_EQ(b.plane.get_material(0)->texture_mode, 0x20010);
}

TEST_F(BuildingMeshTest, ColumnsOrRowsBelowOneMakeNoCells) {
    add_wall(0, 10, 2, 1, 0, 3);
    add_wall(0, 10, 2, 1, 3, 0);
    add_wall(0, 10, 2, 1, -4, -2);
    Built b;
    mesh.build(b.plane);
    EXPECT_EQ(b.plane.get_vertex_count(), 0);
}

TEST_F(BuildingMeshTest, SplitCutsOutTheColumnUnderThePoint) {
    struct Piece {
        float x0, x1;
        int columns, style;
    };
    struct Case {
        float px;
        std::vector<Piece> pieces;
    } cases[] = {
        {25, {{0, 20, 2, 1}, {20, 30, 1, 2}, {30, 40, 1, 1}}},
        {50, {{0, 30, 3, 1}, {30, 40, 1, 2}}},
        {-5, {{0, 10, 1, 2}, {10, 40, 3, 1}}},
        {5, {{0, 10, 1, 2}, {10, 40, 3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        mesh.deinit();
        const Vector3 corners[4] = {{0, 0, 30}, {0, 0, 0}, {40, 0, 31}, {40, 0, 1}};
        mesh.add_face(corners, 1, 1, 4, 3, "BDM01", 2, 1);
        ASSERT_EQ(mesh.split_face(1, Vector3{c.px, 0, 0}), 1);
        ASSERT_EQ(mesh.get_used_count(), int(c.pieces.size()));
        // New faces take slots 2.. in order; slot 1 is free again.
        EXPECT_EQ(mesh.get_face(1), nullptr);
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const BuildingMeshFace* f = mesh.get_face(int16_t(i + 2));
            ASSERT_NE(f, nullptr);
            EXPECT_FLOAT_EQ(f->vertex[0].x, c.pieces[i].x0);
            EXPECT_FLOAT_EQ(f->vertex[3].x, c.pieces[i].x1);
            EXPECT_EQ(f->columns, c.pieces[i].columns);
            EXPECT_EQ(f->style, c.pieces[i].style);
            EXPECT_EQ(f->variant, 2);
            EXPECT_EQ(f->selected, 1);
            // Corner heights follow F's corner of the same number.
            EXPECT_FLOAT_EQ(f->vertex[2].z, 31);
            EXPECT_FLOAT_EQ(f->vertex[1].z, 0);
        }
    }
    mesh.deinit();
    add_wall(0, 10, 2, 1, 1, 3);
    EXPECT_EQ(mesh.split_face(1, Vector3{5, 0, 0}), 0);
    EXPECT_EQ(mesh.get_used_count(), 1);
    EXPECT_EQ(mesh.split_face(9, Vector3{5, 0, 0}), 0);
}

TEST_F(BuildingMeshTest, AFaceAlongYSplitsByY) {
    const Vector3 corners[4] = {{7, 0, 10}, {7, 0, 0}, {7, 30, 10}, {7, 30, 0}};
    mesh.add_face(corners, 2, 1, 3, 3, "BDM01", 0, 0);
    ASSERT_EQ(mesh.split_face(1, Vector3{100, 15, 0}), 1);
    const BuildingMeshFace* middle = mesh.get_face(3);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->columns, 1);
    EXPECT_FLOAT_EQ(middle->vertex[0].y, 10);
    EXPECT_FLOAT_EQ(middle->vertex[3].y, 20);
    EXPECT_EQ(middle->style, 3);
}

TEST_F(BuildingMeshTest, StylesCycleWithinTheirKind) {
    const int cases[][3] = {{1, 1, 2}, {1, 2, 3}, {1, 3, 1}, {1, 4, 4}, {2, 1, 3},
                            {2, 3, 1}, {2, 2, 2}, {3, 1, 1}, {0, 2, 2}};
    for (const auto& c : cases) {
        BuildingMeshFace f{};
        f.kind = uint8_t(c[0]);
        f.style = uint8_t(c[1]);
        f.cycle_style();
        EXPECT_EQ(f.style, c[2]) << c[0] << "/" << c[1];
    }
}

TEST_F(BuildingMeshTest, BoundsSelectionAndRemovals) {
    BoundBox box;
    box.min = {1, 2, 3};
    mesh.get_bounds(&box);
    EXPECT_EQ(box.min.x, 1);  // an empty mesh leaves the box as given
    add_wall(-5, 10, 2, 1, 1, 3, 2, 9);
    add_wall(20, 30, 2, 1, 1, 3, -1, 4);
    mesh.get_bounds(&box);
    EXPECT_EQ(box.min.x, -5);
    EXPECT_EQ(box.max.x, 30);
    EXPECT_EQ(box.min.z, -1);
    EXPECT_EQ(box.max.z, 9);
    mesh.set_selected(1);
    mesh.get_face(1)->selected = 0;
    mesh.toggle_selected();
    EXPECT_EQ(mesh.get_face(1)->selected, 1);
    EXPECT_EQ(mesh.get_face(2)->selected, 0);
    mesh.remove_selected();
    EXPECT_EQ(mesh.get_used_count(), 1);
    EXPECT_NE(mesh.get_face(2), nullptr);
}

}  // namespace
