// The kit's special customer who tells a recipe: its script greets in the
// dialogue box with the speaker talking, and once the player goes on asks
// its question with both answers, the speaker set back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "script/DialogSystem.h"
#include "script/ScriptCalls.h"
#include "script/ScriptStatementCompile.h"
#include "support/FakeClock.h"
#include "support/SampleData.h"
#include "support/ScreenInput.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"

namespace {

class CustomerScript : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
        screen_input::reset_input();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            set_script_hooks(nullptr);
            dialog_system.clear();
            unit_array.clear();
            visitor_array.clear();
            screen_input::reset_input();
        }
        SampleDataTest::TearDown();
    }
    test_support::FakeClock clock{10000};
};

TEST_F(CustomerScript, TheRecipeTellerGreetsThenAsks) {
    std::ifstream in("SCRIPT/RPG/TELL_RECIPE_1.TXT", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    ScriptStatementCompile script;
    ASSERT_TRUE(script.compile(text.str().c_str())) << script.get_result_message();
    auto* guest = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
    // The speaker's name is its visitor's, as a special customer's is.
    Visitor* visitor = visitor_array.get(visitor_array.add_visitor());
    visitor->set_name("Mia");
    guest->visitor_id = visitor->id;

    EXPECT_EQ(script.run(2, guest), 0);
    ASSERT_EQ(dialog_system.get_dialog_count(), 1);
    EXPECT_EQ(dialog_system.get_dialog(1)->text, "Good evening.");
    EXPECT_EQ(dialog_system.get_dialog(1)->speaker, "Mia");
    const UnitDestination& talk =
        guest->has_pending_destination() ? guest->pending_destination : guest->destination;
    EXPECT_EQ(talk.order, 56);
    EXPECT_EQ(talk.extra, 12);
    EXPECT_EQ(script.run(2, guest), 0) << "waits for the player";

    dialog_system.get_dialog(1)->done = 1;
    screen_input::left_press(400, 300);
    dialog_system.detect(false);
    script.run(2, guest);
    ASSERT_EQ(dialog_system.get_dialog_count(), 1);
    const DialogLine* question = dialog_system.get_dialog(1);
    EXPECT_EQ(question->text, "Shall we start?");
    ASSERT_EQ(question->answers.size(), 2u);
    EXPECT_EQ(question->answers[0]->text, "Yes");
    EXPECT_EQ(question->answers[1]->text, "Not yet");
    EXPECT_FALSE(guest->has_pending_destination() && guest->pending_destination.order == 56);
    EXPECT_NE(guest->destination.order, 56) << "set back as the greeting finished";
}

}  // namespace
