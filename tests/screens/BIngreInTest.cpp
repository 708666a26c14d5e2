// The buy-ingredients panel on a small world: a seller carrying goods, a
// chef of the player's restaurant buying them. Its rows (ingredient goods
// only, rebuilt after a show), the amount steps and the all-or-nothing box,
// the total and Buy, the buyer's room checked for every row before
// anything is booked, the cash test, the unit price in the shown unit, the
// scroll bar from six rows, and a seller gone.
#include <gtest/gtest.h>

#include <string>

#include "core/text/TxtRes.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "screens/BuyOfferTexts.h"
#include "screens/ChefPanelsWorld.h"
#include "screens/food/BIngreIn.h"

namespace {

class BIngreInTest : public chef_panels::ChefPanelsWorld {
  protected:
    buy_offer_test::Texts texts;
    void SetUp() override {
        ChefPanelsWorld::SetUp();
        ASSERT_EQ(panel().open(-1, -1, 0, 0, 0, 1, 0), 1);
        seller_unit = unit_array.get(unit_array.add_unit(Unit::type_chef));
        buyer = add_chef();
        company().set_cash(1000);
    }
    void TearDown() override {
        panel().hide();
        panel().close();
        ChefPanelsWorld::TearDown();
    }
    static BIngreIn& panel() { return buy_ingredients_panel; }
    Group& company() const { return *group_array.get(player); }
    int16_t sell(int16_t ingredient, float quantity, int16_t quality, float price) {
        return seller_unit->add_inventory_item(InventoryItem::kind_ingredient, ingredient, quantity, quality,
                                               price);
    }
    void open() {
        panel().set_int(buyer->unit_number);
        panel().show(int16_t(seller_unit->unit_number));
        draw(panel());
    }
    BuyIngredientRow& row(int n) { return *panel().get_row(n); }
    void press(Button& b) {
        click(panel(), b);
        draw(panel());
    }
    // The buyer's carried quantity of an ingredient and quality; -1 none.
    float carried(int16_t ingredient, int16_t quality) const {
        for (int n = 1; n <= buyer->get_inventory_count(); ++n)
            if (const InventoryItem* g = buyer->get_inventory_item(n);
                g->kind == InventoryItem::kind_ingredient && g->ingredient == ingredient &&
                g->quality == quality)
                return g->quantity;
        return -1;
    }
    void fill_buyer(int count) {
        for (int q = 0; buyer->get_inventory_count() < count; ++q)
            buyer->add_inventory_item(InventoryItem::kind_ingredient, salt, 1, int16_t(q), 1.0f);
    }

    Unit* seller_unit = nullptr;
    UnitChef* buyer = nullptr;
};

TEST_F(BIngreInTest, AnEmptySellerListsNothingAndCannotBuy) {
    open();
    EXPECT_EQ(panel().row_count(), 0);
    EXPECT_EQ(panel().total_cost, 0.0f);
    EXPECT_FALSE(panel().buy_button.is_active());
    EXPECT_FALSE(panel().scroll_bar.is_drawn());
}

TEST_F(BIngreInTest, RowsAreTheIngredientGoodsAndKeepTheirAmountsBetweenDraws) {
    sell(tomato, 3, 80, 0.5f);
    seller_unit->add_inventory_item(InventoryItem::kind_item, 1, 1, 50, 9.0f);  // a dish
    sell(cream, 2, 60, 2.0f);
    open();
    ASSERT_EQ(panel().row_count(), 2) << "the dish gets no row";
    EXPECT_EQ(row(0).item()->ingredient, tomato);
    EXPECT_EQ(row(1).item()->ingredient, cream);
    press(row(1).plus_button);
    draw(panel());
    EXPECT_EQ(row(1).amount, 1) << "no rebuild on the next draw";
    EXPECT_FLOAT_EQ(panel().total_cost, 2.0f);

    panel().show(int16_t(seller_unit->unit_number));
    draw(panel());
    EXPECT_EQ(row(1).amount, 0) << "a show rebuilds the rows of the same seller";
    EXPECT_EQ(panel().buyer_unit, buyer->unit_number) << "and keeps the buyer";
}

TEST_F(BIngreInTest, AmountsStopAtTheQuantityAndTheBoxTakesAllOrNothing) {
    sell(tomato, 3.0f, 80, 0.5f);
    sell(cream, 2.5f, 60, 2.0f);
    open();
    for (int i = 0; i < 5; ++i) press(row(0).plus_button);
    EXPECT_EQ(row(0).amount, 3);
    EXPECT_TRUE(row(0).check_button.is_down());
    for (int i = 0; i < 5; ++i) press(row(0).minus_button);
    EXPECT_EQ(row(0).amount, 0);
    EXPECT_FALSE(row(0).check_button.is_down());

    press(row(0).check_button);
    EXPECT_EQ(row(0).amount, 3);
    press(row(0).check_button);
    EXPECT_EQ(row(0).amount, 0);

    press(row(1).check_button);
    EXPECT_EQ(row(1).amount, 2) << "a part unit is not offered";
    press(row(1).plus_button);
    EXPECT_EQ(row(1).amount, 3) << "below the quantity plus adds one";
    press(row(1).plus_button);
    EXPECT_EQ(row(1).amount, 2) << "at or above it plus sets the whole quantity";

    // The selected row's own buttons act on it; a click on a row selects it.
    press(row(1).select_button);
    EXPECT_EQ(panel().selected_row, 1);
    press(panel().minus_button);
    EXPECT_EQ(row(1).amount, 1);
    EXPECT_EQ(row(0).amount, 0);
}

TEST_F(BIngreInTest, BuyingCopiesTheAmountsAndBooksTheTotal) {
    sell(tomato, 3, 80, 0.506f);
    sell(cream, 2, 60, 2.0f);
    buyer->add_inventory_item(InventoryItem::kind_ingredient, tomato, 2, 80, 0.20f);
    open();
    press(row(0).check_button);
    press(row(1).plus_button);
    // Prices rounded to cents: 3 x 0.51 + 1 x 2.00.
    EXPECT_FLOAT_EQ(panel().total_cost, 3.53f);
    ASSERT_TRUE(panel().buy_button.is_active());
    press(panel().buy_button);
    EXPECT_TRUE(panel().bought_popup.is_open());
    EXPECT_FLOAT_EQ(carried(tomato, 80), 5.0f) << "merged with the carried tomatoes";
    EXPECT_FLOAT_EQ(carried(cream, 60), 1.0f);
    EXPECT_NEAR(company().get_cash(), 1000 - 3.53, 1e-3);
    EXPECT_EQ(seller_unit->get_inventory_count(), 2) << "the seller keeps its goods";
    EXPECT_EQ(row(0).amount, 3) << "the rows keep their amounts";
}

TEST_F(BIngreInTest, CashEqualToTheTotalIsEnoughAndLessIsRefused) {
    sell(tomato, 4, 80, 2.5f);
    for (const auto& [cash, bought] : {std::pair{10.0f, true}, std::pair{9.99f, false}}) {
        company().set_cash(cash);
        for (int n = buyer->get_inventory_count(); n >= 1; --n) buyer->remove_inventory_item(n);
        panel().hide();
        open();
        press(row(0).check_button);
        press(panel().buy_button);
        EXPECT_EQ(carried(tomato, 80) == 4.0f, bought) << cash;
        EXPECT_EQ(panel().bought_popup.is_open(), bought) << cash;
        EXPECT_EQ(panel().message_popup.is_open(), !bought) << cash;
        if (!bought) {
            EXPECT_STREQ(panel().message_popup.get_message(), txt_basic.basic_extup_9());
            EXPECT_FLOAT_EQ(company().get_cash(), cash);
        }
        panel().bought_popup.close();
        panel().message_popup.close();
    }
}

TEST_F(BIngreInTest, TheBuyersRoomIsCheckedForEveryRowBeforeAnythingIsBooked) {
    const struct {
        const char* what;
        int carried;                 // goods of salt in other qualities
        bool carries_tomato;         // a carried pair a row merges into
        std::vector<int16_t> items;  // rows bought: tomato 80, cream 60, cream 61
        bool bought;
    } cases[] = {
        {"98 and two new pairs", 98, false, {tomato, cream}, true},
        {"98 and three new pairs", 98, false, {tomato, cream, cream}, false},
        {"97 carried plus tomato: a merge and two new", 97, true, {tomato, cream, cream}, true},
        {"100 and a merge", 99, true, {tomato}, false},
        {"99 and a merge after a new pair", 98, true, {cream, tomato}, false},
    };
    for (const auto& c : cases) {
        for (int n = seller_unit->get_inventory_count(); n >= 1; --n) seller_unit->remove_inventory_item(n);
        for (int n = buyer->get_inventory_count(); n >= 1; --n) buyer->remove_inventory_item(n);
        if (c.carries_tomato) buyer->add_inventory_item(InventoryItem::kind_ingredient, tomato, 1, 80, 1.0f);
        fill_buyer(c.carried + (c.carries_tomato ? 1 : 0));
        int16_t quality = 60;
        for (int16_t ingredient : c.items)
            sell(ingredient, 2, ingredient == tomato ? int16_t(80) : quality++, 1.0f);
        company().set_cash(100);
        const int before = buyer->get_inventory_count();
        panel().hide();
        open();
        for (int n = 0; n < panel().row_count(); ++n) press(row(n).plus_button);
        press(panel().buy_button);
        EXPECT_EQ(panel().bought_popup.is_open(), c.bought) << c.what;
        if (c.bought) continue;
        EXPECT_TRUE(panel().message_popup.is_open()) << c.what;
        EXPECT_EQ(std::string(panel().message_popup.get_message()),
                  txt_basic.basic_buyingre_5(buyer->get_staff_name()))
            << c.what;
        EXPECT_EQ(buyer->get_inventory_count(), before) << c.what;
        EXPECT_FLOAT_EQ(company().get_cash(), 100) << c.what << ": nothing booked";
        panel().message_popup.close();
    }
}

TEST_F(BIngreInTest, WithoutALiveBuyerBuyStaysDisabledAndAGoneSellerHidesThePanel) {
    sell(tomato, 3, 80, 0.5f);
    panel().set_int(0);
    panel().show(int16_t(seller_unit->unit_number));
    draw(panel());
    press(row(0).plus_button);
    EXPECT_GT(panel().total_cost, 0.0f);
    EXPECT_FALSE(panel().buy_button.is_active());

    unit_array.delete_unit(int16_t(seller_unit->unit_number));
    seller_unit = nullptr;
    panel().process();
    EXPECT_FALSE(panel().is_shown());
}

TEST_F(BIngreInTest, TheUnitPriceIsShownPerUnitOfTheShownAmount) {
    // Tomato: own unit PCS, 1 piece = 250 g. Salt: own unit G. Cream:
    // 1 piece = 999.98 ml, shown as litres from 999.99 ml on.
    const struct {
        int16_t ingredient;
        float price;
        int32_t amount;
        const char* amount_text;
        const char* price_text;
    } cases[] = {
        {tomato, 0.30f, 2, "500.0 g", "0.001/g"}, {tomato, 0.30f, 4, "1.0 kg", "1.200/kg"},
        {salt, 0.01f, 3, "3.0 g", "0.010/g"},     {cream, 2.0f, 1, "1000.0 ml", "0.002/ml"},
        {cream, 2.0f, 2, "2.0 l", "2.000/l"},
    };
    for (const auto& c : cases) {
        char text[64];
        BIngreIn::amount_text(text, sizeof text, c.amount, c.ingredient);
        EXPECT_STREQ(text, c.amount_text) << c.price_text;
        BIngreIn::price_text(text, sizeof text, c.price, c.amount, c.ingredient);
        EXPECT_STREQ(text, c.price_text) << c.amount_text;
    }
}

TEST_F(BIngreInTest, SixRowsShowTheScrollBarAndFiveDoNot) {
    for (int rows : {5, 6}) {
        for (int n = seller_unit->get_inventory_count(); n >= 1; --n) seller_unit->remove_inventory_item(n);
        for (int q = 0; q < rows; ++q) sell(tomato, 2, int16_t(50 + q), 1.0f);
        panel().hide();
        open();
        EXPECT_EQ(panel().row_count(), rows);
        EXPECT_EQ(panel().scroll_bar.is_drawn(), rows > 5) << rows;
        EXPECT_EQ(panel().end_visible() - panel().first_visible(), 5) << rows;
    }
    panel().scroll_bar.set_position(2);
    EXPECT_EQ(panel().first_visible(), 1);
    EXPECT_EQ(panel().end_visible(), 6);
}

}  // namespace
