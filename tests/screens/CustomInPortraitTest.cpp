// The customer screen's portrait on the recording device: character tables
// of a boned and a boneless body, a head and a shirt texture; the actors a
// choice builds, where the head hangs, what back and next and the releases
// leave, and the texture references the choices take and give back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/BoneTree.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/GameWorld.h"
#include "game/characters/ModelRes.h"
#include "game/tables/UnitConstants.h"
#include "screens/staff/Staff.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"
#include "writers/ModelWriters.h"

namespace {

constexpr int frame_count = 6, head_frame = 2;

// Bone 2 is the head (key 1) of the boned body.
const std::vector<writers::Am3Bone> bones = {
    {0, "root", {1}},        {1, "bip01", {2, 3, 4}}, {2, "bip01 head", {}},
    {3, "bip01 L Hand", {}}, {4, "bip01 R Hand", {}}, {5, "bip01 Spine", {}},
};

// A small square, one material textured "BASE01", `frames` mesh frames.
ActorDef* square(float half, int frames) {
    auto* mesh = new Plane(1, 0);
    mesh->create(0, 0, 0, frames);
    mesh->add_materials(1);
    const int v = mesh->add_vertices(4);
    int stride = 0;
    auto* bytes = static_cast<uint8_t*>(mesh->get_vertices(&stride));
    const float corners[4][3] = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
    for (int i = 0; i < 4; ++i) {
        uint8_t* p = bytes + size_t(v + i) * size_t(stride);
        std::memset(p, 0, size_t(stride));
        std::memcpy(p, corners[i], sizeof corners[i]);
    }
    const int t = mesh->add_triangles(2);
    mesh->set_triangle(t, 0, v, v + 1, v + 2);
    mesh->set_triangle(t + 1, 0, v, v + 2, v + 3);
    if (Texture* base = texture_array.get_texture("BASE01", Texture::kind_2d)) {
        mesh->get_material(0)->set_texture(0, base);
        texture_array.release_texture(base);
    }
    auto* def = new ActorDef();
    const float bounds[4] = {0, 0, 0, half * 1.5f};
    def->create_from_plane(mesh, bounds);
    return def;
}

// Bodies named "BONED" get the bone tree; none has an animation set.
class SquareModels : public ModelLoader {
  public:
    ActorDef* load_animated(const char*, const char* name, int) override {
        ActorDef* def = square(4, frame_count);
        if (std::strcmp(name, "BONED") == 0) {
            BoneTree tree;
            const auto b = writers::make_am3(bones);
            tree.read_bytes(b.data(), b.size(), "boned.AM3");
            def->get_model()->copy_bones(tree);
        }
        return def;
    }
    ActorDef* load_static(const char*, const char*) override { return square(2, 1); }
};

using Row = std::vector<std::string>;
writers::Bytes text_table(const std::vector<int>& widths, const std::vector<Row>& rows) {
    writers::DbfWriter w;
    for (size_t i = 0; i < widths.size(); ++i) w.field("F" + std::to_string(i), 'C', widths[i]);
    for (const Row& r : rows) w.row(r);
    return w.bytes();
}

struct World : game_test::GameWorld {
    void TestBody() override {}
};

class CustomInPortraitTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        world.SetUp();
        texture_array.init();
        bone_name_table.build_standard();
        for (const char* name : {"BASE01", "SHIRT01"})
            dir.write(std::string("TEXTUREL/") + name + ".BMP",
                      plat::make_bmp24(4, 4, std::vector<uint32_t>(16, 0xFF808080u)));
        for (const char* name : {"BONED", "PLAIN"})
            dir.write(std::string("MODEL/INTERIOR/UNIT/") + name + ".AM1", {1});
        dir.write("MODEL/INTERIOR/UNIT/HEAD1.SMO", {1});
        dir.write(
            "RESOURCE/PEOPLE.SET",
            writers::make_data_set(
                "PEOPLE", "people",
                {{"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, {{"MAN", "M", "", "", "", ""}})},
                 {"M_TEX", text_table({20, 8, 20, 3}, {{"SHIRT", "U_BODY", "SHIRT01", "c"}})},
                 {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, {})},
                 {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20},
                                       {{"MAN", "", "BONED", "LOW", "N"}, {"MAN", "", "PLAIN", "LOW", "N"}})},
                 {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, {{"MAN", "", "HEAD1", "LOW", "N"}})}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("PEOPLE"));
        model_res.set_loader(&loader);
        model_res.init();
        ASSERT_EQ(model_res.body_count(), 2);
        ASSERT_EQ(model_res.texture_count(), 1);
        saved_head_bone = cust_head_body;
        cust_head_body = 3;

        shop = world.firm(world.add_firm(1, world.player, Firm::state_open));
        city_view.firm_under_selection = shop;
        ASSERT_EQ(panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void TearDown() override {
        panel.hide();
        panel.close();
        city_view.firm_under_selection = nullptr;
        cust_head_body = saved_head_bone;
        world.TearDown();
        model_res.deinit();
        model_res.set_loader(nullptr);
        game_set.deinit();
        bone_name_table.clear();
        texture_array.deinit();
        ManagerTest::TearDown();
    }
    UnitCustomer* add_customer(int16_t body, int16_t head, int16_t texture = 0) {
        auto* c = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
        c->look.body = body;
        c->look.head = head;
        c->look.body_texture = texture;
        shop->add_staff_id(int16_t(c->unit_number));
        return c;
    }
    void choose(int entry) {
        panel.set_open();
        panel.show();
        panel.build_list();
        panel.select(panel.entries[entry - 1].unit, entry);
    }
    Actor* body() const { return panel.get_portrait().get_body(); }
    Actor* head() const { return panel.get_portrait().get_head(); }
    TransformNode* head_parent() const { return head() ? head()->get_node()->get_parent() : nullptr; }
    TransformNode* body_frame(int n) const { return body()->get_mesh()->get_frame(n); }
    static Texture* stage0(const Actor* a) { return a->get_mesh()->get_material(0)->textures[0]; }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    World world;
    SquareModels loader;
    Firm* shop = nullptr;
    int saved_head_bone = 0;
    CustomIn panel{"portrait"};
};

TEST_F(CustomInPortraitTest, TheHeadHangsOnTheHeadBoneOrOnTheGamePlayBone) {
    const struct {
        const char* what;
        int16_t body;
        int head_bone;  // the body's frame the head hangs on, -1 none
        int bone_value;
    } cases[] = {
        {"a bone tree: the bone of key 1", 1, head_frame, 3},
        {"no bone tree: \"CUHB\"", 2, 3, 3},
        {"no bone tree, \"CUHB\" past the bones: unhooked", 2, -1, frame_count},
        {"no bone tree, \"CUHB\" below 0: unhooked", 2, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cust_head_body = c.bone_value;
        UnitCustomer* u = add_customer(c.body, 1);
        choose(1);
        ASSERT_NE(body(), nullptr);
        ASSERT_NE(head(), nullptr);
        EXPECT_EQ(body()->get_owner_kind(), FaceView::kind_body);
        EXPECT_EQ(head()->get_owner_kind(), FaceView::kind_head);
        EXPECT_EQ(head_parent(), c.head_bone >= 0 ? body_frame(c.head_bone) : nullptr);
        if (c.head_bone >= 0) {
            EXPECT_FLOAT_EQ(head()->get_node()->local._41, FaceView::customer_head_x);
            EXPECT_FLOAT_EQ(head()->get_node()->local._42, 0.0f);
        }
        EXPECT_EQ(body()->get_anim(), nullptr) << "no animation definition: it stands still";
        EXPECT_EQ(body()->get_action(), 0);
        panel.hide();
        shop->remove_staff_id(int16_t(u->unit_number));
        unit_array.delete_unit(int16_t(u->unit_number));
    }
}

TEST_F(CustomInPortraitTest, AKindTwoHeadSitsForwardAndNoHeadNumberShowsTheBodyAlone) {
    add_customer(1, 1);
    add_customer(1, 0);
    model_res.get_head(1)->unit_kind = 2;
    choose(1);
    ASSERT_NE(head(), nullptr);
    EXPECT_FLOAT_EQ(head()->get_node()->local._41, FaceView::special_head_x);
    panel.step(+1);
    EXPECT_NE(body(), nullptr);
    EXPECT_EQ(head(), nullptr) << "a customer without a head number";
}

TEST_F(CustomInPortraitTest, BackAndNextReplaceBothActorsAndTheReleasesEmptyTheScene) {
    UnitCustomer* a = add_customer(1, 1);
    UnitCustomer* b = add_customer(2, 1);
    choose(1);
    ASSERT_NE(body(), nullptr);
    EXPECT_EQ(body()->get_owner(), a);
    EXPECT_EQ(head()->get_owner(), a);
    panel.step(+1);
    ASSERT_NE(body(), nullptr);
    ASSERT_NE(head(), nullptr);
    EXPECT_EQ(body()->get_owner(), b);
    EXPECT_EQ(head()->get_owner(), b) << "the old head went first, so the new one is built";
    EXPECT_EQ(head_parent(), body_frame(3));
    panel.step(-1);
    EXPECT_EQ(body()->get_owner(), a);
    EXPECT_EQ(head_parent(), body_frame(head_frame));

    panel.return_to_list();
    EXPECT_EQ(body(), nullptr) << "the list view releases the portrait";
    EXPECT_EQ(head(), nullptr);
    panel.process();
    EXPECT_EQ(body(), nullptr) << "nothing is loaded in the list view";

    choose(2);
    EXPECT_EQ(body()->get_owner(), b);
    panel.hide();
    EXPECT_EQ(body(), nullptr) << "hiding releases the portrait";
}

TEST_F(CustomInPortraitTest, TheShownCustomerGoneLoadsTheNextAndProcessReloadsAMissingBody) {
    add_customer(1, 1);
    UnitCustomer* b = add_customer(2, 0);
    choose(1);
    unit_array.delete_unit(panel.shown_unit);
    panel.process();
    ASSERT_NE(body(), nullptr);
    EXPECT_EQ(body()->get_owner(), b);
    EXPECT_EQ(head(), nullptr);

    panel.release_model_view();
    panel.process();
    ASSERT_NE(body(), nullptr) << "an open customer view reloads a missing body";
    EXPECT_EQ(body()->get_owner(), b);
}

TEST_F(CustomInPortraitTest, TheBodyTextureReplacesStageZeroAndItsReferencesBalance) {
    add_customer(1, 1, 1);
    add_customer(2, 1, 0);
    add_customer(1, 0, 7);  // a record outside the table
    Texture* shirt = texture_array.get_texture("SHIRT01", Texture::kind_2d);
    Texture* base = texture_array.get_texture("BASE01", Texture::kind_2d);
    ASSERT_NE(shirt, nullptr);
    ASSERT_NE(base, nullptr);
    const int shirt_refs = shirt->ref_count;

    choose(1);
    EXPECT_EQ(stage0(body()), shirt);
    EXPECT_EQ(stage0(head()), base) << "only the body is dressed";
    EXPECT_EQ(shirt->ref_count, shirt_refs + 1) << "the body's material holds the one reference";
    panel.step(+1);
    EXPECT_EQ(stage0(body()), base) << "no texture number keeps the model's own";
    panel.step(+1);
    EXPECT_EQ(stage0(body()), base) << "a record outside the table keeps it too";
    // The three models are loaded now, each holding the base texture; back
    // on the first customer only its head's copy holds one more.
    panel.step(+1);
    const int base_refs = base->ref_count - 1;
    for (int i = 0; i < 100; ++i) panel.step(+1);
    panel.hide();
    EXPECT_EQ(shirt->ref_count, shirt_refs) << "after 100 choices";
    EXPECT_EQ(base->ref_count, base_refs);
    texture_array.release_texture(shirt);
    texture_array.release_texture(base);
}

}  // namespace
