#include "screens/report/Report.h"

Report report_panel("report_panel");
Screen report_management_panel("report_management_panel");
Screen report_list_panel("report_list_panel");
RepoRepo report_report_panel("report_report_panel");
RepoGoal report_goal_panel("report_goal_panel");
