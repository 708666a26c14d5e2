// The buy-ingredients panel: a seller's carried ingredients, each row with
// its name, stars, unit price and the amount chosen by plus, minus or the
// all-or-nothing box, a turning 3D zoom of the selected row and Buy, which
// copies the amounts into the buyer chef's goods and books the total.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"

class Group;
class ImageSet;
class Texture;
class Unit;
struct InventoryItem;

// One row: its buttons, the seller's good (an `inventory_array` id) and the
// whole units chosen.
struct BuyIngredientRow {
    Button select_button, plus_button, minus_button, check_button;
    int16_t item_id = 0;
    int32_t amount = 0;
    // The good, null once its record is gone.
    InventoryItem* item() const;
};

class BIngreIn : public Screen {
  public:
    static constexpr int16_t panel_width = 292, panel_height = 280;
    static constexpr int visible_rows = 5;
    static constexpr int16_t row_step = 36, check_size = 12;
    static constexpr int16_t zoom_size = 300, message_width = 300, message_height = 100;
    // The highlight: a select button of 94 x 114 whose hit rectangle is
    // inset 20 pixels at the sides and raised 5; placed over the row.
    static constexpr int16_t highlight_width = 94, highlight_height = 114;
    static constexpr float zoom_pitch = 0.5235988f, zoom_distance = 24.0f;
    static constexpr float fit_start = 100.0f, fit_ratio = 0.7f, fit_pixels = 280.0f;
    static constexpr float pitch_min = 0.3490658f, pitch_max = 1.5707964f;
    static constexpr float spin_step = 0.01f;
    static constexpr int16_t payer_account = 10;
    // Owner kinds of the zoom's actors.
    static constexpr int ingredient_owner = 34, plate_owner = 1;

    using Screen::Screen;
    ~BIngreIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void process() override;
    void render_view() override { render_3d_view(); }

    // Shown for a seller (a unit number); the rows are rebuilt at the next
    // draw and the buyer stays.
    using Screen::show;
    void show(int16_t seller);
    void set_int(int32_t unit) { buyer_unit = int16_t(unit); }
    void set_buyer(int16_t unit) { buyer_unit = unit; }
    void hide() override;
    void render_3d_view();

    // The rows of the seller's ingredient goods; nothing while their count
    // is that of the rows.
    void refresh_rows();
    // The cost of the chosen amounts and the Buy and check box states.
    void update_total();
    void step_amount(BuyIngredientRow& row, int delta);
    void set_all_or_nothing(BuyIngredientRow& row, bool all);
    // Buying: refused with a message when the company's cash is below the
    // total or when the buyer cannot carry every row, else the goods go to
    // the buyer and the total is booked.
    void buy();

    void init_preview_scene();
    void build_preview();
    void clear_preview();
    // The orbit of a held drag from the press point.
    void orbit(int press_x, int press_y, int cursor_x, int cursor_y);

    // The seller's ingredient goods, in its order.
    static std::vector<InventoryItem*> seller_goods(const Unit& seller);
    // The row's name: the supermarket item's for its quality, else the
    // ingredient's.
    static const char* display_name(const InventoryItem& item);
    // "<quantity> <unit>" of an amount, and "<price>/<unit>" of the unit
    // price in the unit the amount is shown in.
    static void amount_text(char* out, size_t size, int32_t amount, int16_t ingredient);
    static void price_text(char* out, size_t size, float unit_price, int32_t amount, int16_t ingredient);
    // The unit price turned from the ingredient's own unit to a shown unit.
    static float shown_unit_price(float unit_price, int16_t ingredient, int16_t shown_unit);
    static Group* payer();

    int row_count() const { return int(rows.size()); }
    BuyIngredientRow* get_row(int n) { return n >= 0 && n < row_count() ? rows[size_t(n)].get() : nullptr; }
    // The first visible row (0-based) and one past the last.
    int first_visible() const;
    int end_visible() const;
    Unit* seller() const;
    Unit* buyer() const;

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Button close_button, buy_button, cancel_button, plus_button, minus_button, zoom_button, recipe_button;
    VScrollBar scroll_bar;
    PopUpWin zoom_popup, bought_popup, message_popup;
    std::vector<std::unique_ptr<BuyIngredientRow>> rows;
    ModelPreview preview;
    int32_t ingredient_actor = 0, plate_actor = 0;
    int16_t selected_row = 0;
    int16_t seller_unit = 0;
    float total_cost = 0;
    int16_t buyer_unit = 0;

  private:
    int16_t left() const { return x1; }
    int16_t top() const { return y1; }
    void make_fixed_buttons();
    void place_row(int n);
    void place_selection();
    bool detect_rows();
    void draw_frame(uint8_t layer);
    void draw_row(int n, uint8_t layer);
    static int draw_check(Button* box, uint8_t layer);
    static int draw_scroll_bar(ScrollBar* bar, uint8_t layer);
};
