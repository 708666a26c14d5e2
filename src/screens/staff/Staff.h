// The staff and customer screens.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "screens/staff/Cust4Dlg.h"
#include "script/DialogSystem.h"
#include "ui/Button.h"

// The chef and customer screens; the flag tells each is shown.
class ChefIn : public Screen {
  public:
    using Screen::Screen;
    void load_images() { images_loaded = 1; }
    uint8_t get_flag() const { return flag; }
    void set_flag(uint8_t f) { flag = f; }
    void show() override {
        Screen::show();
        flag = 1;
    }
    void hide() override {
        Screen::hide();
        flag = 0;
    }
    // The person shown (a unit number) and its entry in the restaurant's
    // list (from 1); the chef screen's tab (0 chefs, 2 other staff).
    void select(int16_t unit, int entry) {
        selected_unit = unit;
        selected_entry = entry;
    }
    uint8_t flag = 0;
    int16_t selected_unit = 0;
    int selected_entry = 0;
    int tab = 0;
    // 0 status, 1 hire (its list takes the mouse wheel), 2 fire, ...
    int page = 0;
};

// The customer screen: view 1 the list of the restaurant's customers, in
// (8, 32) to (240, screen height - list_bottom_margin), 2 one customer.
class CustomIn : public ChefIn {
  public:
    static constexpr int16_t list_bottom_margin = 80;
    using ChefIn::ChefIn;
    int16_t view = 1;
};

extern ChefIn chef_panel;
extern CustomIn customer_panel;
extern Cust4Dlg customer_dialog_panel;
extern Screen chef_assignment_panel, customer_dialog_select_chef_panel;
