// The supplier dialog: its rows for an ingredient choice, OK, Reset and
// Cancel on the choice and the company's supply orders, the order gauge,
// scrolling past fifteen rows, Esc, and the dialog as the book's modal.
#include <gtest/gtest.h>

#include <vector>

#include "RecipeWorld.h"
#include "shell/input/Mouse.h"
#include "ui/TextBox.h"

namespace {

using recipe_test::RecipeWorld;

class SuppListTest : public RecipeWorld {
  protected:
    void SetUp() override {
        RecipeWorld::SetUp();
        tomato = ingredient_number("TOMATO");
        choice = ingredient_array.get(choice_of(steak, "TOMATO"));
        ASSERT_NE(choice, nullptr);
    }
    static SuppList& dialog() { return supplier_panel; }
    // The user values of the rows, in row order.
    static std::vector<int> rows() {
        std::vector<int> out;
        for (const auto& r : dialog().rows) out.push_back(r->get_user_value());
        return out;
    }
    static bool down(int supplier_number) { return dialog().find_row(int16_t(supplier_number))->is_down(); }
    void open() { dialog().show(int16_t(choice->number)); }
    // A press on a visible row as drawn.
    static int press_row(int supplier_number) {
        dialog().place_rows();
        Button* row = dialog().find_row(int16_t(supplier_number));
        row->mark_drawn();
        screen_input::left_press(int16_t(row->x1 + 5), int16_t(row->y1 + 5));
        const int taken = dialog().on_detect(0);
        screen_input::reset_input();
        return taken;
    }
    // The test loads no pictures: a button gets its place in the dialog
    // and a size as drawn.
    static Button& place(Button& b, int16_t dx, int16_t dy) {
        b.set_rect(int16_t(dialog().x1 + dx), int16_t(dialog().y1 + dy), int16_t(dialog().x1 + dx + 20),
                   int16_t(dialog().y1 + dy + 15), 1, 0, 0, 1, 1);
        b.mark_drawn();
        return b;
    }
    static Button& ok() { return place(dialog().ok_button, 496, 18); }
    static Button& reset() { return place(dialog().reset_button, 456, 18); }
    static Button& cancel() { return place(dialog().cancel_button, 536, 18); }
    // A push button's press and release.
    static int click(Button& b) {
        const int16_t x = int16_t(b.x1 + 2), y = int16_t(b.y1 + 2);
        screen_input::left_press(x, y);
        int taken = dialog().on_detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        taken |= dialog().on_detect(0);
        screen_input::reset_input();
        return taken;
    }
    std::vector<SupplyOrder> orders() const { return company().get_supply_orders(); }
    static bool same(const std::vector<SupplyOrder>& a, const std::vector<SupplyOrder>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].supplier != b[i].supplier || a[i].ingredient != b[i].ingredient ||
                a[i].amount != b[i].amount)
                return false;
        return true;
    }

    int16_t tomato = 0;
    Ingredient* choice = nullptr;
};

TEST_F(SuppListTest, RowsAreTheCompanysSuppliersOfTheIngredientByName) {
    company().add_supplier(int16_t(supplier_record("S05")));
    open();
    // Names "Farm Y", "Farm X", "Farm W", "Farm U" for S01, S02, S03, S05.
    EXPECT_EQ(rows(), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(dialog().initial_supplier, 0);
    EXPECT_TRUE(dialog().is_shown());
    dialog().hide();
    EXPECT_TRUE(dialog().rows.empty());
    EXPECT_EQ(dialog().ingredient_id, 0);

    dialog().show(int16_t(ingredient_array.get(choice_of(steak, "SALT"))->number));
    EXPECT_EQ(rows(), (std::vector<int>{2})) << "only S02 sells salt";
    dialog().hide();
    company().add_supplier(999);
    open();
    EXPECT_EQ(rows().size(), 4u) << "an entry outside the table gives no row";
}

TEST_F(SuppListTest, OkWritesTheChoiceOnlyWhenItChanged) {
    const int16_t s02 = supplier_record("S02"), s03 = supplier_record("S03"), s05 = supplier_record("S05");
    const struct {
        const char* what;
        int16_t supplier_before;  // the choice's supplier record
        std::vector<int> presses;
        int16_t supplier_after;
        std::vector<SupplyOrder> orders_after;
    } cases[] = {
        {"no row, none selected", 0, {}, 0, {}},
        {"a new row", 0, {3}, s03, {{3, tomato, 1}}},
        {"the same row", s02, {}, s02, {{2, tomato, 1}}},
        {"another row", s02, {3}, s03, {{3, tomato, 1}}},
        {"the selected row pressed again", s02, {2}, 0, {}},
        {"an unlisted supplier: nothing", s05, {}, s05, {{2, tomato, 1}}},
    };
    for (const auto& c : cases) {
        company().remove_all_supply_orders();
        if (c.supplier_before == s02 || c.supplier_before == s05) company().add_supply_order(2, tomato, 1);
        choice->supplier = c.supplier_before;
        open();
        EXPECT_EQ(dialog().initial_supplier, c.supplier_before == s02 ? 2 : 0) << c.what;
        for (int n : c.presses) EXPECT_EQ(press_row(n), 1) << c.what;
        EXPECT_EQ(click(ok()), 1) << c.what;
        EXPECT_EQ(choice->supplier, c.supplier_after) << c.what;
        EXPECT_TRUE(same(orders(), c.orders_after)) << c.what;
        EXPECT_FALSE(dialog().is_shown()) << c.what;
    }
}

TEST_F(SuppListTest, ResetWritesAtOnceAndCancelKeepsIt) {
    company().add_supply_order(1, tomato, 1);
    company().add_supply_order(2, tomato, 1);
    choice->supplier = supplier_record("S02");
    open();
    ASSERT_TRUE(down(2));
    EXPECT_EQ(click(reset()), 1);
    EXPECT_EQ(choice->supplier, 0) << "at once";
    EXPECT_TRUE(same(orders(), {{1, tomato, 1}})) << "the order of a row not selected stays";
    for (int n : {1, 2, 3}) EXPECT_FALSE(down(n));
    EXPECT_TRUE(dialog().is_shown()) << "Reset keeps the dialog open";
    EXPECT_EQ(click(cancel()), 1);
    EXPECT_FALSE(dialog().is_shown());
    EXPECT_EQ(choice->supplier, 0);
    EXPECT_TRUE(same(orders(), {{1, tomato, 1}}));
}

TEST_F(SuppListTest, ARowPressSelectsItAloneAndAgainDeselectsIt) {
    open();
    press_row(1);
    EXPECT_TRUE(down(1));
    press_row(3);
    EXPECT_TRUE(down(3));
    EXPECT_FALSE(down(1));
    press_row(3);
    EXPECT_FALSE(down(3));
}

TEST_F(SuppListTest, SixteenSuppliersScrollFifteenRows) {
    for (int n = 4; n <= supplier_count; ++n) company().add_supplier(int16_t(n));
    open();
    ASSERT_EQ(dialog().row_count(), 16);
    EXPECT_EQ(dialog().scroll_bar.get_max(), 16);
    dialog().scroll_bar.set_position(2);
    ASSERT_EQ(dialog().scroll_bar.get_position(), 2);
    dialog().place_rows();
    const int16_t top = int16_t(dialog().y1 + SuppList::rows_y);
    EXPECT_EQ(dialog().rows[1]->y1, top) << "row 2 first";
    EXPECT_EQ(dialog().rows[15]->y1, top + 14 * 17) << "row 16 last";
    EXPECT_EQ(dialog().rows[15]->y2, top + 14 * 17 + 16);
    EXPECT_EQ(dialog().rows[1]->x1, dialog().x1 + 16);
    EXPECT_EQ(dialog().rows[1]->x2, dialog().x1 + 568);
}

TEST_F(SuppListTest, TheGaugeIsTheIngredientsShareOfTheSuppliersOrders) {
    open();
    EXPECT_EQ(dialog().gauge_width(1), -1) << "no order, no gauge";
    company().add_supply_order(1, tomato, 1);
    EXPECT_EQ(dialog().gauge_width(1), 79) << "its only order: 80 columns";
    company().add_supply_order(1, ingredient_number("SALT"), 1);
    EXPECT_EQ(dialog().gauge_width(1), 39) << "half: 40 columns";
    company().add_supply_order(2, ingredient_number("SALT"), 5);
    EXPECT_EQ(dialog().gauge_width(1), 39) << "orders with other suppliers count not";
}

TEST_F(SuppListTest, EscClosesAndIsAlwaysTaken) {
    open();
    place(dialog().close_button, 573, 0).set_shortcut_key(TextBox::key_escape);
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_code = mouse.key_char = TextBox::key_escape;
    EXPECT_EQ(dialog().on_detect(0), 1) << "the press";
    EXPECT_TRUE(dialog().close_button.is_down());
    EXPECT_TRUE(dialog().is_shown());
    mouse.event_type = int32_t(InputEventType::KeyRelease);
    mouse.held_key_char = 0;
    EXPECT_EQ(dialog().on_detect(0), 1) << "the release";
    EXPECT_FALSE(dialog().is_shown());
    screen_input::reset_input();
    EXPECT_EQ(dialog().on_detect(0), 0) << "nothing else is taken";
}

TEST_F(SuppListTest, InsideTheBookTheDialogIsModalAndGoesWithIt) {
    recipe_menu_interface.show_for_current_firm();
    recipe_menu_interface.set_flag(1);
    open();
    dialog().draw(7);  // a shown panel takes input once drawn
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_code = mouse.key_char = TextBox::key_escape;
    EXPECT_EQ(recipe_menu_interface.on_detect(0), 1);
    EXPECT_EQ(recipe_menu_interface.get_flag(), 1) << "the book's close key went to the dialog";
    screen_input::reset_input();
    recipe_menu_interface.hide();
    EXPECT_FALSE(dialog().is_shown()) << "hidden with the book";
}

TEST_F(SuppListTest, TheTextureGoesAfter10000MsHidden) {
    open();
    dialog().hide();
    EXPECT_EQ(dialog().hide_time, sys.now);
    const uint32_t hidden = sys.now;
    sys.now = hidden + 10000;
    dialog().process();
    EXPECT_EQ(dialog().hide_time, hidden) << "not yet at 10000 ms";
    sys.now = hidden + 10001;
    dialog().process();
    EXPECT_EQ(dialog().hide_time, 0u);
    EXPECT_EQ(dialog().texture, nullptr);
}

}  // namespace
