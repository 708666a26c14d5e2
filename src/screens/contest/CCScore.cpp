#include "screens/contest/CCScore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookContDef.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "game/characters/CookContCompNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/CCWinLos.h"
#include "screens/contest/ContestScreens.h"
#include "screens/report/ReportLook.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitStaff.h"

using report_look::white;

namespace {

int board_x0() {
    return (display_mode.width - CCScore::board_width) / 2;
}
int board_y0() {
    return (display_mode.height - CCScore::board_height) / 2;
}

int16_t to_px(float v) {
    return int16_t(std::trunc(v));
}

int32_t points_of(const CookCont::Entrant& row, int round) {
    return round >= 1 && size_t(round) <= row.points.size() ? row.points[size_t(round - 1)] : 0;
}

int row_count(const std::vector<CookCont::Entrant>& rows) {
    return std::min(int(rows.size()), CCScore::max_rows);
}

// The round's best points over the board's rows.
int32_t best_points(const std::vector<CookCont::Entrant>& rows, int round) {
    int32_t best = INT32_MIN;
    for (int j = 0; j < row_count(rows); ++j) best = std::max(best, points_of(rows[size_t(j)], round));
    return best;
}

int round_count(const CookContDef* def) {
    return def ? std::min(int(def->rounds.size()), CookCont::max_rounds) : 0;
}

}  // namespace

// ---- Slots ----

int CCScore::init() {
    score_images = &cook_cont_score_res;
    score_texture = nullptr;
    next_button.create(0, int16_t(board_y0() + board_height + 1), score_images, "nexrdU", "nexrdD", "nexrdH",
                       nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    next_button.set_help_key("nexrdD");
    hide_time = show_time = step_time = 0;
    started = false;
    contest_screens::install();
    return 1;
}

int CCScore::deinit() {
    contest_screens::remove();
    score_images = nullptr;
    release_texture();
    next_button.deinit();
    return 1;
}

void CCScore::release_texture() {
    release(score_texture);
    images_loaded = 0;
}

void CCScore::show() {
    Panel::show();
    show_time = Misc::get_time();
    started = false;
}

void CCScore::hide() {
    Panel::hide();
    hide_time = sys.now;
    show_time = step_time = 0;
    started = false;
}

bool CCScore::is_step_due() const {
    return Misc::get_time() - show_time > slide_ms - 1;
}

void CCScore::process() {
    mark();
    if (is_visible()) {
        if (is_step_due() && !started) {
            started = true;
            step_time = Misc::get_time();
        }
    } else if (release_due(is_shown(), hide_time)) {
        release_texture();
    }
}

CookCont* CCScore::get_contest() const {
    Place* place = place_view.get_main_place();
    if (!place) place = place_view.get_place();
    return place ? &place->cook_cont : nullptr;
}

const CookContDef* CCScore::get_contest_def() const {
    CookCont* cc = get_contest();
    return cc ? cc->get_def() : nullptr;
}

// ---- Ranks and sounds ----

int CCScore::rank_of(const std::vector<CookCont::Entrant>& rows, int row, bool final) {
    if (final) return row;
    const int32_t total = rows[size_t(row)].total();
    return int(std::count_if(rows.begin(), rows.end(),
                             [&](const CookCont::Entrant& e) { return e.total() > total; }));
}

int CCScore::round_rank_of(const std::vector<CookCont::Entrant>& rows, int row, int round, bool final) {
    if (final) return row;
    const int32_t p = points_of(rows[size_t(row)], round);
    return int(std::count_if(rows.begin(), rows.end(),
                             [&](const CookCont::Entrant& e) { return points_of(e, round) > p; }));
}

Color CCScore::rank_colour(int index, uint8_t alpha) {
    const int i = std::clamp(index, 0, max_rows - 1);
    return report_look::rgba(255, 255 - 51 * i, 0, alpha);
}

const char* CCScore::take_row_sound(int q, const std::vector<CookCont::Entrant>& rows, int round, int coin) {
    if (q == last_reveal) return nullptr;
    last_reveal = int16_t(q);
    if (q < 0 || q >= row_count(rows)) return nullptr;
    if (points_of(rows[size_t(q)], round) == best_points(rows, round)) return "SWS09";
    return coin ? "SWS02" : "SWS10";
}

// ---- Input ----

int CCScore::on_detect(uint8_t taken) {
    if (taken) return 0;
    if (!next_button.detect(0, 0, -1, 0, 0, 0)) return 0;
    CookCont* cc = get_contest();
    const CookContDef* def = get_contest_def();
    if (cc && def && cc->round < round_count(def)) {
        cc->next_round();
    } else if (cc) {
        cc->step = CookCont::step_closing;
        cc->closing_step = CookCont::closing_camera;
    }
    hide();
    return 0;
}

// ---- Drawing ----

float CCScore::slide() const {
    const uint32_t e = Misc::get_time() - show_time;
    return e <= slide_ms ? float(e) / float(slide_ms) : 1.0f;
}

float CCScore::strip_x() const {
    const int w = display_mode.width;
    const float rest = float(board_x0() + strip_left);
    const uint32_t e = Misc::get_time() - show_time;
    return e <= slide_ms ? float(w) - slide() * (float(w) - rest) : rest;
}

int CCScore::on_draw(uint8_t layer) {
    if (!score_images) return 1;
    if (!score_texture) score_texture = texture_array.get_texture("CCSCORE", Texture::kind_2d);
    CookCont* cc = get_contest();
    const CookContDef* def = get_contest_def();
    const float s = slide();
    const int y0 = board_y0();
    if ((layer & 1) && def) draw_frame(s, round_count(def));
    if (cc && def) draw_rows(layer, s);
    if ((layer & 4) && started && cc && def) draw_round_scores(layer);
    const float xs = strip_x();
    if ((layer & 1) && cc && def)
        view_2d.draw_image(to_px(xs), int16_t(y0 + board_height),
                           cc->round < round_count(def) ? "nextrd" : "ok", score_images, white);
    next_button.move(to_px(xs + 97), next_button.y1, to_px(xs + 97 + 30), next_button.y2, 0);
    next_button.draw(layer);
    return 1;
}

void CCScore::draw_frame(float s, int rounds) {
    const int x0 = board_x0(), y0 = board_y0();
    const float yb = s * float(y0);
    const ImageSet* set = score_images;
    view_2d.draw_image(to_px(s * float(x0)), int16_t(y0 - 32), "title", set, white);
    view_2d.draw_image(int16_t(x0), to_px(yb), "boardLt", set, white);
    view_2d.draw_image(int16_t(x0 + 8), to_px(yb), "board1p", set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(x0 + 631), -1);
    view_2d.draw_image(int16_t(x0 + 632), to_px(yb), "boardR", set, white);
    for (int k = 1; k <= rounds; ++k) {
        const int xk = x0 + rounds_left + round_step * (k - 1);
        const std::string picture = "Round" + std::to_string(k);
        view_2d.draw_image(int16_t(xk + 20), to_px(yb + 12), picture.c_str(), set, white);
        view_2d.draw_image(int16_t(xk), to_px(yb + 5), "round", set, white);
    }
    view_2d.draw_image(int16_t(x0 + 545), to_px(yb + 10), "total", set, white);
    view_2d.draw_image(int16_t(x0 + 600), to_px(yb + 10), "rank", set, white);
}

const char* CCScore::row_name(const CookCont& cc, const CookCont::Entrant& row) const {
    const CookContDef* def = get_contest_def();
    if (row.team == -1) {
        if (def && def->team_size == 1) {
            Unit* u = unit_array.get(cc.get_competitor(cc.selected_entrant));
            UnitStaff* staff = u ? u->as_staff() : nullptr;
            return staff ? staff->get_staff_name() : "";
        }
        const Group* company = group_array.get(1);
        return company ? company->get_name() : "";
    }
    if (!def || row.team < 0 || size_t(row.team) >= def->rivals.size()) return "";
    const int16_t name = def->rivals[size_t(row.team)].name;
    const CookContCompNameRecord* r =
        name >= 1 && name <= cook_cont_comp_name_res.count() ? cook_cont_comp_name_res.get(name) : nullptr;
    return r ? r->name : "";
}

void CCScore::draw_rows(uint8_t layer, float s) {
    CookCont& cc = *get_contest();
    const CookContDef* def = get_contest_def();
    const std::vector<CookCont::Entrant>& rows = cc.get_entrants();
    const bool final = cc.is_final();
    const int x0 = board_x0(), y0 = board_y0();
    const float yb = s * float(y0);
    const int rounds = round_count(def);
    const ImageSet* set = score_images;
    for (int j = 0; j < row_count(rows); ++j) {
        const CookCont::Entrant& row = rows[size_t(j)];
        const int yj = int(std::trunc(yb + float(rows_top))) + row_step * j;
        const bool own = row.team == -1;
        if (layer & 1) {
            view_2d.draw_image(int16_t(x0 + 8), int16_t(yj), own ? "longboxD" : "longboxL", set, white);
            for (int k = 1; k <= rounds; ++k)
                view_2d.draw_image(int16_t(x0 + rounds_left + round_step * (k - 1)), int16_t(yj),
                                   own ? "boxDrk" : "boxLigt", set, white);
            view_2d.draw_image(int16_t(x0 + total_left), int16_t(yj), own ? "boxDrk" : "boxLigt", set, white);
            view_2d.draw_image(int16_t(x0 + rank_left), int16_t(yj), own ? "shboxD" : "shboxL", set, white);
        }
        if (!(layer & 4)) continue;
        font_verdana.draw_text_box(x0 + 13, yj + 3, x0 + 178, yj + 27, row_name(cc, row), white, 0, 0,
                                   own ? 0 : 1, own ? 0 : 2, 0, 1.0f, 1.0f, 3);
        for (int k = 1; k < cc.round && k <= rounds; ++k) {
            const int xk = x0 + rounds_left + round_step * (k - 1);
            font_verdana.draw_text_centered(xk, yj, xk + 62, yj + 30,
                                            Misc::format_number(points_of(row, k), 1), white, 0, 2, 2, 0);
        }
        const int r = rank_of(rows, j, final);
        font_verdana.draw_text_centered(x0 + rank_left, yj, x0 + 632, yj + 32, Misc::format_number(r + 1, 1),
                                        rank_colour(r, 255), 0, 2, 2, 0);
    }
}

void CCScore::draw_round_scores(uint8_t layer) {
    if (!(layer & 4)) return;
    CookCont* cc = get_contest();
    if (!cc) return;
    const std::vector<CookCont::Entrant>& rows = cc->get_entrants();
    const bool final = cc->is_final();
    const int x0 = board_x0(), y0 = board_y0();
    const float yb = slide() * float(y0);
    const int round = cc->round;
    const int xr = x0 + rounds_left + round_step * (round - 1);
    const uint32_t t = Misc::get_time() - step_time;
    const uint32_t q = t / reveal_ms;
    const double f = double(t) / reveal_ms - double(q);
    for (int j = 0; j < row_count(rows); ++j) {
        const CookCont::Entrant& row = rows[size_t(j)];
        const int yj = int(std::trunc(yb + float(rows_top))) + row_step * j;
        const uint8_t alpha = uint32_t(j) < q ? 255 : uint32_t(j) == q ? uint8_t(std::trunc(f * 255)) : 0;
        font_verdana.draw_text_centered(xr, yj, xr + 62, yj + 30,
                                        Misc::format_number(points_of(row, round), 1),
                                        rank_colour(round_rank_of(rows, j, round, final), alpha), 0, 2, 2, 0);
        font_verdana.draw_text_centered(x0 + total_left, yj, x0 + total_left + 62, yj + 30,
                                        Misc::format_number(row.total(), 1),
                                        rank_colour(rank_of(rows, j, final), alpha), 0, 2, 2, 0);
    }
    // The reveal index of a long-shown board stays within the int16 range.
    const int index = int(std::min<uint32_t>(q, INT16_MAX));
    if (index == last_reveal) return;
    // The coin is drawn only for a row below the round's best.
    int coin = 0;
    if (index < row_count(rows) && points_of(rows[size_t(index)], round) != best_points(rows, round))
        coin = misc.random_range(0, 1);
    if (const char* sound = take_row_sound(index, rows, round, coin)) sound_man.play_sound(sound);
}
