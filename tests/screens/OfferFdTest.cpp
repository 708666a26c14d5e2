// The offer-favourite-food dialog on a small world: a customer of the
// player's restaurant who wants the soup, chefs to cook it. Opening on the
// customer screen's customer, the price steps, OK enabled only with a
// chef, the customer's answers in both genders, an accepted dish put on the
// menu (or kept at its price), a leaving customer, Esc, the chef chosen
// through the chef assignment panel and the recipe book's offer view.
#include <gtest/gtest.h>

#include <string>

#include "core/text/TxtRes.h"
#include "firm/food/Recipe.h"
#include "game/tables/UnitConstants.h"
#include "screens/BuyOfferTexts.h"
#include "screens/ChefPanelsWorld.h"
#include "screens/food/OfferFd.h"
#include "screens/staff/CustomIn.h"
#include "screens/staff/Staff.h"
#include "ui/TextBox.h"
#include "unit/people/UnitCustomer.h"

namespace {

class OfferFdTest : public chef_panels::ChefPanelsWorld {
  protected:
    buy_offer_test::Texts texts;
    void SetUp() override {
        ChefPanelsWorld::SetUp();
        ASSERT_EQ(dialog().open(0, 0, 640, 480, 0, 1, 0), 1);
        ASSERT_EQ(chef_assignment_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
        saved_min_quality = min_quality_per_price;
        min_quality_per_price = 0;
        guest = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
        shop->add_staff_id(int16_t(guest->unit_number));
        guest->wanted_recipe = int16_t(recipe_res.find_recipe("STEW"));
        guest->offer_choice = 0;
        cook = add_chef();
        customer_panel.shown_unit = int16_t(guest->unit_number);
    }
    void TearDown() override {
        dialog().hide();
        dialog().close();
        chef_assignment_panel.hide();
        chef_assignment_panel.close();
        customer_panel.shown_unit = 0;
        min_quality_per_price = saved_min_quality;
        ChefPanelsWorld::TearDown();
    }
    static OfferFd& dialog() { return offer_favor_food_panel; }
    void open() {
        dialog().show();
        draw(dialog());
    }
    // A press and its release offered to the dialog's own input.
    static void press(Button& b, bool right = false) {
        const int16_t x = int16_t(b.x1 + 2), y = int16_t(b.y1 + 2);
        screen_input::left_press(x, y);
        if (right) {
            mouse.event_type = int32_t(InputEventType::RightPress);
            mouse.tracks[1] = mouse.tracks[0];
            mouse.tracks[0] = {};
        }
        dialog().detect(0);
        mouse.event_type = int32_t(right ? InputEventType::RightRelease : InputEventType::LeftRelease);
        mouse.tracks[right ? 1 : 0].release_x = x;
        mouse.tracks[right ? 1 : 0].release_y = y;
        mouse.held[right ? 1 : 0] = 0;
        dialog().detect(0);
        screen_input::reset_input();
        draw(dialog());
    }
    FoodMenu& menu() const { return *shop->get_food_menu(); }

    float saved_min_quality = 0;
    UnitCustomer* guest = nullptr;
    UnitChef* cook = nullptr;
};

TEST(OfferFdSteps, PriceStepsNeverGoBelowZero) {
    const struct {
        float price;
        bool up;
        int click;
        float after;
    } cases[] = {
        {0.2f, false, 1, 0.0f}, {0.5f, false, 2, 0.5f}, {1.0f, false, 2, 0.0f}, {0.1f, false, 1, 0.1f},
        {0.0f, true, 1, 0.2f},  {0.0f, true, 2, 1.0f},  {3.0f, false, 1, 2.8f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(OfferFd::step_price(c.price, c.up, c.click), c.after, 1e-6)
            << c.price << (c.up ? " up " : " down ") << c.click;
}

TEST_F(OfferFdTest, OpensOnTheCustomersWantedRecipeAtItsPrice) {
    recipe_array.get(stew)->price = 7.5f;
    open();
    EXPECT_TRUE(dialog().is_shown());
    EXPECT_EQ(dialog().customer_unit, guest->unit_number);
    EXPECT_EQ(dialog().recipe_id, stew);
    EXPECT_FLOAT_EQ(dialog().price, 7.5f);
    EXPECT_TRUE(customer_panel.offer_button.is_down());
    EXPECT_FALSE(dialog().ok_button.is_active()) << "no chef yet";

    dialog().hide();
    EXPECT_FALSE(customer_panel.offer_button.is_down());
    EXPECT_EQ(dialog().recipe_id, 0);
    EXPECT_EQ(dialog().price, 0.0f);
    EXPECT_EQ(dialog().hide_time, sys.now);
}

TEST_F(OfferFdTest, PriceButtonsStepByTheClickingButton) {
    open();
    dialog().price = 0.5f;
    press(dialog().price_down_button, true);
    EXPECT_FLOAT_EQ(dialog().price, 0.5f) << "a right click would go below 0";
    press(dialog().price_up_button, true);
    EXPECT_FLOAT_EQ(dialog().price, 1.5f);
    press(dialog().price_down_button);
    EXPECT_FLOAT_EQ(dialog().price, 1.3f);
    press(dialog().price_up_button);
    EXPECT_FLOAT_EQ(dialog().price, 1.5f);
}

TEST_F(OfferFdTest, TheChefComesFromTheChefAssignmentPanel) {
    open();
    press(dialog().chef_button);
    ASSERT_TRUE(chef_assignment_panel.is_shown());
    EXPECT_TRUE(chef_assignment_panel.is_offer_mode());
    EXPECT_TRUE(OfferFd::blocked());
    screen_input::left_press(int16_t(dialog().x1 + 5), int16_t(dialog().y1 + 5));
    EXPECT_EQ(dialog().detect(0), 0) << "nothing taken under the chef panel";
    screen_input::reset_input();
    draw(chef_assignment_panel);
    click(chef_assignment_panel, chef_assignment_panel.get_ok_button());
    EXPECT_FALSE(chef_assignment_panel.is_shown());
    EXPECT_EQ(dialog().chef_unit, cook->unit_number);
    draw(dialog());
    EXPECT_TRUE(dialog().ok_button.is_active());
}

TEST_F(OfferFdTest, AnswersShowTheirTextsInBothGenders) {
    const struct {
        const char* what;
        void (*set)(UnitCustomer&, float&);
        int answer_text;  // OFFERFD number
    } cases[] = {
        {"accepted", [](UnitCustomer&, float&) {}, 6},
        {"enough chosen", [](UnitCustomer& c, float&) { c.selected_count = 7; }, 7},
        {"has the wanted recipe",
         [](UnitCustomer& c, float&) {
             c.selected_count = 1;
             c.slots[0].kind = 4;
             c.slots[0].item = int16_t(recipe_array.find_recipe(c.wanted_recipe));
         },
         10},
        {"refuses offers", [](UnitCustomer& c, float&) { c.offer_choice = 1; }, 11},
        {"too dear", [](UnitCustomer&, float&) { min_quality_per_price = 1e9f; }, 8},
        {"takes no offer", [](UnitCustomer& c, float&) { c.offered_recipe = 1; }, 9},
    };
    for (int16_t body : {2, 7}) {
        const int g = body == 7 ? 0 : 1;
        for (const auto& c : cases) {
            min_quality_per_price = 0;
            guest->look.body_type = body;
            guest->selected_count = 0;
            guest->slots[0] = CustomerFoodSlot{};
            guest->offer_choice = 0;
            guest->offered_recipe = 0;
            while (menu().get_dish_count()) menu().remove_dish(1, 0);
            open();
            dialog().chef_unit = int16_t(cook->unit_number);
            dialog().price = 0.2f;
            c.set(*guest, dialog().price);
            draw(dialog());
            press(dialog().ok_button);
            ASSERT_TRUE(dialog().popup.is_open()) << c.what;
            std::string expected;
            switch (c.answer_text) {
                case 6:
                    expected = txt_custin.custin_offerfd_6(g);
                    break;
                case 7:
                    expected = txt_custin.custin_offerfd_7(g);
                    break;
                case 8:
                    expected = txt_custin.custin_offerfd_8(g);
                    break;
                case 10:
                    expected = txt_custin.custin_offerfd_10(g);
                    break;
                case 11:
                    expected = txt_custin.custin_offerfd_11(g);
                    break;
                default:
                    expected = txt_custin.custin_offerfd_9(g);
                    break;
            }
            EXPECT_EQ(dialog().popup.get_message(), expected) << c.what << " body " << body;
            EXPECT_EQ(menu().find_dish(stew) != 0, c.answer_text == 6) << c.what;
            if (c.answer_text == 9) {
                EXPECT_EQ(OfferFd::answer_text(OfferFd::impossible, g), expected) << "answer 1 shows it too";
            }
            dialog().hide();
        }
    }
    EXPECT_NE(std::string(txt_custin.custin_offerfd_6(1)), txt_custin.custin_offerfd_6(0));
}

TEST_F(OfferFdTest, AnAcceptedDishKeepsItsMenuPriceAndLinksTheChosenItems) {
    menu().add_dish(stew, 4.0f, 0, "", 0);
    const int16_t salt_item = carry(cook, salt, 70), other = carry(cook, salt, 20);
    open();
    dialog().chef_unit = int16_t(cook->unit_number);
    dialog().items = {salt_item, other};
    dialog().price = 9.0f;
    draw(dialog());
    press(dialog().ok_button);
    const FoodMenuDish& d = *menu().get_dish(menu().find_dish(stew));
    EXPECT_FLOAT_EQ(d.price, 4.0f);
    EXPECT_EQ(d.chef, cook->unit_number);
    ASSERT_EQ(d.get_inventory_count(), 2);
    EXPECT_EQ(d.get_inventory_item(1), other) << "linked from the last";
    EXPECT_EQ(d.get_inventory_item(2), salt_item);
    EXPECT_EQ(guest->offered_recipe, stew);
    EXPECT_FLOAT_EQ(guest->offered_price, 9.0f);
}

TEST_F(OfferFdTest, AZeroPriceOrNoChefSendsNothing) {
    open();
    for (int16_t chef_id : {int16_t(0), int16_t(cook->unit_number)}) {
        dialog().chef_unit = chef_id;
        dialog().price = chef_id ? 0.0f : 5.0f;
        draw(dialog());
        EXPECT_EQ(dialog().ok_button.is_active(), chef_id != 0) << "enabled at a price of 0";
        press(dialog().ok_button);
        EXPECT_FALSE(dialog().popup.is_open()) << chef_id;
        EXPECT_EQ(guest->offered_recipe, 0) << chef_id;
    }
}

TEST_F(OfferFdTest, EscIsSwallowedAndALeavingCustomerClosesTheDialog) {
    open();
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_code = mouse.key_char = TextBox::key_escape;
    EXPECT_EQ(dialog().detect(0), 1);
    screen_input::reset_input();
    EXPECT_TRUE(dialog().is_shown());

    unit_array.delete_unit(int16_t(guest->unit_number));
    guest = nullptr;
    dialog().process();
    EXPECT_FALSE(dialog().is_shown());
}

TEST_F(OfferFdTest, TheRecipeBooksOfferViewWritesTheConfirmedRecipe) {
    recipe_menu_interface.init();
    open();
    press(dialog().recipe_button);
    ASSERT_TRUE(recipe_menu_interface.get_flag());
    EXPECT_EQ(recipe_menu_interface.offer_view, 1);
    EXPECT_TRUE(OfferFd::blocked());
    // The stew's course alone.
    for (int i = 0; i < RecipeIn::course_count; ++i)
        EXPECT_EQ(recipe_menu_interface.course_tabs[i].tab_button.is_active(), i == RecipeIn::main_course)
            << i;
    dialog().recipe_id = soup;
    // No pictures here: the confirm button gets a place as drawn.
    Button& confirm = recipe_menu_interface.contest_button;
    confirm.set_rect(100, 100, 120, 115, 1, 0, 0, 1, 1);
    confirm.mark_drawn();
    screen_input::left_press(105, 105);
    recipe_menu_interface.on_detect(0);
    mouse.event_type = int32_t(InputEventType::LeftRelease);
    mouse.tracks[0].release_x = 105;
    mouse.tracks[0].release_y = 105;
    mouse.held[0] = 0;
    EXPECT_EQ(recipe_menu_interface.on_detect(0), 1);
    screen_input::reset_input();
    EXPECT_FALSE(recipe_menu_interface.get_flag());
    EXPECT_EQ(dialog().recipe_id, stew) << "the book's selection, whatever the dialog held";
    recipe_menu_interface.deinit();
}

}  // namespace
