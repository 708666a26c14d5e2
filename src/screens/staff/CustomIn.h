// The customer screen: at the left edge, view 1 the list of the customers
// inside the city view's restaurant with four gauges a row, view 2 one
// customer with its profile, order and complaint tabs. Opened by F7 and by
// a double click on a customer; the list is rebuilt at every layer-1 draw.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "screens/staff/FaceView.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class Firm;
class ImageSet;
class Texture;
class UnitCustomer;

class CustomIn : public Screen {
  public:
    static constexpr int max_entries = 499;
    static constexpr int16_t list_bottom_margin = 80;
    enum : int16_t { view_list = 1, view_customer = 2 };
    enum : int16_t { tab_profile = 1, tab_order = 2, tab_complaints = 3 };

    struct Entry {
        UnitCustomer* customer = nullptr;
        int16_t unit = 0;
        Button row;
    };

    explicit CustomIn(const char* screen_name);
    ~CustomIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;
    void render_view() override { render_3d_view(); }

    // The openers' calls.
    void load_images();
    uint8_t get_flag() const { return flag; }
    void set_flag(uint8_t f) { flag = f; }
    void set_open() { flag = 1; }
    void show_list();
    void show_customer();
    // The customer to show (a unit number) and its place in the list (from
    // 1, 0 when not found).
    void select(int16_t unit, int entry);
    // The top bar's restaurant switch: back to the list.
    void return_to_list();

    // The list of the city view's restaurant (the first 499 customers).
    void build_list();
    // Back (-1) or next (+1) through the list, wrapping.
    void step(int delta);
    void update_complaint_scroll();

    // The portrait: the scene with its light; the shown customer's body and
    // head; both gone with the light; drawn between the city view's passes.
    static constexpr int portrait_x1 = 26, portrait_y1 = 106, portrait_x2 = 94, portrait_y2 = 158;
    static constexpr float portrait_camera_distance = 25.0f;
    static constexpr int portrait_action = 4;
    void setup_model_scene();
    void load_model();
    void release_model_view();
    void render_3d_view();
    const FaceView& get_portrait() const { return portrait; }

    // The shown customer, or null when the unit is gone or not a customer.
    UnitCustomer* shown_customer() const;
    // 1 the offer can be made; 0, -1, -2, -3 why not.
    int get_offer_state() const;
    bool offer_button_shown() const;
    float get_bill() const;

    // One "BUDGETW" per 20 points, from 1: 0 to 5.
    static int budget_image_count(int budget_level);
    // The waiting icons of an order so many whole minutes old: 1 to 5.
    static int waiting_icon_count(int minutes);
    // One "complain" icon per two points of seriousness, rounded up.
    static int complaint_icon_count(int seriousness);
    // The quality expectation shown, with the story characters' default.
    static int shown_expectation(UnitCustomer& c);
    // Rows cut from the top of a 10-row gauge filled to f (0..1).
    static int gauge_cut_rows(float fill);
    static int scroll_bar_painter(ScrollBar* bar, uint8_t layer);

    int16_t shown_unit = 0;
    int16_t selected_index = 0;
    int16_t list_count = 0;
    Entry entries[max_entries];
    Button back_button, next_button, profile_button, order_button, complaint_button, close_button,
        list_button, offer_button;
    VScrollBar list_bar, order_bar, complaint_bar;
    Texture* textures[3] = {};
    const ImageSet* panel_res = nullptr;
    const ImageSet* recipe_preview = nullptr;
    const ImageSet* beverage_preview = nullptr;
    uint8_t flag = 0;
    int16_t view = view_list;
    int16_t tab = tab_profile;
    uint8_t following = 0;
    int16_t panel_bottom = 520, bar_bottom = 519, list_rows = 28, complaint_rows = 5;
    int16_t order_rows = 7;

  private:
    bool blocked() const;
    void follow_shown_customer();
    Firm* shown_firm() const;
    bool qualifies(int n) const;
    void find_replacement(int from);
    void release_textures();
    void set_tab(int16_t t);
    void draw_list_layer1();
    void draw_list_texts();
    void draw_customer_layer1(uint8_t layer);
    void draw_profile_images(UnitCustomer& c);
    void draw_profile_texts(UnitCustomer& c);
    void draw_order_images(UnitCustomer& c);
    void draw_order_texts(UnitCustomer& c);
    void draw_complaint_images(UnitCustomer& c);
    void draw_complaint_texts(UnitCustomer& c);
    void draw_star_row(int x, int y, int spacing, float value, bool half, int kind) const;
    void draw_waiting_icons(float order_minute, int y) const;
    void draw_gauge(int x, int y, float fill, const char* image) const;
    bool pending_offer(UnitCustomer& c) const;

    FaceView portrait;
};
