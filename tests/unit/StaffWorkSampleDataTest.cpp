// The staff at work on the kit's restaurants (no drawing): every use point
// of the templates' furniture is a cell people can stand on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "city/BuildingFixture.h"
#include "core/data/GameSet.h"
#include "firm/FirmFileArray.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "support/SampleData.h"
#include "unit/UnitArray.h"

namespace {

namespace fs = std::filesystem;

class StaffWorkSampleData : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        BuildingFixture::SetUp();
        fs::copy(fs::path(sample) / "RESOURCE" / "STD.SET", "RESOURCE/STD.SET");
        fs::copy(fs::path(sample) / "FIRM", "FIRM");
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        firm_file_array.load();
        ready = true;
    }
    void TearDown() override {
        if (!ready) return;
        unit_array.clear();
        floor_array.delete_all();
        room_array.delete_all();
        item_array.delete_all();
        firm_file_array.clear();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
        BuildingFixture::TearDown();
    }
    // A restaurant of the 3 x 2 building furnished by the template.
    Firm* furnished(const char* name, int16_t storeys) {
        Firm* f = add_firm(2, 2, 0, building_test::rest_3x2, storeys, 1, 0);
        const int n = firm_file_array.find(name);
        if (n == 0) return nullptr;
        f->apply_firm_file(n);
        return f;
    }
    bool ready = false;
};

TEST_F(StaffWorkSampleData, EveryUsePointOfTheFurnitureIsAPlaceToStand) {
    for (const auto& [name, storeys] : {std::pair{"UPSTAIRS", 2}, std::pair{"SandBoxPARIS", 1}}) {
        SCOPED_TRACE(name);
        const Firm* firm = furnished(name, int16_t(storeys));
        ASSERT_NE(firm, nullptr);
        for (int s = 1; s <= storeys; ++s) {
            const Floor* f = firm->get_floor(s);
            for (int n = 1; n <= f->get_item_count(); ++n) {
                ItemPlacement p;
                item_array.get_placement(f->get_item(n), &p);
                for (int k = 1; k <= ItemPlacement::max_use_points; ++k) {
                    int16_t x = 0, y = 0;
                    uint8_t direction = 0;
                    if (!p.get_use_point(k, 1, 1, &x, &y, &direction)) continue;
                    EXPECT_TRUE(cell::is_passable(f->get_kind(x, y)))
                        << "storey " << s << ": use point " << k << " of item type " << p.item_type << " at ("
                        << p.x1 << ", " << p.y1 << ") facing " << int(p.facing) << " is (" << x << ", " << y
                        << "), of cell kind " << int(f->get_kind(x, y));
                }
            }
        }
    }
}

}  // namespace
