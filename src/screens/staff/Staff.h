// The staff and customer screens.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "screens/staff/ChefIn.h"
#include "script/DialogSystem.h"
#include "ui/Button.h"

// The customer screen's base: the shown flag, the person shown and the
// screen's tab and page.
class PersonPanel : public Screen {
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
    // list (from 1).
    void select(int16_t unit, int entry) {
        selected_unit = unit;
        selected_entry = entry;
    }
    uint8_t flag = 0;
    int16_t selected_unit = 0;
    int selected_entry = 0;
    int tab = 0;
    int page = 0;
};

// The customer screen: view 1 the list of the restaurant's customers, in
// (8, 32) to (240, screen height - list_bottom_margin), 2 one customer.
class CustomIn : public PersonPanel {
  public:
    static constexpr int16_t list_bottom_margin = 80;
    using PersonPanel::PersonPanel;
    int16_t view = 1;
};

// The customer dialogue screen of story scenes, with the chef the player
// chose in it (a unit number) and the button that offers the choice. Its
// two sides (0 the customer's box, 1 the chef's) hold dialogue lines; the
// answers of a side hang under its last line.
class Cust4Dlg : public Screen {
  public:
    using Screen::Screen;
    int16_t get_chosen_chef() const { return chosen_chef; }
    void set_chosen_chef(int16_t unit) { chosen_chef = unit; }
    Button& get_chef_select_button() { return chef_select_button; }

    void clear_dialog(int side);
    // The line's number on its side, from 1.
    int add_text(int side, int32_t speaker, const char* text);
    void add_choice(const char* text, bool visible, int side);
    // The answer the player picked on the side, 0 while none.
    int get_choice(int side) const;
    // True once a visible answer of the side was clicked.
    bool detect_choice(int side);
    // The player pressed to go on and each side's lines are finished.
    bool is_done() const;
    // The player's input: a click on answer n of a side (from 1), and the
    // press that finishes the typed lines and goes on.
    void click_choice(int side, int n);
    void press_on();
    const std::vector<std::unique_ptr<DialogLine>>& get_lines(int side) const { return lines[side & 1]; }

  private:
    int16_t chosen_chef = 0;
    Button chef_select_button;
    std::vector<std::unique_ptr<DialogLine>> lines[2];
    uint8_t advance = 0;
};

extern CustomIn customer_panel;
extern Cust4Dlg customer_dialog_panel;
extern Screen chef_assignment_panel, customer_dialog_select_chef_panel;
