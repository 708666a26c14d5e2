// The report screens.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/values/Color.h"
#include "firm/money/MoneyBook.h"
#include "screens/Screen.h"
#include "screens/report/RepoList.h"
#include "screens/report/ReportLook.h"
#include "screens/report/ReportPeriods.h"
#include "screens/report/ReportScope.h"
#include "screens/report/ReportTree.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"
#include "ui/TextBox.h"

class Firm;
class FoodMenu;
class Group;
class Opinion;
class ImageSet;
class Texture;

// The report frame: 631 x 407 centred on the screen, hosting the pages 0
// management, 1 lists, 2 the report book and 3 goals (F1 shows its sub-page
// 1). On the management page and the book a header names the scope: the
// whole company, one of the player's franchises or one of its restaurants,
// with Back and Next and a name box that opens the selection tree.
class Report : public Screen {
  public:
    static constexpr int width = 631, height = 407;
    static constexpr int page_count = 4;
    static constexpr int management_page = 0, list_page = 1, book_page = 2, goals_page = 3;

    using Screen::Screen;
    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;

    // The frame's top left corner, centred on the screen as it is now.
    static int origin_x();
    static int origin_y();
    // Before every show: the player's company, the texture, the tree, and
    // in a restaurant's modes that restaurant as the scope.
    void prepare();
    // Below scenario 4 the management and lists pages give way to goals.
    void show() override;
    void hide() override;
    // Every frame: the texture released 10 s after a hide, the page
    // buttons, and the scope and tree kept true to the player's company.
    void process() override;
    // Manage and lists only in free play and from scenario 4 on.
    void update_page_buttons();
    // The open tree, over the pages (the city view's last pass).
    void draw_dropdown(uint8_t layer);
    // The management page off its first tab hides the header.
    bool header_locked() const;

    // The line-graph plotter of the report pages (see ReportPlot.h); draws
    // through the 2D layer, inside a screen's lines pass.
    int plot_line_graph(int x1, int y1, int x2, int y2, const int* values, int first, int last, int max,
                        int min, Color colour);
    // Back and Next through the company, the player's franchises and its
    // restaurants (a computer company's franchise is never chosen).
    void step_back();
    void step_next();
    ReportScope get_scope() const { return {scope, firm_index, franchise_index}; }
    void set_scope(const ReportScope& s);

    // The tree: built together (franchises, then cities), torn down when
    // the player's restaurants or franchises change.
    void build_lists();
    void clear_lists();
    // After a change of the row total: the scroll range, the position held
    // to the new end.
    void update_list_range();
    const ReportTree& get_tree() const { return tree; }
    // `name` cut to `keep` characters and "..." when it is longer, at
    // character boundaries of the game's code page; true when cut.
    static bool cut_name(const char* name, int keep, char* out, size_t size);
    ReportTree& get_tree() { return tree; }

    int page = 0;
    int16_t scope = ReportScope::company;
    int16_t firm_index = 1;
    int16_t franchise_index = 0;
    uint8_t list_open = 0;
    int sub_page = 0;

    Group* player_group = nullptr;
    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Button all_button, close_button, back_button, next_button;
    Button page_buttons[page_count];
    VScrollBar list_bar;

  private:
    // Buttons and bar at the frame's origin of now.
    void place_widgets();
    // The current page's prepare (the book's) and show.
    void show_page();
    void open_page(int new_page);
    void close_page_lists();
    int detect_header();
    int detect_franchise_rows();
    int detect_city_rows();
    // A row chosen by a double click: the scope set, the list closed.
    void choose(int16_t new_scope, int16_t index);
    void set_rows_up();
    void draw_header(uint8_t layer);
    void draw_tree_images(uint8_t layer);
    void draw_tree_texts();
    void draw_group_toggles(ReportTreeGroup& g, uint8_t layer);
    void draw_flag(int16_t x, int16_t y, const Firm* f);
    void release_texture();
    bool blocked() const;

    ReportTree tree;
    report_look::PlacedOrigin placed;
};

class EndCond;

// The goals page: view 0 the score with its weighted parts and a graph of
// the score history over period 2 (this year), 3 (last year) or 4 (since the
// start); view 1 the goal and losing conditions, the time gauge and dates.
class RepoGoal : public Screen {
  public:
    static constexpr int16_t score_view = 0, conditions_view = 1;
    static constexpr int16_t list_rows = 2;
    static constexpr int history_length = 120;

    using Screen::Screen;
    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    // Before every show: the texture, the period rows.
    void prepare();
    void hide() override;
    // Every frame: the texture released 10 s after a hide, the months
    // played, the tabs, the list ranges while the conditions show.
    void process() override;
    // The open period list, over the pages (the city view's last pass).
    void draw_top(uint8_t layer);
    // The two condition lists' scroll ranges from their counts.
    void update_scroll_ranges();

    // Back: 3 or 4 one down, else 4; Next: 2 or 3 one up, else 2.
    static int16_t period_before(int16_t p) { return p == 3 || p == 4 ? int16_t(p - 1) : int16_t(4); }
    static int16_t period_after(int16_t p) { return p == 2 || p == 3 ? int16_t(p + 1) : int16_t(2); }
    // Whole months from the start month to the current one, at most 119.
    static int16_t count_months_played(int month, int year, int start_month, int start_year);
    // The history entries the graph of a period spans (first, last).
    struct Span {
        int first = 119, last = 119;
    };
    static Span graph_span(int period, int month, int year, int start_month, int start_year,
                           int months_played);
    // The share of the time to the deadline used up, 0 .. 1; the whole bar
    // when the deadline is not after the start.
    static float gauge_fraction(int32_t today, int32_t start, int32_t deadline);
    // A level target's text (1 easy .. 3 hard); null for another target.
    static const char* level_text(float target);
    // Texts of a condition's target and current columns by its type; the
    // current column of types 7 and 8 is two lines (`current2` the second).
    struct Columns {
        char target[64] = {};
        char current[64] = {};
        char current2[64] = {};
        bool two_line_current = false;
        bool two_line_description = true;
    };
    static Columns condition_columns(const EndCond& c, float daily_estimate, int days_in_month);
    // A type 8 condition's estimate of a day's profit: of its restaurant
    // (0 when it is gone) or of the player's company.
    float estimate_daily_profit(int list, int index) const;

    int16_t view = score_view;
    int16_t period = 2;
    uint8_t period_list_open = 0;
    int16_t months_played = 0;
    struct PeriodRow {
        int16_t row = 0;
        uint8_t shown = 0;
    };
    PeriodRow period_rows[5];
    Button period_buttons[5];
    Button back_button, next_button, score_tab, goal_tab;
    VScrollBar goal_bar, losing_bar;

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;

  private:
    void build_period_rows();
    void place_widgets();
    void release_texture();
    bool blocked() const;
    void draw_score_view();
    void draw_score_texts();
    void draw_score_graph();
    void build_goal_lines();
    void draw_conditions_view();
    void draw_conditions();
    void draw_condition_rows(const EndCond* list, int count, int position, int16_t base, int list_number);
    int detect_conditions_view();
    report_look::PlacedOrigin placed;
};

// The report book: six pages (0 rating, 1 sales, 2 statistics, 3 income
// statement, 4 graph, 5 comments) over the five periods of ReportPeriods.h.
// The graph page keeps a period of its own (2, 3 or 4); the other pages
// share one, saved while the graph page is shown.
class RepoRepo : public Screen {
  public:
    static constexpr int page_count = 6;
    static constexpr int rating_page = 0, sales_page = 1, statistics_page = 2, income_page = 3;
    static constexpr int graph_page = 4, comments_page = 5;
    static constexpr int history_length = 120;
    static constexpr int check_box_count = 12;

    using Screen::Screen;
    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    // Before every show: the texture, the period list closed and rebuilt,
    // the sales lists.
    void prepare();
    void hide() override;
    // Every frame, shown or hidden: the texture released 10 s after a hide,
    // the statistics bar reset for a new scope, the bars each page owns,
    // the months elapsed, the comment list while shown, the page buttons.
    void process() override;
    void build_period_buttons();
    // The eight sales lists for the frame's scope, rebuilt whole; the frame
    // calls this after a new choice of scope.
    void build_sales_lists();
    // The open period list, over the pages (the city view's last pass).
    void draw_top(uint8_t layer);

    // A page button's step, and the two period arrows'.
    void select_page(int new_page);
    void period_back();
    void period_next();
    // Whether the page has the period box, its arrows and its list.
    static bool has_periods(int p) { return p >= 1 && p <= 4; }

    // months_elapsed from the game clock's current and start month.
    void update_months_elapsed();
    report_periods::Calendar calendar() const;

    // A history of 120 monthly values (entry 119 the current month) for the
    // current period: the month's value for periods 0 and 1, else the sum
    // over the period's months, or with `average` that sum over the months
    // counted (only those not 0 with `by_nonzero`); 0 for no months.
    int32_t period_sum(const int16_t* history) const;
    float period_value_float(const float* history, bool average, bool by_nonzero) const;
    float period_value_byte(const int8_t* history, bool average, bool by_nonzero) const;

    // A row of small pictures at screen row y: `count` whole ones (cut
    // towards zero) and a half one after them with `half`; x 0 takes the
    // kind's own place. Kinds: 1 stars, 2 price, 3 complaints, 4 weight,
    // 5 negative weight, 6 satisfaction.
    void draw_icon_row(int16_t y, int kind, float count, bool half, int16_t x = 0) const;

    // The rating page: the average ratings of the selection's restaurants
    // (all 0 for none), the franchise row only where a franchise is shown.
    struct Ratings {
        float overall = 0, food = 0, service = 0, environment = 0, price_level = 0, complaints = 0;
        float decoration = 0, comfort = 0, view = 0;
    };
    static Ratings average_ratings(const std::vector<const Firm*>& firms);
    // 0..100 as 0, 0.5, ... 5 stars, cut towards zero.
    static float stars_from_percent(float v);
    void draw_rating_page();
    void draw_rating_texts();
    uint8_t franchise_row_shown = 0;

    // One row of the period list: the periods other than the current one,
    // in order, 16 pixels apart below the period box (only 2, 3 and 4 on
    // the graph page).
    struct PeriodItem {
        int16_t row = 0;
        uint8_t present = 0;
    };
    PeriodItem period_items[report_periods::period_count];
    Button period_buttons[report_periods::period_count];

    // The comment list: the selection's opinions merged by definition,
    // sub-opinion and text, heaviest first; the comments page shows 12 rows
    // from the comments bar's position on.
    struct CommentEntry {
        int16_t opinion_id = 0;
        int16_t count = 0;
        int16_t weight = 0;  // 0..100
    };
    static constexpr int comment_rows = 12;
    // From report_panel's scope; then over the given restaurants.
    void build_opinion_list();
    void build_opinion_list_of(const std::vector<const Firm*>& firms);
    // The restaurants report_panel's scope names (missing ones left out).
    static std::vector<const Firm*> selected_firms();
    std::vector<CommentEntry> opinion_list;
    int16_t opinion_count = 0;
    // The statistics page: 14 rows of the holder's monthly series for the
    // period (after a row of the restaurant count for the company and a
    // franchise); sums and divisions in 32 bits for whole series.
    struct StatisticsRow {
        int series;
        SeriesElem elem;
        int format;  // 0 plain, 1 thousands, 2 money, 3 per cent
        bool icons, average, scaled;
    };
    static const StatisticsRow* statistic_rows(int* count);
    // The company, the franchise or the restaurant of the scope; null when
    // it is gone.
    const MoneyBook* statistics_holder() const;
    double statistics_value(const MoneyBook& holder, int series, SeriesElem elem, bool average) const;
    static const char* statistics_text(const StatisticsRow& row, double value, char* out, size_t size);
    void draw_statistics_page();
    void draw_statistics_icons();
    void draw_statistics_texts();
    void draw_statistics_values();
    // Icons right-aligned with the last at x 574: kind 1 stars, 2 faces.
    void draw_stat_icons(float count, int16_t y, int kind, bool half) const;
    int detect_statistics();

    // The income statement of the scope for the period; this month of the
    // company or a restaurant from the month's estimates, a day's share.
    struct IncomeStatement {
        float sales = 0, cost_of_goods = 0, gross = 0, operating = 0, net = 0;
        float account[11] = {};
    };
    IncomeStatement income_statement() const;
    // Account 10's row: only for the company while a scenario runs.
    bool shows_scenario_income() const;
    void draw_income_frames();
    void draw_income_texts();
    void draw_income_values();

    // The comments page: entry i (from 1) shown while its opinion exists
    // with a definition; texts wider than this get the whole text as help.
    static constexpr int comment_text_width = 340;
    const Opinion* comment_opinion(int i) const;
    void draw_comments_page();
    void draw_comments_texts();
    int detect_comments();

    // The sales page: eight lists (1..5 the dish courses, 6 and 7 the drink
    // kinds, 8 the sets: row 1 a menu's second set, row 2 its first, later
    // rows nothing). A row names a menu entry of its restaurant: restaurant
    // n of the company (scope 0), member n of its franchise (scope 1) or
    // the frame's restaurant (scope 2). Values are read every frame.
    static constexpr int sales_list_count = 8, set_list = 8;
    struct SalesRow {
        Button button;
        int16_t menu_entry = 0;
        int16_t franchise = 0;
        int16_t restaurant = 0;
    };
    struct SalesList {
        int16_t first_row = 0;
        std::vector<std::unique_ptr<SalesRow>> rows;
    };
    struct SalesValues {
        int32_t quantity = 0;
        float price = 0, quality = 0, unit_profit = 0, total_profit = 0;
    };
    SalesList sales_lists[sales_list_count];
    // Row n (from 1) of list k (from 1), null outside.
    SalesRow* get_sales_row(int k, int n) const;
    // Over the selection's restaurants (scopes 0 and 1): the id is a recipe
    // for k <= 5, a beverage for 6 and 7, the set row (1 or 2) for 8.
    struct SelectionSales {
        int32_t quantity = 0;
        float price = 0, quality = 0;
    };
    // All three in one pass over the selection's menus.
    SelectionSales selection_sales(int16_t id, int k) const;
    int32_t sum_sold(int16_t id, int k) const;
    float average_price(int16_t id, int k) const;
    float average_quality(int16_t id, int k) const;
    // Larger sales first: < 0 when a goes before b.
    int compare_dish_sales(const SalesRow& a, const SalesRow& b) const;
    int compare_drink_sales(const SalesRow& a, const SalesRow& b) const;
    // The sales a row is sorted by in list k.
    int32_t sales_sort_key(int k, const SalesRow& row) const;
    // The menu a row reads, null when its company, franchise or restaurant
    // is gone.
    FoodMenu* sales_row_menu(const SalesRow& row) const;
    // The row's item id (see sum_sold), 0 when its entry is gone.
    int16_t sales_row_id(int k, int n, const SalesRow& row, const FoodMenu& menu) const;
    SalesValues sales_values(int k, int n, const SalesRow& row, FoodMenu& menu) const;
    // The shown rows of the table in order: f(k, n, row, values, header
    // row, s) for each item, closing(k, header row, s) after each list.
    // False when a row's restaurant is gone (the walk stops there).
    template <class Item, class Closing>
    bool walk_sales_table(Item item, Closing closing);
    void draw_sales_images();
    void draw_sales_table();
    int detect_sales_table();
    // Table row t's screen y, and whether it is in the window.
    int sales_row_y(int t) const;
    bool sales_row_visible(int t) const;
    void clear_sales_lists();

    // The graph page: twelve series of the scope over period 2, 3 or 4.
    struct GraphRange {
        int first = 0, last = 0;
    };
    GraphRange get_graph_range() const;
    bool is_only_series(int k) const;
    // Box k's history (entry 119 the current month) as whole numbers; false
    // when the scope's record is gone.
    bool graph_series(int k, int* values) const;
    void draw_graph_images();
    void draw_graph_texts();
    void draw_graph_page();
    int detect_graph_page();
    // Kept between the image and the text pass.
    int graph_max = 0, graph_min = 0, graph_zero_y = 0;

    VScrollBar statistics_bar, sales_bar, comments_bar;
    // Rows a page of each bar shows.
    static constexpr int16_t statistics_rows = 14, sales_rows = 12, comments_bar_rows = 12;
    Button page_buttons[page_count];
    Button previous_period_button, next_period_button;
    Button check_boxes[check_box_count];

    int16_t page = 0;
    int16_t period = 0;
    int16_t saved_period = 0;
    int16_t graph_period = 4;
    int16_t seen_scope = -1;
    uint8_t period_list_open = 0;
    int16_t months_elapsed = 0;
    // The calendar months_elapsed was taken from.
    int16_t current_month = 1, start_month = 1;
    int32_t current_year = 0, start_year = 0;
    // The frame's choice when the sales table was last counted, and that
    // count (-1: to count again).
    int16_t sales_scope = -1, sales_firm_index = -1, sales_franchise_index = -1;
    int16_t previous_sales_rows = -1;

    Group* player_group = nullptr;
    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;

  private:
    template <class T>
    float period_value(const T* history, bool average, bool by_nonzero) const;
    // f(i, row, opinion, entry) for each comment in view that is shown.
    template <class F>
    void for_each_visible_comment(F f) const;
    void place_widgets();
    void release_texture();
    bool blocked() const;
    report_look::PlacedOrigin placed;
};

// The management page and its pop-up window; off its first tab (0) it
// locks the frame's header. The policy tab sets the name, the opening,
// closing and last-order hours and the customer share of the frame's scope
// (the company, a franchise or a restaurant).
class RepoMana : public Screen {
  public:
    static constexpr int16_t policy_tab = 0, training_tab = 1, advertising_tab = 2, loans_tab = 3;
    static constexpr int name_length = 64;

    using Screen::Screen;
    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    // Before every show: the company, the texture, the policy values read
    // again.
    void prepare();
    void hide() override;
    // Every frame: the company, the texture released 10 s after a hide, the
    // tab buttons, the rename button's state.
    void process() override;

    // Whole hours of the policy tab.
    struct Hours {
        int32_t opening = 0, closing = 0, last_order = 0;
    };
    // The six hour buttons: 0 opening +, 1 opening -, 2 closing +,
    // 3 closing -, 4 last order +, 5 last order -; `earliest` and `latest`
    // the earliest opening and latest closing hours.
    static Hours step_hours(Hours h, int button, int32_t earliest, int32_t latest);
    // "%02d:00"; 24 and later less 24.
    static void hour_text(int32_t hour, char* out, size_t size);
    // The restaurants of the frame's scope (missing ones left out); the
    // first is the one the policy tab shows.
    static std::vector<Firm*> scope_firms();
    // The hours (times of day, minutes) and the name into the scope.
    void apply_policy();
    void set_customer_share(uint8_t share);
    // Whether the rename button is offered: one restaurant of no franchise.
    bool can_rename() const;

    // The loans tab's amounts, stepped by 5000: borrowing held to the
    // credit limit (its value when the limit is not above the new amount),
    // repaying to the loan; neither below 0 when stepped down.
    static float step_borrow(float amount, bool up, float credit_limit);
    static float step_repay(float amount, bool up, float loan);
    // The loan graph's entries this year (first, last; entry 119 now).
    struct YearRange {
        int first = 119, last = 119;
    };
    static YearRange get_year_range(int month, int year, int start_month, int start_year);
    // The company's yearly rate in per cent: the scenario's above 0 while a
    // scenario runs, else the economy's.
    static float shown_rate(const Group& g);

    // The spending tabs (training, advertising): the company's franchises,
    // then its restaurants of no franchise, a header row before each part;
    // a row's slider position 0..111 stands for that share of the maximum.
    static constexpr int32_t slider_steps = 111;
    static constexpr int16_t training_base = 112, advertising_base = 144;
    static constexpr int16_t training_rows = 14, advertising_rows = 12;
    static constexpr int franchise_part = 0, restaurant_part = 1;
    static float spending_from_position(int32_t position, float maximum);
    static int32_t position_from_spending(float spending, float maximum);
    // A franchise's sliders set every member's spending; a row's sliders
    // and the spending last written from them.
    struct SpendingSlot {
        HScrollBar sliders[2];  // training, advertising
        float spending[2] = {};
        uint8_t created = 0;
    };
    struct SpendingPart {
        // Franchise record numbers or restaurant indexes, in list order.
        std::vector<int16_t> numbers;
        // By number; sized by the company's franchises or restaurants.
        std::vector<std::unique_ptr<SpendingSlot>> slots;
        int16_t header = -1;
        uint8_t built = 0;
        // The bar position (of the tab) the sliders stand for; -1 to place.
        int32_t placed_position = -1;
        SpendingSlot* get_slot(int number) const {
            return number >= 1 && size_t(number) < slots.size() ? slots[size_t(number)].get() : nullptr;
        }
    };
    // Both parts built for the current tab, sliders kept by number.
    void build_franchise_rows();
    void build_restaurant_rows();
    void rebuild_spending_rows();
    // The company's restaurants now, and whether the listed franchises or
    // restaurants of no franchise differ from the built rows.
    int32_t spending_restaurant_count() const;
    bool spending_entries_changed() const;
    // The spending of every row from its slider into the model (a slider at
    // 0 first moved to a spending that is not 0, unless the button was just
    // released); the company's total, a franchise once per member.
    float update_spending();
    // The mean training level of the staff (no chefs) of franchise record
    // `number` (kind 1) or restaurant index `number` (kind 2); 0 for none.
    int32_t get_training_level(int kind, int number) const;
    // A row's effect gauge, 0..100, on the current tab.
    int32_t get_effect(int part, int number) const;
    // Row r's screen y on the current tab.
    int16_t spending_row_y(int row) const;
    bool spending_row_visible(int row) const;
    int spending_tab_index() const { return tab == advertising_tab ? 1 : 0; }
    SpendingPart spending_parts[2];
    VScrollBar spending_bars[2];  // training, advertising
    int16_t spending_total_rows = 0;
    // The company's restaurants when the rows were built (-1 before).
    int32_t built_restaurant_count = -1;
    Button media_boxes[4];
    float spending_total = 0;

    PopUpWin popup;
    int16_t tab = 0;
    Hours hours;
    Group* player_group = nullptr;
    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Button tab_buttons[4];
    Button rename_button;
    Button hour_buttons[6];
    Button share_radios[2];
    TextBox name_box;
    // Borrow +, -, OK, repay +, -, OK.
    Button loan_buttons[6];
    float borrow_amount = 0, repay_amount = 0;
    // The selection the shown values belong to; scope -1 reads them again.
    int16_t seen_scope = -1, seen_firm_index = 0, seen_franchise_index = 0;

  private:
    void place_widgets();
    void release_texture();
    bool blocked() const;
    bool selection_changed() const;
    void refresh_policy();
    void draw_rename_and_hours(uint8_t layer);
    void draw_opening_hours();
    int detect_policy();
    void draw_training_tab();
    void draw_advertising();
    void draw_spending_rows(int part);
    void draw_spending_texts();
    void draw_spending_part_texts(int part);
    void place_sliders(int part);
    void build_spending_part(int part);
    int detect_spending();
    int detect_sliders(int part);
    // The company's franchises and its restaurants of no franchise now.
    std::vector<int16_t> list_spending_entries(int part) const;
    void draw_loans_tab();
    void draw_loans_texts();
    void draw_loan_graph();
    int detect_loans();
    report_look::PlacedOrigin placed;
};

extern Report report_panel;
extern RepoGoal report_goal_panel;
extern RepoRepo report_report_panel;
extern RepoMana report_management_panel;
extern RepoList report_list_panel;
