#include "screens/design/BuilFcIn.h"

#include <algorithm>

#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "screens/ListBarLook.h"
#include "screens/design/BuilBdIn.h"
#include "screens/design/BuilIpIn.h"
#include "screens/design/BuilRrIn.h"
#include "screens/report/ReportLook.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;

const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);
const Color orange = rgba(247, 172, 72, 255);

constexpr int16_t player_company = 1;

using ButtonDef = SiteShapePanel::ButtonDef;

// In the order of BuilFcIn::ButtonId.
constexpr ButtonDef button_defs[BuilFcIn::button_count] = {
    {323, 34, "fc-closU", "fc-closD", "fc-closO", 0, 0, "FcClose"},
    {280, 424, "fc-okU", "fc-okD", "fc-okH", 0, 0, "FcConfir"},
    {312, 424, "fc-cancU", "fc-cancD", "fc-cancH", 0, 0, "FcCancel"},
    {248, 56, "fc_indpo", "fc_indpd", "fc_indph", 0, 0, "IpButton"},
    {296, 56, "fc_fanco", "fc_fancd", "fc_fanch", 1, 1, "FcButton"},
    {144, 344, "fc-1FU", "fc-1FD", "fc-1FO", 1, 0, "OneFloor"},
    {176, 344, "fc-2FU", "fc-2FD", "fc-2FO", 1, 1, "TwoFloor"},
    {256, 349, "fc-3x3U", "fc-3x3D", "fc-3x3O", 1, 1, "MSize"},
    {224, 349, "fc-3x2U", "fc-3x2D", "fc-3x2O", 1, 0, "SSize"},
    {287, 349, "fc-4X3U", "fc-4X3D", "fc-4X3O", 1, 0, "LSize"},
};

// The player's franchise: it has members and its first belongs to the company.
bool is_player_franchise(const Franchise* f) {
    if (!f || f->get_firm_count() == 0) return false;
    const Firm* first = occupier_array.get_firm(f->get_firm_id(1));
    return first && first->get_group_id() == player_company;
}

const char* cuisine_icon(int kind) {
    switch (kind) {
        case 1:
            return "fc-frech";
        case 4:
            return "fc-itali";
        case 0:
        case 2:
        case 3:
            return "fc-ameri";
        default:
            return nullptr;
    }
}

// Calls f(id, is_franchise) for every candidate in list order.
template <class F>
void for_each_candidate(int16_t except, F f) {
    for (int id = 1; id <= franchise_array.size(); ++id)
        if (is_player_franchise(franchise_array.get(id))) f(int16_t(id), true);
    const Group* company = group_array.get(player_company);
    for (int n = 1; company && n <= company->get_firm_count(); ++n) {
        const Firm* firm = occupier_array.get_firm(company->get_firm_id(n));
        if (!firm || firm->get_group_id() != player_company || firm->is_franchised()) continue;
        if (except && firm->id == except) continue;
        f(firm->id, false);
    }
}

}  // namespace

int BuilFcIn::init() {
    x1 = 8, y1 = 32, x2 = 350, y2 = 454;
    width = 343, height = 423;
    image_set = &building_resturant_franchise_res;
    texture = nullptr;
    hide_time = 0;
    create_buttons(buttons.data(), button_defs, button_count, image_set);
    scroll_bar.init(323, 104, 332, 344, scroll_page, draw_bar, 0, 1, 1);
    scroll_bar.set_range(1, 1, 1);
    storeys = 1;
    selected_entry = -1;
    list_city = 0;
    list_built = list_valid = 0;
    source_kind = 1;
    total_cost = 0;
    width_cells = 3, depth_cells = 3;
    rebuild_flag = 0, rebuild_restaurant_id = 0;
    return 1;
}

int BuilFcIn::deinit() {
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) e->button.deinit();
    entries.clear();
    list_built = list_valid = 0;
    scroll_bar.deinit();
    for (Button& b : buttons) b.deinit();
    image_set = nullptr;
    release_texture();
    return 1;
}

void BuilFcIn::show() {
    rebuild_flag = building_resturant_independent_panel.rebuild_flag;
    rebuild_restaurant_id = building_resturant_independent_panel.rebuild_restaurant_id;
    list_valid = 0;
    Screen::show();
}

void BuilFcIn::reset_selection() {
    selected_entry = -1;
    scroll_bar.set_position(1);
}

void BuilFcIn::apply_site_size() {
    choose_footprint(fit_footprint());
}

float BuilFcIn::get_total_cost(int kind) {
    total_cost =
        building_resturant_independent_panel.get_total_cost(storeys + 1, width_cells, depth_cells, kind);
    return total_cost;
}

void BuilFcIn::confirm() {
    hide();
    building_resturant_rename_panel.set_mode(BuilRrIn::mode_franchise);
    building_resturant_rename_panel.show();
}

// ---- Rows ----

int BuilFcIn::count_candidates() const {
    int n = 0;
    for_each_candidate(rebuild_flag ? rebuild_restaurant_id : int16_t(0), [&](int16_t, bool) { ++n; });
    return n;
}

void BuilFcIn::refresh_list() {
    const int16_t city = city_view.city_id;
    const bool stale = !list_valid || !list_built || city != list_city;
    if (!stale && count_candidates() == int(entries.size())) return;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) e->button.deinit();
    entries.clear();
    for_each_candidate(rebuild_flag ? rebuild_restaurant_id : int16_t(0), [&](int16_t id, bool franchise) {
        const int n = int(entries.size());
        FranchiseSlot& s = entries.emplace_back();
        s.id = id;
        s.franchise = franchise ? 1 : 0;
        s.button.create(row_x, int16_t(first_row_y + row_height * n), image_set,
                        n % 2 ? "fc-slot2" : "fc-slot1", "fc-slotd", "fc-sloto", nullptr, 0, 0, 0, 1, 1, 0, 0,
                        0);
    });
    if (selected_entry >= int(entries.size())) selected_entry = -1;
    list_valid = list_built = 1;
    list_city = city;
    if (!entries.empty()) scroll_bar.set_range(1, int(entries.size()), scroll_bar.get_position());
}

Firm* BuilFcIn::source_of(const FranchiseSlot& slot) {
    if (!slot.franchise) return occupier_array.get_firm(slot.id);
    const Franchise* f = franchise_array.get(slot.id);
    return f && f->get_firm_count() ? occupier_array.get_firm(f->get_firm_id(1)) : nullptr;
}

int BuilFcIn::member_count(const FranchiseSlot& slot) {
    if (!slot.franchise) return 1;
    const Franchise* f = franchise_array.get(slot.id);
    return f ? f->get_firm_count() : 0;
}

int BuilFcIn::revenue_of(const FranchiseSlot& slot) {
    if (!slot.franchise) {
        const Firm* firm = occupier_array.get_firm(slot.id);
        return firm ? int(firm->money().get_income_total(0)) : 0;
    }
    const Franchise* f = franchise_array.get(slot.id);
    return f && f->get_firm_count() ? int(f->get_income_total(0) / float(f->get_firm_count())) : 0;
}

int BuilFcIn::profit_of(const FranchiseSlot& slot) {
    if (!slot.franchise) {
        const Firm* firm = occupier_array.get_firm(slot.id);
        return firm ? int(firm->money().get_income_total(0) - firm->money().get_expense_total(0)) : 0;
    }
    const Franchise* f = franchise_array.get(slot.id);
    if (!f || !f->get_firm_count()) return 0;
    return int((f->get_income_total(0) - f->get_expense_total(0)) / float(f->get_firm_count()));
}

int16_t BuilFcIn::row_y(int n) const {
    return int16_t(first_row_y + row_height * (n + 1 - scroll_bar.get_position()));
}

void BuilFcIn::update_source_kind() {
    if (selected_entry < 0 || selected_entry >= int(entries.size())) return;
    if (const Firm* source = source_of(entries[size_t(selected_entry)]))
        source_kind = int8_t(source->get_restaurant_kind());
}

int BuilFcIn::draw_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, &building_resturant_franchise_res);
}

void BuilFcIn::draw_row(const FranchiseSlot& slot, uint8_t layer) {
    const Button& b = slot.button;
    const Firm* source = source_of(slot);
    if ((layer & 1) && source)
        if (const char* icon = cuisine_icon(source->get_restaurant_kind()))
            view_2d.draw_image(int16_t(b.x1 + 264), int16_t(b.y1 + 10), icon, image_set, white);
    if (!(layer & 4)) return;
    const Franchise* f = slot.franchise ? franchise_array.get(slot.id) : nullptr;
    const char* name = f ? f->get_name() : source ? source->get_name() : "";
    font_verdana.draw_text_centered(b.x1 + 24, b.y1 + 8, b.x1 + 240, b.y1 + 23, name, black);
    const struct {
        const char* label;
        const char* value;
        int dy;
    } lines[] = {
        {txt_basic.basic_buildin_10(), Misc::format_number(member_count(slot), 1), 30},
        {txt_basic.basic_buildin_11(), Misc::format_number(revenue_of(slot), 2), 46},
        {txt_basic.basic_buildin_12(), Misc::format_number(profit_of(slot), 2), 62},
    };
    for (const auto& l : lines) {
        font_verdana.draw_text(b.x1 + 8, b.y1 + l.dy, l.label, black);
        font_verdana.draw_text_right(b.x2 - 8, b.y1 + l.dy, l.value, black);
    }
}

int BuilFcIn::on_draw(uint8_t layer) {
    if (!image_set) return 0;
    refresh_list();
    if (!texture) texture = texture_array.get_texture("BuilFcIn", Texture::kind_2d);
    if (layer & 1) {
        view_2d.draw_image(8, 32, "fc-ftop", image_set, white);
        view_2d.draw_image(8, 104, "fc-f1p", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1, 367);
        view_2d.draw_image(8, 368, "fc-fbot", image_set, white);
    }
    for (int n = 0; n < int(entries.size()); ++n) {
        FranchiseSlot& s = entries[size_t(n)];
        const int16_t y = row_y(n);
        s.button.move(row_x, y, -1, -1, 0);
        if (n == selected_entry)
            s.button.set_down();
        else
            s.button.set_up();
        const bool shown = y >= first_row_y && y <= last_row_y;
        if (shown) {
            s.button.enable();
            s.button.draw(layer);
            draw_row(s, layer);
        } else {
            s.button.disable();
        }
    }
    for (Button& b : buttons) b.draw(layer);
    if (layer & 4) {
        font_verdana.draw_text(24, 78, txt_basic.basic_buildin_9(), black);
        font_verdana.draw_text(24, 355, txt_basic.basic_buildin_7(), white);
        update_source_kind();
        font_verdana.draw_text(32, 374, txt_basic.basic_buildin_8(), white);
        font_verdana.draw_text(32, 394, txt_basic.basic_buildin_26(), white);
        font_verdana.draw_text_right(320, 370, Misc::format_float(get_total_cost(source_kind), 2), orange);
        const int upkeep = building_resturant_independent_panel.get_maintenance_cost(
            storeys + 1, width_cells, depth_cells, source_kind);
        font_verdana.draw_text_right(320, 390, Misc::format_number(upkeep, 2), orange);
    }
    if (entries.size() > size_t(scroll_page)) scroll_bar.draw(layer);
    if (layer & 4) building_resturant_building_detail_panel.mark_selected_land();
    return 1;
}

int BuilFcIn::on_detect(uint8_t flag) {
    if (flag || !image_set) return 0;
    set_help_keys(buttons.data(), button_defs, button_count);
    BuilBdIn& bd = building_resturant_building_detail_panel;
    auto clicked = [&](int id) { return buttons[size_t(id)].detect(0, 0, -1, 0, 1, 0) > 0; };
    if (clicked(bt_close)) {
        hide();
        bd.clear_map_mark();
        reset_selection();
        return 1;
    }
    if (clicked(bt_cancel)) {
        hide();
        if (!rebuild_flag) {
            bd.show();
            reset_selection();
        }
        return 1;
    }
    if (clicked(bt_ok)) {
        if (selected_entry >= 0) confirm();
        return 1;
    }
    if (clicked(bt_independent_tab)) {
        hide();
        building_resturant_independent_panel.show();
        return 1;
    }
    if (detect_shape_click()) return 1;
    if (entries.size() > size_t(scroll_page) && scroll_bar.detect() == 1) return 1;
    for (int n = 0; n < int(entries.size()); ++n) {
        Button& b = entries[size_t(n)].button;
        if (b.detect_double_click(0) > 0) {
            selected_entry = int16_t(n);
            confirm();
            return 1;
        }
        if (b.detect(0, 0, -1, 0, 0, 0) > 0) {
            selected_entry = int16_t(n);
            return 1;
        }
    }
    return 0;
}
