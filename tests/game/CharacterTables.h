// A scratch data folder for the character tables: the data set's tables,
// the animation files of ANIM\, the model files of MODEL\INTERIOR\UNIT\ and
// the player's HEADBODY.RES, with the tables and the clock put back after
// each test; and a model loader that records what it was asked for.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "unit/UnitRes.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/HeadBodyWriter.h"
#include "writers/ModelWriters.h"

namespace game_test {

using Row = std::vector<std::string>;

// A table of text columns of the given widths.
inline writers::Bytes text_table(const std::vector<int>& widths, const std::vector<Row>& rows) {
    writers::DbfWriter w;
    for (size_t i = 0; i < widths.size(); ++i) w.field("F" + std::to_string(i), 'C', widths[i]);
    for (const Row& r : rows) w.row(r);
    return w.bytes();
}

// "ANIMATE": kind, file, head-and-body flag, resident flag, base, linked files.
inline writers::Bytes animate_table(const std::vector<Row>& rows) {
    std::vector<int> widths = {8, 20, 1, 1, 20};
    for (int i = 0; i < 25; ++i) widths.push_back(20);
    return text_table(widths, rows);
}

inline writers::Bytes unit_kinds(const std::vector<std::string>& codes) {
    std::vector<Row> rows;
    for (const std::string& c : codes) rows.push_back({c, c});
    return text_table({8, 20, 40, 3, 3, 3}, rows);
}

// The unit kinds of the kit in type order: 1 customer, 2 chef, 5 captain,
// 7 waiter, 9 porter, 11 receptionist, 12 player, 13 story.
inline const std::vector<std::string> kit_unit_codes = {"CUSTOMER", "CHEF",   "HELPER", "CLEANER", "CAPTAIN",
                                                        "BARMAN",   "WAITER", "DJ",     "PORTER",  "GUARD",
                                                        "RECEPT",   "PLAYER", "STORY"};

// Makes empty models, each mesh with one material textured by `texture`
// when set, and records what it was asked for.
class RecordingLoader : public ModelLoader {
  public:
    struct Load {
        std::string path;
        int anim_set;  // -1 for a static model
    };
    ActorDef* load_animated(const char* folder, const char* name, int anim_set) override {
        loads.push_back({std::string(folder) + name, anim_set});
        return make();
    }
    ActorDef* load_static(const char* folder, const char* name) override {
        loads.push_back({std::string(folder) + name, -1});
        return make();
    }
    void free_model(ActorDef* model) override {
        ++freed;
        delete model;
    }

    std::vector<Load> loads;
    int freed = 0;
    Texture* texture = nullptr;

  private:
    ActorDef* make() {
        auto* def = new ActorDef;
        if (texture) {
            auto* mesh = new Plane(1, 0);
            mesh->add_materials(1);
            mesh->get_material(0)->set_texture(0, texture);
            const float bounds[4] = {0, 0, 0, 1};
            def->create_from_plane(mesh, bounds);
        }
        return def;
    }
};

class CharacterTables : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        sys.now = 1000;
        sys.view_mode = view_modes::city;
        city_view.firm_under_selection = nullptr;
    }
    void TearDown() override {
        model_res.deinit();
        model_res.set_loader(nullptr);
        model_head_body_res.deinit();
        animation_res.deinit();
        unit_res.deinit();
        game_set.deinit();
        sys.now = 0;
        sys.view_mode = view_modes::none;
        city_view.firm_under_selection = nullptr;
        folder.reset();
    }

    // Writes RESOURCE\STD.SET with the tables and opens it.
    void write_set(const std::vector<writers::ArchiveEntry>& tables) {
        folder->write("RESOURCE/STD.SET", writers::make_data_set("STD", "Test data", tables));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
    }
    // ANIM\<name>.AM2 with the kit's two clips, "idle" and "walk1".
    void write_animation(const std::string& name) const {
        folder->write("ANIM/" + name + ".AM2", writers::character_am2());
    }
    void write_model(const std::string& file) const { folder->write("MODEL/INTERIOR/UNIT/" + file, {1}); }
    void write_head_body(const std::vector<writers::HeadBodyEntry>& people) const {
        folder->write("USERDATA/HEADBODY/HEADBODY.RES", writers::make_head_body_file(people));
    }

    std::unique_ptr<test_support::ScratchFolder> folder;
};

}  // namespace game_test
