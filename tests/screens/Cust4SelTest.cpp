// The dialogue's chef picker on a small world: its chef buttons in reverse
// staff order without hidden chefs and their visible window, a single click
// selecting a chef and a double click making it the speaker, the recipe
// experience lines by course, and a picker with no chef to select.
#include <gtest/gtest.h>

#include "firm/FirmTables.h"
#include "game/CharacterTables.h"
#include "game/characters/ModelRes.h"
#include "screens/ChefPanelsWorld.h"
#include "screens/staff/Staff.h"

namespace {

class Cust4SelTest : public chef_panels::ChefPanelsWorld {
  protected:
    void SetUp() override {
        ChefPanelsWorld::SetUp();
        ASSERT_EQ(customer_dialog_panel.open(0, 0, 640, 480, 0, 1, 0), 1);
        customer_dialog_panel.set_chosen_chef(0);
        ASSERT_EQ(picker.open(0, 0, 640, 480, 0, 1, 0), 1);
    }
    void TearDown() override {
        picker.hide();
        picker.close();
        customer_dialog_panel.hide();
        customer_dialog_panel.close();
        ChefPanelsWorld::TearDown();
    }
    // The unit ids of the visible buttons, in order.
    std::vector<int32_t> visible() const {
        std::vector<int32_t> ids;
        for (int n = picker.first_visible_button(); n <= picker.last_visible_button(); ++n)
            ids.push_back(picker.get_button(n)->get_user_value());
        return ids;
    }
    // A left press on button n of the list, the click count 1 or 2.
    void press_button(int n, int clicks) {
        draw(picker);
        const Button& b = *picker.get_button(n);
        screen_input::left_press(int16_t(b.x1 + 4), int16_t(b.y1 + 4));
        mouse.tracks[0].click_count = clicks;
        picker.detect(0);
        screen_input::reset_input();
    }

    Cust4Sel picker{"test chef picker"};
};

TEST_F(Cust4SelTest, EightChefsInReverseOrderAndTheRowsWindow) {
    std::vector<int32_t> chefs;
    for (int i = 0; i < 9; ++i) {
        UnitChef* c = add_chef(i == 4);
        if (i != 4) chefs.insert(chefs.begin(), c->unit_number);
    }
    picker.show();
    ASSERT_EQ(picker.get_button_count(), 8) << "the hidden chef is left out";
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(picker.get_button(n)->get_user_value(), chefs[size_t(n - 1)]);

    EXPECT_EQ(visible(), std::vector<int32_t>(chefs.begin(), chefs.begin() + 6));
    picker.get_chef_bar().set_position(3);
    EXPECT_EQ(visible(), std::vector<int32_t>(chefs.begin() + 2, chefs.end()));
    picker.get_chef_bar().set_position(8);
    EXPECT_EQ(visible(), std::vector<int32_t>{chefs[7]});

    draw(picker);
    const Button& eighth = *picker.get_button(8);
    EXPECT_EQ(eighth.x1, picker.x1 + 15) << "the bar's first visible button stands first";
    EXPECT_EQ(eighth.y1, picker.y1 + 31);
}

TEST_F(Cust4SelTest, ASingleClickSelectsADoubleClickMakesTheSpeaker) {
    UnitChef* a = add_chef();
    UnitChef* b = add_chef();
    customer_dialog_panel.set_chosen_chef(int16_t(a->unit_number));
    picker.show();
    ASSERT_EQ(picker.get_button_count(), 2);
    EXPECT_EQ(picker.get_selected(), 2) << "the speaker starts selected";
    EXPECT_TRUE(picker.get_button(2)->is_down());

    press_button(1, 1);
    EXPECT_EQ(picker.get_selected(), 1);
    EXPECT_TRUE(picker.get_button(1)->is_down());
    EXPECT_FALSE(picker.get_button(2)->is_down());
    EXPECT_EQ(customer_dialog_panel.get_chosen_chef(), a->unit_number) << "a single click keeps the speaker";
    EXPECT_TRUE(picker.is_shown());

    press_button(1, 2);
    EXPECT_EQ(customer_dialog_panel.get_chosen_chef(), b->unit_number);
    EXPECT_FALSE(picker.is_shown()) << "a double click closes the picker";
    EXPECT_EQ(picker.get_button_count(), 0);
}

TEST_F(Cust4SelTest, ExperienceLinesByCourseWithoutEmptyCoursesOrUnknownRecipes) {
    UnitChef* chef = add_chef();
    const int16_t soup_record = int16_t(recipe_res.find_recipe("SOUP"));
    const int16_t stew_record = int16_t(recipe_res.find_recipe("STEW"));
    chef->add_recipe_experience(stew_record, 30);
    chef->add_recipe_experience(int16_t(recipe_res.get_recipe_count() + 7), 50);  // no such recipe
    chef->add_recipe_experience(soup_record, 80);
    customer_dialog_panel.set_chosen_chef(int16_t(chef->unit_number));
    picker.show();
    // The soups (course 3) first, then the mains (course 4).
    ASSERT_EQ(picker.get_line_count(), 4);
    const struct {
        uint8_t kind;
        int16_t value;
    } expected[] = {{Cust4Sel::SkillLine::heading, 3},
                    {Cust4Sel::SkillLine::recipe, 3},
                    {Cust4Sel::SkillLine::heading, 4},
                    {Cust4Sel::SkillLine::recipe, 1}};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(picker.get_line(n)->kind, expected[n - 1].kind) << n;
        EXPECT_EQ(picker.get_line(n)->value, expected[n - 1].value) << n;
    }
    draw(picker);

    UnitChef* novice = add_chef();
    picker.build_skill_lines(novice->unit_number);
    EXPECT_EQ(picker.get_line_count(), 0) << "no experience, no lines";
}

TEST_F(Cust4SelTest, NoChefToSelectShowsNothingAndFailsNothing) {
    add_chef(true);
    picker.show();
    EXPECT_EQ(picker.get_button_count(), 0);
    EXPECT_EQ(picker.get_selected(), 0);
    EXPECT_EQ(picker.get_line_count(), 0);
    draw(picker);

    UnitChef* c = add_chef();
    picker.show();
    EXPECT_EQ(picker.get_selected(), 0) << "the speaker is not in the list: nobody selected";
    draw(picker);
    press_button(1, 1);
    EXPECT_EQ(picker.get_selected(), 1);
    EXPECT_EQ(customer_dialog_panel.get_chosen_chef(), 0);

    city_view.firm_under_selection = nullptr;
    picker.show();
    EXPECT_EQ(picker.get_button_count(), 0) << "no restaurant, no chefs";
    draw(picker);
    EXPECT_NE(c->unit_number, 0);
}

TEST_F(Cust4SelTest, EscClosesAndTheSelectionFrameSteps) {
    add_chef();
    UnitChef* b = add_chef();
    customer_dialog_panel.set_chosen_chef(int16_t(b->unit_number));
    picker.show();
    draw(picker);
    EXPECT_EQ(picker.get_select_frame(), 1);
    sys.now += 110;
    draw(picker);
    EXPECT_EQ(picker.get_select_frame(), 2);
    sys.now += 109;
    draw(picker);
    EXPECT_EQ(picker.get_select_frame(), 2) << "not before 110 ms";
    sys.now += 1;
    draw(picker);
    sys.now += 110;
    draw(picker);
    EXPECT_EQ(picker.get_select_frame(), 1) << "1, 2, 3 and round again";

    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_char = mouse.held_key_char = 27;
    picker.detect(0);
    mouse.event_type = int32_t(InputEventType::KeyRelease);
    mouse.held_key_char = 0;
    picker.detect(0);
    screen_input::reset_input();
    EXPECT_FALSE(picker.is_shown());
}

// The portraits' picture names: a chef's own model by its name, a head of
// kind 2 "SPECIAL", another head its name from its first '0' on, and none
// for a head without a '0' or a record outside the table.
class Cust4SelPortraits : public game_test::CharacterTables {};

TEST_F(Cust4SelPortraits, NamesFromTheModelRecords) {
    using game_test::Row;
    using game_test::text_table;
    for (const char* m : {"CHEF_003.AM1", "BODY1.AM1", "HEAD_M07.SMO", "HEADM.SMO", "HEAD_C01.SMO"})
        write_model(m);
    write_set(
        {{"ANIMATE", game_test::animate_table({})},
         {"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
         {"M_TEX", text_table({20, 8, 20, 3}, {{"FACE", "HEAD_N", "F1", ""}})},
         {"M_BODY",
          text_table({20, 8, 20, 8, 1, 20, 20, 20}, {{"MAN", "CUSTOMER", "BODY1", "LOW", "N", "", "", ""}})},
         {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, {{"MAN", "M", "", "", "", ""}})},
         {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20},
                               {{"MAN", "CHEF", "CHEF_003", "N", "", "", "", "0", ""}})},
         {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, {{"MAN", "CUSTOMER", "HEAD_M07", "LOW", "N", ""},
                                                        {"MAN", "CUSTOMER", "HEADM", "LOW", "N", ""},
                                                        {"MAN", "CHEF", "HEAD_C01", "LOW", "N", ""}})}});
    unit_res.init();
    animation_res.init();
    model_res.init();
    UnitChef chef;
    chef.type = Unit::type_chef;
    const struct {
        int16_t unique, head;
        const char* name;  // null: no portrait
    } cases[] = {{1, 0, "CHEF_003"}, {0, 1, "07"},    {0, 2, nullptr},
                 {0, 3, "SPECIAL"},  {0, 9, nullptr}, {0, 0, nullptr}};
    for (const auto& c : cases) {
        chef.look.unique_model = c.unique;
        chef.look.head = c.head;
        char name[32] = "x";
        const bool found = Cust4Sel::portrait_name(chef, name, sizeof name);
        EXPECT_EQ(found, c.name != nullptr) << c.unique << " " << c.head;
        if (c.name) {
            EXPECT_STREQ(name, c.name);
        }
    }
}

}  // namespace
