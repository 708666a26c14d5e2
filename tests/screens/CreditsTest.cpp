// The credits on the kit's data, the recording device and a fake clock: the
// records' phases, the layout with and without a label, the falling logo,
// Esc from every record, the pages' texture release and the held item.
#include "screens/frontend/Credits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "interior/InteriorTables.h"
#include "platform/system/Path.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/View2D.h"

namespace {

using test_support::FakeClock;

struct Quad {
    int x1, y1, x2, y2;
    const Texture* texture;
    uint32_t colour;
};

class CreditsTest : public ::testing::Test {
  protected:
    // One loaded game for the suite: the loader opens the credits.
    static void SetUpTestSuite() {
        const char* sample = test_support::sample_data_folder();
        if (!sample) return;
        folder = new test_support::ScratchFolder(test_support::ScratchFolder::entered);
        folder->copy_from(sample);
        plat::forget_path_cache();
        device_manager.deinit();
        device_manager.set_direct3d_factory(test_support::take_pending);
        device_manager.set_mode_dialog(nullptr);
        device_manager.set_display_mode_setter(nullptr);
        test_support::pending_d3d = new gfx::RecordingDirect3D();
        d3d = test_support::pending_d3d;
        ASSERT_EQ(device_manager.init(), 1);
        use_mode(1);
        vga.init(device_manager.get_device());
        target_buf.create(800, 600, 0, 7);
        depth_buf.create(800, 600, 0, 7);
        texture_array.init();
        ASSERT_EQ(view_2d.init(), 1);
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        game.init();
        testing::internal::CaptureStderr();
        game.load_resources();
        testing::internal::GetCapturedStderr();
    }
    static void TearDownTestSuite() {
        if (!folder) return;
        game.free_resources();
        game.deinit();
        game_set.deinit();
        view_2d.deinit();
        texture_array.deinit();
        target_buf.release();
        depth_buf.release();
        vga.deinit();
        use_mode(0);
        device_manager.deinit();
        device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
        test_support::pending_d3d = nullptr;
        delete folder;
        folder = nullptr;
        plat::forget_path_cache();
    }
    static void use_mode(int mode) {
        set_display_mode(mode);
        settings.screen_width = display_mode.width;
        settings.screen_height = display_mode.height;
    }

    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        ASSERT_TRUE(credits_screen.is_active());
        sys.now = FakeClock::now;
        sys.running = 1;
        sys.speed = 4;
        top_menu_bar.show();
        bot_menu_bar.show();
        mouse_cursor.hidden = 0;
        main_menu.hide();
        CameraSetting c;
        c.target = Vector3{3600, 4000, 12};
        c.heading = 0.5f;
        c.pitch = 0.78f;
        c.distance = 900;
        main_view.set_camera(c);
    }
    void TearDown() override {
        if (IsSkipped()) return;
        if (credits_screen.is_shown()) credits_screen.hide();
        use_mode(1);
        mouse.key_char = 0;
    }

    // One frame of the screen as the shell and the city view run it.
    static void frame(uint32_t ms = 20) {
        FakeClock::now += ms;
        sys.now = FakeClock::now;
        sys.frame_ms = ms;
        view_2d.reset_quads();
        credits_screen.process();
        for (uint8_t layer : {1, 2, 4}) credits_screen.draw(layer);
        credits_screen.render_view();
        for (uint8_t layer : {1, 2, 4}) credits_screen.draw_top(layer);
        if (d3d->last_device) d3d->last_device->clear_log();
    }
    // Jumps the clock to the end of the current phase and past it.
    static void next_phase() {
        FakeClock::now = credits_screen.get_phase_start() + uint32_t(credits_screen.get_phase_duration());
        frame(1);
    }
    static void run_to(int record, int phase) {
        for (int guard = 0; guard < 60; ++guard) {
            if (credits_screen.get_record() == record && credits_screen.get_phase() == phase) return;
            if (!credits_screen.is_shown()) break;
            next_phase();
        }
        FAIL() << "never reached record " << record << " phase " << phase;
    }
    static void press_esc() {
        mouse.key_char = 27;
        credits_screen.detect(0);
        mouse.key_char = 0;
    }
    // The layer's quads of this frame so far, in screen pixels.
    static std::vector<Quad> quads() {
        Plane& m = *view_2d.get_mesh();
        const auto* v = static_cast<const Vertex2D*>(m.get_vertices());
        const float hw = float(view_2d.width) / 2, hh = float(view_2d.height) / 2;
        std::vector<Quad> out;
        for (int q = 0; q * 4 < m.get_vertex_count(); ++q) {
            const Vertex2D* c = v + q * 4;
            const Material* mat = m.get_material(m.get_primitive_materials()[q * 2]);
            out.push_back({int(c[0].x + hw + 0.5f), int(c[0].y + hh + 0.5f), int(c[2].x + hw - 0.5f),
                           int(c[2].y + hh - 0.5f), mat->textures[0], c[0].colour});
        }
        return out;
    }
    // The quads of the first 2D pass, then those of the later pass.
    static void draw_passes(std::vector<Quad>* first, std::vector<Quad>* top) {
        view_2d.reset_quads();
        credits_screen.draw(1);
        *first = quads();
        view_2d.reset_quads();
        credits_screen.draw_top(1);
        *top = quads();
        view_2d.reset_quads();
    }
    static const Texture* page_texture(int n) {
        return texture_array.find_texture(("Credits" + std::to_string(n)).c_str());
    }
    static int count_on(const std::vector<Quad>& q, const Texture* t) {
        int n = 0;
        for (const Quad& x : q) n += x.texture == t;
        return n;
    }

    static inline test_support::ScratchFolder* folder = nullptr;
    static inline gfx::RecordingDirect3D* d3d = nullptr;
    FakeClock clock{100000};
};

TEST(CreditsLayout, CentresTheDesignAndShiftsRecordsWithoutALabel) {
    struct Case {
        int w, h;
        bool label;
        int ox, oy, window_x1, window_y1, window_x2, window_y2, name_x, slide;
    };
    const Case cases[] = {
        {800, 600, true, 0, 0, 50, 178, 417, 481, 32, 600},
        {800, 600, false, 0, 0, 214, 178, 581, 481, 196, 600},
        {640, 480, true, -80, -60, -30, 118, 337, 421, -48, 520},
        {640, 480, false, -80, -60, 134, 118, 501, 421, 116, 520},
        {1024, 768, true, 112, 84, 162, 262, 529, 565, 144, 712},
        {1023, 767, true, 111, 83, 161, 261, 528, 564, 143, 711},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.label ? " label" : ""));
        const Credits::Layout l = Credits::layout(c.w, c.h, c.label);
        EXPECT_EQ(l.ox, c.ox);
        EXPECT_EQ(l.oy, c.oy);
        EXPECT_EQ(l.window_x1, c.window_x1);
        EXPECT_EQ(l.window_y1, c.window_y1);
        EXPECT_EQ(l.window_x2, c.window_x2);
        EXPECT_EQ(l.window_y2, c.window_y2);
        EXPECT_EQ(l.name_x, c.name_x);
        EXPECT_EQ(l.name_y, c.oy + 160);
        EXPECT_EQ(l.slide, c.slide);
    }
}

TEST_F(CreditsTest, EachRecordRunsItsFivePhasesForFifteenSeconds) {
    credits_screen.show();
    frame();
    ASSERT_EQ(credits_screen.get_record(), 1);
    ASSERT_EQ(credits_screen.get_phase(), 1);
    for (int record = 1; record <= 6; ++record) {
        SCOPED_TRACE("record " + std::to_string(record));
        const uint32_t record_start = credits_screen.get_record_start();
        int32_t total = 0;
        for (int phase = 1; phase <= 5; ++phase) {
            ASSERT_EQ(credits_screen.get_phase(), phase);
            const uint32_t start = credits_screen.get_phase_start();
            const int32_t length = credits_screen.get_phase_duration();
            const int32_t lengths[] = {3000, 2500, 4000, 2500, 3000};
            EXPECT_EQ(length, lengths[phase - 1]);
            total += length;
            // A phase ends only once more than its time has passed.
            FakeClock::now = start + uint32_t(length) - 1;
            frame(1);
            EXPECT_EQ(credits_screen.get_phase(), phase);
            frame(1);
            ASSERT_NE(credits_screen.get_phase(), phase);
        }
        EXPECT_EQ(total, 15000);
        EXPECT_EQ(credits_screen.get_record(), record + 1);
        EXPECT_GE(credits_screen.get_record_start() - record_start, 15000u);
    }
    // The closing logo is not timed by the phases.
    EXPECT_EQ(credits_screen.get_record(), 7);
    FakeClock::now += 100;
    credits_screen.process();
    EXPECT_EQ(credits_screen.get_phase(), 1);
}

TEST_F(CreditsTest, ARecordWithoutALabelSitsFurtherRightWithoutFadersOrLabel) {
    credits_screen.show();
    frame();
    struct Case {
        int record;
        bool label;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE("record " + std::to_string(c.record));
        run_to(c.record, 3);
        const int x = c.label ? 50 : 214;
        EXPECT_EQ(credits_screen.get_view()->x1, x);
        EXPECT_EQ(credits_screen.get_view()->y1, 178);
        EXPECT_EQ(credits_screen.get_view()->x2, x + 367);
        EXPECT_EQ(credits_screen.get_view()->y2, 481);
        std::vector<Quad> first, top;
        draw_passes(&first, &top);
        const Texture* page = page_texture((c.record - 1) / 2);
        const Texture* logo_page = page_texture(3);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(logo_page, nullptr);
        ASSERT_EQ(first.size(), c.label ? 3u : 2u) << "black, background and the label";
        EXPECT_EQ(first[0].texture, nullptr);
        EXPECT_EQ(first[1].texture, page);
        EXPECT_EQ(first[1].x1, x);
        EXPECT_EQ(first[1].y1, 178);
        EXPECT_EQ(first[1].x2, x + 367);
        EXPECT_EQ(first[1].y2, 481);
        if (c.label) {
            EXPECT_EQ(first[2].texture, logo_page);
            EXPECT_EQ(first[2].x1, 500);
        }
        // Name, faders and the logo.
        EXPECT_EQ(count_on(top, logo_page), c.label ? 3 : 1);
        ASSERT_GE(top.size(), 2u);
        EXPECT_EQ(top[0].texture, page);
        EXPECT_EQ(top[0].x1, x - 18);
        EXPECT_EQ(top[0].y1, 160);
        EXPECT_EQ(top.back().x1, (800 - 400) / 2);
        EXPECT_EQ(top.back().y1, 30);
    }
}

TEST_F(CreditsTest, At640x480TheDesignIsCentredAboveAndLeftOfTheScreen) {
    use_mode(0);
    credits_screen.show();
    frame();
    run_to(1, 3);
    EXPECT_EQ(credits_screen.get_view()->x1, -30);
    EXPECT_EQ(credits_screen.get_view()->y1, 118);
    std::vector<Quad> first, top;
    draw_passes(&first, &top);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].x2, 639);
    EXPECT_EQ(first[0].y2, 479);
    EXPECT_EQ(first[1].x1, -30);
    EXPECT_EQ(first[1].y1, 118);
    EXPECT_EQ(top[0].x1, -48);
    EXPECT_EQ(top[0].y1, 100);
    // The fader bars and the logo.
    EXPECT_EQ(top[1].x1, 370);
    EXPECT_EQ(top[1].y1, -160);
    EXPECT_EQ(top[2].y1, 460);
    EXPECT_EQ(top[3].x1, (640 - 400) / 2);
    EXPECT_EQ(top[3].y1, -30);
}

TEST_F(CreditsTest, TheLogoFallsOffA600LineScreenAbout960MsIntoTheClosingRecord) {
    credits_screen.show();
    frame();
    run_to(7, 1);
    const uint32_t start = credits_screen.get_record_start();
    std::vector<Quad> first, top;
    FakeClock::now = start + 500;
    draw_passes(&first, &top);
    EXPECT_EQ(first.size(), 1u) << "only black";
    ASSERT_EQ(top.size(), 1u) << "only the logo";
    EXPECT_EQ(top[0].y1, int(Credits::logo_y(0, 500)));
    EXPECT_EQ(top[0].y1, 117);
    FakeClock::now = start + 960;
    credits_screen.draw_top(1);
    EXPECT_TRUE(credits_screen.is_shown()) << "y = " << Credits::logo_y(0, 960);
    FakeClock::now = start + 961;
    credits_screen.draw_top(1);
    view_2d.reset_quads();
    EXPECT_FALSE(credits_screen.is_shown()) << "y = " << Credits::logo_y(0, 961);
    EXPECT_TRUE(main_menu.is_shown());
    EXPECT_EQ(credits_screen.get_record(), 8);
    // Nothing is rendered in the character window during the closing logo.
}

// Esc at any point puts back the camera, the bars, the cursor, the speed and
// the two animations.
TEST_F(CreditsTest, EscInEveryRecordAndTheClosingLogoRestoresEverything) {
    CameraSetting before;
    main_view.get_camera(&before);
    const int animations = game.get_animation_count();
    for (int record = 1; record <= 7; ++record) {
        SCOPED_TRACE("record " + std::to_string(record));
        SetUp();
        main_view.get_camera(&before);
        credits_screen.show();
        frame();
        run_to(record, record == 7 ? 1 : 3);
        CameraSetting under;
        main_view.get_camera(&under);
        EXPECT_FLOAT_EQ(under.target.z, -1000.0f);
        EXPECT_FLOAT_EQ(under.pitch, 1.5707964f);
        EXPECT_FLOAT_EQ(under.distance, 10.0f);
        EXPECT_EQ(sys.speed, 0);
        EXPECT_FALSE(top_menu_bar.is_shown());
        EXPECT_FALSE(bot_menu_bar.is_shown());
        EXPECT_EQ(mouse_cursor.hidden, 1);
        EXPECT_EQ(game.get_animation_count(), animations + 2);
        EXPECT_FALSE(main_menu.is_shown());

        press_esc();
        EXPECT_FALSE(credits_screen.is_shown());
        EXPECT_TRUE(main_menu.is_shown());
        CameraSetting after;
        main_view.get_camera(&after);
        EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
        EXPECT_EQ(sys.speed, 4);
        EXPECT_TRUE(top_menu_bar.is_shown());
        EXPECT_TRUE(bot_menu_bar.is_shown());
        EXPECT_EQ(mouse_cursor.hidden, 0);
        EXPECT_EQ(game.get_animation_count(), animations);
        EXPECT_EQ(credits_screen.get_scene()->get_actor_count(), 0);
        EXPECT_EQ(credits_screen.get_character(), nullptr);
    }
}

TEST_F(CreditsTest, OtherKeysAndClicksDoNothingButAreTakenOnlyAsClicks) {
    credits_screen.show();
    frame();
    mouse.key_char = 'a';
    EXPECT_EQ(credits_screen.detect(0), 0);
    EXPECT_TRUE(credits_screen.is_shown());
}

TEST_F(CreditsTest, ASecondShowStartsAgainAtRecordOne) {
    credits_screen.show();
    frame();
    run_to(3, 2);
    press_esc();
    ASSERT_FALSE(credits_screen.is_shown());
    frame();
    credits_screen.show();
    EXPECT_EQ(credits_screen.get_record(), 0);
    frame();
    EXPECT_EQ(credits_screen.get_record(), 1);
    EXPECT_EQ(credits_screen.get_phase(), 1);
    EXPECT_EQ(credits_screen.get_record_start(), FakeClock::now);
}

TEST_F(CreditsTest, APageUnusedForTenSecondsLosesItsTextureAndGetsItBack) {
    credits_screen.show();
    frame();
    run_to(2, 3);
    ASSERT_NE(credits_screen.get_page(0).texture, nullptr);
    ASSERT_NE(credits_screen.get_page(3).texture, nullptr);
    EXPECT_EQ(credits_screen.get_page(1).texture, nullptr) << "not drawn yet";
    // Page 0 is given back 10 s after record 3 stops drawing it, while the
    // credits go on.
    run_to(3, 1);
    const uint32_t last_use = credits_screen.get_page(0).last_use;
    EXPECT_LT(last_use, sys.now) << "record 3 draws page 1";
    FakeClock::now = last_use + 10000 - 1;
    frame(1);
    EXPECT_NE(credits_screen.get_page(0).texture, nullptr) << "10000 ms exactly";
    frame(1);
    EXPECT_EQ(credits_screen.get_page(0).texture, nullptr);
    EXPECT_NE(credits_screen.get_page(1).texture, nullptr);

    // Also while hidden; a show draws it again and loads it again.
    press_esc();
    FakeClock::now += 10001;
    sys.now = FakeClock::now;
    credits_screen.process();
    for (int n = 0; n < 4; ++n) EXPECT_EQ(credits_screen.get_page(n).texture, nullptr) << n;
    credits_screen.show();
    frame();
    EXPECT_NE(credits_screen.get_page(0).texture, nullptr);
    EXPECT_EQ(credits_screen.get_page(0).last_use, sys.now);
}

// The record of the designated holder: the item on the left hand's bone and
// its smoke at the item's anchor.
class CreditsHeldItemTest : public CreditsTest {
  protected:
    // Opens the credits again until the wand, the kit's item with a
    // particle script, is the held item.
    void pick_wand() {
        for (uint32_t seed = 1; seed < 64; ++seed) {
            const int16_t n = credits_screen.get_item();
            if (n > 0 && std::strcmp(item_res.get_item(n)->code, "WAND01") == 0) return;
            credits_screen.close();
            misc.set_seed(seed);
            credits_screen.open(0, 0, 799, 599, 0, 1, 0);
        }
        FAIL() << "the wand is never picked";
    }
};

TEST_F(CreditsHeldItemTest, TheHolderCarriesTheItemOnBoneTwoWithItsParticles) {
    pick_wand();
    credits_screen.show();
    frame();
    run_to(4, 3);
    EXPECT_NE(credits_screen.get_character(), nullptr);
    EXPECT_EQ(credits_screen.get_held_item(), nullptr) << "only the holder's record";
    EXPECT_EQ(credits_screen.get_scene()->get_actor_count(), 1);
    run_to(5, 3);
    Actor* character = credits_screen.get_character();
    Actor* held = credits_screen.get_held_item();
    Actor* smoke = credits_screen.get_particles();
    ASSERT_NE(character, nullptr);
    ASSERT_NE(held, nullptr);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(character->get_owner_kind(), 11);
    EXPECT_EQ(held->get_owner_kind(), 5);
    EXPECT_EQ(smoke->get_owner_kind(), 1);
    EXPECT_EQ(smoke->get_attachment_kind(), 2);
    EXPECT_EQ(credits_screen.get_scene()->get_actor_count(), 3);
    // Bone id 2 is the kit skeleton's "bip01 L Hand", frame 3 of the mesh.
    ASSERT_NE(held->get_node(), nullptr);
    EXPECT_EQ(held->get_node()->get_parent(), character->get_mesh()->get_frame(3));

    for (int n = 0; n < 25; ++n) frame();
    ParticleEmitter* emitter = smoke->get_emitter();
    ASSERT_NE(emitter, nullptr);
    const Matrix w = held->get_world_matrix();
    const float* a = item_res.get_item(credits_screen.get_item())->particle_anchor;
    EXPECT_NEAR(emitter->get_position().z, w._43 + a[2] * w._33 + a[0] * w._13 + a[1] * w._23, 1e-3);
    EXPECT_GT(emitter->get_particle_count(), 0);

    // The next record takes all three away.
    run_to(6, 1);
    EXPECT_EQ(credits_screen.get_held_item(), nullptr);
    EXPECT_EQ(credits_screen.get_particles(), nullptr);
    EXPECT_EQ(credits_screen.get_scene()->get_actor_count(), 1);
}

TEST_F(CreditsHeldItemTest, AParticleScriptNameOutsideItsFolderGivesNoParticles) {
    pick_wand();
    ItemInfo* wand = item_res.get_item(credits_screen.get_item());
    char kept[sizeof wand->particle_script];
    std::memcpy(kept, wand->particle_script, sizeof kept);
    for (const char* name : {"..\\SMOKE", "C:SMOKE", "PSCRIPT\\SMOKE", "/SMOKE", "..", ""}) {
        SCOPED_TRACE(name);
        std::strcpy(wand->particle_script, name);
        credits_screen.show();
        frame();
        run_to(5, 3);
        EXPECT_NE(credits_screen.get_held_item(), nullptr);
        EXPECT_EQ(credits_screen.get_particles(), nullptr);
        press_esc();
    }
    std::memcpy(wand->particle_script, kept, sizeof kept);
}

TEST_F(CreditsTest, TheCharacterWindowClearsOnlyDepthAndOnlyWhileTheCharacterShows) {
    credits_screen.show();
    frame();
    struct Case {
        int record, phase;
        bool renders;
    };
    const Case cases[] = {{1, 1, false}, {1, 2, true}, {1, 3, true}, {1, 4, true},
                          {1, 5, false}, {2, 3, true}, {7, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.record) + "." + std::to_string(c.phase));
        run_to(c.record, c.phase);
        gfx::RecordingDevice* dev = d3d->last_device;
        dev->clear_log();
        credits_screen.render_view();
        int clears = 0;
        for (const std::string& line : dev->log)
            if (line.rfind("clear", 0) == 0) {
                ++clears;
                EXPECT_EQ(line.rfind("clear 0 " + std::to_string(gfx::CLEAR_ZBUFFER) + " ", 0), 0u) << line;
            }
        EXPECT_EQ(clears, c.renders ? 1 : 0);
    }
}

}  // namespace
