// The object property commands through a scripted host: each member asked
// with its present value and clamped, given only to the selected objects of
// the shown city (a cancelled question still gives them the kept value),
// the plot size shown as width by height, the restaurant name with its
// warnings, layouts for restaurants of one size only, AI scripts, emitters
// and the place building chosen.
#include "EditorToolFixture.h"
#include "ScriptedHost.h"
#include "city/Occupier.h"
#include "firm/FirmFileArray.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/BuildingRes.h"
#include "interior/InteriorTables.h"
#include "platform/system/Path.h"
#include "support/ScratchFolder.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/editor/CityCommands.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"

namespace {

using namespace editor_test;

std::deque<std::string> chooser_answers;
int scripted_chooser(const EditorFileDialog&, std::string& chosen) {
    if (chooser_answers.empty()) return 0;
    chosen = chooser_answers.front();
    chooser_answers.pop_front();
    return 1;
}

class PropertyCommandsTest : public EditorToolFixture {
  protected:
    PropertyCommandsTest() : EditorToolFixture(city_view) {}
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        plat::forget_path_cache();
        folder->write("RESOURCE/BUILDING.DBF", writers::building_table()
                                                   .row({"HOUSE1", "3", "0", "0", "1", "1"})
                                                   .row({"BIG", "2", "0", "0", "2", "3"})
                                                   .bytes());
        building_res.init();
        writers::DbfWriter building_names;
        building_names.field("CODE", 'C', 8).field("NAME", 'C', 48).row({"KEY1", "Corner house"});
        folder->write("RESOURCE/BUILDNAM.DBF", building_names.bytes());
        building_name_res.init();
        writers::DbfWriter restaurant_names;
        restaurant_names.field("NAME", 'C', 32)
            .field("TEXT", 'C', 64)
            .row({"Blue Fish", ""})
            .row({"Red Hen", ""});
        folder->write("RESOURCE/RESTNAME.DBF", restaurant_names.bytes());
        restaurant_name_res.init();
        EditorToolFixture::SetUp();
        other_city = city_array.add_city(8, 8, 0);
        city_edit_menu.set_host(&host);
        EditorFileDialog::set_chooser(scripted_chooser);
        chooser_answers.clear();
    }
    void TearDown() override {
        EditorFileDialog::set_chooser(nullptr);
        city_edit_menu.set_host(nullptr);
        firm_file_array.clear();
        walker_emitter_array.clear();
        EditorToolFixture::TearDown();
        restaurant_name_res.deinit();
        building_name_res.deinit();
        building_res.deinit();
        plat::forget_path_cache();
        folder.reset();
    }
    static EditMenuItem item(int32_t selector, const char* prompt = "Enter value") {
        return EditMenuItem("", "", "", selector, prompt, nullptr, nullptr);
    }
    DummyBuilding* building(int16_t city_id, int x, bool selected) {
        const int16_t id = occupier_array.add_dummy_building(city_id, int16_t(x), 1, 0, 1, 2, 0, 3, 0, 0);
        DummyBuilding* b = occupier_array.get(id)->as_dummy_building();
        b->editor_selected = selected ? 1 : 0;
        return b;
    }
    DummyFirm* firm(int16_t city_id, int x, bool selected, int16_t type = 1) {
        const int16_t id =
            occupier_array.add_dummy_firm(city_id, int16_t(x), 4, 0, type, 2, 1, 1, 2, 1, 0, 0, 2);
        DummyFirm* f = occupier_array.get(id)->as_dummy_firm();
        f->editor_selected = selected ? 1 : 0;
        return f;
    }

    std::unique_ptr<test_support::ScratchFolder> folder;
    ScriptedHost host;
    int16_t other_city = 0;
};

TEST_F(PropertyCommandsTest, DummyBuildingValuesGoToTheSelectedOnesOfTheShownCity) {
    DummyBuilding* a = building(view.city_id, 1, true);
    DummyBuilding* b = building(view.city_id, 3, false);
    DummyBuilding* elsewhere = building(other_city, 1, true);
    auto storeys = item(0);
    struct Case {
        const char* answer;  // null: cancelled
        int8_t member;
    } cases[] = {{"4", 4}, {"258", 2}, {"255", -1}, {nullptr, -1}};
    for (const Case& c : cases) {
        a->storeys = 9;
        host.texts.clear();
        if (c.answer) host.texts = {c.answer};
        set_dummy_storeys(&storeys);
        EXPECT_EQ(view.edit_dummy_a, c.member) << (c.answer ? c.answer : "cancelled");
        EXPECT_EQ(a->storeys, c.member) << "sign-extended; a cancel still gives the kept value";
    }
    EXPECT_EQ(host.defaults.front(), "2");
    EXPECT_EQ(host.prompts.front(), "Enter value");
    EXPECT_EQ(b->storeys, 2);
    EXPECT_EQ(elsewhere->storeys, 2);

    const struct {
        const char* answer;
        int16_t stored;
    } ratings[] = {{"250", 100}, {"100", 100}, {"37", 37}, {"-4", -4}};
    for (const auto& r : ratings) {
        host.texts = {r.answer};
        set_dummy_view_rating(&storeys);
        EXPECT_EQ(view.edit_dummy_d, r.stored) << r.answer;
        EXPECT_EQ(a->view_value, r.stored) << r.answer;
    }
    host.texts = {"1234.5"};
    set_dummy_cost(&storeys);
    EXPECT_EQ(host.defaults.back(), "0.000000");
    EXPECT_FLOAT_EQ(a->building_cost, 1234.5f);
    auto lease = item(2);
    set_dummy_sale_type(&lease);
    EXPECT_EQ(a->sale_type, 2);
    EXPECT_EQ(b->sale_type, 3);
    for (int answer : {2, 1}) {
        host.names = {answer};
        name_dummy_buildings(&storeys);
    }
    EXPECT_EQ(host.list_titles.back(), "(O:o) Choose Bulding Name (o:O)");
    EXPECT_EQ(a->building_name_id, 1) << "2 is past the one name";
    EXPECT_EQ(elsewhere->building_name_id, 0);

    host.entries = {1};
    choose_dummy_building(&storeys);
    EXPECT_EQ(host.lists.back(), (std::vector<std::string>{"HOUSE1", "BIG"}));
    EXPECT_EQ(view.edit_dummy_building, 2);
    EXPECT_EQ(view.city_mode, 31);
    host.entries = {2};
    choose_dummy_firm_building(&storeys);
    EXPECT_EQ(view.edit_firm_building, 0) << "no third building";
}

TEST_F(PropertyCommandsTest, DummyFirmValues) {
    DummyFirm* a = firm(view.city_id, 1, true);
    DummyFirm* b = firm(view.city_id, 5, false);
    auto ask = item(0);
    host.texts = {"5"};
    set_firm_storeys(&ask);
    EXPECT_EQ(view.edit_firm_e, 2);
    EXPECT_EQ(a->storeys, 2);
    host.texts = {"1"};
    set_firm_storeys(&ask);
    EXPECT_EQ(a->storeys, 1);
    host.texts = {"250"};
    set_firm_view_rating(&ask);
    EXPECT_EQ(a->view_value, 100);

    using Setter = void (*)(EditMenuItem*);
    const struct {
        Setter set;
        int value;
        int (*read)(const DummyFirm&);
    } setters[] = {
        {set_firm_restaurant_type, 2, [](const DummyFirm& f) { return int(f.group_id); }},
        {set_firm_theme, 3, [](const DummyFirm& f) { return int(f.restaurant_kind); }},
        {set_firm_cuisine, 1, [](const DummyFirm& f) { return int(f.cuisine); }},
        {set_firm_price_range, 0, [](const DummyFirm& f) { return int(f.price_range); }},
        {set_firm_build_type, 1, [](const DummyFirm& f) { return int(f.build_type); }},
    };
    for (const auto& s : setters) {
        const int before = s.read(*b);
        auto menu_item = item(s.value);
        s.set(&menu_item);
        EXPECT_EQ(s.read(*a), s.value);
        EXPECT_EQ(s.read(*b), before);
    }
    EXPECT_EQ(view.edit_firm_ai, 2);
    EXPECT_EQ(view.edit_firm_f, 3);
    EXPECT_EQ(view.edit_firm_g, 1);
    EXPECT_EQ(view.edit_firm_h, 0);
    EXPECT_EQ(view.edit_firm_i, 1);

    chooser_answers = {"SCRIPT/FIRM/AI_SHARK_LONGER_THAN_SIXTEEN.TXT"};
    choose_firm_script(&ask);
    EXPECT_EQ(a->group_id, 2);
    EXPECT_STREQ(a->ai_script, "AI_SHARK_LONGER_");
    EXPECT_STREQ(b->ai_script, "");
    clear_firm_script(&ask);
    EXPECT_EQ(a->group_id, 1);
    EXPECT_STREQ(a->ai_script, "");
}

TEST_F(PropertyCommandsTest, RestaurantNamesWithTheirWarnings) {
    DummyFirm* a = firm(view.city_id, 1, true);
    DummyFirm* b = firm(view.city_id, 5, true);
    DummyFirm* named = firm(view.city_id, 9, false);
    named->restaurant_name_id = 2;
    auto menu_item = item(0);
    host.names = {2};
    name_dummy_firm(&menu_item);
    EXPECT_EQ(host.lists.back(),
              (std::vector<std::string>{"Blue Fish", "Red Hen", "<Delete Restaurant Name>"}));
    EXPECT_EQ(host.messages, (std::vector<std::string>{
                                 "WARNING! You have selected multiple restaurants for name assignment!",
                                 "Please unselect until there is only one left."}));
    EXPECT_EQ(a->restaurant_name_id, 0);
    EXPECT_EQ(b->restaurant_name_id, 0);

    b->editor_selected = 0;
    host.messages.clear();
    host.names = {2};
    name_dummy_firm(&menu_item);
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"WARNING! Another restaurant is assigned with the same name!",
                                        "City: \tRestaurant Building: HOUSE1"}));
    EXPECT_EQ(a->restaurant_name_id, 2) << "the assignment goes on";

    b->editor_selected = 1;
    host.names = {3};
    name_dummy_firm(&menu_item);
    EXPECT_EQ(a->restaurant_name_id, 0);
    EXPECT_EQ(b->restaurant_name_id, 0);
    EXPECT_EQ(named->restaurant_name_id, 2);
}

TEST_F(PropertyCommandsTest, LayoutsOnlyForRestaurantsOfOneSize) {
    DummyFirm* a = firm(view.city_id, 1, true);
    DummyFirm* b = firm(view.city_id, 5, true, 2);
    firm_file_array.add("FIRM\\SMALL.FRM", 1, 1);
    firm_file_array.add("FIRM\\CAFE.FRM", 1, 1);
    auto menu_item = item(0);
    chooser_answers = {"FIRM/CAFE.frm"};
    open_firm_layout(&menu_item);
    EXPECT_EQ(host.messages.back(),
              "The restaurant you selected are not of the same dimensions, please try again~!");
    EXPECT_EQ(chooser_answers.size(), 1u) << "no dialog";
    b->editor_selected = 0;
    open_firm_layout(&menu_item);
    EXPECT_STREQ(a->layout_file, "FIRM\\CAFE.FRM") << "the base name compared exactly, extension aside";
    EXPECT_STREQ(b->layout_file, "");
    chooser_answers = {"FIRM/cafe.frm"};
    a->layout_file[0] = 0;
    open_firm_layout(&menu_item);
    EXPECT_STREQ(a->layout_file, "");
}

TEST_F(PropertyCommandsTest, PlotSizeShowsWidthByHeight) {
    const struct {
        int32_t selector;
        const char* text;
    } cases[] = {{1, "Empty Space Size: 3 x 3"},
                 {2, "Empty Space Size: 3 x 4"},
                 {3, "Empty Space Size: 4 x 4"},
                 {7, "Empty Space Size: 4 x 4"}};
    for (const auto& c : cases) {
        auto menu_item = item(c.selector);
        set_plot_size(&menu_item);
        EXPECT_EQ(host.messages.back(), c.text) << c.selector;
    }
    EXPECT_EQ(view.edit_plot_w, 4);

    const int16_t id = occupier_array.add_empty_space(view.city_id, 2, 2, 3, 3, 0, 0);
    EmptySpace* plot = occupier_array.get(id)->as_empty_space();
    plot->editor_selected = 1;
    auto sale = item(2);
    set_lot_sale_type(&sale);
    EXPECT_EQ(plot->sale_type, 2);
    host.texts = {"250"};
    set_lot_view_rating(&sale);
    EXPECT_EQ(view.edit_plot_view_rating, 100);
    EXPECT_EQ(plot->view_value, 100);
}

TEST_F(PropertyCommandsTest, EmittersPlacesAndTheStreetLight) {
    WalkerEmitter* e = walker_emitter_array.get(walker_emitter_array.add_emitter(view.city_id, 256, 256));
    WalkerEmitter* other = walker_emitter_array.get(walker_emitter_array.add_emitter(view.city_id, 512, 256));
    e->selected = 1;
    auto menu_item = item(0);
    host.texts = {"-5"};
    set_emitter_value(&menu_item);
    EXPECT_EQ(host.defaults.back(), "100");
    EXPECT_EQ(view.edit_emitter_value, 0);
    EXPECT_EQ(e->weight, 0);
    EXPECT_EQ(other->weight, 100);
    auto kind = item(0x103);
    set_emitter_kind(&kind);
    EXPECT_EQ(view.edit_emitter_kind, 0x103);
    EXPECT_EQ(e->kind, 3);
    EXPECT_EQ(other->kind, WalkerEmitter::kind_residential);

    auto script = item(0x101);
    set_place_script_kind(&script);
    set_place_access_type(&kind);
    EXPECT_EQ(view.edit_place_a, 1);
    EXPECT_EQ(view.edit_place_b, 3);

    folder->write("RESOURCE/PLACE.DBF",
                  writers::place_table().row({"ARENA", "1", "1"}).row({"SHED", "1", "1"}).bytes());
    place_res.init();
    view.place_building_preview = 0;
    host.entries = {1};
    choose_place_building(&menu_item);
    EXPECT_EQ(host.list_titles.back(), "(O:o) Choose Place Building (o:O)");
    EXPECT_EQ(host.lists.back(), (std::vector<std::string>{"ARENA", "SHED"}));
    EXPECT_EQ(view.edit_place_kind, 2);
    host.entries = {2};
    choose_place_building(&menu_item);
    EXPECT_EQ(view.edit_place_kind, 2) << "past the table";
    place_res.deinit();

    // No street light being placed: nothing asked.
    const size_t asked = host.prompts.size();
    set_street_light_angle(&menu_item);
    EXPECT_EQ(host.prompts.size(), asked);
}

}  // namespace
