// The staff and customer screens.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "screens/staff/ChefAss.h"
#include "screens/staff/ChefIn.h"
#include "screens/staff/Cust4Dlg.h"
#include "screens/staff/Cust4Sel.h"
#include "screens/staff/CustomIn.h"
#include "script/DialogSystem.h"
#include "ui/Button.h"

extern ChefIn chef_panel;
extern CustomIn customer_panel;
extern Cust4Dlg customer_dialog_panel;
extern Cust4Sel customer_dialog_select_chef_panel;
extern ChefAss chef_assignment_panel;
