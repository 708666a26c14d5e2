// The interior bar's information box on small tables: a set's ratings as
// running averages of the members that have them, at most two bars and
// their widths, the food lifts borrowing each other's price, the names and
// descriptions that stand in for missing ones, the box's title by edit
// mode and the help texts of the entries and of a room's lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "game/world/ItemSetRes.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "screens/design/Design.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "ui/ImageSet.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/InteriorImages.h"
#include "writers/NameTables.h"

namespace {

constexpr int lift_down = 60, lift_up = 61;

class InterInInfoTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        // Types T1 to T61 numbered as they go: 60 and 61 are the lifts.
        writers::DbfWriter classes = writers::item_class_table();
        classes.row({"C1", "Furniture"});
        writers::DbfWriter types = writers::item_type_table();
        for (int n = 1; n <= lift_up; ++n)
            types.row(writers::item_type_row("C1", "T" + std::to_string(n), "", 'G', "NNNYNNY", {"ANY"}));
        writers::DbfWriter items = writers::item_table();
        const struct {
            const char *code, *name, *type, *price, *description;
            int r1, r2, r3;
        } rows[] = {
            {"A50", "Fifty", "T1", "10.75", "Rated fifty.", 50, 0, 0},  // 1
            {"A80", "Eighty", "T1", "20", "", 80, 30, 0},               // 2
            {"A90", "Ninety", "T1", "0", "", 90, 0, 0},                 // 3
            {"ALL", "", "T2", "5", "", 10, 20, 30},                     // 4
            {"DOWN", "Lift down", "T60", "2000", "", 0, 0, 0},          // 5
            {"UP", "Lift up", "T61", "0", "", 0, 0, 0},                 // 6
        };
        for (const auto& r : rows) {
            writers::ItemRow row;
            row.code = r.code;
            row.name = r.name;
            row.item_class = "C1";
            row.type = r.type;
            row.price = r.price;
            row.description = r.description;
            row.rating[0] = std::to_string(r.r1);
            row.rating[1] = std::to_string(r.r2);
            row.rating[2] = std::to_string(r.r3);
            items.row(writers::item_row(row));
        }
        writers::SetRow two{"TABLES", "DINING", "TWO", "Two", "ANY", "2", "1", {}, ""};
        two.items = {{"A50", "0", "0", "0", "N"}, {"A80", "1", "0", "0", "N"}};
        writers::SetRow three{"TABLES", "DINING", "THREE", "Three", "FRENCH", "3", "1", {}, "Three of them."};
        three.items = {{"A50", "0", "0", "0", "N"}, {"A80", "1", "0", "0", "N"}, {"A90", "2", "0", "0", "N"}};
        writers::DbfWriter rooms = writers::room_table();
        rooms.row({"KITCHEN", "Kitchen", "5000", "0", "0", "0"});
        dir.write(
            "RESOURCE/ITEMS.SET",
            writers::make_data_set(
                "ITEMS", "items",
                {{"ROOM", rooms.bytes()},
                 {"ITEMCLAS", classes.bytes()},
                 {"ITEMTYPE", types.bytes()},
                 {"ITEM", items.bytes()},
                 {"SETCLASS", writers::set_class_table().row({"TABLES", "Tables"}).bytes()},
                 {"SETTYPE", writers::set_type_table()
                                 .row(writers::set_type_row("TABLES", "DINING", "Dining", 'O', {"FLOOR"}))
                                 .bytes()},
                 {"SET",
                  writers::set_table().row(writers::set_row(two)).row(writers::set_row(three)).bytes()}}));
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"INTERIN", writers::make_image_table(writers::interior_rows())}}));
        game_set.init();
        game_set.open_set(game_set.find_set("ITEMS"));
        room_res.init();
        item_res.init();
        item_set_res.init();
        ASSERT_EQ(item_res.get_count(), 6);
        ASSERT_EQ(item_set_res.get_set_count(), 2);
    }
    void TearDown() override {
        item_set_res.deinit();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
        GameWorld::TearDown();
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(InterInInfoTest, ASetsRatingsAreRunningAveragesOfTheMembersThatHaveThem) {
    const struct {
        int set;
        std::vector<int> ratings, values;
        int price, kind;
        const char* description;
    } cases[] = {
        {1, {1, 2}, {65, 30}, 30, -1, "NIL"},            // (50 + 80) / 2; only one member has a comfort
        {2, {1, 2}, {73, 30}, 30, 1, "Three of them."},  // (65 * 2 + 90) / 3 by integer division
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const InterIn::EntryInfo info = InterIn::describe(1, 10, c.set);
        ASSERT_TRUE(info.shown);
        ASSERT_EQ(info.bar_count, int(c.ratings.size()));
        for (int k = 0; k < info.bar_count; ++k) {
            EXPECT_EQ(info.bar_rating[k], c.ratings[size_t(k)]);
            EXPECT_EQ(info.bar_value[k], c.values[size_t(k)]);
        }
        EXPECT_EQ(info.price, c.price) << "the members' prices summed and truncated";
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.description, c.description);
        EXPECT_FALSE(info.swatch);
    }
}

TEST_F(InterInInfoTest, AnItemShowsTwoBarsAtMostAndStandInsForMissingTexts) {
    const InterIn::EntryInfo all = InterIn::describe(3, 17, 4);
    ASSERT_EQ(all.bar_count, 2) << "three ratings, two bars";
    EXPECT_EQ(all.bar_rating[0], 1);
    EXPECT_EQ(all.bar_rating[1], 2);
    EXPECT_EQ(all.name, "Furniture - T2") << "no name: the class's, then the type's";
    EXPECT_EQ(all.description, "ALL") << "no description: the code";
    const InterIn::EntryInfo fifty = InterIn::describe(2, 13, 1);
    EXPECT_EQ(fifty.name, "Fifty");
    EXPECT_EQ(fifty.description, "Rated fifty.");
    EXPECT_EQ(fifty.price, 10) << "truncated";
    EXPECT_EQ(fifty.bar_count, 1);
    EXPECT_EQ(fifty.kind, 255);
    const struct { int value, width; } bars[] = {{100, 93}, {50, 46}, {1, 0}, {0, 0}, {-5, 0}};
    for (const auto& b : bars) EXPECT_EQ(InterIn::bar_width(b.value), b.width) << b.value;
}

TEST_F(InterInInfoTest, FoodLiftsWithoutAPriceBorrowTheOtherKindsAndOthersShowNone) {
    EXPECT_EQ(InterIn::describe(6, 24, 6).price, 2000) << "type 61 borrows type 60's";
    EXPECT_EQ(InterIn::describe(6, 24, 5).price, 2000) << "a priced lift keeps its own";
    EXPECT_EQ(InterIn::describe(6, 24, 3).price, 0) << "another zero-priced item shows none";
    // Without any lift of type 60 the upper one shows none either.
    item_res.get_item(5)->item_type = 1;
    EXPECT_EQ(InterIn::describe(6, 24, 6).price, 0);
}

TEST_F(InterInInfoTest, RoomsAndTexturesHaveASwatchAndNoBars) {
    const InterIn::EntryInfo room = InterIn::describe(4, InterIn::group_rooms, 1);
    EXPECT_EQ(room.name, "Kitchen");
    EXPECT_EQ(room.description, "Kitchen");
    EXPECT_EQ(room.price, 5000);
    EXPECT_EQ(room.bar_count, 0);
    EXPECT_TRUE(room.swatch);
    EXPECT_EQ(room.kind, -1) << "no kind icon";
    EXPECT_FALSE(InterIn::describe(4, InterIn::group_rooms, 2).shown) << "past the table";
    EXPECT_FALSE(InterIn::describe(5, 0, 1).shown);
}

TEST_F(InterInInfoTest, ARestaurantOfAnyKindIsOfferedTheSetsOfEveryKind) {
    game_set.open_set(game_set.find_set(ImageSet::set_name));
    interior_panel_res.load("INTERIN");
    ASSERT_TRUE(interior_panel_res.is_loaded());
    set_display_mode(1);
    interior_panel.open(int16_t(display_mode.interior_panel_x), int16_t(display_mode.interior_panel_y),
                        int16_t(display_mode.interior_panel_width),
                        int16_t(display_mode.interior_panel_height), 0, 1, 0);
    // No restaurant shown: its kind is any (255), which the set table writes -1.
    city_view.occupier_id = 0;
    interior_panel.set_edit_mode(InterIn::open_floor);
    ASSERT_EQ(interior_panel.category_value(), 1);
    ASSERT_EQ(interior_panel.group_value(), 10);
    std::vector<int> offered;
    for (const Button& b : interior_panel.item_buttons) offered.push_back(b.get_user_value());
    EXPECT_EQ(offered, (std::vector<int>{2, 1})) << "the French set too";
    interior_panel.close();
    interior_panel_res.free();
}

TEST_F(InterInInfoTest, TheTitleFollowsTheEditMode) {
    const struct {
        int mode;
        int number;  // INTERIN, 0 none
    } cases[] = {{-2, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 0}, {0, 0}};
    for (const auto& c : cases) {
        const char* title = InterIn::title_of(c.mode);
        if (c.number == 0)
            EXPECT_EQ(title, nullptr) << c.mode;
        else
            EXPECT_STREQ(title, txt_inter.find("INTERIN", c.number)) << c.mode;
    }
}

}  // namespace
