// The staff and customer screens.
#pragma once
#include "screens/Screen.h"

extern Screen chef_assignment_panel, chef_panel, customer_panel, customer_dialog_panel,
    customer_dialog_select_chef_panel;
