// The staff screen: the staff of the restaurant the city view shows, as a
// list by divisions (person kind 3), one chef (0) or one other member of
// staff (2) in detail with its pages (0 status, 1 hire, 2 fire, 3 transfer,
// 4 salary, 5 inventory, 6 dishes), the hire list of candidates by staff
// type and a chef's course lists of recipes.
#pragma once
#include <cstdint>

#include "screens/RowGroups.h"
#include "screens/Screen.h"
#include "screens/staff/FaceView.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"

class Firm;
class Group;
class Recipe;
struct InventoryItem;
class ImageSet;
class Texture;
class Unit;

class ChefIn : public Screen {
  public:
    static constexpr int division_count = 12, division_capacity = 200;
    static constexpr int hire_type_first = 2, hire_type_last = 11, hire_type_count = 10, hire_capacity = 199;
    static constexpr int course_count = 5, course_capacity = 50;
    static constexpr int hire_rows_visible = 12;
    enum Kind : int16_t { kind_chef = 0, kind_staff = 2, kind_list = 3 };
    enum Page : int16_t {
        page_status = 0,
        page_hire = 1,
        page_fire = 2,
        page_transfer = 3,
        page_salary = 4,
        page_inventory = 5,
        page_dishes = 6
    };

    struct StaffRow {
        Button button;
        int16_t unit = 0;
        int16_t position = 0;  // in the restaurant's staff list, from 1
    };
    struct HireRow {
        Button button;
        int16_t record = 0;
    };
    struct CourseRow {
        Button button;
        int16_t recipe = 0;
        int16_t skill = 0;
    };
    struct Toggles {
        Button expand, collapse;
    };

    using Screen::Screen;

    int init() override;
    int deinit() override;
    // Offered each input event while shown; 1 when the screen took it.
    int on_detect(uint8_t) override { return detect_input(); }
    // Layer bits: 1 images, 2 lines, 4 texts.
    int on_draw(uint8_t layer) override {
        draw_layers(layer);
        return 1;
    }

    void load_images();
    void show() override;
    void hide() override;
    void process() override;
    void draw_layers(uint8_t layer);
    uint8_t detect_input();
    uint8_t get_flag() const { return shown; }

    // The view's opening on a clicked member, after show: the member's view
    // with the member shown.
    void open_on_member(int16_t unit, int position);

    // Lists.
    void build_staff_list();
    void build_hire_list();
    void build_course_lists();
    bool detect_staff_list();
    bool detect_hire_list();
    bool detect_course_lists();
    float get_display_skill(int number);
    void select_first_staff();
    void select_first_candidates();
    void reset_selection();
    static bool is_candidate_employed(int record, int kind);

    // Actions (ChefInActions.cpp). Each takes its event; one that cannot
    // act (no restaurant, member or candidate) changes nothing.
    static constexpr int tree_city_capacity = 50, tree_city_rows = 20;
    static constexpr int32_t salary_cap = 10000;
    static constexpr float follow_distance = 200.0f, follow_pitch = 0.376f;
    struct TreeRow {
        Button button;
        int16_t firm_pos = 0;  // in the player company's list, from 1
    };
    struct TreeCity {
        Button header;
        TreeRow rows[tree_city_rows];
    };
    void press_hire_button();
    void press_page_button(Button& b);
    void press_fire_button();
    void press_raise_button();
    void press_transfer_button();
    void press_switch_button();
    void press_chef_tab();
    void press_staff_tab();
    // -1 previous, 1 next: the candidates on the hire page, else the
    // restaurant's members of the view's kind.
    void step_person(int direction);
    void step_restaurant(int direction);
    void step_salary(bool up);
    // The draw's reset of a step whose button is not held.
    void release_salary_steps();
    void hire_yes_pressed();
    void fire_yes_pressed();
    void raise_yes_pressed();
    void transfer_yes_pressed();
    void set_duty(int value);
    // The duty of a captain's or waiter's storey, or a kitchen porter's work
    // mode; 0 for anyone else.
    static int get_duty(Unit* u);
    void toggle_camera_follow();
    void build_transfer_tree();
    void draw_transfer_tree();
    void draw_transfer_tree_text();
    bool detect_transfer_tree();
    void clear_tree_selection(int city, int row);
    // A notice over the screen (the actions' messages).
    void show_notice(PopUpWin& box, const char* text);
    // The notices, over the lists (the view's later pass).
    void draw_popups(uint8_t layer);
    // The figure of the person shown (ChefInFigure.cpp).
    void setup_view_light();
    void clear_chef_model();
    void build_chef_model();
    void render_3d_view();
    void render_view() override { render_3d_view(); }
    // Staff records on offer to the player's company, of kind 0 (chefs) or
    // 2 (other staff), all or only those not employed.
    int count_candidates(int kind, bool free_only) const;
    // The restaurant's members of a kind (0 chefs, 2 other staff).
    int count_members(int kind) const;
    // Rows of all divisions.
    int staff_row_count() const;
    // The recipe name of a course row as drawn (cut with "..." at 105
    // pixels), and whether it was cut.
    static const char* cut_recipe_name(const char* name, char* out, int size, bool* cut);
    // The course (1 to 5) of a recipe record; 0 outside the table.
    static int recipe_course(int recipe);
    static int scroll_bar_painter(ScrollBar* bar, uint8_t layer);

    // The chef pages: carried goods (5), current dish and queue (6).
    static constexpr int max_carried = 100;
    void build_inventory_list();
    Button* get_trash_button(int n);
    bool detect_inventory();
    bool detect_chef_status();
    void update_queue_range();
    // Food orders of the shown restaurant with a dish no cook has started.
    int count_waiting_dishes() const;
    // The recipe of the dish the shown chef cooks now; null when idle.
    const Recipe* cooking_recipe() const;
    bool chef_valid() const;
    // The star images at the five places of a row of n stars and a half.
    static void star_row(int n, bool half, const char* out[5]);
    // The clocks of a recipe's total time at per_clock minutes a clock.
    static int clock_count(int total_time, int per_clock);
    // The quality bar's share of its 40 pixels; full above 100.
    static float quality_bar_share(int quality);
    static const char* carried_name(const InventoryItem& item);
    int get_nummin();
    Button trash_buttons[max_carried];
    int16_t trash_count = 0;

    Firm* shown_firm() const;
    Unit* chef_unit() const;
    Unit* staff_unit() const;
    // The other-staff view's grade, 0 to 100: the candidate record's on the
    // hire page (0 without one), else the shown member's.
    float grade_shown() const;

    int16_t person_kind = kind_list;
    int16_t page = page_status;
    int16_t saved_page = 0;
    uint8_t shown = 0;
    uint8_t chef_picked = 0, staff_picked = 0;
    int16_t selected_chef = 0, selected_staff = 0;
    int16_t selected_chef_candidate = 1, selected_staff_candidate = 1;
    int16_t selected_chef_pos = 1, selected_staff_pos = 1;
    uint8_t find_chef_candidate = 1, find_staff_candidate = 1;
    uint8_t no_chef_candidate = 0, no_staff_candidate = 0;
    uint8_t recipe_filter = 1;
    uint8_t caption_toggle = 0;
    uint8_t camera_follows = 0;
    uint8_t restaurant_tree_valid = 0;
    int16_t current_firm_pos = 0;
    int16_t dest_city = 0, dest_firm_pos = 0;
    int32_t salary_edit = 0;
    Group* player_company = nullptr;
    Firm* last_firm = nullptr;
    Firm* current_firm = nullptr;
    Firm* last_checked_firm = nullptr;
    int16_t last_scenario = 0;

    int16_t screen_x2 = 639, screen_y2 = 479, list_bottom = 416, scroll_bottom = 419;
    int16_t staff_rows_visible = 19, course_rows_visible = 5, tree_rows_visible = 9;
    int16_t inventory_rows_visible = 5, order_rows_visible = 0;

    RowGroups<division_count> divisions;
    StaffRow staff_rows[division_count][division_capacity];
    RowGroups<hire_type_count> hire_groups;
    HireRow hire_list[hire_type_count][hire_capacity];
    Toggles hire_toggles[hire_type_count];
    int16_t hire_rows = 0;
    RowGroups<course_count> courses;
    CourseRow course_list[course_count][course_capacity];
    Toggles course_toggles[course_count];
    int16_t course_rows = 0;

    RowGroups<tree_city_capacity> tree_groups;
    TreeCity transfer_tree[tree_city_capacity];
    int16_t tree_rows = 0;
    int16_t tree_firm_count = 0;
    char candidate_picture[12] = "CHEFP1";
    FaceView chef_view;

    VScrollBar course_scroll, tree_scroll, staff_scroll, inventory_scroll, hire_scroll, order_scroll;

    Button prev_chef, next_chef, prev_rest, next_rest, switch_button, chef_tab, staff_tab;
    Button hire_button, hire_yes, hire_no, fire_button, fire_yes, fire_no, raise_button, raise_yes, raise_no;
    Button salary_up, salary_down, transfer_button, transfer_yes, transfer_no;
    Button skill_page, invent_page, status_page, close_button, filter_all, filter_menu;
    Button radios[3];
    // The actions' notices and the dismissal notice: OK only, modal while open.
    PopUpWin popup_notice, popup_fired;

    Texture* textures[5] = {};
    const ImageSet* chef_set = nullptr;
    const ImageSet* hire_set = nullptr;

  private:
    void set_layout();
    void create_controls();
    void select_chef_view();
    void select_staff_view();
    void enter_page(int16_t p);
    void set_page_buttons();
    void release_textures();
    void draw_frame_and_controls();
    void draw_details_text();
    void draw_staff_list();
    void draw_staff_list_text();
    void draw_hire_list();
    void draw_hire_list_text();
    void draw_course_lists();
    void draw_course_lists_text();
    void draw_gauge(int16_t x, int16_t top, float value);
    void draw_inventory();
    void draw_inventory_text();
    void draw_chef_status();
    void draw_chef_status_text();
    void free_trash_buttons();
    void draw_grade_bar();
    bool detect_popups();
    bool duty_radios_shown() const;
    bool course_lists_valid() const;
    void put_hire_buttons_up();
    int16_t member_position(int kind, int16_t unit) const;
    float dispskil = -1;
    int nummin = -1;
};

extern ChefIn chef_panel;
