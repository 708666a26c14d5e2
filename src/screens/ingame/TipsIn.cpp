#include "screens/ingame/TipsIn.h"

#include <string>

#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/GameInterface.h"
#include "game/calendar/TipsArray.h"
#include "game/calendar/TipsRes.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

constexpr const char* texture_name = "TipsIn";

Color white() {
    return Color().set(255, 255, 255, 255);
}
Color black() {
    return Color().set(0, 0, 0, 255);
}

// The five buttons: pictures, place from the window's corner, help key and
// whether they repeat while held.
struct ButtonLayout {
    const char *up, *down, *over;
    int16_t dx, dy;
    const char* help_key;
    bool repeat;
};
constexpr ButtonLayout button_layouts[TipsIn::bt_count] = {
    {"okU", "okD", "okH", 267, 152, nullptr, false},
    {"s_righ_u", "s_righ_d", "s_righ_h", 42, 118, "NTip", true},
    {"s_left_u", "s_left_d", "s_left_h", 12, 118, "PTip", true},
    {"nextU", "nextD", "nextO", 274, 19, "NTCat", true},
    {"lastU", "lastD", "lastO", 130, 19, "PTCat", true},
};

// The order in which the buttons take a click.
constexpr TipsIn::ButtonId detect_order[] = {TipsIn::bt_ok, TipsIn::bt_next_category,
                                             TipsIn::bt_previous_category, TipsIn::bt_next_tip,
                                             TipsIn::bt_previous_tip};
// And in which they are drawn.
constexpr TipsIn::ButtonId draw_order[] = {TipsIn::bt_next_category, TipsIn::bt_previous_category,
                                           TipsIn::bt_next_tip, TipsIn::bt_previous_tip, TipsIn::bt_ok};

// The category box under "opBox", from the window's corner.
constexpr int16_t box_x1 = 147, box_y1 = 20, box_x2 = 270, box_y2 = 36;
// The drop-down entries' column.
constexpr int16_t list_x1 = 131, list_x2 = 286, list_y = 41;

const char* type_name(int category) {
    const TipType* t =
        category >= 1 && category <= tips_res.get_type_count() ? tips_res.get_type(category) : nullptr;
    return t ? t->name : "";
}

}  // namespace

int16_t TipsIn::origin_x() const {
    return int16_t((display_mode.width - window_width) / 2);
}

int16_t TipsIn::origin_y() const {
    return int16_t((display_mode.height - window_height) / 2);
}

TipsIn::Category* TipsIn::category(int n) {
    return n >= 1 && n <= category_count ? &categories[size_t(n - 1)] : nullptr;
}

const TipsIn::Category* TipsIn::category(int n) const {
    return n >= 1 && n <= category_count ? &categories[size_t(n - 1)] : nullptr;
}

int TipsIn::category_of(int tip_id) {
    const OfferedTip* t = tips_array.get_tip(tip_id);
    const Tip* record =
        t && t->tip >= 1 && t->tip <= tips_res.get_tip_count() ? tips_res.get_tip(t->tip) : nullptr;
    return record && record->type >= 1 && record->type <= category_count ? record->type : 0;
}

int16_t TipsIn::shown_tip() const {
    const Category* c = category(current_category);
    if (!c || c->current < 1 || c->current > int(c->tips.size())) return 0;
    return c->tips[size_t(c->current - 1)];
}

int TipsIn::count_filled() const {
    int n = 0;
    for (const Category& c : categories) n += c.tips.empty() ? 0 : 1;
    return n;
}

std::vector<int> TipsIn::listed_categories() const {
    std::vector<int> out;
    for (int n = 1; n <= category_count; ++n)
        if (n != current_category && !category(n)->tips.empty()) out.push_back(n);
    return out;
}

int TipsIn::init() {
    const int16_t x0 = origin_x(), y0 = origin_y();
    x1 = x0;
    y1 = y0;
    x2 = int16_t(x0 + window_width - 1);
    y2 = int16_t(y0 + window_height - 1);
    width = window_width;
    height = window_height;
    image_set = &tips_panel_res;
    texture = nullptr;
    hide_stamp = 0;
    shown_stamp = 0;
    current_category = -1;
    list_open = 0;
    lists_built = 0;
    for (int i = 0; i < bt_count; ++i) {
        const ButtonLayout& l = button_layouts[i];
        Button& b = buttons[size_t(i)];
        b.create(int16_t(x0 + l.dx), int16_t(y0 + l.dy), image_set, l.up, l.down, l.over, nullptr, 1, 0, 0, 1,
                 1, 0, 0, 0);
        if (l.help_key) b.set_help_key(l.help_key);
    }
    Panel::hide();
    return 1;
}

int TipsIn::deinit() {
    for (Button& b : buttons) b.deinit();
    image_set = nullptr;
    release_texture();
    clear_lists();
    lists_built = 0;
    current_category = -1;
    return 1;
}

void TipsIn::release_texture() {
    release(texture);
    images_loaded = 0;
}

void TipsIn::clear_lists() {
    for (Category& c : categories) {
        if (c.entry.is_created()) c.entry.deinit();
        c.tips.clear();
        c.current = 0;
    }
}

void TipsIn::build_lists() {
    clear_lists();
    for (int id = 1; id <= tips_array.size(); ++id) {
        OfferedTip* t = tips_array.get_tip(id);
        if (!t) continue;
        const int n = category_of(id);
        // A tip of no known type is never listed; read, it no longer counts
        // as news.
        if (!n) {
            t->read = 1;
            continue;
        }
        category(n)->tips.push_back(int16_t(id));
    }
    const int16_t x = int16_t(origin_x() + list_x1), y = int16_t(origin_y() + list_y);
    current_category = -1;
    for (int n = 1; n <= category_count; ++n) {
        Category& c = *category(n);
        c.current = c.tips.empty() ? 0 : 1;
        c.entry.create(x, y, image_set, "opBarU", "opBarD", "opBarO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        if (current_category < 0 && !c.tips.empty()) current_category = int16_t(n);
    }
    other_categories = int16_t(count_filled() - 1);
    lists_built = 1;
}

void TipsIn::show() {
    if (!lists_built || tips_array.get_next_tip()) build_lists();
    if (const int t = tips_array.get_next_tip()) {
        if (const int n = category_of(t)) {
            Category& c = *category(n);
            for (size_t p = 0; p < c.tips.size(); ++p)
                if (c.tips[p] == t) c.current = int16_t(p + 1);
            current_category = int16_t(n);
        }
    }
    shown_stamp = sys.now;
    Panel::show();
}

void TipsIn::hide() {
    hide_stamp = sys.now;
    list_open = 0;
    Panel::hide();
}

void TipsIn::process() {
    mark();
    if (release_due(is_shown(), hide_stamp)) release_texture();
    if (!is_visible()) return;
    other_categories = int16_t(count_filled() - 1);
    if (shown_stamp && sys.now - shown_stamp > read_after_ms) {
        if (OfferedTip* t = tips_array.get_tip(shown_tip())) t->read = 1;
        if (shown_tip()) shown_stamp = 0;
    }
}

void TipsIn::step_category(bool forward) {
    if (current_category < 0) return;
    auto filled = [this](int n) { return !category(n)->tips.empty(); };
    int found = -1;
    if (forward) {
        for (int n = current_category + 1; n <= category_count && found < 0; ++n)
            if (filled(n)) found = n;
        for (int n = 1; n <= category_count && found < 0; ++n)
            if (filled(n)) found = n;
    } else {
        for (int n = current_category - 1; n >= 1 && found < 0; --n)
            if (filled(n)) found = n;
        for (int n = category_count; n >= 1 && found < 0; --n)
            if (filled(n)) found = n;
    }
    current_category = int16_t(found);
    shown_stamp = sys.now;
}

void TipsIn::step_tip(bool forward) {
    Category* c = category(current_category);
    if (!c) return;
    const int count = int(c->tips.size());
    auto usable = [c](int p) { return !tips_array.is_deleted(c->tips[size_t(p - 1)]); };
    int found = 0;
    if (forward) {
        for (int p = c->current + 1; p <= count && !found; ++p)
            if (usable(p)) found = p;
        for (int p = 1; p <= count && !found; ++p)
            if (usable(p)) found = p;
    } else {
        for (int p = c->current - 1; p >= 1 && !found; --p)
            if (p <= count && usable(p)) found = p;
        for (int p = count; p >= 1 && !found; --p)
            if (usable(p)) found = p;
    }
    c->current = int16_t(found);
    shown_stamp = sys.now;
}

int TipsIn::on_detect(uint8_t) {
    if (!is_visible()) return 0;
    for (ButtonId id : detect_order) {
        const ButtonLayout& l = button_layouts[id];
        const int r = buttons[size_t(id)].detect(0, 0, -1, 0, 0, l.repeat ? 1 : 0);
        if (l.repeat ? r == 0 : r <= 0) continue;
        switch (id) {
            case bt_ok:
                hide();
                break;
            case bt_next_category:
            case bt_previous_category:
                step_category(id == bt_next_category);
                break;
            case bt_next_tip:
            case bt_previous_tip:
                step_tip(id == bt_next_tip);
                break;
            default:
                break;
        }
        return 1;
    }
    const int16_t x0 = origin_x(), y0 = origin_y();
    if (!list_open) {
        if (mouse.single_click(x0 + box_x1, y0 + box_y1, x0 + box_x2, y0 + box_y2, 0) &&
            other_categories > 0) {
            list_open = 1;
            return 1;
        }
    } else if (mouse.any_press(0) && !mouse.press_in_area(x0 + list_x1, y0 + list_y, x0 + list_x2,
                                                          y0 + list_y + entry_pitch * other_categories, 0)) {
        list_open = 0;
        return 1;
    }
    return detect_category_list() ? 1 : 0;
}

bool TipsIn::detect_category_list() {
    if (!list_open) return false;
    for (int n : listed_categories()) {
        if (category(n)->entry.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        current_category = int16_t(n);
        list_open = 0;
        shown_stamp = sys.now;
        return true;
    }
    return false;
}

int TipsIn::on_draw(uint8_t layer) {
    if (!texture) texture = texture_array.get_texture(texture_name, Texture::kind_2d);
    images_loaded = 1;
    const int16_t x0 = origin_x(), y0 = origin_y();
    if (layer & 2) {
        for (int16_t dy : {int16_t(40), int16_t(116)})
            view_2d.draw_line(int16_t(x0 + 12), int16_t(y0 + dy), int16_t(x0 + 292), int16_t(y0 + dy),
                              white(), white());
    }
    if (layer & 1) draw_frame();
    if (layer & 4) draw_texts();
    for (ButtonId id : draw_order) buttons[size_t(id)].draw(layer);
    return 1;
}

void TipsIn::draw_frame() {
    const Color w = white();
    const int16_t x0 = origin_x(), y0 = origin_y();
    view_2d.draw_nine_part_frame(x1, y1, x2, int16_t(y2 - 50), "top", image_set, w);
    auto piece = [&](int16_t x, int16_t y, const char* name, int16_t to_x, int16_t to_y) {
        view_2d.draw_image(x, y, name, image_set, w, 0, 0, 0, -1, -1, -1, -1, 0, to_x, to_y);
    };
    const int16_t upper = int16_t(y2 - 49), lower = int16_t(y2 - 24);
    piece(x1, upper, "panel_10", -1, lower);
    piece(int16_t(x1 + 16), upper, "panel_11", int16_t(x2 - 24), lower);
    piece(int16_t(x2 - 23), upper, "panel_12", -1, lower);
    piece(x1, lower, "panel_13", -1, -1);
    piece(int16_t(x1 + 16), lower, "panel_14", int16_t(x2 - 24), -1);
    piece(int16_t(x2 - 23), lower, "panel_15", -1, -1);
    view_2d.draw_image(int16_t(x0 + list_x1), int16_t(y0 + box_y1), "opBox", image_set, w);
    help.set_item(int16_t(x0 + box_x1), int16_t(y0 + box_y1), int16_t(x0 + box_x2), int16_t(y0 + box_y2),
                  "TipBar");
    const Category* c = category(current_category);
    if (!c || c->current == 0) return;
    const OfferedTip* t = tips_array.get_tip(shown_tip());
    if (t && t->read)
        view_2d.draw_image(int16_t(x0 + 272), int16_t(y0 + 127), "unlit", image_set, w);
    else
        view_2d.draw_image(int16_t(x0 + 273), int16_t(y0 + 119), "lit", image_set, w);
}

void TipsIn::draw_texts() {
    const Category* c = category(current_category);
    if (!c) return;
    const int x0 = origin_x(), y0 = origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 13, y0 + 20, txt_tipsin.tipsin_tipsin_12(c->current), white(), x0 + 130);
    f.draw_text_centered(x0 + box_x1, y0 + box_y1, x0 + box_x2, y0 + box_y2, type_name(current_category),
                         black());
    if (c->current == 0) return;
    const OfferedTip* t = tips_array.get_tip(shown_tip());
    const Tip* record =
        t && t->tip >= 1 && t->tip <= tips_res.get_tip_count() ? tips_res.get_tip(t->tip) : nullptr;
    if (record) f.draw_text_wrapped(x0 + 20, y0 + 45, x0 + 291, y0 + 110, record->text, white());
    std::string line = txt_tipsin.tipsin_tip_text(current_category);
    line += ' ';
    line += txt_tipsin.tipsin_tipsin_11(c->current, int32_t(c->tips.size()));
    f.draw_text(x0 + 14, y0 + 158, line.c_str(), white());
}

void TipsIn::draw_top(uint8_t layer) {
    if (!is_visible() || !list_open) return;
    draw_category_list(layer);
    if (layer & 4) draw_category_names();
}

void TipsIn::draw_category_list(uint8_t layer) {
    const int16_t x = int16_t(origin_x() + list_x1), y0 = origin_y();
    if (layer & 1) view_2d.draw_image(x, int16_t(y0 + 29), "opTop", image_set, white());
    const std::vector<int> listed = listed_categories();
    for (Category& c : categories) c.entry.disable();
    int k = 0;
    for (int n : listed) {
        Button& e = category(n)->entry;
        e.move(x, int16_t(y0 + list_y + entry_pitch * k), -1, -1, 0);
        e.enable();
        e.draw(layer);
        ++k;
    }
    if (layer & 1) view_2d.draw_image(x, int16_t(y0 + list_y + entry_pitch * k), "opBot", image_set, white());
}

void TipsIn::draw_category_names() {
    for (int n : listed_categories()) {
        const Button& e = category(n)->entry;
        font_verdana.draw_text_centered(e.x1, e.y1, e.x2, e.y2, type_name(n), black());
    }
}
