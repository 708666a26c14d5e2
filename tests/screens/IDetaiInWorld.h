// The item detail panel's tests stand on the placement fixture's restaurant
// (two storeys of 48 x 32 cells, a write-off of 0.25) with table tops,
// decorations and lights of their own, table sets of four and three items
// with a top, the panel's picture table (without its texture: the buttons
// take their sizes from it), its texts, and the city view showing the
// ground storey. Models come from a loader that makes one-mesh models.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/text/TxtRes.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/tables/UnitConstants.h"
#include "interior/CountingLoader.h"
#include "interior/PlacementFixture.h"
#include "interior/goods/FoodLift.h"
#include "screens/design/Design.h"
#include "screens/ingame/InGame.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/ItemDetailImages.h"
#include "writers/TxrWriter.h"

namespace item_detail_test {

using namespace placement_test;

// ITEM records after the placement fixture's own.
enum : int16_t {
    top = record_count + 1,  // class 15, 2 x 2, ratings 50 and 100
    top_b,                   // another top, for a set of another kind
    candle,                  // type 62, a light, 10
    vase,                    // type 63, 30
    basket,                  // type 38, French only, 12
    grill,                   // type 38, steak houses (the fixture's kind 0), 25
    bowl,                    // type 38, 2 x 1: never offered
    ceiling_light_b,         // class 9, type 64, another light
    counter14,               // type 14, the pick-up counter
    washer,                  // type 16
    described,               // no ratings, a long description
    bare,                    // no ratings, no description
    throne,                  // a seat rated 100
};
constexpr int16_t set_four = 3, set_three = 4, set_four_b = 5, set_two = 6;

inline writers::ItemRow rated(const std::string& code, int item_class, int item_type,
                              const std::string& price, const std::string& r1, const std::string& r2,
                              int sx = 1, int sy = 1) {
    writers::ItemRow r = row(code, item_class, item_type, sx, sy, price);
    r.rating[0] = r1;
    r.rating[1] = r2;
    return r;
}

class IDetaiInWorld : public PlacementFixture {
  protected:
    IDetaiInWorld() {
        writers::ItemRow t = rated("TOP", 15, 109, "20", "50", "100", 2, 2);
        t.top_height = "36";
        t.upkeep = "10";
        writers::ItemRow tb = rated("TOPB", 15, 109, "20", "0", "0", 2, 2);
        tb.top_height = "36";
        writers::ItemRow b = rated("BASKET", 3, 38, "12", "0", "0");
        b.kind = "FRENCH";
        writers::ItemRow g = rated("GRILL", 3, 38, "25", "0", "0");
        g.kind = "STEAK_HOUSE";
        writers::ItemRow lamp_b = row("CEILLIGHT2", 9, type_ceiling, 1, 1, "30");
        writers::ItemRow d = rated("DESCRIBED", 3, 40, "8", "0", "0");
        d.description =
            "One two three four five six seven eight nine ten eleven twelve thirteen fourteen "
            "fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two.";
        extra_items = {t,
                       tb,
                       rated("CANDLE", 9, 62, "10", "40", "0"),
                       rated("VASE", 3, 63, "30", "0", "0"),
                       b,
                       g,
                       rated("BOWL", 3, 38, "18", "0", "0", 2, 1),
                       lamp_b,
                       rated("PICKUP", 3, 14, "100", "0", "0", 2, 1),
                       rated("WASHER", 3, 16, "100", "0", "0", 2, 1),
                       d,
                       rated("BARE", 3, 40, "8", "0", "0"),
                       rated("THRONE", 2, type_chair, "50", "100", "0")};
        using writers::item_type_row;
        for (int t2 : {38, 63})
            extra_types[t2] = item_type_row("C3", "T" + std::to_string(t2), "", 'O', "NNNNNNN", {"ANY"});
        extra_types[62] = item_type_row("C9", "T62", "", 'O', "NNNNNNN", {"ANY"});
        extra_types[109] = item_type_row("C15", "T109", "", 'G', "NNNYNNN", {"ANY"});
        writers::SetRow four{"TABLES", "DINING", "TOP4", "Dressed four", "ANY", "2", "4", {}, ""};
        four.items = {{"TABLE", "0", "1", "0", "N"},
                      {"TOP", "0", "1", "0", "N"},
                      {"CHAIR", "0", "0", "0", "S"},
                      {"CHAIR", "1", "3", "0", "N"}};
        writers::SetRow three{"TABLES", "DINING", "TOP3", "Dressed three", "ANY", "2", "3", {}, ""};
        three.items = {
            {"TABLE", "0", "1", "0", "N"}, {"TOP", "0", "1", "0", "N"}, {"CHAIR", "0", "0", "0", "S"}};
        writers::SetRow four_b = four;
        four_b.code = "TOP4B";
        four_b.items[1].item = "TOPB";
        writers::SetRow two{"TABLES", "DINING", "TOP2", "Top and throne", "ANY", "3", "2", {}, ""};
        two.items = {{"TOP", "0", "0", "0", "N"}, {"THRONE", "2", "0", "0", "N"}};
        extra_sets = {four, three, four_b, two};
    }

    void SetUp() override {
        PlacementFixture::SetUp();
        set_parameters(std::string(building_test::price_parameters) +
                       "{ITEM$$$$}\r\n[writeOff]0.25\r\n{FOODLIFT}\r\n[maxOrder]10\r\n");
        FoodLift::load_constants();
        saved_radius = light_max_radius, saved_intensity = light_max_intensity;
        light_max_radius = 2000, light_max_intensity = 200;
        item_res.set_loader(&loader);
        folder->write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface",
                                   {{"IDETAIIN", writers::make_image_table(writers::item_detail_rows())}}));
        for (int i = 0; i < 25; ++i)
            for (const char* name : {"T_IDETAIL", "T_BASIC"})
                if (std::strcmp(txt_list[i].name, name) == 0)
                    folder->write_text(std::string("RESOURCE/") + name + ".TXR",
                                       make_txr_text("texts", txt_list[i].lines, txt_list[i].count));
        txt_idetail.load_idetail();
        txt_basic.load_basic();
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        item_detail_panel_res.load("IDETAIIN");
        ASSERT_TRUE(item_detail_panel_res.is_loaded());
        screen_input::reset_input();
        sys.now = 100000;
        tutorial.lesson = 0;
        city_view.city_id = city_id;
        city_view.occupier_id = firm->id;
        city_view.floor_id = ground->id;
        player()->set_cash(10000);
        panel().open(-1, -1, 0, 0, 0, 1, 0);
    }
    void TearDown() override {
        panel().hide();
        panel().close();
        item_detail_panel_res.free();
        item_res.set_loader(nullptr);
        city_view.city_id = city_view.occupier_id = city_view.floor_id = 0;
        light_max_radius = saved_radius, light_max_intensity = saved_intensity;
        FoodLift::free_constants();
        tutorial.lesson = 0;
        tutorial_panel.values.item_confirmed = 0;
        txt_idetail.deinit();
        txt_basic.deinit();
        screen_input::reset_input();
        PlacementFixture::TearDown();
    }

    static IDetaiIn& panel() { return item_detail_panel; }
    PlayerGroup* player() const { return group_array.get(1)->as_player_group(); }

    // A set on the ground storey at (x, y); the id of its top (0 none).
    int32_t place_set(int16_t set, int x, int y, int facing = 0, Floor* on = nullptr) {
        Floor* f = on ? on : ground;
        const PlacedRoom* placed = placed_room_array.get(f->add_item_set(set, facing, x, y, 0, 0));
        if (!placed) return 0;
        for (int n = 0; n < placed->item_count; ++n)
            if (Item* i = item_array.get(placed->items[n]); i && i->as_table_top()) return i->id;
        return 0;
    }
    // The table base of a placed set.
    static int32_t base_of(int32_t top_id) {
        const PlacedRoom* placed = placed_room_array.get(item_array.get(top_id)->placed_room_id);
        for (int n = 0; n < placed->item_count; ++n)
            if (Item* i = item_array.get(placed->items[n]); i && i->as_table_base() && !i->is_seat())
                return i->id;
        return 0;
    }
    // The decorations standing on a top, by record, on its spots.
    static std::vector<int> decorations_on(int32_t top_id) {
        const Item& t = *item_array.get(top_id);
        const Floor& f = *floor_array.get(t.floor_id);
        std::vector<int> out;
        for (int n = 1; n <= f.get_own_item_count(); ++n) {
            const Item* i = item_array.get(f.get_own_item(n));
            if (i && i->x1 >= t.x1 && i->x2 <= t.x2 && i->y1 >= t.y1 && i->y2 <= t.y2 &&
                item_res.get_type_of_item(i->item_number)->placement == 'O')
                out.push_back(i->item_number);
        }
        return out;
    }
    // Puts a decoration on a spot without paying.
    void decorate(int32_t top_id, int16_t record, int dx, int dy) {
        const Item& t = *item_array.get(top_id);
        Floor& f = *floor_array.get(t.floor_id);
        ASSERT_NE(f.check_item_placement(record, 0, t.x1 + dx, t.y1 + dy), 0);
        ASSERT_NE(f.add_item(record, 0, t.x1 + dx, t.y1 + dy, 0), 0);
    }
    // The entry index of a record in the item list, -1 when not listed.
    static int entry_of(int record) {
        for (size_t n = 0; n < panel().item_entries.size(); ++n)
            if (panel().item_entries[n].value == record) return int(n);
        return -1;
    }
    static std::vector<int> entry_values() {
        std::vector<int> out;
        for (const auto& e : panel().item_entries) out.push_back(e.value);
        return out;
    }

    // A frame's event: a press, a release or a click of button 0 or 1.
    static void press_at(int x, int y, int button = 0) {
        mouse.x = x, mouse.y = y;
        mouse.is_mouse_event = 1;
        mouse.event_type = int32_t(button ? InputEventType::RightPress : InputEventType::LeftPress);
        ButtonTrack& t = mouse.tracks[button];
        t.press_x = x, t.press_y = y, t.click_count = 1, t.press_time = int32_t(sys.now);
        mouse.held[button] = 1;
        (button ? mouse.right_held : mouse.left_held) = 1;
    }
    static void release_at(int x, int y, int button = 0) {
        mouse.x = x, mouse.y = y;
        mouse.is_mouse_event = 1;
        mouse.event_type = int32_t(button ? InputEventType::RightRelease : InputEventType::LeftRelease);
        ButtonTrack& t = mouse.tracks[button];
        t.release_x = x, t.release_y = y, t.release_time = int32_t(sys.now + 50);
        mouse.held[button] = 0;
        (button ? mouse.right_held : mouse.left_held) = 0;
    }
    // Press and release at one point, each offered to the panel; what the
    // two steps took.
    static int click_at(int x, int y, int button = 0) {
        press_at(x, y, button);
        int taken = panel().on_detect(0);
        release_at(x, y, button);
        taken |= panel().on_detect(0);
        screen_input::reset_input();
        mouse.is_mouse_event = 0;
        return taken;
    }
    static int click(Button& b) {
        b.mark_drawn();
        return click_at(b.x1 + 2, b.y1 + 2);
    }

    interior_test::CountingLoader loader;
    float saved_radius = 0, saved_intensity = 0;
};

}  // namespace item_detail_test
