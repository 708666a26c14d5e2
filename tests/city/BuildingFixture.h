// A city of 16 x 12 cells with a building table of its own, the price
// parameters and two companies (1 the player's, 2 an AI company), in a
// scratch folder that is the current folder.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "city/buildings/Building.h"
#include "city/buildings/BuildingCost.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/GroupArray.h"
#include "game/world/BuildingRes.h"
#include "support/ScratchFolder.h"
#include "writers/GameTables.h"

namespace building_test {

// Types of the fixture's building table: name, fade period, width, depth.
enum : int16_t { rest_3x2 = 1, house_1x1 = 2, tall_3x4 = 3, no_fade_2x2 = 4, hold_2x2 = 5, shop_2x2 = 6 };

inline const char* price_parameters =
    "{CITY}\r\n[RENTINX]10\r\n{MOUSELIM}\r\n[scoffset]0/512\r\n"
    "{LANDCOST}\r\n[perUnit]1000\r\n"
    "{BUILCOST}\r\n[VIEWMULT]100\r\n[perUnit1]5000\r\n[perUnit2]3000\r\n"
    "{BDRATIO}\r\n[AHRATIO]1.0\r\n[FRATIO]1.5\r\n[AMRATIO]1.25\r\n[ASRATIO]2\r\n[IRATIO]0.5\r\n"
    "{MAINTAIN}\r\n[MAINCON1]20\r\n"
    "{BUILDING}\r\n[LACOCON1]0.01\r\n[LACOCON2]0.5\r\n[AVLACORG]2\r\n[ACLACOCO]1.5\r\n";

// A loaded static model of one flat mesh of kind-1 vertices in one
// colour (A8R8G8B8), normals along -y, with the given triangles.
inline ActorDef* flat_model(const std::vector<std::array<float, 3>>& corners,
                            const std::vector<std::array<int, 3>>& triangles, uint32_t argb) {
    auto* mesh = new Plane(1, 0);
    mesh->create(0, 0, 0, 1);
    mesh->add_materials(1);
    const int v = mesh->add_vertices(int(corners.size()));
    int stride = 0;
    auto* bytes = static_cast<uint8_t*>(mesh->get_vertices(&stride));
    for (size_t i = 0; i < corners.size(); ++i) {
        uint8_t* p = bytes + (size_t(v) + i) * size_t(stride);
        std::memset(p, 0, size_t(stride));
        std::memcpy(p, corners[i].data(), 3 * sizeof(float));
        const float normal[3] = {0, -1, 0};
        std::memcpy(p + 12, normal, sizeof normal);
        std::memcpy(p + 24, &argb, 4);
    }
    const int t = mesh->add_triangles(int(triangles.size()));
    for (size_t i = 0; i < triangles.size(); ++i)
        mesh->set_triangle(t + int(i), 0, v + triangles[i][0], v + triangles[i][1], v + triangles[i][2]);
    auto* def = new ActorDef();
    const float bounds[6] = {-1000, -1, -1000, 1000, 1, 1000};
    def->create_from_plane(mesh, bounds);
    return def;
}

class BuildingFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        folder->write("RESOURCE/BUILDING.DBF", writers::building_table()
                                                   .row({"REST32", "2", "48", "32", "3", "2"})
                                                   .row({"HOUSE", "2", "0", "0", "1", "1"})
                                                   .row({"TALL", "2", "0", "0", "3", "4"})
                                                   .row({"NOFADE", "0", "0", "0", "2", "2"})
                                                   .row({"HOLD", "1", "0", "0", "2", "2"})
                                                   .row({"SHOP", "2", "0", "0", "2", "2"})
                                                   .bytes());
        building_res.init();
        set_parameters(price_parameters);
        city_id = city_array.add_city(16, 12, 0);
        city = city_array.get(city_id);
        group_array.add_group(1, "Player");
        group_array.add_group(3, "Rival");
    }
    void TearDown() override {
        occupier_array.deinit();
        firm_array.clear();
        firm_upgrade_array.delete_all();
        firm_upgrade_item_res.clear();
        city_array.deinit();
        group_array.delete_all();
        building_res.deinit();
        game_play_res.deinit();
        building_cost::forget_params();
        folder.reset();
    }

    static void set_parameters(const std::string& text) {
        game_play_res.deinit();
        game_play_res.parse_text(text.c_str(), uint32_t(text.size()));
        building_cost::forget_params();
    }

    Building* add_building(int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storeys,
                           int16_t view = 0) {
        const int16_t id = occupier_array.add_building(city_id, x, y, facing, type, storeys, view);
        return occupier_array.get(id)->as_building();
    }
    Firm* add_firm(int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t firm_storeys, int16_t company,
                   uint8_t kind, int16_t view = 0) {
        const int16_t id = occupier_array.add_firm(city_id, x, y, facing, type, 2, firm_storeys, company, 1, 1, kind,
                                                   "Chez Test", 0, 0, view);
        return occupier_array.get(id)->as_firm();
    }
    // Adds a firm-upgrade record: kind, placement, stars, size, replaced record.
    static int16_t add_upgrade_record(int16_t kind, int16_t placement, int16_t stars, int16_t size_x,
                                      int16_t size_y, int16_t replaces = 0) {
        FirmUpgradeRecord* r = firm_upgrade_item_res.add_record();
        r->kind = kind;
        r->placement = placement;
        r->stars = stars;
        r->size_x = size_x;
        r->size_y = size_y;
        r->replaces = replaces;
        return r->number;
    }
    // The upgrade records of a building, in order.
    static std::string upgrade_records(const Building& b) {
        std::string out;
        for (int n = 1; n <= b.get_upgrade_count(); ++n)
            out += (out.empty() ? "" : " ") + std::to_string(b.get_upgrade(n)->record);
        return out;
    }

    std::unique_ptr<test_support::ScratchFolder> folder;
    int16_t city_id = 0;
    City* city = nullptr;
};

}  // namespace building_test
