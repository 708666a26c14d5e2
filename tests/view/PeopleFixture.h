// What the people's actor tests stand on: the placement fixture's
// restaurant with character tables of one body (its bones the attach points)
// and one head, a view whose rooms share one sector and whose cells outside
// rooms have another, a chef standing on the ground floor with that body and
// head, and small squares as the held items' model.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/BoneTree.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "game/characters/ModelRes.h"
#include "interior/PlacementFixture.h"
#include "interior/items/ItemArray.h"
#include "unit/Unit.h"
#include "view/BaseView.h"
#include "writers/DataWriters.h"
#include "writers/ModelWriters.h"

namespace people_test {

using namespace placement_test;

// Bones 2 to 4 and 1 are the attach points head, left hand, right hand and
// the fourth point.
inline const std::vector<writers::Am3Bone> body_bones = {
    {0, "root", {1}},        {1, "bip01", {2, 3, 4}}, {2, "bip01 head", {}},
    {3, "bip01 L Hand", {}}, {4, "bip01 R Hand", {}}, {5, "bip01 Spine", {}},
};

// Bodies with one mesh frame per bone, heads a small square; counted.
class PeopleModels : public ModelLoader {
  public:
    ActorDef* load_animated(const char*, const char*, int) override {
        ++bodies;
        // A small square under the feet, one mesh frame per bone.
        ActorDef* def = viewtest::ground_square(4, 0xFFFFFFFFu, int(body_bones.size()));
        BoneTree tree;
        const auto bytes = writers::make_am3(body_bones);
        tree.read_bytes(bytes.data(), bytes.size(), "body.AM3");
        def->get_model()->copy_bones(tree);
        return def;
    }
    ActorDef* load_static(const char*, const char*) override {
        ++heads;
        return viewtest::ground_square(2);
    }
    int bodies = 0, heads = 0;
};

using Row = std::vector<std::string>;
inline writers::Bytes text_table(const std::vector<int>& widths, const std::vector<Row>& rows) {
    writers::DbfWriter w;
    for (size_t i = 0; i < widths.size(); ++i) w.field("F" + std::to_string(i), 'C', widths[i]);
    for (const Row& r : rows) w.row(r);
    return w.bytes();
}

// Room 0 (no room) has its own sector, every room another.
class RoomsView : public viewtest::SceneView {
  public:
    SceneSector* get_room_sector(int16_t room) override { return room ? sector : hall; }
    SceneSector* hall = nullptr;
};

class PeopleFixture : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        bone_name_table.build_standard();
        // The character tables in a set of their own, read once.
        folder->write("MODEL/INTERIOR/UNIT/BODY1.AM1", {1});
        folder->write("MODEL/INTERIOR/UNIT/HEAD1.SMO", {1});
        folder->write(
            "RESOURCE/PEOPLE.SET",
            writers::make_data_set(
                "PEOPLE", "people",
                {{"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, {{"MAN", "M", "", "", "", ""}})},
                 {"M_TEX", text_table({20, 8, 20, 3}, {{"SHIRT", "U_BODY", "Shirt01", "c"}})},
                 {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, {})},
                 {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, {{"MAN", "", "BODY1", "LOW", "N"}})},
                 {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, {{"MAN", "", "HEAD1", "LOW", "N"}})}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("PEOPLE"));
        model_res.set_loader(&loader);
        model_res.init();

        scene.init();
        BoundBox box;
        box.min = Vector3{-5000, -5000, -5000};
        box.max = Vector3{5000, 5000, 5000};
        view.scene = &scene;
        view.sector = scene.add_sector();
        view.sector->init(box);
        view.hall = scene.add_sector();
        view.hall->init(box);
        cup_model = viewtest::ground_square(cup_half, cup_colour);
        item_res.get_item(lamp)->cache.model = cup_model;

        unit.type = Unit::type_chef;
        unit.floor_id = ground->id;
        unit.pos_x = 32;
        unit.pos_y = 48;
        unit.look.body = 1;
        unit.look.head = 1;
    }
    void TearDown() override {
        unit.release();
        for (SceneSector* s : {view.sector, view.hall})
            if (s) s->remove_all_actors();
        BaseView::free_actor_tags();
        scene.deinit();
        item_res.get_item(lamp)->cache.model = nullptr;
        delete cup_model;
        model_res.deinit();
        model_res.set_loader(nullptr);
        PlacementFixture::TearDown();
    }
    // An item of the record in the unit's slot n of a group.
    int32_t hold(bool left, int n, int32_t hand_code, float dz = 0) {
        Item* item = ItemArray::create_item(lamp);
        item->floor_id = ground->id;
        CarriedSlot& slot = unit.get_group(left)[n];
        slot = CarriedSlot{};
        slot.item_id = item_array.enter(item);
        slot.hand_code = hand_code;
        slot.offset[2] = dz;
        return slot.item_id;
    }
    Actor* body() const { return BaseView::actor_list.get(unit.actor_id); }
    Actor* head() const { return BaseView::actor_list.get(unit.actor2_id); }
    TransformNode* frame(int bone) const { return body()->get_mesh()->get_frame(bone); }

    float cup_half = 1;
    uint32_t cup_colour = 0xFFFFFFFFu;
    PeopleModels loader;
    Scene scene;
    RoomsView view;
    ActorDef* cup_model = nullptr;
    Unit unit;
};

}  // namespace people_test
