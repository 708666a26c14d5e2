// The report screens.
#pragma once
#include "screens/Screen.h"

// The report frame: page 2 statistics (sub-pages 0 to 5), 3 goals (sub-page
// 1); the periods its tables and graphs show, each with a saved value.
class Report : public Screen {
  public:
    using Screen::Screen;
    void prepare() {}
    int page = 0;
    int sub_page = 0;
    int table_period = 0, saved_table_period = 0;
    int graph_period = 0, saved_graph_period = 0;
    uint8_t period_selected = 0;
};

class RepoGoal : public Screen {
  public:
    using Screen::Screen;
    void update_scroll_ranges() {}
};

class RepoRepo : public Screen {
  public:
    using Screen::Screen;
    void build_period_buttons() {}
    void build_company_list() {}
};

extern Report report_panel;
extern RepoGoal report_goal_panel;
extern RepoRepo report_report_panel;
extern Screen report_management_panel, report_list_panel;
