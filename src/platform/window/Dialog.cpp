#include "platform/window/Dialog.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "platform/system/ByteOrder.h"
#include "platform/system/Text.h"
#include "platform/window/Window.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace plat {
namespace {

constexpr int field_h = 20;  // a closed drop-down list
constexpr int row_h = 14;    // an item of an open list
constexpr int arrow_w = 16;  // the list's arrow button and scroll bar
constexpr int text_h = 8;    // the built-in font's line at scale 1
constexpr int largest_bitmap = 4096;
constexpr size_t largest_file = 64u << 20;

const SDL_Color face = {212, 208, 200, 255}, light = {255, 255, 255, 255}, shadow = {128, 128, 128, 255},
                dark = {64, 64, 64, 255}, black = {0, 0, 0, 255}, white = {255, 255, 255, 255},
                chosen = {10, 36, 106, 255};

void set_colour(SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

void fill(SDL_Renderer* r, const SDL_Rect& rc, SDL_Color c) {
    set_colour(r, c);
    SDL_RenderFillRect(r, &rc);
}

void frame(SDL_Renderer* r, const SDL_Rect& rc, SDL_Color c) {
    set_colour(r, c);
    SDL_RenderDrawRect(r, &rc);
}

// A raised (or, pressed, sunken) two-pixel edge.
void edge(SDL_Renderer* r, const SDL_Rect& rc, bool sunken) {
    SDL_Color outer_tl = sunken ? shadow : light, outer_br = sunken ? light : dark;
    SDL_Color inner_tl = sunken ? dark : face, inner_br = sunken ? face : shadow;
    for (int i = 0; i < 2; ++i) {
        SDL_Color tl = i == 0 ? outer_tl : inner_tl, br = i == 0 ? outer_br : inner_br;
        int x0 = rc.x + i, y0 = rc.y + i, x1 = rc.x + rc.w - 1 - i, y1 = rc.y + rc.h - 1 - i;
        set_colour(r, tl);
        SDL_RenderDrawLine(r, x0, y0, x1, y0);
        SDL_RenderDrawLine(r, x0, y0, x0, y1);
        set_colour(r, br);
        SDL_RenderDrawLine(r, x0, y1, x1, y1);
        SDL_RenderDrawLine(r, x1, y0, x1, y1);
    }
}

int text_width(const std::string& text) {
    return stb_easy_font_width(const_cast<char*>(text.c_str()));
}

void draw_text(SDL_Renderer* r, int x, int y, const std::string& text, SDL_Color c) {
    static char vertices[32 * 1024];
    std::string ascii = text;
    for (char& ch : ascii)
        if (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126) ch = '?';
    int quads = stb_easy_font_print(0, 0, ascii.data(), nullptr, vertices, sizeof vertices);
    std::vector<SDL_Rect> rects(size_t(std::max(quads, 0)));
    for (int i = 0; i < quads; ++i) {
        const float* v = reinterpret_cast<const float*>(vertices + i * 64);  // 4 vertices of 16 bytes
        rects[size_t(i)] = {x + int(v[0]), y + int(v[1]), int(v[8] - v[0]), int(v[9] - v[1])};
    }
    set_colour(r, c);
    SDL_RenderFillRects(r, rects.data(), quads);
}

void draw_text_centred(SDL_Renderer* r, const SDL_Rect& rc, const std::string& text, SDL_Color c) {
    draw_text(r, rc.x + (rc.w - text_width(text)) / 2, rc.y + (rc.h - text_h) / 2 + 1, text, c);
}

// Keeps what is drawn while it lives inside a rectangle.
class Clip {
  public:
    Clip(SDL_Renderer* r, const SDL_Rect& rc) : r(r) { SDL_RenderSetClipRect(r, &rc); }
    ~Clip() { SDL_RenderSetClipRect(r, nullptr); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

  private:
    SDL_Renderer* r;
};

bool inside(const SDL_Rect& rc, int x, int y) {
    return x >= rc.x && x < rc.x + rc.w && y >= rc.y && y < rc.y + rc.h;
}

SDL_Rect to_rect(const std::array<int, 4>& a) {
    return {a[0], a[1], a[2], a[3]};
}

// A BMP file's surface, after its header was checked for a size the program
// can hold; null with `why` set otherwise.
SDL_Surface* load_bmp(const std::string& path, std::string& why) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        why = "cannot be opened";
        return nullptr;
    }
    Sint64 size = SDL_RWsize(file);
    std::vector<uint8_t> bytes;
    if (size > 0 && size_t(size) <= largest_file) {
        bytes.resize(size_t(size));
        if (SDL_RWread(file, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(file);
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') {
        why = "is not a BMP picture of at most 64 MiB";
        return nullptr;
    }
    uint32_t header = le::get_u32(bytes.data() + 14);
    int64_t w = header == 12 ? le::get_u16(bytes.data() + 18) : le::get_i32(bytes.data() + 18);
    int64_t h = header == 12 ? le::get_u16(bytes.data() + 20) : le::get_i32(bytes.data() + 22);
    if (w <= 0 || w > largest_bitmap || std::llabs(h) == 0 || std::llabs(h) > largest_bitmap) {
        why = "has a size outside 1 to 4096 pixels";
        return nullptr;
    }
    SDL_Surface* s = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!s) why = std::string("cannot be read: ") + SDL_GetError();
    return s;
}

struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

struct DialogWindow {
    const DialogTemplate* tmpl = nullptr;
    DialogClient* client = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    uint32_t id = 0;
    std::vector<SDL_Rect> rects;
    std::map<std::string, Picture> pictures;
    int focus = -1;    // control index
    int pressed = -1;  // button held down by the mouse or the space bar
    bool pressed_inside = false;
    int open_list = -1;  // control index of the dropped list
    int top = 0, hot = -1;
    std::vector<std::string> open_items;

    ~DialogWindow() {
        for (auto& [name, p] : pictures)
            if (p.texture) SDL_DestroyTexture(p.texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }

    const DialogControl& control(int i) const { return tmpl->controls[size_t(i)]; }
    int count() const { return int(tmpl->controls.size()); }
    static bool takes_focus(const DialogControl& c) { return c.kind != ControlKind::picture; }
    static bool is_button(const DialogControl& c) {
        return c.kind == ControlKind::push_button || c.kind == ControlKind::bitmap_button;
    }

    const Picture* picture(const std::string& file) {
        if (file.empty()) return nullptr;
        auto it = pictures.find(file);
        if (it == pictures.end()) {
            Picture p;
            std::string why;
            if (SDL_Surface* s = load_bmp(file, why)) {
                p.texture = SDL_CreateTextureFromSurface(renderer, s);
                p.w = s->w;
                p.h = s->h;
                SDL_FreeSurface(s);
                if (!p.texture) why = std::string("cannot be shown: ") + SDL_GetError();
            }
            if (!p.texture)
                std::fprintf(stderr, "%s: the picture %s %s\n", tmpl->caption.c_str(), file.c_str(),
                             why.c_str());
            it = pictures.emplace(file, p).first;
        }
        return it->second.texture ? &it->second : nullptr;
    }

    // A picture centred in `rc` at its own size; false when it cannot be drawn.
    bool draw_picture(const std::string& file, const SDL_Rect& rc) {
        const Picture* p = picture(file);
        if (!p) return false;
        SDL_Rect dst = {rc.x + (rc.w - p->w) / 2, rc.y + (rc.h - p->h) / 2, p->w, p->h};
        Clip clip(renderer, rc);
        SDL_RenderCopy(renderer, p->texture, nullptr, &dst);
        return true;
    }

    // The list's dropped part below its field.
    SDL_Rect drop_rect(int i) const {
        const SDL_Rect& rc = rects[size_t(i)];
        return {rc.x, rc.y + field_h, rc.w, std::max(row_h, rc.h - field_h) / row_h * row_h + 2};
    }
    int visible_rows(int i) const { return (drop_rect(i).h - 2) / row_h; }
    bool scrolls(int i) const { return int(open_items.size()) > visible_rows(i); }

    void scroll_to(int i, int row) {
        int rows = visible_rows(i), n = int(open_items.size());
        if (row < top) top = row;
        if (row >= top + rows) top = row - rows + 1;
        top = std::clamp(top, 0, std::max(0, n - rows));
    }

    void open(int i) {
        open_list = i;
        open_items = client->get_items(control(i).id);
        hot = client->get_selection(control(i).id);
        top = 0;
        if (hot >= 0) scroll_to(i, hot);
    }

    void close_list() { open_list = -1; }

    void select(int i, int index) {
        const DialogControl& c = control(i);
        int n = int(client->get_items(c.id).size());
        if (index < 0 || index >= n || index == client->get_selection(c.id)) return;
        client->on_select(c.id, index);
    }

    void command(int i) {
        if (i >= 0 && is_button(control(i))) client->on_command(control(i).id);
    }

    void move_focus(int step) {
        int n = count(), start = focus >= 0 ? focus : step > 0 ? n - 1 : 0;
        for (int k = 1; k <= n; ++k) {
            int i = ((start + step * k) % n + n) % n;
            if (takes_focus(control(i))) {
                focus = i;
                return;
            }
        }
    }

    int default_button() const {
        for (int i = 0; i < count(); ++i)
            if (control(i).is_default) return i;
        return -1;
    }

    // A closed list takes clicks on its field only.
    SDL_Rect hit_rect(int i) const {
        SDL_Rect rc = rects[size_t(i)];
        if (control(i).kind == ControlKind::drop_list) rc.h = std::min(rc.h, field_h);
        return rc;
    }

    int control_at(int x, int y) const {
        for (int i = count() - 1; i >= 0; --i)
            if (takes_focus(control(i)) && inside(hit_rect(i), x, y)) return i;
        return -1;
    }

    void draw_push_button(int i) {
        const SDL_Rect& rc = rects[size_t(i)];
        bool down = pressed == i && pressed_inside;
        SDL_Rect body = rc;
        if (control(i).is_default || focus == i) {
            frame(renderer, rc, black);
            body = {rc.x + 1, rc.y + 1, rc.w - 2, rc.h - 2};
        }
        fill(renderer, body, face);
        edge(renderer, body, down);
        SDL_Rect label = body;
        if (down) label.x += 1, label.y += 1;
        {
            Clip clip(renderer, body);
            draw_text_centred(renderer, label, control(i).label, black);
        }
        if (focus == i) frame(renderer, {body.x + 3, body.y + 3, body.w - 6, body.h - 6}, shadow);
    }

    void draw_bitmap_button(int i) {
        const SDL_Rect& rc = rects[size_t(i)];
        std::array<std::string, 3> files = client->get_bitmaps(control(i).id);
        if (files[0].empty() && files[1].empty() && files[2].empty()) return;
        size_t look = pressed == i && pressed_inside ? 1 : focus == i ? 2 : 0;
        if (draw_picture(files[look], rc)) return;
        // A plain frame with the button's name in place of its picture.
        fill(renderer, rc, face);
        edge(renderer, rc, look == 1);
        {
            Clip clip(renderer, rc);
            draw_text_centred(renderer, rc, control(i).label, black);
        }
        if (look == 2) frame(renderer, {rc.x + 3, rc.y + 3, rc.w - 6, rc.h - 6}, shadow);
    }

    void draw_arrow(const SDL_Rect& rc, bool up, bool sunken) {
        fill(renderer, rc, face);
        edge(renderer, rc, sunken);
        set_colour(renderer, black);
        int cx = rc.x + rc.w / 2, cy = rc.y + rc.h / 2;
        for (int k = 0; k < 4; ++k) {
            int y = up ? cy + 1 - k : cy - 2 + k;
            SDL_RenderDrawLine(renderer, cx - 3 + k, y, cx + 3 - k, y);
        }
    }

    void draw_drop_list(int i) {
        const DialogControl& c = control(i);
        SDL_Rect field = {rects[size_t(i)].x, rects[size_t(i)].y, rects[size_t(i)].w, field_h};
        fill(renderer, field, white);
        edge(renderer, field, true);
        std::vector<std::string> items = client->get_items(c.id);
        int sel = client->get_selection(c.id);
        SDL_Rect text_box = {field.x + 3, field.y + 3, field.w - arrow_w - 6, field.h - 6};
        if (focus == i && open_list != i) fill(renderer, text_box, chosen);
        if (sel >= 0 && sel < int(items.size())) {
            Clip clip(renderer, text_box);
            draw_text(renderer, text_box.x + 2, text_box.y + (text_box.h - text_h) / 2 + 1,
                      items[size_t(sel)], focus == i && open_list != i ? white : black);
        }
        draw_arrow({field.x + field.w - arrow_w - 2, field.y + 2, arrow_w, field.h - 4}, false,
                   open_list == i);
    }

    void draw_open_list() {
        int i = open_list;
        SDL_Rect box = drop_rect(i);
        fill(renderer, box, white);
        frame(renderer, box, black);
        int rows = visible_rows(i), width = box.w - 2 - (scrolls(i) ? arrow_w : 0);
        for (int k = 0; k < rows && top + k < int(open_items.size()); ++k) {
            SDL_Rect row = {box.x + 1, box.y + 1 + k * row_h, width, row_h};
            bool lit = top + k == hot;
            if (lit) fill(renderer, row, chosen);
            Clip clip(renderer, row);
            draw_text(renderer, row.x + 3, row.y + (row_h - text_h) / 2 + 1, open_items[size_t(top + k)],
                      lit ? white : black);
        }
        if (!scrolls(i)) return;
        SDL_Rect bar = {box.x + box.w - 1 - arrow_w, box.y + 1, arrow_w, box.h - 2};
        fill(renderer, bar, {236, 233, 216, 255});
        draw_arrow({bar.x, bar.y, arrow_w, arrow_w}, true, false);
        draw_arrow({bar.x, bar.y + bar.h - arrow_w, arrow_w, arrow_w}, false, false);
        int n = int(open_items.size()), track = bar.h - 2 * arrow_w;
        int thumb_h = std::max(8, track * rows / n),
            thumb_y = bar.y + arrow_w + (track - thumb_h) * top / std::max(1, n - rows);
        SDL_Rect thumb = {bar.x, thumb_y, arrow_w, thumb_h};
        fill(renderer, thumb, face);
        edge(renderer, thumb, false);
    }

    void draw() {
        fill(renderer, {0, 0, 10000, 10000}, face);
        for (int i = 0; i < count(); ++i) {
            const DialogControl& c = control(i);
            if (c.kind == ControlKind::picture && !draw_picture(c.picture, rects[size_t(i)]))
                frame(renderer, rects[size_t(i)], shadow);
        }
        for (int i = 0; i < count(); ++i) {
            switch (control(i).kind) {
                case ControlKind::push_button:
                    draw_push_button(i);
                    break;
                case ControlKind::bitmap_button:
                    draw_bitmap_button(i);
                    break;
                case ControlKind::drop_list:
                    draw_drop_list(i);
                    break;
                case ControlKind::picture:
                    break;
            }
        }
        if (open_list >= 0) draw_open_list();
        SDL_RenderPresent(renderer);
    }

    void on_open_list_click(int x, int y) {
        int i = open_list;
        SDL_Rect box = drop_rect(i);
        if (!inside(box, x, y)) {
            close_list();
            return;
        }
        if (scrolls(i) && x >= box.x + box.w - 1 - arrow_w) {
            int step = y < box.y + box.h / 2 ? -1 : 1;
            top = std::clamp(top + step, 0, std::max(0, int(open_items.size()) - visible_rows(i)));
            return;
        }
        int row = top + (y - box.y - 1) / row_h;
        if (row >= 0 && row < int(open_items.size())) {
            close_list();
            select(i, row);
        }
    }

    void on_mouse_down(int x, int y) {
        if (open_list >= 0) {
            on_open_list_click(x, y);
            return;
        }
        int i = control_at(x, y);
        if (i < 0) return;
        focus = i;
        if (control(i).kind == ControlKind::drop_list) {
            open(i);
            return;
        }
        pressed = i;
        pressed_inside = true;
    }

    void on_mouse_up(int x, int y) {
        int i = pressed;
        pressed = -1;
        if (i >= 0 && inside(rects[size_t(i)], x, y)) command(i);
    }

    void on_mouse_move(int x, int y) {
        if (pressed >= 0) pressed_inside = inside(rects[size_t(pressed)], x, y);
        if (open_list >= 0) {
            SDL_Rect box = drop_rect(open_list);
            if (inside(box, x, y) && !(scrolls(open_list) && x >= box.x + box.w - 1 - arrow_w)) {
                int row = top + (y - box.y - 1) / row_h;
                if (row >= 0 && row < int(open_items.size())) hot = row;
            }
        }
    }

    void on_wheel(int dy) {
        if (open_list >= 0) {
            top = std::clamp(top - dy, 0, std::max(0, int(open_items.size()) - visible_rows(open_list)));
        } else if (focus >= 0 && control(focus).kind == ControlKind::drop_list) {
            select(focus, client->get_selection(control(focus).id) - dy);
        }
    }

    void on_open_list_key(SDL_Keycode key) {
        int n = int(open_items.size());
        switch (key) {
            case SDLK_UP:
            case SDLK_DOWN:
                if (n == 0) break;
                hot = std::clamp(hot + (key == SDLK_UP ? -1 : 1), 0, n - 1);
                scroll_to(open_list, hot);
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: {
                int i = open_list;
                close_list();
                select(i, hot);
                break;
            }
            case SDLK_ESCAPE:
            case SDLK_F4:
            case SDLK_TAB:
                close_list();
                break;
            default:
                break;
        }
    }

    void on_key_down(const SDL_Keysym& k) {
        if (open_list >= 0) {
            on_open_list_key(k.sym);
            return;
        }
        bool on_list = focus >= 0 && control(focus).kind == ControlKind::drop_list;
        switch (k.sym) {
            case SDLK_TAB:
                move_focus(k.mod & KMOD_SHIFT ? -1 : 1);
                break;
            case SDLK_ESCAPE:
                client->on_close();
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                command(focus >= 0 && is_button(control(focus)) ? focus : default_button());
                break;
            case SDLK_SPACE:
                if (focus >= 0 && is_button(control(focus))) pressed = focus, pressed_inside = true;
                break;
            case SDLK_F4:
                if (on_list) open(focus);
                break;
            case SDLK_UP:
            case SDLK_DOWN:
            case SDLK_LEFT:
            case SDLK_RIGHT:
                if (on_list && (k.mod & KMOD_ALT) && k.sym == SDLK_DOWN)
                    open(focus);
                else if (on_list)
                    select(focus, client->get_selection(control(focus).id) +
                                      (k.sym == SDLK_UP || k.sym == SDLK_LEFT ? -1 : 1));
                else
                    move_focus(k.sym == SDLK_UP || k.sym == SDLK_LEFT ? -1 : 1);
                break;
            default:
                break;
        }
    }

    void on_key_up(const SDL_Keysym& k) {
        if (k.sym != SDLK_SPACE || pressed < 0) return;
        int i = pressed;
        pressed = -1;
        command(i);
    }

    bool mine(uint32_t window_id) const { return window_id == id || window_id == 0; }

    void on_event(const SDL_Event& e, bool& quit_seen) {
        switch (e.type) {
            case SDL_QUIT:
                quit_seen = true;
                client->on_close();
                break;
            case SDL_KEYDOWN:
                if (mine(e.key.windowID) && !e.key.repeat) on_key_down(e.key.keysym);
                break;
            case SDL_KEYUP:
                if (mine(e.key.windowID)) on_key_up(e.key.keysym);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (mine(e.button.windowID) && e.button.button == SDL_BUTTON_LEFT)
                    on_mouse_down(e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (mine(e.button.windowID) && e.button.button == SDL_BUTTON_LEFT)
                    on_mouse_up(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (mine(e.motion.windowID)) on_mouse_move(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                if (mine(e.wheel.windowID)) on_wheel(e.wheel.y);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID != id)
                    route_event(e);
                else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    client->on_close();
                break;
            default:
                break;
        }
    }
};

}  // namespace

std::array<int, 4> control_pixels(const DialogControl& c) {
    return {int(std::lround(c.x * dialog_unit_x)), int(std::lround(c.y * dialog_unit_y)),
            int(std::lround(c.w * dialog_unit_x)), int(std::lround(c.h * dialog_unit_y))};
}

int run_dialog(const DialogTemplate& dialog, DialogClient& client) {
    if (!init_video()) return -1;
    DialogWindow d;
    d.tmpl = &dialog;
    d.client = &client;
    int w = int(std::lround(dialog.width * dialog_unit_x)),
        h = int(std::lround(dialog.height * dialog_unit_y));
    d.window = SDL_CreateWindow(cp1252_to_utf8(dialog.caption.c_str()).c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
    if (!d.window) return -1;
    d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    if (!d.renderer) return -1;
    d.id = SDL_GetWindowID(d.window);
    if (!dialog.icon.empty()) {
        std::string why;
        if (SDL_Surface* icon = load_bmp(dialog.icon, why)) {
            SDL_SetWindowIcon(d.window, icon);
            SDL_FreeSurface(icon);
        } else {
            std::fprintf(stderr, "%s: the icon %s %s\n", dialog.caption.c_str(), dialog.icon.c_str(),
                         why.c_str());
        }
    }
    for (const DialogControl& c : dialog.controls) d.rects.push_back(to_rect(control_pixels(c)));
    d.move_focus(1);
    SDL_RaiseWindow(d.window);

    bool quit_seen = false;
    while (!client.closed()) {
        d.draw();
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100)) d.on_event(e, quit_seen);
    }
    if (quit_seen) {
        // Leave the quit request for an owner's own pump.
        SDL_Event q = {};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
    }
    return 0;
}

}  // namespace plat
