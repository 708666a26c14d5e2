// The report book's sales page: the eight sales lists of the selection's
// dishes, drinks and sets, and the table drawn from them with its totals,
// scrolling, column help and the double click into the recipe book.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/world/BeverageRes.h"
#include "screens/food/Food.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"

namespace {

using report_look::rgba;

constexpr int table_top = 136, row_height = 16;

bool is_dish_list(int k) {
    return k >= 1 && k <= 5;
}
bool is_drink_list(int k) {
    return k == 6 || k == 7;
}

const BeverageRecord* beverage_record(int16_t n) {
    return n >= 1 && n <= beverage_res.count() ? beverage_res.get(n) : nullptr;
}

// Set row n of list 8: row 1 the menu's second set, row 2 its first.
MenuSet* set_of_row(FoodMenu& menu, int n) {
    return n == 1 ? menu.get_set(2) : n == 2 ? menu.get_set(1) : nullptr;
}

struct SetHistory {
    int16_t sold[menu_history_size];
    int8_t quality[menu_history_size];
    float prices[menu_history_size];
    explicit SetHistory(const MenuSet& set) {
        for (int e = 0; e < menu_history_size; ++e) {
            sold[e] = set.get_sold(e);
            quality[e] = set.get_quality(e);
            prices[e] = set.get_price_history(e);
        }
    }
};

// The unit cost of an item id of list k; sets take their menu's set.
float unit_cost(int k, int16_t id, FoodMenu* menu, int n) {
    if (is_dish_list(k)) {
        const Recipe* r = recipe_array.get(id);
        return r ? r->get_ingredient_cost() : 0;
    }
    if (is_drink_list(k)) {
        const BeverageRecord* b = beverage_record(id);
        return b ? b->cost : 0;
    }
    MenuSet* set = menu ? set_of_row(*menu, n) : nullptr;
    return set ? set->get_cost() : 0;
}

// The menus of the selection's restaurants for scopes 0 and 1, missing
// restaurants left out.
std::vector<FoodMenu*> selection_menus() {
    std::vector<FoodMenu*> out;
    auto take = [&out](const Firm* f) {
        if (FoodMenu* m = f ? f->get_food_menu() : nullptr) out.push_back(m);
    };
    if (report_panel.scope == ReportScope::company) {
        if (const Group* g = report_player_group())
            for (int n = 1; n <= g->get_firm_count(); ++n) take(g->get_firm(n));
    } else if (report_panel.scope == ReportScope::franchise) {
        if (const Franchise* fr = franchise_array.get(report_panel.franchise_index))
            for (int n = 1; n <= fr->get_firm_count(); ++n) take(fr->get_firm(n));
    }
    return out;
}

// One restaurant's item over a period, in one walk of its histories: the
// quantity, the price averaged over the months it is not 0, and the
// quality averaged over the period's months; periods 0 and 1 take their
// month's values. The sums run as the book's period operations run them.
struct ItemPeriod {
    int32_t sold = 0;
    float price = 0, quality = 0;
};
ItemPeriod reduce_item(const report_periods::Range& r, int period, const int16_t* sold, const float* prices,
                       const int8_t* quality) {
    ItemPeriod out;
    if (r.empty()) return out;
    if (period <= 1) {
        out.sold = sold[r.first];
        out.price = prices[r.first];
        out.quality = quality ? float(quality[r.first]) : 0.0f;
        return out;
    }
    float price_sum = 0, quality_sum = 0;
    int priced = 0;
    for (int e = r.first; e <= r.last; ++e) {
        out.sold += sold[e];
        price_sum += prices[e];
        if (prices[e] != 0) ++priced;
        if (quality) quality_sum += float(quality[e]);
    }
    out.price = price_sum == 0 ? 0.0f : priced > 0 ? price_sum / float(priced) : 0.0f;
    out.quality = quality_sum == 0 ? 0.0f : quality_sum / float(r.months());
    return out;
}

}  // namespace

RepoRepo::SalesRow* RepoRepo::get_sales_row(int k, int n) const {
    if (k < 1 || k > sales_list_count) return nullptr;
    const SalesList& list = sales_lists[k - 1];
    return n >= 1 && n <= int(list.rows.size()) ? list.rows[size_t(n) - 1].get() : nullptr;
}

void RepoRepo::clear_sales_lists() {
    for (SalesList& list : sales_lists) {
        for (auto& row : list.rows) row->button.deinit();
        list.rows.clear();
        list.first_row = 0;
    }
}

FoodMenu* RepoRepo::sales_row_menu(const SalesRow& row) const {
    const Group* group = report_player_group();
    const Firm* firm = nullptr;
    switch (report_panel.scope) {
        case ReportScope::company:
            firm = group ? group->get_firm(row.restaurant) : nullptr;
            break;
        case ReportScope::franchise:
            if (const Franchise* fr = franchise_array.get(row.franchise)) firm = fr->get_firm(row.restaurant);
            break;
        case ReportScope::restaurant:
            firm = group ? group->get_firm(report_panel.firm_index) : nullptr;
            break;
        default:
            break;
    }
    return firm ? firm->get_food_menu() : nullptr;
}

int16_t RepoRepo::sales_row_id(int k, int n, const SalesRow& row, const FoodMenu& menu) const {
    if (is_dish_list(k)) {
        const FoodMenuDish* d = menu.get_dish(row.menu_entry);
        return d ? d->recipe_id : 0;
    }
    if (is_drink_list(k)) {
        const FoodMenuDrink* d = menu.get_drink(row.menu_entry);
        return d ? d->beverage : 0;
    }
    return int16_t(n);
}

RepoRepo::SelectionSales RepoRepo::selection_sales(int16_t id, int k) const {
    SelectionSales out;
    if (k == set_list && id != 1 && id != 2) return out;
    const report_periods::Range r = report_periods::period_range(period, calendar());
    float price_sum = 0, quality_sum = 0;
    int sellers = 0;
    for (FoodMenu* m : selection_menus()) {
        ItemPeriod item;
        if (is_dish_list(k)) {
            const FoodMenuDish* d = m->get_dish(m->find_dish(id));
            if (!d) continue;
            item = reduce_item(r, period, d->sold, d->prices, d->quality);
        } else if (is_drink_list(k)) {
            const FoodMenuDrink* d = m->get_drink(m->find_drink(id));
            if (!d) continue;
            item = reduce_item(r, period, d->sold, d->prices, nullptr);
        } else if (k == set_list) {
            const MenuSet* set = set_of_row(*m, id);
            if (!set) continue;
            const SetHistory h(*set);
            item = reduce_item(r, period, h.sold, h.prices, h.quality);
        } else {
            continue;
        }
        const int32_t sold = item.sold;
        price_sum += item.price;
        quality_sum += item.quality;
        out.quantity += sold;
        if (sold != 0) ++sellers;
    }
    // No restaurant sold it in the period: no average to take.
    if (sellers > 0) {
        out.price = price_sum / float(sellers);
        out.quality = quality_sum / float(sellers);
    }
    return out;
}

int32_t RepoRepo::sum_sold(int16_t id, int k) const {
    return selection_sales(id, k).quantity;
}

float RepoRepo::average_price(int16_t id, int k) const {
    return selection_sales(id, k).price;
}

float RepoRepo::average_quality(int16_t id, int k) const {
    return is_drink_list(k) ? 0.0f : selection_sales(id, k).quality;
}

RepoRepo::SalesValues RepoRepo::sales_values(int k, int n, const SalesRow& row, FoodMenu& menu) const {
    SalesValues v;
    const int16_t id = sales_row_id(k, n, row, menu);
    if (report_panel.scope == ReportScope::restaurant) {
        if (is_dish_list(k)) {
            const FoodMenuDish* d = menu.get_dish(row.menu_entry);
            if (!d) return v;
            v.quantity = period_sum(d->sold);
            v.price = period_value_float(d->prices, true, true);
            v.quality = period_value_byte(d->quality, true, true);
        } else if (is_drink_list(k)) {
            const FoodMenuDrink* d = menu.get_drink(row.menu_entry);
            if (!d) return v;
            v.quantity = period_sum(d->sold);
            v.price = period_value_float(d->prices, true, true);
        } else {
            const MenuSet* s = set_of_row(menu, n);
            if (!s) return v;
            const SetHistory h(*s);
            v.quantity = period_sum(h.sold);
            v.price = period_value_float(h.prices, true, true);
            v.quality = period_value_byte(h.quality, true, false);
        }
    } else {
        if (id == 0) return v;
        const SelectionSales sel = selection_sales(id, k);
        v.quantity = sel.quantity;
        v.price = sel.price;
        if (!is_drink_list(k)) v.quality = sel.quality;
    }
    v.unit_profit = v.price - unit_cost(k, id, &menu, n);
    v.total_profit = float(v.quantity) * v.unit_profit;
    return v;
}

int32_t RepoRepo::sales_sort_key(int k, const SalesRow& row) const {
    const int scope = report_panel.scope;
    if (scope < ReportScope::company || scope > ReportScope::restaurant) return 0;
    const FoodMenu* m = sales_row_menu(row);
    if (!m) return 0;
    if (is_dish_list(k)) {
        const FoodMenuDish* d = m->get_dish(row.menu_entry);
        if (!d) return 0;
        return scope == ReportScope::restaurant ? period_sum(d->sold) : sum_sold(d->recipe_id, k);
    }
    if (is_drink_list(k)) {
        const FoodMenuDrink* d = m->get_drink(row.menu_entry);
        if (!d) return 0;
        return scope == ReportScope::restaurant ? period_sum(d->sold) : sum_sold(d->beverage, k);
    }
    return 0;
}

int RepoRepo::compare_dish_sales(const SalesRow& a, const SalesRow& b) const {
    // A row whose restaurant is gone compares equal.
    if (!sales_row_menu(a) || !sales_row_menu(b)) return 0;
    const int32_t qa = sales_sort_key(1, a), qb = sales_sort_key(1, b);
    return qa > qb ? -1 : qa < qb ? 1 : 0;
}

int RepoRepo::compare_drink_sales(const SalesRow& a, const SalesRow& b) const {
    if (!sales_row_menu(a) || !sales_row_menu(b)) return 0;
    const int32_t qa = sales_sort_key(6, a), qb = sales_sort_key(6, b);
    return qa > qb ? -1 : qa < qb ? 1 : 0;
}

void RepoRepo::build_sales_lists() {
    clear_sales_lists();
    previous_sales_rows = -1;
    Group* group = report_player_group();
    const int x0 = Report::origin_x();

    auto add_row = [this](int k, int16_t entry, int16_t franchise, int16_t restaurant) {
        auto row = std::make_unique<SalesRow>();
        row->menu_entry = entry;
        row->franchise = franchise;
        row->restaurant = restaurant;
        sales_lists[k - 1].rows.push_back(std::move(row));
    };
    // A shared item: a row of list k whose own menu has the same recipe or
    // beverage.
    auto has_item = [this](int k, int16_t id) {
        for (auto& row : sales_lists[k - 1].rows) {
            const FoodMenu* m = sales_row_menu(*row);
            if (!m) continue;
            if (is_dish_list(k)) {
                const FoodMenuDish* d = m->get_dish(row->menu_entry);
                if (d && d->recipe_id == id) return true;
            } else {
                const FoodMenuDrink* d = m->get_drink(row->menu_entry);
                if (d && d->beverage == id) return true;
            }
        }
        return false;
    };
    auto add_menu = [&](const FoodMenu& menu, int16_t franchise, int16_t restaurant, bool shared) {
        for (int j = 1; j <= menu.get_dish_count(); ++j) {
            const int16_t id = menu.get_dish(j)->recipe_id;
            const int k = FoodMenu::get_recipe_kind(id);
            if (!is_dish_list(k) || (shared && has_item(k, id))) continue;
            add_row(k, int16_t(j), franchise, restaurant);
        }
        for (int j = 1; j <= menu.get_drink_count(); ++j) {
            const int16_t id = menu.get_drink(j)->beverage;
            const int k = FoodMenu::get_beverage_kind(id);
            if (!is_drink_list(k) || (shared && has_item(k, id))) continue;
            add_row(k, int16_t(j), franchise, restaurant);
        }
        add_row(set_list, 0, franchise, restaurant);
        add_row(set_list, 0, franchise, restaurant);
    };
    auto lay_out = [&] {
        int lists = 0, rows = 0;
        for (int k = 1; k <= sales_list_count; ++k) {
            SalesList& list = sales_lists[k - 1];
            if (list.rows.empty()) continue;
            list.first_row = int16_t(lists + rows);
            if (k != set_list) {
                // Each row's sales counted once, then larger first.
                std::vector<std::pair<int32_t, std::unique_ptr<SalesRow>>> keyed;
                keyed.reserve(list.rows.size());
                for (auto& row : list.rows) keyed.emplace_back(sales_sort_key(k, *row), std::move(row));
                std::stable_sort(keyed.begin(), keyed.end(),
                                 [](const auto& a, const auto& b) { return a.first > b.first; });
                for (size_t n = 0; n < keyed.size(); ++n) list.rows[n] = std::move(keyed[n].second);
            }
            for (size_t n = 1; n <= list.rows.size(); ++n) {
                Button& b = list.rows[n - 1]->button;
                if (b.is_created()) b.deinit();
                const char* look = n % 2 ? "srepoDa" : "srepoLi";
                b.create(int16_t(x0 + 80), 0, image_set, look, look, look, nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
            }
            ++lists;
            rows += int(list.rows.size());
        }
    };

    switch (report_panel.scope) {
        case ReportScope::restaurant: {
            if (!group || group->get_firm_count() == 0) break;
            if (report_panel.firm_index > group->get_firm_count())
                report_panel.firm_index = int16_t(group->get_firm_count());
            const Firm* f = group->get_firm(report_panel.firm_index);
            const FoodMenu* menu = f ? f->get_food_menu() : nullptr;
            if (!menu) break;
            add_menu(*menu, 0, report_panel.firm_index, false);
            lay_out();
            break;
        }
        case ReportScope::franchise: {
            const Franchise* fr = franchise_array.get(report_panel.franchise_index);
            if (!fr) break;
            for (int n = 1; n <= fr->get_firm_count(); ++n) {
                const Firm* f = fr->get_firm(n);
                const FoodMenu* menu = f ? f->get_food_menu() : nullptr;
                if (!menu) continue;
                add_menu(*menu, report_panel.franchise_index, int16_t(n), true);
            }
            // One layout after the last restaurant: the one that stands.
            lay_out();
            break;
        }
        case ReportScope::company: {
            if (!group) break;
            for (int n = 1; n <= group->get_firm_count(); ++n) {
                const Firm* f = group->get_firm(n);
                const FoodMenu* menu = f ? f->get_food_menu() : nullptr;
                if (!menu) continue;
                add_menu(*menu, 0, int16_t(n), true);
            }
            lay_out();
            break;
        }
        default:
            break;
    }
    previous_sales_rows = -1;
}

int RepoRepo::sales_row_y(int t) const {
    return Report::origin_y() + table_top + row_height * (t - sales_bar.get_position());
}

bool RepoRepo::sales_row_visible(int t) const {
    const int d = t - sales_bar.get_position();
    return d >= 0 && d < sales_rows;
}

template <class Item, class Closing>
bool RepoRepo::walk_sales_table(Item item, Closing closing) {
    int lists = 0, rows = 0;
    for (int k = 1; k <= sales_list_count; ++k) {
        SalesList& list = sales_lists[k - 1];
        const int f = lists + rows;
        list.first_row = int16_t(f);
        int s = 0;
        for (size_t n = 1; n <= list.rows.size(); ++n) {
            SalesRow& row = *list.rows[n - 1];
            FoodMenu* menu = sales_row_menu(row);
            if (!menu) return false;
            const SalesValues v = sales_values(k, int(n), row, *menu);
            if (v.quantity == 0) continue;
            ++s;
            item(k, int(n), row, *menu, v, f, s);
            ++rows;
        }
        if (s == 0) continue;
        ++rows;
        closing(k, f, s);
        ++lists;
    }
    return true;
}

void RepoRepo::draw_sales_images() {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 112), "srepoTi", image_set, white);
    view_2d.draw_nine_part_frame(int16_t(x0 + 80), int16_t(y0 + 344), int16_t(x0 + 600), int16_t(y0 + 368),
                                 "srepoTo", image_set, white);
    sales_bar.enable();
    sales_bar.draw(7);
    // Rows not shown this frame answer no click.
    for (SalesList& list : sales_lists)
        for (auto& row : list.rows) row->button.disable();
    auto item = [&](int k, int, SalesRow& row, FoodMenu&, const SalesValues& v, int f, int s) {
        const int t = f + s;
        Button& b = row.button;
        b.move(int16_t(x0 + 80), int16_t(sales_row_y(t)), -1, -1, 0);
        const char* look = s % 2 ? "srepoDa" : "srepoLi";
        for (int st : {Button::state_up, Button::state_down, Button::state_over})
            b.set_state_image(st, look, Color(), 0, 0, 0);
        if (!sales_row_visible(t)) {
            b.disable();
            return;
        }
        b.enable();
        b.draw(7);
        if (!is_drink_list(k)) {
            uint8_t half = 0;
            const float stars = rating_to_stars(v.quality, &half);
            draw_icon_row(b.y1, 1, stars, half != 0, int16_t(x0 + 253));
        }
    };
    auto closing = [&](int, int f, int s) {
        const int t = f + s + 1;
        if (sales_row_visible(t))
            view_2d.draw_image(int16_t(x0 + 80), int16_t(sales_row_y(t)), (s + 1) % 2 ? "srepoDa" : "srepoLi",
                               image_set, white);
        if (sales_row_visible(f))
            view_2d.draw_nine_part_frame(int16_t(x0 + 80), int16_t(sales_row_y(f)), int16_t(x0 + 592),
                                         int16_t(sales_row_y(f) + 15), "srepoHe", image_set, white);
    };
    walk_sales_table(item, closing);
}

void RepoRepo::draw_sales_table() {
    // The counting and the scroll range go on without the font.
    const bool fonts = font_verdana.is_loaded();
    const Color white = rgba(255, 255, 255, 255), black = rgba(0, 0, 0, 255);
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const TxtRes& t = txt_basic;
    if (fonts) {
        font_verdana.draw_text(x0 + 72, y0 + 74, t.basic_report_76(), black);
        font_verdana.draw_text(x0 + 88, y0 + 347, t.basic_report_84(), black);
    }
    static const struct {
        int x1, x2;
        const char* key;
    } columns[] = {{80, 248, "RSRName"},   {248, 336, "RSRQual"}, {336, 383, "RSRQuan"},
                   {383, 457, "RSRPrice"}, {457, 519, "RSRPro"},  {519, 592, "RSRTPro"}};
    for (const auto& c : columns)
        help.set_item(int16_t(x0 + c.x1), int16_t(y0 + 112), int16_t(x0 + c.x2), int16_t(y0 + 136), c.key);
    enum { name = 0, quality, quantity, price, profit, total };
    auto centred = [&](int column, int y, const char* text, Color colour) {
        font_verdana.draw_text_centered(x0 + columns[column].x1, y, x0 + columns[column].x2, y + 16, text,
                                        colour);
    };
    const char* const category[sales_list_count] = {
        t.basic_report_79(), t.basic_report_77(), t.basic_report_80(), t.basic_report_78(),
        t.basic_report_81(), t.basic_report_82(), t.basic_report_83(), t.basic_report_177()};
    int32_t list_quantity = 0;
    float list_profit = 0, page_profit = 0;
    int total_rows = 0;
    auto item = [&](int k, int n, SalesRow& row, FoodMenu& menu, const SalesValues& v, int f, int s) {
        if (s == 1) {
            list_quantity = 0;
            list_profit = 0;
        }
        ++total_rows;
        list_quantity += v.quantity;
        list_profit += v.total_profit;
        page_profit += v.total_profit;
        const int tr = f + s;
        if (!fonts || !sales_row_visible(tr)) return;
        const int y = row.button.y1;
        const char* label = "";
        if (is_dish_list(k)) {
            const FoodMenuDish* d = menu.get_dish(row.menu_entry);
            const Recipe* r = d ? recipe_array.get(d->recipe_id) : nullptr;
            label = r ? r->name : "";
        } else if (is_drink_list(k)) {
            const FoodMenuDrink* d = menu.get_drink(row.menu_entry);
            const BeverageRecord* b = d ? beverage_record(d->beverage) : nullptr;
            label = b ? b->name : "";
        } else {
            label = n == 1 ? t.basic_report_178() : t.basic_report_179();
        }
        font_verdana.draw_text(x0 + 88, y + 2, label, white, x0 + 238);
        if (is_drink_list(k)) centred(quality, y, "N/A", white);
        centred(quantity, y, Misc::format_number(v.quantity, 1), white);
        centred(price, y, Misc::format_float(v.price, 2), white);
        centred(profit, y, Misc::format_float(v.unit_profit, 2), white);
        centred(total, y, Misc::format_float(v.total_profit, 2), white);
    };
    auto closing = [&](int k, int f, int s) {
        total_rows += 2;
        const int tr = f + s + 1;
        if (fonts && sales_row_visible(tr)) {
            const int y = sales_row_y(tr);
            font_verdana.draw_text(x0 + 88, y + 2, t.basic_report_140(), white);
            centred(quantity, y, Misc::format_number(list_quantity, 1), white);
            centred(total, y, Misc::format_float(list_profit, 2), white);
        }
        if (fonts && sales_row_visible(f))
            font_verdana.draw_text(x0 + 88, sales_row_y(f) + 2, category[k - 1], black);
    };
    if (!walk_sales_table(item, closing)) return;
    if (fonts) font_verdana.draw_text_right(x0 + 590, y0 + 347, Misc::format_float(page_profit, 2), black);
    if (total_rows != previous_sales_rows) {
        if (total_rows > sales_rows)
            sales_bar.set_range(0, total_rows - 11, 0);
        else
            sales_bar.set_range(0, 0, 0);
        previous_sales_rows = int16_t(total_rows);
    }
}

int RepoRepo::detect_sales_table() {
    if (page != sales_page) return 0;
    if (sales_bar.detect() != 0) return 1;
    for (int k = 1; k <= 5; ++k)
        for (auto& row : sales_lists[k - 1].rows) {
            FoodMenu* menu = sales_row_menu(*row);
            if (!menu) return 0;
            if (row->button.detect_double_click(0) == 0) continue;
            const FoodMenuDish* d = menu->get_dish(row->menu_entry);
            if (!d) continue;
            report_panel.hide();
            recipe_menu_interface.show_for_current_firm();
            recipe_menu_interface.set_flag(1);
            recipe_menu_interface.select_recipe(d->recipe_id);
        }
    return 0;
}
