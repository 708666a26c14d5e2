// The chef assignment panel: which chef of the selected restaurant cooks a
// dish of the shown food menu or an offered dish, or which of a contest
// competitor's carried ingredients go into the contest's recipe. One chef at a time, with its
// figure, name, gauges, years, salary and age, beside the rows of its
// carried ingredients that the recipe uses; the player ticks at most one
// item of each ingredient and confirms.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "screens/staff/FaceView.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class CookCont;
class FoodMenuDish;
class Recipe;
class Texture;
class UnitChef;
struct InventoryItem;

class ChefAss : public Screen {
  public:
    // What the offer-food dialog lends the panel in offer mode: its recipe
    // (in `recipe_array`), its chef field and chosen inventory ids, which
    // OK writes, and the step that shows a chef's figure in the dialog.
    struct OfferLink {
        int16_t recipe = 0;
        int16_t* chef = nullptr;
        std::vector<int16_t>* chosen = nullptr;
        std::function<void(int16_t)> load_figure;
    };

    static constexpr int16_t panel_width = 344, panel_height = 283;
    static constexpr int visible_items = 5;
    static constexpr int16_t item_step = 32;
    static constexpr int gauge_span = 79, quality_span = 40;
    static constexpr float camera_x = -2.0f, camera_distance = 35.0f;
    static constexpr const char* texture_name = "ChefAss";
    enum Source { from_dish = 1, from_chosen = 2 };

    using Screen::Screen;
    ~ChefAss() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    // Dish mode on the dish number it was last shown for.
    void show() override { show(dish_number); }
    void show(int16_t dish);
    void show_for_contest(int16_t chef);
    // The restaurant's chefs, `chef` first shown when listed (0 none).
    void show_for_offer(int16_t chef, OfferLink offer);
    void hide() override;
    void process() override;
    void render_view() override;

    // The chef at list position n (from 1), null outside or when gone.
    UnitChef* get_chef(int n) const;
    // The dish of the food menu book's menu, null without one.
    FoodMenuDish* get_dish() const;
    // The contest of the shown place, null without a place.
    static CookCont* get_contest();

    bool is_contest_mode() const { return contest_mode != 0; }
    bool is_offer_mode() const { return offer_mode != 0; }
    int get_chef_count() const { return int(chef_list.size()); }
    int16_t get_chef_id(int n) const {
        return n >= 1 && n <= get_chef_count() ? chef_list[size_t(n - 1)] : 0;
    }
    int16_t get_current() const { return current; }
    int16_t get_assigned_chef() const { return assigned_chef; }
    int16_t get_dish_number() const { return dish_number; }
    const std::vector<int16_t>& get_chosen_items() const { return chosen_items; }
    int get_item_count() const { return int(item_buttons.size()); }
    // Item button n (from 1), null outside.
    Button* get_item_button(int n) const;
    Button& get_toggle() { return assign_toggle; }
    Button& get_previous_button() { return previous_button; }
    Button& get_next_button() { return next_button; }
    Button& get_ok_button() { return ok_button; }
    Button& get_cancel_button() { return cancel_button; }
    Button& get_reset_button() { return reset_button; }
    VScrollBar& get_item_bar() { return item_bar; }
    const FaceView& get_figure() const { return figure; }
    bool holds_texture() const { return texture != nullptr; }

    // Whether a carried item is listed for the recipe: an ingredient that
    // the recipe's table record names and whose choice in the recipe is
    // marked chosen.
    static bool is_listed(const InventoryItem& item, const Recipe& recipe);

  private:
    int16_t left() const { return x1; }
    int16_t top() const { return y1; }
    bool gated() const;
    // The recipe of the mode: the dish's or the contest's; null when gone.
    Recipe* mode_recipe() const;
    void clear_lists();
    void build_chef_list();
    void build_item_buttons(int source);
    // The current chef's listed items for the recipe as new buttons, down
    // when `is_down` holds their inventory id.
    template <class IsDown>
    void make_item_buttons(const Recipe* recipe, IsDown is_down);
    void capture_choice();
    void step_chef(int delta);
    void set_stepping_shown();
    bool detect_item_rows();
    int detect_contest();
    int detect_offer();
    void collect_chefs();
    void build_offer_item_buttons();
    void load_chef_figure(int16_t unit);
    void setup_face_scene();
    void clear_figure();
    void update_toggle_help();
    void place_item_buttons();
    void draw_panel(uint8_t layer);
    void draw_chef(const UnitChef& chef, uint8_t layer);
    void draw_gauge(int16_t x, int16_t y, float value) const;
    static int draw_item_button(Button* button, uint8_t layer);
    static int draw_toggle(Button* button, uint8_t layer);
    static int draw_item_bar(ScrollBar* bar, uint8_t layer);

    Texture* texture = nullptr;
    Button ok_button, cancel_button, close_button, previous_button, next_button;
    Button assign_toggle, reset_button;
    VScrollBar item_bar;
    FaceView figure;
    int16_t dish_number = 0;
    int16_t current = -1;
    int16_t assigned_chef = 0;
    uint8_t contest_mode = 0, offer_mode = 0;
    OfferLink offer;
    std::vector<int16_t> chef_list;
    std::vector<std::unique_ptr<Button>> item_buttons;
    std::vector<int16_t> chosen_items;
};
