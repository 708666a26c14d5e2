// The scene built-ins run from scripts on a shown place: facing letters,
// decorations moved and turned, folders and script names that would leave
// their folders, areas, the arrow over a sitting customer with a request,
// and clicks on items, decorations and characters picked under the press
// point.
#include <gtest/gtest.h>

#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "builtins/UnitArrow.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/text/TxtRes.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "game/calendar/GameEventSys.h"
#include "interior/items/ItemKinds.h"
#include "interior/placeview/PlaceViewFixture.h"
#include "platform/system/Path.h"
#include "screens/ingame/BotBar.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "ui/PopUpWin.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"
#include "view/ViewFixture.h"
#include "view/city/CityView.h"
#include "writers/TxrWriter.h"

namespace {

constexpr int16_t arrow_record = placement_test::record_count + 1;
constexpr uint32_t green = 0xFF00FF00u, red = 0xFF0000FFu;  // Color values, red in the low byte

class SceneBuiltins : public placeview_test::PlaceViewTest {
  protected:
    SceneBuiltins() {
        // The arrow: a carried marker of class 12, type 78.
        extra_types[unit_arrow::item_type] =
            writers::item_type_row("C12", "T78", "", 'G', "NYNNNNN", {"ANY"});
        extra_items.push_back(placement_test::row("ARROW", 12, unit_arrow::item_type, 1, 1, "0"));
    }
    void SetUp() override {
        PlaceViewTest::SetUp();
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
        folder->write_text("MODEL/EXTERIOR/DECOR/KIOSK.SMO", "");
        folder->write_text("RESOURCE/KIOSK.SMO", "");
        plat::forget_path_cache();
    }
    void TearDown() override {
        set_script_hooks(nullptr);
        for (int n = game_event_sys.get_count(); n >= 1; --n) game_event_sys.remove_event_at(n);
        rt_popup_window.close();
        city_view.camera_control = 0;
        decor_array.deinit();
        PlaceViewTest::TearDown();
    }
    // Runs the statements once in a place script of the shown place.
    ScriptStatementCompile& run(const std::string& body) {
        script = std::make_unique<ScriptStatementCompile>();
        EXPECT_TRUE(script->compile(("\"t\" {\n" + body + "\n}").c_str())) << script->get_result_message();
        script->run(3, place);
        return *script;
    }
    int32_t integer(const char* name) { return script->find_variable(name)->get_value().integer; }

    std::unique_ptr<ScriptStatementCompile> script;
};

TEST_F(SceneBuiltins, OnlyACapitalFacingLetterPlacesAnything) {
    struct Row {
        const char* call;
        bool placed;
        uint8_t facing;
    } rows[] = {
        {"FUNC(\"add_item\", \"TABLE\", \"North\", 4, 4)", true, 0},
        {"FUNC(\"add_item\", \"table\", \"E\", 10, 4)", true, 2},
        {"FUNC(\"add_item\", \"TABLE\", \"Sideways\", 16, 4)", true, 4},
        {"FUNC(\"add_item\", \"TABLE\", \"W\", 22, 4)", true, 6},
        {"FUNC(\"add_item\", \"TABLE\", \"north\", 28, 4)", false, 0},
        {"FUNC(\"add_item\", \"TABLE\", \"X\", 34, 4)", false, 0},
        {"FUNC(\"add_item\", \"TABLE\", \"\", 40, 4)", false, 0},
        // A name no record carries places nothing (there is no record 0).
        {"FUNC(\"add_item\", \"NO_SUCH_ITEM\", \"N\", 4, 20)", false, 0},
        {"FUNC(\"add_set\", \"TABLE4\", \"S\", 10, 20)", true, 4},
        {"FUNC(\"add_set\", \"TABLE4\", \"s\", 20, 20)", false, 0},
        {"FUNC(\"add_set\", \"NO_SUCH_SET\", \"N\", 30, 20)", false, 0},
    };
    for (const Row& r : rows) {
        const int items_before = place->get_item_count();
        run(std::string("INT v v = 7 v = ") + r.call);
        const int32_t id = integer("v");
        EXPECT_EQ(id != 0, r.placed) << r.call;
        EXPECT_EQ(place->get_item_count() > items_before, r.placed) << r.call;
        if (r.placed && std::string(r.call).find("add_item") != std::string::npos) {
            EXPECT_EQ(item_of(id).facing, r.facing) << r.call;
        }
    }
}

TEST_F(SceneBuiltins, AdjustDecorMovesAndTurnsRelativeByDefault) {
    run("INT d d = FUNC(\"add_decor\", \"\", \"KIOSK\", XYZ(100, 200, 0), 0.5)");
    Decor* decor = decor_array.get(integer("d"));
    ASSERT_NE(decor, nullptr);
    struct Row {
        const char* arguments;
        float x, y, z, angle;
    } rows[] = {
        {"XYZ(10, -20, 5)", 110, 180, 5, 0.5f},
        {"XYZ(10, -20, 5), 1", 120, 160, 10, 0.5f},
        {"XYZ(1, 2, 3), 0", 1, 2, 3, 0.5f},
        {"0.25", 1, 2, 3, 0.75f},
        {"1.5, 0", 1, 2, 3, 1.5f},
        {"-0.5, 7", 1, 2, 3, 1.0f},
    };
    for (const Row& r : rows) {
        run(std::string("FUNC(\"adjust_decor\", ") + std::to_string(decor->id) + ", " + r.arguments + ")");
        EXPECT_FLOAT_EQ(decor->position[0], r.x) << r.arguments;
        EXPECT_FLOAT_EQ(decor->position[1], r.y) << r.arguments;
        EXPECT_FLOAT_EQ(decor->position[2], r.z) << r.arguments;
        EXPECT_FLOAT_EQ(decor->angle, r.angle) << r.arguments;
    }
}

// Names from script text stay in their folders; one that would leave does
// nothing.
TEST_F(SceneBuiltins, ScriptNamesStayInTheirFolders) {
    struct Row {
        const char* folder;
        bool found;
    } decors[] = {
        {"", true},                   // the default decoration folder
        {"MODEL\\EXTERIOR\\", true},  // found in a sub-folder
        {"model\\exterior\\decor\\", true},
        {"RESOURCE\\", false},  // a data folder, but no model folder
        {"MODEL\\..\\RESOURCE\\", false},
        {"..\\", false},
        {"/tmp/", false},
    };
    for (const Row& r : decors) {
        run(std::string("INT d d = FUNC(\"add_decor\", \"") + r.folder + "\", \"KIOSK\", XYZ(0, 0, 0), 0.0)");
        EXPECT_EQ(integer("d") != 0, r.found) << r.folder;
    }

    place->set_script_name("PLACE\\Hall.TXT");
    for (const char* name : {"..\\..\\evil", "\\evil", "C:evil"}) {
        run(std::string("FUNC(\"set_script_name\", \"") + name + "\", -1)");
        EXPECT_STREQ(place->get_script_name(), "PLACE\\Hall.TXT") << name;
    }
    run("FUNC(\"set_script_name\", \"PLACE\\Room\", -1)");
    EXPECT_STREQ(place->get_script_name(), "PLACE\\Room.TXT");
}

TEST_F(SceneBuiltins, DelAreaTakesTheFiveArgumentsOfAddArea) {
    UnitLook look;
    const int16_t inside = place->add_unit(12, 4, 4, look, 0, 0);
    const int16_t cut_out = place->add_unit(12, 5, 5, look, 0, 0);
    run("FUNC(\"add_area\", 1, 4, 4, 8, 8) FUNC(\"del_area\", 1, 5, 5, 5, 5)\n"
        "INT a INT b a = FUNC(\"unit_is_in_area\", " +
        std::to_string(inside) + ", 1) b = FUNC(\"unit_is_in_area\", " + std::to_string(cut_out) + ", 1)");
    EXPECT_EQ(integer("a"), 1);
    EXPECT_EQ(integer("b"), 0);
    EXPECT_EQ(place->get_area(1)->area(), 24);
}

// A seated customer with a request in a restaurant with a chef on show: the
// arrow stays while the script asks each frame, red while it cannot talk
// and green once it can, and goes when the customer stands up.
TEST_F(SceneBuiltins, TheArrowStaysOverASeatedCustomerWithARequest) {
    city_view.camera_control = 1;
    const int visitor = visitor_array.add_visitor();
    const int16_t id = ground->add_unit(Unit::type_customer, 10, 10, {}, visitor, 0);
    Unit& guest = *unit_array.get(id);
    const int16_t chef_id = ground->add_unit(Unit::type_chef, 20, 10, {}, 0, 0);
    firm->add_staff_id(chef_id);
    const std::string ask = "INT r r = 5 r = FUNC(\"unit_is_clicked\", " + std::to_string(id) + ")";
    // The colour of the arrow it holds; -1 for none, or one fading out.
    const auto arrow_colour = [&]() -> int64_t {
        int32_t item_id = 0;
        char letter = 0;
        if (!guest.find_carried_item_of_type(unit_arrow::item_type, item_id, letter)) return -1;
        const auto* arrow = static_cast<const ItemClass12*>(item_array.get(item_id));
        return arrow->flags & Item::flag_closed ? -1 : int64_t(arrow->marker_colour);
    };
    struct Step {
        const char* what;
        bool request, seated, hidden_chef, talks;
        int64_t colour;  // -1 no arrow
    } steps[] = {
        {"no request", false, true, false, false, -1},
        {"seated with a request", true, true, false, false, red},
        {"asked again", true, true, false, false, red},
        {"ready to talk", true, true, false, true, green},
        {"the only chef hidden", true, true, true, true, -1},
        {"asked again with the chef back", true, true, false, false, red},
        {"standing up", true, false, false, false, -1},
    };
    for (const Step& s : steps) {
        visitor_array.get(visitor)->special_id = s.request ? 1 : 0;
        guest.control_flags = uint8_t(s.seated ? guest.control_flags | Unit::flag_seated
                                               : guest.control_flags & ~Unit::flag_seated);
        Unit& chef = *unit_array.get(chef_id);
        chef.control_flags = uint8_t(s.hidden_chef ? chef.control_flags | Unit::flag_hidden_staff
                                                   : chef.control_flags & ~Unit::flag_hidden_staff);
        guest.action.id = s.talks ? 30 : 0;
        run(ask);
        EXPECT_EQ(integer("r"), 0) << s.what << ": no click";
        EXPECT_EQ(arrow_colour(), s.colour) << s.what;
        EXPECT_EQ(game_event_sys.find_event(id, GameEvent::kind_unit) != 0, s.colour != -1) << s.what;
    }
    // Without camera control in the city view nothing is asked.
    visitor_array.get(visitor)->special_id = 1;
    guest.control_flags |= Unit::flag_seated;
    city_view.camera_control = 0;
    run(ask);
    EXPECT_EQ(arrow_colour(), -1);
}

// Once the bottom bar's jump to an event has turned to the event's unit,
// the next ask about that unit answers as for a click, once.
TEST_F(SceneBuiltins, TheBarsJumpToAnEventCountsAsOneClickOnItsUnit) {
    city_view.camera_control = 1;
    const int visitor = visitor_array.add_visitor();
    const int16_t id = ground->add_unit(Unit::type_customer, 10, 10, {}, visitor, 0);
    Unit& guest = *unit_array.get(id);
    firm->add_staff_id(ground->add_unit(Unit::type_chef, 20, 10, {}, 0, 0));
    visitor_array.get(visitor)->special_id = 1;
    guest.control_flags |= Unit::flag_seated;
    guest.action.id = 30;  // sitting idle: it can talk
    const std::string ask = "INT r r = 5 r = FUNC(\"unit_is_clicked\", " + std::to_string(id) + ")";
    run(ask);
    EXPECT_EQ(integer("r"), 0) << "no click";
    ASSERT_NE(game_event_sys.find_event(id, GameEvent::kind_unit), 0);
    bot_menu_bar.event_unit_ready = 1;
    run(ask);
    EXPECT_EQ(integer("r"), 1) << "the event's unit is ready";
    EXPECT_EQ(bot_menu_bar.event_unit_ready, 0) << "used up";
    run(ask);
    EXPECT_EQ(integer("r"), 0) << "read once";
}

// The place's scene seen straight down through a view of its own, with one
// sector for the actors the tests tag.
class SceneClicks : public SceneBuiltins {
  protected:
    void SetUp() override {
        SceneBuiltins::SetUp();
        viewtest::aim_view(view, 800, 600, {400, 400, 0}, 1000, 0, 1.5707964f);
        place_view.view = &view;
        Scene* scene = place->create_scene();
        sector = scene->add_sector();
        BoundBox box;
        box.min = Vector3{-5000, -5000, -5000};
        box.max = Vector3{5000, 5000, 5000};
        sector->init(box);
        quad = viewtest::ground_square(20);
        const TxrLine misc[] = {{1, "MISC", 1, "and"}, {2, "MISC", 2, "Not now."}};
        folder->write_text("RESOURCE/T_BASIC.TXR", make_txr_text("BASIC", misc, 2));
        txt_basic.load("RESOURCE\\T_BASIC.TXR");
        rt_popup_window.init(200, 150, 300, 150, 0, nullptr, 1, 200);
    }
    void TearDown() override {
        rt_popup_window.deinit();
        txt_basic.deinit();
        sector->remove_all_actors();
        BaseView::actor_list.deinit();
        delete quad;
        place_view.view = nullptr;
        view.deinit();
        SceneBuiltins::TearDown();
    }
    // An actor of the square tagged (kind, owner), where the tests click.
    void tag(int kind, void* owner) {
        Actor* a = BaseView::actor_list.get(BaseView::actor_list.add(quad, false));
        a->set_owner(kind, owner);
        a->set_position_xyz(400, 400, 0);
        sector->add_actor(a);
        ASSERT_TRUE(a->update_visibility(&view, 1));
    }
    void click() {
        int sx = 0, sy = 0;
        ASSERT_TRUE(view.world_to_screen({400, 400, 0}, &sx, &sy));
        view.screen_from_viewport(sx, sy, &sx, &sy);
        screen_input::left_press(int16_t(sx), int16_t(sy));
    }

    View3D view;
    SceneSector* sector = nullptr;
    ActorDef* quad = nullptr;
};

TEST_F(SceneClicks, ItemsAndDecorationsAnswerToTheirNumberOnly) {
    run("INT t t = FUNC(\"add_item\", \"TABLE\", \"N\", 24, 24)\n"
        "INT d d = FUNC(\"add_decor\", \"\", \"KIOSK\", XYZ(0, 0, 0), 0.0)");
    const int32_t table = integer("t"), kiosk = integer("d");
    ASSERT_NE(table, 0);
    ASSERT_NE(kiosk, 0);
    struct Row {
        const char* what;
        int kind;
        void* owner;
        bool clicks;
        const char* call;
        int32_t argument;
        int32_t result;
    } rows[] = {
        {"the item", BaseView::kind_item, item_array.get(table), true, "item_is_clicked", table, 1},
        {"another item", BaseView::kind_item, item_array.get(table), true, "item_is_clicked", table + 1, 0},
        {"item 0", BaseView::kind_item, item_array.get(table), true, "item_is_clicked", 0, 0},
        {"no click", BaseView::kind_item, item_array.get(table), false, "item_is_clicked", table, 0},
        {"the decoration", Decor::actor_kind, decor_array.get(kiosk), true, "decor_is_clicked", kiosk, 1},
        {"decoration 0", Decor::actor_kind, decor_array.get(kiosk), true, "decor_is_clicked", 0, 0},
        {"an item for a decoration", BaseView::kind_item, item_array.get(table), true, "decor_is_clicked",
         table, 0},
    };
    for (const Row& r : rows) {
        sector->remove_all_actors();
        BaseView::actor_list.deinit();
        tag(r.kind, r.owner);
        reset_input();
        if (r.clicks) click();
        run(std::string("INT r r = 5 r = FUNC(\"") + r.call + "\", " + std::to_string(r.argument) + ")");
        EXPECT_EQ(integer("r"), r.result) << r.what;
    }
}

// A story character that sits is marked; clicked while it cannot talk it
// shows the pop-up and gives 0, the next frame without a click gives 0
// again, and once it can talk a click gives 1.
TEST_F(SceneClicks, AClickOnACharacterThatCannotTalkShowsThePopUp) {
    UnitLook look;
    const int16_t id = place->add_unit(12, 25, 25, look, 0, 0);
    Unit& character = *unit_array.get(id);
    character.control_flags |= Unit::flag_seated;
    place->player_unit = id;
    tag(BaseView::kind_unit_body, &character);
    const std::string ask = "INT r r = 5 r = FUNC(\"unit_is_clicked\", -1)";

    click();
    run(ask);
    EXPECT_EQ(integer("r"), 0);
    EXPECT_TRUE(rt_popup_window.is_open());
    EXPECT_STREQ(rt_popup_window.get_message(), "Not now.");
    rt_popup_window.close();

    reset_input();
    run(ask);
    EXPECT_EQ(integer("r"), 0);
    EXPECT_FALSE(rt_popup_window.is_open()) << "no click, no pop-up";

    character.action.id = 30;  // sitting idle: it can talk
    ASSERT_TRUE(character.can_talk());
    click();
    run(ask);
    EXPECT_EQ(integer("r"), 1);
    EXPECT_FALSE(rt_popup_window.is_open());
}

}  // namespace
