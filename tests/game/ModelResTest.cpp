#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "core/memory/Err.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"

namespace {

using game_test::Row;
using game_test::text_table;

using game_test::RecordingLoader;

const std::vector<int> class_widths = {20, 1, 1, 1, 20, 20};
const std::vector<int> texture_widths = {20, 8, 20, 3};
const std::vector<int> unique_widths = {20, 8, 20, 1, 1, 20, 20, 4, 20};
const std::vector<int> body_widths = {20, 8, 20, 8, 1, 20, 20, 20};
const std::vector<int> head_widths = {20, 8, 20, 20, 1, 20};

// Classes: 1 CHEF (set COOK), 2 MAN (PEOPLE, second set USERBODY), ..., as
// the player-made people's classes 1, 2, 5, 6 and 9 need them.
const std::vector<Row> class_rows = {
    {"CHEF", "M", "a", "b", "COOK", ""},   {"MAN", "M", "", "", "PEOPLE", "USERBODY"},
    {"BOY", "M", "", "", "PEOPLE", ""},    {"GIRL", "F", "", "", "NOSUCHSET", ""},
    {"STAFF_M", "M", "", "", "COOK", ""},  {"WOMAN", "F", "", "", "PEOPLE", "USERBODY"},
    {"OLDMAN", "M", "", "", "PEOPLE", ""}, {"OLDWOMAN", "F", "", "", "PEOPLE", ""},
    {"STAFF_F", "f", "", "", "COOK", ""},
};

class ModelResTest : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        model_res.set_loader(&loader);
    }
    void TearDown() override {
        model_res.deinit();
        for (Texture* t : own_textures) t->release();
        texture_array.deinit();
        CharacterTables::TearDown();
    }
    // The tables with every model file they name on disk.
    void load(const std::vector<Row>& uniques, const std::vector<Row>& bodies, const std::vector<Row>& heads,
              const std::vector<Row>& textures = {}) {
        for (const char* name : {"COOK", "PEOPLE", "USERBODY"}) write_animation(name);
        for (const Row& r : uniques) write_model(r[2] + ".AM1");
        for (const Row& r : bodies) write_model(r[2] + ".AM1");
        for (const Row& r : heads) write_model(r[2] + ".SMO");
        write_set({{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
                   {"ANIMATE", game_test::animate_table({{"UNIT", "COOK", "N", "Y"},
                                                         {"UNIT", "PEOPLE", "N", "N"},
                                                         {"UNIT", "USERBODY", "Y", "N"}})},
                   {"M_CLASS", text_table(class_widths, class_rows)},
                   {"M_TEX", text_table(texture_widths, textures)},
                   {"M_UNIQ", text_table(unique_widths, uniques)},
                   {"M_BODY", text_table(body_widths, bodies)},
                   {"M_HEAD", text_table(head_widths, heads)}});
        unit_res.init();
        animation_res.init();
        model_head_body_res.init();
        model_res.init();
    }
    Texture* make_texture(const char* name) {
        Texture* t = texture_array.new_texture_2d();
        t->set_name(name);
        own_textures.push_back(t);
        return t;
    }

    RecordingLoader loader;
    std::vector<Texture*> own_textures;
};

TEST_F(ModelResTest, ReadsClassesTexturesBodiesAndHeads) {
    load({},
         {{"chef", "CHEF", "BODY_CHEF", "high", "y", "SKIN", "SHIRT", "TROUSERS"},
          {"NOCLASS", "NOKIND", "BODY_X", "TINY", "N", "SKIN", "SHIRT", "TROUSERS"}},
         {{"CHEF", "WAITER", "HEAD_A", "Medium", "Y", "FACE"}},
         {{"SKIN_LIGHT", "skin", "skin01", "ab"},
          {"SHIRT", "U_BODY", "Shirt01", "c"},
          {"X", "HAT", "HAT01", ""}});
    ASSERT_EQ(model_res.class_count(), 9);
    const ModelClass& chef = *model_res.get_class(1);
    EXPECT_STREQ(chef.name, "CHEF");
    EXPECT_EQ(chef.gender, 'M');
    EXPECT_EQ(chef.value2, 'a');
    EXPECT_EQ(chef.animation_set, 1);
    EXPECT_EQ(model_res.get_class(2)->second_animation_set, 0)
        << "USERBODY is left out without the player's file";
    EXPECT_EQ(model_res.get_class(4)->animation_set, 0);
    EXPECT_EQ(model_res.find_class("staff_f"), 9);
    EXPECT_EQ(model_res.find_class("NOBODY"), 0);

    ASSERT_EQ(model_res.texture_count(), 3);
    EXPECT_EQ(model_res.get_texture(1)->slot, ModelTexture::skin);
    EXPECT_STREQ(model_res.get_texture(1)->texture_name, "SKIN01");
    EXPECT_STREQ(model_res.get_texture(1)->code, "AB");
    EXPECT_EQ(model_res.get_texture(2)->slot, ModelTexture::upper_body);
    EXPECT_EQ(model_res.get_texture(3)->slot, 0);
    EXPECT_EQ(model_res.find_texture("shirt01"), 2);

    const BodyModel& body = *model_res.get_body(1);
    EXPECT_EQ(body.model_class, 1);
    EXPECT_EQ(body.unit_kind, 2);
    EXPECT_EQ(body.detail, 3);
    EXPECT_STREQ(body.folder, "MODEL\\INTERIOR\\UNIT\\");
    EXPECT_EQ(body.has_texture_groups, 1);
    EXPECT_STREQ(body.texture_group[2], "TROUSERS");
    EXPECT_EQ(body.source, source_table);
    const BodyModel& unknown = *model_res.get_body(2);
    EXPECT_EQ(unknown.model_class, 0);
    EXPECT_EQ(unknown.unit_kind, 0);
    EXPECT_EQ(unknown.detail, 0);
    EXPECT_STREQ(unknown.texture_group[0], "") << "groups are read only with the flag";

    const HeadModel& head = *model_res.get_head(1);
    EXPECT_EQ(head.unit_kind, 7);
    EXPECT_EQ(head.detail, 2);
    EXPECT_STREQ(head.texture_group, "FACE");
    EXPECT_EQ(model_res.find_body("body_chef", 0), 1);
    EXPECT_EQ(model_res.find_body("BODY_CHEF", 2), 0) << "a class must match when given";
    EXPECT_EQ(model_res.find_head("HEAD_A", 1), 1);
    EXPECT_EQ(ModelRes::find_detail("low"), 1);
    EXPECT_EQ(ModelRes::find_detail(""), 0);
}

TEST_F(ModelResTest, UniqueIdleActionsByLetterAndStoryCharacter) {
    struct Case {
        const char *name, *letter, *action1;
        int idle, action1_number;
    };
    // Chef_Idle_N_A is unit action 296.
    const Case cases[] = {
        {"PLAIN_A", "A", "", 5, -1},
        {"PLAIN_B", "B", "", 6, -1},
        {"PLAIN_F", "F", "", 7, -1},
        {"PLAIN_X", "X", "", -1, -1},
        {"PLAIN_X1", "X", "Chef_Idle_N_A", -1, 296},
        {"PLAIN_A1", "A", "chef_idle_n_a", 296, 296},
        {"NOBODY", "P", "", 0, -1},
        {"UNCLE", "P", "", 226, -1},
        {"DELIA_OLD", "P", "", 260, -1},
        {"GUIDO", "P", "Chef_Idle_N_A", 296, 296},
        {"ARMAND", "P", "Chef_Idle_N_A", 269, 296},
        {"MIRA", "P", "Chef_Idle_N_A", 8, 296},
        {"OTTO", "P", "NOSUCHACTION", 283, -1},
    };
    std::vector<Row> rows;
    for (const Case& c : cases)
        rows.push_back({"CHEF", "STORY", c.name, c.letter, "Y", c.action1, "walk1", "12", "walk1"});
    load(rows, {}, {});
    ASSERT_EQ(model_res.unique_count(), int(std::size(cases)));
    for (int n = 1; n <= model_res.unique_count(); ++n) {
        const Case& c = cases[n - 1];
        SCOPED_TRACE(c.name);
        const UniqueModel& u = *model_res.get_unique_model(n);
        EXPECT_EQ(u.idle_action, c.idle);
        EXPECT_EQ(u.action1, c.action1_number);
        EXPECT_EQ(u.action2, 10);
        EXPECT_EQ(u.action3, 10);
        EXPECT_EQ(u.time, 12000);
        EXPECT_EQ(u.heavy, 1);
        EXPECT_EQ(u.unit_kind, 13);
    }
    EXPECT_EQ(model_res.find_unique_model("guido", 0), 10);
}

TEST_F(ModelResTest, PlayerMadePeopleShareTheirBodiesAndHeads) {
    write_head_body({
        {"MYBODY", "MYHEAD", "CUSTOMER", 'M'},
        {"mybody", "OTHERHEAD", "customer", 'M'},
        {"MYBODY", "MYHEAD", "CUSTOMER", 'F'},
        {"MYBODY", "MYHEAD", "CHEF", 'F'},
        {"MYBODY", "MYHEAD", "WAITER", 'F'},
        {"ODDBODY", "ODDHEAD", "NOKIND", 'M'},
    });
    load({}, {{"CHEF", "CHEF", "BODY_CHEF", "HIGH", "N"}}, {{"CHEF", "CHEF", "HEAD_CHEF", "HIGH", "N"}});
    struct Expect {
        int body, head, model_class;
    };
    const Expect expected[] = {{2, 2, 2}, {2, 3, 2}, {3, 4, 6}, {4, 5, 1}, {5, 6, 9}, {0, 0, 0}};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const HeadBodyRecord& r = *model_head_body_res.get_record(n);
        EXPECT_EQ(r.body_number, expected[n - 1].body);
        EXPECT_EQ(r.head_number, expected[n - 1].head);
        if (r.body_number) {
            EXPECT_EQ(model_res.get_body(r.body_number)->model_class, expected[n - 1].model_class);
        }
    }
    EXPECT_EQ(model_res.body_count(), 5);
    EXPECT_EQ(model_res.head_count(), 6);
    const BodyModel& body = *model_res.get_body(2);
    EXPECT_EQ(body.number, 2);
    EXPECT_STREQ(body.model_name, "MYBODY");
    EXPECT_STREQ(body.folder, "USERDATA\\HEADBODY\\");
    EXPECT_EQ(body.source, source_player_made);
    EXPECT_EQ(body.unit_kind, 1);
    EXPECT_EQ(body.detail, 1);

    // Player-made bodies play their class's second set; others the first.
    model_res.get_body(2)->get_model();
    model_res.get_body(1)->get_model();
    model_res.get_head(2)->get_model();
    ASSERT_EQ(loader.loads.size(), 3u);
    EXPECT_EQ(loader.loads[0].path, "USERDATA\\HEADBODY\\MYBODY");
    EXPECT_EQ(loader.loads[0].anim_set, animation_res.find_set("USERBODY"));
    EXPECT_EQ(loader.loads[1].path, "MODEL\\INTERIOR\\UNIT\\BODY_CHEF");
    EXPECT_EQ(loader.loads[1].anim_set, 1);
    EXPECT_EQ(loader.loads[2].path, "USERDATA\\HEADBODY\\MYHEAD");
    EXPECT_EQ(loader.loads[2].anim_set, -1);
}

TEST_F(ModelResTest, ModelsAreReleasedOnceUnused) {
    load({{"CHEF", "STORY", "UNIQUE1", "A"}},
         {{"CHEF", "CHEF", "BODY_A", "HIGH", "N"}, {"CHEF", "CHEF", "BODY_B", "HIGH", "N"}},
         {{"CHEF", "CHEF", "HEAD_A", "HIGH", "N"}});
    const uint32_t start = sys.now;
    BodyModel& every_frame = *model_res.get_body(1);
    BodyModel& once = *model_res.get_body(2);
    HeadModel& head = *model_res.get_head(1);
    UniqueModel& unique = *model_res.get_unique_model(1);
    ActorDef* kept = every_frame.get_model();
    once.get_model();
    head.get_model();
    unique.get_model();
    for (uint32_t t = 20; t <= 40000; t += 20) {
        sys.now = start + t;
        every_frame.touch();
        model_res.process();
        if (t == 14980) {
            EXPECT_TRUE(once.cache.is_loaded()) << "still within 15 s";
        }
        if (t == 15000) {
            EXPECT_FALSE(once.cache.is_loaded()) << "15 s after its load";
        }
        if (t == 29980) {
            EXPECT_TRUE(unique.cache.is_loaded());
        }
        if (t == 30000) {
            EXPECT_FALSE(unique.cache.is_loaded()) << "uniques are held 30 s";
        }
    }
    EXPECT_EQ(every_frame.get_model(), kept);
    EXPECT_TRUE(head.cache.is_loaded()) << "heads stay while the game runs";
    EXPECT_EQ(loader.freed, 2);
    EXPECT_EQ(once.cache.load_time, 0u);
    model_res.deinit();
    EXPECT_EQ(loader.freed, 4);
}

TEST_F(ModelResTest, PlayerTablesSwapTexturesForTheirXVersions) {
    make_texture("SKIN");
    make_texture("FACEx");
    folder->write("TEXTURE/M_BODYx.DBF", text_table(body_widths, {{"CHEF", "CHEF", "MY_BODY", "LOW", "N"}}));
    folder->write("TEXTURE/M_HEADx.DBF", text_table(head_widths, {{"CHEF", "CHEF", "MY_HEAD", "LOW", "N"}}));
    write_model("MY_BODY.AM1");
    write_model("MY_HEAD.SMO");
    load({}, {{"CHEF", "CHEF", "BODY_A", "HIGH", "N"}}, {{"CHEF", "CHEF", "HEAD_A", "HIGH", "N"}});
    ASSERT_EQ(model_res.body_count(), 2);
    ASSERT_EQ(model_res.head_count(), 2);
    EXPECT_EQ(model_res.get_body(2)->source, source_player_table);
    EXPECT_EQ(model_res.get_body(2)->number, 2);
    auto stage0 = [](ActorDef* def) {
        return std::string(def->get_main_mesh()->get_material(0)->textures[0]->name);
    };
    struct Case {
        const char* what;
        bool body;
        int n;
        const char* model_texture;
        const char* shown;
    };
    const Case cases[] = {
        {"player's head, x texture there", false, 2, "FACE", "FACEx"},
        {"player's head, x texture missing", false, 2, "SKIN", "SKIN"},
        {"player's body, x texture there", true, 2, "FACE", "FACEx"},
        {"table body", true, 1, "FACE", "FACE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loader.texture = texture_array.find_texture(c.model_texture);
        if (!loader.texture) loader.texture = make_texture(c.model_texture);
        ActorDef* def = c.body ? model_res.get_body(c.n)->get_model() : model_res.get_head(c.n)->get_model();
        EXPECT_EQ(stage0(def), c.shown);
        CachedModel<ActorDef>& cache =
            c.body ? model_res.get_body(c.n)->cache : model_res.get_head(c.n)->cache;
        cache.release([this](ActorDef* d) { loader.free_model(d); });
    }
}

TEST_F(ModelResTest, TextureRecordsHoldOneCacheReferencePerAcquire) {
    Texture* skin = make_texture("SKIN01");
    load({}, {}, {}, {{"SKIN_LIGHT", "SKIN", "skin01", ""}, {"MISSING", "SKIN", "NOFILE", ""}});
    ModelTexture& rec = *model_res.get_texture(1);
    const int refs = skin->ref_count;
    EXPECT_EQ(rec.acquire(), skin);
    EXPECT_EQ(rec.acquire(), skin);
    EXPECT_EQ(skin->ref_count, refs + 2);
    rec.release();
    EXPECT_EQ(rec.texture, nullptr);
    EXPECT_EQ(model_res.get_texture(2)->acquire(), nullptr);
}

using ModelResDeathTest = ModelResTest;

TEST_F(ModelResDeathTest, AMissingModelFileStopsTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            load({}, {{"CHEF", "CHEF", "BODY_A", "HIGH", "N"}}, {});
            std::filesystem::remove("MODEL/INTERIOR/UNIT/BODY_A.AM1");
            model_res.init();
        },
        ::testing::ExitedWithCode(254), "Cannot find Item : BODY_A");
}

}  // namespace
