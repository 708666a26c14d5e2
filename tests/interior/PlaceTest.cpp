// A place: its floor map written and read, its areas, what clearing keeps,
// its lights by handle, its sub-places, its script's file and texts, and its
// saved bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/data/GamePlayRes.h"
#include "engine/scene/Scene.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "script/DlgRes.h"
#include "support/ScratchFolder.h"
#include "view/CurveArray.h"
#include "writers/BdmWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes header(int16_t w, int16_t h) {
    return {'F', 'l', 'r', 'M', uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8)};
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class PlaceTest : public ::testing::Test {
  protected:
    void SetUp() override { set_max_area(3); }
    void TearDown() override {
        curve_array.clear();
        floor_array.delete_all();
        decor_array.deinit();
        decor_info_array.deinit();
        Place::free_constants();
        game_play_res.deinit();
    }
    static void set_max_area(int n) {
        const std::string text =
            "{PLACE}\r\n[maxArea]" + std::to_string(n) + "\r\n{ITEM$$$$}\r\n[writeOff]0\r\n";
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
        Place::load_constants();
    }
    Place* make_place(int16_t w, int16_t h) {
        return floor_array.get(floor_array.create_place(0, w, h))->as_place();
    }
};

TEST_F(PlaceTest, FloorMapBytes) {
    struct Case {
        const char* name;
        int16_t w, h;
        // Cells set after the grid is made: x, y, kind.
        std::vector<std::array<int, 3>> cells;
        Bytes expected;
    } cases[] = {
        {"2 x 2 open", 2, 2, {}, header(2, 2) + Bytes{'O', 4}},
        {"300 cells of one kind", 10, 30, {}, header(10, 30) + Bytes{'O', 255, 'O', 45}},
        {"runs go on across columns",
         2,
         3,
         {{0, 2, 4}, {1, 0, 4}},
         header(2, 3) + Bytes{'O', 2, 'S', 2, 'O', 2}},
        {"every letter", 13, 1, {}, header(13, 1) + Bytes{'A', 1,   'O', 1,   'U', 1,   'I', 1,   'S',
                                                          1,   's', 1,   'W', 1,   'w', 1,   'L', 1,
                                                          'D', 1,   'd', 1,   'T', 1,   'u', 1}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place* p = make_place(c.w, c.h);
        if (std::string(c.name) == "every letter")
            for (int x = 0; x < 13; ++x) p->set_cell_kind(x, 0, x, 0, uint8_t(x));
        for (const auto& cell : c.cells)
            p->set_cell_kind(cell[0], cell[1], cell[0], cell[1], uint8_t(cell[2]));
        const Bytes bytes = p->floor_map_bytes();
        EXPECT_EQ(bytes, c.expected);
        // Read back into a place of the same size, every cell as written.
        Place* q = make_place(c.w, c.h);
        q->set_cell_kind(0, 0, c.w - 1, c.h - 1, 0);
        ASSERT_TRUE(q->read_floor_map(bytes.data(), bytes.size(), "T.FLM"));
        EXPECT_EQ(q->floor_map_bytes(), bytes);
        EXPECT_EQ(q->get_solid_count(), p->get_solid_count()) << "the counters follow the cells";
    }
}

TEST_F(PlaceTest, AKindWithoutALetterIsWrittenAsAir) {
    Place* p = make_place(1, 2);
    *p->get_cell_ptr(0, 1) = 40;
    EXPECT_EQ(p->floor_map_bytes(), header(1, 2) + Bytes({'O', 1, 'A', 1}));
}

TEST_F(PlaceTest, FloorMapsFromOutside) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool read;
        int16_t w, h;  // the grid afterwards
        const char* column0;
    } cases[] = {
        {"unknown letters are air", header(2, 2) + Bytes{'?', 2, 'O', 2}, true, 2, 2, "AA"},
        {"runs past the cells are ignored", header(1, 2) + Bytes{'S', 200, 'O', 9}, true, 1, 2, "SS"},
        {"a short map leaves the rest as before", header(1, 3) + Bytes{'S', 1, 'd'}, true, 1, 3, "SOO"},
        {"a bad magic", Bytes{'F', 'l', 'r', 'm', 2, 0, 2, 0, 'O', 4}, false, 4, 4, "OOOO"},
        {"too short for its header", Bytes{'F', 'l', 'r', 'M', 2}, false, 4, 4, "OOOO"},
        {"wider than the place: the grid grows", header(5, 1) + Bytes{'S', 5}, true, 5, 1, "S"},
        {"higher than the place: the grid grows", header(1, 5) + Bytes{'S', 5}, true, 1, 5, "SSSSS"},
        {"beyond the largest side", header(1025, 1) + Bytes{'O', 255}, false, 4, 4, "OOOO"},
        {"no cells", header(0, 2), false, 4, 4, "OOOO"},
        {"a negative width", header(-1, 2), false, 4, 4, "OOOO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place* p = make_place(4, 4);
        testing::internal::CaptureStderr();
        EXPECT_EQ(p->read_floor_map(c.bytes.data(), c.bytes.size(), "SCRIPT\\RPG\\HALL.FLM"), c.read);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(
            said.find("Error: The input file, \"SCRIPT\\RPG\\HALL.FLM\", is not a valid Floor Map file.") !=
                std::string::npos,
            !c.read)
            << said;
        EXPECT_EQ(p->get_width(), c.w);
        EXPECT_EQ(p->get_height(), c.h);
        std::string column;
        for (int y = 0; y < p->get_height(); ++y) column += "AOUISsWwLDdTu"[p->get_kind(0, y)];
        EXPECT_EQ(column, c.column0);
    }
}

TEST_F(PlaceTest, AFloorMapNamedByAScriptComesFromTheRpgFolder) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    const Bytes map = header(2, 1) + Bytes{'S', 2};
    dir.write("SCRIPT/RPG/MAPS/HALL.FLM", map);
    dir.write("SAVE/OUT.FLM", map);
    const struct {
        const char* name;
        bool read;
    } cases[] = {{"MAPS\\HALL.FLM", true},
                 {"SCRIPT\\RPG\\MAPS\\hall.flm", true},
                 {"..\\..\\SAVE\\OUT.FLM", false},
                 {"\\SAVE\\OUT.FLM", false},
                 {"NOSUCH.FLM", false},
                 {"", false}};
    for (const auto& c : cases) {
        Place* p = make_place(4, 4);
        testing::internal::CaptureStderr();
        EXPECT_EQ(p->load_floor_map(c.name), c.read) << c.name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("is not a valid Floor Map file.") != std::string::npos, !c.read)
            << c.name << said;
        EXPECT_EQ(p->get_width(), c.read ? 2 : 4) << c.name;
    }
}

TEST_F(PlaceTest, APlaceHasMaxAreaAreasAndAnIdentityMatrix) {
    Place* p = make_place(10, 10);
    EXPECT_EQ(p->get_area_count(), 3);
    EXPECT_EQ(p->get_area(0), nullptr);
    ASSERT_NE(p->get_area(3), nullptr);
    EXPECT_EQ(p->get_area(4), nullptr);
    EXPECT_NE(p->get_area(1), p->get_area(2));
    EXPECT_EQ(p->kind, Floor::kind_place);
    EXPECT_EQ(p->storey, 1);
    EXPECT_EQ(p->floor_texture, 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p->matrix[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
    set_max_area(0);
    EXPECT_EQ(make_place(2, 2)->get_area(1), nullptr);
}

TEST_F(PlaceTest, ClearingKeepsCellsAreasSubPlacesAndTheContest) {
    Place* p = make_place(6, 6);
    p->set_cell_kind(1, 1, 2, 2, 4);
    p->get_area(2)->add(Rect{1, 1, 3, 3});
    p->player_unit = 7;
    p->cook_cont.set_script_name("CONTEST1");
    Place* sub = p->add_sub_place(4, 4);
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write("MODEL/EXTERIOR/DECOR/BENCH.SMO", writers::decor_smo({}));
    DecorInfo* info = decor_info_array.look_up("BENCH", "");
    ASSERT_NE(info, nullptr);
    const int32_t decor = decor_array.add_decor(0, p->id, info);
    const int16_t curve = curve_array.add_line({0, 0, 0}, {1, 1, 1}, 0, p->id);
    const int16_t other = curve_array.add_line({0, 0, 0}, {1, 1, 1}, 0, 0);
    ASSERT_EQ(p->get_decor_count(), 1);
    ASSERT_EQ(p->get_curve_count(), 1);
    EXPECT_EQ(p->add_light(), 1);
    EXPECT_EQ(p->add_light(), 2);
    ASSERT_EQ(p->get_scene()->get_light_count(), 2);
    const Bytes cells = p->floor_map_bytes();

    p->clear();
    EXPECT_EQ(p->get_decor_count(), 0);
    EXPECT_TRUE(decor_array.is_deleted(decor));
    EXPECT_EQ(p->get_curve_count(), 0);
    EXPECT_TRUE(curve_array.is_deleted(curve));
    EXPECT_FALSE(curve_array.is_deleted(other)) << "a curve of no place stays";
    EXPECT_EQ(p->get_light_count(), 0);
    EXPECT_EQ(p->get_light(1), nullptr);
    EXPECT_EQ(p->get_scene()->get_light_count(), 0) << "the lights leave the scene";
    EXPECT_EQ(p->player_unit, 0);
    EXPECT_EQ(p->floor_map_bytes(), cells);
    EXPECT_EQ(p->get_area(2)->area(), 9);
    ASSERT_EQ(p->get_sub_place_count(), 1);
    EXPECT_EQ(p->get_sub_place(1), sub);
    EXPECT_EQ(sub->parent_id, p->id);
    EXPECT_TRUE(Place::is_contest_active(p));
}

TEST_F(PlaceTest, LightHandlesAreOneBasedIndicesOfThePlacesTable) {
    Place* p = make_place(2, 2);
    EXPECT_EQ(p->get_scene(), nullptr);
    EXPECT_EQ(p->add_light(), 1) << "the scene is made for the first light";
    ASSERT_NE(p->get_scene(), nullptr);
    EXPECT_EQ(p->get_light(1), p->get_scene()->get_light(0));
    for (int handle : {0, -1, 2, 1000}) EXPECT_EQ(p->get_light(handle), nullptr) << handle;
}

TEST_F(PlaceTest, TheSceneIsMadeOnce) {
    Place* p = make_place(2, 2);
    Scene* s = p->create_scene();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(p->create_scene(), s);
}

TEST_F(PlaceTest, TheScriptsFileInTheRpgFolder) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"", ""},
        {"Intro", "SCRIPT\\RPG\\Intro.TXT"},
        {"Intro.txt", "SCRIPT\\RPG\\Intro.txt"},
        {"SUB\\Intro.txt", "SCRIPT\\RPG\\SUB\\Intro.txt"},
        {"SUB/Intro", "SCRIPT\\RPG\\SUB\\Intro.TXT"},
        {"script\\rpg\\Intro.txt", "script\\rpg\\Intro.txt"},
        {"SUB.D\\Intro", "SCRIPT\\RPG\\SUB.D\\Intro.TXT"},
        {"..\\..\\SAVE\\X.TXT", ""},
        {"C:\\X.TXT", ""},
    };
    Place p;
    for (const auto& c : cases) {
        p.set_script_name(c.name);
        EXPECT_EQ(p.get_script_path(), c.path) << c.name;
    }
}

TEST_F(PlaceTest, TheScriptAndItsExtractedTextsLoadFromASubFolder) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write_text("SCRIPT/RPG/SUB/Intro.txt", "\"Intro\" {\r\nINIT {\r\n}\r\n}\r\n");
    dir.write_text("SCRIPT/EXTRACTED/Intro_extracted.res", "001\r\nHello\r\nBonjour\r\n~\r\n");
    dir.write_text("SCRIPT/RPG/Plain.txt", "\"Plain\" {\r\nINIT {\r\n}\r\n}\r\n");
    Place p;
    p.set_script_name("SUB\\Intro.txt");
    EXPECT_EQ(p.script_flag, 1);
    p.process_script();
    EXPECT_EQ(p.script_flag, 0);
    ASSERT_TRUE(p.has_script());
    ASSERT_NE(p.get_dialog_texts(), nullptr);
    EXPECT_EQ(p.get_dialog_texts()->look_up("Hello"), "Bonjour");

    p.set_script_name("Plain");
    p.process_script();
    EXPECT_TRUE(p.has_script()) << "a new name loads its script";
    EXPECT_EQ(p.get_dialog_texts(), nullptr) << "no texts of its own";

    p.set_script_name("Missing");
    p.process_script();
    EXPECT_FALSE(p.has_script());
    EXPECT_STREQ(p.get_script_name(), "Missing") << "the name is kept";

    dir.write_text("SCRIPT/RPG/Broken.txt",
                   "\"Broken\" {\r\nINIT {\r\n  DIALOG(\"add_dialog\", 1\r\n}\r\n}\r\n");
    p.set_script_name("Broken");
    testing::internal::CaptureStderr();
    for (int step = 0; step < 3; ++step) p.process_script();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(p.has_script());
    EXPECT_NE(said.find("Line number"), std::string::npos) << said;
    EXPECT_EQ(said.find("Line number"), said.rfind("Line number"))
        << "reported once, not every step: " << said;
    p.set_script_name("Plain");
    p.process_script();
    EXPECT_TRUE(p.has_script()) << "a new name is tried";
    p.free_script();
}

TEST_F(PlaceTest, TheSavedBytes) {
    Place* p = make_place(3, 3);
    p->set_script_name("SCRIPT\\RPG\\Intro.txt");
    p->name_record = 2;
    p->place_record = 4;
    p->parent_id = 9;
    p->player_unit = 5;
    p->open_flag = 1;
    p->script_flag = 0;
    p->create_scene();
    uint8_t bytes[Place::block_size];
    p->pack(bytes);
    EXPECT_EQ(bytes[0], 1) << "a scene to make on load";
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 4), "SCRIPT\\RPG\\Intro.txt");
    EXPECT_EQ(bytes[Place::script_at] | bytes[Place::texts_at], 0);
    EXPECT_EQ(bytes[Place::areas_at], 1);
    EXPECT_EQ(bytes[281] | bytes[282] << 8, 2);
    EXPECT_EQ(bytes[283], 4);
    EXPECT_EQ(bytes[285], 9);
    EXPECT_EQ(bytes[287], 5);
    EXPECT_EQ(bytes[289], 1);
    EXPECT_EQ(bytes[290], 0);

    Place q;
    q.unpack(bytes);
    EXPECT_STREQ(q.get_script_name(), "SCRIPT\\RPG\\Intro.txt");
    EXPECT_EQ(q.name_record, 2);
    EXPECT_EQ(q.place_record, 4);
    EXPECT_EQ(q.parent_id, 9);
    EXPECT_EQ(q.player_unit, 5);
    EXPECT_EQ(q.open_flag, 1);
    EXPECT_EQ(q.script_flag, 1) << "the script is loaded again";
    EXPECT_NE(q.get_scene(), nullptr);
}

}  // namespace
