// The decoration tools: the preview snapped by truncation, placed by a
// double click with its pose; Ctrl and Shift clicks taking up (and Shift
// deleting) a clicked decoration; the hover highlight and its double click;
// the marks of the selection mode; and the street light tools without a
// light type.
#include <cmath>

#include "EditorToolFixture.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/scenery/StreetLightArray.h"
#include "engine/model/Actor.h"
#include "platform/system/Path.h"
#include "support/ScratchFolder.h"
#include "view/ViewFixture.h"
#include "view/editor/EditorTools.h"

namespace {

using namespace editor_test;

constexpr int decor_preview_kind = 29;

class DecorToolsTest : public EditorToolFixture {
  protected:
    void SetUp() override {
        EditorToolFixture::SetUp();
        // Empty model files make the look-ups find their infos; the models
        // are flat squares of 100 units given in code.
        folder.write("MODEL/EXTERIOR/DECOR/BENCH.SMO", {});
        folder.write("MODEL/EXTERIOR/DECOR/LAMP.SMO", {});
        plat::forget_path_cache();
        bench = model("BENCH", 0xFF00FF00u);
        lamp = model("LAMP", 0xFF0000FFu);
        ASSERT_NE(bench, nullptr);
        ASSERT_NE(lamp, nullptr);
    }
    void TearDown() override {
        view.set_mode(0);
        for (int n = CityView::actor_list.size(); n >= 1; --n) view.clear_actor_link(n);
        CityView::actor_list.deinit();
        decor_array.deinit();
        decor_info_array.deinit();
        plat::forget_path_cache();
        EditorToolFixture::TearDown();
    }
    static DecorInfo* model(const char* name, uint32_t argb) {
        DecorInfo* info = decor_info_array.look_up(name, "");
        if (!info) return nullptr;
        info->model = viewtest::ground_square(50, argb);
        decor_info_array.add_ref(info);  // the test's own, so that the infos outlive the cases
        return info;
    }
    // The tool's chosen model, with the reference the editor's command takes.
    void choose(DecorInfo* info) {
        view.decor_preview_info = info;
        decor_info_array.add_ref(info);
    }
    // A decoration standing 10 above the ground at the middle of a cell,
    // its actor seen in the last frame.
    Decor* add_decor(DecorInfo* info, int cx, int cy) {
        Decor* d = decor_array.get(decor_array.add_decor(view.city_id, 0, info));
        d->position[0] = (float(cx) + 0.5f) * cell, d->position[1] = (float(cy) + 0.5f) * cell;
        d->position[2] = 10;
        show(d);
        return d;
    }
    void show(Decor* d) {
        view.setup_decor_actor(d);
        if (Actor* a = CityView::actor_list.get(d->actor_id)) a->update_visibility(&camera, 1);
    }
    Actor* preview() const { return editor_tool::preview_actor(view.decor_preview, decor_preview_kind); }
    Actor* actor_of(const Decor* d) const { return CityView::actor_list.get(d->actor_id); }
    static uint32_t first_colour(const Actor* a) {
        int stride = 0;
        const auto* bytes = static_cast<const uint8_t*>(a->get_mesh()->get_vertices(&stride));
        uint32_t c = 0;
        std::memcpy(&c, bytes + 24, sizeof c);
        return c;
    }
    void click_with(uint16_t modifiers, int cx, int cy) {
        mouse.event_modifiers = modifiers;
        test_support::FakeClock::now += 1000;
        press(cx, cy);
        release(cx, cy);
        mouse.event_modifiers = 0;
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    DecorInfo* bench = nullptr;
    DecorInfo* lamp = nullptr;
};

TEST_F(DecorToolsTest, ThePreviewSnapsByTruncationTowardZero) {
    choose(bench);
    view.set_mode(13);
    struct Case {
        float step, x, y, want_x, want_y;
    } cases[] = {
        {100, 250, -250, 200, -200},
        {100, 250, 250, 200, 200},
        {100, -330, 1260, -300, 1200},
        {256, 700, 900, 512, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " step " << c.step);
        view.edit_decor_step = c.step;
        move_world(c.x, c.y);
        run();
        ASSERT_NE(preview(), nullptr);
        EXPECT_FLOAT_EQ(preview()->get_position().x, c.want_x);
        EXPECT_FLOAT_EQ(preview()->get_position().y, c.want_y);
    }
    view.edit_decor_step = 0;
    move_world(1000, 1000);
    run();
    EXPECT_NEAR(preview()->get_position().x, 1000, 20) << "no step: the ground point itself";
    EXPECT_NE(std::fmod(preview()->get_position().x, 100.0f), 0.0f);
}

TEST_F(DecorToolsTest, ADoubleClickPlacesTheModelAtThePreviewsPose) {
    view.set_mode(13);
    double_click(3, 3);
    EXPECT_EQ(city->get_decor_count(), 0) << "no model chosen: nothing";
    EXPECT_EQ(view.decor_preview, 0);

    choose(bench);
    view.edit_decor_z = 40;
    view.edit_decor_angle = 1.25f;
    view.edit_decor_step = 256;
    double_click(3, 5);
    ASSERT_EQ(city->get_decor_count(), 1);
    const Decor* d = city->get_decor(1);
    EXPECT_EQ(d->info, bench);
    EXPECT_FLOAT_EQ(d->position[0], 3 * cell);
    EXPECT_FLOAT_EQ(d->position[1], 5 * cell);
    EXPECT_FLOAT_EQ(d->position[2], 40);
    EXPECT_FLOAT_EQ(d->angle, 1.25f);
    EXPECT_FLOAT_EQ(d->scale, 1.0f);
    EXPECT_NE(actor_of(d), nullptr) << "its actor made at once";
    EXPECT_EQ(bench->ref_count, 3) << "the test's, the tool's and the decoration's";

    // Leaving the mode drops the preview and the tool's reference.
    const int32_t shown = view.decor_preview;
    view.set_mode(10);
    EXPECT_EQ(CityView::actor_list.get(shown), nullptr);
    EXPECT_EQ(view.decor_preview_info, nullptr);
    EXPECT_EQ(bench->ref_count, 2);
    view.set_mode(13);
    double_click(4, 4);
    EXPECT_EQ(city->get_decor_count(), 1) << "no model until the editor chooses one again";
}

TEST_F(DecorToolsTest, CtrlAndShiftClicksTakeUpAndDeleteTheClickedDecoration) {
    struct Case {
        const char* what;
        uint16_t modifiers;
        bool other_model;
        bool deleted;
        bool swapped;
    } cases[] = {
        {"Ctrl on the chosen model", Mouse::mod_left_ctrl, false, false, false},
        {"Shift on the chosen model", Mouse::mod_left_shift, false, true, false},
        {"Ctrl on another model", Mouse::mod_right_ctrl, true, false, true},
        {"Shift on another model", Mouse::mod_right_shift, true, true, true},
        {"both held", Mouse::mod_left_ctrl | Mouse::mod_left_shift, true, false, false},
        {"none held", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(bench);
        view.set_mode(13);
        view.edit_decor_angle = 0.5f;
        move_to(8, 8);
        run();
        Actor* before = preview();
        ASSERT_NE(before, nullptr);
        const Vector3 at = before->get_position();
        Decor* target = add_decor(c.other_model ? lamp : bench, 2, 2);
        const int32_t id = target->id;

        click_with(c.modifiers, 2, 2);
        EXPECT_EQ(decor_array.is_deleted(id), c.deleted);
        EXPECT_EQ(view.decor_preview_info, c.swapped ? lamp : bench);
        Actor* after = preview();
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->get_owner(), view.decor_preview_info);
        if (c.swapped) {
            // The new preview stood where the old one was, turned as it; the
            // release frame then moves it under the mouse.
            EXPECT_FLOAT_EQ(after->get_rotation_z(), 0.5f);
            EXPECT_FLOAT_EQ(after->get_position().z, at.z);
        }
        if (!c.deleted) decor_array.remove_decor(id);
        view.set_mode(10);
        EXPECT_EQ(bench->ref_count + lamp->ref_count, 2) << "every reference but the test's given back";
    }
}

TEST_F(DecorToolsTest, TheHoveredDecorationShowsRedUntilTheMouseLeavesAndADoubleClickDeletesIt) {
    Decor* a = add_decor(bench, 2, 2);
    Decor* b = add_decor(bench, 6, 2);
    const uint32_t plain = first_colour(actor_of(a));
    view.set_mode(14);
    move_to(2, 2);
    run();
    EXPECT_EQ(view.edit_decor_selected, a);
    EXPECT_EQ(first_colour(actor_of(a)), 0x88FF0000u);
    EXPECT_NE(plain, 0x88FF0000u);

    move_to(6, 2);
    run();
    EXPECT_EQ(view.edit_decor_selected, b);
    EXPECT_EQ(a->actor_id, 0) << "dropped, to come back unhighlighted";
    show(a);
    EXPECT_EQ(first_colour(actor_of(a)), plain);

    move_to(9, 9);
    run();
    EXPECT_EQ(view.edit_decor_selected, nullptr) << "nothing under the mouse";
    show(b);
    move_to(6, 2);
    run();
    event(InputEventType::LeftPress, 0, 1);
    run();
    EXPECT_EQ(city->get_decor_count(), 2) << "a single click deletes nothing";
    event(InputEventType::LeftPress, 0, 2);
    run();
    EXPECT_EQ(city->get_decor_count(), 1);
    EXPECT_EQ(city->get_decor(1), a);
    EXPECT_EQ(view.edit_decor_selected, nullptr);
}

TEST_F(DecorToolsTest, ClicksMarkOneDecorationAndCtrlAddsOrRemoves) {
    Decor* d[3] = {add_decor(bench, 1, 1), add_decor(bench, 4, 1), add_decor(lamp, 7, 1)};
    view.set_mode(15);
    auto marks = [&] {
        return std::to_string(d[0]->selected) + std::to_string(d[1]->selected) +
               std::to_string(d[2]->selected);
    };
    auto click = [&](int n, uint16_t modifiers) {
        for (Decor* x : d) show(x);
        mouse.event_modifiers = modifiers;
        press(1 + 3 * n, 1);
        mouse.event_modifiers = 0;
    };
    click(0, 0);
    EXPECT_EQ(marks(), "100");
    click(1, 0);
    EXPECT_EQ(marks(), "010") << "without Ctrl the clicked one is the only one";
    click(2, Mouse::mod_left_ctrl);
    EXPECT_EQ(marks(), "011");
    click(1, Mouse::mod_right_ctrl);
    EXPECT_EQ(marks(), "001") << "Ctrl takes a marked one out";
    click(2, 0);
    EXPECT_EQ(marks(), "000") << "the only marked one clicked again: none";
    click(0, 0);
    EXPECT_EQ(d[0]->actor_id, 0) << "its actor is made again, highlighted";
    show(d[0]);
    EXPECT_EQ(first_colour(actor_of(d[0])), 0x88FF0000u);
    view.set_mode(10);
    EXPECT_EQ(marks(), "000") << "leaving the mode takes every mark off";
}

TEST_F(DecorToolsTest, StreetLightToolsWithoutALightTypeDoNothing) {
    view.set_mode(24);
    double_click(3, 3);
    EXPECT_EQ(view.edit_light_actor, 0);
    EXPECT_EQ(city->get_street_light_count(), 0);
    view.set_mode(25);
    double_click(3, 3);
    EXPECT_EQ(city->get_street_light_count(), 0);
}

}  // namespace
