// The shown storey's meshes: the shared ground grid outside rooms, each
// room's ground quad, wall strips per side and room, lintels over openings,
// the "-s" face rule, wall tops, the wall switch, and the drop that makes
// the next frame rebuild.
#include <gtest/gtest.h>

#include <vector>

#include "city/CityArray.h"
#include "core/data/GameSet.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/TextureFixture.h"
#include "game/world/TextureRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "view/city/CityView.h"
#include "writers/GameTables.h"
#include "writers/ImageWriters.h"

namespace {

class FloorMeshesTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        // Floor textures: 1 WOOD (periods 2 x 4), 2 TILE (1 x 1). Wall
        // textures: 1 BRICK (3 x 4, so the face rule gives "-s" where
        // g mod 4 < 3), 2 PAPER (2 x 2).
        const auto textures = [](const char* a, int aw, int ah, const char* b, int bw, int bh) {
            return writers::texture_table()
                .row(writers::texture_row(a, "", aw, ah, {"ANY"}))
                .row(writers::texture_row(b, "", bw, bh, {"ANY"}))
                .bytes();
        };
        dir.write(
            "RESOURCE/STD.SET",
            writers::make_data_set("STD", "standard",
                                   {{"FLOOR_T", textures("WOOD", 2, 4, "TILE", 1, 1)},
                                    {"WALL_T", textures("BRICK", 3, 4, "PAPER", 2, 2)},
                                    {"ROOM", writers::room_table().row({"DINING", "Dining"}).bytes()}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        floor_texture_res.init("FLOOR_T", nullptr);
        wall_texture_res.init("WALL_T", nullptr);
        room_res.init();
        scene.init();
    }
    void TearDown() override {
        view.floor_id = 0;
        view.city_id = 0;
        city_array.deinit();
        floor_array.delete_all();
        room_array.delete_all();
        scene.deinit();
        for (ResTable* t : {static_cast<ResTable*>(&floor_texture_res),
                            static_cast<ResTable*>(&wall_texture_res), static_cast<ResTable*>(&room_res)})
            t->deinit();
        game_set.deinit();
        TextureFixture::TearDown();
    }

    // A storey of w x h cells inside border walls, shown by the view, with
    // a sector of its own.
    Floor& storey(int w, int h, int number = 1) {
        const int16_t id = floor_array.create_floor(0, int16_t(number), int16_t(w), int16_t(h));
        Floor& f = *floor_array.get(id);
        f.set_cell_kind(0, 0, w - 1, h - 1, cell::WALL_CAN_SHARE);
        f.set_cell_kind(1, 1, w - 2, h - 2, cell::OPEN);
        f.floor_texture = 1;
        f.wall_texture = 1;
        f.sector = scene.add_sector();
        view.floor_id = id;
        return f;
    }
    Room& room(Floor& f, int x1, int y1, int x2, int y2, int16_t floor_texture, int16_t wall_texture) {
        Room& r = *room_array.get(f.add_room(1, x1, y1, x2, y2, 0));
        r.floor_texture = floor_texture;
        r.wall_texture = wall_texture;
        r.sector = scene.add_sector();
        return r;
    }
    static Plane* mesh(const void* sector) { return static_cast<const SceneSector*>(sector)->get_plane(); }
    static const Vertex36* vertices(const Plane* p) {
        return static_cast<const Vertex36*>(p->get_vertices());
    }

    void build() { view.build_floor_meshes(); }

    Scene scene;
    CityView view;
};

// The strips of a mesh: each starts at a vertex on the wall's top edge
// (z = 160) whose normal is the wall's, runs of 12 (solid) or 4 (lintel).
struct Strip {
    Vector3 normal;
    float low_z;
    int vertices;
};

std::vector<Strip> strips(const Plane* p, int first_vertex) {
    std::vector<Strip> out;
    const Vertex36* v = static_cast<const Vertex36*>(p->get_vertices());
    int i = first_vertex;
    while (i + 3 < p->get_vertex_count()) {
        if (v[i].normal.z != 0) break;  // the wall tops come after the walls
        // A strip's last level sits at its bottom; count levels down to it.
        int n = 2;
        while (i + n + 1 < p->get_vertex_count() && v[i + n].normal.z == 0 &&
               v[i + n].position.z < v[i + n - 2].position.z)
            n += 2;
        out.push_back({v[i].normal, v[i + n - 1].position.z, n});
        i += n;
    }
    return out;
}

TEST_F(FloorMeshesTest, TheStoreyGroundIsOneSharedGridWithoutRoomCells) {
    Floor& f = storey(10, 8);
    room(f, 1, 1, 5, 5, 2, 2);
    view.bar_display_mode = 0;
    build();
    const Plane* own = mesh(f.sector);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->get_vertex_count(), 99) << "(10 + 1) x (8 + 1), whatever the rooms";
    EXPECT_GE(own->get_vertex_capacity(), 10000);
    // Cells with ground outside the room: the storey's border walls are
    // ground too (kind 4); the room's 5 x 5 rectangle has none here.
    EXPECT_EQ(own->get_primitive_count(), 2 * (10 * 8 - 5 * 5));
    EXPECT_EQ(own->get_material_count(), 1) << "ground only at display mode 0";
    EXPECT_EQ(own->get_material(0)->render_mode, 5);
    // Vertex i at column i mod 11 and row i / 11, (tu, tv) = (r / 4, c / 2).
    const Vertex36& v = vertices(own)[3 + 2 * 11];
    EXPECT_FLOAT_EQ(v.position.x, 48);
    EXPECT_FLOAT_EQ(v.position.y, 32);
    EXPECT_FLOAT_EQ(v.uv[0], 2.0f / 4.0f);
    EXPECT_FLOAT_EQ(v.uv[1], 3.0f / 2.0f);
    EXPECT_EQ(v.colour, 0xFF000000u);

    // The room's own mesh: one quad over its inner cells (2..4 of 1..5),
    // from the room's texture (TILE, periods 1 x 1).
    const Plane* inner = mesh(room_array.get(f.get_room_id(1))->sector);
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->get_vertex_count(), 4);
    EXPECT_EQ(inner->get_primitive_count(), 2);
    EXPECT_FLOAT_EQ(vertices(inner)[0].position.x, 32);
    EXPECT_FLOAT_EQ(vertices(inner)[3].position.x, 80);
    EXPECT_FLOAT_EQ(vertices(inner)[3].position.y, 80);
    EXPECT_FLOAT_EQ(vertices(inner)[3].uv[0], 5.0f);
}

TEST_F(FloorMeshesTest, GroundByCellKindAndStorey) {
    const struct {
        uint8_t kind;
        int storey;
        bool ground;
    } cases[] = {
        {cell::OPEN, 1, true},          {cell::STAIR, 1, true},
        {cell::STAIR, 2, false},        {cell::AIR, 1, false},
        {cell::LOBBY_DOOR, 1, false},   {cell::DOOR, 1, true},
        {cell::UNIT_ON_FRAME, 1, true}, {13, 1, false},
    };
    for (const auto& c : cases) {
        Floor& f = storey(6, 6, c.storey);
        *f.get_cell_ptr(2, 2) = c.kind;
        EXPECT_EQ(CityView::get_floor_texture(&f, 2, 2) != 0, c.ground)
            << "kind " << int(c.kind) << " on storey " << c.storey;
        floor_array.delete_all();
    }
    Floor& f = storey(8, 8);
    room(f, 1, 1, 5, 5, 2, 2);
    EXPECT_EQ(CityView::get_floor_texture(&f, 3, 3), 2) << "the room's texture";
    EXPECT_EQ(CityView::get_floor_texture(&f, 6, 6), 1) << "the storey's default";
}

TEST_F(FloorMeshesTest, AWallBetweenTwoRoomsGivesOneStripPerSideInItsRoomsMesh) {
    // Rooms 1..5 and 5..9 share the wall column x = 5 over y = 1..5; its
    // inner stretch y = 2..4 faces both rooms.
    Floor& f = storey(11, 7);
    Room& west = room(f, 1, 1, 5, 5, 1, 1);
    Room& east = room(f, 5, 1, 9, 5, 1, 2);
    build();
    const auto facing = [&](const Room& r, float nx) {
        const Plane* p = mesh(r.sector);
        int found = 0;
        for (const Strip& s : strips(p, 4))
            if (s.normal.x == nx) {
                ++found;
                EXPECT_EQ(s.vertices, 12) << "a solid wall: 5 bands";
                EXPECT_FLOAT_EQ(s.low_z, 0);
            }
        return found;
    };
    // The shared wall faces the west room towards x - 1 and the east one
    // towards x + 1.
    EXPECT_EQ(facing(west, -1), 1);
    EXPECT_EQ(facing(east, 1), 1);
    // Each room's two wall materials hold its own texture: the first of the
    // pair follows the ground material.
    EXPECT_EQ(mesh(west.sector)->get_material_count(), 3);
    EXPECT_EQ(mesh(east.sector)->get_material_count(), 3);
}

TEST_F(FloorMeshesTest, AWindowGivesOnlyALintel) {
    Floor& f = storey(8, 8);
    f.set_cell_kind(3, 0, 3, 0, cell::WINDOW_RECT);
    build();
    const Plane* own = mesh(f.sector);
    int lintels = 0;
    for (const Strip& s : strips(own, 81))
        if (s.vertices == 4 && s.normal.y == 1) {
            ++lintels;
            EXPECT_FLOAT_EQ(s.low_z, 128);
        }
    EXPECT_EQ(lintels, 1) << "the window's one-band strip on the top wall, facing y + 1";
}

TEST_F(FloorMeshesTest, TheFaceRuleOfTheStoreysWallTexture) {
    // BRICK: periods 3 along, 4 as the modulus: g mod 4 < 3 gives "-s".
    Floor& f = storey(10, 6);
    const struct {
        int x, y, direction, face;
    } cases[] = {
        {4, 0, 4, 2}, {3, 0, 4, 1}, {7, 0, 4, 1}, {8, 0, 4, 2},  // the top wall, facing y + 1: g = x
        {0, 2, 2, 2}, {0, 3, 2, 1},                              // the left wall, facing x + 1: g = y
        {4, 0, 0, 0},                                            // towards y - 1 lies off the grid
        {4, 2, 4, 0},                                            // an open cell has no face
    };
    for (const auto& c : cases)
        EXPECT_EQ(CityView::get_wall_face(&f, c.x, c.y, c.direction), c.face)
            << c.x << "," << c.y << " towards " << c.direction;
    room(f, 3, 0, 8, 4, 1, 2);
    EXPECT_EQ(CityView::get_wall_face(&f, 5, 0, 4), 1) << "a neighbour in a room: always plain";
}

TEST_F(FloorMeshesTest, TheWallSwitchAndTheDropRebuild) {
    Floor& f = storey(8, 6);
    view.bar_display_mode = 0;
    build();
    EXPECT_EQ(mesh(f.sector)->get_vertex_count(), 63);
    build();
    EXPECT_EQ(mesh(f.sector)->get_vertex_count(), 63) << "built once while the mesh exists";

    view.bar_display_mode = 2;
    view.city_id = city_array.add_city(8, 8, 0);  // the refresh needs a city shown
    view.refresh_view_data(1);
    EXPECT_EQ(mesh(f.sector), nullptr);
    build();
    const Plane* own = mesh(f.sector);
    ASSERT_NE(own, nullptr);
    // Ground, the two wall materials, the wall tops.
    ASSERT_EQ(own->get_material_count(), 4);
    EXPECT_EQ(own->get_material(3)->texture_mode, 0x20011);
    EXPECT_EQ(own->get_material(3)->ambient, 0x88776655u);
    // The border's wall tops merge into at most four rectangles.
    const Vertex36* v = vertices(own);
    int tops = 0;
    for (int i = 63; i < own->get_vertex_count(); ++i)
        if (v[i].normal.z == 1 && v[i].position.z == 160) ++tops;
    EXPECT_GT(tops, 0);
    EXPECT_LE(tops, 4 * 4);
    EXPECT_EQ(tops % 4, 0);
}

}  // namespace
