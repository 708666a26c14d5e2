#include "ui/Help.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/View2D.h"

Help help;

namespace {

constexpr char end_of_text = 0x1A;
constexpr char vertical_tab = 11;

bool is_separator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ':';
}

// Appends a character, squeezing runs of blanks to one and dropping leading ones.
void put_squeezed(std::string& out, char c) {
    if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '\n')) return;
    out.push_back(c);
}

void trim_end(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// A cursor over the help text: lines end at CR, LF or CR LF; 0x1A ends all.
struct Reader {
    const char* p;
    const char* end;
    bool at_end() const { return p >= end || *p == end_of_text; }
    std::string line() {
        std::string s;
        for (; !at_end() && *p != '\r' && *p != '\n'; ++p)
            if (*p) s.push_back(*p);  // a text holds no zero bytes
        skip_line_end();
        return s;
    }
    void skip_line_end() {
        if (!at_end() && *p == '\r') ++p;
        if (!at_end() && *p == '\n') ++p;
    }
};

// The 18 numbers of an area line, as many as it holds.
int read_areas(const char* q, int16_t (&areas)[3][6]) {
    int i = 0;
    for (; i < 18; ++i) {
        while (*q && is_separator(*q)) ++q;
        char* after = nullptr;
        long v = std::strtol(q, &after, 10);
        if (after == q) break;
        areas[i / 6][i % 6] = int16_t(std::clamp<long>(v, -32768, 32767));
        q = after;
        while (*q && !is_separator(*q)) ++q;
    }
    return i;
}

// Signs of a damaged file, by entry number (from 1): an area line short of
// its numbers, a text ended by the end of the file instead of a '~'.
struct Damage {
    int short_areas = 0;
    int cut = 0;
    void report(const char* name) const {
        std::string what;
        if (short_areas) what = "entry " + std::to_string(short_areas) + " has fewer than 18 area numbers";
        if (cut) what += (what.empty() ? "entry " : "; entry ") + std::to_string(cut) + " has no '~'";
        if (!what.empty()) err.msg("Damaged help file %s: %s.", name, what.c_str());
    }
};

}  // namespace

void Help::load(const char* name) {
    if (loaded) return;
    const std::string path = std::string("RESOURCE\\") + (name ? name : "");
    std::vector<char> data;
    if (name && Misc::file_exists(path.c_str())) {
        File f;
        if (f.open(path.c_str(), 0)) {
            const int32_t n = f.size();
            data.resize(size_t(std::max(n, 0)));
            if (n > 0 && !f.read(data.data(), uint32_t(n))) data.clear();
            f.close();
        }
    }
    parse(data.data(), int32_t(data.size()), path.c_str());
    loaded = 1;
}

void Help::free() {
    entries.clear();
    entries.shrink_to_fit();
    text_buffer.clear();
    text_buffer.shrink_to_fit();
    entry_count = 0;
    first_key_entry = key_entries_end = first_area_entry = area_entries_end = -1;
    clear_item();
    state = 0;
    loaded = 0;
}

void Help::parse(const char* data, int32_t size, const char* name) {
    entries.clear();
    text_buffer.clear();
    entry_count = 0;
    first_key_entry = key_entries_end = first_area_entry = area_entries_end = -1;
    if (!data || size <= 0) return;
    std::vector<std::string> texts;
    Reader r{data, data + size};
    Damage damage;
    while (!r.at_end()) {
        std::string head = r.line();
        size_t at = 0;
        while (at < head.size() && is_separator(head[at])) ++at;
        if (at == head.size()) continue;  // blank lines between entries
        if (int(entries.size()) == max_entries) {
            err.msg("%s holds more than %d entries; the rest are ignored.", name, max_entries);
            break;
        }
        HelpEntry e;
        // A line that starts with a digit gives the areas; any other is a key.
        if (std::isdigit(static_cast<unsigned char>(head[at]))) {
            const int numbers = read_areas(head.c_str() + at, e.areas);
            if (numbers < 18 && !damage.short_areas) damage.short_areas = int(entries.size()) + 1;
        } else {
            size_t n = 0;
            while (at + n < head.size() && !is_separator(head[at + n]) && n < 8) ++n;
            std::memcpy(e.key, head.data() + at, n);
        }
        std::string title;
        for (char c : r.line()) put_squeezed(title, c == '\t' ? ' ' : c);
        trim_end(title);
        std::snprintf(e.title, sizeof e.title, "%.60s", title.c_str());
        std::string body;
        while (!r.at_end() && *r.p != '~') {
            char c = *r.p++;
            if (c == '\r' || c == '\n') {
                if (c == '\r' && !r.at_end() && *r.p == '\n') ++r.p;
                if (!body.empty() && body.back() == '\n') continue;  // the line end after a code 11
                put_squeezed(body, ' ');
            } else if (c == 0) {
                continue;
            } else if (c == vertical_tab) {
                trim_end(body);
                body.push_back('\n');
            } else {
                put_squeezed(body, c == '\t' ? ' ' : c);
            }
        }
        if (r.at_end() && !damage.cut) damage.cut = int(entries.size()) + 1;
        if (!r.at_end()) r.line();  // past the '~' to the next line
        trim_end(body);
        if (body.size() > 32767) body.resize(32767);
        entries.push_back(e);
        texts.push_back(body);
    }
    size_t total = 0;
    for (const std::string& t : texts) total += t.size() + 1;
    text_buffer.resize(total);
    size_t at = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::memcpy(text_buffer.data() + at, texts[i].c_str(), texts[i].size() + 1);
        entries[i].text = text_buffer.data() + at;
        entries[i].text_length = int16_t(texts[i].size());
        at += texts[i].size() + 1;
    }
    entry_count = int16_t(entries.size());
    damage.report(name);
    for (int i = 0; i < entry_count; ++i) {
        int16_t& first = entries[size_t(i)].key[0] ? first_key_entry : first_area_entry;
        int16_t& end = entries[size_t(i)].key[0] ? key_entries_end : area_entries_end;
        if (first < 0) first = int16_t(i);
        end = int16_t(i + 1);
    }
}

void Help::clear_item() {
    key[0] = 0;
    title[0] = 0;
    text[0] = 0;
}

void Help::set_item(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* item_key, int16_t x3,
                    int16_t y3) {
    const bool inside = x3 == -1 ? mouse.in_area(x1, y1, x2, y2) : mouse.in_triangle(x1, y1, x2, y2, x3, y3);
    if (!inside) return;
    clear_item();
    std::snprintf(key, sizeof key, "%.8s", item_key ? item_key : "");
    const int16_t v[6] = {x1, y1, x2, y2, x3, y3};
    std::copy(v, v + 6, area);
    if (x3 == -1) {
        centre_x = int16_t((x1 + x2) / 2);
        centre_y = int16_t((y1 + y2) / 2);
    } else {
        centre_x = int16_t((std::min({x1, x2, x3}) + std::max({x1, x2, x3})) / 2);
        centre_y = int16_t((std::min({y1, y2, y3}) + std::max({y1, y2, y3})) / 2);
    }
}

void Help::set_item_text(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* item_title,
                         const char* item_text, int16_t x3, int16_t y3) {
    const bool inside = x3 == -1 ? mouse.in_area(x1, y1, x2, y2) : mouse.in_triangle(x1, y1, x2, y2, x3, y3);
    if (!inside) return;
    set_item(x1, y1, x2, y2, "", x3, y3);
    std::snprintf(title, sizeof title, "%.80s", item_title ? item_title : "");
    std::snprintf(text, sizeof text, "%.400s", item_text ? item_text : "");
}

const HelpEntry* Help::find(const char* wanted) const {
    if (!wanted || !*wanted || first_key_entry < 0) return nullptr;
    for (int i = first_key_entry; i < key_entries_end; ++i) {
        const HelpEntry& e = entries[size_t(i)];
        if (e.key[0] == wanted[0] && std::strcmp(e.key, wanted) == 0) return &e;
    }
    return nullptr;
}

const HelpEntry* Help::find_area_entry() const {
    const int layout = std::clamp<int>(display_mode.screen_mode, 0, 2);
    for (int i = std::max<int>(first_area_entry, 0); i < area_entries_end; ++i) {
        const HelpEntry& e = entries[size_t(i)];
        if (e.key[0]) continue;
        const int16_t* a = e.areas[layout];
        const bool inside = a[4] == -1 ? mouse.in_area(a[0], a[1], a[2], a[3])
                                       : mouse.in_triangle(a[0], a[1], a[2], a[3], a[4], a[5]);
        if (inside) return &e;
    }
    return nullptr;
}

bool Help::update() {
    if (settings.help_mode == 0) {
        state = 0;
        return false;
    }
    const bool item_set = key[0] || title[0];
    const bool held = mouse.left_held || mouse.right_held;
    const bool moved = mouse.x != last_mouse_x || mouse.y != last_mouse_y;
    const uint32_t now = Misc::get_time();
    if ((item_set && (!std::equal(area, area + 6, previous_area) || held)) || (!item_set && moved)) {
        std::copy(area, area + 6, previous_area);
        last_mouse_x = int16_t(mouse.x);
        last_mouse_y = int16_t(mouse.y);
        rest_start = now;
        state = 0;
        return false;
    }
    const uint32_t rested = now - rest_start;
    if (settings.help_mode == 2 && rested >= text_after_ms)
        state = 2;
    else
        state = rested >= title_after_ms ? 1 : 0;
    return state != 0;
}

void Help::draw(int layer) {
    if (update()) {
        if (key[0]) {
            if (const HelpEntry* e = find(key)) draw_box(mouse.x, mouse.y, e->title, e->text, layer);
        } else if (title[0]) {
            draw_box(mouse.x, mouse.y, title, text, layer);
        } else if (const HelpEntry* e = find_area_entry()) {
            const int16_t* a = e->areas[std::clamp<int>(display_mode.screen_mode, 0, 2)];
            int x1 = a[0], x2 = a[2], y1 = a[1], y2 = a[3];
            if (a[4] != -1) {
                x1 = std::min({a[0], a[2], a[4]}), x2 = std::max({a[0], a[2], a[4]});
                y1 = std::min({a[1], a[3], a[5]}), y2 = std::max({a[1], a[3], a[5]});
            }
            draw_box((x1 + x2) / 2, (y1 + y2) / 2, e->title, e->text, layer);
        }
    }
    if (layer & 4) {
        key[0] = 0;
        title[0] = 0;
    }
}

void Help::draw_box(int x, int y, const char* box_title, const char* box_text, int layer) {
    if ((layer & 1) && layer != 7) return;
    if (settings.help_mode == 0 || !box_title || !*box_title) return;
    Font* title_font = default_font ? default_font : &font_verdana;
    Font& text_font = font_verdana;
    const int title_w = title_font->get_text_width(box_title, -1, wrap_width, 0, 1.0f) + 10;
    const int title_h = title_font->get_height_scaled(1.0f) + 9;
    const bool with_text = state == 2 && box_text && *box_text;
    int text_w = 0, text_h = 0;
    if (box_text && *box_text) {
        text_w = text_font.get_text_width(box_text, -1, wrap_width, 0, 1.0f) + 10;
        int lines = 0, per_page = 0;
        text_font.measure_text_wrapped(0, 0, text_w - 11, 32000, box_text, line_gap, &lines, &per_page);
        const int line_h = text_font.get_height_scaled(1.0f);
        text_h = lines * line_h + lines * line_gap + 5;
    }
    int width = title_w;
    if (with_text) width = text_w = std::max(title_w, text_w);
    if (state == 0) return;

    const int screen_w = settings.screen_width, screen_h = settings.screen_height;
    int title_top = y + mouse_cursor.height;
    int text_top = title_top + title_h;
    const int total_h = title_h + (with_text ? text_h : 0);
    if (title_top + total_h > screen_h) {
        title_top = y - title_h;
        text_top = title_top - text_h;
    }
    int left = x;
    if (left + width > screen_w) left = screen_w - width;
    const int right = left + width - 1;

    if (layer & 2)
        view_2d.draw_quad(int16_t(left), int16_t(title_top), int16_t(right), int16_t(title_top + title_h - 1),
                          Color().set(102, 102, 102, 204), nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
    if (layer & 4) title_font->draw_text(left + 5, title_top + 4, box_title, Color().set(255, 255, 255, 255));
    if (!with_text) return;
    const int text_bottom = text_top + text_h - 1;
    if (layer & 2)
        view_2d.draw_quad(int16_t(left), int16_t(text_top), int16_t(right), int16_t(text_bottom),
                          Color().set(204, 204, 204, 204), nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
    if (layer & 4)
        text_font.draw_text_wrapped(left + 5, text_top + 4, right - 5, text_bottom - 2, box_text,
                                    Color().set(0, 0, 0, 255), line_gap, 1, 1, 1, 2, 0, 1.0f, 1.0f, 0, -1);
}
