// Walker types on a scratch data folder: the "WK" copies of the customers'
// bodies (the "#2" variant first, renewed only for the player's bodies),
// their animation sets and textures, the model loaded again after a
// release, the fatal reports of missing files and the names kept inside
// the model folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/memory/Err.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "game/CharacterTables.h"
#include "unit/streets/WalkerRes.h"

namespace {

using game_test::Row;
using game_test::text_table;

const std::vector<int> body_widths = {20, 8, 20, 8, 1, 20, 20, 20};
const std::vector<Row> class_rows = {{"CHEF", "M", "", "", "COOK", ""},
                                     {"MAN", "M", "", "", "PEOPLE", "USERBODY"},
                                     {"WOMAN", "F", "", "", "PEOPLE", "USERBODY"}};
constexpr const char* unit_folder = "MODEL/INTERIOR/UNIT/";

Row customer(const char* class_name, const char* model) {
    return {class_name, "CUSTOMER", model, "MEDIUM", "N"};
}

class WalkerResTest : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        model_res.set_loader(&loader);
        err.set_exit_hook([](const char* text) { throw FatalReport{text}; });
    }
    void TearDown() override {
        walker_res.free();
        model_res.deinit();
        for (Texture* t : own_textures) t->release();
        texture_array.deinit();
        err.set_exit_hook(nullptr);
        CharacterTables::TearDown();
    }
    // A model's two files, each its own text.
    void write_files(const std::string& folder_name, const std::string& model,
                     const std::string& text) const {
        folder->write_text(folder_name + model + ".AM1", text + " am1");
        folder->write_text(folder_name + model + ".AM3", text + " am3");
    }
    std::string text_of(const std::string& name) const {
        const test_support::Bytes b = folder->read(name);
        return std::string(b.begin(), b.end());
    }
    // The tables; with `walker2` the animation table has "WALKER2" too.
    void load(const std::vector<Row>& bodies, bool walker2 = true) {
        std::vector<Row> sets = {{"UNIT", "COOK", "N", "Y"},
                                 {"UNIT", "PEOPLE", "N", "N"},
                                 {"UNIT", "USERBODY", "Y", "N"},
                                 {"GENERAL", "WALKER", "N", "N"}};
        if (walker2) sets.push_back({"GENERAL", "WALKER2", "N", "N"});
        for (const Row& s : sets) write_animation(s[1]);
        write_set({{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
                   {"ANIMATE", game_test::animate_table(sets)},
                   {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, class_rows)},
                   {"M_TEX", text_table({20, 8, 20, 3}, {})},
                   {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, {})},
                   {"M_BODY", text_table(body_widths, bodies)},
                   {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, {})}});
        unit_res.init();
        animation_res.init();
        model_head_body_res.init();
        model_res.init();
    }
    // walker_res.init, the text of a fatal report or "".
    std::string init_walkers() {
        try {
            walker_res.init();
        } catch (const FatalReport& r) {
            return r.text;
        }
        return "";
    }
    Texture* make_texture(const char* name) {
        Texture* t = texture_array.new_texture_2d();
        t->set_name(name);
        own_textures.push_back(t);
        return t;
    }

    game_test::RecordingLoader loader;
    std::vector<Texture*> own_textures;
};

TEST_F(WalkerResTest, CustomersBodiesWalkFromCopiesOfTheirModelsTheTwoVariantFirst) {
    write_files(unit_folder, "BODY_A", "plain A");
    write_files(unit_folder, "BODY_A#2", "second A");
    write_files(unit_folder, "BODY_B", "plain B");
    write_files(unit_folder, "BODY_CHEF", "chef");
    load(
        {customer("MAN", "BODY_A"), {"CHEF", "CHEF", "BODY_CHEF", "HIGH", "N"}, customer("WOMAN", "BODY_B")});
    ASSERT_EQ(init_walkers(), "");

    ASSERT_EQ(walker_res.count(), 3);
    EXPECT_TRUE(walker_res.is_loaded());
    EXPECT_EQ(text_of("MODEL/INTERIOR/UNIT/WKBODY_A.AM1"), "second A am1");
    EXPECT_EQ(text_of("MODEL/INTERIOR/UNIT/WKBODY_A.AM3"), "second A am3");
    EXPECT_EQ(text_of("MODEL/INTERIOR/UNIT/WKBODY_B.AM1"), "plain B am1");
    EXPECT_EQ(text_of("MODEL/INTERIOR/UNIT/WKBODY_B.AM3"), "plain B am3");

    const WalkerType& a = *walker_res.get(1);
    EXPECT_EQ(a.body, 1);
    EXPECT_STREQ(a.folder, "MODEL\\INTERIOR\\UNIT\\");
    EXPECT_STREQ(a.model_name, "WKBODY_A");
    EXPECT_EQ(a.walk_set, animation_res.find_set("WALKER"));
    EXPECT_EQ(a.walk_set2, animation_res.find_set("WALKER2"));
    EXPECT_NE(a.model, nullptr) << "loaded at once";

    // A body whose walker field is 0 keeps only its number.
    WalkerType& chef = *walker_res.get(2);
    EXPECT_EQ(chef.body, 2);
    EXPECT_STREQ(chef.model_name, "");
    EXPECT_EQ(chef.walk_set, 0);
    EXPECT_EQ(chef.get_model(), nullptr);
    EXPECT_FALSE(folder->exists("MODEL/INTERIOR/UNIT/WKBODY_CHEF.AM1"));
    EXPECT_FALSE(folder->exists("MODEL/INTERIOR/UNIT/WKBODY_CHEF.AM3"));

    ASSERT_EQ(loader.loads.size(), 2u);
    EXPECT_EQ(loader.loads[0].path, "MODEL\\INTERIOR\\UNIT\\WKBODY_A");
    EXPECT_EQ(loader.loads[0].anim_set, animation_res.find_set("WALKER"));
    EXPECT_EQ(loader.loads[1].path, "MODEL\\INTERIOR\\UNIT\\WKBODY_B");
    EXPECT_EQ(walker_res.get(0), nullptr);
    EXPECT_EQ(walker_res.get(4), nullptr);
}

// Kind 0 is a body of the data set, 1 one of the player's body table, 2 a
// player-made body.
TEST_F(WalkerResTest, OldCopiesAreRenewedOnlyForThePlayersBodies) {
    make_texture("FACE");
    make_texture("FACEx");
    loader.texture = texture_array.find_texture("FACE");
    write_files(unit_folder, "BODY_A", "new A");
    write_files(unit_folder, "WKBODY_A", "old A");
    folder->write("TEXTURE/M_BODYx.DBF", text_table(body_widths, {customer("MAN", "MY_BODY")}));
    write_files(unit_folder, "MY_BODY", "new table");
    write_files(unit_folder, "WKMY_BODY", "old table");
    write_head_body({{"MADE", "MADEHEAD", "CUSTOMER", 'F'}});
    write_files("USERDATA/HEADBODY/", "MADE", "new made");
    write_files("USERDATA/HEADBODY/", "WKMADE", "old made");
    load({customer("MAN", "BODY_A")});
    ASSERT_EQ(model_res.body_count(), 3);
    ASSERT_EQ(init_walkers(), "");

    struct Case {
        int body;
        const char *copy, *text, *set, *shown_texture;
    };
    const Case cases[] = {
        {1, "MODEL/INTERIOR/UNIT/WKBODY_A", "old A", "WALKER", "FACE"},
        {2, "MODEL/INTERIOR/UNIT/WKMY_BODY", "new table", "WALKER", "FACEx"},
        {3, "USERDATA/HEADBODY/WKMADE", "new made", "WALKER2", "FACE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy);
        EXPECT_EQ(text_of(std::string(c.copy) + ".AM1"), std::string(c.text) + " am1");
        EXPECT_EQ(text_of(std::string(c.copy) + ".AM3"), std::string(c.text) + " am3");
        ASSERT_EQ(loader.loads.size(), 3u);
        EXPECT_EQ(loader.loads[size_t(c.body) - 1].anim_set, animation_res.find_set(c.set));
        ActorDef* model = walker_res.get(c.body)->get_model();
        ASSERT_NE(model, nullptr);
        EXPECT_STREQ(model->get_main_mesh()->get_material(0)->textures[0]->name, c.shown_texture);
    }
}

TEST_F(WalkerResTest, APlayerMadeBodyWalksWithWalkerWhenThereIsNoWalker2) {
    write_head_body({{"MADE", "MADEHEAD", "CUSTOMER", 'M'}});
    write_files("USERDATA/HEADBODY/", "MADE", "made");
    load({}, false);
    ASSERT_EQ(init_walkers(), "");
    ASSERT_EQ(loader.loads.size(), 1u);
    EXPECT_EQ(loader.loads[0].path, "USERDATA\\HEADBODY\\WKMADE");
    EXPECT_EQ(loader.loads[0].anim_set, animation_res.find_set("WALKER"));
}

TEST_F(WalkerResTest, AModelReleasedLoadsAgainWhenAskedFor) {
    write_files(unit_folder, "BODY_A", "A");
    load({customer("MAN", "BODY_A")});
    ASSERT_EQ(init_walkers(), "");
    WalkerType& type = *walker_res.get(1);
    ActorDef* first = type.get_model();
    EXPECT_EQ(type.get_model(), first);
    EXPECT_EQ(loader.loads.size(), 1u);

    type.release_model();
    EXPECT_EQ(type.model, nullptr);
    EXPECT_EQ(loader.freed, 1);
    type.release_model();
    EXPECT_EQ(loader.freed, 1) << "nothing to release twice";

    EXPECT_NE(type.get_model(), nullptr);
    EXPECT_EQ(loader.loads.size(), 2u);
    EXPECT_EQ(loader.loads[1].path, "MODEL\\INTERIOR\\UNIT\\WKBODY_A");

    walker_res.free();
    EXPECT_EQ(loader.freed, 2);
    EXPECT_EQ(walker_res.count(), 0);
    EXPECT_FALSE(walker_res.is_loaded());
}

TEST_F(WalkerResTest, AMissingModelFileStopsTheGameNamingIt) {
    struct Case {
        const char* what;
        std::vector<std::string> files;  // below MODEL/INTERIOR/UNIT/
        bool player_made;
        const char* report;
    };
    const Case cases[] = {
        {"a player-made body without files",
         {},
         true,
         "walker model (AM1) can't find: USERDATA\\HEADBODY\\MADE.AM1"},
        {"no AM3", {"BODY_A.AM1"}, false, "walker model (AM3) can't find: MODEL\\INTERIOR\\UNIT\\BODY_A.AM3"},
        {"the #2 variant without its AM3",
         {"BODY_A.AM1", "BODY_A.AM3", "BODY_A#2.AM1"},
         false,
         "walker model (AM3) can't find: MODEL\\INTERIOR\\UNIT\\BODY_A#2.AM3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& f : c.files) folder->write_text(unit_folder + f, f);
        if (c.player_made)
            write_head_body({{"MADE", "MADEHEAD", "CUSTOMER", 'M'}});
        else
            folder->write_text("USERDATA/HEADBODY/HEADBODY.RES", "");
        load(c.player_made ? std::vector<Row>{} : std::vector<Row>{customer("MAN", "BODY_A")});
        EXPECT_EQ(init_walkers(), c.report);
        walker_res.free();
        std::filesystem::remove_all("MODEL");
    }
}

// Names from the body tables stay inside the model folders: a name that
// would leave them, or that the file search would take as a pattern, gets
// no walker type and one warning, and nothing is copied.
TEST_F(WalkerResTest, ANameLeavingTheModelFoldersGetsNoWalkerType) {
    folder->write_text("OUT.AM1", "outside");
    folder->write_text("OUT.AM3", "outside");
    std::filesystem::create_directories("MODEL/INTERIOR/UNIT/WK");
    folder->write_text("MODEL/INTERIOR/UNIT/C:BODY.AM1", "drive");
    write_files(unit_folder, "BODY_A", "A");
    load({customer("MAN", "\\..\\..\\..\\OUT"), customer("MAN", "C:BODY"), customer("MAN", "*"),
          customer("WOMAN", "BODY_A")});
    ::testing::internal::CaptureStderr();
    const std::string report = init_walkers();
    const std::string boxes = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(report, "");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(walker_res.get(n)->model_name, "");
        EXPECT_EQ(walker_res.get(n)->get_model(), nullptr);
    }
    EXPECT_STREQ(walker_res.get(4)->model_name, "WKBODY_A") << "the others still walk";
    EXPECT_FALSE(folder->exists("MODEL/OUT.AM1")) << "written beside the model folders";
    EXPECT_FALSE(folder->exists("MODEL/INTERIOR/UNIT/WKC:BODY.AM1"));
    size_t warnings = 0;
    for (size_t at = boxes.find("outside the model folders"); at != std::string::npos;
         at = boxes.find("outside the model folders", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 3u) << boxes;
}

}  // namespace
