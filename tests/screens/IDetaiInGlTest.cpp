// The item detail panel on the real GL device with the kit's game loaded:
// the table page of a dressed table for two, its set rendered in the
// preview between the passes over the pane, its bars, and the item list
// drawn last over the page and below the panel; the fitted camera of an
// item and of both set sizes; the texture kept after the panel's own close
// and released 10 s after the city view's close.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "KitGameGlFixture.h"
#include "engine/device/DeviceManager.h"
#include "engine/math/BoundBox.h"
#include "engine/model/Actor.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "game/world/ItemSetRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "platform/gfx/Device.h"
#include "screens/design/Design.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"
#include "writers/ItemDetailImages.h"

namespace {

using enginegl::width;

class IDetaiInGlTest : public screens_gl::KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        sys.now = 50000;
        floor_id = floor_array.create_floor(0, 1, 32, 32);
        floor = floor_array.get(floor_id);
        city_view.floor_id = floor_id;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        item_detail_panel.hide();
        city_view.floor_id = 0;
        floor_array.delete_floor(floor_id);
        KitGameGlTest::TearDown();
    }
    // The top of a kit set placed at (x, y).
    int32_t place(const char* code, int x, int y) {
        const int set = item_set_res.find_set(code);
        EXPECT_NE(set, 0) << code;
        const PlacedRoom* placed = placed_room_array.get(floor->add_item_set(int16_t(set), 0, x, y, 0, 0));
        EXPECT_NE(placed, nullptr) << code;
        for (int n = 0; placed && n < placed->item_count; ++n)
            if (Item* i = item_array.get(placed->items[n]); i && i->as_table_top()) return i->id;
        return 0;
    }
    // Pass A, the screens' 3D views, pass B, as the city view draws them.
    std::vector<uint32_t> draw_frame() {
        item_detail_panel.process();
        clear_frame();
        texture_array.wait_for_loads();
        draw_2d([&](uint8_t layer) { item_detail_panel.draw(layer); });
        item_detail_panel.render_view();
        for (uint8_t layer : {1, 2, 4}) item_detail_panel.draw_item_list(layer);
        view_2d.render();
        return frame();
    }
    static uint32_t colour(const char* name) { return writers::item_detail_colour(name) & 0xFFFFFF; }
    // The pixel distance of (0, 0, -h) to (0, 0, +h) on the preview now.
    static double projected(float h) {
        View3D* v = item_detail_panel.preview.get_view();
        int ax = 0, ay = 0, bx = 0, by = 0;
        v->world_to_screen(Vector3{0, 0, -h}, &ax, &ay);
        v->world_to_screen(Vector3{0, 0, h}, &bx, &by);
        return std::hypot(double(bx - ax), double(by - ay));
    }

    int16_t floor_id = 0;
    Floor* floor = nullptr;
};

TEST_F(IDetaiInGlTest, TheTablePageShowsItsSetBetweenThePassesAndTheItemListOverEverything) {
    const int32_t top = place("TABLE4T", 10, 10);
    ASSERT_NE(top, 0);
    item_detail_panel.show(IDetaiIn::page_table, top);
    ASSERT_EQ(item_detail_panel.actor_numbers.size(), 4u);
    draw_frame();  // the first draw takes the texture
    std::vector<uint32_t> px = draw_frame();
    auto at = [&](int x, int y) { return px[size_t(y) * width + size_t(x)] & 0xFFFFFF; };
    EXPECT_EQ(at(20, 250), colour("id_pane4")) << "the frame";
    EXPECT_EQ(at(26, 74), colour("tm_pane0")) << "the preview pane's corner, outside the models";
    EXPECT_NE(at(123, 147), colour("tm_pane4")) << "the set drawn over the pane";
    // Bar 1: (trunc(10 / 100 x 93) + 46 + 2 x trunc(5 / 100 x 93)) / 4 = 15 pixels.
    EXPECT_EQ(at(33 + 10, 261), colour("abar"));
    EXPECT_EQ(at(33 + 20, 261), colour("abarbk"));
    EXPECT_EQ(at(120, 405), colour("yayU")) << "the confirm button while the lists are closed";

    item_detail_panel.open_item_list();
    px = draw_frame();
    EXPECT_EQ(at(150, 356), colour("itemout")) << "the first entry";
    EXPECT_EQ(at(120, 405), colour("itemout")) << "the second entry over the confirm button";
    EXPECT_EQ(at(150, 490), colour("itemlis7")) << "the list's frame below the panel";
    EXPECT_NE(at(213, 480), colour("itemout")) << "its scroll bar, with five entries";
}

TEST_F(IDetaiInGlTest, TheCameraFitsTheItemAndBothSetSizes) {
    const int32_t four = place("TABLE4T", 4, 4);
    const int32_t three = place("TABLE3T", 16, 4);
    const int32_t lamp = floor->add_item(int16_t(item_res.find_item("LAMP01")), 0, 20, 20, 0);
    const struct {
        int32_t item;
        int mode;
        double ratio, target;
    } cases[] = {{four, 1, 0.85, 150}, {three, 1, 0.9, 150}, {lamp, 3, 0.9, 115}};
    for (const auto& c : cases) {
        ASSERT_NE(c.item, 0);
        item_detail_panel.show(c.mode, c.item);
        float h = 0;
        for (int32_t n : item_detail_panel.actor_numbers) {
            Sphere s{};
            item_detail_panel.preview.get_actor(n)->get_bounding_sphere(&s, false);
            h += s.radius;
        }
        CameraSetting cam = item_detail_panel.preview.get_camera();
        const float distance = cam.distance;
        ASSERT_GE(distance, 20.0f);
        ASSERT_LE(distance, 300.0f);
        cam.target = Vector3{0, 0, 0};
        item_detail_panel.preview.set_camera(cam);
        EXPECT_TRUE(distance == 20.0f || projected(h) / c.target >= c.ratio) << c.mode << " " << distance;
        if (distance < 300.0f) {
            cam.distance = distance + 5;
            item_detail_panel.preview.set_camera(cam);
            EXPECT_LT(projected(h) / c.target, c.ratio) << "one step further out is too small";
        }
        item_detail_panel.hide();
    }
}

TEST_F(IDetaiInGlTest, TheTextureStaysAfterItsOwnCloseAndGoesTenSecondsAfterTheViewsClose) {
    const int32_t top = place("TABLE3T", 10, 10);
    item_detail_panel.show(IDetaiIn::page_table, top);
    draw_frame();
    ASSERT_NE(item_detail_panel.texture, nullptr);
    item_detail_panel.hide();
    sys.now += 20000;
    item_detail_panel.process();
    EXPECT_NE(item_detail_panel.texture, nullptr) << "its own close stamps nothing";

    item_detail_panel.show(IDetaiIn::page_table, top);
    draw_frame();
    city_view.close_interfaces(true, true, false);
    EXPECT_FALSE(item_detail_panel.is_shown());
    sys.now += 10000;
    item_detail_panel.process();
    EXPECT_NE(item_detail_panel.texture, nullptr) << "not yet 10 s";
    sys.now += 1;
    item_detail_panel.process();
    EXPECT_EQ(item_detail_panel.texture, nullptr);
    EXPECT_EQ(item_detail_panel.hide_time, 0u);
}

TEST_F(IDetaiInGlTest, ALongDescriptionScrollsLineByLine) {
    ItemInfo& plant = *item_res.get_item(item_res.find_item("PLANT01"));
    const std::string saved = plant.description;
    std::snprintf(
        plant.description, sizeof plant.description, "%s",
        "A plant.\nWater it.\nIt likes light.\nIts leaves are wide.\nThey stay green.\nIt grows slowly.\n"
        "It needs a pot.\nGuests like it.");
    const int32_t id = floor->add_item(int16_t(item_res.find_item("PLANT01")), 0, 20, 20, 0);
    item_detail_panel.show(IDetaiIn::page_info, id);
    EXPECT_GT(item_detail_panel.description_scroll_bar.get_max(), 6) << "more lines than the box shows";
    EXPECT_EQ(item_detail_panel.description_scroll_bar.get_position(), 1);
    draw_frame();
    const std::vector<uint32_t> first = draw_frame();
    item_detail_panel.description_scroll_bar.set_position(3);
    const std::vector<uint32_t> third = draw_frame();
    // The box's first line shows what was the third.
    int differ = 0;
    for (int y = 273; y < 285; ++y)
        for (int x = 32; x < 205; ++x)
            differ += first[size_t(y) * width + size_t(x)] != third[size_t(y) * width + size_t(x)];
    EXPECT_GT(differ, 0);
    std::snprintf(plant.description, sizeof plant.description, "%s", saved.c_str());
}

}  // namespace
