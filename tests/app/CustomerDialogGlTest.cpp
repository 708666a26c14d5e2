// The kit's recipe teller (SCRIPT\RPG\TELL_RECIPE_1.TXT) as a special
// customer inside the player's restaurant in the running game, on the real
// GL device, answered with the player's clicks through the window pump: its
// greeting shows in the dialogue box, a click goes on to its question with
// both answers, and a click on "Yes" chooses it, after which the script flies
// the city view's camera to the customer. PNG copies of the greeting, the
// question and the flown-to customer go to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HeldShot.h"
#include "KitGameGl.h"
#include "PushedInput.h"
#include "firm/Firm.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "support/ShotCopy.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/streets/VisitorArray.h"

namespace {

using pushed_input::push;
using pushed_input::steer_mouse_to;

using kit_game::KitGame;

// The typed-out line of the box, once it is fully shown.
const DialogLine* shown_line(const char* text) {
    const DialogLine* d = dialog_system.get_dialog(1);
    if (!d || d->text != text || !d->done) return nullptr;
    for (const auto& a : d->answers)
        if (!a->done) return nullptr;
    return d;
}

// The special customer: a visitor of the recipe teller's request with its
// script, standing inside the restaurant's door; its unit number, 0 none.
int16_t let_in_the_recipe_teller(Firm& firm) {
    Floor* ground = firm.get_floor(1);
    const Item* door = item_array.get(firm.get_door());
    int16_t x = 0, y = 0;
    if (!ground || !door ||
        !ground->get_best_passable_floor_location(door->x1 - 4, door->y1 + 1, x, y, -1, 10, 0))
        return 0;
    Visitor* v = visitor_array.get(visitor_array.add_visitor());
    v->city = firm.city_id;
    v->expectation1 = 50;
    v->special_id = 1;
    v->set_name("Mia");
    v->set_script("TELL_RECIPE_1.TXT");
    v->customer_unit = ground->add_unit(Unit::type_customer, x, y, {}, v->id, 0);
    return v->customer_unit;
}

class CustomerDialogGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

TEST_F(CustomerDialogGl, TheRecipeTellerAsksAndAClickedAnswerGoesOn) {
    enum class Stage { set_up, greeting, pressed, question, steering, answered, flown } stage = Stage::set_up;
    std::vector<uint32_t> greeting, question, flown;
    std::string question_text, speaker;
    std::vector<std::string> answers;
    int16_t guest = 0;
    int answer_x = 0, answer_y = 0, frames_in_stage = 0, typed_at = 0, chosen = 0;
    bool camera_flew = false;
    std::string why;
    const auto stop = [&why](const char* reason) {
        why = reason;
        return false;
    };
    const auto next = [&](Stage s) {
        stage = s;
        frames_in_stage = 0;
        return true;
    };

    KitGame game;
    const bool ran = game.run(
        [&] {
            ++frames_in_stage;
            switch (stage) {
                case Stage::set_up: {
                    Firm* firm = held_shot::players_restaurant_with_counter();
                    if (!firm) return stop("no restaurant of the player's");
                    // Open all day, so that the guest stays for a meal.
                    firm->set_times(0, 1439, 1438);
                    firm->set_open_state(1);
                    guest = let_in_the_recipe_teller(*firm);
                    if (!guest) return stop("no guest");
                    city_view.enter_firm_floor(int16_t(firm->id), 1);
                    if (!kit_game::mouse_to_the_middle()) return stop("SDL refused the mouse");
                    return next(Stage::greeting);
                }
                case Stage::greeting:
                    if (!shown_line("Good evening.")) {
                        typed_at = frames_in_stage;
                        return frames_in_stage < 600 || stop("no greeting");
                    }
                    // The frame that finished the typing drew the line
                    // without its last characters; the next one shows it whole.
                    if (frames_in_stage < typed_at + 2) return true;
                    greeting = KitGame::back_buffer();
                    speaker = dialog_system.get_dialog(1)->speaker;
                    push(sdl_events::button(SDL_BUTTON_LEFT, true));
                    return next(Stage::pressed);
                case Stage::pressed:
                    push(sdl_events::button(SDL_BUTTON_LEFT, false));
                    return next(Stage::question);
                case Stage::question: {
                    const DialogLine* d = shown_line("Shall we start?");
                    if (!d) return frames_in_stage < 600 || stop("no question after the click");
                    question = KitGame::back_buffer();
                    question_text = d->text;
                    for (const auto& a : d->answers) answers.push_back(a->text);
                    if (d->answers.empty()) return stop("no answers");
                    const DialogLine& yes = *d->answers[0];
                    answer_x = dialog_system.get_x() + yes.x + 10;
                    answer_y = dialog_system.get_y() + yes.y + yes.height / 2;
                    return next(Stage::steering);
                }
                case Stage::steering:
                    // A flight after the click is the script's own.
                    if (city_view.is_camera_moving())
                        return frames_in_stage < 300 || stop("the camera kept moving");
                    if (std::abs(mouse.x - answer_x) > 4 || std::abs(mouse.y - answer_y) > 1)
                        return frames_in_stage < 300 ? steer_mouse_to(answer_x, answer_y)
                                                     : stop("the cursor did not reach the answer");
                    push(sdl_events::button(SDL_BUTTON_LEFT, true));
                    return next(Stage::answered);
                case Stage::answered:
                    if (frames_in_stage == 2) push(sdl_events::button(SDL_BUTTON_LEFT, false));
                    if (const DialogLine* d = dialog_system.get_dialog(1)) chosen = d->chosen;
                    camera_flew = camera_flew || city_view.is_camera_moving();
                    if (!camera_flew) return frames_in_stage < 300 || stop("the script did not go on");
                    return next(Stage::flown);
                case Stage::flown:
                    if (city_view.is_camera_moving())
                        return frames_in_stage < 600 || stop("an endless flight");
                    flown = KitGame::back_buffer();
                    return false;
            }
            return false;
        },
        3000);
    ASSERT_TRUE(ran && why.empty()) << why << "; stopped at stage " << int(stage);
    const int w = display_mode.width, h = display_mode.height;
    test_support::save_shot_copy("customer-greeting", greeting, w, h);
    test_support::save_shot_copy("customer-question", question, w, h);
    test_support::save_shot_copy("customer-answered", flown, w, h);

    EXPECT_EQ(speaker, "Mia");
    EXPECT_EQ(question_text, "Shall we start?");
    EXPECT_EQ(answers, (std::vector<std::string>{"Yes", "Not yet"}));
    EXPECT_EQ(chosen, 1) << "the click chose \"Yes\"";
    EXPECT_TRUE(camera_flew) << "the script went on to its camera flight";
}

}  // namespace
