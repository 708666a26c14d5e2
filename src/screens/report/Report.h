// The report screens.
#pragma once
#include "screens/Screen.h"
#include "ui/PopUpWin.h"

// The report frame: page 2 statistics (sub-pages 0 to 5), 3 goals (sub-page
// 1); the periods its tables and graphs show, each with a saved value. Its
// drop-down, and the top layers of the pages below, come with the screens.
class Report : public Screen {
  public:
    using Screen::Screen;
    void prepare() {}
    void draw_dropdown(uint8_t) {}
    int page = 0;
    int sub_page = 0;
    int table_period = 0, saved_table_period = 0;
    int graph_period = 0, saved_graph_period = 0;
    uint8_t period_selected = 0;
    // What the statistics show: 0 the company, 2 one restaurant, the
    // restaurant's 1-based place among the company's.
    int selection = 0;
    int firm_index = 0;
};

class RepoGoal : public Screen {
  public:
    using Screen::Screen;
    void update_scroll_ranges() {}
    void draw_top(uint8_t) {}
};

class RepoRepo : public Screen {
  public:
    using Screen::Screen;
    void prepare() {}
    // 0 rating, 3 income statement; the period its tables show.
    int page = 0;
    int period = 0;
    void build_period_buttons() {}
    void build_company_list() {}
    void draw_top(uint8_t) {}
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
