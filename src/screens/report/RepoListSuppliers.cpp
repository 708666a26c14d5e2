// The list page's supplier list: every item of the company's suppliers
// that are not hidden, with its price and its quality as stars.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/FirmTables.h"
#include "firm/money/Group.h"
#include "game/Game.h"
#include "game/world/SupplRes.h"
#include "screens/report/RepoList.h"
#include "screens/report/Report.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"

namespace {

using report_look::black;
using report_look::white;

}  // namespace

int32_t RepoList::sum_supplier_items() const {
    const Group* g = player_group;
    int32_t sum = 0;
    for (int n = 1; g && n <= g->get_supplier_count(); ++n)
        if (const Supplier* s = g->get_supplier(n); s && !s->hidden) sum += s->item_count;
    return sum;
}

void RepoList::count_supplier_rows() {
    if (supplier_count_valid) return;
    const int32_t count = sum_supplier_items();
    supplier_row_count = int16_t(std::min<int32_t>(count, INT16_MAX));
    supplier_bar.set_range(0, count >= 16 ? count - 14 : 1, 0);
    supplier_count_valid = 1;
}

bool RepoList::find_supplier_row(int r, const Supplier** supplier, const SupplierItem** item) const {
    const Group* g = player_group;
    for (int n = 1; g && n <= g->get_supplier_count(); ++n) {
        const Supplier* s = g->get_supplier(n);
        if (!s || s->hidden) continue;
        if (r <= s->item_count) {
            *supplier = s;
            *item = s->get_item(r);
            return true;
        }
        r -= s->item_count;
    }
    return false;
}

int RepoList::detect_suppliers() {
    return supplier_bar.detect() ? 1 : 0;
}

void RepoList::draw_supplier_images() {
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 112), "supHead", image_set, white);
    help.set_item(int16_t(x0 + 80), int16_t(y0 + 112), int16_t(x0 + 216), int16_t(y0 + 128), "RpSpSp");
    help.set_item(int16_t(x0 + 296), int16_t(y0 + 112), int16_t(x0 + 464), int16_t(y0 + 128), "RpSpIn");
    help.set_item(int16_t(x0 + 464), int16_t(y0 + 112), int16_t(x0 + 521), int16_t(y0 + 128), "RpSpPr");
    help.set_item(int16_t(x0 + 520), int16_t(y0 + 112), int16_t(x0 + 592), int16_t(y0 + 128), "RpSpQu");
    supplier_bar.draw(7);
    const int p = supplier_bar.get_position();
    for (int k = 1; k <= supplier_rows; ++k) {
        const int r = k + p;
        if (r > supplier_row_count) break;
        view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 112 + 16 * k), r % 2 ? "suplstDa" : "suplstLi",
                           image_set, white);
    }
}

void RepoList::draw_supplier_texts() {
    if (!font_verdana.is_loaded()) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_15(), black);
    f.draw_text(x0 + 170, y0 + 114, txt_basic.basic_report_16(), black);
    f.draw_text(x0 + 347, y0 + 114, txt_basic.basic_report_19(), black);
    f.draw_text(x0 + 476, y0 + 114, txt_basic.basic_report_20(), black);
    f.draw_text(x0 + 534, y0 + 114, txt_basic.basic_report_21(), black);
    const int p = supplier_bar.get_position();
    for (int k = 1; k <= supplier_rows; ++k) {
        const Supplier* s = nullptr;
        const SupplierItem* item = nullptr;
        if (k + p > supplier_row_count || !find_supplier_row(k + p, &s, &item)) break;
        const int top = y0 + 112 + 16 * k;
        f.draw_text(x0 + 86, top + 2, s->name, white, x0 + 292);
        const IngredientInfo* ingredient = item->ingredient >= 1 && item->ingredient <= ingred_res.count()
                                               ? ingred_res.get(item->ingredient)
                                               : nullptr;
        if (ingredient) f.draw_text_centered(x0 + 296, top, x0 + 464, top + 16, ingredient->name, white);
        char price[64];
        std::snprintf(price, sizeof price, "$%s", Misc::format_float(item->price, 1));
        f.draw_text_centered(x0 + 464, top, x0 + 521, top + 16, price, white);
        uint8_t half = 0;
        const float v = rating_to_stars(float(item->quality), &half);
        int x = x0 + 522;
        int n = int(v);
        for (int i = 0; i <= int(v); ++i, --n) {
            if (n > 0)
                view_2d.draw_image(int16_t(x), int16_t(top), "starall", image_set, white);
            else if (n == 0 && half)
                view_2d.draw_image(int16_t(x), int16_t(top), "starhalf", image_set, white);
            x += v > 5.0f ? 7 : 13;
            if (x > x0 + 579) break;
        }
    }
}
