#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "core/values/Misc.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "interior/goods/InventoryArray.h"
#include "interior/placeview/PlaceView.h"
#include "screens/food/Food.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"

namespace {

namespace args = builtin_args;

// What the test bodies saw.
struct Seen {
    std::vector<std::string> names;
    int runs = 0;
    int32_t i = 0;
    float f = 0;
    int16_t i16 = 0;
    uint8_t byte = 0;
    std::string text;
    float vector[3] = {9, 9, 9};
    int count = -1;
};
Seen seen;

void record_name(ScriptFunctionCall& call, uint8_t, void*) {
    seen.names.push_back(call.get_name());
}
void counts_runs(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, ++seen.runs);
}
void clock_time(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, int32_t(Misc::get_time()));
}
// Reads argument 1 every way and argument 2 as text.
void reads_everything(ScriptFunctionCall& call, uint8_t, void*) {
    seen.count = args::count(call);
    seen.i = args::read_int(call, 1);
    seen.f = args::read_float(call, 1);
    seen.i16 = args::read_int16(call, 1);
    seen.byte = args::read_byte(call, 1);
    seen.text = args::read_text(call, 2);
    args::read_vector(call, 3, seen.vector);
}

class BuiltinProtocol : public ::testing::Test {
  protected:
    void SetUp() override {
        seen = Seen{};
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
    }
    void TearDown() override {
        set_script_hooks(nullptr);
        builtin_index::register_standard();
        buy_ingredients_panel.hide();
        recipe_menu_interface.hide();
        unit_array.clear();
    }
    void compile(const std::string& body) {
        ASSERT_TRUE(script.compile(("\"test\" {\n" + body + "\n}").c_str())) << script.get_result_message();
    }
    int32_t frame(uint8_t owner_kind = 4, void* owner = nullptr) { return script.run(owner_kind, owner); }
    const ScriptData& variable(const char* name) { return script.find_variable(name)->get_value(); }

    test_support::FakeClock clock{5000};
    ScriptStatementCompile script;
};

TEST_F(BuiltinProtocol, IndexHoldsTheNamesInOrder) {
    EXPECT_STREQ(builtin_index::get_name(1), "hello");
    EXPECT_STREQ(builtin_index::get_name(48), "wait_time");
    EXPECT_STREQ(builtin_index::get_name(151), "is_sound_playing");
    EXPECT_EQ(builtin_index::get_name(152), nullptr);
    EXPECT_EQ(builtin_index::find("IS_Sound_Playing"), 151);
    EXPECT_EQ(builtin_index::find("hello "), 0) << "names compare whole";
    EXPECT_EQ(builtin_index::find("hell"), 0);
    EXPECT_FALSE(builtin_index::register_body("no_such_builtin", record_name));
}

TEST_F(BuiltinProtocol, NamesMatchWithoutCaseAndUnknownNamesDoNothing) {
    ASSERT_TRUE(builtin_index::register_body("hello", record_name));
    compile(
        "FUNC(\"HELLO\") FUNC(\"Hello\") INT n n = 7 n = FUNC(\"no_such_builtin\") INT m m = 3 m = "
        "FUNC(\"set_place_view_mode\")");
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(seen.names, (std::vector<std::string>{"HELLO", "Hello"}));
    EXPECT_EQ(variable("n").integer, 7) << "no value: the variable keeps its own";
    EXPECT_EQ(variable("m").integer, 3) << "an entry without a body acts as an unknown name";
}

// The kit's introduction: it waits five seconds by the clock, then leaves
// the place view for the city view.
TEST_F(BuiltinProtocol, AStorySceneEndsItselfAfterItsWait) {
    compile(
        "INT start INIT { start = FUNC(\"get_time\") } WAIT { FUNC(\"wait_time\", start, 5000) } "
        "FUNC(\"exit_place_view\")");
    sys.view_mode = view_modes::place;
    EXPECT_EQ(frame(3), 0);
    EXPECT_EQ(variable("start").integer, 5000);
    test_support::FakeClock::now = 9999;
    EXPECT_EQ(frame(3), 0);
    EXPECT_EQ(sys.view_mode, view_modes::place);
    test_support::FakeClock::now = 10000;
    EXPECT_EQ(frame(3), 1);
    EXPECT_EQ(sys.view_mode, view_modes::city);
    sys.view_mode = 0;
}

// "set_floor_loc" with three arguments sets one cell, with five a rectangle.
TEST_F(BuiltinProtocol, FloorLocationsByCellOrRectangle) {
    Place* place = floor_array.get(floor_array.create_place(0, 10, 10))->as_place();
    place_view.open_place(place->id);
    compile(
        "FUNC(\"set_floor_loc\", 2, 3, \"wall_can_share\") FUNC(\"set_floor_loc\", 5, 5, 6, 7, \"STAIR\")");
    frame(3, place);
    EXPECT_EQ(place->get_kind(2, 3), cell::WALL_CAN_SHARE);
    EXPECT_EQ(place->get_kind(3, 3), cell::OPEN);
    EXPECT_EQ(place->get_kind(5, 5), cell::STAIR);
    EXPECT_EQ(place->get_kind(6, 7), cell::STAIR);
    EXPECT_EQ(place->get_kind(7, 7), cell::OPEN);
    place_view.open_place(0);
    floor_array.delete_floor(place->id);
}

TEST_F(BuiltinProtocol, AreaBuiltinsShareOneBody) {
    ASSERT_TRUE(builtin_index::register_body("add_area", record_name));
    compile("FUNC(\"add_area\") FUNC(\"DEL_AREA\") FUNC(\"Add_Area\")");
    frame();
    ASSERT_EQ(seen.names.size(), 3u);
    EXPECT_TRUE(builtin_index::adds_area(seen.names[0].c_str()));
    EXPECT_FALSE(builtin_index::adds_area(seen.names[1].c_str()));
    EXPECT_TRUE(builtin_index::adds_area(seen.names[2].c_str()));
}

TEST_F(BuiltinProtocol, ResultOfASecondRunOverwritesTheFirst) {
    builtin_index::register_body("random", counts_runs);
    compile("INT a a = FUNC(\"random\")");
    frame();
    EXPECT_EQ(variable("a").integer, 1);
    frame();
    EXPECT_EQ(variable("a").integer, 2);
}

TEST_F(BuiltinProtocol, ArgumentsAreReadBitForBit) {
    builtin_index::register_body("add_cash", reads_everything);
    struct Row {
        const char* arguments;
        int32_t i;
        float f;
        int16_t i16;
        uint8_t byte;
        const char* text;
        float vector_x;
    } rows[] = {
        {"1.0", 1065353216, 1.0f, 0, 0, "", 0},
        {"1065353216", 1065353216, 1.0f, 0, 0, "", 0},
        {"70000, \"x\", XYZ(1, 2, 3)", 70000, 0, 4464, 0x70, "x", 1},
        {"-1, 5", -1, 0, -1, 0xFF, "", 0},  // a number read as text is empty
        {"", 0, 0, 0, 0, "", 0},            // arguments the call lacks are neutral
    };
    for (const Row& r : rows) {
        ScriptStatementCompile s;
        const std::string call =
            std::string("FUNC(\"add_cash\"") + (r.arguments[0] ? ", " : "") + r.arguments + ")";
        ASSERT_TRUE(s.compile(("\"t\" { " + call + " }").c_str())) << call;
        seen = Seen{};
        s.run(4, nullptr);
        EXPECT_EQ(seen.i, r.i) << call;
        if (r.i != 1065353216 && std::strcmp(r.arguments, "") != 0) {
            float expected;
            std::memcpy(&expected, &r.i, sizeof expected);
            EXPECT_EQ(std::memcmp(&seen.f, &expected, sizeof expected), 0) << call;
        } else {
            EXPECT_EQ(seen.f, r.f) << call;
        }
        EXPECT_EQ(seen.i16, r.i16) << call;
        EXPECT_EQ(seen.byte, r.byte) << call;
        EXPECT_EQ(seen.text, r.text) << call;
        EXPECT_EQ(seen.vector[0], r.vector_x) << call;
        EXPECT_EQ(seen.vector[2], r.vector_x ? 3.0f : 0.0f) << call;
    }
}

TEST_F(BuiltinProtocol, WaitTimeHoldsFromTheStartItWasGiven) {
    builtin_index::register_body("get_time", clock_time);
    builtin_index::register_body("hello", record_name);
    struct Step {
        uint32_t at;
        int32_t result;
    };
    struct Row {
        const char* start;
        std::vector<Step> steps;
    } rows[] = {
        {"FUNC(\"get_time\")", {{5000, 0}, {6999, 0}, {7000, 1}}},
        {"0", {{5000, 0}, {100000, 0}, {4000000000u, 0}}},  // never
        {"-5", {{5000, 0}, {900000, 0}}},
    };
    for (const Row& r : rows) {
        ScriptStatementCompile s;
        const std::string body =
            std::string("\"t\" { WAIT { FUNC(\"wait_time\", ") + r.start + ", 2000) } FUNC(\"hello\") }";
        ASSERT_TRUE(s.compile(body.c_str())) << s.get_result_message();
        seen = Seen{};
        for (const Step& step : r.steps) {
            test_support::FakeClock::now = step.at;
            EXPECT_EQ(s.run(4, nullptr), step.result) << r.start << " at " << step.at;
        }
        EXPECT_EQ(seen.names.size(), size_t(r.steps.back().result)) << r.start;
    }
}

TEST_F(BuiltinProtocol, WaitAroundAnImmediateBuiltinPassesInTheSameFrame) {
    builtin_index::register_body("add_item", counts_runs);
    builtin_index::register_body("hello", record_name);
    compile("WAIT { FUNC(\"add_item\") FUNC(\"no_such_builtin\") } FUNC(\"hello\")");
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.names.size(), 1u);
}

TEST_F(BuiltinProtocol, ScreensHoldTheWaitUntilClosedOrTimedOut) {
    Unit* seller = unit_array.add(Unit::kind_none, false);
    // Three ingredients for sale carried.
    const auto carry_three = [seller] {
        for (int16_t ingredient = 1; ingredient <= 3; ++ingredient)
            seller->add_inventory_item(1, ingredient, 2.0f, 50, 1.5f);
    };
    struct Row {
        const char* call;
        Screen* screen;
        uint32_t close_at;  // 0: left open
        uint32_t done_at;
    } rows[] = {
        {"FUNC(\"open_ingredients_panel\", 0, FUNC(\"get_time\"), 1000)", &buy_ingredients_panel, 0, 6000},
        {"FUNC(\"open_ingredients_panel\", 0, FUNC(\"get_time\"))", &buy_ingredients_panel, 0, 65000},
        {"FUNC(\"open_ingredients_panel\", 0)", &buy_ingredients_panel, 9000, 9000},
        {"FUNC(\"open_recipe_menu\", 0, FUNC(\"get_time\"), 1000)", &recipe_menu_interface, 0, 6000},
        {"FUNC(\"open_recipe_menu\")", &recipe_menu_interface, 7000, 7000},
    };
    builtin_index::register_body("get_time", clock_time);
    for (const Row& r : rows) {
        ScriptStatementCompile s;
        ASSERT_TRUE(s.compile((std::string("\"t\" { WAIT { ") + r.call + " } }").c_str())) << r.call;
        test_support::FakeClock::now = 5000;
        r.screen->show();
        for (int n = seller->get_inventory_count(); n >= 1; --n) seller->remove_inventory_item(n);
        carry_three();
        EXPECT_EQ(s.run(2, seller), 0) << r.call;
        for (uint32_t t = 5000; t < r.done_at; t += 500) {
            test_support::FakeClock::now = t;
            if (r.close_at && t >= r.close_at) r.screen->hide();
            ASSERT_EQ(s.run(2, seller), 0) << r.call << " at " << t;
        }
        test_support::FakeClock::now = r.done_at;
        if (r.close_at) r.screen->hide();
        EXPECT_EQ(s.run(2, seller), 1) << r.call;
        EXPECT_FALSE(r.screen->is_shown()) << r.call;
        if (r.screen == &buy_ingredients_panel) {
            EXPECT_EQ(seller->get_inventory_count(), 0) << "the seller's carried records go";
            for (int16_t id = 1; id <= 3; ++id) EXPECT_TRUE(inventory_array.is_deleted(id)) << id;
        }
    }
    for (int n = seller->get_inventory_count(); n >= 1; --n) seller->remove_inventory_item(n);
}

}  // namespace
