#include "screens/staff/Staff.h"

Screen chef_assignment_panel("chef_assignment_panel");
ChefIn chef_panel("chef_panel");
CustomIn customer_panel("customer_panel");
Cust4Dlg customer_dialog_panel("customer_dialog_panel");
Screen customer_dialog_select_chef_panel("customer_dialog_select_chef_panel");
