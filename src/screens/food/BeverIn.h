// The beverage panel: every beer and wine of the beverage table with its
// cost and price, ticked to put it on the food menu shown by the book, or
// one of them as the drink course of a set menu. An alcoholic drink needs
// the restaurant's licence, which the panel offers to buy.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

class Firm;
class FoodMenu;
class ImageSet;
class Texture;

class BeverIn : public Screen {
  public:
    static constexpr int16_t panel_width = 263, panel_height = 260;
    static constexpr int16_t popup_width = 300, popup_height = 150;
    static constexpr int16_t rows_y = 54, row_step = 14;
    static constexpr int16_t beer_kind = 6, wine_kind = 7;
    // What the ticks go to: the menu's drinks or the drink course of set 1 or 2.
    enum Mode : int8_t { menu_drinks = 0, set_a = 1, set_b = 2 };

    explicit BeverIn(const char* screen_name) : Screen(screen_name) {}
    ~BeverIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void process() override;

    // Shows the panel with the drinks of the book's menu ticked.
    void show() override;
    void hide() override;
    // Writes the ticks into the book's menu, hides and turns the book to them.
    void apply();

    int draw_row(Button* row, uint8_t layer);
    static bool compare_rows(const std::unique_ptr<Button>& a, const std::unique_ptr<Button>& b);
    // The row of a beverage record, null for none.
    Button* find_row(int16_t beverage);
    int ticked_count() const;
    bool alcoholic_ticked() const;
    // Every beer and wine row's place, 14 pixels apart, wines under the beers.
    void place_rows();

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Button ok_button, cancel_button, close_button;
    std::vector<std::unique_ptr<Button>> beer_rows, wine_rows;
    PopUpWin licence_popup, message_popup;
    int8_t mode = menu_drinks;

  private:
    void build_rows();
    void clear_rows();
    void press_ok();
    bool click_rows();
    void apply_to_drinks(FoodMenu& menu, const Firm& firm);
    void apply_to_set(FoodMenu& menu, int set);
    void untick_all();
    float get_licence_price();
    int16_t separator_y() const;

    float licence_price = 0;
    uint8_t licence_price_read = 0;
};
