// The exterior upgrade screen: the upgrades that fit the shown restaurant's
// building and cuisine as rows to tick, a detail box for the last clicked
// row, a turning 3D view of the entrance with every owned and ticked
// upgrade in place (ticked ones pulse in the company's colour), a view of
// the selected upgrade alone, the summed price and the view rating now and
// as it would be. Confirm buys what is ticked, for the restaurant or its
// whole franchise. A second page lists the company's restaurants.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"

class Firm;
class ImageSet;
class Texture;
struct FirmUpgradeRecord;

class UgExtIn : public Screen {
  public:
    static constexpr int16_t panel_x1 = 8, panel_y1 = 32, panel_x2 = 638, panel_y2 = 438;
    static constexpr int16_t row_x1 = 24, row_x2 = 603, row_width = 580, row_height = 20;
    static constexpr int16_t upgrade_row_top = 280, firm_row_top = 116;
    static constexpr int upgrade_rows_shown = 5, firm_rows_shown = 11;
    // Building preview viewport and upgrade preview viewport.
    static constexpr int16_t building_x1 = 263, building_y1 = 82, building_x2 = 432, building_y2 = 251;
    static constexpr int16_t upgrade_x1 = 450, upgrade_y1 = 85, upgrade_x2 = 613, upgrade_y2 = 248;
    static constexpr float camera_heading = 1.309f, camera_pitch = 0.5236f;
    static constexpr float building_distance = 3000.0f, upgrade_distance = 1300.0f, far_distance = 32776.0f;
    // Camera fits: start, floor, step, share of the target pixels.
    static constexpr float building_fit_start = 3500.0f, building_fit_ratio = 0.95f,
                           building_fit_pixels = 170;
    static constexpr float upgrade_fit_start = 1750.0f, upgrade_fit_ratio = 0.8f, upgrade_fit_pixels = 164,
                           upgrade_fit_nearest = 5.0f;
    static constexpr float storey_height = 160.0f;
    static constexpr uint32_t pulse_base = 0xFFF0F0F0u;  // the engine's default material colour
    static constexpr int owner_upgrade = 35, owner_door = 5;
    static constexpr int music_event_upgrade = 29;
    // Results of buy_upgrades beside the count bought.
    static constexpr int bought_none_gone = -1, bought_short_of_cash = -2;

    enum RowState : int8_t { row_offered = 0, row_ticked = 1, row_owned = 2 };

    struct UpgradeRow {
        Button button;
        int8_t state = row_offered;
        int16_t upgrade = 0;  // FUPGRADE record number
    };
    struct FirmRow {
        Button button;
        int16_t occupier = 0;
    };

    using Screen::Screen;
    ~UgExtIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;
    void render_view() override;
    // The overlay pass: the message box and the callout lines; 1 while a
    // selected row's lines are drawn.
    int draw_top(uint8_t layer);

    void set_occupier(int16_t id) { occupier = id; }
    int16_t get_occupier() const { return occupier; }

    // The rows of the shown restaurant: rebuilt when the restaurant or its
    // stars changed since the last build (every tick dropped).
    void build_rows();
    // The company's restaurants, rebuilt when they changed.
    void build_firm_rows();
    void update_total_cost();
    // The ticked upgrades bought: the count, or bought_none_gone,
    // bought_short_of_cash (the message box opened).
    int buy_upgrades();

    void init_building_scene();
    void init_upgrade_scene();
    // The door and every owned and ticked upgrade, centred and fitted;
    // also the predicted view rating.
    void build_building_preview();
    void show_upgrade_preview();
    void clear_building_preview();
    // Keeps the previews' upgrade models loaded while they are shown.
    void touch_preview_models();
    void clear_upgrade_preview();
    // One frame of the ticked upgrades' pulse (repainted only on a change).
    void pulse_ticked_upgrades();
    // The pulse colour (company colour towards white) at a time, alpha 255.
    static uint32_t pulse_colour(int32_t company_colour, uint32_t time_ms);
    // The view rating with these price shares, as the restaurant's own rule
    // computes it.
    static int8_t predict_rating(const Firm& firm, float share_sum);

    // A row click: selection, tick flip, previews and total.
    void click_row(int index);
    // A restaurant of the list picked: its upgrade page.
    bool pick_firm_row(int index);

    // 0 the upgrade page, 1 the restaurant list.
    uint8_t list_mode = 0;
    // No row is disabled for its stars.
    uint8_t all_available = 0;
    // The restaurant the rows were built for; 0 forces the next build.
    int16_t built_for = 0;

    int get_row_count() const { return int(rows.size()); }
    const UpgradeRow& get_row(int i) const { return rows[size_t(i)]; }
    UpgradeRow& get_row(int i) { return rows[size_t(i)]; }
    int get_firm_row_count() const { return int(firm_rows.size()); }
    const FirmRow& get_firm_row(int i) const { return firm_rows[size_t(i)]; }
    FirmRow& get_firm_row(int i) { return firm_rows[size_t(i)]; }
    int16_t get_selected_row() const { return selected_row; }
    int32_t get_total_cost() const { return total_cost; }
    int get_current_rating() const { return current_rating; }
    int get_new_rating() const { return new_rating; }
    float get_built_stars() const { return built_stars; }
    bool holds_texture() const { return texture != nullptr; }
    Button& get_franchise_button() { return franchise_button; }
    Button& get_confirm_button() { return confirm_button; }
    Button& get_close_button() { return close_button; }
    Button& get_list_button() { return list_button; }
    Button& get_cancel_button() { return cancel_button; }
    VScrollBar& get_row_scroll_bar() { return row_scroll_bar; }
    VScrollBar& get_firm_scroll_bar() { return firm_scroll_bar; }
    PopUpWin& get_message_box() { return message_box; }
    ModelPreview& get_building_preview() { return building; }
    ModelPreview& get_upgrade_preview() { return upgrade; }
    int get_upgrade_actor_count() const { return int(upgrade_actor_ids.size()); }
    Actor* get_upgrade_actor(int i) const;
    Actor* get_door_actor() const { return door_actor; }
    Actor* get_selected_actor() const { return upgrade_actor; }
    // Where the callout lines end: the selected upgrade in the building
    // preview, on the screen; false when nothing is to be drawn.
    bool find_callout_point(int* x, int* y);
    // The star row's pictures (full stars, a half) for a rating in stars.
    static int full_stars(float stars) { return int(stars); }
    static bool half_star(float stars) { return stars - float(int(stars)) >= 0.5f; }

  private:
    Firm* shown_firm() const;
    Firm* built_firm() const;
    bool in_scenario_with_all_upgrades() const;
    // How the building's owned upgrades stand to the record, scanning from
    // the last: 1 owned (or same code), 2 replaced, 3 its prerequisite, 0 none.
    static int scan_owned(const Firm& firm, const FirmUpgradeRecord& rec, bool by_code);
    // Another ticked row holds an upgrade that replaces this one.
    bool ticked_successor(int16_t upgrade) const;
    bool held_by_row(int16_t upgrade) const;
    void add_row(int16_t upgrade, int8_t state);
    void drop_rows();
    void buy_for_franchise(Firm& shown, int& count, bool& short_of_cash);
    void refuse_purchase();
    // A fitted camera: distance stepped in while the model is small.
    void drag_building(bool* taken);
    void set_help_areas();
    static int draw_scroll_bar(ScrollBar* bar, uint8_t layer);
    static int draw_row_button(Button* button, uint8_t layer);
    void draw_upgrade_page(uint8_t layer, Firm& firm);
    void draw_detail_box(uint8_t layer);
    void draw_upgrade_rows(uint8_t layer);
    void draw_star_row(uint8_t layer, bool franchised);
    void draw_firm_list(uint8_t layer);
    void release_texture();

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Button close_button, confirm_button, cancel_button, list_button, franchise_button;
    VScrollBar row_scroll_bar, firm_scroll_bar;
    PopUpWin message_box;
    std::deque<UpgradeRow> rows;
    std::deque<FirmRow> firm_rows;
    ModelPreview building, upgrade;
    std::vector<int32_t> upgrade_actor_ids;
    int32_t door_actor_number = 0;
    Actor* door_actor = nullptr;
    int32_t upgrade_actor_number = 0;
    Actor* upgrade_actor = nullptr;
    uint32_t last_pulse = 0;
    int16_t selected_row = 0;
    int16_t occupier = 0;
    float built_stars = 0;
    int current_rating = 0;
    int new_rating = 0;
    int32_t total_cost = 0;
    uint8_t preview_ready = 0;
};

extern UgExtIn upgrade_exterior_panel;
