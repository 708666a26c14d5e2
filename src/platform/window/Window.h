// The game's window and its message pump on SDL2. SDL events become the few
// window messages the game handles (create, destroy, paint, close, activation)
// and are delivered through a window procedure, as a desktop message loop
// would; input events go to a separate handler and never count as messages,
// so a stream of mouse motion cannot starve the main loop.
#pragma once
#include <cstdint>

struct SDL_Window;
union SDL_Event;

namespace plat {

class Window;

// Window message numbers.
enum : uint32_t {
    msg_none = 0,
    msg_create = 1,
    msg_destroy = 2,
    msg_paint = 3,
    msg_close = 4,
    msg_quit = 5,
    msg_activate_app = 6,  // word parameter: 1 active, 0 inactive
    msg_input_lang_change_request = 7,
};

struct Message {
    Window* window = nullptr;  // null for thread messages (quit)
    uint32_t id = msg_none;
    uintptr_t wparam = 0;
    intptr_t lparam = 0;
};

using WindowProc = intptr_t (*)(void* user, Window* window, uint32_t msg, uintptr_t wparam, intptr_t lparam);

struct WindowDesc {
    const char* class_name = "";
    const char* title = "";
    int x = 0, y = 0;           // client area corner on the screen
    int width = 0, height = 0;  // client area size
};

// Asks SDL for OpenGL windows whose framebuffer the GL device can draw into
// directly: 8 bits a colour channel, 24-bit depth, 8-bit stencil, double
// buffered. Takes effect on the windows made afterwards; `Window::create`
// calls it.
void set_gl_window_attributes();

class Window {
  public:
    // Creates and shows an OpenGL-capable window; the procedure receives the
    // create message before this returns. Null when SDL cannot make it.
    static Window* create(const WindowDesc& desc, WindowProc proc, void* user);

    // Sends the destroy message (synchronously, the window still exists while
    // it is handled), then frees the window and this object.
    void destroy();

    // Makes the window the active one: raises it and, unless the application
    // is already active, sends the activation message.
    void activate();

    // Minimises the window to the task bar.
    void minimize();

    intptr_t send(uint32_t msg, uintptr_t wparam = 0, intptr_t lparam = 0);

    SDL_Window* sdl_window() const { return sdl; }
    uint32_t sdl_window_id() const { return id; }

  private:
    Window() = default;
    ~Window() = default;

    SDL_Window* sdl = nullptr;
    uint32_t id = 0;
    WindowProc proc = nullptr;
    void* user = nullptr;
    bool destroying = false;
};

// What the default procedure does: a close request destroys the window.
intptr_t default_window_proc(Window* window, uint32_t msg, uintptr_t wparam, intptr_t lparam);

// Takes the next window message when one is waiting (posted first, then those
// made from SDL events); input events met on the way go to the input handler.
bool peek_message(Message& out);

// Blocks until a window message arrives; false when it is the quit message.
bool get_message(Message& out);

void translate_message(const Message& m);
intptr_t dispatch_message(const Message& m);

void post_message(const Message& m);
void post_quit_message(int code);

// Waits at most `timeout_ms` for a window message (which stays queued for
// peek_message), blocked until an event or the time-out comes. Input events
// are handed on and do not end the wait. True when a message waits, false
// on the time-out.
bool wait_message(uint32_t timeout_ms);

// As wait_message for at most `most_ms`, but input that arrives ends the
// wait too, once `least_ms` have passed: a loop with nothing to show sleeps
// long and still answers the player at its usual pace. Both times count
// from the start of the current tick of the program's clock (`ticks_ms`),
// so the wait ends as the tick a caller waits for begins. False on the
// time-out or for input.
bool wait_message_or_input(uint32_t least_ms, uint32_t most_ms);

// Handles one SDL event as the pump does (for modal loops that read events
// themselves and pass on those that are not theirs).
void route_event(const SDL_Event& event);

// Receives every input event (mouse, keyboard, joystick, controller, touch,
// text); null drops them. The return value is the handler's own business.
using InputEventHandler = bool (*)(const SDL_Event& event);
void set_input_event_handler(InputEventHandler handler);

// Starts SDL's video and event subsystems once; false when they cannot start.
bool init_video();

// The oldest window the program has open, or null.
Window* first_window();

// True when nothing can be shown to a person: the offscreen or dummy video
// driver, or boxes sent to stderr.
bool is_headless();

// True when the video driver has no display (offscreen, dummy) or none
// started: its windows show nothing.
bool video_shows_nothing();

}  // namespace plat
