// The road and bridge tools: a piece placed over what it bulldozes (144
// over anything but roads, else 16), refused past the map's edge, picked
// up, deleted and selected; bridges by run direction and width, their
// heights and levelled ends, invalid rectangles shown red and refused, the
// right button cancelling.
#include "EditorToolFixture.h"
#include "ScriptedHost.h"
#include "city/Occupier.h"
#include "city/roads/Road.h"
#include "view/editor/CityEditMenu.h"

namespace {

using namespace editor_test;

class RoadToolsTest : public EditorToolFixture {
  protected:
    Road* road_at(int x, int y) const {
        Occupier* o = occupier_at(x, y);
        return o ? o->as_road() : nullptr;
    }
    int16_t add_plot(int x, int y) {
        return occupier_array.add_empty_space(view.city_id, int16_t(x), int16_t(y), 1, 1, 0, 0);
    }
};

TEST_F(RoadToolsTest, APieceBulldozesWhatStoodThereAndRefreshesByWhatItWas) {
    view.set_mode(16);
    view.edit_road_piece = 42;  // two cells a side
    add_plot(5, 5);
    double_click(4, 4);
    EXPECT_EQ(city->get_empty_space_ids().size(), 0);
    ASSERT_NE(road_at(4, 4), nullptr);
    EXPECT_EQ(road_at(5, 5), road_at(4, 4)) << "one piece over 2 x 2 cells";
    EXPECT_EQ(road_at(4, 4)->code, 42);
    EXPECT_EQ(refreshed(), with_sectors);

    view.build_city_sector_grid(*city);
    mark_sectors();
    view.edit_road_piece = 0x140010;
    double_click(9, 9);
    ASSERT_NE(road_at(9, 9), nullptr);
    view.edit_road_piece = 42;
    double_click(9, 9);
    EXPECT_EQ(road_at(9, 9)->code, 42);
    EXPECT_EQ(city->get_road_count(), 2);
    EXPECT_EQ(refreshed(), ground_only) << "only roads removed";

    mark_sectors();
    double_click(15, 15);  // the second column and row would leave the map
    EXPECT_EQ(occupier_at(15, 15), nullptr);
    EXPECT_EQ(refreshed(), none);
}

TEST_F(RoadToolsTest, ThePreviewShowsThePiecesTileAtTheHighestCorner) {
    view.set_mode(16);
    view.edit_road_piece = 42;
    city->get_vertex(3, 4)->height = 40;
    move_to(2, 3);
    run();
    Plane* p = city->scene->get_temp_plane();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->get_vertex_kind(), 1);
    ASSERT_EQ(p->get_vertex_count(), 4);
    const auto* v = static_cast<const Vertex36*>(p->get_vertices());
    const RoadTile* tile = RoadRes::get_piece_tile(42);
    ASSERT_NE(tile, nullptr);
    EXPECT_FLOAT_EQ(v[0].position.x, 2 * cell);
    EXPECT_FLOAT_EQ(v[3].position.x, 4 * cell);
    EXPECT_FLOAT_EQ(v[3].position.y, 5 * cell);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(v[k].position.z, 40);
    EXPECT_EQ(v[0].colour, 0x88FFFFFFu);
    // Corner 0 shows the tile's first corner for rotation 0, inset 1.5 texels.
    const float u0 = (float(tile->u_min) + 1.5f) / 1024, u1 = (float(tile->u_max) - 1.5f) / 1024;
    const float v0 = (float(tile->v_min) + 1.5f) / 512, v1 = (float(tile->v_max) - 1.5f) / 512;
    const int r = tile->rotation & 3;
    const float expected_u0 = r == 1 || r == 2 ? u1 : u0, expected_v0 = r >= 2 ? v1 : v0;
    EXPECT_FLOAT_EQ(v[0].uv[0], expected_u0);
    EXPECT_FLOAT_EQ(v[0].uv[1], expected_v0);

    // Marks of the same frame do not go into the preview's mesh of
    // 36-byte vertices.
    view.draw_flat_rect(0, 0, 256, 256, Color().set(0, 255, 0, 136), 0, nullptr, -1, -1, -1, -1);
    EXPECT_EQ(city->scene->get_temp_plane(), p);
    EXPECT_EQ(p->get_vertex_count(), 4);
    EXPECT_EQ(p->get_primitive_count(), 2);

    city->scene->free_temp_plane();
    move_to(15, 3);  // leaves the map: no preview
    run();
    EXPECT_EQ(city->scene->get_temp_plane(), nullptr);
}

TEST_F(RoadToolsTest, PickUpDeleteAndSelect) {
    const int16_t a = occupier_array.add_road(view.city_id, 2, 2, 0x280010);
    const int16_t b = occupier_array.add_road(view.city_id, 6, 6, 0x410010);
    view.set_mode(16);
    view.edit_road_piece = 42;
    mouse.event_modifiers = Mouse::mod_left_ctrl;
    press(2, 2);
    EXPECT_EQ(view.edit_road_piece, 0x280010) << "Ctrl copies the piece";
    EXPECT_FALSE(occupier_array.is_deleted(a));
    mouse.event_modifiers = Mouse::mod_left_shift | Mouse::mod_left_ctrl;
    press(6, 6);
    EXPECT_EQ(view.edit_road_piece, 0x280010) << "both keys: nothing";
    mouse.event_modifiers = Mouse::mod_right_shift;
    press(6, 6);
    EXPECT_EQ(view.edit_road_piece, 0x410010);
    EXPECT_TRUE(occupier_array.is_deleted(b)) << "Shift copies and removes";
    EXPECT_EQ(refreshed(), ground_only);
    mouse.event_modifiers = 0;

    const int16_t c = occupier_array.add_road(view.city_id, 8, 8, 0x280010);
    view.set_mode(18);
    press(2, 2);
    press(8, 8);
    EXPECT_EQ(road_at(2, 2)->editor_mark, 0) << "the others cleared";
    EXPECT_EQ(road_at(8, 8)->editor_mark, 1);
    mouse.event_modifiers = Mouse::mod_left_ctrl;
    press(2, 2);
    EXPECT_EQ(road_at(2, 2)->editor_mark, 1) << "Ctrl keeps them";
    EXPECT_EQ(road_at(8, 8)->editor_mark, 1);
    press(2, 2);
    EXPECT_EQ(road_at(2, 2)->editor_mark, 0) << "flipped";
    mouse.event_modifiers = 0;

    view.set_mode(17);
    press(8, 8);
    EXPECT_FALSE(occupier_array.is_deleted(c)) << "a single click deletes nothing";
    double_click(8, 8);
    EXPECT_TRUE(occupier_array.is_deleted(c));
    const int16_t plot = add_plot(10, 10);
    double_click(10, 10);
    EXPECT_FALSE(occupier_array.is_deleted(plot)) << "only road pieces";
}

struct BridgeCase {
    const char* what;
    int x1, y1, x2, y2;  // press and release cells
    int32_t code;        // 0: refused
    int pieces;
    int step_x, step_y;  // from one piece to the next
};

TEST_F(RoadToolsTest, BridgeCodesByRunAndWidth) {
    const BridgeCase cases[] = {
        {"1 x 3 along y toward -", 4, 6, 4, 4, 0x140010, 3, 0, 1},
        {"1 x 3 along y toward +", 4, 4, 4, 6, 0x410010, 3, 0, 1},
        {"3 x 1 along x toward +", 2, 4, 4, 4, 0x280010, 3, 1, 0},
        {"3 x 1 along x toward -", 4, 4, 2, 4, 0x820010, 3, 1, 0},
        {"4 x 8", 2, 2, 5, 9, 69, 2, 0, 4},
        {"8 x 4", 2, 2, 9, 5, 74, 2, 4, 0},
        {"2 x 2 counts as along x", 6, 6, 7, 7, 42, 1, 0, 0},
        {"2 x 6", 6, 2, 7, 7, 37, 3, 0, 2},
        {"3 x 6", 2, 2, 4, 7, 0, 0, 0, 0},
        {"4 x 3", 2, 2, 5, 4, 0, 0, 0, 0},
    };
    for (const BridgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        view.set_mode(19);
        drag(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(view.edit_bridge_drag, 0);
        EXPECT_EQ(city->get_bridge_count(), c.pieces);
        if (c.code) {
            const int x = std::min(c.x1, c.x2), y = std::min(c.y1, c.y2);
            for (int i = 0; i < c.pieces; ++i) {
                Occupier* o = occupier_at(x + i * c.step_x, y + i * c.step_y);
                ASSERT_NE(o, nullptr) << i;
                ASSERT_NE(o->as_bridge(), nullptr);
                EXPECT_EQ(o->cell_x, x + i * c.step_x);
                EXPECT_EQ(o->cell_y, y + i * c.step_y);
                EXPECT_EQ(o->as_bridge()->code, c.code);
            }
        }
        for (int n = city->get_bridge_count(); n >= 1; --n) occupier_array.remove(city->get_bridge(n)->id);
        view.set_mode(0);
    }
}

TEST_F(RoadToolsTest, ABridgeRunsFromTheLowerHeightOfEachEndAndLevelsThem) {
    // A run along x over cells 2..5 of row 3: ends at vertex columns 2 and 6.
    city->get_vertex(2, 3)->height = 10, city->get_vertex(2, 4)->height = 30;
    city->get_vertex(6, 3)->height = 90, city->get_vertex(6, 4)->height = 50;
    add_plot(3, 3);
    view.set_mode(19);
    drag(2, 3, 5, 3);
    ASSERT_EQ(city->get_bridge_count(), 4);
    EXPECT_EQ(city->get_empty_space_ids().size(), 0);
    EXPECT_EQ(refreshed(), with_sectors);
    // A = 10, B = 50 over w = 4: pieces rise by 10 a cell.
    for (int i = 0; i < 4; ++i) {
        const BridgePiece* p = occupier_at(2 + i, 3)->as_bridge();
        const float near_h = 10 + 40.0f * float(i) / 4, far_h = 10 + 40.0f * float(i + 1) / 4;
        EXPECT_FLOAT_EQ(p->heights[0], near_h) << i;
        EXPECT_FLOAT_EQ(p->heights[1], near_h);
        EXPECT_FLOAT_EQ(p->heights[2], far_h);
        EXPECT_FLOAT_EQ(p->heights[3], far_h);
    }
    for (int k = 3; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(city->get_vertex(2, int16_t(k))->height, 10);
        EXPECT_FLOAT_EQ(city->get_vertex(6, int16_t(k))->height, 50);
    }
}

// With every occupier id taken a road piece is refused with a message, and
// so is a bridge as a whole: its land is neither bulldozed nor levelled.
TEST_F(RoadToolsTest, AFullOccupierArrayRefusesARoadAndAWholeBridgeWithAMessage) {
    ScriptedHost host;
    city_edit_menu.set_host(&host);
    const int16_t plot = add_plot(3, 3);
    while (!occupier_array.is_full()) ASSERT_NE(occupier_array.add_empty_space(0, 0, 0, 1, 1, 0, 0), 0);
    view.set_mode(16);
    view.edit_road_piece = 0x140010;
    double_click(9, 9);
    EXPECT_EQ(road_at(9, 9), nullptr);
    city->get_vertex(6, 3)->height = 90;
    view.set_mode(19);
    drag(2, 3, 5, 3);
    EXPECT_EQ(city->get_bridge_count(), 0);
    EXPECT_NE(occupier_array.get(plot), nullptr) << "the plot in the way stays";
    EXPECT_FLOAT_EQ(city->get_vertex(6, 3)->height, 90);
    city_edit_menu.set_host(nullptr);
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{
                  "No road was added: The cities hold 32767 occupiers, as many as there can be.",
                  "No bridge was added: The cities hold 32767 occupiers, as many as there can be."}));
}

TEST_F(RoadToolsTest, AnInvalidRectangleShowsRedAndTheRightButtonCancels) {
    view.set_mode(19);
    press(2, 2);
    move_to(4, 7);
    run();
    EXPECT_EQ(view.edit_bridge_drag, 1);
    EXPECT_EQ(overlay_colour(), 0x88FF0000u) << "3 x 6 shown invalid";
    move_to(2, 5);
    run();
    EXPECT_EQ(overlay_colour(), 0x8800FF00u) << "1 x 4 shown valid";
    move_to(4, 7);
    run();
    release(4, 7);
    EXPECT_EQ(city->get_bridge_count(), 0);

    press(2, 2);
    move_to(2, 5);
    run();
    mouse.held[1] = 1;  // the right button down at the release
    release(2, 5);
    mouse.held[1] = 0;
    EXPECT_EQ(view.edit_bridge_drag, 0);
    EXPECT_EQ(city->get_bridge_count(), 0);

    // Leaving the mode ends a drag.
    press(2, 2);
    EXPECT_EQ(view.edit_bridge_drag, 1);
    view.set_mode(10);
    EXPECT_EQ(view.edit_bridge_drag, 0);
}

}  // namespace
