// The supplier dialog: every supplier of the player's company that sells
// one ingredient of a recipe, with its item's name, stars and price and
// the ingredient's share of the standing orders with it. OK writes the
// chosen row into the ingredient choice and the company's supply orders.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class Group;
class ImageSet;
class Ingredient;
class Texture;
struct Supplier;
struct SupplierItem;

class SuppList : public Screen {
  public:
    static constexpr int16_t panel_width = 599, panel_height = 335;
    static constexpr int visible_rows = 15;
    static constexpr int16_t rows_x = 16, rows_y = 67, row_step = 17, stripe_step = 16;
    // The gauge's source columns at a share of 1.
    static constexpr int gauge_columns = 80;

    explicit SuppList(const char* screen_name) : Screen(screen_name) {}
    ~SuppList() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t taken) override;
    int on_draw(uint8_t layer) override;
    void process() override;

    // Opens on an ingredient choice (a record of `ingredient_array`).
    void show(int16_t ingredient);
    void hide() override;

    void build_rows();
    void clear_rows();
    static bool compare_rows(const std::unique_ptr<Button>& a, const std::unique_ptr<Button>& b);
    int draw_row(Button* row, uint8_t layer);
    // The gauge's last source column for a row's supplier number; -1 when
    // the company has no order of the ingredient with it.
    int gauge_width(int16_t supplier_number) const;
    // The visible rows, from the scroll position, 17 pixels apart.
    void place_rows();
    int row_count() const { return int(rows.size()); }
    // The row for a company supplier number, null for none.
    Button* find_row(int16_t supplier_number);

    static Group* player_company();

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Button reset_button, ok_button, cancel_button, close_button;
    VScrollBar scroll_bar;
    std::vector<std::unique_ptr<Button>> rows;
    int16_t ingredient_id = 0;
    int16_t initial_supplier = 0;

  private:
    Ingredient* choice() const;
    // The company's supplier of a row and its item of the ingredient.
    const Supplier* row_supplier(const Button& row) const;
    const SupplierItem* row_item(const Button& row) const;
    void remove_order(int16_t supplier_number);
    void press_reset();
    void press_ok();
    bool click_rows();
    void draw_frame(uint8_t layer);
};
