// Lesson 6 on the kit's game: its start gives the restaurant's chef Mario
// Corleone a hundred capers, and the window's Complete on its last step
// takes every carried thing from him again.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "game/Tutorial.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "platform/input/Input.h"
#include "screens/ingame/TutorIn.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace {

void no_voice(const char*, const char*) {}

class TutorLessonSixKitTest : public screens_gl::KitGameGlTest {
  protected:
    void TearDown() override {
        if (IsSkipped()) return;
        tutorial_panel.hide();
        tutorial.stop();
        TutorIn::set_voice_player(nullptr);
        mouse.deinit();
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        KitGameGlTest::TearDown();
    }
    // Enter as the frame's one event, offered to the window.
    static void press_enter() {
        for (bool down : {true, false}) {
            plat::handle_input_event(sdl_events::key(SDL_SCANCODE_RETURN, down));
            mouse.poll();
            mouse.next_event();
            tutorial_panel.detect(0);
            tutorial_panel.process();
        }
    }
};

TEST_F(TutorLessonSixKitTest, CompleteEmptiesMarioCorleonesInventory) {
    const int record =
        staff_res.find_by_names(unit_name_res.find_name("Mario"), unit_name_res.find_name("Corleone"));
    ASSERT_GT(record, 0) << "the kit's Mario Corleone";
    if (city_array.size() < 1) city_array.add_city();
    const int group = group_array.add_group(Group::type_player, "You");
    const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(group), 1, 0, 0, "", 0, 0, 0);
    Firm* f = occupier_array.get(id)->as_firm();
    ASSERT_NE(f, nullptr);
    city_view.firm_under_selection = f;
    const int16_t mario = unit_array.add_unit(Unit::type_chef);
    unit_array.get(mario)->staff_record = int16_t(record);
    f->add_staff_id(mario);
    const int16_t other = unit_array.add_unit(Unit::type_chef);
    f->add_staff_id(other);
    ASSERT_NE(unit_array.get(other)->add_inventory_item(1, 1, 5.0f, 80, 1.0f), 0);

    TutorIn::set_voice_player(no_voice);
    mouse.init();
    mouse.set_position(0, 0, 50);
    tutorial.start(6);
    tutorial_panel.show();
    ASSERT_EQ(tutorial.get_lesson(), 6);
    EXPECT_EQ(unit_array.get(mario)->get_inventory_count(), 1) << "the capers of the lesson's start";
    while (!tutorial.is_finished()) tutorial.next_step();
    for (uint8_t layer : {1, 2, 4}) tutorial_panel.draw(layer);
    press_enter();
    EXPECT_EQ(tutorial.get_lesson(), 0) << "Complete ended the lesson";
    EXPECT_EQ(unit_array.get(mario)->get_inventory_count(), 0);
    EXPECT_EQ(unit_array.get(other)->get_inventory_count(), 1) << "another chef keeps his";
}

}  // namespace
