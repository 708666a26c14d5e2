// The program's screen objects, each defined once here so that they are
// constructed in this order before the entry function runs and destroyed in
// the reverse order after it returns. No constructor or destructor of them
// reaches an object of another file. The city view's objects among them
// (`cinematics_panel`, `city_edit_menu`, `place_edit_menu`) are the view's.
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"

MainMenu main_menu("main_menu");
FdMenuIn food_menu_interface("food_menu_interface");
RecipeIn recipe_menu_interface("recipe_menu_interface");
BeverIn beverage_panel("beverage_panel");
GameOpti game_option_menu("game_option_menu");
ChefAss chef_assignment_panel("chef_assignment_panel");
SuppList supplier_panel("supplier_panel");
SandBoxP sand_box_panel("sand_box_panel");
OfferFd offer_favor_food_panel("offer_favor_food_panel");
Cust4Dlg customer_dialog_panel("customer_dialog_panel");
Cust4Sel customer_dialog_select_chef_panel("customer_dialog_select_chef_panel");
TopBar top_menu_bar("top_menu_bar");
BotBar bot_menu_bar("bot_menu_bar");
ChefIn chef_panel("chef_panel");
CustomIn customer_panel("customer_panel");
RestPane restaurant_panel("restaurant_panel");
AdventurePanel adventure_panel("adventure_panel");
MiniMap mini_map("mini_map");
EndMonth end_of_month_report("end_of_month_report");
OpMenu option_menu("option_menu");
CloseIn close_firm_panel("close_firm_panel");
TipsIn tips_panel("tips_panel");
InterIn interior_panel("interior_panel");
WinLosIn win_lose_screen("win_lose_screen");
Credits credits_screen("credits_screen");
Demo_S demo_screen("demo_screen");
BIngreIn buy_ingredients_panel("buy_ingredients_panel");
BuilBdIn building_resturant_building_detail_panel("building_resturant_building_detail_panel");
BuilFcIn building_resturant_franchise_panel("building_resturant_franchise_panel");
BuilIpIn building_resturant_independent_panel("building_resturant_independent_panel");
BuilRrIn building_resturant_rename_panel("building_resturant_rename_panel");
UgExtIn upgrade_exterior_panel("upgrade_exterior_panel");
MessagIn message_panel("message_panel");
TutorIn tutorial_panel("tutorial_panel");
IDetaiIn item_detail_panel("item_detail_panel");
Report report_panel("report_panel");
RepoMana report_management_panel("report_management_panel");
RepoList report_list_panel("report_list_panel");
RepoRepo report_report_panel("report_report_panel");
RepoGoal report_goal_panel("report_goal_panel");
CCRegIn cook_cont_reg_panel("cook_cont_reg_panel");
CCcksIn cook_cont_cs_panel("cook_cont_cs_panel");
CCScore cook_cont_score_broad("cook_cont_score_broad");
CCWinLos cook_cont_win_lose_panel("cook_cont_win_lose_panel");
CCMGame1 cc_mini_game1_panel("cc_mini_game1_panel");
CCMGame2 cc_mini_game2_panel("cc_mini_game2_panel");
CCMGame3 cc_mini_game3_panel("cc_mini_game3_panel");
CCMGame4 cc_mini_game4_panel("cc_mini_game4_panel");
CCMGame5 cc_mini_game5_panel("cc_mini_game5_panel");
