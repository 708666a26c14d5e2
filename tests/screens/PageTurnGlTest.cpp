// The food menu book's page turn on the real GL device with the kit's page
// models: the captured pictures against the back buffer, the region put
// back, the page materials and their remapped texture coordinates, the
// four kinds, and the turn's end at its animation's length less 100 ms.
#include <gtest/gtest.h>

#include "FoodMenuGlFixture.h"

#include <strings.h>
#include <cstring>
#include <set>
#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorHooks.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/view/CameraSetting.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "game/world/BeverageRes.h"
#include "platform/gfx/Device.h"
#include "screens/food/Food.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"
#include "writers/FoodMenuImages.h"
#include "writers/PageModels.h"

namespace {

class PageTurnGlTest : public screens_gl::FoodMenuGlTest {
  protected:
    void before_load() override { set_actor_hooks(&screens_gl::animation_hooks); }
    void SetUp() override {
        FoodMenuGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        saved_option = settings.food_menu_option;
        settings.food_menu_option = 1;
        // Beers on page 1, the wine on page 2, the set menus 3 and 5.
        FoodMenu* menu = firm->get_food_menu();
        ASSERT_NE(menu, nullptr);
        for (const char* code : {"BEER", "LAGER", "REDWINE"}) {
            const int b = beverage_res.find_beverage(code);
            ASSERT_GT(b, 0) << code;
            menu->add_drink(int16_t(b), 3);
        }
    }
    void TearDown() override {
        if (IsSkipped()) return;
        FoodMenuGlTest::TearDown();
        settings.food_menu_option = saved_option;
        set_actor_hooks(nullptr);
    }
    static FdMenuIn& book() { return food_menu_interface; }
    void open_book() {
        book().refresh();
        book().set_flag(1);
        for (int n = 0; n < 200 && !book().draw(1, 0); ++n) sys.now += 10;
        view_2d.reset_quads();
        draw_frame();
    }
    // The texels of a page picture's top-left 272 x 360, rows top-down, as
    // 0xRRGGBB.
    static std::vector<uint32_t> picture(Texture2D* t) {
        std::vector<uint32_t> out;
        gfx::LockedRect locked;
        if (!t || !t->texture || gfx::failed(t->texture->lock_rect(0, &locked, nullptr, gfx::LOCK_READONLY)))
            return out;
        for (int y = 0; y < FdMenuIn::page_height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.bits) +
                                                                size_t(y) * size_t(locked.pitch));
            for (int x = 0; x < FdMenuIn::page_width; ++x) out.push_back(row[x] & 0xFFFFFF);
        }
        t->texture->unlock_rect(0);
        return out;
    }
    // A rectangle of a frame read back, rows top-down.
    static std::vector<uint32_t> cut(const std::vector<uint32_t>& px, int x1, int y1, int w, int h) {
        std::vector<uint32_t> out;
        for (int y = y1; y < y1 + h; ++y)
            for (int x = x1; x < x1 + w; ++x)
                out.push_back(px[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF);
        return out;
    }
    // The distinct (u, v) pairs of a material's triangles.
    static std::set<std::pair<float, float>> uvs(int material) {
        std::set<std::pair<float, float>> out;
        Plane* mesh = book().get_page_actor()->get_mesh();
        int stride = 0;
        const auto* v = static_cast<const uint8_t*>(mesh->get_vertices(&stride));
        for (int i = 0; i < mesh->get_primitive_count(); ++i) {
            if (mesh->get_primitive_materials()[i] != material) continue;
            for (int k = 0; k < 3; ++k) {
                float uv[2];
                std::memcpy(uv, v + size_t(mesh->get_indices()[3 * i + k]) * size_t(stride) + 16, 8);
                out.insert({uv[0], uv[1]});
            }
        }
        return out;
    }

    uint8_t saved_option = 1;
};

TEST_F(PageTurnGlTest, TheCapturesEqualTheBackBufferAndTheRegionIsPutBack) {
    open_book();
    ASSERT_EQ(book().current_page, 1);
    ASSERT_EQ(book().page_count, 5);
    const std::vector<uint32_t> before = frame();
    const int cx = FdMenuIn::spine_x(), by = FdMenuIn::box_y();
    book().set_turn_kind(2);
    book().start_page_turn();
    ASSERT_EQ(book().turn_kind, 2) << "the kit's model turns the sheet";
    ASSERT_NE(book().get_page_actor(), nullptr);

    // The front: the right page as it stood, top-down.
    const std::vector<uint32_t> front = picture(book().front_texture);
    ASSERT_EQ(front.size(), size_t(272 * 360));
    EXPECT_EQ(front, cut(before, cx, by - 5, 272, 360));

    // The back: page 3, the first set menu, with its header on the left page.
    const std::vector<uint32_t> back = picture(book().back_texture);
    ASSERT_EQ(back.size(), size_t(272 * 360));
    const uint32_t paper = writers::food_menu_back_colour(0, "BackIn") & 0xFFFFFF;
    EXPECT_EQ(back[size_t(340) * 272 + 5], paper);
    int header = 0;
    for (int y = 80; y <= 110; ++y)
        for (int x = 25; x < 273; ++x) header += back[size_t(y) * 272 + size_t(x)] != paper;
    EXPECT_GT(header, 20) << "the set menu's header";
    EXPECT_NE(back, cut(before, cx - 273, by - 5, 272, 360)) << "not the page it covers";

    // The book's region is as it was before the turn's drawings.
    const std::vector<uint32_t> after = frame();
    EXPECT_EQ(cut(after, cx - 273, by - 5, 545, 361), cut(before, cx - 273, by - 5, 545, 361));
}

TEST_F(PageTurnGlTest, ThePagesGoOnTheirMaterialsRemappedOnceAndAnewEachTurn) {
    open_book();
    for (int turn = 0; turn < 2; ++turn) {
        book().current_page = 1;
        book().set_turn_kind(2);
        book().start_page_turn();
        ASSERT_NE(book().get_page_actor(), nullptr) << turn;
        Plane* mesh = book().get_page_actor()->get_mesh();
        ASSERT_EQ(mesh->get_vertex_kind(), 4);
        // Forwards: the front (right page) on "Page1", the back on "Page2".
        EXPECT_EQ(mesh->get_material(0)->textures[0], book().front_texture) << turn;
        EXPECT_EQ(mesh->get_material(1)->textures[0], book().back_texture) << turn;
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(mesh->get_material(m)->render_mode, 5);
            const std::set<std::pair<float, float>> expected = {
                {0.0f, 0.0f}, {0.53125f, 0.0f}, {0.0f, 0.3515625f}, {0.53125f, 0.3515625f}};
            EXPECT_EQ(uvs(m), expected) << "each corner remapped once, turn " << turn;
        }
        book().process();
        sys.now += 2000;
        book().process();
        ASSERT_EQ(book().turn_kind, 0);
    }
}

TEST_F(PageTurnGlTest, ATurnEndsAtItsLengthLessOneHundredMilliseconds) {
    open_book();
    book().set_turn_kind(2);
    const uint32_t start = sys.now;
    book().start_page_turn();
    ASSERT_EQ(book().turn_kind, 2);
    EXPECT_EQ(book().turn_start, start);
    EXPECT_FLOAT_EQ(book().get_turn_duration(2), writers::page_turn_ms - 100);
    EXPECT_FLOAT_EQ(book().get_turn_duration(1), writers::page_turn_ms - 100);
    EXPECT_FALSE(book().takes_input()) << "the book refuses input while the sheet turns";
    sys.now = start + uint32_t(writers::page_turn_ms) - 101;
    book().process();
    EXPECT_EQ(book().turn_kind, 2) << "one millisecond before";
    EXPECT_EQ(book().current_page, 1);
    sys.now += 1;
    book().process();
    EXPECT_EQ(book().turn_kind, 0);
    EXPECT_EQ(book().current_page, 3);
    EXPECT_EQ(book().get_page_actor(), nullptr);
    EXPECT_TRUE(book().takes_input());
}

TEST_F(PageTurnGlTest, EachKindLoadsItsModelPlaysItsActionAndMovesThePage) {
    open_book();
    const struct {
        int32_t kind;
        int16_t from, to;
        const char* model;
        int action;
        bool front_on_page1;
    } kinds[] = {{4, 0, 1, "PAGERL", 1, true},
                 {2, 1, 3, "PAGERL", 1, true},
                 {1, 3, 1, "PAGELR", 2, false},
                 {3, 1, 0, "PAGELR", 2, false}};
    for (const auto& k : kinds) {
        book().current_page = k.from;
        book().set_turn_kind(k.kind);
        book().start_page_turn();
        ASSERT_NE(book().get_page_actor(), nullptr) << k.kind;
        EXPECT_EQ(book().get_page_actor()->get_action(), k.action) << k.kind;
        EXPECT_NE(strcasestr(book().get_page_model()->get_model()->get_name(), k.model), nullptr)
            << k.kind << " " << book().get_page_model()->get_model()->get_name();
        Plane* mesh = book().get_page_actor()->get_mesh();
        EXPECT_EQ(mesh->get_material(k.front_on_page1 ? 0 : 1)->textures[0], book().front_texture) << k.kind;
        EXPECT_EQ(mesh->get_material(k.front_on_page1 ? 1 : 0)->textures[0], book().back_texture) << k.kind;
        CameraSetting camera;
        book().get_page_view()->get_camera(&camera);
        EXPECT_FLOAT_EQ(camera.distance, FdMenuIn::page_camera_distance(display_mode.screen_mode));
        EXPECT_FLOAT_EQ(camera.target.z, -215.0f);
        EXPECT_FLOAT_EQ(camera.heading, 1.56998f);
        sys.now += 2000;
        book().process();
        EXPECT_EQ(book().turn_kind, 0) << k.kind;
        EXPECT_EQ(book().current_page, k.to) << k.kind;
    }
}

}  // namespace
