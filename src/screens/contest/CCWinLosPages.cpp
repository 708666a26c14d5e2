// The result pages 0 to 8: each page's pictures with their fades, slides
// and growing bars, drawn once more at their final places while they fade
// out after the page has turned. Every picture is looked up by name on
// every draw.
#include <cmath>
#include <string>

#include "core/values/Misc.h"
#include "firm/CookCont.h"
#include "firm/FirmTables.h"
#include "game/PopRank.h"
#include "game/characters/CookContNameRes.h"
#include "game/characters/ModelRes.h"
#include "screens/contest/CCWinLos.h"
#include "screens/report/ReportLook.h"
#include "shell/window/DisplayMode.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "unit/people/UnitChef.h"

using report_look::white;

namespace {

const char* cuisine_picture(int cuisine) {
    static const char* const names[] = {nullptr, "american", "french", "italian"};
    return cuisine >= 1 && cuisine <= 3 ? names[cuisine] : nullptr;
}

const char* course_picture(int course) {
    static const char* const names[] = {nullptr, nullptr, "app", "sou", "mc", "des"};
    return course >= 2 && course <= 5 ? names[course] : nullptr;
}

const RecipeRecord* recipe_record(int16_t n) {
    return n >= 1 && n <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(n) : nullptr;
}

const IngredientInfo* ingredient_record(int16_t n) {
    return n >= 1 && n <= ingred_res.count() ? ingred_res.get_ingredient(n) : nullptr;
}

// A text field of a table record, which may fill its field to the end.
std::string field_text(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

}  // namespace

// Draws a page's pictures with their effects from the page's start, or,
// fading out, at their final places over 300 ms.
struct CCWinLos::Painter {
    uint32_t start;
    bool out;

    void fade(uint32_t ms, int x, int y, const char* name, const ImageSet* set, int x2 = -1) const {
        if (!name) return;
        if (out)
            view_2d.draw_image_fade_out(start, fade_out_ms, int16_t(x), int16_t(y), name, set, white, 0, 2, 0,
                                        -1, -1, -1, -1, 0, int16_t(x2), -1, 0);
        else
            view_2d.draw_image_fade_in(start, ms, int16_t(x), int16_t(y), name, set, white, 0, 2, 0, -1, -1,
                                       -1, -1, 0, int16_t(x2), -1, 0);
    }
    void frame(int x1, int y1, int x2, int y2, const ImageSet* set) const {
        if (out)
            view_2d.draw_image_fade_out(start, fade_out_ms, int16_t(x1), int16_t(y1), "bg", set, white, 0, 2,
                                        0, -1, -1, -1, -1, 0, int16_t(x2), int16_t(y2), 1);
        else
            view_2d.draw_image_fade_in(start, 1000, int16_t(x1), int16_t(y1), "bg", set, white, 0, 2, 0, -1,
                                       -1, -1, -1, 0, int16_t(x2), int16_t(y2), 1);
    }
    void slide(int from_x, int from_y, int to_x, int to_y, const char* name, const ImageSet* set) const {
        if (out)
            fade(0, to_x, to_y, name, set);
        else
            view_2d.draw_image_slide(start, 1000, int16_t(from_x), int16_t(from_y), int16_t(to_x),
                                     int16_t(to_y), name, set, white, 0, 2, 0, -1, -1, -1, -1, 0, -1, -1);
    }
    // The right edge moves from one x to another after a delay; nothing
    // before the delay has passed.
    void grow(uint32_t delay, uint32_t ms, int from_x2, int to_x2, int x, int y, const char* name,
              const ImageSet* set) const {
        if (out) {
            fade(0, x, y, name, set, to_x2);
            return;
        }
        if (Misc::get_time() - start < delay) return;
        view_2d.draw_image_stretch(start + delay, ms, int16_t(from_x2), int16_t(to_x2), int16_t(x),
                                   int16_t(y), name, set, white, 0, 2, 0, -1, -1, -1, -1, 0);
    }
};

void CCWinLos::draw_chef_face(const Painter& p, const UnitChef* chef, int x, int y) const {
    if (!chef) return;
    const UniqueModel* face =
        chef->look.unique_model >= 1 && chef->look.unique_model <= model_res.unique_count()
            ? model_res.get_unique_model(chef->look.unique_model)
            : nullptr;
    if (!face) return;
    const std::string name = field_text(face->model_name, sizeof face->model_name);
    p.fade(1000, x, y, name.c_str(), image_sets[3]);
}

void CCWinLos::draw_faces(const Painter& p, int x0, int yc) const {
    int x = x0 + 180;
    for (int n = get_team_size(); n >= 1; --n, x += 30) draw_chef_face(p, get_team_chef(n), x, yc + 20);
}

void CCWinLos::draw_results(uint8_t layer) {
    if (layer & 1) {
        draw_page(previous_page, true, layer);
        const int w = display_mode.width, h = display_mode.height;
        const int hx = (w - 536) / 2, hy = int(std::trunc(double(h) / 640 * 56));
        if (page == page_title)
            view_2d.draw_image_fade_in(page_start, 1000, int16_t(hx), int16_t(hy), "T-CONGRA", image_sets[0],
                                       white, 0, 2, 0, -1, -1, -1, -1, 0, -1, -1, 0);
        else if (page <= page_rank)
            view_2d.draw_image(int16_t(hx), int16_t(hy), "T-CONGRA", image_sets[0], white);
        draw_page(page, false, layer);
    }
    if (layer & 4) draw_texts(layer);
}

void CCWinLos::draw_page(int16_t which, bool fading_out, uint8_t) {
    if (fading_out && (which == page_title || which >= page_rank)) return;
    if (which < page_place || which > page_rank) return;
    const Painter p{page_start, fading_out};
    const int w = display_mode.width, h = display_mode.height;
    const int x0 = (w - 304) / 2, yc = (h - 112) / 2;
    const int team = get_team_size();
    const int tw = box_width(team);
    const ImageSet* set = image_sets[0];
    const int16_t place = get_place();
    const CookContDef::Prize* prize = get_prize();
    switch (which) {
        case page_place: {
            static const char* const places[] = {nullptr, "T-1ST", "T-2ND", "T-3RD"};
            p.fade(1000, (w - 104) / 2, (h - 136) / 2, "T-CAMEIN", set);
            p.fade(2000, (w - 112) / 2, (h - 136) / 2 + 24,
                   place >= 1 && place <= 3 ? places[place] : nullptr, set);
            p.fade(1000, (w - 88) / 2, (h - 136) / 2 + 104, "T-PLACE", set);
            break;
        }
        case page_comment: {
            const int y = (h - 128) / 2;
            if (place == 1) {
                p.fade(1000, (w - 152) / 2, y, "T-SWEET", set);
                p.fade(2000, (w - 400) / 2, y + 158, "T-VICTOR", set);
            } else if (place == 2 || place == 3) {
                p.fade(1000, place == 2 ? (w - 240) / 2 : (w - 208) / 2, y, place == 2 ? "youhave" : "youare",
                       set);
                p.fade(2000, (w - 480) / 2, y + 158, "dobetter", set);
            }
            break;
        }
        case page_award: {
            const CookContDef* def = get_def();
            const CookContNameRecord* name =
                def && def->contest_name >= 1 && def->contest_name <= cook_cont_name_res.count()
                    ? cook_cont_name_res.get(def->contest_name)
                    : nullptr;
            const int kind = name ? name->award : 0;
            static const char* const pictures[] = {nullptr, "medal", "plaque", "trophy"};
            static const char* const titles[] = {nullptr, "T-WINMED", "T-WINPLA", "T-WINTRO"};
            const bool known = kind >= 1 && kind <= 3;
            p.frame(x0, yc + 20, x0 + tw, yc + 132, set);
            p.slide(0, yc + 10, x0 + 10, yc + 10, "TI-AWARD", set);
            p.fade(1000, x0 + 10, yc + 35, known ? pictures[kind] : nullptr, set);
            p.fade(1000, x0 + 10, yc + 105, known ? titles[kind] : nullptr, set);
            draw_faces(p, x0, yc);
            break;
        }
        case page_skill: {
            if (!prize) break;
            int y0 = first_box_top(team, yc);
            for (int n = team; n >= 1; --n, y0 += 142) {
                UnitChef* chef = get_team_chef(n);
                int cuisine = 0, course = 0;
                float old_value = 0;
                if (const RecipeRecord* r = recipe_record(prize->skill_recipe)) {
                    cuisine = r->classes[0];
                    course = r->type;
                    if (chef)
                        if (const int16_t e = chef->find_recipe_experience(prize->skill_recipe))
                            old_value = float(int(chef->get_recipe_experience(e)->experience));
                } else if (prize->course >= 1 && prize->course <= 5 && prize->cuisine >= 1 &&
                           prize->cuisine <= 3) {
                    cuisine = prize->cuisine;
                    course = prize->course;
                    if (chef)
                        old_value = float(int(chef->get_category_skill(int16_t(cuisine), int16_t(course))));
                }
                const float new_value = old_value + float(prize->skill_gain);
                const int from = int(std::trunc(x0 + 11 + 200.0 * old_value / 100));
                const int to = int(std::trunc(x0 + 11 + 200.0 * new_value / 100));
                p.frame(x0, y0, x0 + tw, y0 + 112, set);
                p.slide(0, y0 - 10, x0 + 10, y0 - 10, "TI-SKILL", set);
                p.fade(1000, x0 + 10, y0 + 20, "SKILL", set);
                p.fade(1000, x0 + 13, y0 + 25, cuisine_picture(cuisine), set);
                p.fade(1000, x0 + 37, y0 + 20, course_picture(course), set);
                p.fade(1000, x0 + 10, y0 + 60, "SBARBG", set);
                p.grow(1500, 2000, from, to, x0 + 11, y0 + 61, "SBAR1PER", set);
                p.fade(1000, x0 + 10, y0 + 85, "skillimp", set);
                draw_chef_face(p, chef, x0 + 180, y0);
            }
            break;
        }
        case page_recipe: {
            p.frame(x0, yc + 20, x0 + tw, yc + 132, set);
            p.fade(1000, x0 + 10, yc + 35, "RECIPE", set);
            // A recipe the table does not hold has no picture.
            const RecipeRecord* r =
                prize && !prize->recipes.empty() ? recipe_record(prize->recipes.front()) : nullptr;
            if (r) {
                const std::string picture = field_text(r->dish_picture, sizeof r->dish_picture);
                p.fade(1000, x0 + 38, yc + 45, picture.c_str(), image_sets[1]);
            }
            p.slide(0, yc + 10, x0 + 10, yc + 10, "TI-RECIP", set);
            draw_faces(p, x0, yc);
            break;
        }
        case page_ingredients: {
            p.frame(x0, yc + 20, x0 + tw, yc + 132, set);
            p.slide(0, yc + 10, x0 + 10, yc + 10, "Ti-Ingre", set);
            int x = x0 + 10;
            for (size_t k = prize ? prize->ingredients.size() : 0; k-- > 0; x += 68) {
                p.fade(1000, x, yc + 40, "INGRED", set);
                if (const IngredientInfo* info = ingredient_record(prize->ingredients[k])) {
                    const std::string picture = "_" + field_text(info->preview, sizeof info->preview);
                    p.fade(1000, x + 2, yc + 50, picture.c_str(), image_sets[2]);
                }
            }
            draw_faces(p, x0, yc);
            break;
        }
        case page_money: {
            p.frame(x0, yc + 20, x0 + tw, yc + 132, set);
            p.slide(0, yc + 10, x0 + 10, yc + 10, "TI-PMONE", set);
            p.fade(1000, x0 + 10, yc + 40, "MONEY", set, x0 + 220);
            p.fade(1000, x0 + 20, yc + 92, "T-HARDWK", set);
            draw_faces(p, x0, yc);
            int x = x0 + 10;
            for (const std::string& glyph : money_glyphs(prize ? prize->money : 0)) {
                p.fade(1000, x, yc + 40, glyph.c_str(), set);
                x += glyph_advance(glyph[0]);
            }
            break;
        }
        case page_rank: {
            int count = 0;
            for (int n = 1; n <= team; ++n) count += is_rank_up(n) ? 1 : 0;
            int y = first_box_top(count, yc);
            for (int n = team; n >= 1; --n) {
                if (!is_rank_up(n)) continue;
                const UnitChef* chef = get_team_chef(n);
                p.frame(x0, y, x0 + 304, y + 112, set);
                p.slide(0, y - 10, x0 + 10, y - 10, "ti_chefR", set);
                p.fade(1000, x0 + 20, y + 72, "t_starch", set);
                draw_chef_face(p, chef, x0 + 180, y);
                const int rank = chef ? pop_rank.find_rank(int(chef->unit_number)) : 0;
                int x = x0 + 20;
                for (const char* c = Misc::format_number_short(int16_t(rank), 1); *c; ++c) {
                    if (*c < '0' || *c > '9') continue;
                    const char glyph[2] = {*c, 0};
                    p.fade(1000, x, y + 15, glyph, set);
                    x += glyph_advance(*c);
                }
                p.fade(1000, x, y + 30, ordinal_suffix(rank), set);
                y += 142;
            }
            break;
        }
        default:
            break;
    }
}

void CCWinLos::draw_texts(uint8_t) {
    if (page != page_recipe && page != page_ingredients) return;
    const CookContDef::Prize* prize = get_prize();
    if (!prize) return;
    std::string text;
    if (page == page_recipe) {
        if (const RecipeRecord* r = prize->recipes.empty() ? nullptr : recipe_record(prize->recipes.front()))
            text = field_text(r->shown_name, sizeof r->shown_name);
    } else {
        for (size_t k = prize->ingredients.size(); k-- > 0;)
            if (const IngredientInfo* info = ingredient_record(prize->ingredients[k]))
                text += field_text(info->name, sizeof info->name) + ", ";
        if (!text.empty()) text.resize(text.size() - 2);
    }
    const int x0 = (display_mode.width - 304) / 2, yc = (display_mode.height - 112) / 2;
    font_verdana.draw_text_wrapped(x0 + 10, yc + 105, x0 + 210, yc + 125, text.c_str(), report_look::black, 2,
                                   1, 1, 1, 2, 0, 1.0f, 1.0f, 0, -1);
}
