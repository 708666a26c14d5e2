// The restaurant naming panel: proposals from the firm-name table that fit
// the chosen kind and are free in the shown city, a drop-down list of them,
// two arrows stepping through them and a name box to type in. OK refuses an
// empty name, a name the city's restaurants bear and a price above the
// cash, asks before a rebuild, and then builds the restaurant.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "screens/design/SitePanel.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"
#include "ui/TextBox.h"

class Building;
class ImageSet;
class Texture;

class BuilRrIn : public SitePanel {
  public:
    enum Mode : int8_t { mode_independent = 1, mode_franchise = 2 };
    // Refusals on OK, in the order they are checked.
    enum Check : int { check_passed = 0, check_empty = 1, check_used = 2, check_cash = 3 };
    static constexpr int max_name_chars = 64;
    static constexpr int name_box_chars = 175;
    static constexpr int list_page = 11;
    static constexpr int music_build = 12;

    using SitePanel::SitePanel;
    ~BuilRrIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;

    void set_mode(int8_t m) { mode = m; }
    int8_t get_mode() const { return mode; }
    void set_new_restaurant_id(int16_t id) { new_restaurant_id = id; }
    int16_t get_new_restaurant_id() const { return new_restaurant_id; }

    // The proposals for the chosen kind ("F", "I", "A" with "S", "H", "M").
    void build_name_list();
    void propose_free_name();
    int get_proposal_count() const { return int(proposals.size()); }
    const char* proposal_name(int i) const;
    int16_t get_selected_proposal() const { return selected_proposal; }
    void select_proposal(int i);
    void previous_proposal();
    void next_proposal();
    bool is_list_open() const { return list_open != 0; }
    void set_list_open(bool open) { list_open = open ? 1 : 0; }
    const Button& arrow(bool right) const { return right ? right_arrow : left_arrow; }

    // The typed or proposed name, cut to 64 characters.
    void set_name(const char* text);
    const char* get_name() const { return name.c_str(); }
    // Whether a restaurant of the shown city other than `except` is named so.
    static bool name_used(const char* text, int16_t except);
    // The checks of OK; check_passed when the purchase may go on.
    int check_purchase() const;
    // OK: a refusal opens the message box, a rebuild the confirm box,
    // anything else completes the purchase.
    void press_ok();
    void complete_purchase();
    // The build step: 1 once the site was accepted, 0 when nothing was done.
    int build_restaurant();
    int build_independent();
    // The copy of the franchise panel's row: its source's kind and cuisine,
    // joined to the row's franchise or founding one with the row's restaurant.
    int build_franchise();
    // "HCRT" and the others by restaurant kind; "ANY" for another.
    static const char* kind_code(int kind);
    // The cuisine code of the restaurant: French 2, Italian 3, American 1.
    static int cuisine_code(int cuisine);
    // The building type of a code, the first with exactly that name; 0.
    static int16_t find_building_type(const char* code);
    // Where the restaurant stands on a site that faces `facing`; false for an
    // odd facing.
    static bool shift_for_facing(uint8_t facing, int size_x, int size_y, int depth, int16_t& x, int16_t& y);
    // The heading's ordinal: the company's restaurants + 1.
    static int heading_ordinal();

    PopUpWin message_box, confirm_box;
    TextBox name_box;
    uint8_t rebuild_flag = 0;
    int16_t rebuild_restaurant_id = 0;

  private:
    void copy_proposal_name();
    int first_listed() const;
    static int draw_bar(ScrollBar* bar, uint8_t layer);
    void refuse(const char* text);

    const ImageSet* image_set = nullptr;
    Button close_button, ok_button, cancel_button, left_arrow, right_arrow;
    VScrollBar scroll_bar;
    std::deque<Button> tags;
    std::vector<int16_t> proposals;  // firm-name records
    uint8_t list_dirty = 1;
    uint8_t list_open = 0;
    int16_t selected_proposal = 0;
    int16_t new_restaurant_id = 0;
    int8_t mode = mode_independent;
    std::string name;
};

extern BuilRrIn building_resturant_rename_panel;
