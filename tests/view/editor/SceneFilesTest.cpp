// The scene editor's files: the scene script's sections and lines, the
// early end at a light or curve of an unknown type, the floor map's bytes
// and the camera line, each written whole through the scripted chooser.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "engine/device/Light.h"
#include "engine/scene/Scene.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "platform/system/Path.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"
#include "view/Camera.h"
#include "view/Curve.h"
#include "view/CurveArray.h"
#include "view/editor/CityCommands.h"
#include "view/editor/SceneFiles.h"
#include "view/editor/SceneFixture.h"

namespace {

using placement_test::table_set;

const std::string header = "\"Script\"\r\n{\r\n\tinit\r\n\t{\r\n";
const std::string footer = "\t}\r\n}\r\n";
const std::string empty_line = "\r\n";

class SceneFiles : public scene_test::SceneTest {
  protected:
    void TearDown() override {
        decor_array.deinit();
        SceneTest::TearDown();
    }
    // The lines of the n-th section after the header (sections end at an
    // empty line); "<missing>" when the text has fewer.
    static std::string section(const std::string& text, int n) {
        int group = 0;
        std::string out;
        for (size_t at = header.size(), end; (end = text.find("\r\n", at)) != std::string::npos;
             at = end + 2) {
            const std::string line = text.substr(at, end - at);
            if (line.empty()) {
                if (group == n) return out;
                ++group;
            } else if (group == n) {
                out += line + "\r\n";
            }
        }
        return group == n ? out : "<missing>";
    }
};

TEST_F(SceneFiles, AnEmptyPlaceGivesTheHeaderSevenEmptyLinesAndTheFooter) {
    const std::string expected = header + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + footer;
    EXPECT_EQ(scene_script_text(*place), expected);

    // The command asks where and makes SCRIPT\RPG\ first.
    choose("SCRIPT/RPG/Empty.TXT");
    ASSERT_FALSE(scene_test::file_exists("SCRIPT"));
    save_scene_script(nullptr);
    ASSERT_EQ(scene_test::shown_dialogs.size(), 1u);
    const scene_test::ShownDialog& d = scene_test::shown_dialogs[0];
    EXPECT_EQ(d.title, "(^_^) Save Scene (^_^)");
    EXPECT_EQ(d.folder, "SCRIPT\\RPG\\");
    EXPECT_EQ(d.label, "Script (*.TXT)");
    EXPECT_EQ(d.pattern, "*.TXT");
    EXPECT_EQ(d.extension, "TXT");
    EXPECT_EQ(d.flags, uint32_t(EditorFileDialog::save_flags));
    EXPECT_EQ(scene_test::read_file("SCRIPT/RPG/Empty.TXT"), expected);
    EXPECT_FALSE(scene_test::file_exists("SCRIPT/RPG/Empty.TXT.TMP"));
}

TEST_F(SceneFiles, ASetIsWrittenAtTheCornerItsFacingAnchorsIt) {
    struct Row {
        int facing, x, y;
        const char* line;
    } rows[] = {
        {0, 2, 2, "\t\tFUNC(\"add_set\", \"TABLE4\", \"N\", 2, 2)\r\n"},
        // Facing 2 anchors the right and top cells.
        {2, 13, 2, "\t\tFUNC(\"add_set\", \"TABLE4\", \"E\", 13, 2)\r\n"},
        {4, 21, 13, "\t\tFUNC(\"add_set\", \"TABLE4\", \"S\", 21, 13)\r\n"},
        {6, 24, 13, "\t\tFUNC(\"add_set\", \"TABLE4\", \"W\", 24, 13)\r\n"},
    };
    std::string expected;
    for (const Row& r : rows) {
        ASSERT_NE(place->add_item_set(table_set, r.facing, r.x, r.y, 0, 0), 0) << r.facing;
        expected += r.line;
    }
    // A facing without a letter writes nothing after the name.
    const int32_t odd = place->add_item_set(table_set, 0, 40, 40, 0, 0);
    placed_room_array.get(odd)->facing = 3;
    expected += "\t\tFUNC(\"add_set\", \"TABLE4\", )\r\n";

    const std::string text = scene_script_text(*place);
    EXPECT_EQ(section(text, 0), expected);
    EXPECT_EQ(section(text, 1), "") << "the sets' members come with their sets";
}

TEST_F(SceneFiles, ItemsStandingOnOthersComeAfterTheRest) {
    using namespace placement_test;
    const int32_t lamp_id = place->add_item(lamp, 0, 30, 30, 0, 0);
    ASSERT_NE(place->add_item(table, 2, 5, 30, 0, 0), 0);
    const int32_t chair_id = place->add_item(chair, 6, 10, 30, 0, 0);
    const int32_t west = place->add_item(chair, 6, 12, 30, 0, 0);
    ASSERT_TRUE(lamp_id && chair_id && west);
    item_of(chair_id).facing = 1;  // no letter
    EXPECT_EQ(section(scene_script_text(*place), 1),
              "\t\tFUNC(\"add_item\", \"TABLE\", \"E\", 5, 30)\r\n"
              "\t\tFUNC(\"add_item\", \"CHAIR\", \"\", 10, 30)\r\n"
              "\t\tFUNC(\"add_item\", \"CHAIR\", \"W\", 12, 30)\r\n"
              "\t\tFUNC(\"add_item\", \"LAMP\", \"N\", 30, 30)\r\n");
}

TEST_F(SceneFiles, CharactersWithTheirCellFacingScriptAndName) {
    folder->write_text("SCRIPT/RPG/Guide.TXT", "\"Guide\" {\n}\n");
    plat::forget_path_cache();
    UnitLook look;
    const int16_t guide = place->add_unit(13, 5, 7, look, 0, 0);
    const int16_t helper = place->add_unit(12, 9, 3, look, 0, 0);
    const int16_t avatar = place->add_unit(12, 1, 1, look, 0, 0);
    ASSERT_TRUE(guide && helper && avatar);
    Unit* g = unit_array.get(guide);
    g->pos_x = 95.9f;  // still cell 5
    g->set_direction(2 * 32 + 10);
    ASSERT_TRUE(g->as_player()->load_script("Guide.TXT"));
    g->as_player()->set_name("Guido");
    // The player's avatar of a chef is left out.
    unit_array.get(avatar)->as_player()->partner_chef_id = unit_array.add_unit(2);
    EXPECT_EQ(section(scene_script_text(*place), 2),
              "\t\tFUNC(\"add_unit\", \"\", \"\", \"\", 5, 7, 2, \"Guide.TXT\", \"Guido\")\r\n"
              "\t\tFUNC(\"add_unit\", \"\", \"\", \"\", 9, 3, 0, \"\", \"\")\r\n");
}

// The script language has no escape: a name holding a double quote is
// written empty and named, and the editor saves no scene with it.
TEST_F(SceneFiles, ANameHoldingADoubleQuoteIsNotWrittenIntoTheScript) {
    UnitLook look;
    const int16_t guide = place->add_unit(13, 5, 7, look, 0, 0);
    ASSERT_TRUE(guide);
    unit_array.get(guide)->as_player()->set_name("Guido \"the Guide\"");
    std::string unquotable;
    EXPECT_EQ(section(scene_script_text(*place, &unquotable), 2),
              "\t\tFUNC(\"add_unit\", \"\", \"\", \"\", 5, 7, 0, \"\", \"\")\r\n");
    EXPECT_EQ(unquotable, "Guido \"the Guide\"");
    place->create_scene();
    choose("SCRIPT/RPG/Quoted.TXT");
    save_scene_script(nullptr);
    EXPECT_FALSE(scene_test::file_exists("SCRIPT/RPG/Quoted.TXT"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("Guido \"the Guide\""), std::string::npos) << host.messages[0];
    unit_array.get(guide)->as_player()->set_name("Guido");
    choose("SCRIPT/RPG/Quoted.TXT");
    save_scene_script(nullptr);
    EXPECT_TRUE(scene_test::file_exists("SCRIPT/RPG/Quoted.TXT")) << "saved once the name is plain";
}

// Lights, decorations and curves from the last to the first; the areas
// optimised, each area's rectangles from the last.
TEST_F(SceneFiles, LightsDecorationsCurvesAndAreas) {
    ASSERT_NE(place_view.script_add_light("POINT", Vector3{1.5f, -2.25f, 300}, 0.5f, 1.25f, 800, 0.12345f,
                                          Vector3{255, 128, 0}),
              0);
    ASSERT_NE(place_view.script_add_light("AMBIENT", Vector3{0, 0, 0}, 0, 0, 0, 1, Vector3{10, 20, 30}), 0);
    folder->write_text("MODEL/EXTERIOR/DECOR/KIOSK.SMO", "");
    plat::forget_path_cache();
    ASSERT_NE(place_view.script_add_decor("", "KIOSK", Vector3{100, 200, 0}, 0.5f), 0);
    ASSERT_NE(place_view.script_add_decor("", "KIOSK", Vector3{-1, 2.004f, 3}, -1.25f), 0);
    ASSERT_NE(place_view.script_add_curve(Vector3{0, 0, 0}, Vector3{100, 0, 0}), 0);
    ASSERT_NE(place_view.script_add_curve_points(Vector3{1, 2, 3}, Vector3{4, 5, 6}, Vector3{7, 8, 9},
                                                 Vector3{10, 11, 12}),
              0);
    place_view.script_add_area(1, 0, 0, 3, 0);
    place_view.script_add_area(1, 0, 1, 3, 1);
    place_view.script_add_area(3, 5, 5, 6, 6);
    place_view.script_add_area(3, 9, 9, 9, 9);

    const std::string text = scene_script_text(*place);
    EXPECT_EQ(section(text, 3),
              "\t\tFUNC(\"add_light\", \"AMBIENT\", XYZ(0.00, 0.00, 0.00), 0.00, 0.00, 0.00, 1.0000, "
              "XYZ(10, 20, 30))\r\n"
              "\t\tFUNC(\"add_light\", \"POINT\", XYZ(1.50, -2.25, 300.00), 0.50, 1.25, 800.00, 0.1235, "
              "XYZ(255, 128, 0))\r\n");
    const std::string folder_name = place->get_decor(1)->info->folder;
    EXPECT_EQ(folder_name, "MODEL\\EXTERIOR\\DECOR\\");
    // The folder first, as the decoration built-in reads it.
    EXPECT_EQ(
        section(text, 4),
        "\t\tFUNC(\"add_decor\", \"MODEL\\EXTERIOR\\DECOR\\\", \"KIOSK\", XYZ(-1.00, 2.00, 3.00), -1.25)\r\n"
        "\t\tFUNC(\"add_decor\", \"MODEL\\EXTERIOR\\DECOR\\\", \"KIOSK\", XYZ(100.00, 200.00, 0.00), "
        "0.50)\r\n");
    EXPECT_EQ(section(text, 5),
              "\t\tFUNC(\"add_curve_bezier\", XYZ(1.00, 2.00, 3.00), XYZ(4.00, 5.00, 6.00), XYZ(7.00, 8.00, "
              "9.00), XYZ(10.00, 11.00, 12.00))\r\n"
              "\t\tFUNC(\"add_curve_straight\", XYZ(0.00, 0.00, 0.00), XYZ(100.00, 0.00, 0.00))\r\n");
    EXPECT_EQ(section(text, 6),
              "\t\tFUNC(\"add_area\", 1, 0, 0, 3, 1)\r\n"
              "\t\tFUNC(\"add_area\", 3, 9, 9, 9, 9)\r\n"
              "\t\tFUNC(\"add_area\", 3, 5, 5, 6, 6)\r\n");
    EXPECT_EQ(place->get_area(1)->size(), 1) << "the place keeps the optimised list";
    EXPECT_EQ(text.substr(text.size() - footer.size() - 2), empty_line + footer);
}

TEST_F(SceneFiles, NumbersAreWrittenAsTheCLocaleWritesThem) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string kept = before ? before : "C";
    bool comma_locale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma_locale = true;
            break;
        }
    CameraSetting s;
    s.target = Vector3{0.5f, -1.25f, 2};
    s.heading = 1.5f, s.pitch = 0.75f, s.distance = 1500;
    const std::string line = camera_line_text(s);
    std::setlocale(LC_NUMERIC, kept.c_str());
    EXPECT_EQ(line,
              "CAMERA(\"cam_goto\", \"PLACE_VIEW\", XYZ(0.50, -1.25, 2.00), 1.50, 0.75, 1500.00, 2000, "
              "0.0, 0.2)\r\n")
        << (comma_locale ? "under a decimal-comma locale" : "(no decimal-comma locale installed)");
}

// A light, or a curve, of a type without a line ends the text there, and
// the file holds what was written.
TEST_F(SceneFiles, AnUnknownLightOrCurveTypeEndsTheScript) {
    place->create_scene();
    const int odd = place->add_light();
    place->get_light(odd)->create(7);
    ASSERT_NE(place_view.script_add_light("SPOT", Vector3{1, 2, 3}, 0, 0, 10, 2, Vector3{1, 2, 3}), 0);
    const std::string spot =
        "\t\tFUNC(\"add_light\", \"SPOT\", XYZ(1.00, 2.00, 3.00), 0.00, 0.00, 10.00, 2.0000, XYZ(1, 2, "
        "3))\r\n";
    const std::string expected = header + "\r\n\r\n\r\n" + spot;
    EXPECT_EQ(scene_script_text(*place), expected);
    choose("Cut.TXT");
    save_scene_script(nullptr);
    EXPECT_EQ(scene_test::read_file("Cut.TXT"), expected);

    place->remove_light(odd);
    const int16_t line = place_view.script_add_curve(Vector3{0, 0, 0}, Vector3{1, 1, 1});
    ASSERT_NE(place_view.script_add_curve(Vector3{5, 5, 5}, Vector3{6, 6, 6}), 0);
    curve_array.get(line)->type = 3;
    EXPECT_EQ(scene_script_text(*place),
              header + "\r\n\r\n\r\n" + spot + "\r\n\r\n" +
                  "\t\tFUNC(\"add_curve_straight\", XYZ(5.00, 5.00, 5.00), XYZ(6.00, 6.00, 6.00))\r\n");
}

TEST_F(SceneFiles, FloorMapsOfTwoByTwoAndOfThreeHundredCells) {
    struct Row {
        int w, h;
        std::string bytes;
    } rows[] = {
        {2, 2, std::string("FlrM\x02\x00\x02\x00O\x04", 10)},
        // One column of 300 cells: a run of 255, then 45.
        {1, 300, std::string("FlrM\x01\x00\x2C\x01O\xFFO\x2D", 12)},
        {2, 150, std::string("FlrM\x02\x00\x96\x00O\xFFO\x2D", 12)},
    };
    for (const Row& r : rows) {
        place->create_grid(r.w, r.h);
        choose("Square.flm");
        save_floor_map(nullptr);
        EXPECT_EQ(scene_test::read_file("Square.flm"), r.bytes) << r.w << " x " << r.h;
    }
    ASSERT_FALSE(scene_test::shown_dialogs.empty());
    const scene_test::ShownDialog& d = scene_test::shown_dialogs.back();
    EXPECT_EQ(d.title, "(^_^) Save Floor Map (^_^)");
    EXPECT_EQ(d.folder, "SCRIPT\\RPG\\");
    EXPECT_EQ(d.label, "Floor Map (*.flm)");
    EXPECT_EQ(d.pattern, "*.flm");
    EXPECT_EQ(d.extension, "FLM");
    EXPECT_FALSE(scene_test::file_exists("Square.flm.TMP"));
}

TEST_F(SceneFiles, ASavedFloorMapReadsBackCellForCell) {
    place->create_grid(9, 7);
    host.yes_no = {1};
    clear_floor_map(nullptr);
    place->set_cell_kind(3, 2, 5, 4, cell::BLOCKED_ITEM);
    place->set_cell_kind(0, 3, 0, 3, cell::DOOR);
    place->set_cell_kind(8, 1, 8, 2, cell::WINDOW_RECT);
    place->set_cell_kind(4, 6, 4, 6, cell::UNIT_ON_FRAME);
    choose("Room.flm");
    save_floor_map(nullptr);
    const std::string bytes = scene_test::read_file("Room.flm");
    ASSERT_GT(bytes.size(), 8u);

    Place* other = floor_array.get(floor_array.create_place(0, 20, 20))->as_place();
    ASSERT_TRUE(
        other->read_floor_map(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "Room.flm"));
    ASSERT_EQ(other->get_width(), 9);
    ASSERT_EQ(other->get_height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(other->get_kind(x, y), place->get_kind(x, y)) << x << ", " << y;
    floor_array.delete_floor(other->id);
}

TEST_F(SceneFiles, TheCameraLineOfThePresentCameraOrOfTheStoredPair) {
    CameraSetting s;
    s.target = Vector3{100, 200, 0};
    s.heading = 1.5f, s.pitch = 0.75f, s.distance = 1500;
    place_view.set_camera_setting(s);
    choose("SCRIPT/RPG/Cam.TXT");
    EditMenuItem present("", "", "", 0, "", nullptr, nullptr);
    save_camera_line(&present);
    EXPECT_EQ(
        scene_test::read_file("SCRIPT/RPG/Cam.TXT"),
        "CAMERA(\"cam_goto\", \"PLACE_VIEW\", XYZ(100.00, 200.00, 0.00), 1.50, 0.75, 1500.00, 2000, 0.0, "
        "0.2)\r\n");
    ASSERT_EQ(scene_test::shown_dialogs.size(), 1u);
    EXPECT_EQ(scene_test::shown_dialogs[0].title, "(^_^) Save CameraSetting to Script (^_^)");
    EXPECT_EQ(scene_test::shown_dialogs[0].extension, "TXT");

    // The stored pair: target (10, 20, 30), the eye 600 back and 800 up.
    const float pair[6] = {10, 20, 30, 10, -580, 830};
    std::copy(pair, pair + 6, place_view.edit.camera_pair);
    EditMenuItem stored("", "", "", 1, "", nullptr, nullptr);
    save_camera_line(&stored);
    const std::string line = scene_test::read_file("SCRIPT/RPG/Cam.TXT");
    EXPECT_EQ(line.find("CAMERA(\"cam_goto\", \"PLACE_VIEW\", XYZ(10.00, 20.00, 30.00), "), 0u) << line;
    EXPECT_NE(line.find(", 1000.00, 2000, 0.0, 0.2)\r\n"), std::string::npos) << line;
}

// A cancel, or a path outside the game's folder, writes nothing.
TEST_F(SceneFiles, CancelledOrOutsideChoicesWriteNothing) {
    place->create_scene();
    const std::string outside = "/tmp/zm_scene_outside_" + std::to_string(::getpid()) + ".TXT";
    for (const bool absolute : {false, true}) {
        scene_test::answer_is_absolute = absolute;
        scene_test::chooser_answer = absolute ? outside : "";
        save_scene_script(nullptr);
        save_floor_map(nullptr);
        save_camera_line(nullptr);
        EXPECT_FALSE(scene_test::file_exists(outside));
    }
    EXPECT_EQ(scene_test::shown_dialogs.size(), 6u);
}

}  // namespace
