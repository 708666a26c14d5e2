// The decoration commands on the city view: the placed model chosen (the
// same one leaving the preview alone, a path outside the game refused), the
// turn and height asked, deleting all or the selected decorations,
// unselecting, replacing the model with the pose kept, a texture of one
// model's decorations (two models refused), the shadow settings and
// palette, and a particle script compiled into the inspected emitter.
#include <cmath>

#include "DecorCommandsFixture.h"
#include "city/scenery/ShadowRes.h"
#include "core/data/GameSet.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "shell/input/Mouse.h"
#include "support/ShownPlace.h"
#include "view/editor/EditorTools.h"
#include "writers/DataWriters.h"

namespace {

using namespace editor_test;

constexpr int preview_kind = 29;

class DecorCommandsTest : public DecorCommandsFixture {
  protected:
    void SetUp() override {
        DecorCommandsFixture::SetUp();
        bench = model("BENCH", box_model(100));
        lamp = model("LAMP", box_model(50));
        ASSERT_TRUE(bench && lamp);
    }
    // The city view's preview of the chosen model, as its tool makes it.
    Actor* make_preview(DecorInfo* info, const Vector3& at, float turn) {
        view.decor_preview_info = info;
        decor_info_array.add_ref(info);
        Actor* a = view.add_tagged_actor(info->get_model(), preview_kind, info);
        a->set_rotation_z(turn);
        a->set_position(at);
        view.decor_preview = a->get_list_number();
        return a;
    }
    Actor* preview() const { return editor_tool::preview_actor(view.decor_preview, preview_kind); }

    DecorInfo* bench = nullptr;
    DecorInfo* lamp = nullptr;
};

TEST_F(DecorCommandsTest, ChoosingAModelSwapsThePreviewKeepingItsPose) {
    make_preview(bench, Vector3{300, 400, 12}, 0.5f);
    const int32_t first = view.decor_preview;
    EditMenuItem on_city = item(0);

    answer("MODEL/EXTERIOR/DECOR/BENCH.SMO");  // the model in use
    choose_decor_model(&on_city);
    EXPECT_EQ(view.decor_preview, first);
    EXPECT_EQ(chooser_script.titles.back(), "(^_^) Load SMO / BDM (^_^)");
    EXPECT_EQ(chooser_script.folders.back(), "MODEL\\EXTERIOR\\DECOR\\");

    // Outside the game's folder, or outside its model folder: as a cancel.
    folder->write("TEXTURE/LAMP.SMO", {});
    for (const char* elsewhere : {"/elsewhere/LAMP.SMO", "TEXTURE/LAMP.SMO", "../LAMP.SMO"}) {
        answer(elsewhere);
        choose_decor_model(&on_city);
        EXPECT_EQ(view.decor_preview_info, bench) << elsewhere;
        EXPECT_EQ(view.decor_preview, first) << elsewhere;
    }

    answer("MODEL/EXTERIOR/DECOR/LAMP.SMO");
    const int16_t refs = lamp->ref_count;
    choose_decor_model(&on_city);
    EXPECT_EQ(view.decor_preview_info, lamp);
    EXPECT_EQ(lamp->ref_count, refs + 1);
    Actor* a = preview();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->get_def(), lamp->model);
    EXPECT_FLOAT_EQ(a->get_position().x, 300);
    EXPECT_FLOAT_EQ(a->get_position().z, 12);
    EXPECT_FLOAT_EQ(a->get_rotation_z(), 0.5f);
}

TEST_F(DecorCommandsTest, TheTurnIsAskedInDegreesAndKeptInRadians) {
    EditMenuItem on_city = item(0);
    host.texts = {"90"};
    set_decor_angle(&on_city);  // no preview: nothing asked
    EXPECT_TRUE(host.prompts.empty());

    make_preview(bench, Vector3{0, 0, 0}, 0.017453292f * 45);
    set_decor_angle(&on_city);
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0], "Enter rotation angle");
    EXPECT_NEAR(std::strtod(host.defaults[0].c_str(), nullptr), 45.0, 1e-4);
    EXPECT_FLOAT_EQ(view.edit_decor_angle, 1.5707963f);
    EXPECT_FLOAT_EQ(preview()->get_rotation_z(), 1.5707963f);

    set_decor_angle(&on_city);  // cancelled
    EXPECT_FLOAT_EQ(view.edit_decor_angle, 1.5707963f);

    host.texts = {"25.5"};
    view.edit_decor_z = 3;
    set_decor_height(&on_city);
    EXPECT_EQ(host.prompts.back(), "Enter z");
    EXPECT_EQ(host.defaults.back(), "3.000000");
    EXPECT_FLOAT_EQ(view.edit_decor_z, 25.5f);
    EXPECT_FLOAT_EQ(preview()->get_position().z, 25.5f);
}

TEST_F(DecorCommandsTest, DeletingSelectedDecorationsCountsThem) {
    EditMenuItem on_city = item(0);
    Decor* kept = add_decor(bench, 100, 100, 0, false);
    delete_selected_decor(&on_city);
    EXPECT_EQ(host.messages.back(), "0 decor(s) deleted.");
    EXPECT_EQ(decor_count(), 1);

    add_decor(bench, 300, 100);
    add_decor(lamp, 600, 100);
    view.edit_decor_selected = kept;
    delete_selected_decor(&on_city);
    EXPECT_EQ(host.messages.back(), "2 decor(s) deleted.");
    ASSERT_EQ(decor_count(), 1);
    EXPECT_EQ(city->get_decor(1), kept);
    EXPECT_NE(actor_of(kept), nullptr);
    EXPECT_EQ(view.edit_decor_selected, nullptr);
}

TEST_F(DecorCommandsTest, DeletingAllAsksFirst) {
    EditMenuItem on_city = item(0);
    delete_all_decor(&on_city);  // nothing to delete: nothing asked
    EXPECT_TRUE(host.questions.empty());
    Decor* a = add_decor(bench, 100, 100, 0, false);
    add_decor(lamp, 300, 100);
    host.yes_no = {0};
    delete_all_decor(&on_city);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Do you want to delete all the objects?"}));
    EXPECT_EQ(decor_count(), 2);
    const int32_t actor = a->actor_id;
    host.yes_no = {1};
    delete_all_decor(&on_city);
    EXPECT_EQ(decor_count(), 0);
    EXPECT_EQ(CityView::actor_list.get(actor), nullptr);
    EXPECT_EQ(refreshed(), with_sectors);
}

TEST_F(DecorCommandsTest, UnselectingDropsTheMarkedActors) {
    EditMenuItem on_city = item(0);
    Decor* a = add_decor(bench, 100, 100);
    Decor* b = add_decor(bench, 300, 100, 0, false);
    const int32_t b_actor = b->actor_id;
    unselect_all_decor(&on_city);
    EXPECT_EQ(a->selected, 0);
    EXPECT_EQ(actor_of(a), nullptr);
    EXPECT_EQ(b->actor_id, b_actor);
}

TEST_F(DecorCommandsTest, ReplacingKeepsEachSelectedDecorationsPose) {
    EditMenuItem on_city = item(0);
    Decor* a = add_decor(bench, 100, 200, 5);
    a->angle = 1.0f, a->scale = 2.0f;
    Decor* b = add_decor(bench, 700, 800, 0, false);
    answer("MODEL/EXTERIOR/DECOR/LAMP.SMO");
    replace_decor_model(&on_city);
    ASSERT_EQ(decor_count(), 2);
    EXPECT_EQ(city->get_decor(1), b);
    Decor* r = city->get_decor(2);
    EXPECT_EQ(r->info, lamp);
    EXPECT_FLOAT_EQ(r->position[0], 100);
    EXPECT_FLOAT_EQ(r->position[1], 200);
    EXPECT_FLOAT_EQ(r->position[2], 5);
    EXPECT_FLOAT_EQ(r->angle, 1.0f);
    EXPECT_FLOAT_EQ(r->scale, 2.0f);
    EXPECT_NE(actor_of(r), nullptr);

    replace_decor_model(&on_city);  // cancelled
    EXPECT_EQ(city->get_decor(2)->info, lamp);
}

TEST_F(DecorCommandsTest, ATextureOfTheSharedModelIsReplacedOnEachSelectedDecoration) {
    Texture* wood = texture_array.new_texture_2d();
    wood->set_name("WOOD");
    bench->model->get_main_mesh()->get_material(0)->set_texture(0, wood);
    texture_array.release_texture(wood);
    EditMenuItem on_city = item(0);
    Decor* a = add_decor(bench, 100, 100);
    Decor* b = add_decor(bench, 300, 100);
    Decor* c = add_decor(bench, 500, 100, 0, false);
    set_decor_texture(&on_city);  // cancelled
    EXPECT_EQ(a->get_texture_count(), 0);
    ASSERT_EQ(chooser_script.filter_labels.size(), 1u);
    EXPECT_EQ(chooser_script.filter_labels[0], (std::vector<std::string>{"WOOD"}));
    EXPECT_EQ(chooser_script.titles[0], "(^_^) Set Texture for Object (^_^)");
    EXPECT_EQ(chooser_script.folders[0], "TEXTURE\\");

    answer("TEXTURE/Stone.tga", 1);
    set_decor_texture(&on_city);
    for (Decor* d : {a, b}) {
        ASSERT_EQ(d->get_texture_count(), 1);
        EXPECT_STREQ(d->get_texture_entry(1)->model_texture, "WOOD");
        EXPECT_STREQ(d->get_texture_entry(1)->replacement, "Stone");
        EXPECT_EQ(actor_of(d), nullptr);  // rebuilt with the texture
    }
    EXPECT_EQ(c->get_texture_count(), 0);
    EXPECT_NE(actor_of(c), nullptr);
}

TEST_F(DecorCommandsTest, TwoModelsRefuseOneTexture) {
    EditMenuItem on_city = item(0);
    Decor* a = add_decor(bench, 100, 100);
    Decor* b = add_decor(lamp, 300, 100);
    add_decor(lamp, 500, 100, 0, false);  // not selected: not compared
    answer("TEXTURE/STONE.TGA");
    set_decor_texture(&on_city);
    EXPECT_EQ(
        host.messages,
        (std::vector<std::string>{"Not all selected decor use the same file, unable to change texture~!!"}));
    EXPECT_TRUE(chooser_script.titles.empty());
    EXPECT_EQ(a->get_texture_count() + b->get_texture_count(), 0);
    EXPECT_NE(actor_of(a), nullptr);
}

TEST_F(DecorCommandsTest, ShadowSettingsGoToTheSelectedDecorationsModels) {
    EditMenuItem on_city = item(0);
    add_decor(bench, 100, 100);
    add_decor(lamp, 300, 100, 0, false);
    bench->shadow = lamp->shadow = 4;
    host.texts = {"150", "75"};
    set_shadow_width(&on_city);
    set_shadow_height(&on_city);
    EXPECT_EQ(host.prompts, (std::vector<std::string>{"Enter Shadow Width", "Enter Shadow Height"}));
    EXPECT_EQ(host.defaults, (std::vector<std::string>{"100", "100"}));
    EXPECT_FLOAT_EQ(bench->shadow_width, 150);
    EXPECT_FLOAT_EQ(bench->shadow_length, 75);
    EXPECT_FLOAT_EQ(lamp->shadow_width, 100);
    set_shadow_width(&on_city);  // cancelled
    EXPECT_FLOAT_EQ(bench->shadow_width, 150);
    remove_shadow(&on_city);
    EXPECT_EQ(bench->shadow, 0);
    EXPECT_EQ(lamp->shadow, 4);
}

TEST_F(DecorCommandsTest, AClickOnTheShadowPalettePicksTheLastRecordHoldingIt) {
    writers::DbfWriter w;
    w.field("NAME", 'C', 8).field("TEXT", 'C', 32);
    w.field("LEFT", 'N', 4).field("TOP", 'N', 4).field("RIGHT", 'N', 4).field("BOTTOM", 'N', 4);
    w.field("SPARE", 'N', 1).field("ASPW", 'N', 4).field("ASPH", 'N', 4);
    w.row({"ROUNDr", "", "0", "0", "127", "127", "0", "1", "1"});
    w.row({"WIDEc", "", "128", "0", "383", "127", "0", "2", "1"});
    w.row({"SMALLc", "", "128", "0", "191", "63", "0", "1", "1"});
    folder->write("RESOURCE/STD.SET", writers::make_data_set("STD", "Test", {{"SHADOW", w.bytes()}}));
    game_set.deinit();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    shadow_res.init();
    ASSERT_EQ(shadow_res.count(), 3);

    struct Case {
        int px, py;
        int16_t record;
    } cases[] = {{10, 10, 1}, {63, 63, 1}, {64, 10, 3}, {95, 31, 3}, {96, 31, 2}, {70, 40, 2}, {200, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
        EXPECT_EQ(shadow_palette_record(c.px, c.py), c.record);
    }

    add_decor(bench, 100, 100);
    EditMenuItem place_none = item(2), on_city = item(0);
    open_shadow_palette(&place_none);
    EXPECT_EQ(host.handler, nullptr);
    open_shadow_palette(&on_city);
    EXPECT_EQ(host.palette, "SHADOW");
    ASSERT_NE(host.handler, nullptr);
    city_edit_menu.set_palette_size(512, 256);
    mouse.x = CityEditMenu::palette_x + 70, mouse.y = CityEditMenu::palette_y + 40;
    event(InputEventType::LeftPress, 0, 1);
    EXPECT_EQ(host.handler(), 1);
    EXPECT_EQ(bench->shadow, 2);
    EXPECT_EQ(host.palette, "");
    shadow_res.deinit();
    game_set.deinit();
}

TEST_F(DecorCommandsTest, AParticleScriptCompilesIntoTheInspectedEmitter) {
    folder->write_text("SCRIPT/PSCRIPT/SMOKE.TXT", "this is no script");
    auto* emitter = new ParticleEmitter;
    emitter->init();
    auto* def = new ActorDef;
    def->create_from_plane(emitter->get_plane(), nullptr);
    Actor* a = view.add_tagged_actor(def, 3, nullptr);
    a->set_attachment(emitter);
    answer("SCRIPT/PSCRIPT/SMOKE.TXT");
    load_particle_script(nullptr);  // no inspected emitter
    EXPECT_TRUE(host.messages.empty());
    view.edit_particle_actor = a->get_list_number();
    answer("SCRIPT/PSCRIPT/SMOKE.TXT");
    load_particle_script(nullptr);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], emitter->get_message());
    EXPECT_EQ(chooser_script.titles.back(), "Load Particle System Script");
    view.clear_actor_link(a->get_list_number());
    view.edit_particle_actor = 0;
}

}  // namespace

namespace {

using namespace editor_test;

class PlaceDecorCommandsTest : public DecorCommandsFixture {};

TEST_F(PlaceDecorCommandsTest, AnyOtherSelectorWorksOnTheShownPlace) {
    DecorInfo* bench = model("BENCH", box_model(100));
    ASSERT_NE(bench, nullptr);
    Decor* in_city = add_decor(bench, 100, 100);
    ShownPlace shown;
    Place* place = shown.place;
    for (int i = 0; i < 3; ++i) {
        Decor* d = decor_array.get(decor_array.add_decor(0, place->id, bench));
        d->selected = i < 2 ? 1 : 0;
    }
    ASSERT_EQ(place->get_decor_count(), 3);
    EditMenuItem on_place = item(1), merge_place = item(4);
    save_decor_as_model(&merge_place);  // the place's decorations have no actors
    EXPECT_EQ(host.messages.back(), "No decor is selected.");
    delete_selected_decor(&on_place);
    EXPECT_EQ(host.messages.back(), "2 decor(s) deleted.");
    EXPECT_EQ(place->get_decor_count(), 1);
    host.yes_no = {1};
    delete_all_decor(&on_place);
    EXPECT_EQ(place->get_decor_count(), 0);
    ASSERT_EQ(decor_count(), 1);
    EXPECT_EQ(city->get_decor(1), in_city);
    EXPECT_EQ(in_city->selected, 1);
}

}  // namespace
