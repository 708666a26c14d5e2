#include "platform/window/Window.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/input/Cursor.h"
#include "platform/system/DriverAllocations.h"
#include "platform/window/DisplayWait.h"
#include "platform/window/MessageBoxSdl.h"
#include "platform/window/RasterThreads.h"

namespace plat {
namespace {

// Never destroyed: a window may still be closed by a static destructor (the
// system object's) after this file's statics would have gone.
std::deque<Message>& queue = *new std::deque<Message>;
std::vector<Window*>& windows = *new std::vector<Window*>;
InputEventHandler input_handler = nullptr;
uint64_t input_events = 0;  // routed so far; a wait sees whether input came
bool app_active = false;

uint64_t now_us() {
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000u + uint64_t(ts.tv_nsec) / 1000u;
}

void sleep_us(uint64_t us) {
    timespec ts{time_t(us / 1000000u), long(us % 1000000u) * 1000};
    ::nanosleep(&ts, nullptr);
}

Window* find_window(uint32_t id) {
    for (Window* w : windows)
        if (w->sdl_window_id() == id) return w;
    return nullptr;
}

bool is_input_event(uint32_t type) {
    return type >= SDL_KEYDOWN && type < SDL_CLIPBOARDUPDATE && type != SDL_KEYMAPCHANGED;
}

void post_activation(Window* w, bool active) {
    if (app_active == active) return;
    app_active = active;
    queue.push_back({w, msg_activate_app, active ? 1u : 0u, 0});
}

void route_window_event(const SDL_WindowEvent& e) {
    Window* w = find_window(e.windowID);
    if (!w) return;
    switch (e.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            queue.push_back({w, msg_paint, 0, 0});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            queue.push_back({w, msg_close, 0, 0});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            post_activation(w, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            post_activation(w, false);
            break;
        default:
            break;
    }
}

}  // namespace

// One SDL event: a window message into the queue, or input to its handler.
void route_event(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        // SIGINT, SIGTERM or the session ending: close every window, the same
        // path as the player closing it; with none left, quit at once.
        if (windows.empty()) post_quit_message(0);
        for (Window* w : windows) queue.push_back({w, msg_close, 0, 0});
    } else if (e.type == SDL_WINDOWEVENT) {
        route_window_event(e.window);
    } else if (is_input_event(e.type)) {
        ++input_events;
        if (input_handler) input_handler(e);
    }
}

namespace {

// Routes pending SDL events until a window message is queued.
void pump() {
    SDL_PumpEvents();
    SDL_Event e;
    while (queue.empty() && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        route_event(e);
}

// Blocks for at most `us` microseconds or until an SDL event comes, which
// is routed. On X11 the wait is on the display connection, to the
// microsecond, so that one wait is one wake-up. Elsewhere SDL counts its
// time-out in whole milliseconds of its own clock, so the part below a
// millisecond is slept on the monotonic clock, else every frame period
// would stretch. A driver without a display has no events to wait on but
// those SDL makes as it pumps (a signal's quit, which also ends the sleep
// early): there SDL would poll every millisecond, so the whole time is
// slept.
void wait_for_event(uint64_t us) {
    if (video_shows_nothing()) {
        sleep_us(us);
        return;
    }
    if (wait_display(windows.empty() ? nullptr : windows.front()->sdl_window(), us)) return;
    if (us >= 1000) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, int(std::min<uint64_t>(us / 1000u, INT32_MAX))) == 1) route_event(e);
        return;
    }
    sleep_us(us);
}

}  // namespace

Window* first_window() {
    return windows.empty() ? nullptr : windows.front();
}

bool init_video() {
    // From here on boxes and the cursor's show count reach SDL.
    use_window_boxes();
    set_cursor_visibility_hook(&apply_cursor_visibility);
    if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == (SDL_INIT_VIDEO | SDL_INIT_EVENTS)) return true;
    // A closed window is handled by the game's own destroy protocol.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Window surfaces (the mode chooser) stay plain memory, without a GL
    // context behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

bool video_shows_nothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool is_headless() {
    const char* box = std::getenv("ZM_MSGBOX");
    if (box && std::strncmp(box, "stderr", 6) == 0) return true;
    if (!init_video()) return true;
    return video_shows_nothing();
}

void set_gl_window_attributes() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

Window* Window::create(const WindowDesc& desc, WindowProc proc, void* user) {
    ::setenv("SDL_VIDEO_X11_WMCLASS", desc.class_name, 0);
    if (!init_video()) return nullptr;
    set_gl_window_attributes();
    // The GL driver starts with the first OpenGL window.
    fit_raster_threads(desc.width, desc.height);
    SDL_Window* sdl = nullptr;
    {
        [[maybe_unused]] DriverAllocations driver;
        sdl = SDL_CreateWindow(desc.title, desc.x, desc.y, desc.width, desc.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    }
    if (!sdl) return nullptr;
    Window* w = new Window;
    w->sdl = sdl;
    w->id = SDL_GetWindowID(sdl);
    w->proc = proc;
    w->user = user;
    windows.push_back(w);
    w->send(msg_create);
    return w;
}

void Window::destroy() {
    if (destroying) return;
    destroying = true;
    send(msg_destroy);
    queue.erase(
        std::remove_if(queue.begin(), queue.end(), [this](const Message& m) { return m.window == this; }),
        queue.end());
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    SDL_DestroyWindow(sdl);
    if (windows.empty()) app_active = false;
    delete this;
}

void Window::minimize() {
    if (sdl) SDL_MinimizeWindow(sdl);
}

void Window::activate() {
    SDL_RaiseWindow(sdl);
    if (app_active) return;
    app_active = true;
    send(msg_activate_app, 1);
}

intptr_t Window::send(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    return proc ? proc(user, this, msg, wparam, lparam) : default_window_proc(this, msg, wparam, lparam);
}

intptr_t default_window_proc(Window* window, uint32_t msg, uintptr_t, intptr_t) {
    if (msg == msg_close && window) window->destroy();
    return 0;
}

bool peek_message(Message& out) {
    if (queue.empty()) pump();
    if (queue.empty()) return false;
    out = queue.front();
    queue.pop_front();
    return true;
}

bool get_message(Message& out) {
    while (!peek_message(out)) wait_message(100);
    return out.id != msg_quit;
}

void translate_message(const Message&) {}

intptr_t dispatch_message(const Message& m) {
    return m.window ? m.window->send(m.id, m.wparam, m.lparam) : 0;
}

void post_message(const Message& m) {
    queue.push_back(m);
}

void post_quit_message(int code) {
    queue.push_back({nullptr, msg_quit, uintptr_t(code), 0});
}

namespace {

// Waits for a window message until `most` (microseconds of the monotonic
// clock); input that arrives moves the end to `least`.
bool wait_until(uint64_t least, uint64_t most) {
    const uint64_t input_before = input_events;
    for (;;) {
        pump();
        if (!queue.empty()) return true;
        const uint64_t deadline = input_events != input_before ? least : most;
        const uint64_t now = now_us();
        if (now >= deadline) return false;
        wait_for_event(deadline - now);
    }
}

}  // namespace

bool wait_message(uint32_t timeout_ms) {
    const uint64_t deadline = now_us() + uint64_t(timeout_ms) * 1000u;
    return wait_until(deadline, deadline);
}

bool wait_message_or_input(uint32_t least_ms, uint32_t most_ms) {
    // The clock's current tick began at `start`: the caller counted its
    // time from there, and the wait ends where the tick it waits for begins.
    const uint64_t start = now_us() / 1000u * 1000u;
    return wait_until(start + uint64_t(least_ms) * 1000u,
                      start + uint64_t(std::max(least_ms, most_ms)) * 1000u);
}

void set_input_event_handler(InputEventHandler handler) {
    input_handler = handler;
}

}  // namespace plat
