// The management page's training and advertising tabs: a slider per
// franchise and per restaurant of no franchise setting its monthly
// spending, a gauge of the spending's effect and the company's total.
#include <algorithm>
#include <cmath>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "screens/report/Report.h"
#include "screens/report/ReportLook.h"
#include "screens/report/ReportScope.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/people/UnitStaff.h"

namespace {

using report_look::black;
using report_look::draw_cut_image;
using report_look::white;

int draw_spending_slider(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    draw_cut_image(int16_t(bar->x1 + 1), int16_t(bar->y1 + 2), "tGuage1", report_management_panel.image_set,
                   bar->get_position(), 8);
    return 1;
}

float maximum_of(int tab_index) {
    return tab_index == 0 ? Firm::rating_constants.max_training : Firm::rating_constants.max_advertising;
}

}  // namespace

float RepoMana::spending_from_position(int32_t position, float maximum) {
    return float(position) / float(slider_steps) * maximum;
}

int32_t RepoMana::position_from_spending(float spending, float maximum) {
    if (!(maximum > 0)) return 0;
    const float p = std::trunc(spending / maximum * float(slider_steps));
    return int32_t(std::clamp(p, 0.0f, float(slider_steps)));
}

std::vector<int16_t> RepoMana::list_spending_entries(int part) const {
    const Group* g = player_group;
    if (part == franchise_part) return player_franchises(g);
    std::vector<int16_t> out;
    if (!g) return out;
    for (int n = 1; n <= g->get_firm_count(); ++n) {
        const Firm* f = g->get_firm(n);
        if (f && f->get_franchise_id() == 0) out.push_back(int16_t(n));
    }
    return out;
}

int32_t RepoMana::spending_restaurant_count() const {
    return player_group ? player_group->get_firm_count() : 0;
}

bool RepoMana::spending_entries_changed() const {
    for (int part = 0; part < 2; ++part)
        if (!spending_parts[part].built || list_spending_entries(part) != spending_parts[part].numbers)
            return true;
    return false;
}

int16_t RepoMana::spending_row_y(int row) const {
    const int t = spending_tab_index();
    const int base = t == 0 ? training_base : advertising_base;
    return int16_t(base + 16 * (row - spending_bars[t].get_position()));
}

bool RepoMana::spending_row_visible(int row) const {
    const int t = spending_tab_index();
    const int r = row - spending_bars[t].get_position();
    return r >= 0 && r < (t == 0 ? training_rows : advertising_rows);
}

void RepoMana::build_franchise_rows() {
    spending_total_rows = 0;
    build_spending_part(franchise_part);
}

void RepoMana::build_restaurant_rows() {
    build_spending_part(restaurant_part);
}

void RepoMana::build_spending_part(int part) {
    SpendingPart& p = spending_parts[part];
    if (p.built) return;
    p.numbers = list_spending_entries(part);
    const int count = int(p.numbers.size());
    if (part == franchise_part) {
        p.header = count >= 1 ? 0 : -1;
    } else {
        const SpendingPart& fp = spending_parts[franchise_part];
        p.header = count >= 1 ? int16_t(fp.header + int(fp.numbers.size()) + 1) : -1;
    }
    if (count >= 1) spending_total_rows = int16_t(spending_total_rows + count + 1);
    const int16_t visible[2] = {training_rows, advertising_rows};
    for (int t = 0; t < 2; ++t)
        spending_bars[t].set_range(
            0, visible[t] < spending_total_rows ? spending_total_rows - visible[t] + 1 : 1, 0);
    // Slots by number, sized by the largest number listed: a slot keeps its
    // sliders' positions over rebuilds.
    int largest = 0;
    for (int16_t n : p.numbers) largest = std::max<int>(largest, n);
    if (p.slots.size() < size_t(largest) + 1) p.slots.resize(size_t(largest) + 1);
    for (int16_t n : p.numbers)
        if (!p.slots[size_t(n)]) p.slots[size_t(n)] = std::make_unique<SpendingSlot>();
    p.placed_position = -1;
    place_sliders(part);
    p.built = 1;
}

void RepoMana::place_sliders(int part) {
    SpendingPart& p = spending_parts[part];
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    for (size_t k = 0; k < p.numbers.size(); ++k) {
        SpendingSlot* slot = p.get_slot(p.numbers[k]);
        if (!slot) continue;
        const int y = y0 + spending_row_y(p.header + int(k) + 1);
        for (HScrollBar& s : slot->sliders) {
            if (!slot->created) {
                s.init(int16_t(x0 + 343), int16_t(y + 2), int16_t(x0 + 454), int16_t(y + 10), 2,
                       draw_spending_slider, 0, 1, 1);
                s.set_range(0, slider_steps + 1, 0);
            } else {
                s.move(int16_t(x0 + 343), int16_t(y + 2), int16_t(x0 + 454), int16_t(y + 10));
            }
        }
        slot->created = 1;
    }
    p.placed_position = spending_bars[spending_tab_index()].get_position();
}

void RepoMana::rebuild_spending_rows() {
    spending_parts[franchise_part].built = spending_parts[restaurant_part].built = 0;
    build_franchise_rows();
    build_restaurant_rows();
    built_restaurant_count = spending_restaurant_count();
}

int32_t RepoMana::get_training_level(int kind, int number) const {
    std::vector<const Firm*> firms;
    if (kind == 1) {
        if (const Franchise* fr = franchise_array.get(number))
            for (int n = 1; n <= fr->get_firm_count(); ++n)
                if (const Firm* f = fr->get_firm(n)) firms.push_back(f);
    } else if (player_group) {
        if (const Firm* f = player_group->get_firm(number)) firms.push_back(f);
    }
    int32_t sum = 0, count = 0;
    for (const Firm* f : firms)
        for (int n = 1; n <= f->get_staff_count(); ++n) {
            Unit* u = f->get_staff(n);
            UnitStaff* s = u ? u->as_staff() : nullptr;
            if (!s || u->as_chef()) continue;
            sum = int32_t(float(sum) + s->get_skill());
            ++count;
        }
    return count == 0 || sum == 0 ? 0 : sum / count;
}

int32_t RepoMana::get_effect(int part, int number) const {
    if (tab == training_tab) return get_training_level(part == franchise_part ? 1 : 2, number);
    if (part == restaurant_part) {
        const Firm* f = player_group ? player_group->get_firm(number) : nullptr;
        return f ? f->get_ca_rating() : 0;
    }
    const Franchise* fr = franchise_array.get(number);
    int32_t sum = 0, count = 0;
    for (int n = 1; fr && n <= fr->get_firm_count(); ++n)
        if (const Firm* f = fr->get_firm(n)) {
            sum += f->get_ca_rating();
            ++count;
        }
    return count ? sum / count : 0;
}

float RepoMana::update_spending() {
    const int t = spending_tab_index();
    const float maximum = maximum_of(t);
    const bool released = mouse.is_release_event();
    float total = 0;
    // The slider's position as spending; a slider at 0 first follows a
    // spending set elsewhere (a load, a rebuild).
    auto spend = [&](SpendingSlot& slot, float stored) {
        HScrollBar& s = slot.sliders[t];
        int32_t p = s.get_position();
        if (p == 0 && stored != 0 && !released && maximum > 0) {
            s.set_position(position_from_spending(stored, maximum));
            p = s.get_position();
        }
        slot.spending[t] = spending_from_position(p, maximum);
        return slot.spending[t];
    };
    for (int16_t id : player_franchises(player_group)) {
        Franchise* fr = franchise_array.get(id);
        SpendingSlot* slot = spending_parts[franchise_part].get_slot(id);
        if (!fr || !slot || !slot->created) continue;
        const float v = spend(*slot, t == 0 ? fr->get_training_budget() : fr->get_advertising_budget());
        t == 0 ? fr->set_training_budget(v) : fr->set_advertising_budget(v);
        total += float(fr->get_firm_count()) * v;
    }
    for (int16_t n : list_spending_entries(restaurant_part)) {
        Firm* f = player_group ? player_group->get_firm(n) : nullptr;
        SpendingSlot* slot = spending_parts[restaurant_part].get_slot(n);
        if (!f || !slot || !slot->created) continue;
        const float v = spend(*slot, t == 0 ? f->get_training_budget() : f->get_advertising_budget());
        t == 0 ? f->set_training_budget(v) : f->set_advertising_budget(v);
        total += t == 0 ? f->get_training_budget() : f->get_advertising_budget();
    }
    return total;
}

// -- Drawing --

void RepoMana::draw_training_tab() {
    spending_bars[0].draw(7);
    view_2d.draw_image(int16_t(Report::origin_x() + 80), int16_t(Report::origin_y() + 344), "tTotal",
                       image_set, white);
    draw_spending_rows(franchise_part);
    draw_spending_rows(restaurant_part);
}

void RepoMana::draw_advertising() {
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    const char* help_keys[4] = {"TvAd", "RaAd", "NeAd", "MaAd"};
    const char* media[4] = {"tv", "radio", "news", "mag"};
    for (int i = 0; i < 4; ++i)
        help.set_item(int16_t(x0 + 352 + 64 * i), int16_t(y0 + 88), int16_t(x0 + 400 + 64 * i),
                      int16_t(y0 + 136), help_keys[i]);
    spending_bars[1].draw(7);
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 344), "tTotal", image_set, white);
    for (int i = 0; i < 4; ++i)
        view_2d.draw_image(int16_t(x0 + 352 + 64 * i), int16_t(y0 + 88), "adBox", image_set, white);
    for (int i = 0; i < 4; ++i)
        view_2d.draw_image(int16_t(x0 + 352 + 64 * i), int16_t(y0 + 88), media[i], image_set, white);
    for (Button& b : media_boxes) {
        b.enable();
        b.draw(7);
    }
    draw_spending_rows(franchise_part);
    draw_spending_rows(restaurant_part);
}

void RepoMana::draw_spending_rows(int part) {
    SpendingPart& p = spending_parts[part];
    if (!p.built || p.numbers.empty()) return;
    const int t = spending_tab_index();
    if (p.placed_position != spending_bars[t].get_position()) place_sliders(part);
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    if (spending_row_visible(p.header))
        view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + spending_row_y(p.header)), "tHeader", image_set,
                           white);
    for (size_t k = 0; k < p.numbers.size(); ++k) {
        SpendingSlot* slot = p.get_slot(p.numbers[k]);
        if (!slot || !slot->created) continue;
        const int row = p.header + int(k) + 1;
        if (!spending_row_visible(row)) {
            for (HScrollBar& s : slot->sliders) s.disable();
            continue;
        }
        const int16_t y = int16_t(y0 + spending_row_y(row));
        view_2d.draw_image(int16_t(x0 + 80), y, p.numbers[k] % 2 ? "tSlotDa" : "tSlotLi", image_set, white);
        view_2d.draw_image(int16_t(x0 + 343), int16_t(y + 2), "tGuageB", image_set, white);
        view_2d.draw_image(int16_t(x0 + 471), int16_t(y + 2), "tGuageB", image_set, white);
        help.set_item(int16_t(x0 + 343), int16_t(y + 2), int16_t(x0 + 456), int16_t(y + 12),
                      t == 0 ? "SpenBarT" : "SpenBarA");
        const int32_t effect = get_effect(part, p.numbers[k]);
        draw_cut_image(int16_t(x0 + 471), int16_t(y + 3), "tGuage2", image_set,
                       int(float(effect) / 100.0f * float(slider_steps)), 8);
        slot->sliders[t].enable();
        slot->sliders[t].draw(7);
        slot->sliders[1 - t].disable();
    }
}

void RepoMana::draw_spending_texts() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    const bool training = tab == training_tab;
    f.draw_text(x0 + 72, y0 + 74, training ? txt_basic.basic_report_49() : txt_basic.basic_report_55(),
                black);
    f.draw_text(x0 + 88, y0 + 347, txt_basic.basic_report_54(), black);
    f.draw_text_right(x0 + 582, y0 + 347, Misc::format_number(int32_t(spending_total), 2), black);
    draw_spending_part_texts(franchise_part);
    draw_spending_part_texts(restaurant_part);
}

void RepoMana::draw_spending_part_texts(int part) {
    const SpendingPart& p = spending_parts[part];
    if (!p.built || p.numbers.empty()) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    const bool training = tab == training_tab;
    if (spending_row_visible(p.header)) {
        const int y = y0 + spending_row_y(p.header) + 1;
        f.draw_text(x0 + 88, y,
                    part == franchise_part ? txt_basic.basic_report_50() : txt_basic.basic_report_53(),
                    black);
        f.draw_text(x0 + 349, y, txt_basic.basic_report_51(), black);
        if (training)
            f.draw_text(x0 + 471, y, txt_basic.basic_report_52(), black);
        else
            f.draw_text(x0 + 465, y, txt_basic.basic_report_56(), black);
    }
    for (size_t k = 0; k < p.numbers.size(); ++k) {
        const int row = p.header + int(k) + 1;
        if (!spending_row_visible(row)) continue;
        const char* name = nullptr;
        if (part == franchise_part) {
            if (const Franchise* fr = franchise_array.get(p.numbers[k])) name = fr->get_name();
        } else if (const Firm* firm = player_group ? player_group->get_firm(p.numbers[k]) : nullptr) {
            name = firm->get_name();
        }
        if (name) f.draw_text(x0 + 88, y0 + spending_row_y(row) + 1, name, white);
    }
}

// -- Input --

int RepoMana::detect_spending() {
    if (tab == training_tab && spending_bars[0].detect()) return 1;
    if (tab == advertising_tab) {
        for (Button& b : media_boxes)
            if (b.detect(0, 0, -1, 0, 0, 0) > 0) return 1;
        if (spending_bars[1].detect()) return 1;
    }
    return 0;
}

int RepoMana::detect_sliders(int part) {
    const SpendingPart& p = spending_parts[part];
    // Sliders left enabled by a spending tab take nothing on the others.
    if (tab != training_tab && tab != advertising_tab) return 0;
    if (!p.built || p.numbers.empty()) return 0;
    if (part == restaurant_part && !player_group) return 0;
    int taken = 0;
    for (int16_t n : p.numbers)
        if (SpendingSlot* slot = p.get_slot(n); slot && slot->created)
            for (HScrollBar& s : slot->sliders)
                if (s.detect()) taken = 1;
    return taken;
}
