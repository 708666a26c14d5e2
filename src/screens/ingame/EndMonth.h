// The end-of-month report box: last month's money of the selected
// restaurant (when the player owns more than one) and then of the player's
// company, as daily averages and month totals. The month change shows it;
// it waits until every restaurant of the company has closed for the day,
// then stops the day clock, pauses the game and keeps the input until
// Proceed has turned its pages, or the player has left it idle for 50 s.
#pragma once
#include <array>
#include <cstdint>

#include "screens/Screen.h"
#include "ui/Button.h"

class Group;
class ImageSet;
class MoneyBook;
class Texture;

class EndMonth : public Screen {
  public:
    static constexpr int16_t box_width = 599, box_height = 407;
    static constexpr uint32_t idle_hide_ms = 50000;

    // The rows of figures, top to bottom.
    enum Row : int {
        sales,
        cost_of_sales,  // accounts 1 and 2
        gross_profit,
        other_expenses,
        account_3,
        account_4,
        account_6,
        account_7,
        account_8,
        account_9,
        account_10,  // shown in scenario games only
        net_profit,
        row_count
    };
    using Figures = std::array<float, row_count>;

    using Screen::Screen;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;

    // Takes the player's company and the page to start on; loads the texture.
    void prepare();
    void show() override;
    void hide() override;
    void process() override;
    bool is_ready() const { return ready != 0; }

    int16_t origin_x() const;
    int16_t origin_y() const;

    // Days of a month of the game's calendar.
    static int days_in_month(int month, int year);
    // Last month's totals of the rows from a restaurant's or a company's
    // accounts.
    static Figures last_month_figures(const MoneyBook& book);
    // A value cut towards zero as a whole amount, held to the 32-bit range.
    static int32_t whole_amount(float value);

    Button proceed_button;
    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Group* company = nullptr;
    int32_t report_month = 0, report_year = 0;
    uint8_t ready = 0;
    uint8_t restaurant_page = 0;
    int16_t last_mouse_x = 0, last_mouse_y = 0;
    uint32_t idle_stamp = 0;

  private:
    bool blocked() const;
    void draw_row_bars(int kind, int count, int16_t top);
    void draw_texts();
    void draw_figures();
    void release_texture();
};

extern EndMonth end_of_month_report;
