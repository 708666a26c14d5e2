// The report screens.
#pragma once
#include <cstdint>
#include <vector>

#include "core/values/Color.h"
#include "screens/Screen.h"
#include "screens/report/ReportPeriods.h"
#include "screens/report/ReportScope.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"

class Firm;

// The report frame: pages 0 management, 1 lists, 2 the report book, 3 goals
// (F1 shows its sub-page 1), over the scope the header names. Its drop-down,
// and the top layers of the pages below, come with the screens.
class Report : public Screen {
  public:
    static constexpr int width = 631, height = 407;

    using Screen::Screen;
    // The frame's top left corner, centred on the screen as it is now.
    static int origin_x();
    static int origin_y();
    void prepare() {}
    void draw_dropdown(uint8_t) {}
    // The line-graph plotter of the report pages (see ReportPlot.h); draws
    // through the 2D layer, inside a screen's lines pass.
    int plot_line_graph(int x1, int y1, int x2, int y2, const int* values, int first, int last, int max,
                        int min, Color colour);
    // Back and Next through the company, the player's franchises and its
    // restaurants (a computer company's franchise is never chosen).
    void step_back();
    void step_next();
    ReportScope get_scope() const { return {scope, firm_index, franchise_index}; }
    // Every frame: a franchise gone (or not the player's) turns the scope
    // to the restaurant, and the restaurant index is held to the company's
    // count.
    void process() override;
    void set_scope(const ReportScope& s);

    int page = 0;
    int16_t scope = ReportScope::company;
    int16_t firm_index = 1;
    int16_t franchise_index = 0;
    uint8_t list_open = 0;
    int sub_page = 0;
};

class RepoGoal : public Screen {
  public:
    using Screen::Screen;
    void update_scroll_ranges() {}
    void draw_top(uint8_t) {}
};

// The report book: six pages (0 rating, 1 sales, 2 statistics, 3 income
// statement, 4 graph, 5 comments) over the five periods of ReportPeriods.h.
// The graph page keeps a period of its own (2, 3 or 4); the other pages
// share one, saved while the graph page is shown.
class RepoRepo : public Screen {
  public:
    static constexpr int page_count = 6;
    static constexpr int graph_page = 4, comments_page = 5;
    static constexpr int history_length = 120;

    using Screen::Screen;
    int init() override;
    int deinit() override;
    // Before every show: the period list closed and rebuilt.
    void prepare() {
        period_list_open = 0;
        build_period_buttons();
    }
    // Every frame, shown or hidden: the months elapsed, the bars each page
    // owns, and the comment list while shown.
    void process() override;
    void build_period_buttons();
    void draw_top(uint8_t) {}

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

    // One row of the period list: the periods other than the current one,
    // in order, 16 pixels apart below the period box (only 2, 3 and 4 on
    // the graph page).
    struct PeriodItem {
        int16_t row = 0;
        uint8_t present = 0;
    };
    PeriodItem period_items[report_periods::period_count];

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

    VScrollBar statistics_bar, sales_bar, comments_bar;

    int16_t page = 0;
    int16_t period = 0;
    int16_t saved_period = 0;
    int16_t graph_period = 4;
    uint8_t period_list_open = 0;
    int16_t months_elapsed = 0;
    // The calendar months_elapsed was taken from.
    int16_t current_month = 1, start_month = 1;
    int32_t current_year = 0, start_year = 0;

  private:
    template <class T>
    float period_value(const T* history, bool average, bool by_nonzero) const;
};

class RepoList : public Screen {
  public:
    using Screen::Screen;
    void draw_top(uint8_t) {}
};

// The management page and its pop-up window.
class RepoMana : public Screen {
  public:
    using Screen::Screen;
    PopUpWin popup;
};

extern Report report_panel;
extern RepoGoal report_goal_panel;
extern RepoRepo report_report_panel;
extern RepoMana report_management_panel;
extern RepoList report_list_panel;
