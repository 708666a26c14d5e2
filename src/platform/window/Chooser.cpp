#include "platform/window/Chooser.h"

#include <SDL.h>

#include <algorithm>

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

constexpr int scale = 2;  // the built-in font is 6 x 12 pixels a character
constexpr int pad = 12;
constexpr int row_h = 26;
constexpr int label_h = 26;
constexpr int width = 520;
constexpr int button_w = 110;
constexpr int button_h = 32;

struct Layout {
    int text_y = 0;
    int label_y[2] = {};
    SDL_Rect list[2] = {};
    int rows[2] = {};
    SDL_Rect ok = {}, cancel = {};
    int height = 0;
};

Layout make_layout(int rows0, int rows1) {
    Layout l;
    l.text_y = pad;
    int y = pad + label_h + 8;
    const int rows[2] = {rows0, rows1};
    for (int i = 0; i < 2; ++i) {
        l.label_y[i] = y;
        y += label_h;
        l.rows[i] = rows[i];
        l.list[i] = {pad, y, width - 2 * pad, std::max(1, rows[i]) * row_h};
        y += l.list[i].h + 10;
    }
    y += 6;
    l.ok = {width - 2 * (button_w + pad), y, button_w, button_h};
    l.cancel = {width - (button_w + pad), y, button_w, button_h};
    l.height = y + button_h + pad;
    return l;
}

void draw_text(SDL_Renderer* r, int x, int y, const std::string& text, Uint8 grey) {
    static char vertices[64 * 1024];
    std::string ascii = text;
    for (char& c : ascii)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    int quads = stb_easy_font_print(0, 0, ascii.data(), nullptr, vertices, sizeof vertices);
    std::vector<SDL_FRect> rects(size_t(std::max(quads, 0)));
    for (int i = 0; i < quads; ++i) {
        const float* v = reinterpret_cast<const float*>(vertices + i * 64);  // 4 vertices of 16 bytes
        rects[size_t(i)] = {x + v[0] * scale, y + v[1] * scale, (v[8] - v[0]) * scale, (v[9] - v[1]) * scale};
    }
    SDL_SetRenderDrawColor(r, grey, grey, grey, 255);
    SDL_RenderFillRectsF(r, rects.data(), quads);
}

bool inside(const SDL_Rect& rc, int x, int y) {
    return x >= rc.x && x < rc.x + rc.w && y >= rc.y && y < rc.y + rc.h;
}

struct Chooser {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    uint32_t id = 0;
    const char* text = "";
    const char* const* labels = nullptr;
    ChooserClient* client = nullptr;
    std::vector<std::string> items[2];
    int selection[2] = {};
    int focus = 0;
    Layout layout;

    void refresh() {
        for (int i = 0; i < 2; ++i) {
            items[i] = client->get_items(i);
            selection[i] = client->get_selection(i);
        }
        Layout l = make_layout(int(items[0].size()), int(items[1].size()));
        if (l.height != layout.height) SDL_SetWindowSize(window, width, l.height);
        layout = l;
    }

    void select(int list, int index) {
        if (index < 0 || index >= int(items[list].size())) return;
        focus = list;
        if (index != selection[list]) client->on_select(list, index);
        refresh();
    }

    void draw() {
        SDL_SetRenderDrawColor(renderer, 212, 208, 200, 255);
        SDL_RenderClear(renderer);
        std::string line = text;
        if (const std::string* edit = client->get_edit_text()) line += *edit + "_";
        draw_text(renderer, pad, layout.text_y, line, 0);
        for (int i = 0; i < 2; ++i) {
            draw_text(renderer, pad, layout.label_y[i], labels[i], 0);
            const SDL_Rect& box = layout.list[i];
            SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
            SDL_RenderFillRect(renderer, &box);
            for (int n = 0; n < int(items[i].size()); ++n) {
                SDL_Rect row = {box.x, box.y + n * row_h, box.w, row_h};
                bool chosen = n == selection[i];
                if (chosen) {
                    SDL_SetRenderDrawColor(renderer, 10, 36, 106, 255);
                    SDL_RenderFillRect(renderer, &row);
                }
                draw_text(renderer, row.x + 6, row.y + 5, items[i][size_t(n)], chosen ? 255 : 0);
            }
            Uint8 edge = i == focus ? 0 : 128;
            SDL_SetRenderDrawColor(renderer, edge, edge, edge, 255);
            SDL_RenderDrawRect(renderer, &box);
        }
        for (auto [rc, name] : {std::pair{&layout.ok, "OK"}, std::pair{&layout.cancel, "Cancel"}}) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderDrawRect(renderer, rc);
            draw_text(renderer, rc->x + (rc->w - stb_easy_font_width(const_cast<char*>(name)) * scale) / 2,
                      rc->y + 8, name, 0);
        }
        SDL_RenderPresent(renderer);
    }

    // -1 goes on, 0 cancels, 1 confirms.
    int on_mouse(int x, int y, bool twice) {
        if (inside(layout.ok, x, y)) return 1;
        if (inside(layout.cancel, x, y)) return 0;
        for (int i = 0; i < 2; ++i) {
            if (!inside(layout.list[i], x, y)) continue;
            select(i, (y - layout.list[i].y) / row_h);
            if (twice && i == 1) return 1;
        }
        return -1;
    }

    int on_key(SDL_Keycode key) {
        switch (key) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                return 1;
            case SDLK_ESCAPE:
                return 0;
            case SDLK_TAB:
                focus ^= 1;
                break;
            case SDLK_BACKSPACE:
                if (std::string* edit = client->get_edit_text()) {
                    // One character, whatever its UTF-8 length.
                    while (!edit->empty() && (static_cast<unsigned char>(edit->back()) & 0xC0) == 0x80)
                        edit->pop_back();
                    if (!edit->empty()) edit->pop_back();
                }
                break;
            case SDLK_UP:
                select(focus, selection[focus] - 1);
                break;
            case SDLK_DOWN:
                select(focus, selection[focus] + 1);
                break;
            default:
                break;
        }
        return -1;
    }

    bool mine(uint32_t window_id) const { return window_id == id || window_id == 0; }

    // -1 goes on; 0 or 1 ends the chooser. Events of other windows are passed
    // on, except input, which a modal window keeps from them.
    int on_event(const SDL_Event& e, bool& quit_seen) {
        switch (e.type) {
            case SDL_QUIT:
                quit_seen = true;
                return 0;
            case SDL_KEYDOWN:
                return mine(e.key.windowID) ? on_key(e.key.keysym.sym) : -1;
            case SDL_TEXTINPUT:
                if (std::string* edit = client->get_edit_text(); edit && mine(e.text.windowID))
                    *edit += e.text.text;
                return -1;
            case SDL_MOUSEBUTTONDOWN:
                if (!mine(e.button.windowID) || e.button.button != SDL_BUTTON_LEFT) return -1;
                return on_mouse(e.button.x, e.button.y, e.button.clicks >= 2);
            case SDL_WINDOWEVENT:
                if (e.window.windowID != id) {
                    route_event(e);
                    return -1;
                }
                return e.window.event == SDL_WINDOWEVENT_CLOSE ? 0 : -1;
            default:
                return -1;
        }
    }
};

}  // namespace

int run_chooser(Window* owner, const char* caption, const char* text, const char* const labels[2],
                ChooserClient& client) {
    if (!init_video()) return -1;
    Chooser c;
    c.text = text;
    c.labels = labels;
    c.client = &client;
    c.window = SDL_CreateWindow(cp1252_to_utf8(caption).c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, width, 200, SDL_WINDOW_SHOWN);
    if (!c.window) return -1;
    c.renderer = SDL_CreateRenderer(c.window, -1, SDL_RENDERER_SOFTWARE);
    if (!c.renderer) {
        SDL_DestroyWindow(c.window);
        return -1;
    }
    c.id = SDL_GetWindowID(c.window);
    if (owner) SDL_SetWindowModalFor(c.window, owner->sdl_window());
    SDL_RaiseWindow(c.window);
    c.refresh();
    // Typed text arrives only while text input is on; it is put back as it was.
    const bool start_typing = client.get_edit_text() != nullptr && !SDL_IsTextInputActive();
    if (start_typing) SDL_StartTextInput();

    int result = -1;
    bool quit_seen = false;
    while (result < 0) {
        c.draw();
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        result = c.on_event(e, quit_seen);
    }
    if (start_typing) SDL_StopTextInput();
    SDL_DestroyRenderer(c.renderer);
    SDL_DestroyWindow(c.window);
    if (quit_seen) {
        // Leave the quit request for the game's own pump.
        SDL_Event q = {};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
    }
    return result;
}

}  // namespace plat
