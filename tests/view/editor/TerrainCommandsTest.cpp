// The city commands through a scripted host and scripted chooser answers,
// in a scratch game folder: terrain from a greyscale bitmap (a new city of
// the picture's size less one, the shown city, a bad file refused, a
// cancelled height), a new city, water removed and toggled, land textures
// picked and filled by height through the palette, and a city map saved
// through the chooser's save form (create and overwrite prompts) that
// loads back with its edits, with maps outside the list refused.
#include <cstdio>
#include <filesystem>

#include "EditorToolFixture.h"
#include "ScriptedHost.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileArray.h"
#include "city/roads/Road.h"
#include "game/world/LandTexRes.h"
#include "platform/system/Path.h"
#include "platform/window/FileChooser.h"
#include "support/ScratchFolder.h"
#include "view/editor/CityCommands.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/ImageWriters.h"

namespace {

using namespace editor_test;

// The open dialogs' answers (an empty queue cancels) and what they asked.
std::deque<std::string> open_answers;
std::vector<std::string> dialog_titles, dialog_patterns;
int scripted_open(const EditorFileDialog& d, std::string& chosen) {
    dialog_titles.push_back(d.title);
    dialog_patterns.push_back(d.filter_pattern);
    if (open_answers.empty()) return 0;
    chosen = open_answers.front();
    open_answers.pop_front();
    return chosen.empty() ? 0 : 1;
}

// The save form's person: names typed and the prompts' answers.
struct SaveAnswers : plat::SaveFormInput {
    std::deque<std::string> names;
    std::deque<bool> answers;
    std::vector<std::string> questions;
    int type_name(const plat::SaveFileRequest& r, std::string& folder, std::string& name) override {
        if (names.empty()) return 0;
        folder = r.folder;
        name = names.front();
        names.pop_front();
        return 1;
    }
    bool confirm(const char*, const char* question) override {
        questions.push_back(question);
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return yes;
    }
};

class TerrainCommandsTest : public EditorToolFixture {
  protected:
    TerrainCommandsTest() : EditorToolFixture(city_view) {}
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        plat::forget_path_cache();
        EditorToolFixture::SetUp();
        city_edit_menu.set_host(&host);
        open_answers.clear();
        dialog_titles.clear();
        dialog_patterns.clear();
        // The open dialogs scripted; save_city_file runs the platform's
        // save form over the scripted person (save_through_form).
        EditorFileDialog::set_chooser(scripted_open);
        EditorFileDialog::set_save_input(&save);
    }
    void TearDown() override {
        EditorFileDialog::set_chooser(nullptr);
        EditorFileDialog::set_save_input(nullptr);
        city_edit_menu.set_host(nullptr);
        city_edit_menu.remove_palette();
        city_file_array.deinit();
        land_tex_res.deinit();
        EditorToolFixture::TearDown();
        plat::forget_path_cache();
        folder.reset();
    }
    void save_through_form(EditMenuItem* item) {
        EditorFileDialog::set_chooser(nullptr);
        save_city_file(item);
        EditorFileDialog::set_chooser(scripted_open);
    }

    static EditMenuItem item(int32_t selector, const char* prompt = "") {
        return EditMenuItem("", "", "", selector, prompt, nullptr, nullptr);
    }
    std::string full(const std::string& name) const { return folder->path(name); }
    void write_land_table() {
        folder->write("RESOURCE/LAND_T.DBF", writers::land_texture_table()
                                                 .row(writers::land_texture_row("GRASS", 0, 0, 63, 63))
                                                 .row(writers::land_texture_row("GRASS", 64, 0, 127, 63))
                                                 .row(writers::land_texture_row("ROAD", 0, 0, 127, 127))
                                                 .bytes());
        land_tex_res.init();
    }
    // A single left click at the palette's pixel (px, py), offered to it.
    int click_palette(int px, int py) {
        mouse.x = CityEditMenu::palette_x + px, mouse.y = CityEditMenu::palette_y + py;
        event(InputEventType::LeftPress, 0, 1);
        return host.handler ? host.handler() : -1;
    }

    std::unique_ptr<test_support::ScratchFolder> folder;
    ScriptedHost host;
    SaveAnswers save;
};

TEST_F(TerrainCommandsTest, TerrainFromA65By65BitmapMakesA64By64City) {
    std::vector<uint8_t> values(65 * 65, 0);
    values[size_t(64) * 65 + 3] = 128;  // the bottom row feeds vertex row 0
    values[0] = 255;                    // the top left: vertex (0, 64)
    folder->write("HILL.BMP", plat::make_bmp8_grey(65, 65, values));
    open_answers = {full("HILL.BMP")};
    host.texts = {"0", "255"};
    auto into_new = item(1);
    load_terrain_from_bitmap(&into_new);
    EXPECT_EQ(dialog_titles.back(), "(^_^) Load Terrain From Bmp (^_^)");
    EXPECT_EQ(dialog_patterns.back(), "*.bmp");
    City* made = view.get_city();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made, city);
    EXPECT_EQ(made->width, 64);
    EXPECT_EQ(made->height, 64);
    EXPECT_EQ(host.prompts, (std::vector<std::string>{"Enter z for color 0", "Enter z for color 255"}));
    EXPECT_EQ(host.defaults, (std::vector<std::string>{"0", "255"}));
    EXPECT_FLOAT_EQ(made->get_vertex(3, 0)->height, 128.0f);
    EXPECT_FLOAT_EQ(made->get_vertex(0, 64)->height, 255.0f);
    EXPECT_FLOAT_EQ(made->get_vertex(4, 0)->height, 0.0f);
}

TEST_F(TerrainCommandsTest, IntoTheShownCityTheBlueByteAndBadFilesRefused) {
    const int16_t shown = view.city_id;
    // 24 bits: blue 0x40, green and red otherwise.
    folder->write("BLUE.BMP", plat::make_bmp24(17, 17, std::vector<uint32_t>(17 * 17, 0xFFFF8040u)));
    open_answers = {full("BLUE.BMP")};
    host.texts = {"100", "355"};
    auto into_shown = item(0);
    load_terrain_from_bitmap(&into_shown);
    EXPECT_EQ(view.city_id, shown);
    EXPECT_FLOAT_EQ(city->get_vertex(16, 16)->height, 100.0f + 255.0f * 0x40 / 255.0f);

    // Truncated, not a bitmap, missing: a message, nothing changed.
    std::vector<uint8_t> cut = plat::make_bmp8_grey(17, 17, std::vector<uint8_t>(17 * 17, 9));
    cut.resize(cut.size() - 5);
    folder->write("CUT.BMP", cut);
    folder->write_text("TEXT.BMP", "not a picture at all, but long enough to hold both headers of one.....");
    const int cities = city_array.size();
    for (const char* name : {"CUT.BMP", "TEXT.BMP", "MISSING.BMP"}) {
        open_answers = {full(name)};
        host.texts = {"0", "255"};
        host.messages.clear();
        auto into_new = item(1);
        load_terrain_from_bitmap(&into_new);
        ASSERT_EQ(host.messages.size(), 1u) << name;
        EXPECT_NE(host.messages[0].find(name), std::string::npos) << host.messages[0];
        EXPECT_EQ(city_array.size(), cities) << name;
        EXPECT_EQ(view.city_id, shown);
    }
    EXPECT_FLOAT_EQ(city->get_vertex(16, 16)->height, 100.0f + 255.0f * 0x40 / 255.0f);

    // A picture of one column makes no city; one outside the folder is not read.
    folder->write("LINE.BMP", plat::make_bmp8_grey(1, 9, std::vector<uint8_t>(9, 1)));
    open_answers = {full("LINE.BMP")};
    host.messages.clear();
    auto into_new = item(1);
    load_terrain_from_bitmap(&into_new);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(city_array.size(), cities);
    open_answers = {"/tmp/elsewhere/HILL.BMP"};
    host.messages.clear();
    load_terrain_from_bitmap(&into_new);
    EXPECT_TRUE(host.messages.empty()) << "refused like a cancel";

    // The second height cancelled: the city is shown, its heights kept.
    open_answers = {full("BLUE.BMP")};
    host.texts = {"0"};
    load_terrain_from_bitmap(&into_new);
    ASSERT_NE(view.city_id, shown);
    EXPECT_EQ(view.get_city()->width, 16);
    EXPECT_FLOAT_EQ(view.get_city()->get_vertex(1, 1)->height, 0.0f);
}

TEST_F(TerrainCommandsTest, NewCityAndWater) {
    host.texts = {"12", "7"};
    auto menu_item = item(0);
    new_city(&menu_item);
    EXPECT_EQ(host.defaults, (std::vector<std::string>{"50", "50"}));
    ASSERT_NE(view.get_city(), city);
    EXPECT_EQ(view.get_city()->width, 12);
    EXPECT_EQ(view.get_city()->height, 7);
    const int16_t made = view.city_id;
    host.texts = {"0", "5"};
    new_city(&menu_item);
    EXPECT_EQ(view.city_id, made) << "no city of 0 cells";

    view.set_city(city->id);
    water_sys.init();
    const WaterBox box{0, 0, -50, 512, 512, -50};
    water_sys.create_water(city->id, WaterDesc::river(box, 2, 2));
    water_sys.create_water(city->id, WaterDesc::river(box, 2, 2));
    ASSERT_EQ(city->get_water_count(), 2);
    toggle_water(&menu_item);
    EXPECT_EQ(host.messages.back(), "Water hidden");
    // Hidden water has no meshes: the surfaces still go.
    remove_all_water(&menu_item);
    EXPECT_EQ(city->get_water_count(), 0);
    toggle_water(&menu_item);
    EXPECT_EQ(host.messages.back(), "Water shown");
    water_sys.create_water(city->id, WaterDesc::river(box, 2, 2));
    water_sys.create_meshes(city->id);
    remove_all_water(&menu_item);
    EXPECT_EQ(city->get_water_count(), 0);
}

TEST_F(TerrainCommandsTest, LandTexturePickedThroughThePalette) {
    write_land_table();
    auto menu_item = item(0);
    open_answers = {full("TEXTURE/GRASS.TGA")};
    open_land_texture_palette(&menu_item);
    EXPECT_EQ(dialog_titles.back(), "(O:o) Load Land Texture (o:O)");
    EXPECT_EQ(dialog_patterns.back(), "ROAD.*;GRASS.*;GRASS.*") << "records from the last";
    EXPECT_EQ(host.palette, "GRASS");
    city_edit_menu.set_palette_size(128, 64);

    // Outside the palette: taken only while a button is held.
    mouse.is_mouse_event = 0;
    mouse.held[0] = 0;
    EXPECT_EQ(host.handler(), 0);
    EXPECT_EQ(click_palette(200, 10), 1);
    EXPECT_EQ(host.palette, "GRASS") << "the palette stays";

    // Inside but in no record's rectangle (the second GRASS record covers
    // x 64..127, y 0..63; the palette is 64 high): still closed.
    city_edit_menu.set_palette_size(128, 80);
    EXPECT_EQ(click_palette(10, 70), 1);
    EXPECT_EQ(host.palette, "");
    EXPECT_EQ(view.edit_land_texture, 1);

    open_answers = {full("TEXTURE/GRASS.TGA")};
    open_land_texture_palette(&menu_item);
    city_edit_menu.set_palette_size(128, 64);
    EXPECT_EQ(click_palette(64, 63), 1);
    EXPECT_EQ(view.edit_land_texture, 2);
    EXPECT_EQ(view.city_mode, 22);
    EXPECT_EQ(host.palette, "");
}

TEST_F(TerrainCommandsTest, FillByHeightThresholdZero) {
    write_land_table();
    for (int y = 0; y <= city->height; ++y)
        for (int x = 0; x <= city->width; ++x)
            city->get_vertex(int16_t(x), int16_t(y))->height = x < 4 ? -0.5f : x < 8 ? 0.0f : 30.0f;
    auto menu_item = item(0);
    view.edit_land_fill_z = 2.5f;
    host.texts = {"0.0"};
    open_answers = {full("TEXTURE/ROAD.TGA")};
    fill_land_texture_by_height(&menu_item);
    EXPECT_EQ(host.prompts.back(), "Enter z");
    EXPECT_EQ(host.defaults.back(), "2.500000");
    EXPECT_EQ(view.edit_land_fill_z, 0.0f);
    ASSERT_EQ(host.palette, "ROAD");
    city_edit_menu.set_palette_size(128, 128);
    mark_sectors();
    EXPECT_EQ(click_palette(5, 5), 1);
    for (int x : {0, 3}) EXPECT_EQ(city->get_vertex(int16_t(x), 2)->land_texture, 1) << x;
    for (int x : {4, 7, 8, 16}) EXPECT_EQ(city->get_vertex(int16_t(x), 2)->land_texture, 3) << x;
    EXPECT_EQ(refreshed(), ground_only);
    EXPECT_EQ(host.palette, "");

    // A cancelled height ends the command before the dialog.
    const size_t dialogs = dialog_titles.size();
    fill_land_texture_by_height(&menu_item);
    EXPECT_EQ(dialog_titles.size(), dialogs);
}

TEST_F(TerrainCommandsTest, AMapSavedThroughTheSaveFormLoadsBackWithItsEdits) {
    city->get_vertex(2, 3)->height = 77;
    occupier_array.add_road(view.city_id, 5, 5, 0x280010);
    auto menu_item = item(0);
    // A new file: the create prompt, answered Yes.
    save.names = {"EDITED"};
    save.answers = {true};
    save_through_form(&menu_item);
    ASSERT_TRUE(folder->exists("CITY/EDITED.MAP"));
    EXPECT_EQ(save.questions,
              std::vector<std::string>{"EDITED.MAP does not exist.\nDo you want to create it?"});
    ASSERT_EQ(city_file_array.size(), 1);
    EXPECT_STREQ(city_file_array.get(1)->file_name, "CITY\\EDITED.MAP");

    // Saved again over it: the overwrite prompt refused, then accepted.
    city->get_vertex(2, 3)->height = 88;
    save.questions.clear();
    save.names = {"EDITED.MAP", "EDITED"};
    save.answers = {false, true};
    save_through_form(&menu_item);
    EXPECT_EQ(save.questions,
              std::vector<std::string>(2, "EDITED.MAP already exists.\nDo you want to replace it?"));
    EXPECT_EQ(city_file_array.size(), 1);

    // Loaded into a new city of the map's size.
    open_answers = {full("CITY/EDITED.MAP")};
    auto into_new = item(-1, "(^_^) Load CityFile (^_^)");
    load_city_file(&into_new);
    EXPECT_EQ(dialog_titles.back(), "(^_^) Load CityFile (^_^)");
    City* loaded = view.get_city();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded, city);
    EXPECT_EQ(loaded->width, city_side);
    EXPECT_FLOAT_EQ(loaded->get_vertex(2, 3)->height, 88);
    ASSERT_EQ(loaded->get_road_count(), 1);
    EXPECT_EQ(loaded->get_road(1)->cell_x, 5);

    // The game's own way in: the city of that map name.
    const int16_t game_city = city_array.add_city_by_map("EDITED.MAP", 0);
    ASSERT_NE(game_city, 0);
    EXPECT_FLOAT_EQ(city_array.get(game_city)->get_vertex(2, 3)->height, 88);
    EXPECT_EQ(city_array.get(game_city)->get_road_count(), 1);

    // A map the list does not hold, one that only ends alike, and one
    // outside the game's folder: nothing loads.
    folder->write("ELSE/EDITED.MAPX", {});
    folder->write("ELSE/XEDITED.MAP", {});
    const int cities = city_array.size();
    for (const std::string& path :
         {full("ELSE/XEDITED.MAP"), std::string("/tmp/CITY/EDITED.MAP"), full("ELSE/OTHER.MAP")}) {
        open_answers = {path};
        load_city_file(&into_new);
        EXPECT_EQ(city_array.size(), cities) << path;
    }
    EXPECT_EQ(find_listed_city_file("city/edited.map"), city_file_array.get(1)) << "case ignored";
    EXPECT_EQ(find_listed_city_file("XCITY\\EDITED.MAP"), nullptr);

    // The terrain part only, into the shown city.
    city->get_vertex(2, 3)->height = 0;
    view.set_city(city->id);
    open_answers = {full("CITY/EDITED.MAP")};
    auto terrain = item(1);
    load_city_file(&terrain);
    EXPECT_FLOAT_EQ(city->get_vertex(2, 3)->height, 88);

    // The save form cancelled: nothing written, no entry.
    save.names.clear();
    save_through_form(&menu_item);
    EXPECT_EQ(city_file_array.size(), 1);
}

}  // namespace
