#include "screens/ingame/MessagIn.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageRes.h"
#include "screens/ListBarLook.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/GameOpti.h"
#include "screens/frontend/OpMenu.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/InGame.h"
#include "screens/report/Report.h"
#include "screens/report/ReportLook.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;
const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);

bool lesson_under_menu() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

const char* title_of(const GameMessage& m) {
    const MessageDef* d =
        m.message >= 1 && m.message <= message_res.get_count() ? message_res.get_message(m.message) : nullptr;
    return d ? d->title : "";
}

template <class S>
void hide_stamped(S& s) {
    if (!s.is_shown()) return;
    s.hide();
    s.hide_time = sys.now;
}

}  // namespace

// ---- Life ----

int MessagIn::init() {
    w = int16_t(display_mode.width);
    h = int16_t(display_mode.height);
    x1 = int16_t(w - 360);
    y1 = int16_t(h - 290);
    x2 = int16_t(w - 1);
    y2 = int16_t(h - 39);
    width = 360;
    height = 252;
    image_set = &message_panel_res;
    texture = nullptr;
    hide_time = 0;
    message_entries.reset();
    day_entries.reset();
    message_count = day_count = unread_count = 0;
    message_list_built = day_list_built = 0;
    auto make = [this](Button& b, int x, int y, const char* u, const char* d, const char* o, const char* n,
                       const char* help) {
        b.create(int16_t(x), int16_t(y), image_set, u, d, o, n, 1, 0, 0, 1, 1, 0, 0, 0);
        if (help) b.set_help_key(help);
    };
    make(close_button, w - 25, h - 290, "closeU", "closeD", "closeO", nullptr, "CloseInt");
    make(list_button, w - 358, h - 277, "listo", "listd", "listh", "listn", "MessMess");
    make(detail_button, w - 358, h - 277, "detailo", "detaild", "detailh", "detailn", "MessMess");
    make(next_message_button, w - 40, h - 272, "nextout", "nextdown", "nextover", nullptr, "MessNext");
    make(previous_message_button, w - 220, h - 272, "prevout", "prevdown", "prevover", nullptr, "MessPrev");
    make(next_month_button, w - 200, h - 252, "nextout", "nextdown", "nextover", nullptr, nullptr);
    make(previous_month_button, w - 240, h - 252, "prevout", "prevdown", "prevover", nullptr, nullptr);
    scroll_bar.init(int16_t(w - 36), int16_t(h - 187), int16_t(w - 27), int16_t(h - 67), visible_rows,
                    scroll_bar_painter, 0, 1, 1);
    scroll_bar.set_range(0, 0, 0);
    Firm::messages_changed = [] {
        if (message_panel.is_visible()) message_panel.invalidate();
    };
    return 1;
}

int MessagIn::deinit() {
    for (Button* b : {&close_button, &list_button, &detail_button, &next_message_button,
                      &previous_message_button, &next_month_button, &previous_month_button})
        b->deinit();
    scroll_bar.deinit();
    for (int i = 0; i < day_count && day_entries; ++i) day_entries[i].row.deinit();
    message_entries.reset();
    day_entries.reset();
    message_count = day_count = 0;
    message_list_built = day_list_built = 0;
    image_set = nullptr;
    release(texture);
    if (Firm::messages_changed) Firm::messages_changed = nullptr;
    return 1;
}

void MessagIn::show() {
    hide_visible_screens();
    if (Firm* f = city_view.get_firm()) f->clear_new_message();
    message_count = day_count = 0;
    message_restaurant = day_restaurant = 0;
    invalidate();
    mode = mode_day_list;
    shown_day = game_clock.today;
    Panel::show();
}

void MessagIn::hide_visible_screens() {
    if (interior_panel.is_shown()) interior_panel.hide();
    if (item_detail_panel.is_shown()) item_detail_panel.hide();
    if (option_menu.is_shown()) option_menu.hide();
    if (game_option_menu.is_shown()) game_option_menu.hide();
    if (chef_panel.get_flag() || chef_panel.is_shown()) hide_stamped(chef_panel);
    if (food_menu_interface.get_flag() || food_menu_interface.is_shown()) {
        food_menu_interface.reset_buttons();
        food_menu_interface.hide_sub_panels();
        food_menu_interface.set_menu_id(0);
        hide_stamped(food_menu_interface);
    }
    if (recipe_menu_interface.get_flag() || recipe_menu_interface.is_shown()) {
        recipe_menu_interface.hide();
        recipe_menu_interface.reset();
        recipe_menu_interface.hide_time = sys.now;
    }
    if (customer_panel.get_flag() || customer_panel.is_shown()) hide_stamped(customer_panel);
    if (restaurant_panel.is_shown()) {
        restaurant_panel.hide();
        restaurant_panel.on_hide();
    }
    if (adventure_panel.is_shown()) {
        adventure_panel.hide();
        adventure_panel.clear_selection();
    }
    if (mini_map.is_shown()) {
        mini_map.hide();
        mini_map.on_hide();
    }
    if (report_panel.is_shown()) report_panel.hide();
}

void MessagIn::hide() {
    Panel::hide();
    hide_time = sys.now;
}

void MessagIn::process() {
    mark();
    if (release_due(is_shown(), hide_time)) release(texture);
}

// ---- The lists ----

bool MessagIn::compare_messages(const GameMessage& a, const GameMessage& b) {
    if (a.date != b.date) return a.date > b.date;
    if (a.minute != b.minute) return a.minute > b.minute;
    if (a.game_time != b.game_time) return a.game_time > b.game_time;
    return a.id > b.id;
}

namespace {

// Newest first; ids of removed messages go last.
void sort_ids(int16_t* first, int16_t* last) {
    std::stable_sort(first, last, [](int16_t a, int16_t b) {
        const GameMessage* ma = message_array.get(a);
        const GameMessage* mb = message_array.get(b);
        if (!ma || !mb) return ma != nullptr && mb == nullptr;
        return MessagIn::compare_messages(*ma, *mb);
    });
}

}  // namespace

void MessagIn::update_message_list() {
    Firm* firm = city_view.get_firm();
    if (!firm) return;
    int unread = 0;
    const int count = message_array.count_for(firm->id, &unread, 0);
    unread_count = int16_t(unread);
    if (count == 0) {
        message_count = 0;
        return;
    }
    if (mode == mode_message && message_entries && current_index >= 0 && current_index < message_count) {
        MessageEntry& e = message_entries[current_index];
        GameMessage* m = message_array.get(e.id);
        if (m && e.shown_since && sys.now - e.shown_since > read_delay_ms) {
            m->state = GameMessage::state_read;
            if (game_event_sys.find_event(m->id, GameEvent::kind_message))
                game_event_sys.remove_event(m->id, GameEvent::kind_message);
            e.shown_since = 0;
        }
    }
    if (message_list_built && message_restaurant == firm->id && message_count == count) return;
    message_restaurant = firm->id;
    message_list_built = 1;
    message_count = int16_t(std::min(count, int(INT16_MAX)));
    if (mode == mode_message) current_index = int16_t(std::clamp<int>(current_index, 0, message_count - 1));
    message_entries = std::make_unique<MessageEntry[]>(size_t(message_count));
    std::vector<int16_t> ids;
    ids.reserve(size_t(message_count));
    for (int id = message_array.size(); id >= 1 && int(ids.size()) < message_count; --id) {
        const GameMessage* m = message_array.get(id);
        if (m && m->occupier == firm->id) ids.push_back(m->id);
    }
    sort_ids(ids.data(), ids.data() + ids.size());
    const int filled = int(ids.size());
    for (int i = 0; i < filled; ++i) message_entries[i].id = ids[size_t(i)];
    if (mode == mode_message && filled > 0) message_entries[current_index].shown_since = sys.now;
}

void MessagIn::update_day_list() {
    Firm* firm = city_view.get_firm();
    if (!firm) return;
    int unread = 0;
    if (shown_day == 0) shown_day = message_array.get_earliest_date();
    const int count = message_array.count_for(firm->id, &unread, shown_day);
    unread_count = int16_t(unread);
    if (count == 0) {
        for (int i = 0; i < day_count && day_entries; ++i) day_entries[i].row.deinit();
        day_count = 0;
        scroll_bar.set_range(0, 0, 0);
        return;
    }
    if (day_list_built && day_restaurant == firm->id && day_count == count) return;
    for (int i = 0; i < day_count && day_entries; ++i) day_entries[i].row.deinit();
    day_count = 0;
    day_list_built = 1;
    day_restaurant = firm->id;
    const int room = std::min(count, int(INT16_MAX));
    day_entries = std::make_unique<DayEntry[]>(size_t(room));
    std::vector<int16_t> ids;
    ids.reserve(size_t(room));
    for (int id = message_array.size(); id >= 1 && int(ids.size()) < room; --id) {
        const GameMessage* m = message_array.get(id);
        if (m && m->occupier == firm->id && m->date == shown_day) ids.push_back(m->id);
    }
    day_count = int16_t(ids.size());
    scroll_bar.set_range(0, std::max(0, day_count - 1), 0);
    sort_ids(ids.data(), ids.data() + ids.size());
    for (int i = 0; i < day_count; ++i) day_entries[i].id = ids[size_t(i)];
    for (int i = 0; i < day_count; ++i) {
        const bool odd = (day_count - i) % 2 == 1;
        day_entries[i].row.create(int16_t(w - 315), int16_t(h - 187), image_set, odd ? "listdar" : "listlig",
                                  "listdow", "listove", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        day_entries[i].row.set_help_key("MessHead");
    }
}

int MessagIn::first_visible_row() const {
    const int last_first = std::max(0, day_count - visible_rows);
    return std::clamp<int>(scroll_bar.get_position(), 0, last_first);
}

bool MessagIn::month_steps(bool* next, bool* previous) const {
    *next = shown_day < game_clock.today;
    *previous = shown_day > message_array.get_earliest_date();
    return *next || *previous;
}

const GameMessage* MessagIn::current_message() const {
    if (message_count <= 0 || !message_entries || current_index < 0 || current_index >= message_count)
        return nullptr;
    return message_array.get(message_entries[current_index].id);
}

// ---- Input ----

void MessagIn::set_mode() {
    const char* key = mode == mode_message ? "MessList" : "MessMess";
    list_button.set_help_key(key);
    detail_button.set_help_key(key);
}

void MessagIn::step_message(int delta) {
    if (message_count <= 0 || !message_entries) return;
    message_entries[current_index].shown_since = 0;
    int n = current_index + delta;
    if (n < 0) n = message_count - 1;
    if (n >= message_count) n = 0;
    current_index = int16_t(n);
    message_entries[current_index].shown_since = sys.now;
}

int MessagIn::on_detect(uint8_t) {
    if (lesson_under_menu()) return 0;
    set_mode();
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    if (mode == mode_message && list_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        mode = mode_day_list;
        shown_day = game_clock.today;
        invalidate();
        return 1;
    }
    if (mode == mode_day_list && detail_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        mode = mode_message;
        invalidate();
        return 1;
    }
    if (mode == mode_message && message_count > 1) {
        if (next_message_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            step_message(-1);
            return 1;
        }
        if (previous_message_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            step_message(+1);
            return 1;
        }
    }
    if (mode != mode_day_list) return 0;
    if (scroll_bar.detect()) return 1;
    const int first = first_visible_row();
    const int last = std::min(first + visible_rows - 1, day_count - 1);
    for (int i = first; i <= last && day_entries; ++i) {
        if (!message_array.get(day_entries[i].id)) continue;
        if (day_entries[i].row.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        mode = mode_message;
        for (int n = 0; n < message_count && message_entries; ++n)
            if (message_entries[n].id == day_entries[i].id) current_index = int16_t(n);
        invalidate();
        return 1;
    }
    bool next = false, previous = false;
    month_steps(&next, &previous);
    if (next && next_month_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        shown_day = Date::add_months(shown_day, 1);
        invalidate();
        return 1;
    }
    if (previous && previous_month_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        shown_day = Date::add_months(shown_day, -1);
        invalidate();
        return 1;
    }
    return 0;
}

// ---- Drawing ----

void MessagIn::format_time(char* out, size_t size, int32_t minute) {
    int hour = minute / 60;
    const char* suffix = txt_basic.basic_ampm_1();
    if (hour > 12) {
        hour -= 12;
        suffix = txt_basic.basic_ampm_2();
    } else if (hour == 12) {
        suffix = txt_basic.basic_ampm_2();
    }
    std::snprintf(out, size, "%02d:%02d%s", hour, int(minute % 60), suffix);
}

void MessagIn::format_day(char* out, size_t size, int32_t day) {
    int32_t y = 0;
    int m = 0, d = 0;
    if (!Date::decode_all(day, &y, &m, &d)) {
        if (size) *out = 0;
        return;
    }
    BotBar::format_date(out, size, m, d, int(y));
}

int MessagIn::scroll_bar_painter(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1) || !bar) return 1;
    return list_bar_look::paint(*bar, &message_panel_res);
}

int MessagIn::on_draw(uint8_t layer) {
    if (lesson_under_menu()) return 1;
    if (!texture && device_manager.get_device())
        texture = texture_array.get_texture("MESSAGIN", Texture::kind_2d);
    update_message_list();
    update_day_list();
    if (layer & 1) {
        view_2d.draw_nine_part_frame(int16_t(w - 360), int16_t(h - 290), int16_t(w - 1), int16_t(h - 195),
                                     "mpanelt", image_set, white);
        view_2d.draw_image(int16_t(w - 360), int16_t(h - 194), "mpanel1", image_set, white, 0, 0, 0, -1, -1,
                           -1, -1, 0, -1, int16_t(h - 63));
        view_2d.draw_nine_part_frame(int16_t(w - 360), int16_t(h - 62), int16_t(w - 1), int16_t(h - 38),
                                     "mpanelb", image_set, white);
    }
    close_button.draw(layer);
    if (layer & 4) {
        font_verdana.draw_text(w - 314, h - 286, txt_basic.basic_message_3(), white);
        char count[96];
        std::snprintf(count, sizeof count, "%d %s", int(unread_count), txt_basic.basic_message_2());
        font_verdana.draw_text_centered(w - 195, h - 278, w - 50, h - 246, count, black);
    }
    if (mode == mode_message)
        draw_message_view(layer);
    else
        draw_day_list(layer);
    list_button.draw(layer);
    detail_button.draw(layer);
    return 1;
}

void MessagIn::draw_message_view(uint8_t layer) {
    if (message_count > 1) {
        next_message_button.draw(layer);
        previous_message_button.draw(layer);
    }
    detail_button.hide();
    list_button.show();
    const GameMessage* m = current_message();
    if (!m) return;
    if (layer & 4) {
        font_verdana.draw_text_centered(w - 305, h - 232, w - 22, h - 201, title_of(*m), black);
        char text[64];
        format_day(text, sizeof text, m->date);
        font_verdana.draw_text(w - 305, h - 260, text, black);
        format_time(text, sizeof text, m->minute);
        font_verdana.draw_text(w - 305, h - 247, text, black);
        if (m->get_text())
            font_verdana.draw_text_wrapped(w - 285, h - 195, w - 55, h - 65, m->get_text(), white);
    }
    if (layer & 1)
        view_2d.draw_image(int16_t(w - 317), int16_t(h - 222),
                           m->state == GameMessage::state_unread ? "light_r" : "light_g", image_set, white);
}

void MessagIn::draw_day_list(uint8_t layer) {
    detail_button.show();
    list_button.hide();
    bool next = false, previous = false;
    month_steps(&next, &previous);
    if (next) {
        next_month_button.show();
        next_month_button.draw(layer);
    } else {
        next_month_button.hide();
    }
    if (previous) {
        previous_month_button.show();
        previous_month_button.draw(layer);
    } else {
        previous_month_button.hide();
    }
    const int first = first_visible_row();
    const int font_height = font_verdana.get_height_scaled(1.0f);
    for (int k = 0; k < visible_rows && day_entries; ++k) {
        const int i = first + k;
        if (i >= day_count) break;
        const GameMessage* m = message_array.get(day_entries[i].id);
        if (!m) continue;
        const int y = h - 187 + row_height * k;
        Button& row = day_entries[i].row;
        row.move(int16_t(w - 315), int16_t(y), int16_t(w - 40), int16_t(y + row_height - 1), 0);
        row.set_help_key("ReadMess");
        row.show();
        row.draw(layer);
        if (layer & 4) {
            char text[32];
            format_time(text, sizeof text, m->minute);
            font_verdana.draw_text_wrapped(w - 310, y, w - 55, y + font_height, text, black);
            font_verdana.draw_text_wrapped(w - 310, y + font_height + 1, w - 55, y + row_height - 1,
                                           title_of(*m), black);
        }
        if (layer & 1)
            view_2d.draw_image(int16_t(w - 55), int16_t(y + 9),
                               m->state == GameMessage::state_unread ? "light_r" : "light_g", image_set,
                               white);
    }
    if (layer & 4) {
        char text[64];
        format_day(text, sizeof text, shown_day);
        font_verdana.draw_text(w - 305, h - 260, text, black);
    }
    scroll_bar.draw(layer);
}
