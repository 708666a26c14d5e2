#include "screens/contest/CCWinLos.h"

#include <algorithm>
#include <cstring>

#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookCont.h"
#include "game/GameInterface.h"
#include "game/PopRank.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

namespace {

constexpr int music_receiving_money = 18;

}  // namespace

int CCWinLos::init() {
    image_sets[0] = &cook_cont_winlose_res;
    image_sets[1] = &recipe_preview_res;
    image_sets[2] = &ingredient_preview_res;
    image_sets[3] = &cook_cont_winlose_chef_res;
    std::fill(std::begin(page_textures), std::end(page_textures), nullptr);
    hide_time = page_start = 0;
    return 1;
}

int CCWinLos::deinit() {
    image_sets[0] = nullptr;
    release_textures();
    return 1;
}

void CCWinLos::release_textures() {
    for (Texture*& t : page_textures) release(t);
    images_loaded = 0;
}

bool CCWinLos::holds_textures() const {
    return std::any_of(std::begin(page_textures), std::end(page_textures), [](Texture* t) { return t; });
}

CookCont* CCWinLos::get_contest() const {
    Place* place = place_view.get_main_place();
    if (!place) place = place_view.get_place();
    return place ? &place->cook_cont : nullptr;
}

const CookContDef* CCWinLos::get_def() const {
    CookCont* cc = get_contest();
    return cc ? cc->get_def() : nullptr;
}

int16_t CCWinLos::get_place() const {
    const CookCont* cc = get_contest();
    const int i = cc ? cc->get_player_row() : 3;
    return int16_t(i < 3 ? i + 1 : 0);
}

const CookContDef::Prize* CCWinLos::get_prize() const {
    const CookCont* cc = get_contest();
    const CookContDef* def = get_def();
    if (!cc || !def) return nullptr;
    const size_t i = size_t(cc->get_player_row());
    return i < def->prizes.size() ? &def->prizes[i] : nullptr;
}

int CCWinLos::get_team_size() const {
    const CookCont* cc = get_contest();
    return cc ? std::min(cc->get_competitor_count(), max_chefs) : 0;
}

UnitChef* CCWinLos::get_team_chef(int n) const {
    const CookCont* cc = get_contest();
    Unit* u = cc ? unit_array.get(cc->get_competitor(n)) : nullptr;
    return u ? u->as_chef() : nullptr;
}

void CCWinLos::show() {
    Panel::show();
    std::fill(std::begin(rank_up), std::end(rank_up), 0);
    const int team = get_team_size();
    int before[max_chefs] = {};
    for (int n = team; n >= 1; --n)
        if (const UnitChef* chef = get_team_chef(n))
            before[n - 1] = pop_rank.find_rank(int(chef->unit_number));
    if (CookCont* cc = get_contest()) cc->apply_result();
    // A chef ranked the first time, or no longer ranked, did not rise.
    for (int n = team; n >= 1; --n) {
        const UnitChef* chef = get_team_chef(n);
        const int now = chef ? pop_rank.find_rank(int(chef->unit_number)) : 0;
        rank_up[n - 1] = before[n - 1] > now && now >= 1 ? 1 : 0;
    }
    page_start = Misc::get_time();
    page = previous_page = get_place() ? page_title : page_failed;
}

void CCWinLos::hide() {
    Panel::hide();
    hide_time = sys.now;
}

bool CCWinLos::page_has_prize(int16_t which) const {
    const CookContDef::Prize* prize = get_prize();
    switch (which) {
        case page_skill:
            return prize->skill_gain != 0;
        case page_recipe:
            return !prize->recipes.empty();
        case page_ingredients:
            return !prize->ingredients.empty();
        case page_money:
            return prize->money != 0.0f;
        case page_rank:
            return std::any_of(std::begin(rank_up), std::end(rank_up), [](uint8_t f) { return f != 0; });
        default:
            return true;
    }
}

void CCWinLos::next_page() {
    previous_page = page;
    if (get_place()) {
        for (;;) {
            page = int16_t(page + 1);
            if (!get_prize() && page >= page_skill) {
                page = page_end;
                break;
            }
            if (page <= page_award || page >= page_end || page_has_prize(page)) break;
        }
    } else {
        page = page_end;
    }
    page_start = Misc::get_time();
    if (page >= page_place && page <= page_rank)
        if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(music_receiving_money);
}

int CCWinLos::take_click() {
    if (!mouse.any_click(0)) return 0;
    if (page == page_end) {
        // A click on the last page ends the contest, which closes the hall
        // and its screens.
        if (CookCont* cc = get_contest()) cc->finish(1);
        return 1;
    }
    next_page();
    return 1;
}

int CCWinLos::on_detect(uint8_t taken) {
    if (taken) return 0;
    return take_click();
}

void CCWinLos::process() {
    mark();
    if (is_visible()) {
        if (page == page_title && Misc::get_time() - page_start >= title_ms) next_page();
    } else if (release_due(is_shown(), hide_time)) {
        release_textures();
    }
}

int CCWinLos::on_draw(uint8_t layer) {
    if (!image_sets[0]) return 1;
    for (int i = 0; i < texture_count; ++i)
        if (!page_textures[i])
            page_textures[i] = texture_array.get_texture(texture_names[i], Texture::kind_2d);
    if (get_place())
        draw_results(layer);
    else
        draw_failed(layer);
    return 1;
}

void CCWinLos::draw_failed(uint8_t layer) {
    if (!(layer & 1)) return;
    const int w = display_mode.width, h = display_mode.height;
    const Color white = Color().set(255, 255, 255, 255);
    view_2d.draw_image_fade_in(page_start, 2000, int16_t((w - 208) / 2), int16_t((h - 168) / 2), "T-FAILED",
                               image_sets[0], white, 0, 2, 0, -1, -1, -1, -1, 0, -1, -1, 0);
    view_2d.draw_image_fade_in(page_start, 2000, int16_t((w - 336) / 2), int16_t((h - 168) / 2 + 218),
                               "T-GIVEUP", image_sets[0], white, 0, 2, 0, -1, -1, -1, -1, 0, -1, -1, 0);
}

// ---- Picture words ----

int CCWinLos::glyph_advance(char c) {
    switch (c) {
        case '1':
            return 25;
        case '2':
            return 30;
        case '7':
            return 28;
        case ',':
            return 24;
        case '$':
            return 38;
        default:
            return c >= '0' && c <= '9' ? 29 : 0;
    }
}

std::vector<std::string> CCWinLos::money_glyphs(float money) {
    std::vector<std::string> out;
    for (const char* c = Misc::format_float(money, 2); *c; ++c)
        if (glyph_advance(*c)) out.emplace_back(1, *c);
    return out;
}

const char* CCWinLos::ordinal_suffix(int rank) {
    if (rank == 11 || rank == 12 || rank == 13) return "th";
    switch (rank % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

int16_t CCWinLos::box_width(int team_size) {
    return int16_t((std::clamp(team_size, 1, max_chefs) - 1) * 30 + 304);
}

int CCWinLos::first_box_top(int count, int yc) {
    return count == 2 ? yc - 51 : count == 3 ? yc - 122 : yc + 20;
}
