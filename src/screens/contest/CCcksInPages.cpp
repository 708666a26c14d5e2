// What the cooks screen draws: its frame and buttons by the contest's
// stage, the chef page (portrait, fame, skill grid, pick list and, with a
// recipe, the predicted ratings), the rival page, the cooking progress and
// the pick list's scroll bar.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/memory/Err.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/characters/CookContCompNameRes.h"
#include "game/characters/ModelRes.h"
#include "game/tables/GamePlayValue.h"
#include "interior/Place.h"
#include "interior/goods/InventoryItem.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/CCcksIn.h"
#include "screens/report/ReportLook.h"
#include "screens/staff/Cust4Sel.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"

using report_look::black;
using report_look::rgba;
using report_look::white;

namespace {

const Color round_colour = rgba(247, 172, 72, 255);

int16_t w() {
    return int16_t(display_mode.width);
}
int16_t h() {
    return int16_t(display_mode.height);
}

const ImageSet* images() {
    return cook_cont_cs_panel.cs_images;
}

void put(int x, int y, const char* name, int x2 = -1, int y2 = -1) {
    view_2d.draw_image(int16_t(x), int16_t(y), name, images(), white, 0, 0, 0, -1, -1, -1, -1, 0, int16_t(x2),
                       int16_t(y2));
}

// The picture's first `columns` source columns; nothing for none.
void put_cut(int x, int y, const char* name, int columns, const ImageSet* set = nullptr) {
    if (columns <= 0) return;
    view_2d.draw_image(int16_t(x), int16_t(y), name, set ? set : images(), white, 0, 0, 0, -1, -1,
                       int16_t(columns - 1));
}

void text(int x, int y, const char* s, Color c = white) {
    font_verdana.draw_text(x, y, s, c, -1, 0, 1, 2, 0);
}

void text_right(int x, int y, const char* s) {
    font_verdana.draw_text_right(x, y, s, white, 0, 1, 2, 0);
}

void text_centred(int x1, int y1, int x2, int y2, const char* s, Color c = white) {
    font_verdana.draw_text_centered(x1, y1, x2, y2, s, c, 0, 1, 2, 0);
}

const CookContDef::Round* round_task(CookCont* cc) {
    const CookContDef* d = cc ? cc->get_def() : nullptr;
    return d ? d->get_round(cc->round) : nullptr;
}

const RecipeRecord* record_of(int n) {
    return n >= 1 && n <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(n) : nullptr;
}

const char* class_code(int c) {
    switch (c) {
        case 1:
            return "AM";
        case 2:
            return "FR";
        case 3:
            return "IT";
        default:
            return "ALL";
    }
}

const char* course_suffix(int t) {
    static const char* const suffixes[] = {"_BREA", "_APP", "_SOUP", "_MAIN", "_DESS"};
    return t >= 1 && t <= 5 ? suffixes[t - 1] : "";
}

const char* const course_bars[] = {"bevBar", "appBar", "soupBar", "mainBar", "desBar"};

// The portrait picture of a unique model, "" for none.
std::string unique_picture(int16_t model) {
    char name[32];
    return model && Cust4Sel::portrait_name_of(model, 0, name, sizeof name) ? name : "";
}

const CookContDef::Member* rival_member(CookCont& cc, const UnitPlayer& p) {
    const CookContDef* d = cc.get_def();
    if (!d || p.contest_entry < 0 || size_t(p.contest_entry) >= d->rivals.size()) return nullptr;
    const auto& members = d->rivals[size_t(p.contest_entry)].members;
    return p.member_index >= 0 && size_t(p.member_index) < members.size() ? &members[size_t(p.member_index)]
                                                                          : nullptr;
}

float member_rating(const CookContDef::Member& m) {
    return (float(m.points_low) + float(m.points_high)) / 2.0f;
}

}  // namespace

// -- Values --

float CCcksIn::get_effect() {
    static const float effect = game_play_value::real("MINIGAME", "EFFECT");
    return effect;
}

int32_t CCcksIn::get_max_anim() {
    static const int32_t max_anim = [] {
        const int32_t v = game_play_value::integer("COOKMETH", "MAXANIM");
        if (v <= 0) err.run("The game parameter [MAXANIM] of category {COOKMETH} must be above 0.");
        return v;
    }();
    return max_anim;
}

std::string CCcksIn::pct(int32_t v) {
    return Misc::format_number(-v, 3);
}

int CCcksIn::draw_star_row(float stars, int y, bool draw) {
    int n = int(stars);
    const bool half = stars - float(n) >= 0.5f;
    int drawn = 0;
    for (int i = 1; i <= 5; ++i, --n) {
        const int x = 48 + 11 * (i - 1);
        if (n > 0) {
            if (draw) put(x, y, "star");
            ++drawn;
        } else if (n == 0 && half) {
            if (draw) put_cut(x, y, "star", 8);
            ++drawn;
        }
    }
    return 48 + 11 * drawn + 11;
}

std::string CCcksIn::round_title() {
    const CookContDef::Round* task = round_task(get_contest_of_place());
    if (!task) return "";
    if (const RecipeRecord* r = task->recipe ? record_of(task->recipe) : nullptr) return r->shown_name;
    if (!task->recipe_class && !task->recipe_type) return txt_ckcont.ckcont_cccksin_13();
    std::string t = txt_ckcont.ckcont_cccksin_12();
    if (task->recipe_class >= 1 && task->recipe_class <= recipe_res.get_recipe_class_count())
        t += std::string(" ") + recipe_res.get_recipe_class(task->recipe_class)->name;
    if (task->recipe_type >= 1 && task->recipe_type <= recipe_res.get_recipe_type_count())
        t += std::string(" ") + recipe_res.get_recipe_type(task->recipe_type)->name;
    else
        t += std::string(" ") + txt_ckcont.ckcont_cccksin_14();
    return t;
}

std::string CCcksIn::round_icon(int16_t* x, int16_t* y) {
    const CookContDef::Round* task = round_task(get_contest_of_place());
    const int c = task ? task->recipe_class : 0, t = task ? task->recipe_type : 0;
    if (c == 0)
        *x = 4, *y = 28;
    else if (t != 0)
        *x = 6, *y = 30;
    else
        *x = 10, *y = 34;
    return std::string(class_code(c)) + course_suffix(t);
}

UnitPlayer* CCcksIn::followed_person() {
    Unit* u = place_view.followed_unit_id ? unit_array.get(place_view.followed_unit_id) : nullptr;
    return u ? u->as_player() : nullptr;
}

float CCcksIn::get_progress() const {
    CookCont* cc = get_contest_of_place();
    const CookContDef* d = cc ? cc->get_def() : nullptr;
    const float teams = float(d ? d->rivals.size() : 0) + 1.0f;
    float v = cook_time / teams / float(get_max_anim());
    if (v > 0.95f)
        v = 0.95f;
    else if (cc && cc->stage == CookCont::stage_judged)
        v = 1.0f;
    bool all_still = true;
    if (const Place* hall = cc ? cc->get_place() : nullptr)
        for (int n = 1; n <= hall->get_unit_count(); ++n) {
            Unit* u = hall->get_unit(n);
            const UnitPlayer* p = u ? u->as_player() : nullptr;
            if (!p || hall->get_unit_id(n) == hall->player_unit) continue;
            const int32_t s = p->get_contest_step();
            if (s != CookCont::person_idle_step && s != CookCont::person_standing_by) all_still = false;
        }
    if (all_still) v = 1.0f;
    return v;
}

// -- The frame --

void CCcksIn::place_side_buttons(bool chosen) {
    const int16_t d = chosen ? recipe_shift : 0;
    recipe_button.move(8, int16_t(204 + d), 40, int16_t(236 + d), 0);
    left_arrow.move(55, int16_t(214 + d), -1, -1, 0);
    right_arrow.move(75, int16_t(214 + d), -1, -1, 0);
    ingredient_button.move(8, int16_t(256 + d), 40, int16_t(288 + d), 0);
    for (Button* b : {&recipe_button, &left_arrow, &right_arrow, &ingredient_button}) b->show();
}

int CCcksIn::on_draw(uint8_t layer) {
    if (!cs_images) return 0;
    if (!cook_texture) cook_texture = texture_array.get_texture("CCCookS", Texture::kind_2d);
    if (!face_texture) face_texture = texture_array.get_texture("CfaceS", Texture::kind_2d);
    if (!portrait_texture) portrait_texture = texture_array.get_texture("ChefPort", Texture::kind_2d);
    draw_frame(layer);
    return 1;
}

void CCcksIn::draw_frame(uint8_t layer) {
    CookCont* cc = get_contest_of_place();
    if (!cc) return;
    const bool chosen = live_recipe() != 0;
    place_side_buttons(chosen);
    UnitPlayer* person = followed_person();
    const bool rival_followed = person && person->contest_entry != -1;
    if (cc->stage == CookCont::stage_choosing) {
        UnitChef* chef = cc->get_competitor_staff(cc->selected_entrant);
        bool carries = false;
        if (chosen && chef) {
            const Recipe& recipe = *recipe_array.get(live_recipe());
            for (int n = chef->get_inventory_count(); n >= 1 && !carries; --n)
                if (const InventoryItem* item = chef->get_inventory_item(n))
                    carries = recipe.find_ingredient(item->ingredient) != 0;
        }
        if (carries)
            ingredient_button.show();
        else
            ingredient_button.hide();
        if (rival_followed)
            for (Button* b : {&ingredient_button, &left_arrow, &right_arrow}) b->hide();
        if (layer & 4) {
            if (chosen)
                text_centred(0, h() - 88, w() - 1, h() - 88 + font_verdana.get_lines_height(0),
                             txt_ckcont.ckcont_cccksin_9());
            if (ingredient_button.is_visible()) text(8, chosen ? 322 : 242, txt_ckcont.ckcont_cccksin_5());
            if (entrant_buttons.size() > 1) text_right(w() - 10, 365, txt_ckcont.ckcont_cccksin_8());
        }
        if (recipe_list.size() <= 1) {
            left_arrow.hide();
            right_arrow.hide();
        }
        for (Button* b : {&left_arrow, &right_arrow, &ingredient_button, &go_button}) b->draw(layer);
        if (entrant_buttons.size() > 1)
            for (auto& b : entrant_buttons) b->draw(layer);
    }
    if (person && person->contest_entry == -1) {
        draw_chef_page(layer, person->member_index);
    } else if (rival_followed) {
        draw_rival_page(layer, int16_t(person->unit_number));
        recipe_button.hide();
    } else {
        draw_chef_page(layer, cc->selected_entrant);
    }
    if (cc->stage == CookCont::stage_cooking || cc->stage == CookCont::stage_judged) {
        minigame_button.show();
        draw_progress(layer);
    } else {
        minigame_button.hide();
    }
    if (are_minigames_used_up()) minigame_button.hide();
    if (minigame_button.is_visible()) {
        if (layer & 4) text_right(minigame_button.x2, 372, txt_ckcont.ckcont_cccksin_17());
        if (layer & 1) put(minigame_button.x1 - 4, minigame_button.y1 - 4, "minig_bg");
        minigame_button.draw(layer);
    }
    if (recipe_button.is_visible()) {
        if (layer & 4) text(8, chosen ? 272 : 192, txt_ckcont.ckcont_cccksin_6());
        recipe_button.draw(layer);
        quit_button.draw(layer);
    }
}

// -- Shared page parts --

void CCcksIn::draw_title_block(uint8_t layer, const std::string& title) {
    if (!(layer & 1)) return;
    const int tw = font_verdana.get_text_width(title.c_str());
    put(4, 4, "RoundBox");
    put(4, 28, "bigstrL");
    put(44, 28, "bigstr1p", 44 + tw);
    put(45 + tw, 28, "bigstrR");
}

void CCcksIn::draw_round_texts(uint8_t layer, const std::string& title) {
    if (!(layer & 4)) return;
    CookCont* cc = get_contest_of_place();
    text(10, 12, txt_ckcont.ckcont_cccksin_1());
    font_verdana.draw_text(52, 7, Misc::format_number(cc ? cc->round : 0, 1), round_colour, -1, 0, 0, 0, 0);
    text(36, 37, title.c_str());
}

void CCcksIn::set_round_help(const std::string& title) {
    CookCont* cc = get_contest_of_place();
    const int tw = font_verdana.get_text_width(title.c_str());
    help.set_item_text(36, 37, int16_t(37 + tw), 52, txt_help2.help2_cccksin_3(),
                       txt_help2.help2_cccksin_4(title.c_str()));
    help.set_item_text(10, 12, 55, 24, txt_help2.help2_cccksin_1(cc ? cc->round : 0),
                       txt_help2.help2_cccksin_2());
}

void CCcksIn::draw_rating_block(uint8_t layer, float quality, float ingredient_stars, int32_t ingredient_pct,
                                float food_stars, int32_t food_pct, float bar_width) {
    if (layer & 1) {
        put(8, 192, "chefdetp");
        put(17, 194, "chefskil");
        put(49, 200, "csbarbg", 104);
        put(50, 201, "progb1px", 50 + int(quality / 100.0f * bar_width));
        put(12, 220, "ingrrati");
        put(16, 240, "experati");
        help.set_item(17, 194, 147, 221, "CCCHEFSR");
        help.set_item(12, 220, 142, 247, "CCINGREQ");
        help.set_item(16, 240, 146, 267, "CCFOODRA");
    }
    const int ingredient_x = draw_star_row(ingredient_stars, 220, layer & 1);
    const int food_x = draw_star_row(food_stars, 242, layer & 1);
    if (layer & 4) {
        text(115, 202, pct(int32_t(quality)).c_str());
        text(ingredient_x, 222, pct(ingredient_pct).c_str());
        text(food_x, 244, pct(food_pct).c_str());
    }
}

void CCcksIn::draw_pick_list(uint8_t layer, UnitChef* chef) {
    const int p = std::max(1, pick_scroll_bar.get_position());
    const int last = std::min(p + pick_rows - 1, int(pick_list.size()));
    for (int r = p; r <= last; ++r) {
        const PickEntry& e = pick_list[size_t(r - 1)];
        const int y = pick_top + pick_row_height * (r - p);
        if (e.kind == 0) {
            if ((layer & 1) && e.value >= 1 && e.value <= 5) put(w() - 150, y, course_bars[e.value - 1]);
            if ((layer & 4) && e.value >= 1 && e.value <= recipe_res.get_recipe_type_count())
                text_centred(w() - 135, y + 2, w() - 25, y + 13, recipe_res.get_recipe_type(e.value)->name);
            continue;
        }
        const RecipeExperience* x = chef ? chef->get_recipe_experience(e.value) : nullptr;
        const RecipeRecord* rec = x ? record_of(x->recipe) : nullptr;
        if (!rec) continue;
        if (layer & 1) {
            put(w() - 150, y, r % 2 == 0 ? "rsk1" : "rsk2");
            const float v = 1.0f - x->experience / 100.0f;
            view_2d.draw_image(int16_t(w() - 147), int16_t(y + 3 + int(10 * v)), "sbar_p", images(), white, 0,
                               0, 1, -1, int16_t(int(10 * v)));
        }
        if (layer & 4) {
            font_verdana.draw_text_wrapped(w() - 135, y + 2, w() - 25, y + 13, rec->shown_name, white, 0, 1,
                                           1, 1, 2, 0);
            help.set_item_text(int16_t(w() - 135), int16_t(y + 2), int16_t(w() - 25), int16_t(y + 13),
                               txt_help2.help2_ccstep1_1(), rec->shown_name);
        }
    }
}

// -- The chef page --

void CCcksIn::draw_chef_page(uint8_t layer, int entrant) {
    CookCont* cc = get_contest_of_place();
    if (!cc) return;
    UnitChef* chef = cc->get_competitor_staff(entrant);
    const bool selected = entrant == cc->selected_entrant;
    const int16_t recipe = live_recipe();
    const bool rated = selected && recipe && chef;
    const std::string title = round_title();
    int16_t ix = 0, iy = 0;
    const std::string icon = round_icon(&ix, &iy);
    const float q = rated ? float(chef->get_cooking_quality(recipe_array.get(recipe)->record, 0)) : 0.0f;
    if (layer & 1) {
        draw_title_block(layer, title);
        if (selected) put(8, 60, "bigbox");
        put(ix, iy, icon.c_str());
    }
    if (rated) {
        const Recipe& r = *recipe_array.get(recipe);
        const int16_t id = int16_t(chef->unit_number);
        const RecipeRecord* rec = record_of(r.record);
        const int32_t g =
            Misc::round((r.get_ingredient_quality_alt(id) + float(rec ? rec->base_quality : 0)) / 2.0);
        const int32_t f = cc->rate_player_dish(minigame_points);
        uint8_t half = 0;
        draw_rating_block(layer, q, r.get_star_rating(id, 1, 1), g, rating_to_stars(float(f), &half), f,
                          53.0f);
        if (layer & 4) text_centred(10, 155, 150, 186, r.name, black);
    }
    const int t = font_verdana.get_text_width(txt_ckcont.ckcont_cccksin_18());
    if (layer & 1) {
        put(w() - 60, 28, "REP_BAR3");
        put(w() - 60 - t, 28, "REP_BAR2", w() - 61);
        put(w() - 100 - t, 28, "REP_BAR1");
        char name[32];
        if (chef && Cust4Sel::portrait_name(*chef, name, sizeof name))
            view_2d.draw_image(int16_t(w() - 55), 20, name, portrait_images, white);
        put(w() - 90, 68, "barbase");
        put_cut(w() - 89, 69, "bar", rated ? int(77.0f * q / 100.0f) : 0);
        put(w() - 150, 100, "cskpanel");
        const int columns[4] = {w() - 122, w() - 94, w() - 66, w() - 38};
        for (int c = 3, y = 130; c >= 1 && chef; --c, y += 16)
            for (int m = 2; m <= 5; ++m) {
                const int x = columns[m - 2];
                const float s = chef->get_category_skill(int16_t(c), int16_t(m)) / 100.0f;
                put(x, y, "CSKBARFU", int(float(x) + s * 19.0f));
            }
    }
    draw_pick_list(layer, chef);
    draw_round_texts(layer, title);
    if ((layer & 4) && chef) {
        text_centred(w() - 101 - t, 28, w() - 61 - t, 52, Misc::format_number(chef->get_reputation(), 1));
        text_centred(w() - 61 - t, 34, w() - 61, 47, txt_ckcont.ckcont_cccksin_18());
        text_right(w() - 10, 54, chef->get_staff_name());
        text_right(w() - 10, 83, txt_ckcont.ckcont_cccksin_7());
        font_verdana.draw_text_box(w() - 150, 95, w() - 10, 105, txt_ckcont.ckcont_ccstep1_43(), white, 0, 0,
                                   1, 2, 0, 1.0f, 1.0f, 0);
        font_verdana.draw_text_box(w() - 150, 180, w() - 20, 193, txt_ckcont.ckcont_ccstep1_42(), white, 0, 0,
                                   1, 2, 0, 1.0f, 1.0f, 0);
    }
    if (pick_list.size() > size_t(pick_rows))
        pick_scroll_bar.show();
    else
        pick_scroll_bar.hide();
    pick_scroll_bar.draw(layer);
    set_round_help(title);
    help.set_item(int16_t(w() - 160), 28, int16_t(w() - 60), 48, "CCReput");
}

// -- The rival page --

void CCcksIn::draw_rival_page(uint8_t layer, int16_t unit_id) {
    CookCont* cc = get_contest_of_place();
    Unit* u = unit_array.get(unit_id);
    UnitPlayer* p = u ? u->as_player() : nullptr;
    const CookContDef::Member* m = cc && p ? rival_member(*cc, *p) : nullptr;
    if (!m) return;
    const RecipeRecord* dish = record_of(cc->get_rival_dish(int8_t(p->contest_entry), p->member_index));
    const float rating = member_rating(*m);
    const std::string title = round_title();
    int16_t ix = 0, iy = 0;
    const std::string icon = round_icon(&ix, &iy);
    const CookContCompNameRecord* name = m->name >= 1 && m->name <= cook_cont_comp_name_res.count()
                                             ? cook_cont_comp_name_res.get(m->name)
                                             : nullptr;
    if (layer & 1) {
        draw_title_block(layer, title);
        if (dish) put(8, 60, "bigbox");
        put(ix, iy, icon.c_str());
        const std::string portrait = unique_picture(name ? name->model : 0);
        if (!portrait.empty())
            view_2d.draw_image(int16_t(w() - 55), 20, portrait.c_str(), portrait_images, white);
        put(w() - 90, 68, "barbase");
        put_cut(w() - 89, 69, "bar", int(77.0f * rating / 100.0f));
    }
    draw_round_texts(layer, title);
    if (layer & 4) {
        if (dish) text_centred(10, 155, 150, 186, dish->shown_name, black);
        if (name) text_right(w() - 10, 54, name->name);
    }
    if (cc->stage == CookCont::stage_choosing) go_button.draw(layer);
    if (cc->stage == CookCont::stage_cooking &&
        cc->get_team_cook(int8_t(p->contest_entry)) == p->member_index) {
        uint8_t half = 0;
        const float stars = rating_to_stars(rating, &half);
        draw_rating_block(layer, rating, stars, int32_t(rating), stars, int32_t(rating), 54.0f);
    }
    set_round_help(title);
}

// -- Progress and scroll bar --

void CCcksIn::draw_progress(uint8_t layer) {
    const int x = (w() - 216) / 2;
    if (layer & 1) {
        put(x, h() - 40, "progbBG");
        put(x + 8, h() - 32, "progb1px", x + 8 + int(get_progress() * 199.0f));
    }
    if (layer & 4) {
        text(x, h() - 50, txt_ckcont.ckcont_cccksin_20());
        text_right(x + 215, h() - 50, txt_ckcont.ckcont_cccksin_21());
    }
}

int CCcksIn::draw_pick_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const int x1 = bar->x1, y1 = bar->y1, x2 = bar->x2, y2 = bar->y2;
    const int a = bar->get_thumb_start(), b = bar->get_thumb_end();
    put(x1, y1, "vback_tp", x2);
    put(x1, y1 + 5, "vback_ct", x2, y2 - 5);
    put(x1, y2 - 4, "vback_bt", x2);
    const std::string s = bar->is_dragging() ? "dn" : mouse.in_area(x1, y1, x2, y2) ? "hl" : "up";
    if (b - a > 17) {
        put(x1 - 1, a, ("vb_tp_" + s).c_str());
        put(x1 - 1, a + 9, ("vb_ct_" + s).c_str(), -1, b - 7);
        put(x1 - 1, b - 7, ("vb_bt_" + s).c_str());
    } else {
        int c = (a + b) / 2;
        if (c - 9 < y1)
            c = y1 + 9;
        else if (y2 < c + 9)
            c = y2 - 9;
        put(x1 - 1, c - 9, ("vb_tp_" + s).c_str());
        put(x1 - 1, c, ("vb_bt_" + s).c_str());
    }
    return 1;
}
