// The contest result screen: after the last round it applies the result
// through the contest, then tells the player's place and what the team won
// in animated pages (title, place, comment, award, skill, recipe,
// ingredients, money, chef rank), each skipped when its prize is empty; a
// click turns the page, the title turns by itself after 2000 ms, and the
// page after the last ends the contest. A team outside the first three
// sees one page of its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "firm/CookContDef.h"
#include "screens/Screen.h"

class CookCont;
class ImageSet;
class Texture;
class UnitChef;

class CCWinLos : public Screen {
  public:
    enum ResultPage : int16_t {
        page_title = 0,
        page_place = 1,
        page_comment = 2,
        page_award = 3,
        page_skill = 4,
        page_recipe = 5,
        page_ingredients = 6,
        page_money = 7,
        page_rank = 8,
        page_end = 9,
        page_failed = 10,
    };
    static constexpr uint32_t title_ms = 2000, fade_out_ms = 300;
    static constexpr int max_chefs = 3;
    static constexpr int texture_count = 4;
    static constexpr const char* texture_names[texture_count] = {"CCWINLOS", "RECIPREV", "INGRPREV",
                                                                 "CCWLCHEF"};

    using Screen::Screen;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t taken) override;
    int on_draw(uint8_t layer) override;
    // Applies the result once and opens the first page.
    void show() override;
    void hide() override;
    void process() override;

    // A left click anywhere turns the page.
    int take_click();
    CookCont* get_contest() const;
    const CookContDef* get_def() const;
    // 1 to 3, 0 when the player's team is not among the first three.
    int16_t get_place() const;
    // The prize of the player's place; null without one.
    const CookContDef::Prize* get_prize() const;
    void next_page();
    // Pages 0 to 8 (CCWinLosPages.cpp) and the not-placed page.
    void draw_results(uint8_t layer);
    void draw_failed(uint8_t layer);

    // The glyph pictures of an amount as `Misc::format_float` writes it:
    // "$", the digits and ","; the point and parentheses have none.
    static std::vector<std::string> money_glyphs(float money);
    // "st", "nd", "rd" or "th" of a rank.
    static const char* ordinal_suffix(int rank);
    // The x advance after a glyph picture; 0 for a character without one.
    static int glyph_advance(char c);
    // The width of the prize boxes for a team.
    static int16_t box_width(int team_size);
    // The top of the first of `count` stacked boxes.
    static int first_box_top(int count, int yc);

    int16_t get_page() const { return page; }
    int16_t get_previous_page() const { return previous_page; }
    uint32_t get_page_start() const { return page_start; }
    bool is_rank_up(int n) const { return n >= 1 && n <= max_chefs && rank_up[n - 1] != 0; }
    bool holds_textures() const;
    // The team's chef n from 1; null when gone.
    UnitChef* get_team_chef(int n) const;
    // Team chefs whose pages and flags count (at most three).
    int get_team_size() const;

  private:
    struct Painter;
    void draw_page(int16_t which, bool fading_out, uint8_t layer);
    void draw_faces(const Painter& p, int x0, int yc) const;
    void draw_chef_face(const Painter& p, const UnitChef* chef, int x, int y) const;
    void draw_texts(uint8_t layer);
    void release_textures();
    bool page_has_prize(int16_t which) const;

    Texture* page_textures[texture_count] = {};
    const ImageSet* image_sets[texture_count] = {};
    uint32_t page_start = 0;
    int16_t page = page_title;
    int16_t previous_page = page_title;
    uint8_t rank_up[max_chefs] = {};
};

extern CCWinLos cook_cont_win_lose_panel;
