// The walker emitter tools: emitters only on straight road pieces (the
// hover box green there, red elsewhere), added at the cell's corner;
// Shift + right click removing every emitter of the cell; marks only for
// emitters standing at the clicked corner, Ctrl flipping them.
#include "EditorToolFixture.h"
#include "city/roads/Road.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace {

using namespace editor_test;

constexpr uint32_t allowed_box = 0x6600FF00u, refused_box = 0x66FF0000u;

class EmitterToolsTest : public EditorToolFixture {
  protected:
    void SetUp() override {
        EditorToolFixture::SetUp();
        for (int n = 1; n <= road_res.get_car_piece_count(); ++n) {
            const RoadPiece* p = road_res.get_car_piece_at(n);
            if (!straight && p->is_straight()) straight = p->get_code();
            if (!bend && p->is_bend()) bend = p->get_code();
            if (!cross && p->is_cross()) cross = p->get_code();
        }
        ASSERT_NE(straight, 0);
        ASSERT_NE(bend, 0);
    }
    void TearDown() override {
        for (int n = walker_emitter_array.size(); n >= 1; --n)
            if (!walker_emitter_array.is_deleted(n)) walker_emitter_array.delete_emitter(int16_t(n));
        EditorToolFixture::TearDown();
    }
    WalkerEmitter* emitter(int n) const { return city->get_walker_emitter(n); }
    int32_t straight = 0, bend = 0, cross = 0;
};

TEST_F(EmitterToolsTest, EmittersGoOnlyOnStraightRoadPiecesAtTheCellsCorner) {
    occupier_array.add_road(view.city_id, 3, 3, straight);
    occupier_array.add_road(view.city_id, 6, 3, bend);
    if (cross) occupier_array.add_road(view.city_id, 9, 3, cross);
    occupier_array.add_empty_space(view.city_id, 12, 3, 1, 1, 0, 0);
    view.set_mode(39);
    struct Case {
        const char* what;
        int x, y;
        bool added;
    } cases[] = {
        {"a straight piece", 3, 3, true}, {"a bend", 6, 3, false},       {"a crossing", 9, 3, false},
        {"an empty plot", 12, 3, false},  {"bare ground", 1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        move_to(c.x, c.y);
        run();
        EXPECT_EQ(overlay_colour(), c.added ? allowed_box : refused_box);
        const int before = city->get_walker_emitter_count();
        double_click(c.x, c.y);
        ASSERT_EQ(city->get_walker_emitter_count(), before + (c.added ? 1 : 0));
        if (c.added) {
            const WalkerEmitter* e = emitter(city->get_walker_emitter_count());
            EXPECT_FLOAT_EQ(e->x, float(c.x) * cell);
            EXPECT_FLOAT_EQ(e->y, float(c.y) * cell);
            EXPECT_EQ(e->kind, WalkerEmitter::kind_residential);
        }
    }
}

TEST_F(EmitterToolsTest, ShiftAndARightClickRemoveEveryEmitterOfTheCellAndAPlainOneNothing) {
    walker_emitter_array.add_emitter(view.city_id, 3 * cell, 3 * cell);
    walker_emitter_array.add_emitter(view.city_id, 3 * cell + 100, 3 * cell + 200);
    walker_emitter_array.add_emitter(view.city_id, 4 * cell, 3 * cell);
    view.set_mode(39);
    move_to(3, 3);
    event(InputEventType::RightPress, 1, 1);
    run();
    EXPECT_EQ(city->get_walker_emitter_count(), 3) << "no Shift";
    mouse.event_modifiers = Mouse::mod_right_shift;
    event(InputEventType::RightPress, 1, 1);
    run();
    mouse.event_modifiers = 0;
    ASSERT_EQ(city->get_walker_emitter_count(), 1);
    EXPECT_FLOAT_EQ(emitter(1)->x, 4 * cell);
}

TEST_F(EmitterToolsTest, MarksGoToTheEmittersAtTheClickedCornerOnly) {
    walker_emitter_array.add_emitter(view.city_id, 3 * cell, 3 * cell);
    walker_emitter_array.add_emitter(view.city_id, 3 * cell, 3 * cell);
    walker_emitter_array.add_emitter(view.city_id, 6 * cell + 40, 3 * cell);  // off its corner
    walker_emitter_array.add_emitter(view.city_id, 9 * cell, 3 * cell);
    auto marks = [&] {
        std::string s;
        for (int n = 1; n <= city->get_walker_emitter_count(); ++n) s += std::to_string(emitter(n)->selected);
        return s;
    };
    auto click = [&](int x, int y, uint16_t modifiers) {
        test_support::FakeClock::now += 1000;
        mouse.event_modifiers = modifiers;
        press(x, y);
        test_support::FakeClock::now += 50;
        release(x, y);
        mouse.event_modifiers = 0;
    };
    view.set_mode(40);
    click(9, 3, 0);
    EXPECT_EQ(marks(), "0001");
    click(3, 3, 0);
    EXPECT_EQ(marks(), "1100") << "exactly the emitters of the corner";
    click(9, 3, Mouse::mod_left_ctrl);
    EXPECT_EQ(marks(), "1101");
    click(3, 3, Mouse::mod_left_ctrl);
    EXPECT_EQ(marks(), "0001") << "Ctrl flips";
    click(6, 3, 0);
    EXPECT_EQ(marks(), "0000") << "an emitter off its corner is never marked";
    view.set_mode(39);
    click(9, 3, Mouse::mod_left_ctrl);
    view.set_mode(40);
    click(9, 3, Mouse::mod_left_ctrl);
    view.set_mode(10);
    EXPECT_EQ(marks(), "0001") << "leaving the mode keeps the marks";
}

}  // namespace
