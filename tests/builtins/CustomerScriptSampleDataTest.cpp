// The kit's special customer who tells a recipe: its script greets in the
// dialogue box with the speaker talking, and once the player goes on asks
// its question with both answers, the speaker set back. A customer who
// leaves before the player went on takes its lines with it. In a free game
// the supplier teller gives the company the supplier of its request.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "script/ScriptCalls.h"
#include "script/ScriptStatementCompile.h"
#include "support/FakeClock.h"
#include "support/SampleData.h"
#include "support/ScreenInput.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/RandCust.h"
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

// Its own script, as a special customer of the streets runs it: the
// customer's unit number on the box's lines.
UnitCustomer* scripted_guest(const char* name, const char* script) {
    auto* guest = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
    Visitor* visitor = visitor_array.get(visitor_array.add_visitor());
    visitor->set_name(name);
    if (script) visitor->set_script(script);
    guest->visitor_id = visitor->id;
    return guest;
}

// At fast forward a special customer ate and left while its greeting still
// waited for the player; the box then kept the greeting, which nobody would
// take on, and held every click and key for good.
TEST_F(CustomerScript, AGreetingLeftWaitingGoesWithTheCustomerWhoseScriptSaidIt) {
    UnitCustomer* teller = scripted_guest("Mia", "TELL_RECIPE_1.TXT");
    UnitCustomer* other = scripted_guest("Noe", nullptr);
    teller->update_mood();
    ASSERT_EQ(dialog_system.get_dialog_count(), 1);
    EXPECT_EQ(dialog_system.get_dialog(1)->text, "Good evening.");

    unit_array.delete_unit(int16_t(other->unit_number));
    EXPECT_EQ(dialog_system.get_dialog_count(), 1) << "another guest's leaving leaves it";
    teller->update_mood();
    EXPECT_EQ(dialog_system.get_dialog_count(), 1) << "still waiting for the player";

    unit_array.delete_unit(int16_t(teller->unit_number));
    EXPECT_EQ(dialog_system.get_dialog_count(), 0);
    screen_input::left_press(400, 300);
    EXPECT_FALSE(dialog_system.detect(false)) << "no box left to take the click";
}

// The customer dialogue screen's texts go the same way; a line another
// script gave after the customer's stays when the customer leaves.
TEST_F(CustomerScript, TheCustomerDialogueScreenClosesWithItsCustomersScriptAndTheBoxKeepsAnotherOwnersLine) {
    UnitCustomer* guest = scripted_guest("Mia", "TELL_INGRED_1.TXT");
    guest->update_mood();
    ASSERT_NE(customer_dialog_panel.get_record(Cust4Dlg::customer_side), nullptr);
    EXPECT_EQ(customer_dialog_panel.get_record(Cust4Dlg::customer_side)->text, "Good evening.");
    const int other_owner = 0;
    dialog_system.add_dialog(0, "Another script's line.");
    dialog_system.set_owner(&other_owner);

    unit_array.delete_unit(int16_t(guest->unit_number));
    EXPECT_EQ(customer_dialog_panel.get_record(Cust4Dlg::customer_side), nullptr);
    EXPECT_FALSE(customer_dialog_panel.is_visible());
    EXPECT_EQ(dialog_system.get_dialog_count(), 1);
    EXPECT_FALSE(dialog_system.release_owner(nullptr));
    EXPECT_TRUE(dialog_system.release_owner(&other_owner));
    EXPECT_EQ(dialog_system.get_dialog_count(), 0);
}

// The company of a free game starts with no suppliers; the kit's supplier
// teller gives it the supplier its request names, once. A campaign
// scenario's own script gives the company its suppliers.
TEST_F(CustomerScript, InAFreeGameTheSupplierTellerGivesTheCompanyItsSupplier) {
    group_array.add_group(Group::type_player, "Player");
    Group* company = group_array.get(1);
    ASSERT_NE(company, nullptr);
    RandCustEntry request;
    request.number = 1;
    request.type = 4;  // TELL_SUPPLIER
    request.supplier = 2;
    const int32_t counts[RandCust::type_count] = {1, 1, 1, 1, 1, 1, 1};
    rand_cust.restore(counts, {}, {}, {request});
    const int16_t kit_scenario = game.scenario;
    for (const int16_t scenario : {int16_t(1), int16_t(0)}) {
        SCOPED_TRACE(scenario);
        game.scenario = scenario;
        UnitCustomer* teller = scripted_guest("Mia", "TELL_SUPPLIER_1.TXT");
        visitor_array.get(teller->visitor_id)->special_id = 1;
        teller->update_mood();
        EXPECT_EQ(rand_cust.get_entry(1)->state, 2) << "the request used";
        teller->update_mood();
        unit_array.delete_unit(int16_t(teller->unit_number));
    }
    game.scenario = kit_scenario;
    ASSERT_EQ(company->get_supplier_count(), 1) << "only in the free game, once";
    EXPECT_EQ(company->get_supplier_id(1), 2);
    rand_cust.reset();
    group_array.delete_all();
}

}  // namespace
