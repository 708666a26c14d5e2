// The report screens.
#pragma once
#include "screens/Screen.h"

extern Screen report_panel, report_management_panel, report_list_panel, report_report_panel,
    report_goal_panel;
