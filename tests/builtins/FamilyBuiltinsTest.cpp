// The DIALOG, CAMERA, ACTION and PARA built-ins run from a place script.
// DIALOG: texts looked up and squeezed into the box or a side of the
// customer dialogue screen, answers with their visible flags, the speaker's
// talk action and its set-back, and time-outs on the program's clock.
// CAMERA: moves of the named view held until its camera stops. ACTION:
// orders by name, item orders at the item's cell, the chef actions.
#include <gtest/gtest.h>

#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "interior/placeview/PlaceViewFixture.h"
#include "screens/staff/Staff.h"
#include "script/DlgRes.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "support/FakeClock.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace {

using test_support::FakeClock;

class FamilyBuiltins : public placeview_test::PlaceViewTest {
  protected:
    void SetUp() override {
        PlaceViewTest::SetUp();
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
        speaker_id = place->add_unit(12, 4, 4, {}, 0, 0);
        speaker = unit_array.get(speaker_id);
        ASSERT_NE(speaker, nullptr);
        speaker->name = "Mia";
        // Both cameras at rest on the view clock.
        sys.now = 10000;
        sys.frame_ms = 0;
        city_view.camera_go_to({0, 0, 0}, 0, 0.8f, 300, 0, 0, 0);
        place_view.camera_go_to({0, 0, 0}, 0, 0.8f, 300, 0, 0, 0);
    }
    void TearDown() override {
        set_script_hooks(nullptr);
        dialog_text_res.free();
        dialog_system.set_debug_mode(false);
        customer_dialog_panel.clear_dialog(0);
        customer_dialog_panel.clear_dialog(1);
        city_view.camera_control = 0;
        city_view.saved_camera_control.clear();
        PlaceViewTest::TearDown();
    }
    void compile(const std::string& body) {
        script = std::make_unique<ScriptStatementCompile>();
        ASSERT_TRUE(script->compile(("\"t\" {\n" + body + "\n}").c_str())) << script->get_result_message();
    }
    int32_t frame() { return script->run(3, place); }
    int32_t integer(const char* name) { return script->find_variable(name)->get_value().integer; }
    std::string text(const char* name) { return script->find_variable(name)->get_value().text; }
    // The order last given to the speaker, pending or running.
    int32_t given_order() const {
        return speaker->has_pending_destination() ? speaker->pending_destination.order
                                                  : speaker->destination.order;
    }
    const UnitDestination& given() const {
        return speaker->has_pending_destination() ? speaker->pending_destination : speaker->destination;
    }
    int16_t given_extra() const {
        return speaker->has_pending_destination() ? speaker->pending_destination.extra
                                                  : speaker->destination.extra;
    }
    void load_texts() {
        folder->write_text("SCRIPT/EXTRACTED/extracted_script.res",
                           "001\r\nHELLO\r\nGood   day,  chef.\r\n~\r\n002\r\nYES\r\nYes  please\r\n~\r\n");
        ASSERT_EQ(dialog_text_res.load("SCRIPT\\EXTRACTED\\extracted_script.res"), 1);
    }

    FakeClock clock{10000};
    int16_t speaker_id = 0;
    Unit* speaker = nullptr;
    std::unique_ptr<ScriptStatementCompile> script;
};

// Argument 3 is the talk action of a short call, argument 7 of one with a
// rectangle; a text of only full stops and blanks starts none, a seated
// speaker talks seated.
TEST_F(FamilyBuiltins, DialogSpeakerTalksByTheArgumentOfItsForm) {
    struct Row {
        const char* args;
        bool seated;
        int32_t order;  // -1: the speaker is left as it was
        int16_t extra;
    } rows[] = {
        {"\"Hello\", 12", false, 56, 12},
        {"\"Hello\"", false, 56, 0},
        {"\"Hello\", 12, 0, 0", false, 56, 12},
        {"\"Hello\", 20, 30, 200, 100, 33", false, 56, 33},
        {"\"Hello\", 20, 30, 200, 100, 33, 0, 0", false, 56, 33},
        {"\"Hello\", 12", true, 57, 0},
        {"\"...\", 12", false, -1, 0},
        {"\". . .\"", false, -1, 0},
        {"\"Hello\", -100", false, -1, 0},
    };
    for (const Row& r : rows) {
        speaker->control_flags = r.seated ? Unit::flag_seated : 0;
        speaker->destination.set(99, 0, 0, 0, 0);
        speaker->pending_destination.clear();
        compile(std::string("INT n n = DIALOG(\"add_dialog\", ") + std::to_string(speaker_id) + ", " +
                r.args + ")");
        frame();
        EXPECT_EQ(integer("n"), 1) << r.args;
        if (r.order < 0) {
            EXPECT_EQ(speaker->destination.order, 99) << r.args;
            continue;
        }
        EXPECT_EQ(given_order(), r.order) << r.args;
        EXPECT_EQ(given_extra(), r.extra) << r.args;
    }
}

TEST_F(FamilyBuiltins, DialogTextsLookedUpAndSqueezedAnswersOnlyLookedUp) {
    load_texts();
    compile("STRING t t = DIALOG(\"localize_dialog\", \"HELLO\")");
    frame();
    EXPECT_EQ(text("t"), "Good day, chef.");
    EXPECT_EQ(dialog_system.get_dialog_count(), 0);

    compile("DIALOG(\"add_dialog\", 0, \"HELLO\") DIALOG(\"add_dialog\", 0, \"Two   words\")");
    frame();
    ASSERT_EQ(dialog_system.get_dialog_count(), 1);  // each call empties the box first
    EXPECT_EQ(dialog_system.get_dialog(1)->text, "Two words");

    compile("INT n n = DIALOG(\"add_choice_dialog\", 0, \"HELLO\", \"YES\", 1, \"No   thanks\", 1)");
    frame();
    const DialogLine* d = dialog_system.get_dialog(integer("n"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text, "Good day, chef.");
    ASSERT_EQ(d->answers.size(), 2u);
    EXPECT_EQ(d->answers[0]->text, "Yes  please");
    EXPECT_EQ(d->answers[1]->text, "No   thanks");
}

// Answers run up to the first integer in an answer's place; a last answer
// without its flag is hidden outside the debug mode.
TEST_F(FamilyBuiltins, DialogChoiceAnswersAndTheirVisibleFlags) {
    struct Row {
        const char* args;
        std::vector<std::pair<std::string, int>> answers;
    } rows[] = {
        {"\"A\", 1, \"B\", 0", {{"A", 1}, {"B", 0}}},
        {"\"A\", 1, \"B\", 7, 0, 3000", {{"A", 1}, {"B", 1}}},
        {"\"A\", 1, 5000, \"B\", 1", {{"A", 1}}},
        {"\"A\", 1, \"B\"", {{"A", 1}, {"B", 0}}},
        {"", {}},
    };
    for (const Row& r : rows) {
        compile(std::string("INT n n = DIALOG(\"add_choice_dialog\", 0, \"Which?\"") + (*r.args ? ", " : "") +
                r.args + ")");
        frame();
        const DialogLine* d = dialog_system.get_dialog(integer("n"));
        ASSERT_NE(d, nullptr) << r.args;
        ASSERT_EQ(d->answers.size(), r.answers.size()) << r.args;
        for (size_t i = 0; i < r.answers.size(); ++i) {
            EXPECT_EQ(d->answers[i]->text, r.answers[i].first) << r.args;
            EXPECT_EQ(d->answers[i]->visible, r.answers[i].second) << r.args;
        }
    }
}

// A start of 0 never times out; start = now with 3000 finishes 3000 ms
// later with nothing pressed, the speaker set back as it finishes.
TEST_F(FamilyBuiltins, DialogTimeOutsOnTheClock) {
    struct Row {
        const char* call;
        int32_t start;
        bool ends;
    } rows[] = {
        {"add_dialog\", %d, \"Hi\", 0, %s, 3000", 10000, true},
        {"add_dialog\", %d, \"Hi\", 0, %s, 3000", 0, false},
        {"add_dialog\", %d, \"Hi\", 10, 20, 300, 200, 0, %s, 3000", 10000, true},
        {"add_customer_dialog\", %d, \"Hi\", 0, %s, 3000", 10000, true},
        {"add_chef_dialog\", %d, \"Hi\", 0, %s, 3000", 0, false},
        {"add_choice_dialog\", %d, \"Hi\", \"A\", 1, %s, 3000", 10000, true},
        {"add_customer_choice_dialog\", %d, \"Hi\", \"A\", 1, %s, 3000", 0, false},
        {"add_chef_choice_dialog\", %d, \"Hi\", \"A\", 1, %s, 3000", 10000, true},
    };
    for (const Row& r : rows) {
        char call[200];
        std::snprintf(call, sizeof call, r.call, speaker_id, std::to_string(r.start).c_str());
        FakeClock::now = 10000;
        compile(std::string("WAIT { DIALOG(\"") + call + ") }");
        EXPECT_EQ(frame(), 0) << call;
        FakeClock::now = 12999;
        EXPECT_EQ(frame(), 0) << call;
        speaker->destination.set(99, 0, 0, 0, 0);
        FakeClock::now = 13000;
        EXPECT_EQ(frame(), r.ends ? 1 : 0) << call;
        FakeClock::now = 500000;
        EXPECT_EQ(frame(), r.ends ? 1 : 0) << call;
        if (r.ends && std::string(call).find("choice") == std::string::npos) {
            EXPECT_EQ(given_order(), 0) << call;
        }
    }
}

// The customer dialogue screen: each side emptied by its own calls, the
// answer clicked read back, and a line done once the player goes on.
TEST_F(FamilyBuiltins, DialogOnTheCustomerDialogueScreensSides) {
    compile("INT c INT f c = DIALOG(\"add_customer_dialog\", " + std::to_string(speaker_id) +
            ", \"Table for two\")\n"
            "f = DIALOG(\"add_chef_choice_dialog\", 0, \"Which?\", \"Soup\", 1, \"Fish\", 1)");
    frame();
    EXPECT_EQ(integer("c"), 1);
    EXPECT_EQ(integer("f"), 1);
    ASSERT_NE(customer_dialog_panel.get_record(0), nullptr);
    EXPECT_EQ(customer_dialog_panel.get_record(0)->text, "Table for two");
    EXPECT_EQ(customer_dialog_panel.get_record(0)->speaker, "") << "only a customer is named";
    ASSERT_NE(customer_dialog_panel.get_record(1), nullptr);
    EXPECT_EQ(customer_dialog_panel.get_record(1)->answers.size(), 2u);

    compile(
        "WAIT { DIALOG(\"add_chef_choice_dialog\", 0, \"Which?\", \"Soup\", 1, \"Fish\", 1) }\n"
        "INT k k = DIALOG(\"get_chef_choice\")");
    EXPECT_EQ(frame(), 0);
    customer_dialog_panel.click_choice(1, 2);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(integer("k"), 2);

    compile("WAIT { DIALOG(\"add_customer_dialog\", 0, \"Thanks\") }");
    EXPECT_EQ(frame(), 0);
    customer_dialog_panel.press_on();
    EXPECT_EQ(frame(), 1);

    compile("DIALOG(\"del_customer_dialog\")");
    frame();
    EXPECT_EQ(customer_dialog_panel.get_record(0), nullptr);
    EXPECT_NE(customer_dialog_panel.get_record(1), nullptr);
}

// Calls the family does not take: too few or too many arguments, a name it
// does not have; each is finished at once.
TEST_F(FamilyBuiltins, DialogCallsOutsideTheFormsDoNothing) {
    struct Row {
        const char* call;
        int dialogues;
    } rows[] = {
        {"DIALOG(\"add_dialog\", 0)", 1},
        {"DIALOG(\"add_choice_dialog\", 0)", 1},
        {"DIALOG(\"add_dialog\", 0, \"x\", 1, 2, 3, 4, 5, 6, 7, 8)", 0},
        {"DIALOG(\"no_such_dialog\", 0, \"x\")", 1},
        {"DIALOG(\"ADD_DIALOG\", 0, \"x\", 0, 0)", 1},
    };
    for (const Row& r : rows) {
        dialog_system.clear();
        dialog_system.add_dialog(0, "before");
        compile(std::string("WAIT { ") + r.call + " }");
        EXPECT_EQ(frame(), std::string(r.call).find("ADD_DIALOG") == std::string::npos ? 1 : 0) << r.call;
        EXPECT_EQ(dialog_system.get_dialog_count(), r.dialogues) << r.call;
    }
}

// Eight arguments move the named view's camera, six fly between two
// points; any other count moves nothing yet waits for the camera; another
// view name does nothing and is done at once.
TEST_F(FamilyBuiltins, CameraMovesOfTheNamedView) {
    struct Row {
        const char* args;
        const char* view;
        bool moves;
    } rows[] = {
        {"\"CITY_VIEW\", XYZ(100, 200, 0), 0.5, 0.8, 300.0, 1000, 0.2, 0.2", "city", true},
        {"\"PLACE_VIEW\", XYZ(100, 200, 0), 0.5, 0.8, 300.0, 1000, 0.2, 0.2", "place", true},
        {"\"CITY_VIEW\", XYZ(100, 200, 0), XYZ(400, 200, 300), 1000, 0.2, 0.2", "city", true},
        {"\"CITY_VIEW\", XYZ(100, 200, 0), 0.5, 0.8, 300.0, 1000, 0.2", "city", false},
        {"\"MAP_VIEW\", XYZ(100, 200, 0), 0.5, 0.8, 300.0, 1000, 0.2, 0.2", "", false},
    };
    for (const Row& r : rows) {
        BaseView* view = std::string(r.view) == "city" ? static_cast<BaseView*>(&city_view)
                         : *r.view                     ? &place_view
                                                       : nullptr;
        sys.now = 10000;
        compile(std::string("INT m m = 7 WAIT { CAMERA(\"cam_goto\", ") + r.args + ") }\n" +
                "m = CAMERA(\"cam_is_moving\", \"" + (view == &place_view ? "PLACE_VIEW" : "CITY_VIEW") +
                "\")");
        EXPECT_EQ(frame(), r.moves ? 0 : 1) << r.args;
        if (!r.moves) continue;
        sys.now = 11000;
        view->update_camera();
        EXPECT_EQ(frame(), 1) << r.args;
        EXPECT_EQ(integer("m"), 0) << r.args;
    }

    // A count the call does not take still waits for a moving camera.
    city_view.camera_go_to({0, 0, 0}, 0, 0.8f, 300, 1000, 0, 0);
    compile("WAIT { CAMERA(\"cam_goto\", \"CITY_VIEW\", XYZ(1, 2, 3), 0.5, 0.8, 300.0, 1000, 0.2) }");
    EXPECT_EQ(frame(), 0);
    sys.now = 12000;
    city_view.update_camera();
    EXPECT_EQ(frame(), 1);

    compile("INT m m = 7 m = CAMERA(\"cam_is_moving\", \"MAP_VIEW\")");
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(integer("m"), 7);
}

// A flight to the owner's restaurant (an empty name) gives the city view
// back its saved camera-control mode as it finishes; a named one does not.
TEST_F(FamilyBuiltins, CameraFlightToARestaurantRestoresTheSavedMode) {
    for (const char* name : {"", "Nowhere"}) {
        city_view.camera_control = 0;
        city_view.saved_camera_control = {5};
        compile(std::string("WAIT { CAMERA(\"cam_fly_to_firm\", \"") + name + "\") }");
        EXPECT_EQ(frame(), 1) << name;
        EXPECT_EQ(city_view.camera_control, *name ? 0 : 5) << name;
    }
}

// The four chef actions go to the idle or the talk action; other names,
// known or not, leave both.
TEST_F(FamilyBuiltins, ActionSetActionTakesTheFourChefActions) {
    struct Row {
        const char* action;
        int16_t idle, talk;
    } rows[] = {
        {"ACTION_STOP_CHEF_003_EXCITED", 304, -1},
        {"action_talk_chef_003_excited", -1, 305},
        {"ACTION_STOP_CHEF_004_EXCITED", 306, -1},
        {"ACTION_TALK_CHEF_004_EXCITED", -1, 307},
        {"ACTION_NO_SUCH", -1, -1},
    };
    const std::string id = std::to_string(speaker_id);
    for (const Row& r : rows) {
        compile("ACTION(\"unset_idle_action\", " + id + ") ACTION(\"unset_talk_action\", " + id + ")\n" +
                "ACTION(\"set_action\", " + id + ", \"" + r.action + "\")");
        EXPECT_EQ(frame(), 1) << r.action;
        EXPECT_EQ(speaker->idle_action_override, r.idle) << r.action;
        EXPECT_EQ(speaker->spare_action_id, -1) << r.action;
        EXPECT_EQ(speaker->talk_action_override, r.talk) << r.action;
    }
}

// An order by name: an item order walks to the item's cell, another keeps
// its parameters; a name not in the table gives -1 and does nothing.
TEST_F(FamilyBuiltins, ActionOrdersByName) {
    const int32_t chair = place->add_item(placement_test::chair, 0, 12, 14, 0);
    ASSERT_NE(chair, 0);
    const std::string id = std::to_string(speaker_id), item = std::to_string(chair);
    struct Row {
        std::string args;
        int32_t order;
        int16_t x, y, extra;
    } rows[] = {
        {"\"ORDER_SIT_FRONT\", " + item + ", 1, 1, 65537", 4, 12, 14, 1},
        {"\"order_move\", 0, 20, 21", 3, 20, 21, 0},
        {"\"ORDER_NOT_THERE\", 0, 20, 21", -1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        speaker->destination.set(99, 0, 0, 0, 0);
        speaker->pending_destination.clear();
        compile("INT m m = 5 m = ACTION(\"give_order\", " + id + ", " + r.args + ")");
        frame();
        if (r.order < 0) {
            EXPECT_EQ(integer("m"), -1) << r.args;
            EXPECT_EQ(speaker->destination.order, 99) << r.args;
            continue;
        }
        EXPECT_GT(integer("m"), 0) << r.args;
        EXPECT_EQ(given().order, r.order) << r.args;
        EXPECT_EQ(given().x, r.x) << r.args;
        EXPECT_EQ(given().y, r.y) << r.args;
        EXPECT_EQ(given().extra, r.extra) << r.args;
    }

    // A WAIT on an order holds until neither destination holds one.
    speaker->destination.set(3, 0, 20, 21, 0);
    compile("WAIT { ACTION(\"order_is_finished\", " + id + ") }");
    EXPECT_EQ(frame(), 0);
    speaker->destination.clear();
    speaker->pending_destination.clear();
    EXPECT_EQ(frame(), 1);
}

}  // namespace
